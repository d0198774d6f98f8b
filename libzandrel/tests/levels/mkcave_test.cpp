// Cave levels: fixed-seed caves against checked-in maps, invariants over many seeds, stairs
// that pools never seal off, the embedded fake tower, the invocation level's vibrating square,
// and the square search that prefers floor but always ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_map_text.h"
#include "mkcave.h"
#include "mkcave_internal.h"
#include "mklev.h"
#include "mklev_fixture.h"
#include "objclass.h"
#include "trap.h"

namespace {

class Mkcave : public mklev_fixture {
protected:
    void SetUp() override
    {
        mklev_fixture::SetUp();
        // The whole test tree is hellish, so every ordinary level of it is a cave.
        gamestate.dungeons[0].flags.hellish = 1;
    }

    // Level dlevel made as in play; depth_start moves the dungeon down for deeper caves.
    struct level *make(int dlevel, int depth_start = 1)
    {
        begin_play();
        gamestate.dungeons[0].depth_start = depth_start;
        const d_level z = {0, xchar(dlevel)};
        return mklev(&z);
    }

    // A cave built from the named piece on level dlevel.
    struct level *make_embedded(int dlevel, const char *proto)
    {
        begin_play();
        const d_level z = {0, xchar(dlevel)};
        struct level *lev = alloc_level(&z);
        levels[ledger_no(&z)] = lev;
        in_mklev = true;
        mktivcav(lev, proto);
        in_mklev = false;
        return lev;
    }
};

int count_terrain(const struct level *lev, schar typ)
{
    int n = 0;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            n += lev->locations[x][y].typ == typ;
    return n;
}

bool is_wall_or_rock(schar typ) { return typ == STONE || (typ >= VWALL && typ <= TRWALL); }

struct golden_case {
    int seed, dlevel, depth_start;
};
// A shallow cave with a river, and deep ones where lava and rock pillars appear.
constexpr golden_case golden_cases[] = {{1, 5, 1}, {2, 12, 30}, {3, 20, 50}};

TEST_F(Mkcave, FixedSeedsMakeTheCheckedInCaves)
{
    for (const golden_case &c : golden_cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " level " << c.dlevel);
        seed(c.seed);
        expect_golden("mkcave_seed" + std::to_string(c.seed) + "_level" +
                          std::to_string(c.dlevel) + ".txt",
                      level_map_text(make(c.dlevel, c.depth_start)));
    }
}

TEST_F(Mkcave, TheSameSeedMakesTheSameCave)
{
    seed(7);
    struct level *lev = make(9, 40);
    const std::string first = level_map_text(lev);
    freelev(ledger_no(&lev->z));
    seed(7);
    EXPECT_EQ(level_map_text(make(9, 40)), first);
}

TEST_F(Mkcave, ManySeedsKeepTheCaveInvariants)
{
    for (int s = 0; s < 40; s++) {
        seed(200 + s);
        for (const golden_case c : {golden_case{0, 3, 1}, golden_case{0, 16, 40}}) {
            SCOPED_TRACE(testing::Message() << "seed " << s << " level " << c.dlevel);
            struct level *lev = make(c.dlevel, c.depth_start);
            EXPECT_TRUE(stairway_exists(lev->upstair));
            EXPECT_TRUE(stairway_exists(lev->dnstair));
            EXPECT_EQ(count_terrain(lev, STAIRS), 2);
            EXPECT_GT(count_terrain(lev, ROOM), 200);
            for (int x = 0; x < map_cols; x++)
                for (int y = 0; y < map_rows; y++)
                    if (x == 0 || y == 0 || x == map_cols - 1 || y == map_rows - 1) {
                        ASSERT_TRUE(is_wall_or_rock(lev->locations[x][y].typ)) << x << "," << y;
                    }
            for (const obj *o = lev->objlist; o; o = o->nobj)
                EXPECT_TRUE(o->ox >= 1 && o->ox <= 77 && o->oy >= 1 && o->oy <= 19);
            for (const trap *t = lev->lev_traps; t; t = t->ntrap)
                EXPECT_TRUE(t->tx >= 1 && t->tx <= 77 && t->ty >= 1 && t->ty <= 19);
            for (const monst *m = lev->monlist; m; m = m->nmon) {
                if (m->deadmonster)
                    continue;
                EXPECT_TRUE(isok_position(m->mx, m->my) && lev->monsters[m->mx][m->my] == m);
            }
            freelev(ledger_no(&lev->z));
        }
    }
}

// Whether a walk from the up stairs reaches the other stairs, around rock, walls, water and
// lava; hidden passages count, as they are found by searching.
bool stairs_joined(const struct level *lev, const stairway &other)
{
    auto walkable = [lev](int x, int y) {
        const schar typ = lev->locations[x][y].typ;
        return !is_wall_or_rock(typ) && typ != POOL && typ != MOAT && typ != LAVAPOOL;
    };
    std::vector<std::vector<bool>> seen(map_cols, std::vector<bool>(map_rows));
    std::vector<std::pair<int, int>> todo{{lev->upstair.sx, lev->upstair.sy}};
    seen[lev->upstair.sx][lev->upstair.sy] = true;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (isok_position(x + dx, y + dy) && !seen[x + dx][y + dy] &&
                    walkable(x + dx, y + dy)) {
                    seen[x + dx][y + dy] = true;
                    todo.push_back({x + dx, y + dy});
                }
    }
    return seen[other.sx][other.sy];
}

TEST_F(Mkcave, PoolsNeverSealAStairAway)
{
    // Seeds whose pools or river fall across the only way to one stair, a shallow cave and a
    // deep one made in turn from each.
    for (int s : {1002, 1494, 1614, 1753, 1866}) {
        seed(s);
        for (const golden_case c : {golden_case{0, 3, 1}, golden_case{0, 16, 40}}) {
            SCOPED_TRACE(testing::Message() << "seed " << s << " level " << c.dlevel);
            struct level *lev = make(c.dlevel, c.depth_start);
            EXPECT_TRUE(stairs_joined(lev, lev->dnstair)) << level_map_text(lev);
            freelev(ledger_no(&lev->z));
        }
    }
    // The branch stairs to the quest land in a pocket that only the fake tower's moat borders.
    seed(5378);
    struct level *lev = make(11, 30);
    ASSERT_TRUE(stairway_exists(lev->sstairs));
    EXPECT_TRUE(stairs_joined(lev, lev->sstairs)) << level_map_text(lev);
}

// The tower's squares relative to its centre: moat, floor and wall rings.
void expect_fake_tower_at(const struct level *lev, int cx, int cy)
{
    static const char *const tower[] = {
        ".}}}}}}}.", ".}}---}}.", ".}--.--}.", ".}|...|}.", ".}--.--}.", ".}}---}}.",
    };
    for (int r = 0; r < 6; r++)
        for (int c = 1; c < 8; c++) {
            const int x = cx - 4 + c, y = cy - 3 + r;
            const schar typ = lev->locations[x][y].typ;
            SCOPED_TRACE(testing::Message() << x << "," << y);
            switch (tower[r][c]) {
            case '}': EXPECT_EQ(typ, POOL); break;
            case '.': EXPECT_EQ(typ, ROOM); break;
            default: EXPECT_TRUE(is_wall_or_rock(typ)); break;
            }
        }
}

TEST_F(Mkcave, TheFirstFakeTowerHoldsThePortalOthersAnAmulet)
{
    gamestate.topology.d_wiz3_level = {0, 28};
    for (int s = 0; s < 6; s++) {
        seed(300 + s);
        SCOPED_TRACE(s);
        struct level *lev = make_embedded(14, "fakewiz1");
        const trap *portal = nullptr;
        for (const trap *t = lev->lev_traps; t; t = t->ntrap)
            if (t->ttyp == MAGIC_PORTAL)
                portal = t;
        ASSERT_NE(portal, nullptr);
        EXPECT_EQ(portal->dst.dlevel, 28);
        expect_fake_tower_at(lev, portal->tx, portal->ty);
        for (const auto &[dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const trap *board = t_at(lev, portal->tx + dx, portal->ty + dy);
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(board->ttyp, SQUEAKY_BOARD);
        }
        freelev(ledger_no(&lev->z));

        struct level *other = make_embedded(14, "fakewiz2");
        bool found_amulet = false;
        for (const obj *o = other->objlist; o; o = o->nobj)
            if (o->oclass == OCLASS_AMULET && t_at(other, o->ox, o->oy - 1) &&
                t_at(other, o->ox, o->oy - 1)->ttyp == SQUEAKY_BOARD) {
                expect_fake_tower_at(other, o->ox, o->oy);
                found_amulet = true;
            }
        EXPECT_TRUE(found_amulet);
        for (const trap *t = other->lev_traps; t; t = t->ntrap)
            EXPECT_NE(t->ttyp, MAGIC_PORTAL);
        freelev(ledger_no(&other->z));
    }
}

TEST_F(Mkcave, TheInvocationLevelGetsAVibratingSquareInPlaceOfDownStairs)
{
    for (int s = 0; s < 10; s++) {
        seed(400 + s);
        SCOPED_TRACE(s);
        struct level *lev = make(main_levels - 1, 20);
        EXPECT_FALSE(stairway_exists(lev->dnstair));
        const coord inv = gamestate.inv_pos;
        ASSERT_TRUE(inv.x >= 7 && inv.x <= 72 && inv.y >= 5 && inv.y <= 16);
        const trap *t = t_at(lev, inv.x, inv.y);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ttyp, VIBRATING_SQUARE);
        EXPECT_EQ(lev->locations[inv.x][inv.y].typ, ROOM);
        EXPECT_GT(std::max(std::abs(inv.x - lev->upstair.sx), std::abs(inv.y - lev->upstair.sy)),
                  11);
        freelev(ledger_no(&lev->z));
    }
}

TEST_F(Mkcave, SquareSearchPrefersFloorAndAlwaysEnds)
{
    tivcav_state &st = tivcav();
    st.rng = rng_main;
    auto fill = [&st](int v) {
        for (auto &column : st.map)
            column.fill(v);
    };
    // Corridor everywhere but one column of floor: the floor is found long before corridor
    // becomes acceptable.
    fill(tiv_corridor);
    for (int y = 1; y < map_rows - 1; y++)
        st.map[10][y] = tiv_floor;
    for (int i = 0; i < 50; i++)
        EXPECT_EQ(tivplace().x, 10);
    // Nothing but lava: refused until the search gives up and takes any square.
    fill(tiv_lava);
    const coord any = tivplace();
    EXPECT_TRUE(any.x >= 2 && any.x <= 76 && any.y >= 1 && any.y <= 19);
}

}  // namespace
