// Carrying capacity and encumbrance: the capacity from strength and constitution with its
// caps, the thresholds of each level, coin and boulder weights, and the burden messages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "object_fixture.h"
#include "objchain.h"
#include "prop.h"

namespace {

using save_roundtrip::new_object;

// Every test starts from strength and constitution 18, so the loads below are written relative to
// a capacity of 950.
class Encumbrance : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        set_attributes(18, 18);  // capacity 950
    }
    static void set_attributes(int str, int con)
    {
        u.acurr.a[A_STR] = schar(str);
        u.acurr.a[A_CON] = schar(con);
    }
    // Carries one object of weight w.
    static obj *carry_weight(uint32_t w)
    {
        obj *o = new_object(ROCK);
        // Overwrites the type's own weight, so a test can ask for any load with one object.
        o->owt = w;
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        return o;
    }
};

TEST_F(Encumbrance, CapacityFollowsAttributesUpToTheCap)
{
    struct cap_case {
        int str, con;
        bool wounded;
        int32_t expected;
    };
    // Strength 69 is 18/50, which counts as 20.
    const cap_case cases[] = {{18, 18, false, 950}, {19, 19, false, 1000},
                              {69, 20, false, 1000}, {69, 20, true, 900}, {3, 3, false, 200}};
    // The values fit 25 * (str + con) + 50 with a ceiling of 1000: 18/18 gives 950, and 20/20
    // would give 1050 but is cut to 1000. Wounded legs take 100 off after the cut, hence 900 and
    // not 950.
    for (const cap_case &c : cases) {
        set_attributes(c.str, c.con);
        u.uintrinsic[LWOUNDED_LEGS] = c.wounded ? 5 : 0;
        EXPECT_EQ(weight_cap(), c.expected) << c.str << "/" << c.con;
    }
}

TEST_F(Encumbrance, LevelsStartAtTheirThresholds)
{
    struct level_case {
        uint32_t load;
        int expected;
    };
    // The level is excess * 2 / 950 + 1, rounded down and at most 5: an excess of 474 gives 1, 475
    // gives 2, 1899 gives 4 and 1900 gives 5.
    const level_case cases[] = {{950, 0}, {951, 1}, {950 + 474, 1}, {950 + 475, 2},
                                {950 * 3 - 1, 4}, {950 * 3, 5}, {100000, 5}};
    for (const level_case &c : cases) {
        obj *o = carry_weight(c.load);
        EXPECT_EQ(near_capacity(), c.expected) << c.load;
        // Removed again so that the loads do not add up from case to case.
        obj_extract_self(o);
    }
    carry_weight(100);
    // 100 carried plus 851 extra is 951, one above the capacity.
    EXPECT_EQ(calc_capacity(851), 1) << "extra weight counts";
}

TEST_F(Encumbrance, CoinsWeighByTheHundredAndGiantsCarryBouldersFree)
{
    obj *coins = new_object(GOLD_PIECE, 150);
    extract_nobj(coins, &turnstate.floating_objects, &invent, OBJ_INVENT);
    // The result is the load minus the capacity, so a negative value is room left. The 150 coins
    // round to a weight of 2.
    EXPECT_EQ(inv_weight(), 2 - 950);
    obj *boulder = carry_weight(6000);
    boulder->otyp = BOULDER;
    EXPECT_GT(inv_weight(), 0);
    u.umonnum = PM_HILL_GIANT;
    youmonst.data = &mons[PM_HILL_GIANT];
    EXPECT_LT(inv_weight(), 0);
    EXPECT_EQ(money_cnt(invent), 150);
}

TEST_F(Encumbrance, MessagesReportChangesOnly)
{
    obj *load = carry_weight(950 + 500);  // stressed
    reset_encumber_msg();
    // The excess of 500 gives level 2. The second call returns the same level but prints nothing,
    // which is why only two messages are expected below.
    EXPECT_EQ(encumber_msg(), 2);
    EXPECT_EQ(encumber_msg(), 2);
    load->owt = 10;
    encumber_msg();
    EXPECT_THAT(client.messages(),
                ::testing::ElementsAre("You rebalance your load.  Movement is difficult.",
                                       "Your movements are now unencumbered."));
    load->owt = 950 * 3;
    encumber_msg();
    EXPECT_EQ(client.messages().back(), "You can't even move a handspan with this load!");
    // With a null text the refusal falls back on its standard wording.
    EXPECT_EQ(check_capacity(nullptr), 1);
    EXPECT_EQ(client.messages().back(), "You can't do that while carrying so much stuff.");
}

}  // namespace
