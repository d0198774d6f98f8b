// Figurines: setting one down, its timer coming due on the floor, and a carried figurine
// with no room around its carrier waiting longer.

#include "figurine.h"
#include "steal_inv.h"
#include "timer.h"
#include "tool_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Sets a jackal figurine down through use_figurine, or calls fig_transform with a chosen due turn
// so that no test waits for the timer. The tests then look at the map, at where the figurine is
// and at the messages. figurine_of makes a loose object, which the test itself must give to the
// hero, the floor or a carrier.
class Figurine : public tool_fixture {
protected:
    obj *figurine_of(int pm)
    {
        obj *fig = loose(FIGURINE);
        fig->corpsenm = pm;
        return fig;
    }
};

TEST_F(Figurine, ApplyingOneSetsItsMonsterBesideTheHero)
{
    obj *fig = figurine_of(PM_JACKAL);
    addinv(fig);
    const zd_cmd_arg arg = dir_arg(DIR_E);
    ASSERT_EQ(use_figurine(fig, &arg), 1);
    // One step east of the hero's square at 15,7.
    const monst *jackal = lev_->monsters[16][7];
    ASSERT_NE(jackal, nullptr);
    EXPECT_EQ(jackal->data, &mons[PM_JACKAL]);
    EXPECT_EQ(invent, nullptr) << "the figurine is used up";
    EXPECT_THAT(client.messages_on(msgc_actionok),
                Contains("You set the figurine beside you and it transforms."));
}

TEST_F(Figurine, ItCannotBePlacedInRock)
{
    obj *fig = figurine_of(PM_JACKAL);
    addinv(fig);
    // From here the square to the west is rock. The refusal returns 0 and the figurine stays in
    // the pack.
    hero_at(10, 7);
    const zd_cmd_arg arg = dir_arg(DIR_W);
    EXPECT_EQ(use_figurine(fig, &arg), 0);
    EXPECT_EQ(invent, fig);
    EXPECT_THAT(client.messages_on(msgc_mispaste),
                ElementsAre("You cannot place a figurine in solid rock!"));
}

TEST_F(Figurine, AFigurineWhoseTimerFiresLateComesAliveSilently)
{
    obj *fig = figurine_of(PM_JACKAL);
    place_object(fig, lev_, 18, 8);
    // Due ten turns ago, the change still happens but is not reported; the next test passes the
    // current turn and gets the message.
    fig_transform(fig, int32_t(moves) - 10);
    const monst *jackal = lev_->monsters[18][8];
    ASSERT_NE(jackal, nullptr);
    EXPECT_EQ(jackal->data, &mons[PM_JACKAL]);
    EXPECT_EQ(lev_->objects[18][8], nullptr);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Figurine, OneOnTheFloorInViewIsSeenTransforming)
{
    obj *fig = figurine_of(PM_JACKAL);
    place_object(fig, lev_, 18, 8);
    fig_transform(fig, int32_t(moves));
    EXPECT_THAT(client.messages(),
                ElementsAre(HasSubstr("You suddenly see a figurine transform into")));
}

TEST_F(Figurine, ACarrierWithNoRoomAroundMakesTheFigurineWait)
{
    // A closet of one square: nothing can appear beside the carrier.
    for (int x = 9; x <= 21; x++)
        for (int y = 4; y <= 11; y++)
            put(x, y, STONE);
    // The only open square near the carrier, outside the block just filled.
    put(30, 15, ROOM);
    monst *carrier = spawn(PM_SOLDIER, 30, 15);
    obj *fig = figurine_of(PM_JACKAL);
    mpickobj(carrier, fig);
    fig_transform(fig, int32_t(moves));
    EXPECT_EQ(fig->where, OBJ_MINVENT);
    // The wait is a new timer on the same object, due from 1 to 5000 turns after now.
    const int32_t due = report_timer(lev_, FIG_TRANSFORM, fig);
    EXPECT_GT(due, int32_t(moves));
    EXPECT_LE(due, int32_t(moves) + 5000);
    stop_timer(lev_, FIG_TRANSFORM, fig);
}

}  // namespace
