// Seduction: who can charm whom, and a seducing demon's encounter with the hero — refusals,
// rings, undressing, the outcomes and the bill.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "combat_fixture.h"
#include "encumbrance.h"
#include "mon_death.h"
#include "permonst.h"
#include "rng.h"
#include "seduce.h"
#include "turnloop.h"

namespace {

// Runs could_seduce and doseduce on a demon placed just east of the hero, with the player's
// answers scripted through client.yes_no. Results are read from the messages, the questions asked,
// the objects' worn state and the hero's global record u. doseduce returns 0 when the demon or the
// hero is in no state for an encounter and 1 once one has begun, even if it is broken off. The
// hero starts male, so tests with an incubus set u.ufemale themselves.
class Seduction : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
        u.ufemale = 0;
        u.acurr.a[A_CHA] = 25;  // every charm test passes: each item is asked for
    }

    monst *demon(int pm)
    {
        monst *mon = monster_east(pm, 30);
        // Only the succubus is made female; a test that needs another sex overrides this
        // afterwards.
        mon->female = pm == PM_SUCCUBUS;
        return mon;
    }

    bool said(const std::string &part) const
    {
        const auto msgs = client.messages();
        return std::any_of(msgs.begin(), msgs.end(),
                           [&](const std::string &m) { return m.find(part) != std::string::npos; });
    }

    // Yes-or-no questions are recorded apart from ordinary messages, so said would not find them.
    bool asked(const std::string &part) const
    {
        const auto qs = client.texts_of(slot::yn_function);
        return std::any_of(qs.begin(), qs.end(),
                           [&](const std::string &q) { return q.find(part) != std::string::npos; });
    }
};

TEST_F(Seduction, WhoCanSeduceWhom)
{
    constexpr attack sex{AtBite, AdSex, 0, 0};
    constexpr attack seduce{AtClaw, AdSeduce, 0, 0};
    constexpr attack plain{AtClaw, AdPhys, 1, 4};
    struct seduce_case {
        int pm;
        bool attacker_female, hero_female, invisible;
        const attack *mattk;
        int expected;
    };
    // A result of 0 is no seduction, 1 is full and 2 is the nymph facing a hero of her own sex.
    // Being unseen defeats the nymph but not the succubus. Without an attack the succubus is
    // judged by herself alone, and the monkey shows that a seducing attack is not enough without
    // the right species.
    const seduce_case cases[] = {
        {PM_SUCCUBUS, true, false, false, &sex, 1},
        {PM_SUCCUBUS, true, true, false, &sex, 0},
        {PM_INCUBUS, false, true, false, &sex, 1},
        {PM_SUCCUBUS, true, false, false, nullptr, 1},
        {PM_SUCCUBUS, true, false, false, &plain, 0},
        {PM_WATER_NYMPH, true, false, false, &seduce, 1},
        {PM_WATER_NYMPH, true, true, false, &seduce, 2},
        {PM_WATER_NYMPH, true, false, true, &seduce, 0},
        {PM_SUCCUBUS, true, false, true, &sex, 1},
        {PM_MONKEY, true, false, false, &seduce, 0},
    };
    for (const seduce_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pm << (c.hero_female ? " to her" : " to him"));
        u.ufemale = c.hero_female;
        monst *mon = demon(c.pm);
        mon->female = c.attacker_female;
        mon->minvis = c.invisible;
        EXPECT_EQ(could_seduce(mon, &youmonst, c.mattk), c.expected);
        mongone(mon);
    }
}

TEST_F(Seduction, ATiredOrCancelledDemonOrAHelplessHeroEndsIt)
{
    struct refusal {
        bool cancelled;
        int spec_used;
        bool hero_asleep;
        const char *text;
    };
    // One obstacle per row: a cancelled demon, one still tired from an earlier encounter, and a
    // sleeping hero.
    constexpr refusal cases[] = {
        {true, 0, false, "acts as though she has got a severe headache."},
        {false, 5, false, "acts as though she has got a headache."},
        {false, 0, true, "seems dismayed at your lack of response."},
    };
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.text);
        client.forget_calls();
        monst *mon = demon(PM_SUCCUBUS);
        mon->mcan = c.cancelled;
        mon->mspec_used = c.spec_used;
        if (c.hero_asleep)
            helpless(5, hr_asleep, "sleeping", "You wake up.");
        EXPECT_EQ(doseduce(mon), 0);
        EXPECT_TRUE(said(c.text));
        EXPECT_FALSE(said("Time stands still"));
        // The hero's sleep must not outlast its row.
        cancel_helplessness(hm_all, "");
        mongone(mon);
    }
}

TEST_F(Seduction, KeepingTheCloakOnEndsTheEncounter)
{
    obj *cloak = carried(ELVEN_CLOAK, os_armc);
    client.yes_no('n');
    monst *mon = demon(PM_SUCCUBUS);
    // The refusal ends matters early, yet the result is 1 because the encounter had begun; the
    // cloak stays in its slot.
    EXPECT_EQ(doseduce(mon), 1);
    EXPECT_TRUE(asked("Shall I remove your cloak"));
    EXPECT_EQ(cloak->owornmask, slot_bit(os_armc));
    EXPECT_TRUE(said("You're such a nice guy; I wish..."));
    EXPECT_FALSE(said("Time stands still"));
}

TEST_F(Seduction, ASuccubusTakesAWornRingOfAdornment)
{
    obj *ring = carried(RIN_ADORNMENT, os_ringl);
    client.yes_no('y');
    monst *mon = demon(PM_SUCCUBUS);
    EXPECT_EQ(doseduce(mon), 1);
    EXPECT_TRUE(asked("looks pretty.  May I have it?"));
    EXPECT_EQ(ring->owornmask, 0);
    // The ring must have left both the hero's hand and the hero's pack for the demon's.
    EXPECT_EQ(ring->where, OBJ_MINVENT);
    EXPECT_TRUE(said("Time stands still"));
    // Charisma 25 from SetUp is what lets the hero refuse; the billing test lowers it to 3.
    EXPECT_TRUE(said("demands that you pay her, but you refuse..."));
}

TEST_F(Seduction, AnIncubusAddsNoRingToTwoWornOnes)
{
    u.ufemale = 1;
    carried(RIN_ADORNMENT, os_ringl);
    carried(RIN_ADORNMENT, os_ringr);
    obj *spare = carried(RIN_ADORNMENT);
    monst *mon = demon(PM_INCUBUS);
    EXPECT_EQ(doseduce(mon), 1);
    // With both ring slots taken, the spare ring is not even asked about.
    EXPECT_FALSE(asked("Would you wear it for me?"));
    EXPECT_EQ(spare->owornmask, 0);
}

TEST_F(Seduction, AnIncubusPutsARingOnAFreeHand)
{
    u.ufemale = 1;
    obj *ring = carried(RIN_ADORNMENT);
    client.yes_no('y');
    monst *mon = demon(PM_INCUBUS);
    EXPECT_EQ(doseduce(mon), 1);
    EXPECT_TRUE(asked("Would you wear it for me?"));
    // With both hands bare, the right one is used first.
    EXPECT_EQ(ring->owornmask, slot_bit(os_ringr));
    EXPECT_TRUE(said("on your right hand."));
}

// Each outcome of the encounter, with what it must have done.
struct outcome_case {
    // text is a fragment that identifies the outcome, and good tells whether the hero is said to
    // have enjoyed it. effect compares the global u, as it now is, with the copy taken before the
    // encounter.
    const char *text;
    bool good;
    std::function<bool(const you &before)> effect;
};

TEST_F(Seduction, EveryOutcomeDoesWhatItSays)
{
    const outcome_case outcomes[] = {
        {"You feel raised to your full potential.", true,
         [](const you &b) {
             // From a maximum of 20, energy may rise to between 21 and 25, and it is filled to the
             // new maximum.
             return u.uenmax > b.uenmax && u.uenmax <= b.uenmax + 5 && u.uen == u.uenmax;
         }},
        {"You feel good enough to do it again.", true,
         [](const you &b) { return u.uhp == b.uhp && u.uenmax == b.uenmax; }},
        {"You will always remember", true, [](const you &b) { return u.uhp == b.uhp; }},
        {"You feel restored to health!", true, [](const you &) { return u.uhp == u.uhpmax; }},
        {"You feel drained of energy.", false,
         [](const you &b) { return u.uen == 0 && u.uenmax < b.uenmax && u.uenmax >= 0; }},
        {"You are down in the dumps.", false,
         [](const you &b) { return u.acurr.a[A_CON] == b.acurr.a[A_CON] - 1; }},
        {"Your senses are dulled.", false,
         [](const you &b) { return u.acurr.a[A_WIS] == b.acurr.a[A_WIS] - 1; }},
        {"You have a curious feeling...", false, [](const you &b) { return u.ulevel == b.ulevel; }},
        {"You feel out of shape.", false, [](const you &b) { return u.ulevel == b.ulevel - 1; }},
        {"You feel exhausted.", false,
         [](const you &b) { return u.uhp <= b.uhp - 6 && u.uhp >= b.uhp - 15; }},
    };
    u.acurr.a[A_INT] = 3;  // bad outcomes come often enough to see each one
    std::set<std::string> seen;
    monst *mon = demon(PM_SUCCUBUS);
    // Outcomes are random, so rounds go on until all ten texts have been seen, at most 400 times.
    for (int i = 0; i < 400 && seen.size() < std::size(outcomes); i++) {
        client.forget_calls();
        // An encounter can leave the demon tired or cancelled; either would make the next call
        // refuse and return 0.
        mon->mcan = 0;
        mon->mspec_used = 0;
        u.ulevel = 5;
        u.uhpmax = 200;
        // Half health leaves room both ways: restored health means 200, and exhaustion, which
        // costs 6 to 15, means 85 to 94.
        u.uhp = 100;
        u.uen = u.uenmax = 20;
        u.acurr.a[A_CON] = u.acurr.a[A_WIS] = 12;
        // A full copy of the hero's record, taken after the resets so that any difference comes
        // from this encounter.
        const you before = u;
        ASSERT_EQ(doseduce(mon), 1);
        int matched = 0;
        for (const outcome_case &o : outcomes) {
            if (!said(o.text))
                continue;
            SCOPED_TRACE(o.text);
            matched++;
            seen.insert(o.text);
            // The remark about enjoyment must appear with good outcomes and be absent with bad
            // ones.
            EXPECT_EQ(said("You seem to have enjoyed it more than"), o.good);
            EXPECT_TRUE(o.effect(before));
            if (o.good) {
                // Only a good outcome is required to tire the demon, for 1 to 100.
                EXPECT_GE(mon->mspec_used, 1);
                EXPECT_LE(mon->mspec_used, 100);
            }
        }
        // Exactly one outcome per encounter; two texts at once or none is a failure.
        EXPECT_EQ(matched, 1);
        EXPECT_TRUE(said("demands that you pay her, but you refuse..."));
    }
    EXPECT_EQ(seen.size(), std::size(outcomes));
}

TEST_F(Seduction, TheBillTakesTheHerosGold)
{
    u.acurr.a[A_CHA] = 3;  // too plain to refuse, mostly
    obj *gold = carried(GOLD_PIECE);
    gold->quan = 100;
    monst *mon = demon(PM_INCUBUS);
    u.ufemale = 1;
    bool billed = false;
    // Even at charisma 3 the hero sometimes refuses, so the encounter is repeated until a bill is
    // paid.
    for (int i = 0; i < 30 && !billed; i++) {
        client.forget_calls();
        mon->mcan = 0;
        mon->mspec_used = 0;
        u.uhp = u.uhpmax = 200;
        // A bad outcome can cost a level or hit points, so both are put back before each try.
        u.ulevel = 10;
        doseduce(mon);
        billed = said("for services rendered!");
    }
    ASSERT_TRUE(billed);
    // The purse holds 100 and the demon takes all of it, which leaves no gold.
    EXPECT_TRUE(said("takes 100 zorkmids for services rendered!"));
    EXPECT_EQ(money_cnt(invent), 0);
}

}  // namespace
