#pragma once
// Level files built as the game builds them: the dungeon tree and the level files read from
// the build's data archive in a seeded game, each level loaded at its own place with the
// finishing steps, and the checks every such level must pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "artifact.h"
#include "ascii.h"
#include "checkpoint.h"
#include "core_fixture.h"
#include "dlb.h"
#include "dungeon.h"
#include "engrave.h"
#include "files.h"
#include "gamestate.h"
#include "level.h"
#include "mklev.h"
#include "mkobj.h"
#include "o_init.h"
#include "objclass.h"
#include "options.h"
#include "permonst.h"
#include "rect.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "sp_lev.h"
#include "sp_lev_state.h"
#include "trap.h"

// The compiled level files of this build (the folder the archive is packed from), by name.
inline std::vector<std::string> compiled_level_names()
{
    const auto dir =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "dat" / "levels";
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".lev")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// "medusa-2.lev" is a variant of the level "medusa".
inline std::string level_of_file(const std::string &file)
{
    std::string base = file.substr(0, file.size() - 4);
    if (const size_t dash = base.rfind('-');
        dash != std::string::npos && dash + 1 < base.size() &&
        std::all_of(base.begin() + long(dash) + 1, base.end(), ascii_isdigit))
        base.erase(dash);
    return base;
}

template <typename Pred> inline int count_squares(const struct level *lev, Pred pred)
{
    int n = 0;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            n += pred(x, y, lev->locations[x][y]);
    return n;
}

template <typename Pred> inline int count_objects(const struct level *lev, Pred pred)
{
    int n = 0;
    for (const obj *o = lev->objlist; o; o = o->nobj)
        n += pred(o);
    return n;
}

template <typename Pred> inline int count_monsters(const struct level *lev, Pred pred)
{
    int n = 0;
    for (const monst *m = lev->monlist; m; m = m->nmon)
        n += !m->deadmonster && pred(m);
    return n;
}

inline int count_traps(const struct level *lev, int ttyp)
{
    int n = 0;
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        n += t->ttyp == ttyp;
    return n;
}

class GameLevels : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        init_objlist();
        init_objects();
        data_prefix_ = client.paths()[DATAPREFIX];
        fqn_prefix[DATAPREFIX] = data_prefix_.data();
        ASSERT_TRUE(dlb_init()) << "no data archive in " << data_prefix_;
        urole.filecode = "Val";
        // Each test is a game of its own: no artifact exists yet.
        init_artifacts();
        flags.rogue_enabled = true;
        seed("GameLevelsSeed01");
        // Corpses and statues named after old heroes record the score file in the log.
        open_game_log();
        ASSERT_EQ(checked([] { init_dungeons(); }), 0) << trouble_log();
        // The hero stands on the first level, as when the game goes down to a new one.
        u.uz = {0, 1};
        level = levels[ledger_no(&u.uz)] = alloc_level(&u.uz);
        u.ux = 10, u.uy = 10;
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
    }

    void TearDown() override
    {
        for (int i = 0; i < max_ledgers; i++)
            if (levels[i])
                freelev(i);
        level = nullptr;
        free_fruit_chain();  // the calendar's sweets name fruits
        free_dungeon();
        dlb_cleanup();
        fqn_prefix[DATAPREFIX] = nullptr;
        core_fixture::TearDown();
    }

    static void seed(const char *text) { ASSERT_TRUE(seed_rng_from_base64(text)); }

    static int checked(const std::function<void()> &body)
    {
        return run_checkpointed([&] { body(); return 0; }, [](int s) { return s; });
    }

    // Where the game puts the level: its place in the tree; the Mines filler on the Mines'
    // first level; a quest level of any role where this game's quest has it, its fillers
    // above and below the locate level; Vlad's Tower's levels by their number; a level the
    // tree left out this game (the big room) on level 10.
    static d_level place_of(const std::string &name)
    {
        if (const s_level *sp = find_level(name.c_str()))
            return sp->dlevel;
        if (name == "minefill")
            return {gamestate.topology.d_mines_dnum, 1};
        if (const size_t dash = name.find('-'); dash == 3 && name.size() == 8) {
            const std::string what = name.substr(dash + 1);
            const dgn_topology &t = gamestate.topology;
            if (what == "fila")
                return {t.d_qstart_level.dnum, xchar(t.d_qstart_level.dlevel + 1)};
            if (what == "filb")
                return {t.d_nemesis_level.dnum, xchar(t.d_nemesis_level.dlevel - 1)};
            if (const s_level *sp = find_level((std::string(urole.filecode) + "-" + what).c_str()))
                return sp->dlevel;
        }
        if (name.rfind("tower", 0) == 0 && name.size() == 6 && ascii_isdigit(name[5]))
            return {dname_to_dnum("Vlad's Tower"), xchar(name[5] - '0')};
        return {0, 10};
    }

    // Loads the file at its place as makemaz does, with the fix-ups, under a checkpoint;
    // null (with a failure recorded) when it did not load or an internal error was reported.
    struct level *build(const std::string &file)
    {
        const d_level z = place_of(level_of_file(file));
        const int ledger = ledger_no(&z);
        if (levels[ledger])
            freelev(ledger);
        struct level *lev = levels[ledger] = alloc_level(&z);
        // Each file is built as in a game of its own: no unique monster is born yet.
        std::fill(std::begin(mvitals), std::end(mvitals), mvitals_entry{});
        const size_t errors_before = trouble_log().size();
        bool loaded = false;
        const int status = checked([&] {
            init_rect(rng_for_level(&z));
            in_mklev = true;
            mklev_gen() = {-1, 0, false};
            int smeq[max_rooms + 1] = {};
            loaded = load_special(lev, file.c_str(), smeq);
            if (loaded)
                fixup_special(lev);
        });
        in_mklev = false;
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loaded) << file << " did not load from the archive";
        const std::string errors = trouble_log().substr(errors_before);
        EXPECT_EQ(errors, "") << "internal errors building " << file;
        return status == 0 && loaded && errors.empty() ? lev : nullptr;
    }

private:
    std::string data_prefix_;
};

// What every level keeps: terrain codes, things on the map where the grid says, the stairs
// its place in the dungeon needs (none beyond either end, none in the planes) and its
// branch's stairs or portal.
inline void expect_sound_level(const struct level *lev)
{
    EXPECT_EQ(count_squares(lev, [](int, int, const rm &sq) {
                  return sq.typ < STONE || sq.typ > max_terrain;
              }),
              0);
    for (const monst *m = lev->monlist; m; m = m->nmon)
        if (!m->deadmonster) {
            ASSERT_TRUE(isok_position(m->mx, m->my));
            EXPECT_EQ(lev->monsters[m->mx][m->my], m);
        }
    for (const obj *o = lev->objlist; o; o = o->nobj)
        EXPECT_TRUE(isok_position(o->ox, o->oy));
    // Column 0 is never part of the playing area, whatever the map holds there.
    for (int y = 0; y < map_rows; y++) {
        EXPECT_EQ(lev->monsters[0][y], nullptr) << "a creature on (0," << y << ")";
        EXPECT_EQ(lev->objects[0][y], nullptr) << "an object on (0," << y << ")";
    }
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        EXPECT_NE(t->tx, 0) << "a trap on (0," << int(t->ty) << ")";
    for (const engr *e = lev->lev_engr; e; e = e->nxt_engr)
        EXPECT_NE(e->engr_x, 0) << "an engraving on (0," << int(e->engr_y) << ")";
    // The planes are left by their magic portals, never by stairs.
    const bool planes = In_endgame(&lev->z);
    const bool top = dunlev(&lev->z) == 1, bottom = dunlev(&lev->z) == dunlevs_in_dungeon(&lev->z);
    EXPECT_EQ(stairway_exists(lev->upstair), !top && !planes);
    EXPECT_EQ(stairway_exists(lev->dnstair), !bottom && !planes);
    if (const branch *br = Is_branchlev(&lev->z);
        br && (br->type == BRANCH_STAIR || br->type == BRANCH_PORTAL)) {
        EXPECT_TRUE(stairway_exists(lev->sstairs) || count_traps(lev, MAGIC_PORTAL) == 1);
    }
}
