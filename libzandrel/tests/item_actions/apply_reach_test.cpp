// Polearms and the grappling hook: the reach by skill, the squares too close, and refusals.

#include "apply_reach.h"
#include "tool_fixture.h"
#include "weapon.h"
#include "wield.h"

namespace {

using ::testing::ElementsAre;

class Reach : public tool_fixture {
protected:
    // Puts the tool in hand beforehand, so the test judges reach and not the act of wielding.
    obj *wielded(int otyp)
    {
        obj *o = carried(otyp);
        setuwep(o);
        return o;
    }
};

// The cases follow squared distance: (2,0) gives 4, (2,1) gives 5 and (2,2) gives 8. Basic skill
// reaches 4 but not 5, skilled reaches 5 but not 8, and expert reaches 8.
TEST_F(Reach, APolearmReachesFartherWithSkill)
{
    struct reach_case {
        skill_level skill;
        int dx, dy;
        bool reaches;
    };
    constexpr reach_case cases[] = {
        {P_BASIC, 2, 0, true},    {P_BASIC, 0, -2, true},  {P_BASIC, 2, 1, false},
        {P_SKILLED, 2, 1, true},  {P_SKILLED, 2, 2, false}, {P_EXPERT, 2, 2, true},
        {P_UNSKILLED, 2, 1, false},
    };
    flags.interaction_mode = uim_standard;
    obj *glaive = wielded(GLAIVE);
    for (const reach_case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.skill) << " " << c.dx << "," << c.dy);
        client.forget_calls();
        u.weapon_skills[P_POLEARMS].skill = c.skill;
        // Offsets count from the hero's square at (15,7), so the case (2,1) puts the target at
        // (17,8).
        monst *target = spawn(PM_JACKAL, 15 + c.dx, 7 + c.dy);
        const zd_cmd_arg arg = pos_arg(target->mx, target->my);
        EXPECT_EQ(use_pole(glaive, &arg), c.reaches ? 1 : 0)
            << testing::PrintToString(client.messages());
        if (!c.reaches) {
            EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre("Too far!"));
        }
        // Several cases share an offset, so the target must go before the next one is spawned.
        discard(target);
    }
}

// The square (16,8) touches the hero's diagonally. Expert skill, the farthest reaching in the
// cases above, shows that the refusal comes from closeness and not from lack of skill.
TEST_F(Reach, APolearmNeverHitsAnAdjacentMonster)
{
    obj *glaive = wielded(GLAIVE);
    u.weapon_skills[P_POLEARMS].skill = P_EXPERT;
    monst *jackal = spawn(PM_JACKAL, 16, 8);
    const zd_cmd_arg arg = pos_arg(16, 8);
    EXPECT_EQ(use_pole(glaive, &arg), 0);
    EXPECT_EQ(jackal->mhp, jackal->mhpmax);
    EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre("Too close!"));
}

// Neither tool is wielded at the start, so the empty weapon slot at the end shows that both calls
// gave up before changing what the hero holds.
TEST_F(Reach, ReachToolsRefuseInsideAnEngulfer)
{
    obj *glaive = carried(GLAIVE), *hook = carried(GRAPPLING_HOOK);
    u.uswallow = 1;
    const zd_cmd_arg arg = pos_arg(17, 7);
    EXPECT_EQ(use_pole(glaive, &arg), 0);
    EXPECT_EQ(use_grapple(hook, &arg), 0);
    u.uswallow = 0;
    EXPECT_EQ(which_armor(&youmonst, os_wep), nullptr) << "refused before wielding";
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("There's not enough room here to use that.",
                            "There's not enough room here to use that."));
}

// The aim is four squares east of the hero, and no monster is spawned there, so the distance alone
// has to bring the refusal.
TEST_F(Reach, AGrapplingHookOutOfRangeIsTooFar)
{
    obj *hook = wielded(GRAPPLING_HOOK);
    const zd_cmd_arg arg = pos_arg(19, 7);
    EXPECT_EQ(use_grapple(hook, &arg), 0);
    EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre("Too far!"));
}

}  // namespace
