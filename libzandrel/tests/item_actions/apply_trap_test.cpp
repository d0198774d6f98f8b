// Setting a land mine or beartrap: the turns it takes, the trap it leaves, and the refusals.

#include "apply_trap.h"
#include "tool_fixture.h"
#include "trap.h"

namespace {

using ::testing::ElementsAre;

// Setting a trap begins with use_trap, which stores the turns left under tos_trap, and set_trap
// then carries on the work. The tests check that count, the tracked object and the trap left on
// the hero's square.
class SetTrap : public tool_fixture {};

TEST_F(SetTrap, ALandMineIsArmedOverTwoTurnsByADeftHero)
{
    set_attributes(18);
    obj *mine = carried(LAND_MINE);
    ASSERT_EQ(use_trap(mine), 1);
    // The job takes two turns: use_trap does the first and leaves 1, and set_trap does the second
    // and returns 0 because no work remains.
    EXPECT_EQ(u.uoccupation_progress[tos_trap], 1);
    EXPECT_EQ(t_at(lev_, u.ux, u.uy), nullptr);
    EXPECT_EQ(set_trap(), 0);
    const trap *made = t_at(lev_, u.ux, u.uy);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ttyp, LANDMINE);
    EXPECT_TRUE(made->madeby_u);
    // Finishing turns the carried mine into the trap, so it must leave both the pack and the
    // tracked slot.
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(u.utracked[tos_trap], nullptr);
    EXPECT_THAT(client.messages(), ElementsAre("You begin setting your land mine.",
                                               "You finish arming the land mine."));
}

TEST_F(SetTrap, ABlindWeakClumsyHeroNeedsFourteenTurnsForABeartrap)
{
    set_attributes(7);
    u.uintrinsic[BLINDED] = 100;
    obj *beartrap = carried(BEARTRAP);
    ASSERT_EQ(use_trap(beartrap), 1);
    EXPECT_EQ(u.uoccupation_progress[tos_trap], 13) << "one of the fourteen turns is done";
    u.uintrinsic[BLINDED] = 0;
}

TEST_F(SetTrap, RefusalsTakeNoTime)
{
    struct refusal {
        const char *message;
        // The level is passed in because a lambda without captures, the kind that converts to a
        // plain function pointer, cannot reach the fixture's members.
        void (*arrange)(struct level *lev);
    };
    const refusal cases[] = {
        {"You can't set a trap while stunned!", [](struct level *) { u.uintrinsic[STUNNED] = 5; }},
        {"You can't set a trap while levitating!",
         [](struct level *) { u.uintrinsic[LEVITATION] = 5; }},
        {"You can't set a trap on the stairs!",
         [](struct level *lev) { lev->locations[u.ux][u.uy].typ = STAIRS; }},
        {"You can't set a trap here!",
         [](struct level *lev) { lev->locations[u.ux][u.uy].typ = FOUNTAIN; }},
        {"You can't set a trap in water!",
         [](struct level *lev) { lev->locations[u.ux][u.uy].typ = POOL; }},
    };
    obj *mine = carried(LAND_MINE);
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.message);
        client.forget_calls();
        c.arrange(lev_);
        EXPECT_EQ(use_trap(mine), 0);
        EXPECT_THAT(client.messages(), ElementsAre(c.message));
        EXPECT_EQ(u.utracked[tos_trap], nullptr);
        // Every condition is undone after each case, whichever one was arranged, so the next
        // refusal has a single cause.
        u.uintrinsic[STUNNED] = u.uintrinsic[LEVITATION] = 0;
        lev_->locations[u.ux][u.uy].typ = ROOM;
    }
}

}  // namespace
