// What the square the hero arrives on does: water with and without levitation, leaving the
// water, a monster met on the square, and the low hit point warning.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "artifact.h"
#include "monmove_fixture.h"
#include "mon_wounds.h"
#include "move.h"
#include "objchain.h"
#include "objclass.h"
#include "prop.h"
#include "support/save_roundtrip.h"
#include "worn.h"
#include "role.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Prepares the hero's square at (15, 7) with terrain, a monster or an object, calls spoteffects
// and checks the messages, the hero's position and the properties left over. Sinks get three
// tests, one for each source of levitation: a worn ring, an invoked artifact and a lasting
// property. The tests for low hit points and for a Healer's view of wounds call losehp and
// mon_wounds directly. Objects put into the inventory by hand are taken out and freed at the end
// of their test.
class Arrive : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        open_game_log();
    }
};

TEST_F(Arrive, LevitatingOverWaterStaysDry)
{
    put(15, 7, POOL);
    u.uintrinsic[LEVITATION] = 20;
    spoteffects(true);
    EXPECT_EQ(u.ux, 15);
    EXPECT_FALSE(u.uinwater);
    EXPECT_THAT(client.messages(), Not(Contains("You fall into the water!")));
}

TEST_F(Arrive, WalkingIntoWaterSendsTheHeroOut)
{
    put(15, 7, POOL);
    spoteffects(true);
    EXPECT_THAT(client.messages(), Contains("You fall into the water!"));
    EXPECT_THAT(client.messages(), Contains("You try to crawl out of the water."));
    // The check leaves open which dry square the hero reached, as long as it is not the pool.
    EXPECT_FALSE(u.ux == 15 && u.uy == 7) << "the hero crawled to dry land";
}

TEST_F(Arrive, LeavingTheWaterIsTold)
{
    struct leave_case {
        int terrain;
        // Properties are used as an index into uintrinsic, so a negative number stands for none
        // and 0 stays usable.
        int prop;  // -1 none
        const char *message;
    };
    const leave_case cases[] = {
        {ROOM, -1, "You are on solid land again."},
        {ICE, -1, "You are on solid ice again."},
        {POOL, LEVITATION, "You pop out of the water like a cork!"},
        {POOL, FLYING, "You fly out of the water."},
    };
    for (const leave_case &c : cases) {
        SCOPED_TRACE(c.message);
        put(15, 7, schar(c.terrain));
        u.uinwater = 1;
        if (c.prop >= 0)
            u.uintrinsic[c.prop] = 10;
        spoteffects(false);
        // Without this, levitation would still be active in the flying case and could decide its
        // message.
        if (c.prop >= 0)
            u.uintrinsic[c.prop] = 0;
        EXPECT_FALSE(u.uinwater);
        // Messages pile up over the cases, but the four texts differ, so an earlier one cannot
        // satisfy a later check.
        EXPECT_THAT(client.messages(), Contains(c.message));
    }
}

TEST_F(Arrive, APeacefulMonsterOnTheSquareIsSurprisedAndMovesAside)
{
    monst *mon = spawn(PM_JACKAL, 15, 7, true);
    // Hidden, so the hero walks in on it unawares. The surprise ends both the hiding and the
    // peace, and the jackal has to give up the square.
    mon->mundetected = 1;
    spoteffects(false);
    EXPECT_FALSE(mon->mpeaceful);
    EXPECT_FALSE(mon->mundetected);
    EXPECT_FALSE(mon->mx == 15 && mon->my == 7);
    EXPECT_THAT(client.messages(), Contains("You surprise a jackal!"));
}

TEST_F(Arrive, AFallingPiercerMissesAHeroWellArmouredNow)
{
    u.uac = 10;
    u.uspellprot = 40;  // armour class -30: the piercer's roll never gets through
    u.uhp = u.uhpmax = 500;
    // One miss could be luck, while twenty falls without a hit show that the armour class is being
    // used.
    for (int i = 0; i < 20; i++) {
        monst *mon = spawn(PM_ROCK_PIERCER, u.ux, u.uy, false);
        mon->mundetected = 1;
        spoteffects(false);
    }
    EXPECT_THAT(client.messages(), Contains("A rock piercer suddenly drops from the ceiling!"));
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("You are hit by a falling"))));
}

TEST_F(Arrive, ASpecialRoomWelcomesOnceAndBecomesOrdinary)
{
    mkroom &throne = special_room(30, 5, 33, 7, RTYPE_THRONE);
    check_special_room(false);
    hero_at(31, 6);
    spoteffects(false);
    EXPECT_THAT(client.messages(), Contains("You enter an opulent throne room!"));
    // Becoming ordinary is what keeps the second visit below silent, so the greeting is counted
    // once over both.
    EXPECT_EQ(throne.rtype, RTYPE_ORDINARY);
    EXPECT_EQ(u.urooms[0], 3);

    hero_at(15, 7);
    spoteffects(false);
    hero_at(31, 6);
    spoteffects(false);
    const std::vector<std::string> said = client.messages();
    EXPECT_EQ(std::count(said.begin(), said.end(), "You enter an opulent throne room!"), 1);
}

TEST_F(Arrive, LowHitPointsWarnAtMostEveryFiftyTurns)
{
    u.uhp = u.uhpmax = 100;
    // wailmsg is the turn of the last warning. At turn 150 the gap is exactly 50 and nothing is
    // said; at 151 it is 51 and the warning comes, which also moves wailmsg to 151.
    u.wailmsg = 100;
    moves = 150;
    losehp(95, "a test");
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("Valkyrie"))));
    moves = 151;
    losehp(1, "a test");
    EXPECT_THAT(client.messages(), Contains("Valkyrie, your life force is running out."));
    EXPECT_EQ(u.wailmsg, 151);
    // Turn 300 is well past the gap again. The blow leaves 1 hit point, and the text changes to
    // the one for a dying hero.
    u.uhp = 2;
    moves = 300;
    losehp(1, "a test");
    EXPECT_THAT(client.messages(), Contains("Valkyrie is about to die."));
}

TEST_F(Arrive, LevitationEndsOverASinkAndTheHeroCrashesOntoIt)
{
    put(15, 7, SINK);
    obj *ring = save_roundtrip::new_object(RIN_LEVITATION);
    // A new object sits on the floating list. It is moved to the inventory before it is worn, and
    // the assertion below makes sure that the ring really gives levitation before the sink ends
    // it.
    extract_nobj(ring, &turnstate.floating_objects, &invent, OBJ_INVENT);
    setworn(ring, slot_bit(os_ringl));
    ASSERT_NE(u_have_property(LEVITATION, any_reason, false), 0u);
    // Lies on the sink's square, so the hero lands on it and takes its damage on top of the crash.
    place_object(save_roundtrip::new_object(DAGGER), level, 15, 7);
    u.uhp = u.uhpmax = 100;
    u.acurr.a[A_CON] = 18;
    spoteffects(false);
    EXPECT_THAT(client.messages(), Contains("You crash to the floor!"));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("You fell on ")));
    EXPECT_EQ(which_armor(&youmonst, os_ringl), nullptr);
    EXPECT_EQ(u_have_property(LEVITATION, any_reason, false), 0u);
    // 7 to 14 for the crash, 1 to 3 for the dagger.
    EXPECT_LE(u.uhp, 100 - 8);
    // The least loss is 7 + 1 = 8 and the greatest 14 + 3 = 17.
    EXPECT_GE(u.uhp, 100 - 17);
    // The ring is off the finger but still in the inventory list, so it has to be unlinked before
    // it is freed.
    extract_nobj(ring, &invent, &turnstate.floating_objects, OBJ_FREE);
    dealloc_obj(ring);
}

// No artifact of the table toggles levitation, so the test gives the Orb of Detection's
// invoked power to levitation in the game's working copy of the table.
TEST_F(Arrive, AnInvokedLevitationArtifactIsSwitchedOffOverASink)
{
    init_artilist();
    int orb = 0;
    // Rows count from 1, so 0 can mean not found, and the loop stops at the first match.
    for (int row = 1; row <= num_artifacts && !orb; row++)
        if (artilist[row].name && std::string(artilist[row].name) == "The Orb of Detection")
            orb = row;
    ASSERT_NE(orb, 0);
    artilist[orb].inv_prop = LEVITATION;
    put(15, 7, SINK);
    obj *ball = save_roundtrip::new_object(CRYSTAL_BALL);
    ball->oartifact = char(orb);
    // This bit marks the artifact's power as switched on, so the hero levitates without the test
    // having to invoke anything.
    ball->owornmask = int32_t(reason_bit(os_invoked));
    extract_nobj(ball, &turnstate.floating_objects, &invent, OBJ_INVENT);
    ASSERT_NE(u_have_property(LEVITATION, any_reason, false), 0u);
    u.uhp = u.uhpmax = 100;
    spoteffects(false);
    EXPECT_EQ(ball->owornmask & int32_t(reason_bit(os_invoked)), 0);
    EXPECT_EQ(u_have_property(LEVITATION, any_reason, false), 0u);
    extract_nobj(ball, &invent, &turnstate.floating_objects, OBJ_FREE);
    dealloc_obj(ball);
    // Filling the table afresh undoes the changed row, so later tests see the orb's own power
    // again.
    init_artilist();
}

TEST_F(Arrive, LevitationFromOutsideOnlyWobblesOverASink)
{
    put(15, 7, SINK);
    // The value joins a temporary part, 20, with the lasting os_outside bit. The sink clears the
    // first and keeps the second, so the hero stays in the air and loses no hit points.
    u.uintrinsic[LEVITATION] = 20 | reason_bit(os_outside);
    u.uhp = u.uhpmax = 30;
    spoteffects(false);
    EXPECT_THAT(client.messages(), Contains("You wobble unsteadily for a moment."));
    EXPECT_EQ(u.uintrinsic[LEVITATION], reason_bit(os_outside));
    EXPECT_EQ(u.uhp, 30);
}

TEST_F(Arrive, AHealerSeesHowBadlyAMonsterIsHurt)
{
    become("Healer", "human");
    monst *jackal = spawn(PM_JACKAL, 17, 7);
    monst *golem = spawn(PM_CLAY_GOLEM, 17, 8);
    struct wound_case {
        monst *mon;
        int hp;  // of 24
        const char *text;
    };
    // clang-format off
    const wound_case cases[] = {
        // monster hp  text
        {jackal,   4, "almost dead"},
        {jackal,   6, "horribly wounded"},
        {jackal,   8, "heavily wounded"},
        {jackal,  18, "moderately wounded"},
        {jackal,  23, "lightly wounded"},
        {golem,    4, "almost destroyed"},
        {golem,   23, "lightly damaged"},
    };
    // clang-format on
    static_assert(std::size(cases) == 7);
    // Of 24 hit points, 4 is a sixth, 6 a quarter, 8 a third, 18 three quarters and 23 one short
    // of unhurt. The golem shows that the wording depends on the kind of monster as well.
    for (const wound_case &c : cases) {
        SCOPED_TRACE(c.text);
        c.mon->mhpmax = 24;
        c.mon->mhp = c.hp;
        const char *text = mon_wounds(c.mon);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.text);
    }
    jackal->mhp = 24;
    EXPECT_EQ(mon_wounds(jackal), nullptr) << "unhurt";
    jackal->mhp = 8;
    wounds_message(jackal);
    EXPECT_THAT(client.messages(), Contains("The jackal is heavily wounded."));
    // The jackal still has 8 of 24 hit points, so the null result comes from the role alone.
    become("Valkyrie", "human");
    EXPECT_EQ(mon_wounds(jackal), nullptr) << "only a Healer sees wounds";
}

TEST_F(Arrive, HallucinatedWoundsLeaveTheGameStreamAlone)
{
    become("Healer", "human");
    monst *jackal = spawn(PM_JACKAL, 17, 7);
    jackal->mhp = 3;
    jackal->mhpmax = 24;
    u.uintrinsic[HALLUC] = 100;
    ASSERT_TRUE(seed_rng_from_base64("WoundsSeedAAAAAA"));
    const char *text = mon_wounds(jackal);
    const int after_looking = rn2(1 << 30);
    // The same seed is drawn from once with mon_wounds in between and once without. Equal numbers
    // mean that it took nothing from the game's stream; the wide range makes a chance match very
    // unlikely.
    ASSERT_TRUE(seed_rng_from_base64("WoundsSeedAAAAAA"));
    EXPECT_EQ(rn2(1 << 30), after_looking);
    ASSERT_NE(text, nullptr);
    // The first word is a random one here, so just the shape of the text can be checked.
    EXPECT_THAT(text, ::testing::MatchesRegex("[a-z]+ (wounded|damaged)"));
}

}  // namespace
