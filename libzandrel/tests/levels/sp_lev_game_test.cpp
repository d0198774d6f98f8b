// Every level file of the game built as the game builds it: the dungeon tree and the level
// files read from the build's data archive, each level loaded at its own place in a seeded
// game, with the duties the engine relies on checked on the level that results, fixed seeds
// compared with checked-in maps, and the Sokoban prizes and Medusa's statues.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ascii.h"
#include "checkpoint.h"
#include "core_fixture.h"
#include "dlb.h"
#include "dungeon.h"
#include "files.h"
#include "gamestate.h"
#include "god_names.h"
#include "invent.h"
#include "level.h"
#include "level_map_text.h"
#include "mklev.h"
#include "mkobj.h"
#include "mkroom.h"
#include "o_init.h"
#include "options.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rect.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "sp_lev.h"
#include "sp_lev_state.h"
#include "sp_lev_game_fixture.h"
#include "support/save_roundtrip.h"
#include "trap.h"

namespace {

void medusa_duties(const struct level *lev)
{
    EXPECT_GE(lev->nroom, 1);
    EXPECT_EQ(count_monsters(lev, [](const monst *m) { return m->data == &mons[PM_MEDUSA]; }), 1);
    // Her statues are of creatures that could be stoned.
    EXPECT_GT(count_objects(lev, [](const obj *o) { return o->otyp == STATUE; }), 0);
    EXPECT_EQ(count_objects(lev,
                            [](const obj *o) {
                                return o->otyp == STATUE &&
                                       (o->corpsenm < 0 ||
                                        (mons[o->corpsenm].mresists & MR_STONE));
                            }),
              0);
}

void castle_duties(const struct level *lev)
{
    EXPECT_EQ(count_squares(lev, [](int, int, const rm &sq) {
                  return sq.typ == DRAWBRIDGE_UP || sq.typ == DRAWBRIDGE_DOWN;
              }),
              1);
    EXPECT_TRUE(lev->flags.graveyard);
    const int wishing_chests = count_objects(lev, [](const obj *o) {
        if (o->otyp != CHEST)
            return false;
        for (const obj *c = o->cobj; c; c = c->nobj)
            if (c->otyp == WAN_WISHING)
                return !o->otrapped;
        return false;
    });
    EXPECT_EQ(wishing_chests, 1);
}

// The treasury's morgue becomes an ordinary room paved with gold.
void knox_duties(const struct level *lev)
{
    EXPECT_FALSE(lev->flags.graveyard);
    EXPECT_EQ(search_special(const_cast<struct level *>(lev), RTYPE_MORGUE), nullptr);
    EXPECT_GE(count_objects(lev, [](const obj *o) { return o->otyp == GOLD_PIECE; }), 20);
    EXPECT_EQ(count_monsters(lev, [](const monst *m) { return m->data == &mons[PM_CROESUS]; }),
              1);
}

// Each of the 24 doors has a gift on its inside square.
void advcal_duties(const struct level *lev)
{
    int doors = 0, gifts = 0;
    for (int x = 1; x < map_cols - 1; x++)
        for (int y = 1; y < map_rows - 1; y++)
            if (lev->locations[x][y].typ == DOOR && ++doors <= 24)
                gifts += lev->objects[x][y <= 9 ? y - 1 : y + 1] != nullptr;
    EXPECT_EQ(doors, 24);
    EXPECT_EQ(gifts, 24);
}

// Holes or pits to fill, more boulders than them, and the whole level mapped on arrival.
void sokoban_duties(const struct level *lev)
{
    EXPECT_TRUE(lev->flags.noteleport);
    const int holes = count_traps(lev, HOLE) + count_traps(lev, PIT);
    EXPECT_GT(holes, 0);
    EXPECT_EQ(count_traps(lev, FALLING_ROCK_TRAP), 0);
    EXPECT_GT(count_objects(lev, [](const obj *o) { return o->otyp == BOULDER; }), holes);
    EXPECT_EQ(count_squares(lev, [](int, int, const rm &sq) { return sq.typ != STONE && !sq.seenv; }),
              0);
}

// A town has one temple with its altar, and shops.
void town_duties(const struct level *lev)
{
    int temples = 0, shops = 0;
    for (int i = 0; i < lev->nroom; i++) {
        const mkroom &r = lev->rooms[i];
        shops += r.rtype >= RTYPE_SHOP;
        if (r.rtype != RTYPE_TEMPLE)
            continue;
        temples++;
        int altars = 0;
        for (int x = r.lx; x <= r.hx; x++)
            for (int y = r.ly; y <= r.hy; y++)
                altars += lev->locations[x][y].typ == ALTAR;
        EXPECT_EQ(altars, 1);
    }
    EXPECT_EQ(temples, 1);
    EXPECT_GE(shops, 2);
}

void oracle_duties(const struct level *lev)
{
    EXPECT_EQ(count_monsters(lev, [](const monst *m) { return m->data == &mons[PM_ORACLE]; }),
              1);
    EXPECT_GT(count_squares(lev, [](int, int, const rm &sq) { return sq.typ == FOUNTAIN; }), 0);
}

struct duty_case {
    const char *level;
    void (*check)(const struct level *);
};

const duty_case duty_cases[] = {
    {"medusa", medusa_duties}, {"castle", castle_duties}, {"knox", knox_duties},
    {"advcal", advcal_duties}, {"soko1", sokoban_duties}, {"soko2", sokoban_duties},
    {"soko3", sokoban_duties}, {"soko4", sokoban_duties}, {"minetn", town_duties},
    {"oracle", oracle_duties},
};

TEST_F(GameLevels, EveryLevelFileBuildsAtItsPlaceWithItsDuties)
{
    const std::vector<std::string> files = compiled_level_names();
    ASSERT_GE(files.size(), 20u);
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        const struct level *lev = build(file);
        if (!lev)
            continue;
        expect_sound_level(lev);
        const std::string name = level_of_file(file);
        for (const duty_case &c : duty_cases)
            if (name == c.level)
                c.check(lev);
    }
}

// The castle's maze is carved without a word, even in debug mode: nothing of the level's
// making reaches the player (its greeting waits for the hero's arrival).
TEST_F(GameLevels, CarvingAMazeSaysNothing)
{
    flags.debug = true;
    client.forget_calls();
    ASSERT_NE(build("castle.lev"), nullptr);
    EXPECT_THAT(client.messages(), ::testing::IsEmpty());
}

// The special levels of the tree, each made by the level generator with its variant drawn
// and the finishing steps applied.
TEST_F(GameLevels, TheGeneratorMakesEverySpecialLevelOfTheUpperDungeon)
{
    for (const char *name : {"oracle", "bigroom", "medusa", "castle", "minetn", "minend",
                             "soko1", "soko2", "soko3", "soko4", "knox", "advcal"}) {
        SCOPED_TRACE(name);
        const s_level *sp = find_level(name);
        if (!sp)
            continue;  // a level this game's tree left out
        const size_t errors_before = trouble_log().size();
        struct level *lev = nullptr;
        ASSERT_EQ(checked([&] { lev = mklev(&sp->dlevel); }), 0);
        EXPECT_EQ(trouble_log().substr(errors_before), "");
        expect_sound_level(lev);
    }
}

// Over many games Medusa's statues are never of a creature that resists stoning, and the
// victims' belongings are inside them.
TEST_F(GameLevels, MedusasStatuesAreHerVictimsWithTheirBelongings)
{
    int statues = 0, holding = 0;
    for (const char *s : {"MedusaStatues001", "MedusaStatues002", "MedusaStatues003",
                          "MedusaStatues004", "MedusaStatues005", "MedusaStatues006"}) {
        SCOPED_TRACE(s);
        seed(s);
        const struct level *lev = build("medusa-2.lev");
        ASSERT_NE(lev, nullptr);
        for (const obj *o = lev->objlist; o; o = o->nobj) {
            if (o->otyp != STATUE)
                continue;
            statues++;
            holding += o->cobj != nullptr;
            ASSERT_GE(o->corpsenm, 0);
            EXPECT_FALSE(mons[o->corpsenm].mresists & MR_STONE) << mons[o->corpsenm].mname;
        }
    }
    EXPECT_GE(statues, 30);
    EXPECT_GT(holding, 0);
}

struct golden_level {
    const char *file;
    const char *seed;
};

const golden_level golden_levels[] = {
    {"oracle.lev", "GoldenLevelSeed1"},
    {"medusa-2.lev", "GoldenLevelSeed2"},
    {"minetn-1.lev", "GoldenLevelSeed3"},
    {"minefill.lev", "GoldenLevelSeed4"},
};

TEST_F(GameLevels, FixedSeedsBuildTheCheckedInMaps)
{
    for (const golden_level &g : golden_levels) {
        SCOPED_TRACE(g.file);
        seed(g.seed);
        const struct level *lev = build(g.file);
        ASSERT_NE(lev, nullptr);
        const std::string file = g.file;
        expect_golden("sp_lev_" + file.substr(0, file.size() - 4) + ".txt", level_map_text(lev));
    }
}

// What the Sokoban prize becomes for a hero who already has its benefit.
struct prize_case {
    const char *file;
    int carried;      // an object the hero carries first, or -1
    int reflecting;   // the hero reflects intrinsically
    std::vector<int> prizes;  // the level holds one of these
};

const prize_case prize_cases[] = {
    {"soko1-1.lev", -1, 0, {BAG_OF_HOLDING}},
    {"soko1-1.lev", BAG_OF_HOLDING, 0, {AMULET_OF_REFLECTION}},
    {"soko1-1.lev", BAG_OF_HOLDING, 1, {BAG_OF_HOLDING}},
    {"soko1-2.lev", -1, 0, {AMULET_OF_REFLECTION}},
    {"soko1-2.lev", -1, 1, {BAG_OF_HOLDING, OILSKIN_SACK}},
    {"soko1-2.lev", OILSKIN_SACK, 1, {AMULET_OF_REFLECTION}},
};

TEST_F(GameLevels, SokobanPrizesChangeForAHeroWhoHasTheirBenefit)
{
    for (const prize_case &c : prize_cases) {
        SCOPED_TRACE(testing::Message() << c.file << " carrying " << c.carried << " reflecting "
                                        << c.reflecting);
        if (c.carried >= 0)
            addinv(save_roundtrip::new_object(c.carried));
        u.uintrinsic[REFLECTING] = c.reflecting ? 1 : 0;
        const struct level *lev = build(c.file);
        ASSERT_NE(lev, nullptr);
        int prizes = 0;
        for (int otyp : {BAG_OF_HOLDING, OILSKIN_SACK, AMULET_OF_REFLECTION}) {
            const int n = count_objects(lev, [&](const obj *o) { return o->otyp == otyp; });
            const bool wanted =
                std::find(c.prizes.begin(), c.prizes.end(), otyp) != c.prizes.end();
            EXPECT_TRUE(wanted || n == 0) << "unexpected object type " << otyp;
            prizes += n;
        }
        EXPECT_EQ(prizes, 1);
        while (invent)
            delobj(invent);
        u.uintrinsic[REFLECTING] = 0;
    }
}

// Off Sokoban, the same record gives what it names.
TEST_F(GameLevels, PrizesAreKeptOutsideSokoban)
{
    addinv(save_roundtrip::new_object(BAG_OF_HOLDING));
    const d_level z = {0, 3};
    struct level *lev = levels[ledger_no(&z)] = alloc_level(&z);
    begin_special_level();
    sp_lev::object record{};
    record.id = BAG_OF_HOLDING;
    record.x = 10, record.y = 10;
    record.chance = 100;
    record.class_sym = '(';
    record.spe = sp_lev::spe_random;
    record.corpsenm = sp_lev::corpsenm_not_given;
    ASSERT_EQ(checked([&] { create_object(lev, &record, nullptr); }), 0);
    ASSERT_NE(lev->objects[10][10], nullptr);
    EXPECT_EQ(lev->objects[10][10]->otyp, BAG_OF_HOLDING);
    while (invent)
        delobj(invent);
}

// An altar "not the hero's" gets the god of each of the other two alignments, and only theirs:
// never the hero's, never a mask that names no god.
TEST_F(GameLevels, AnAltarNotTheHerosHasTheGodOfAnotherAlignment)
{
    const d_level z = {0, 3};
    struct level *lev = levels[ledger_no(&z)] = alloc_level(&z);
    begin_special_level();
    sp_lev::altar record{};
    record.x = 10, record.y = 10;
    record.align = sp_lev::align_noncoaligned;
    for (const aligntyp hero : {A_CHAOTIC, A_NEUTRAL, A_LAWFUL}) {
        SCOPED_TRACE(testing::Message() << "hero's alignment " << int(hero));
        u.ualignbase[1] = hero;
        std::set<unsigned> gods;
        for (int i = 0; i < 60; i++) {
            lev->locations[10][10].typ = ROOM;
            ASSERT_EQ(checked([&] { create_altar(lev, &record, nullptr); }), 0);
            ASSERT_EQ(lev->locations[10][10].typ, ALTAR);
            gods.insert(lev->locations[10][10].flags & altar_god_bits);
        }
        std::set<unsigned> others;
        for (const aligntyp other : {A_CHAOTIC, A_NEUTRAL, A_LAWFUL})
            if (other != hero)
                others.insert(altar_mask(other));
        EXPECT_EQ(gods, others);
    }
}

}  // namespace
