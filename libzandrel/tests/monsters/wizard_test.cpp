// The Wizard of Zaduzi's cycle: the Amulet waking him, his double, his death making the hero
// a demigod, the harassment that follows and his return; and the taunts of cursing monsters.

#include <gmock/gmock.h>

#include <string>

#include "wizard_fixture.h"
#include "invent.h"
#include "objchain.h"
#include "mathutil.h"
#include "migrate.h"
#include "mon_goal.h"
#include "objclass.h"
#include "prop_internal.h"
#include "trap.h"
#include "wizard.h"

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Le;

namespace {

// Drives the Wizard's routines one at a time: death, return, harassment, cloning, waking and
// taunts. Each test sets up the globals they read, such as the count of living Wizards, the turn
// counter and the hero's pack. A Wizard is found either on the level's monster chain or on
// migrating_mons, and several tests check which of the two he is on. Much of the behaviour is
// random, so tests repeat calls and empty the level between rounds to start each one without a
// Wizard.
class Wizard : public wizard_fixture {
protected:
    static monst *first_wizard(monst *chain)
    {
        for (monst *m = chain; m; m = m->nmon)
            if (!m->deadmonster && m->iswiz)
                return m;
        return nullptr;
    }

    // Straight into the pack, without the history note that taking the Amulet makes.
    static obj *hero_gets(int otyp)
    {
        obj *o = save_roundtrip::new_object(otyp);
        o->invlet = 'a';
        // Moves the object from the floating chain to the pack, so that it belongs to one chain
        // only.
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        return o;
    }

    // A Wizard sent off the level, away since this turn.
    monst *migrating_wizard()
    {
        monst *wiz = make(PM_WIZARD_OF_ZADUZI, hero_x + 3, hero_y, MKMON_NO_WAIT);
        const d_level below{u.uz.dnum, xchar(u.uz.dlevel + 1)};
        // Takes him off this level's chain and puts him on migrating_mons. The pointer stays
        // valid, so callers can compare it later.
        migrate_to_level(wiz, ledger_no(&below), ARRIVE_RANDOM, nullptr);
        return wiz;
    }
};

TEST_F(Wizard, HisFirstDeathMakesTheHeroADemigod)
{
    flags.no_of_wizards = 1;
    wizdead();
    EXPECT_EQ(flags.no_of_wizards, 0u);
    EXPECT_TRUE(u.uevent.udemigod);
    EXPECT_THAT(u.udg_cnt, AllOf(Ge(50u), Le(299u)));
    const uint32_t countdown = u.udg_cnt;
    // The count is already 0 here. It is unsigned, so one more decrement would wrap round to a
    // huge number.
    wizdead();
    EXPECT_EQ(flags.no_of_wizards, 0u) << "the count never goes below none";
    EXPECT_EQ(u.udg_cnt, countdown) << "only the first death starts the countdown";
}

TEST_F(Wizard, WithNoWizardAliveANewOneComesForTheHero)
{
    // Nobody is on the level or on his way, so a new Wizard has to be created rather than fetched
    // back.
    resurrect();
    monst *wiz = first_wizard(level->monlist);
    ASSERT_TRUE(wiz);
    EXPECT_EQ(flags.no_of_wizards, 1u);
    EXPECT_FALSE(wiz->msleeping);
    EXPECT_FALSE(wiz->mpeaceful);
    EXPECT_FALSE(wiz->mstrategy & MSTRAT_WAIT_MASK) << "he does not wait for the hero";
    EXPECT_THAT(client.messages(), Contains("A voice booms out..."));
    EXPECT_THAT(client.messages(), Contains("\"So thou thought thou couldst kill me, fool.\""));
}

TEST_F(Wizard, AWizardAwayComesBackOnlyAfterTimeHasPassed)
{
    // Half of such arrivals first take the hero's own square: each round must end beside it.
    for (int round = 0; round < 6; round++) {
        monst *wiz = migrating_wizard();
        ASSERT_EQ(migrating_mons, wiz);
        client.forget_calls();
        // No turn has passed since he left, so this call must leave him where he is and say
        // nothing.
        resurrect();
        EXPECT_EQ(migrating_mons, wiz) << "he left this very turn";
        EXPECT_THAT(client.messages(), IsEmpty());

        moves += 100;
        resurrect();
        EXPECT_EQ(migrating_mons, nullptr);
        EXPECT_EQ(first_wizard(level->monlist), wiz);
        // The distance is squared: 1 for a square straight beside the hero, 2 for a diagonal one
        // and 0 for the hero's own.
        EXPECT_THAT(dist2(wiz->mx, wiz->my, u.ux, u.uy), AllOf(Ge(1), Le(2)))
            << "he arrives beside the hero, not on the hero's square";
        EXPECT_EQ(level->monsters[wiz->mx][wiz->my], wiz);
        EXPECT_THAT(client.messages(),
                    Contains("\"So thou thought thou couldst elude me, fool.\""));
        // Also resets the count of Wizards, so the next round can create and send off another.
        clear_monsters();
    }
}

TEST_F(Wizard, AWizardAwayWithTheAmuletStaysAway)
{
    monst *wiz = migrating_wizard();
    // The same 100 turns that brought him back in the test above are not enough once he carries
    // the Amulet.
    add_to_minv(wiz, save_roundtrip::new_object(AMULET_OF_ZADUZI));
    moves += 100;
    client.forget_calls();
    resurrect();
    EXPECT_EQ(migrating_mons, wiz);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Wizard, HarassmentOnTheAstralPlaneNeverBringsHimBack)
{
    auto returns_in = [&](int calls) {
        int returns = 0;
        for (int i = 0; i < calls; i++) {
            client.forget_calls();
            intervene();
            for (const std::string &m : client.messages())
                returns += m.find("couldst kill me") != std::string::npos;
            clear_monsters();
        }
        return returns;
    };
    // This first run is the control: it shows that 60 calls are enough to see a return, which
    // gives the later zero its meaning.
    EXPECT_GT(returns_in(60), 0) << "elsewhere he comes back now and then";
    // The hero is not moved; the level he stands on is declared to be the Astral Plane.
    gamestate.topology.d_astral_level = u.uz;
    EXPECT_EQ(returns_in(60), 0);
}

TEST_F(Wizard, TheWornAmuletWarmsNearAMagicPortal)
{
    // The room has to reach far enough east to hold a portal 13 columns from the hero.
    carve_room(3, 2, 40, 15);
    setworn(hero_gets(AMULET_OF_ZADUZI), slot_bit(os_amul));
    struct case_row {
        int portal_x;
        const char *feeling;  // null: nothing is felt
    };
    // The portals lie in the hero's row, so the squared distance is the column offset times
    // itself. At 12 columns, 144, warmth is still felt; at 13, 169, it is not.
    const case_row rows[] = {{hero_x + 3, " feels hot!"},         // squared distance 9
                             {hero_x + 8, " feels very warm."},   // 64
                             {hero_x + 12, " feels warm."},       // 144
                             {hero_x + 13, nullptr}};             // 169
    for (const case_row &row : rows) {
        trap *portal = maketrap(level, row.portal_x, hero_y, MAGIC_PORTAL, rng_main);
        ASSERT_TRUE(portal);
        client.forget_calls();
        // The feeling comes only now and then. One hit in 200 calls is enough for the first three
        // rows, while the last needs all 200 to stay silent.
        for (int i = 0; i < 200; i++)
            amulet();
        const std::vector<std::string> said = client.messages();
        if (row.feeling) {
            EXPECT_THAT(said, Contains(EndsWith(row.feeling)))
                << row.portal_x;
        } else {
            EXPECT_THAT(said, IsEmpty()) << row.portal_x;
        }
        // Only one portal may exist at a time, or a nearer one from an earlier row would decide
        // the feeling.
        deltrap(level, portal);
    }
}

TEST_F(Wizard, TakingTheAmuletWakesHimSoonerOrLater)
{
    hero_gets(AMULET_OF_ZADUZI);
    monst *wiz = make(PM_WIZARD_OF_ZADUZI, room_hx, room_hy);
    wiz->msleeping = 1;
    int calls = 0;
    // The limit keeps a Wizard who never wakes from hanging the test. At one chance in forty, 1000
    // calls without waking him would happen about once in a hundred billion runs.
    while (wiz->msleeping && calls < 1000) {
        amulet();
        calls++;
    }
    EXPECT_FALSE(wiz->msleeping);
    EXPECT_GT(calls, 1) << "one chance in forty each turn";
    EXPECT_THAT(client.messages(),
                Contains("You get the creepy feeling that somebody noticed you taking the Amulet."));
}

TEST_F(Wizard, HisDoubleAppearsDisguisedBesideTheHero)
{
    hero_gets(AMULET_OF_ZADUZI);
    for (int i = 0; i < 8; i++) {
        clonewiz();
        monst *twin = first_wizard(level->monlist);
        ASSERT_TRUE(twin);
        EXPECT_LE(dist2(twin->mx, twin->my, u.ux, u.uy), 2);
        EXPECT_FALSE(twin->msleeping);
        EXPECT_FALSE(twin->mpeaceful);
        EXPECT_EQ(twin->m_ap_type, M_AP_MONSTER);
        // The disguise must be a real species, hence below num_species, and not the Wizard
        // himself, which would be no disguise.
        EXPECT_NE(twin->mappearance, uint32_t(PM_WIZARD_OF_ZADUZI));
        EXPECT_LT(twin->mappearance, uint32_t(num_species));
        EXPECT_FALSE(mon_has_arti(twin, FAKE_AMULET_OF_ZADUZI))
            << "no imitation while the hero has the real one";
        // Without this the next round could find the old twin first, and the squares beside the
        // hero would fill up.
        clear_monsters();
    }
}

TEST_F(Wizard, HisTauntsAreFromHisOwnRepertoire)
{
    hero_gets(AMULET_OF_ZADUZI);
    // Three hit points bring out the taunts about the hero's ebbing life, and the Wizard's own two
    // bring out his promises to return. The Amulet in the pack makes him demand it.
    u.uhp = 3;
    monst *wiz = make(PM_WIZARD_OF_ZADUZI, hero_x + 1, hero_y);
    wiz->mhp = 2;
    for (int i = 0; i < 300; i++)
        cuss(wiz);
    const std::vector<std::string> said = client.messages();
    for (const std::string &m : said) {
        // The length check matters because a lone quotation mark is both the first and the last
        // character of its line, and would pass for speech.
        const bool spoken = m.size() > 2 && m.front() == '"' && m.back() == '"';
        EXPECT_TRUE(spoken || m == "The Wizard of Zaduzi laughs fiendishly.") << m;
    }
    // Every kind has to turn up at least once among the 300 random taunts.
    for (const char *kind : {"laughs fiendishly", "Relinquish the amulet", "Even now thy life",
                             "Savor thy breath", "I shall return", "I'll be back", "Thou art"})
        EXPECT_THAT(said, Contains(HasSubstr(kind))) << kind;
}

TEST_F(Wizard, OtherCursersSpeakFromTheQuestTexts)
{
    // No quest text file is loaded here: each text asked for is reported by number.
    monst *aleax = make(PM_ALEAX, hero_x + 1, hero_y);
    monst *imp = make(PM_IMP, hero_x - 1, hero_y);
    // Being a lawful minion is what sends the Aleax to a different set of texts than the imp.
    ASSERT_TRUE(is_lawful_minion(aleax));
    auto asked_numbers = [&](monst *mon, int calls) {
        // Remembers how long the log is, so that only text added by these calls is searched and
        // not the numbers from an earlier monster.
        const size_t from = trouble_log().size();
        for (int i = 0; i < calls; i++)
            cuss(mon);
        std::vector<int> numbers;
        const std::string log = trouble_log().substr(from);
        const std::string asked = "com_pager: message ";
        for (size_t at = log.find(asked); at != std::string::npos; at = log.find(asked, at + 1))
            numbers.push_back(std::stoi(log.substr(at + asked.size())));
        return numbers;
    };
    // The imp's numbers are not counted, because some calls give the line about ancestry instead
    // of a quest text.
    for (int n : asked_numbers(imp, 40))
        EXPECT_THAT(n, AllOf(Ge(30), Le(49)));
    EXPECT_THAT(client.messages(), Contains("The imp casts aspersions on your ancestry."));
    const std::vector<int> rebukes = asked_numbers(aleax, 40);
    // The Aleax has no such alternative: 40 calls must ask for exactly 40 texts.
    EXPECT_EQ(rebukes.size(), 40u);
    for (int n : rebukes)
        EXPECT_THAT(n, AllOf(Ge(10), Le(18)));
}

}  // namespace
