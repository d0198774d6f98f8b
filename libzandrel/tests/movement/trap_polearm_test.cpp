// Known traps set off from a distance with a polearm, and disarmed traps turning into objects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "region.h"
#include "trap_fixture.h"
#include "wield.h"
#include "worn.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// Prods traps on one square with a wielded partisan through trigger_trap_with_polearm, then checks
// the message and what is left of trap, pole and level. A table pairs trap kinds with a message
// fragment and an optional check, and one parameterized test runs its rows. Two plain tests on the
// same fixture cover an unseen trap and a spent one. The last test calls cnv_trap_obj directly and
// needs no pole.
constexpr coord trap_square{18, 7};

obj *first_of(struct level *lev, int otyp, coord cc) { return sobj_at(otyp, lev, cc.x, cc.y); }

// Returns the first match, column by column, or null. Comparing the result with a given object
// works as long as no second object of that type lies on the level.
obj *anywhere_on(struct level *lev, int otyp)
{
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (obj *o = first_of(lev, otyp, {xchar(x), xchar(y)}))
                return o;
    return nullptr;
}

// The weapon is looked up by its slot like a piece of armor; null means empty hands.
obj *wielded() { return which_armor(&youmonst, os_wep); }

// Compares addresses, not types, so another partisan in the pack would not count.
bool carried(const obj *item)
{
    for (const obj *o = invent; o; o = o->nobj)
        if (o == item)
            return true;
    return false;
}

struct polearm_case {
    const char *name;
    int ttyp;
    const char *message;  // a part of one message
    // Left null where the message is proof enough. A failed ASSERT inside a check returns from the
    // check alone, not from the test that called it.
    std::function<void(struct level *, obj *pole)> check;
};

const polearm_case polearm_cases[] = {
    {"arrow", ARROW_TRAP, "An arrow shoots out at your",
     [](struct level *lev, obj *pole) {
         obj *arrow = first_of(lev, ARROW, trap_square);
         ASSERT_NE(arrow, nullptr);
         EXPECT_FALSE(arrow->otrapped);  // never a poisoned arrow
         // The first shot sets this flag; the spent trap test below starts from that state.
         EXPECT_TRUE(t_at(lev, trap_square.x, trap_square.y)->once);
         EXPECT_EQ(wielded(), pole);
     }},
    {"dart", DART_TRAP, "A little dart shoots out at your",
     [](struct level *lev, obj *) { EXPECT_NE(first_of(lev, DART, trap_square), nullptr); }},
    {"falling_rock", FALLING_ROCK_TRAP, "opens and a rock falls out.",
     [](struct level *lev, obj *) { EXPECT_NE(first_of(lev, ROCK, trap_square), nullptr); }},
    {"squeaky_board", SQUEAKY_BOARD, "You prod the squeaky board.", nullptr},
    {"bear_trap", BEAR_TRAP, "gets caught.",
     [](struct level *lev, obj *pole) {
         EXPECT_EQ(t_at(lev, trap_square.x, trap_square.y), nullptr);
         EXPECT_NE(first_of(lev, BEARTRAP, trap_square), nullptr);
         // The pole itself must lie there, not a copy: it leaves both the hand and the inventory
         // chain.
         EXPECT_EQ(first_of(lev, PARTISAN, trap_square), pole);
         EXPECT_EQ(wielded(), nullptr);
         EXPECT_FALSE(carried(pole));
     }},
    {"web", WEB, "gets caught.",
     [](struct level *lev, obj *pole) {
         // Unlike the bear trap, which turns into an object, the web stays in place with the pole
         // in it.
         EXPECT_NE(t_at(lev, trap_square.x, trap_square.y), nullptr);
         EXPECT_EQ(first_of(lev, PARTISAN, trap_square), pole);
         EXPECT_FALSE(carried(pole));
     }},
    {"land_mine", LANDMINE, "KAABLAMM!!!",
     [](struct level *lev, obj *) {
         EXPECT_EQ(t_at(lev, trap_square.x, trap_square.y)->ttyp, PIT);
         EXPECT_EQ(u.uhp, 40);
     }},
    {"rolling_boulder_without_boulder", ROLLING_BOULDER_TRAP, "No boulder was released.",
     [](struct level *lev, obj *) { EXPECT_EQ(t_at(lev, trap_square.x, trap_square.y), nullptr); }},
    {"rust", RUST_TRAP, "A gush of water hits your", nullptr},
    {"teleportation", TELEPORTATION_TRAP, "disappears!",
     [](struct level *lev, obj *pole) {
         // The pole may land on any square, so the whole level is searched for it.
         EXPECT_EQ(anywhere_on(lev, PARTISAN), pole);
         EXPECT_FALSE(carried(pole));
         EXPECT_EQ(wielded(), nullptr);
     }},
    {"statue", STATUE_TRAP, "posing as a statue.",
     [](struct level *lev, obj *) {
         EXPECT_EQ(t_at(lev, trap_square.x, trap_square.y), nullptr);
         ASSERT_NE(lev->monsters[trap_square.x][trap_square.y], nullptr);
         EXPECT_EQ(lev->monsters[trap_square.x][trap_square.y]->data, &mons[PM_GNOME]);
     }},
    {"stinking_cloud", STINKING_CLOUD_TRAP, "A noxious cloud billows up from the trap.",
     [](struct level *lev, obj *) {
         // Must hold before the first region is indexed on the next line.
         ASSERT_EQ(lev->n_regions, 1);
         EXPECT_TRUE(inside_region(lev->regions[0], trap_square.x, trap_square.y));
     }},
    {"magic_trap", MAGIC_TRAP, "Nothing seems to happen.", nullptr},
};

// Serves both TEST_P and TEST_F; the TEST_F cases have no parameter and must not call GetParam.
class PolearmAtTrap : public trap_fixture, public ::testing::WithParamInterface<polearm_case> {
protected:
    void SetUp() override
    {
        trap_fixture::SetUp();
        // Keeps the pointer that addinv returns, the object as it sits in the inventory, since the
        // checks compare addresses. The base set-up has to come first because lev_ is used here.
        pole_ = addinv(mksobj(lev_, PARTISAN, false, false, rng_main));
        setuwep(pole_);
    }

    // A seen trap of the kind, without the set-up its kind would make (no boulder, no statue).
    trap *known_trap(int ttyp)
    {
        trap *t = maketrap(lev_, trap_square.x, trap_square.y, ARROW_TRAP, rng_main);
        // The kind is overwritten after maketrap has run for an arrow trap, which is how the other
        // kinds' own preparations are skipped.
        t->ttyp = uint8_t(ttyp);
        t->tseen = 1;
        // A walled-in rolling boulder's run starts and ends on its own square.
        t->launch = trap_square;
        // Packs x into the low byte and y into the high one: 18 | 7 << 8 is 1810.
        t->vl = uint16_t(trap_square.x | trap_square.y << 8);
        return t;
    }

    obj *pole_ = nullptr;
};

TEST_P(PolearmAtTrap, KnownTrapGoesOffAtTheSquare)
{
    const polearm_case &c = GetParam();
    trap *t = known_trap(c.ttyp);
    // known_trap places no statue, so the one that is to come alive is put on the square before
    // the trap is set off.
    if (c.ttyp == STATUE_TRAP)
        mkcorpstat(STATUE, nullptr, &mons[PM_GNOME], lev_, trap_square.x, trap_square.y, false,
                   rng_main);
    trigger_trap_with_polearm(t, trap_square, pole_);
    EXPECT_THAT(client.messages(), Contains(HasSubstr(c.message)));
    // Calling an empty std::function would throw, and some rows have none.
    if (c.check)
        c.check(lev_, pole_);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Trap, PolearmAtTrap, ::testing::ValuesIn(polearm_cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PolearmAtTrap, UnseenTrapDoesNothing)
{
    trap *t = known_trap(BEAR_TRAP);
    // The same kind as the bear_trap row, where the pole is lost; here trap and pole both stay as
    // they were.
    t->tseen = 0;
    trigger_trap_with_polearm(t, trap_square, pole_);
    EXPECT_THAT(client.messages(), Contains("Nothing seems to happen."));
    EXPECT_EQ(t_at(lev_, trap_square.x, trap_square.y), t);
    EXPECT_EQ(wielded(), pole_);
}

TEST_F(PolearmAtTrap, SpentMissileTrapIsSometimesEmptyAndGoes)
{
    int emptied = 0;
    for (int i = 0; i < 60; i++) {
        trap *t = known_trap(DART_TRAP);
        t->once = 1;
        trigger_trap_with_polearm(t, trap_square, pole_);
        if (!t_at(lev_, trap_square.x, trap_square.y))
            emptied++;
    }
    // 60 rounds at 1 in 15 give about 4 empty traps. Messages pile up over the rounds, so a single
    // click satisfies the last check.
    EXPECT_GT(emptied, 0);
    EXPECT_LT(emptied, 20);  // 1 in 15
    EXPECT_THAT(client.messages(), Contains("You hear a soft click"));
}

class DisarmedTrap : public trap_fixture {};

TEST_F(DisarmedTrap, BecomesAStackOfObjectsOnItsSquareAndIsDeleted)
{
    for (int otyp : {ARROW, DART, ROCK}) {
        SCOPED_TRACE(otyp);
        // The trap is an arrow trap in all three rounds: the kind of object comes from the
        // argument, not from the trap.
        trap *t = maketrap(lev_, 12, 6, ARROW_TRAP, rng_main);
        cnv_trap_obj(lev_, otyp, 37, t);
        EXPECT_EQ(t_at(lev_, 12, 6), nullptr);
        obj *stack = first_of(lev_, otyp, {12, 6});
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->quan, 37);
        // The weight must cover the whole stack of 37, not one piece.
        EXPECT_EQ(stack->owt, uint32_t(37 * objects[otyp].oc_weight));
        // Darts are left out because this flag, which marks poison on missiles, may be set on
        // them.
        if (otyp != DART) {
            EXPECT_FALSE(stack->otrapped);
        }
        // Unlinked before it is freed, so that the level's object chains keep no dangling pointer.
        obj_extract_self(stack);
        dealloc_obj(stack);
    }
}

}  // namespace
