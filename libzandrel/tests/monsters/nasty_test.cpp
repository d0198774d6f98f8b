// Nasty monsters: the species they come from, how many come for the Wizard or a caster, and
// what the hero is told.

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "wizard_fixture.h"
#include "mathutil.h"
#include "nasty.h"

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::StartsWith;

namespace {

// Calls the code that picks and summons nasty monsters in one large carved room, then walks
// level->monlist to count who came. nasty returns how many arrivals the hero notices, not how many
// there are, so the tests count both separately. Arrivals are removed after each round, since a
// count takes in every living monster on the level.
class Nasty : public wizard_fixture {
protected:
    void SetUp() override
    {
        wizard_fixture::SetUp();
        carve_room(3, 2, 60, 18);
        hero_to(30, 10);
    }

    // Each monster adds at most one, however many of the senses in the mask detect it.
    static int in_sight()
    {
        int n = 0;
        for (const monst *m = level->monlist; m; m = m->nmon)
            n += !m->deadmonster && (msensem(&youmonst, m) & seen_senses);
        return n;
    }

    // Counts the living and, in passing, fails the test for any that is peaceful or asleep, so
    // callers get those checks with the number.
    static int hostile_awake_monsters()
    {
        int n = 0;
        for (const monst *m = level->monlist; m; m = m->nmon)
            if (!m->deadmonster) {
                EXPECT_FALSE(m->mpeaceful) << m->data->mname;
                EXPECT_FALSE(m->msleeping) << m->data->mname;
                n++;
            }
        return n;
    }
};

TEST_F(Nasty, TheyComeFromThirtyFiveSpecies)
{
    std::set<int> seen;
    for (int i = 0; i < 3000; i++) {
        const int mndx = pick_nasty();
        ASSERT_GE(mndx, 0);
        ASSERT_LT(mndx, num_species);
        EXPECT_TRUE(mons[mndx].difficulty >= 5) << mons[mndx].mname;
        seen.insert(mndx);
    }
    // Drawn evenly, each species would come up about 86 times in 3000, so one missing by chance is
    // most unlikely.
    EXPECT_EQ(seen.size(), 35u);
}

TEST_F(Nasty, TheWizardsHarassmentSendsFourToEightAndMoreAfterEachDeath)
{
    struct row {
        int wizard_deaths, most;
    };
    // The upper limit grows by one for each death, 8 + 3 = 11, while the lower limit stays at 4.
    for (const row &r : {row{0, 8}, row{3, 11}}) {
        mvitals[PM_WIZARD_OF_ZADUZI].died = uint8_t(r.wizard_deaths);
        for (int i = 0; i < 10; i++) {
            client.forget_calls();
            const int noticed = nasty(nullptr);
            const int came = hostile_awake_monsters();
            EXPECT_THAT(came, AllOf(Ge(4), Le(r.most))) << r.wizard_deaths;
            EXPECT_EQ(noticed, in_sight()) << "only those the hero sees count";
            if (r.wizard_deaths) {
                // Once the Wizard has died before, the news comes as speech, known here by its
                // opening quotation mark.
                EXPECT_THAT(client.messages(), Contains(StartsWith("\"")));
            } else {
                EXPECT_THAT(client.messages(), Contains("Monsters suddenly arrive from nowhere!"));
            }
            clear_monsters();
        }
    }
}

TEST_F(Nasty, ACastersCallDependsOnItsLevelAndComesToItsTarget)
{
    monst *caster = make(PM_KOBOLD_SHAMAN, 40, 10);
    caster->m_lev = 10;  // 4 to 6 come
    caster->mux = u.ux;
    caster->muy = u.uy;
    for (int i = 0; i < 10; i++) {
        nasty(caster);
        int came = 0;
        for (const monst *m = level->monlist; m; m = m->nmon) {
            if (m->deadmonster || m == caster)
                continue;
            came++;
            // dist2 is a squared distance: 8 is two squares away diagonally, 2 * 2 + 2 * 2.
            EXPECT_LE(dist2(m->mx, m->my, u.ux, u.uy), 8) << m->data->mname;
            EXPECT_FALSE(attacktype(m->data, AtCast) &&
                         m->data->difficulty >= caster->data->difficulty)
                << "a weak caster calls no stronger spellcaster: " << m->data->mname;
        }
        EXPECT_THAT(came, AllOf(Ge(4), Le(6)));
        // The loop reads m->nmon after mongone(m), so it needs removed monsters to stay linked in
        // the list for the time being.
        for (monst *m = level->monlist; m; m = m->nmon)
            if (!m->deadmonster && m != caster)
                mongone(m);
    }
}

TEST_F(Nasty, AHeroWhoSeesNoneIsToldNothing)
{
    // The return value and the messages depend on sight; the number that comes does not.
    u.uintrinsic[BLINDED] = 100;
    client.forget_calls();
    EXPECT_EQ(nasty(nullptr), 0);
    EXPECT_GE(hostile_awake_monsters(), 4) << "they came all the same";
    EXPECT_THAT(client.messages(), IsEmpty());
    EXPECT_TRUE(client.calls_to(slot::pause).empty());
}

}  // namespace
