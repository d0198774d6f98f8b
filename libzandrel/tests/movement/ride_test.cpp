// Riding: saddling a pet, mounting and dismounting, falling off, a cursed saddle, galloping
// and waking a steed, the riding skill's training, and the refusals of both commands.

#include "attrib.h"
#include "invent.h"
#include "mkobj.h"
#include "objclass.h"
#include "ride.h"
#include "tool_fixture.h"
#include "weapon.h"
#include "worn.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The hero stands one square west of (16, 7). The helpers build on each other: saddled_pony() puts
// a pet there and saddles it through the real command, and mounted_pony() then mounts it the same
// way.
class Riding : public tool_fixture {
protected:
    void SetUp() override
    {
        tool_fixture::SetUp();
        become("Knight", "human");
        set_attributes(16);
        // The helpers below give saddling and mounting a single try each and expect it to succeed,
        // so role, attributes and skill are fixed before any of them runs.
        u.weapon_skills[P_RIDING].skill = P_EXPERT;
    }

    void TearDown() override
    {
        // The steed goes back on the map, where the fixture frees every monster.
        if (monst *steed = u.usteed) {
            // Cleared before the steed is placed, so that it is never both ridden and on the map.
            // The hero's own square can take it, because a mounted hero leaves that square of the
            // monster map empty.
            u.usteed = nullptr;
            place_monster(steed, u.ux, u.uy);
        }
        tool_fixture::TearDown();
    }

    // Returns the command's own result: 1 when the action took time, 0 when it was refused. The
    // tests rely on this difference.
    static int saddle(obj *saddle, zd_direction dir)
    {
        const zd_cmd_arg arg = dir_arg(dir);
        return use_saddle(saddle, &arg);
    }

    static int ride(zd_direction dir)
    {
        const zd_cmd_arg arg = dir_arg(dir);
        return doride(&arg);
    }

    // A saddled pony east of the hero.
    monst *saddled_pony()
    {
        monst *pony = pet(PM_PONY, 16, 7);
        // These are EXPECTs because gtest's ASSERT macros need a function returning void. If
        // saddling fails, the caller still gets an unsaddled pony, so the first failure reported
        // is the one to look at.
        EXPECT_EQ(saddle(carried(SADDLE), DIR_E), 1);
        EXPECT_TRUE(which_armor(pony, os_saddle));
        return pony;
    }

    monst *mounted_pony()
    {
        monst *pony = saddled_pony();
        EXPECT_EQ(ride(DIR_E), 1);
        EXPECT_EQ(u.usteed, pony);
        // Drops the messages of saddling and mounting, so that a test can match the complete list
        // of what follows.
        client.forget_calls();
        return pony;
    }
};

TEST_F(Riding, ASaddledPetIsMountedAndLeftByChoice)
{
    monst *pony = saddled_pony();
    obj *worn = which_armor(pony, os_saddle);
    // The saddle's corpsenm holds the id of the monster wearing it; the cast matches the signed
    // field.
    EXPECT_EQ(worn->corpsenm, int32_t(pony->m_id));
    EXPECT_FALSE(worn->where == OBJ_INVENT);
    EXPECT_THAT(client.messages_on(msgc_actionok), Contains(HasSubstr("You put the saddle on")));

    // Read after saddling, so that the comparison covers the cost of mounting alone.
    const schar tameness = pony->mtame;
    ASSERT_EQ(ride(DIR_E), 1);
    EXPECT_EQ(u.usteed, pony);
    EXPECT_EQ(pony->mtame, tameness) << "a Knight's mount costs no tameness";
    EXPECT_EQ(u.ux, 16);
    EXPECT_EQ(u.uy, 7);
    EXPECT_EQ(lev_->monsters[16][7], nullptr) << "the steed is off the monster map";
    EXPECT_THAT(client.messages_on(msgc_actionok), Contains(HasSubstr("You mount")));

    client.forget_calls();
    ASSERT_EQ(ride(DIR_NONE), 1);
    EXPECT_EQ(u.usteed, nullptr);
    EXPECT_EQ(lev_->monsters[16][7], pony);
    // Packs both coordinates into one number, here 1607, so that a change in either one makes it
    // differ. This holds while y stays below 100.
    EXPECT_NE(u.ux * 100 + u.uy, 16 * 100 + 7) << "the hero stands beside the steed";
    EXPECT_THAT(client.messages_on(msgc_actionok),
                ElementsAre("You've been through the dungeon on a pony with no name."));
}

TEST_F(Riding, FallingOffHurtsAndWoundsBothLegs)
{
    monst *pony = mounted_pony();
    // A fall costs 10 to 19 points, so 40 leaves between 21 and 30. The maximum is set too, so
    // that both bounds are measured from a known start.
    u.uhp = u.uhpmax = 40;
    dismount_steed(DISMOUNT_FELL);
    EXPECT_EQ(u.usteed, nullptr);
    EXPECT_EQ(lev_->monsters[16][7], pony);
    EXPECT_GE(u.uhp, 40 - 19);
    EXPECT_LE(u.uhp, 40 - 10);
    EXPECT_NE(u.uintrinsic[LWOUNDED_LEGS], 0u);
    EXPECT_NE(u.uintrinsic[RWOUNDED_LEGS], 0u);
    EXPECT_THAT(client.messages_on(msgc_statusbad), Contains(HasSubstr("You fall off of")));
}

TEST_F(Riding, ACursedSaddleKeepsTheRiderOnAndBecomesKnown)
{
    monst *pony = mounted_pony();
    obj *worn = which_armor(pony, os_saddle);
    // The curse is laid after mounting and its knowledge cleared, so that the first attempt to
    // dismount is what reveals it.
    worn->cursed = 1;
    worn->bknown = 0;
    EXPECT_EQ(ride(DIR_NONE), 1);
    EXPECT_EQ(u.usteed, pony);
    EXPECT_TRUE(worn->bknown);
    // The first attempt sets bknown, so the second says "is cursed" where the first said "seems to
    // be". Both cost a move although the rider stays on.
    EXPECT_EQ(ride(DIR_NONE), 1);
    EXPECT_THAT(client.messages(), ElementsAre("You can't.  The saddle seems to be cursed.",
                                               "You can't.  The saddle is cursed."));
}

TEST_F(Riding, MountingRefusalsTakeNoTime)
{
    struct refusal {
        const char *what;
        // A plain function pointer is enough, since the lambdas capture nothing and reach the
        // hero's state through globals.
        void (*arrange)(monst *pony);
        const char *message;
    };
    // The unsaddled row must stay last: it takes the saddle off for good, and a row after it would
    // meet that refusal instead of its own.
    const refusal cases[] = {
        {"hallucinating", [](monst *) { u.uintrinsic[HALLUC] = 10; },
         "Maybe you should find a designated driver."},
        {"wounded legs", [](monst *) { u.uintrinsic[LWOUNDED_LEGS] = 10; },
         "Your legs are in no shape for riding."},
        {"unsaddled",
         [](monst *pony) {
             // The saddle is looked up while it still counts as worn. Then both records of wearing
             // it are cleared, the bit on the monster and the mask on the object, so that they
             // agree.
             obj *s = which_armor(pony, os_saddle);
             pony->misc_worn_check &= ~slot_bit(os_saddle);
             s->owornmask = 0;
         },
         "The pony is not saddled."},
    };
    monst *pony = saddled_pony();
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.what);
        client.forget_calls();
        // Undoes the row before; otherwise its hallucination would still be there when the wounded
        // legs are tried.
        u.uintrinsic[HALLUC] = u.uintrinsic[LWOUNDED_LEGS] = 0;
        c.arrange(pony);
        EXPECT_EQ(ride(DIR_E), 0);
        EXPECT_EQ(u.usteed, nullptr);
        EXPECT_THAT(client.messages(), Contains(c.message));
    }
    u.uintrinsic[HALLUC] = u.uintrinsic[LWOUNDED_LEGS] = 0;
    client.forget_calls();
    // No mount has succeeded, so the hero is still at (15, 7): west is empty, and the jackal at
    // (15, 8) is to the south.
    EXPECT_EQ(ride(DIR_W), 0);
    monst *jackal = spawn(PM_JACKAL, 15, 8);
    EXPECT_EQ(ride(DIR_S), 0);
    EXPECT_THAT(client.messages(), ElementsAre("I see nobody there.", "The jackal is not saddled."));
    discard(jackal);
}

// Mounting costs anyone but a Knight a point of tameness; the last one lost, the pet resists
// and is drawn at once as the stranger it has become.
TEST_F(Riding, APetThatResistsItsRiderIsDrawnUntameAtOnce)
{
    // Saddled while the hero is still a Knight; the role changes only afterwards, so that the loss
    // of tameness comes from the mounting under test.
    monst *pony = saddled_pony();
    become("Valkyrie", "human");
    pony->mtame = 1;
    // Draws the pony as a pet first. Without this starting picture the last check could not tell a
    // missed update from a square never drawn.
    doredraw();
    client.forget_calls();
    EXPECT_EQ(ride(DIR_E), 0);
    EXPECT_EQ(u.usteed, nullptr);
    EXPECT_EQ(pony->mtame, 0);
    EXPECT_THAT(client.messages(), Contains("The saddled pony resists!"));
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(Riding, SaddlingRefusalsTakeNoTime)
{
    obj *s = carried(SADDLE);
    spawn(PM_JACKAL, 14, 7);
    monst *pony = pet(PM_PONY, 16, 7);
    EXPECT_EQ(saddle(s, DIR_SELF), 0);
    EXPECT_EQ(saddle(s, DIR_N), 0);
    EXPECT_EQ(saddle(s, DIR_W), 0);
    // A success in the middle of the refusals, needed to set up the last one. Its message goes to
    // another channel, so the list of cancelled actions stays at four entries.
    ASSERT_EQ(saddle(s, DIR_E), 1);
    // The first saddle is now on the pony, so a second one is needed to be turned down.
    EXPECT_EQ(saddle(carried(SADDLE), DIR_E), 0);
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("Saddle yourself?  Very funny...", "I see nobody there.",
                            "You can't saddle such a creature.",
                            AllOf(HasSubstr("pony"), HasSubstr("doesn't need another one."))));
    EXPECT_TRUE(which_armor(pony, os_saddle));
}

TEST_F(Riding, KickingASleepingSteedRousesItOrNot)
{
    monst *pony = mounted_pony();
    pony->msleeping = 1;
    // With half the kicks waking it, 20 failures in a row come up about once in a million runs.
    for (int i = 0; i < 20; i++) {
        client.forget_calls();
        kick_steed();
        const auto said = client.messages();
        // Each kick gives exactly one message, and which one must agree with the sleep flag as the
        // kick left it.
        ASSERT_EQ(said.size(), 1u);
        if (pony->msleeping) {
            EXPECT_THAT(said[0], HasSubstr("does not respond."));
        } else {
            EXPECT_THAT(said[0], HasSubstr("rouses"));
            break;
        }
    }
    EXPECT_FALSE(pony->msleeping) << "half the kicks wake it";
    EXPECT_EQ(u.usteed, pony);
}

TEST_F(Riding, AParalysedSteedWithoutACountIsFreedWhenWoken)
{
    monst *pony = mounted_pony();
    pony->mcanmove = 0;
    // A count of zero means there is no countdown to end the paralysis, so the waking itself has
    // to restore movement.
    pony->mfrozen = 0;
    maybewakesteed(pony);
    EXPECT_TRUE(pony->mcanmove);
    EXPECT_THAT(client.messages_on(msgc_petneutral), ElementsAre(HasSubstr("wakes up.")));
}

TEST_F(Riding, RidingTrainsTheSkillEveryHundredAndFirstMove)
{
    mounted_pony();
    u.urideturns = 0;
    const uint16_t practice = u.weapon_skills[P_RIDING].advance;
    // The first 100 calls only raise the counter from 0 to 100. The 101st finds it at 100, adds
    // one point of practice and sets it back to 0.
    for (int i = 0; i < 100; i++)
        exercise_steed();
    EXPECT_EQ(u.weapon_skills[P_RIDING].advance, practice);
    EXPECT_EQ(u.urideturns, 100);
    exercise_steed();
    EXPECT_EQ(u.weapon_skills[P_RIDING].advance, practice + 1);
    EXPECT_EQ(u.urideturns, 0);
}

TEST_F(Riding, OnlySuitableSpeciesTakeASaddle)
{
    struct species_case {
        int pm;
        bool saddles;
    };
    constexpr species_case cases[] = {{PM_PONY, true},          {PM_WARHORSE, true},
                                      {PM_PLAINS_CENTAUR, true}, {PM_JACKAL, false},
                                      {PM_AIR_ELEMENTAL, false}, {PM_GHOST, false}};
    for (const species_case &c : cases) {
        SCOPED_TRACE(mons[c.pm].mname);
        // A plain spawned monster, not a pet: the question is about the species, not about
        // tameness. Each is discarded so that (12, 9) is free for the next.
        monst *mon = spawn(c.pm, 12, 9);
        EXPECT_EQ(can_saddle(mon), c.saddles);
        discard(mon);
    }
}

}  // namespace
