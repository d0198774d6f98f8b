// Monsters in water, on puddles and in lava.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mon_liquid.h"
#include "monmove_fixture.h"
#include "objclass.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test puts a terrain under a monster, calls minliquid on it and reads the result: 1 when the
// monster died of the liquid, 0 when it is still alive.
class MonLiquid : public monmove_fixture {
protected:
    static constexpr int lx = 12, ly = 7;

    // Takes a monster out of play without any death handling, so that the next one can be put on
    // the same square. It stays linked in monlist, which is why living_of has to test deadmonster.
    void forget(monst *mon)
    {
        // The square is cleared only while it still points at this monster; after a death or a
        // move the entry may already be empty or belong to another.
        if (lev_->monsters[mon->mx][mon->my] == mon)
            lev_->monsters[mon->mx][mon->my] = nullptr;
        mon->deadmonster = 1;
    }

    int living_of(int pm) const
    {
        int n = 0;
        for (const monst *m = lev_->monlist; m; m = m->nmon)
            n += !m->deadmonster && m->data == &mons[pm];
        return n;
    }
};

TEST_F(MonLiquid, TerrainAndSpeciesDecideWhoDiesAndWhatIsSaid)
{
    struct liquid_case {
        int pm;
        schar terrain;
        int result;
        const char *message;  // a part of the only message, or null for none
        int32_t hp_after;     // expected hit points when it lives; -1 when it dies
    };
    // clang-format off
    //                       species              terrain   result message              hp
    const liquid_case cases[] = {{PM_JACKAL,        POOL,     1, "drowns.",             -1},
                                 {PM_GIANT_EEL,     POOL,     0, nullptr,               20},
                                 {PM_FLOATING_EYE,  POOL,     0, nullptr,               20},
                                 {PM_JACKAL,        LAVAPOOL, 1, "burns to a crisp.",   -1},
                                 {PM_WATER_ELEMENTAL, LAVAPOOL, 1, "boils away.",       -1},
                                 {PM_SALAMANDER,    LAVAPOOL, 0, nullptr,               20},
                                 {PM_FIRE_ANT,      LAVAPOOL, 0, "burns slightly.",     19},
                                 {PM_GIANT_EEL,     ROOM,     0, nullptr,               19},
                                 {PM_GIANT_EEL,     PUDDLE,   0, nullptr,               20},
                                 {PM_JACKAL,        PUDDLE,   0, nullptr,               20}};
    // clang-format on
    for (const liquid_case &c : cases) {
        SCOPED_TRACE(mons[c.pm].mname);
        put(lx, ly, c.terrain);
        monst *mon = spawn(c.pm, lx, ly);
        // Drops what the client recorded during the spawn and earlier rows, so the message checks
        // see this call alone.
        client.forget_calls();
        EXPECT_EQ(minliquid(mon), c.result);
        if (c.message)
            EXPECT_THAT(client.messages(), Contains(HasSubstr(c.message)));
        else
            EXPECT_THAT(client.messages(), IsEmpty());
        if (c.hp_after < 0) {
            EXPECT_TRUE(mon->deadmonster);
        } else {
            EXPECT_FALSE(mon->deadmonster);
            // The rows rest on spawn giving 20 hit points: 20 means the liquid did nothing, 19
            // that it took exactly one.
            EXPECT_EQ(mon->mhp, c.hp_after);
        }
        forget(mon);
    }
}

TEST_F(MonLiquid, AMonsterSavedFromDeathInLavaIsMovedAndLookedAtAgain)
{
    put(lx, ly, LAVAPOOL);
    monst *mon = spawn(PM_JACKAL, lx, ly);
    obj *amulet = mksobj(lev_, AMULET_OF_LIFE_SAVING, false, false, rng_main);
    add_to_minv(mon, amulet);
    // The mask on the object and the bit in the monster's worn_check are set together, so that
    // object and wearer agree that the amulet is in use.
    amulet->owornmask = slot_bit(os_amul);
    mon->misc_worn_check |= slot_bit(os_amul);
    EXPECT_EQ(minliquid(mon), 0);
    EXPECT_FALSE(mon->deadmonster);
    // The rescue has to end off the lava, since the amulet is spent and a second burning would be
    // final.
    EXPECT_FALSE(mon->mx == lx && mon->my == ly);
    EXPECT_EQ(lev_->monsters[mon->mx][mon->my], mon);
    EXPECT_EQ(which_armor(mon, os_amul), nullptr);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("burns to a crisp.")));
}

TEST_F(MonLiquid, ASeaMonsterAshoreFleesButNeverDiesOfIt)
{
    put(lx, ly, ROOM);
    monst *eel = spawn(PM_GIANT_EEL, lx, ly);
    // The table shows an eel on dry floor going from 20 to 19; with one hit point left the same
    // loss would kill it, so this checks the floor of 1.
    eel->mhp = 1;
    EXPECT_EQ(minliquid(eel), 0);
    EXPECT_EQ(eel->mhp, 1);
    EXPECT_TRUE(eel->mflee);
}

TEST_F(MonLiquid, PuddlesBurnLongWormsAndRustIronGolems)
{
    put(lx, ly, PUDDLE);
    monst *worm = spawn(PM_BABY_LONG_WORM, lx, ly);
    // 100 is far above the largest expected loss of 36, so the worm lives whatever is rolled.
    worm->mhp = worm->mhpmax = 100;
    EXPECT_EQ(minliquid(worm), 0);
    const int32_t dam = 100 - worm->mhp;
    EXPECT_GE(dam, 3);
    EXPECT_LE(dam, 36);
    // The maximum falls by half the damage, rounded up: a loss of 7 leaves 93 hit points and a
    // maximum of 96.
    EXPECT_EQ(worm->mhpmax, 100 - (dam + 1) / 2);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("The water burns")));
    forget(worm);

    monst *golem = spawn(PM_IRON_GOLEM, lx, ly);
    golem->mhp = golem->mhpmax = 50;
    client.forget_calls();
    EXPECT_EQ(minliquid(golem), 0);
    EXPECT_GE(50 - golem->mhp, 2);
    EXPECT_LE(50 - golem->mhp, 12);
    // Unlike the worm's, the golem's maximum falls as far as its hit points: a loss of 8 leaves
    // both at 42.
    EXPECT_EQ(golem->mhpmax, golem->mhp);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("rusts.")));

    // The smallest loss is 2, so one hit point makes the death certain.
    golem->mhp = 1;
    client.forget_calls();
    EXPECT_EQ(minliquid(golem), 1);
    EXPECT_TRUE(golem->deadmonster);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("falls to pieces.")));
}

TEST_F(MonLiquid, AHostileGremlinInWaterSometimesSplitsAndNeverDrowns)
{
    put(lx, ly, POOL);
    monst *gremlin = spawn(PM_GREMLIN, lx, ly);
    int splits = 0, stays = 0;
    for (int i = 0; i < 30; i++) {
        // Reset on each round so that every try starts alike, whatever a split did to the hit
        // points.
        gremlin->mhp = gremlin->mhpmax = 40;
        const int before = living_of(PM_GREMLIN);
        EXPECT_EQ(minliquid(gremlin), 0);
        (living_of(PM_GREMLIN) > before ? splits : stays)++;
    }
    EXPECT_FALSE(gremlin->deadmonster);
    EXPECT_GT(splits, 0);
    EXPECT_GT(stays, 0);

    // A peaceful one is not multiplied.
    monst *calm = spawn(PM_GREMLIN, lx + 2, ly, true);
    put(lx + 2, ly, POOL);
    // Gremlins split off above still count, so the baseline is taken anew.
    const int before = living_of(PM_GREMLIN);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(minliquid(calm), 0);
    EXPECT_EQ(living_of(PM_GREMLIN), before);
}

}  // namespace
