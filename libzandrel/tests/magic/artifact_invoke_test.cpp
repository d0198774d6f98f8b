// Invoking artifacts: one-shot powers and their rest, toggled powers going on and off, the
// powers that give nothing back, and the invoke command on ordinary objects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "artifact_fixture.h"
#include "dungeon.h"
#include "mkobj.h"
#include "shk.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// An invocation that changes nothing the player can see answers with this line. Tests match it
// whole, so its wording must equal the game's exactly.
constexpr const char *nothing_happens = "You feel a surge of power, but nothing seems to happen.";

class ArtifactInvoke : public artifact_fixture {};

// The limit of 60 applies to half the shortfall, not to the shortfall itself. In the third row 200
// - 79 = 121, whose rounded half is 61, just past the limit, so 61 is added and 79 becomes 140.
TEST_F(ArtifactInvoke, AnEnergyBoostRestoresAShortfallOrAtMost240)
{
    struct boost_case {
        int32_t uenmax, uen, after;
        const char *message;
    };
    const boost_case cases[] = {
        {100, 50, 100, "You feel re-energized."},   // below 60: the whole shortfall
        {700, 100, 340, "You feel re-energized."},  // half of 600 is capped at 240
        {200, 79, 140, "You feel re-energized."},   // half of 121, rounded up
        {100, 100, 100, nothing_happens},
    };
    obj *sceptre = carried_artifact(row_named("The Sceptre of Might"));
    for (const boost_case &c : cases) {
        SCOPED_TRACE(c.uen);
        // The invocation in the previous row left the age ahead of the move counter, so without
        // this reset the next one would be refused as too early.
        sceptre->age = 0;
        u.uenmax = c.uenmax;
        u.uen = c.uen;
        // ElementsAre below accepts no extra message, so those of the previous row have to go
        // first.
        client.forget_calls();
        EXPECT_EQ(arti_invoke(sceptre), 1);
        EXPECT_EQ(u.uen, c.after);
        EXPECT_THAT(messages(), ElementsAre(c.message));
        EXPECT_GT(sceptre->age, int32_t(moves));  // resting, even when nothing happened
    }
}

// The age field holds the move at which the rest ends. The second invocation comes while the
// counter still stands at 1000, so it is refused, yet it returns 1 like a successful one and adds
// 3 to 30 moves to the rest.
TEST_F(ArtifactInvoke, ARestingArtifactRefusesAndRestsLonger)
{
    obj *sceptre = carried_artifact(row_named("The Sceptre of Might"));
    u.uenmax = 100;
    u.uen = 0;
    ASSERT_EQ(arti_invoke(sceptre), 1);
    const int32_t rest = sceptre->age;
    u.uen = 0;
    client.forget_calls();
    EXPECT_EQ(arti_invoke(sceptre), 1);
    EXPECT_EQ(u.uen, 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_THAT(messages()[0], StartsWith("You feel that "));
    EXPECT_THAT(messages()[0], EndsWith(" ignoring you."));
    EXPECT_GE(sceptre->age - rest, 3);
    EXPECT_LE(sceptre->age - rest, 30);
    // Setting the counter equal to the age tests the boundary: the artifact is ready on that very
    // move, not one later.
    moves = uint32_t(sceptre->age);  // the rest is over
    client.forget_calls();
    EXPECT_EQ(arti_invoke(sceptre), 1);
    // The shortfall of 100 comes back whole because its half, 50, is below 60.
    EXPECT_EQ(u.uen, 100);
}

// The healing is half the hurt, rounded up: at 9 of 20 the hurt is 11, so 6 points come back and
// the hero ends at 15. The first call shows that a useless invocation costs a rest too.
TEST_F(ArtifactInvoke, HealingHalvesTheHurtOrDoesNothingAtFullHealth)
{
    obj *staff = carried_artifact(row_named("The Staff of Aesculapius"));
    u.uhp = u.uhpmax = 20;
    EXPECT_EQ(arti_invoke(staff), 1);
    EXPECT_THAT(messages(), ElementsAre(nothing_happens));
    EXPECT_GT(staff->age, int32_t(moves));

    staff->age = 0;
    u.uhp = 9;
    client.forget_calls();
    EXPECT_EQ(arti_invoke(staff), 1);
    EXPECT_THAT(messages(), ElementsAre("You feel better."));
    EXPECT_EQ(u.uhp, 15);
}

// The os_invoked bit in owornmask is the switch: an invocation flips it, and the property query
// must agree with it. The order of the three calls matters, since switching off leaves the age
// ahead of the counter and the third call then meets that rest.
TEST_F(ArtifactInvoke, InvisibilityGoesOnAndOffAndOnlyOnWaitsForTheRest)
{
    obj *orb = carried_artifact(row_named("The Orb of Detection"));
    const int32_t invoked = slot_bit(os_invoked);

    EXPECT_EQ(arti_invoke(orb), 1);
    EXPECT_TRUE(orb->owornmask & invoked);
    EXPECT_THAT(messages(), Contains("Your body takes on a strange transparency..."));
    EXPECT_NE(u_have_property(INVIS, any_reason, false), 0u);

    client.forget_calls();
    EXPECT_EQ(arti_invoke(orb), 1);  // turning off is never refused
    EXPECT_FALSE(orb->owornmask & invoked);
    EXPECT_THAT(messages(), Contains("Your body seems to unfade..."));
    EXPECT_GT(orb->age, int32_t(moves));

    client.forget_calls();
    EXPECT_EQ(arti_invoke(orb), 1);  // turning on again must wait
    EXPECT_FALSE(orb->owornmask & invoked);
    EXPECT_THAT(messages(), Contains(EndsWith(" ignoring you.")));
    EXPECT_EQ(u_have_property(INVIS, any_reason, false), 0u);
}

// The bit is set even though the message reports nothing, so the state of the power must be read
// from owornmask and not from what the player was told.
TEST_F(ArtifactInvoke, APowerTheHeroAlreadyHasChangesNothingVisible)
{
    obj *orb = carried_artifact(row_named("The Orb of Detection"));
    u.uintrinsic[INVIS] = 50;  // a potion's invisibility
    EXPECT_EQ(arti_invoke(orb), 1);
    EXPECT_TRUE(orb->owornmask & slot_bit(os_invoked));
    EXPECT_THAT(messages(), ElementsAre(nothing_happens));
}

// Switching off outside the invoke command clears the bit and starts the rest as well. On an
// artifact that is not invoked the call must leave the age at 0, or merely putting it away would
// cost a rest.
TEST_F(ArtifactInvoke, LeavingUseSwitchesAnInvokedPowerOff)
{
    obj *orb = carried_artifact(row_named("The Orb of Detection"));
    uninvoke_artifact(orb);  // not invoked: nothing
    EXPECT_EQ(orb->age, 0);
    ASSERT_EQ(arti_invoke(orb), 1);
    uninvoke_artifact(orb);
    EXPECT_FALSE(orb->owornmask & slot_bit(os_invoked));
    EXPECT_GT(orb->age, int32_t(moves));
}

TEST_F(ArtifactInvoke, UntrappingNothingLeavesTheKeyReadyAndTakesNoTime)
{
    obj *key = carried_artifact(row_named("The Master Key of Thievery"));
    open_game_log();  // the untrapping asks for a direction, which is cancelled
    // The answer has to be set before the invocation, which asks for it while it runs.
    client.direction(DIR_NONE);
    EXPECT_EQ(arti_invoke(key), 0);
    // A cancelled untrapping returns 0 and charges no rest, unlike the invocations above that had
    // no effect but still returned 1.
    EXPECT_EQ(key->age, 0);
}

TEST_F(ArtifactInvoke, TheCommandOnAnOrdinaryObjectSaysNothingHappens)
{
    obj *sword = carried(LONG_SWORD);
    zd_cmd_arg arg{};
    // The command finds its object by inventory letter, so the object must be carried; the other
    // fields of the argument stay zero.
    arg.argtype = ARG_OBJ;
    arg.invlet = sword->invlet;
    EXPECT_EQ(doinvoke(&arg), 1);
    EXPECT_THAT(messages(), Contains("Nothing happens."));
}

TEST_F(ArtifactInvoke, TheInvokeCommandReachesTheArtifactsPower)
{
    obj *sceptre = carried_artifact(row_named("The Sceptre of Might"));
    become_aligned("Priest", A_LAWFUL);
    u.uenmax = 100;
    // The shortfall is 60 and its half 30, below the limit, so the whole 60 is restored.
    u.uen = 40;
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = sceptre->invlet;
    EXPECT_EQ(doinvoke(&arg), 1);
    EXPECT_EQ(u.uen, 100);
}

// Both queries answer false for a null object. The second one asks which power an artifact has,
// not whether it is switched on: the orb here was never invoked.
TEST_F(ArtifactInvoke, LightAndInvokedPowerQueriesAcceptNothing)
{
    EXPECT_FALSE(artifact_light(nullptr));
    EXPECT_FALSE(artifact_has_invprop(nullptr, INVIS));
    obj *trollsbane = make_artifact(ART_TROLLSBANE);
    obj *orb = make_artifact(row_named("The Orb of Detection"));
    EXPECT_TRUE(artifact_light(trollsbane));
    EXPECT_FALSE(artifact_light(orb));
    EXPECT_TRUE(artifact_has_invprop(orb, INVIS));
    EXPECT_FALSE(artifact_has_invprop(trollsbane, INVIS));
    obfree(trollsbane, nullptr);
    obfree(orb, nullptr);
}

// The mistake is written to the trouble log and the call returns 0, so the game goes on.
TEST_F(ArtifactInvoke, InvokingNothingIsAnInternalError)
{
    EXPECT_EQ(arti_invoke(nullptr), 0);
    EXPECT_NE(trouble_log().find("invoking nothing?"), std::string::npos);
}

TEST_F(ArtifactInvoke, ABlessedLongbowMakesBlessedArrowsForTheHero)
{
    obj *bow = carried_artifact(row_named("The Longbow of Diana"));
    bow->blessed = 1;
    // With no arrows beforehand, the stack found after the invocation must be the one it made.
    EXPECT_EQ(carrying(ARROW), nullptr);
    EXPECT_EQ(arti_invoke(bow), 1);
    const obj *arrows = carrying(ARROW);
    ASSERT_NE(arrows, nullptr);
    EXPECT_TRUE(arrows->blessed);
    EXPECT_GE(arrows->spe, 0);
    EXPECT_GE(arrows->quan, 2);  // at least one made and one more for the blessing
    // The weight is stored in the object, so it must be worked out again once the blessing has
    // enlarged the stack.
    EXPECT_EQ(int(arrows->owt), int(weight(const_cast<obj *>(arrows))));
}

TEST_F(ArtifactInvoke, APortalToTheHerosOwnDungeonOnlyDisorients)
{
    obj *eye = carried_artifact(row_named("The Eye of the Aethiopica"));
    // Only the hero's own dungeon is left marked as reached, which gives the portal no other place
    // to lead.
    for (int i = 0; i < n_dgns; i++)
        gamestate.dungeons[i].dunlev_ureached = 0;
    gamestate.dungeons[u.uz.dnum].dunlev_ureached = 1;
    const d_level before = u.uz;
    EXPECT_EQ(arti_invoke(eye), 1);
    EXPECT_THAT(messages(), ElementsAre("You feel very disoriented for a moment."));
    EXPECT_EQ(u.uz.dnum, before.dnum);
    EXPECT_EQ(u.uz.dlevel, before.dlevel);
}

}  // namespace
