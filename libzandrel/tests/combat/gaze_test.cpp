// Gazes at the hero (Medusa's with and without reflection, the stunning, fiery and blinding
// gazes) and the polymorphed hero's passive answer to a monster's blow.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "gaze.h"
#include "mon_death.h"
#include "prop.h"

namespace {

using ::testing::Contains;

// The tests hand a monster's gaze attack straight to gazemu, or a monster's blow to passiveum, and
// check the returned code, the state of both sides and the messages. No turn runs in between, so
// rest periods and conditions change only through these calls.
class Gaze : public combat_fixture {
protected:
    // Adds one reason to the property and leaves any others in place.
    static void grant(youprop property) { u.uintrinsic[property] |= reason_bit(os_role); }

    // Gives a pointer to the first gaze slot in the shared species data, not a copy, and null for
    // a species without a gaze.
    static const attack *gaze_of(const monst *mon)
    {
        for (const attack &a : mon->data->mattk)
            if (a.aatyp == AtGaze)
                return &a;
        return nullptr;
    }

    // Compares whole lines, not parts, among the messages since the last forget_calls. The list is
    // kept in a local so that both iterators belong to the same container.
    bool told(const std::string &line) const
    {
        const auto messages = client.messages();
        return std::find(messages.begin(), messages.end(), line) != messages.end();
    }

    // The hero takes the form, with its own hit points.
    static void take_form(int pm)
    {
        // The form number and the data pointer describe the same form and are changed together.
        u.umonnum = pm;
        youmonst.data = &mons[pm];
        u.mh = u.mhmax = 40;
    }
};

TEST_F(Gaze, MedusaMeetsHerOwnGazeInAReflectingHero)
{
    u.ubirthday = 1'700'000'000'000'000;  // the death of a unique monster is logged with dates
    carried(SHIELD_OF_REFLECTION, os_arms);
    monst *medusa = monster_at(PM_MEDUSA, u.ux + 2, u.uy, 50);
    // Stops the test if the shield gives no reflection, since the gaze would then strike the hero.
    ASSERT_TRUE(hero_has(REFLECTING));
    // 2 reports that the gazer itself died; the gazes that leave Medusa alive return 0.
    EXPECT_EQ(gazemu(medusa, gaze_of(medusa)), 2);
    EXPECT_TRUE(medusa->deadmonster);
    EXPECT_TRUE(told("Medusa is turned to stone!"));
}

TEST_F(Gaze, MedusaWhoCannotSeeTheHeroMissesHerReflection)
{
    carried(SHIELD_OF_REFLECTION, os_arms);
    grant(INVIS);
    monst *medusa = monster_at(PM_MEDUSA, u.ux + 2, u.uy, 50);
    // The expected message says "her gaze", so the sex is fixed.
    medusa->female = 1;
    EXPECT_EQ(gazemu(medusa, gaze_of(medusa)), 0);
    EXPECT_FALSE(medusa->deadmonster);
    EXPECT_THAT(client.messages(), Contains("Medusa doesn't seem to notice that her gaze was reflected."));
}

TEST_F(Gaze, AHarmlessMedusaSaysWhy)
{
    struct harmless_case {
        const char *what;
        bool cancelled, blind, hallucinating;
        const char *message;
    };
    const harmless_case cases[] = {
        {"cancelled", true, false, false, "Medusa doesn't look all that ugly."},
        {"blinded", false, true, false, "Medusa gazes ineffectually."},
        {"a hallucinating hero", false, false, true, "Dude, you are so stoned."},
    };
    for (const harmless_case &c : cases) {
        SCOPED_TRACE(c.what);
        client.forget_calls();
        // The hallucinating case expects "Dude", so the hero's sex is fixed too.
        u.ufemale = 0;
        // Assigned rather than added, so that no case inherits hallucination from the one before.
        u.uintrinsic[HALLUC] = c.hallucinating ? reason_bit(os_role) : 0;
        monst *medusa = monster_at(PM_MEDUSA, u.ux + 2, u.uy, 50);
        medusa->mcan = c.cancelled;
        medusa->mcansee = !c.blind;
        EXPECT_EQ(gazemu(medusa, gaze_of(medusa)), 0);
        EXPECT_TRUE(told(c.message));
        // Frees the square, as the next case puts a new Medusa on the same spot.
        mongone(medusa);
    }
}

TEST_F(Gaze, AGolemHeroMeetingMedusasGazeLivesOnAsAStoneGolem)
{
    take_form(PM_FLESH_GOLEM);
    monst *medusa = monster_at(PM_MEDUSA, u.ux + 2, u.uy, 50);
    EXPECT_EQ(gazemu(medusa, gaze_of(medusa)), 0);
    EXPECT_TRUE(told("You meet Medusa's gaze."));
    EXPECT_EQ(u.umonnum, PM_STONE_GOLEM);
    EXPECT_FALSE(turnstate.force_more_pending_until_done) << "no death is pending any more";
}

TEST_F(Gaze, StunningGazesRestButFieryOnesDoNot)
{
    monst *baalzebub = monster_at(PM_BAALZEBUB, u.ux + 2, u.uy, 500);
    monst *pyrolisk = monster_at(PM_PYROLISK, u.ux, u.uy + 2, 500);
    // Enough hit points to live through twenty fiery gazes.
    u.uhp = u.uhpmax = 500;
    grant(HALLUC);  // the stun costs the gazer its rest even when it only dazzles
    // Whether the gaze takes effect is left to chance, so it gets up to ten tries and stops at the
    // first one that makes the gazer rest.
    for (int turn = 0; turn < 10 && !baalzebub->mspec_used; turn++)
        gazemu(baalzebub, gaze_of(baalzebub));
    EXPECT_GT(baalzebub->mspec_used, 0);
    EXPECT_FALSE(hero_is_stunned());
    u.uintrinsic[HALLUC] = 0;
    for (int turn = 0; turn < 20; turn++)
        gazemu(pyrolisk, gaze_of(pyrolisk));
    EXPECT_EQ(pyrolisk->mspec_used, 0);
    EXPECT_TRUE(told("The pyrolisk attacks you with a fiery gaze!"));
    EXPECT_LT(u.uhp, 500);
}

TEST_F(Gaze, ABlindingGazeReachesTwelveSquaresAndNoFurther)
{
    // The order matters: 12 squares blinds the hero, and with that blindness still on him the
    // check for 13 squares would fail.
    for (int squares : {13, 12}) {
        SCOPED_TRACE(squares);
        monst *archon = monster_at(PM_ARCHON, u.ux + squares, u.uy, 500);
        EXPECT_EQ(gazemu(archon, gaze_of(archon)), 0);
        EXPECT_EQ(hero_blind(), squares == 12);
        mongone(archon);
    }
}

TEST_F(Gaze, AnUnknownGazeIsAnInternalError)
{
    monst *mon = monster_east(PM_JACKAL);
    // Built by hand, as a jackal has no gaze. Acid is a damage type that gazemu does not handle,
    // and the log names it by its number, 8.
    const attack odd{AtGaze, AdAcid, 1, 1};
    EXPECT_EQ(gazemu(mon, &odd), 0);
    EXPECT_NE(trouble_log().find("Gaze attack 8?"), std::string::npos);
}

TEST_F(Gaze, APolymorphedHerosFormAnswersTheBlow)
{
    struct form_case {
        const char *what;
        int form;
        int result;
        const char *message;
    };
    const form_case cases[] = {
        {"a floating eye's suffering", PM_FLOATING_EYE, 1,
         "You gaze deeply into the jackal's eyes and sense that the jackal feels your suffering."},
        // An acid blob has no eyes, so the hero in its form cannot see whom it splashed.
        {"an acid blob's acid", PM_ACID_BLOB, 1, "Something is splashed by your acid!"},
    };
    const attack bite{AtBite, AdPhys, 1, 2};
    for (const form_case &c : cases) {
        SCOPED_TRACE(c.what);
        take_form(c.form);
        bool answered = false;
        // The form answers only some blows, so up to 40 are tried, each against a fresh jackal
        // with full hit points. The return code must be right on every blow, the loss of hit
        // points only on an answered one.
        for (int blow = 0; blow < 40 && !answered; blow++) {
            client.forget_calls();
            monst *jackal = monster_east(PM_JACKAL, 500);
            jackal->mhpmax = 500;
            EXPECT_EQ(passiveum(&mons[c.form], jackal, &bite), c.result);
            answered = told(c.message);
            if (answered) {
                EXPECT_LT(jackal->mhp, 500);
            }
            mongone(jackal);
        }
        EXPECT_TRUE(answered);
    }
}

TEST_F(Gaze, TheFormsParalysisIsCappedAt127Turns)
{
    // A form whose passive paralyses for far longer than a byte can hold.
    take_form(PM_FLOATING_EYE);
    // A local copy, so that the strengthened attack does not get into the species table that other
    // tests read.
    permonst form = mons[PM_FLOATING_EYE];
    // Forty ten-sided dice roll 40 to 400 and average 220, so a roll that does not reach the cap
    // is very unlikely.
    form.mattk[0] = {AtNone, AdParalyse, 40, 10};
    bool frozen = false;
    for (int blow = 0; blow < 20 && !frozen; blow++) {
        monst *jackal = monster_east(PM_JACKAL, 50);
        // The current form answers by the same slot; use the strong copy for both.
        youmonst.data = &form;
        const int result = passiveum(&form, jackal, &mons[PM_JACKAL].mattk[0]);
        // Put back at once: form is a local, and the global must not point to it once the test has
        // ended.
        youmonst.data = &mons[PM_FLOATING_EYE];
        // 3 is the code for an attacker left paralysed; other blows may go unanswered, hence the
        // loop.
        frozen = result == 3;
        if (frozen) {
            EXPECT_FALSE(jackal->mcanmove);
            EXPECT_EQ(jackal->mfrozen, 127);
        }
        mongone(jackal);
    }
    EXPECT_TRUE(frozen);
}

}  // namespace
