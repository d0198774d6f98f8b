#pragma once
// A fixture for the senses, vision and display tests: fresh game records, the scripted
// client as the callbacks, and a level of solid rock on which a test carves rooms and
// corridors and places the hero, with every flush recorded.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "core_fixture.h"
#include "display.h"
#include "level.h"
#include "objclass.h"
#include "prop.h"
#include "vision.h"

// Every buffer a flush sent, with the cursor position.
struct recorded_flush {
    std::array<std::array<zd_dbuf_entry, map_cols>, map_rows> cells;
    int ux, uy;
};

inline std::vector<recorded_flush> &recorded_flushes()
{
    static std::vector<recorded_flush> flushes;
    return flushes;
}

inline void record_update_screen(const zd_dbuf_entry dbuf[21][79], int ux, int uy)
{
    recorded_flush f{};
    for (int y = 0; y < map_rows; y++)
        std::memcpy(f.cells[y].data(), dbuf[y], sizeof f.cells[y]);
    f.ux = ux;
    f.uy = uy;
    recorded_flushes().push_back(f);
}

class map_fixture : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        windowprocs.win_update_screen = record_update_screen;
        recorded_flushes().clear();
        init_objlist();
        // Appearances unshuffled: each type shows its own description.
        for (int otyp = 0; otyp < num_object_types; otyp++)
            objects[otyp].oc_descr_idx = int16_t(otyp);
        const d_level where{0, 1};
        lev_ = alloc_level(&where);
        level = lev_;
        u.uz = where;
        u.umonnum = u.umonster = PM_HUMAN;
        u.nv_range = 1;
        youmonst.data = &mons[PM_HUMAN];
        vision_init();
        cls();
    }

    void TearDown() override
    {
        level = nullptr;
        delete lev_;
        free_objlist();
        core_fixture::TearDown();
    }

    // A room with floor lx..hx, ly..hy, walled all round.
    void room(int lx, int ly, int hx, int hy, bool lit)
    {
        for (int x = lx - 1; x <= hx + 1; x++)
            for (int y = ly - 1; y <= hy + 1; y++) {
                rm &loc = lev_->locations[x][y];
                const bool side = x == lx - 1 || x == hx + 1, end = y == ly - 1 || y == hy + 1;
                loc.typ = side && end ? (x < lx ? (y < ly ? TLCORNER : BLCORNER)
                                                : (y < ly ? TRCORNER : BRCORNER))
                          : side      ? VWALL
                          : end       ? HWALL
                                      : ROOM;
                loc.lit = lit;
            }
    }

    void put(int x, int y, schar typ) { lev_->locations[x][y].typ = typ; }

    // Puts the hero at (x, y) and works out vision from scratch.
    void hero_at(int x, int y)
    {
        u.ux = xchar(x);
        u.uy = xchar(y);
        vision_reset();
        vision_recalc(0);
    }

    static char bits(int x, int y) { return viz_array[y][x]; }

    struct level *lev_ = nullptr;
};
