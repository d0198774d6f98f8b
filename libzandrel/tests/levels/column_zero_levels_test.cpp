// The level files whose maps leave open terrain on column 0 (ice, water or lava beside the
// playing area), built at their places and played on: their creatures take their turns
// around the hero, step about and are teleported, and none ever stands on column 0.

#include <gtest/gtest.h>

#include <cstdio>

#include "monmove.h"
#include "sp_lev_game_fixture.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "vision.h"

namespace {

bool open_on_column_0(const struct level *lev)
{
    for (int y = 0; y < map_rows; y++)
        if (lev->locations[0][y].typ >= POOL)
            return true;
    return false;
}

// The first disagreement between the level's monster list and its grid, or "".
std::string grid_fault(const struct level *lev)
{
    for (const monst *m = lev->monlist; m; m = m->nmon)
        if (!m->deadmonster && isok_position(m->mx, m->my)) {
            if (m->mx == 0)
                return std::string(m->data->mname) + " on column 0";
            if (lev->monsters[m->mx][m->my] != m)
                return std::string(m->data->mname) + " missing from its square";
        }
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (const monst *m = lev->monsters[x][y]; m && (x == 0 || m->deadmonster))
                return "stale record at (" + std::to_string(x) + "," + std::to_string(y) + ")";
    for (int y = 0; y < map_rows; y++)
        if (lev->objects[0][y])
            return "an object on column 0";
    return "";
}

class ColumnZeroLevels : public GameLevels {
protected:
    // The hero goes to the level, on the square nearest its west edge where she may stand.
    void arrive(struct level *lev)
    {
        level = lev;
        u.uz = lev->z;
        u.uhp = u.uhpmax = 30000;
        u.uinvulnerable = 1;
        for (int x = 1; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                if (goodpos(lev, x, y, &youmonst, 0)) {
                    u.ux = xchar(x), u.uy = xchar(y);
                    vision_init();
                    vision_reset();
                    vision_recalc(0);
                    return;
                }
    }
};

TEST_F(ColumnZeroLevels, NothingEverStandsOnColumn0)
{
    constexpr int rounds = 40;
    int open_levels = 0, turns = 0, steps = 0, teleports = 0;
    std::string names;
    for (const std::string &file : compiled_level_names()) {
        SCOPED_TRACE(file);
        struct level *lev = build(file);
        if (!lev || !open_on_column_0(lev))
            continue;
        open_levels++;
        names += " " + file;
        arrive(lev);
        for (int round = 0; round < rounds; round++) {
            moves++;
            for (monst *m = lev->monlist; m; m = m->nmon) {
                if (m->deadmonster || !isok_position(m->mx, m->my))
                    continue;
                // Its own turn, then a step to a square it may take, then a teleport.
                dochugw(m);
                turns++;
                if (m->deadmonster || !isok_position(m->mx, m->my))
                    continue;
                coord pos[max_candidate_squares];
                uint32_t info[max_candidate_squares];
                if (const int n = mfndpos(m, pos, info, 0); n > 0) {
                    const coord &to = pos[rn2(n)];
                    rloc_to(m, to.x, to.y, lev);
                    steps++;
                }
                if (round % 4 == 0 && rloc(m, true, lev))
                    teleports++;
            }
            ASSERT_EQ(grid_fault(lev), "") << "round " << round;
        }
        EXPECT_NE(u.ux, 0);
    }
    std::printf("column 0: %d levels open there (%s), %d monster turns, %d steps, %d teleports\n",
                open_levels, names.c_str(), turns, steps, teleports);
    // The Valkyrie's four quest levels and the Healer's and the Knight's fillers at least.
    EXPECT_GE(open_levels, 4);
    EXPECT_GT(teleports, 0);
}

}  // namespace
