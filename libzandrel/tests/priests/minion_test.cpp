// Minions and demons: the species choosers, the minion a god sends, the band a summoner calls,
// the words for a creature, and a bribe-taking demon's demand.

#include "minion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "encumbrance.h"
#include "god_names.h"
#include "invent.h"
#include "priest_fixture.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "role.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// True for a demon that is neither a lord nor a prince. The choosers treat those ranks separately,
// so the tests need to tell them apart.
bool plain_demon(int pm)
{
    const uint32_t f = mons[pm].mflags2;
    return (f & FlDemon) && !(f & (FlLord | FlPrince));
}

// The monsters on the level that are not in before, each handed to check, then removed.
int summoned_since(const std::vector<monst *> &before, const std::function<void(monst *)> &check)
{
    int n = 0;
    for (monst *m = level->monlist; m; m = m->nmon) {
        // Monsters removed earlier can still be on the chain, marked dead, and must not be counted
        // again.
        if (m->deadmonster || std::ranges::count(before, m))
            continue;
        n++;
        check(m);
        // The check runs first because it reads the monster's species and position. The loop then
        // follows m->nmon after the removal, so it relies on mongone leaving the record linked and
        // readable.
        mongone(m);
    }
    return n;
}

// Snapshot of the living monsters, taken before a summons and passed to summoned_since afterwards.
// It holds pointers, so it is valid only while those records exist.
std::vector<monst *> present()
{
    std::vector<monst *> v;
    for (monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster)
            v.push_back(m);
    return v;
}

class Minions : public makemon_fixture {
protected:
    // Marks the species as genocided, which makes the choosers pass over it. The mark stays for
    // the rest of the test.
    static void extinct(int pm) { mvitals[pm].mvflags |= MV_GENOCIDED; }
};

TEST_F(Minions, ChoosersKeepToTheirKindAndAlignment)
{
    int found_chaotic = 0, found_lawful = 0;
    // The choice is random, so the rules are checked over many draws.
    for (int i = 0; i < 100; i++) {
        // ndemon may find no species and return NON_PM, which must not be used as an index into
        // mons. The counters checked after the loop prove that real species did come up for both
        // alignments.
        if (const int pm = ndemon(&u.uz, A_CHAOTIC); pm != NON_PM) {
            found_chaotic++;
            EXPECT_TRUE(plain_demon(pm)) << mons[pm].mname;
            EXPECT_LT(mons[pm].maligntyp, 0) << mons[pm].mname;
        }
        if (const int pm = ndemon(&u.uz, A_LAWFUL); pm != NON_PM) {
            found_lawful++;
            EXPECT_GT(mons[pm].maligntyp, 0) << mons[pm].mname;
        }
        const int minion = lminion();
        // Stops the test here, since the lines below index mons with the result.
        ASSERT_NE(minion, NON_PM);
        EXPECT_EQ(mons[minion].mlet, McAngel);
        EXPECT_FALSE(mons[minion].mflags2 & FlLord) << mons[minion].mname;
        const int lord = dlord(A_NONE);
        // With A_NONE the alignment does not narrow the choice, so either demon lord is accepted.
        EXPECT_TRUE(lord == PM_JUIBLEX || lord == PM_YEENOGHU) << lord;
        const int prince = dprince(A_LAWFUL);
        EXPECT_GE(prince, PM_ORCUS);
        EXPECT_LE(prince, PM_DEMOGORGON);
        EXPECT_GT(mons[prince].maligntyp, 0) << mons[prince].mname;
    }
    EXPECT_GT(found_chaotic, 0);
    EXPECT_GT(found_lawful, 0);
    EXPECT_EQ(llord(), PM_ARCHON);
}

TEST_F(Minions, GoneLordsGiveWayToLesserKinds)
{
    // With both demon lords and the archon gone, dlord must fall back to a plain demon of the
    // asked alignment, and llord to some other angelic being.
    extinct(PM_JUIBLEX);
    extinct(PM_YEENOGHU);
    extinct(PM_ARCHON);
    for (int i = 0; i < 30; i++) {
        const int pm = dlord(A_CHAOTIC);
        ASSERT_NE(pm, NON_PM);
        EXPECT_TRUE(plain_demon(pm)) << mons[pm].mname;
        EXPECT_LT(mons[pm].maligntyp, 0) << mons[pm].mname;
        const int lord = llord();
        EXPECT_NE(lord, PM_ARCHON);
        EXPECT_EQ(mons[lord].mlet, McAngel);
    }
    EXPECT_EQ(dlord(A_LAWFUL) == NON_PM || mons[dlord(A_LAWFUL)].maligntyp > 0, true);
}

// Pairs a god's alignment with a test for the species that god may send. The lambdas capture
// nothing, so they convert to plain function pointers.
struct sent_minion_case {
    aligntyp god;
    bool (*kind)(int pm);
};

const sent_minion_case sent_minion_cases[] = {
    {A_LAWFUL, [](int pm) { return mons[pm].mlet == McAngel && !(mons[pm].mflags2 & FlLord); }},
    {A_NEUTRAL, [](int pm) { return pm >= PM_AIR_ELEMENTAL && pm <= PM_WATER_ELEMENTAL; }},
    {A_CHAOTIC, [](int pm) { return plain_demon(pm) && mons[pm].maligntyp < 0; }},
    {A_NONE, plain_demon},
};

TEST_F(Minions, AGodSendsAHostileMinionOfItsOwnAlignment)
{
    for (const sent_minion_case &c : sent_minion_cases) {
        // The species is picked at random within its kind, so each god is asked several times.
        for (int i = 0; i < 8; i++) {
            SCOPED_TRACE(int(c.god));
            // Taken anew for each summons, so that the count below covers this one call.
            const std::vector<monst *> before = present();
            summon_minion(c.god, false);
            const int n = summoned_since(before, [&](monst *m) {
                EXPECT_TRUE(c.kind(monsndx(m->data))) << m->data->mname;
                EXPECT_FALSE(m->mpeaceful);
                EXPECT_TRUE(m->isminion);
                // A null pointer here would be dereferenced on the next line. The assertion leaves
                // only the lambda, so the monster is still removed and counted.
                ASSERT_NE(served_alignment(m), nullptr);
                EXPECT_EQ(*served_alignment(m), c.god);
                // The larger of the two axis distances, so the minion may stand anywhere in the 5
                // by 5 block centred on the hero.
                EXPECT_LE(std::max(std::abs(m->mx - u.ux), std::abs(m->my - u.uy)), 2);
            });
            EXPECT_EQ(n, 1);
        }
    }
}

TEST_F(Minions, AnnouncedMinionIsSentWithTheGodsVoice)
{
    summon_minion(A_LAWFUL, true);
    const std::vector<std::string> lines = client.messages();
    // The indexes 0 to 2 below need at least three messages.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], msgprintf("The voice of %s booms:", align_gname(A_LAWFUL)));
    EXPECT_EQ(lines[1], "\"Thou shalt pay for thy indiscretion!\"");
    EXPECT_THAT(lines[2], HasSubstr("appears before you."));
}

TEST_F(Minions, AnUnknownAlignmentIsReportedAndSendsADemon)
{
    const std::vector<monst *> before = present();
    // The value 3 is none of the alignments in the table above. The call must log the problem and
    // still send one monster, a plain demon.
    summon_minion(aligntyp(3), false);
    EXPECT_NE(trouble_log().find("unaligned player?"), std::string::npos);
    EXPECT_EQ(summoned_since(before, [](monst *m) { EXPECT_TRUE(plain_demon(monsndx(m->data))); }),
              1);
}

// Summons over many calls by the summoner; every newcomer goes to check, and *most is the
// largest band of one call.
void summon_often(monst *summoner, int calls, int *most,
                  const std::function<void(monst *)> &check)
{
    for (int i = 0; i < calls; i++) {
        // A fresh snapshot per call keeps bands apart: two calls that bring one monster each give
        // a largest band of 1, not 2.
        const std::vector<monst *> before = present();
        // msummon compares the given level with the summoner's own, or with the hero's when the
        // summoner is null, so the matching one is passed.
        msummon(summoner, summoner ? &summoner->dlevel->z : &u.uz);
        *most = std::max(*most, summoned_since(before, check));
    }
}

TEST_F(Minions, APlainDemonNeverCallsMoreThanOne)
{
    monst *summoner = make(PM_HEZROU, 18, 9);
    int most = 0, own_kind = 0;
    summon_often(summoner, 60, &most, [&](monst *m) {
        // Counts newcomers of the summoner's own species. As a call brings at most one, more than
        // 30 over 60 calls means that over half of the calls brought a hezrou.
        own_kind += m->data == summoner->data;
        EXPECT_TRUE(m->data->mflags2 & FlDemon) << m->data->mname;
    });
    EXPECT_EQ(most, 1);
    EXPECT_GT(own_kind, 30);
}

TEST_F(Minions, ADemonPrinceCallsPairsOfPlainDemons)
{
    monst *summoner = make(PM_DEMOGORGON, 18, 9);
    int most = 0;
    summon_often(summoner, 80, &most, [](monst *m) {
        EXPECT_TRUE(m->data->mflags2 & FlDemon) << m->data->mname;
        EXPECT_LT(m->data->maligntyp, 0) << m->data->mname;
    });
    // Equality checks both directions: no call brought three or more, and at least one of the 80
    // brought a pair.
    EXPECT_EQ(most, 2);
}

TEST_F(Minions, AChaoticAngelCallsAngelsOrChaoticDemons)
{
    monst *angel = make(PM_ANGEL, 18, 9);
    *served_alignment(angel) = A_CHAOTIC;
    // Angels and demons are counted apart because both outcomes must occur, with angels the more
    // frequent.
    int most = 0, angels = 0, demons = 0;
    summon_often(angel, 60, &most, [&](monst *m) {
        if (m->data == &mons[PM_ANGEL]) {
            angels++;
            // A called angel must take over the alignment written into the summoner above, not one
            // of its own.
            EXPECT_EQ(*served_alignment(m), A_CHAOTIC);
        } else {
            demons++;
            EXPECT_TRUE(plain_demon(monsndx(m->data)) && m->data->maligntyp < 0)
                << m->data->mname;
        }
    });
    EXPECT_GT(angels, demons);
    EXPECT_GT(demons, 0);
}

TEST_F(Minions, AnArchonWithItsKindGoneCallsLesserMinions)
{
    monst *archon = make(PM_ARCHON, 18, 9);
    // Marked after the summoner is made, so the archon itself is in place and the mark affects the
    // choice of newcomers.
    extinct(PM_ARCHON);
    int most = 0, called = 0;
    summon_often(archon, 40, &most, [&](monst *m) {
        called++;
        EXPECT_NE(m->data, &mons[PM_ARCHON]);
        EXPECT_EQ(m->data->mlet, McAngel);
    });
    // The checks sit inside the callback, so without this the test would pass even if nobody ever
    // came.
    EXPECT_GT(called, 0);
}

TEST_F(Minions, ASummonerOnAnotherLevelIsReported)
{
    monst *summoner = make(PM_HEZROU, 18, 9);
    // Same dungeon, one level further down. The cast is needed because braces do not allow an int
    // to narrow to xchar.
    const d_level elsewhere{u.uz.dnum, xchar(u.uz.dlevel + 1)};
    msummon(summoner, &elsewhere);
    EXPECT_NE(trouble_log().find("dlev mismatch for monster in msummon"), std::string::npos);
    // A null summoner stands for the hero, and the mismatch is then reported with its own text.
    msummon(nullptr, &elsewhere);
    EXPECT_NE(trouble_log().find("dlev mismatch for player in msummon"), std::string::npos);
}

// One species, whether the general word "creature" may be used for it, and the word expected.
struct word_case {
    int pm;
    bool allow_creature;
    const char *word;
};

// Some species appear with both flag values to show when the flag matters: a newt is a "mortal" or
// a "creature" and a ghoul is a "ghoul" or a "creature", while a human is a "mortal" either way.
const word_case word_cases[] = {
    {PM_HUMAN, false, "mortal"},       {PM_HUMAN, true, "mortal"},
    {PM_HEZROU, false, "demon"},       {PM_STRAW_GOLEM, false, "construct"},
    {PM_MANES, true, "construct"},        {PM_NEWT, true, "creature"},
    {PM_NEWT, false, "mortal"},        {PM_GHOUL, false, "ghoul"},
    {PM_KOBOLD_ZOMBIE, false, "zombie"}, {PM_KOBOLD_MUMMY, false, "mummy"},
    {PM_GHOUL, true, "creature"},
};

TEST_F(Minions, GodsAndDemonsNameACreatureByItsNature)
{
    for (const word_case &c : word_cases) {
        SCOPED_TRACE(mons[c.pm].mname);
        EXPECT_STREQ(mortal_or_creature(&mons[c.pm], c.allow_creature), c.word);
    }
}

// ---- Bribes: the offer is a prompt, so these games keep a log; the temple of priest_fixture
// is only the backdrop.
class Bribes : public priest_fixture {
protected:
    // The demon stands diagonally next to the hero and is made peaceful, so a test can see it turn
    // hostile when talks fail.
    void SetUp() override
    {
        priest_fixture::SetUp();
        hero_to(12, 7);  // where the hero sees the demon
        demon = make(PM_HEZROU, 13, 8);
        demon->mpeaceful = 1;
    }

    monst *demon = nullptr;
};

// The text typed at the prompt, the gold in the pack beforehand, the message expected and the
// amount that must change hands.
struct offer_case {
    const char *answer;
    int32_t carried;
    const char *line;
    int32_t given;
};

// Covers text without a number, zero, negative offers, an empty purse, a leading blank and values
// too long for any integer type. An offer above the purse is cut to its contents: with 100
// carried, the long positive number gives 100, and the long negative one is still treated as
// negative.
const offer_case offer_cases[] = {
    {"", 100, "You refuse.", 0},
    {"nothing", 100, "You refuse.", 0},
    {"0", 100, "You refuse.", 0},
    {"-40", 100, "You try to shortchange the hezrou, but fumble.", 0},
    {"30", 0, "You open your purse, but realize you have no gold.", 0},
    {" 30", 100, "You give the hezrou 30 zorkmids.", 30},
    {"1", 100, "You give the hezrou 1 zorkmid.", 1},
    {"100", 100, "You give the hezrou all your gold.", 100},
    {"99999999999999999999999", 100, "You give the hezrou all your gold.", 100},
    {"-99999999999999999999999", 100, "You try to shortchange the hezrou, but fumble.", 0},
};

TEST_F(Bribes, AnOfferIsReadSafelyAndTakesAtMostAllTheGold)
{
    for (const offer_case &c : offer_cases) {
        SCOPED_TRACE(c.answer);
        empty_pack();
        if (c.carried)
            carry_gold(c.carried);
        // The demon keeps what earlier rows paid, so the gain is measured as a difference. The
        // rows paying 30 and 1 already leave it 31 richer when the row for 100 begins.
        const int32_t before = money_cnt(demon->minvent);
        client.forget_calls();
        // The answer is queued before the call, because bribe reads it while it runs.
        client.line(c.answer);
        EXPECT_EQ(bribe(demon), c.given);
        EXPECT_TRUE(said(c.line)) << testing::PrintToString(client.messages());
        EXPECT_EQ(money_cnt(demon->minvent) - before, c.given);
        // Together with the line above, this shows that gold is moved, neither created nor lost.
        EXPECT_EQ(money_cnt(invent), c.carried - c.given);
    }
}

TEST_F(Bribes, AllTheGoldOfAPurseSplitByACountComesFromTheCountedStack)
{
    // A count at an object prompt that the command then refused leaves a coin split off
    // behind the purse; the offer counts the purse alone.
    empty_pack();
    // Splits 62 coins into a purse of 61 and a single coin. The offer of 477 is then limited to
    // 61, and the single coin is what remains in the pack.
    splitobj(carry_gold(62), 1);
    client.line("477");
    EXPECT_EQ(bribe(demon), 61);
    EXPECT_TRUE(said("You give the hezrou all your gold."));
    // Taking more coins than the stack holds would show up here as an internal error.
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    EXPECT_EQ(money_cnt(demon->minvent), 61);
    EXPECT_EQ(money_cnt(invent), 1);
}

TEST_F(Bribes, APennilessHeroIsAskedTheDemonsPriceAndAngersIt)
{
    // An answer is queued even though the hero has nothing, because the demon still asks for an
    // offer.
    client.line("50");
    EXPECT_FALSE(demon_talk(demon));
    // The expected price is computed from the species' difficulty, so the test follows the monster
    // table if that value changes.
    EXPECT_TRUE(said(msgprintf("%s demands %d zorkmids for safe passage.", Amonnam(demon),
                               200 * mons[PM_HEZROU].difficulty)));
    EXPECT_TRUE(said("You open your purse, but realize you have no gold."));
    EXPECT_TRUE(said(msgprintf("%s gets angry...", Amonnam(demon))));
    EXPECT_FALSE(demon->mpeaceful);
}

TEST_F(Bribes, PayingTheFullDemandSendsTheDemonAwayLaughing)
{
    carry_gold(100000);
    client.line("100000");
    // The name is taken while the demon is still there, since the message must match how it was
    // called before it vanished.
    const std::string name = Amonnam(demon);
    EXPECT_TRUE(demon_talk(demon));
    EXPECT_TRUE(said(name + " vanishes, laughing about cowardly mortals."));
    EXPECT_TRUE(demon->deadmonster);
    // The test checks that gold was paid, not how much, so it does not depend on the exact demand.
    EXPECT_LT(money_cnt(invent), 100000);
}

TEST_F(Bribes, ADemonWithTheAmuletIsNeverSatisfied)
{
    carry_gold(500);
    // The amulet overrides the payment: the demon accepts all 500 coins, then turns hostile and
    // stays on the level.
    give(demon, AMULET_OF_ZADUZI);
    client.line("500");
    EXPECT_FALSE(demon_talk(demon));
    EXPECT_TRUE(said("You give the hezrou all your gold."));
    EXPECT_TRUE(said(msgprintf("%s gets angry...", Amonnam(demon))));
    EXPECT_FALSE(demon->mpeaceful);
    EXPECT_FALSE(demon->deadmonster);
}

TEST_F(Bribes, ADemonGreetsADemonHeroAsKin)
{
    for (const bool female : {true, false}) {
        u.ufemale = female;
        // The hero takes a hezrou's form while the other demon is a vrock, so being demons is
        // enough for the greeting and the species need not match. No answer is queued, as no bribe
        // is asked for.
        youmonst.data = &mons[PM_HEZROU];
        monst *other = make(PM_VROCK, 11, 7);
        other->mpeaceful = 1;
        const std::string name = Amonnam(other);
        // Drops the greeting from the previous pass, so that each pass is judged on its own
        // messages.
        client.forget_calls();
        EXPECT_TRUE(demon_talk(other));
        const std::string kin = female ? "Sister" : "Brother";
        EXPECT_TRUE(said(name + " says, \"Good hunting, " + kin + ".\""));
        EXPECT_TRUE(other->mpeaceful);
    }
}

}  // namespace
