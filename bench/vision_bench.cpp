// The cost of a full vision recalculation on a busy level, and of the flush that follows a
// one-step move: the counter "changed_cells" reports how many cells that flush changed.

#include <benchmark/benchmark.h>

#include <cstring>

#include "display.h"
#include "gamestate.h"
#include "level.h"
#include "vision.h"

namespace {

constexpr int steps = 20000;

zd_dbuf_entry last_sent[21][79];
int changed_cells = 0;

// Cells are compared byte by byte with the copy kept from the previous flush, and the counter
// restarts here, so it covers one flush only.
void count_changes(zd_dbuf_entry dbuf[21][79], int, int)
{
    changed_cells = 0;
    for (int y = 0; y < 21; y++)
        for (int x = 0; x < 79; x++)
            if (std::memcmp(&dbuf[y][x], &last_sent[y][x], sizeof last_sent[y][x])) {
                changed_cells++;
                last_sent[y][x] = dbuf[y][x];
            }
}

void ignore_status(zd_player_info *) {}

// Nine lit rooms joined by corridors, with pillars inside to break up the runs.
struct level *busy_level()
{
    const d_level where{0, 1};
    struct level *lev = alloc_level(&where);
    for (int r = 0; r < 9; r++) {
        // With walls a room is 21 by 5: r = 4 gives lx = 28 and ly = 8, hence columns 28 to 48 and
        // rows 8 to 12.
        const int lx = 2 + (r % 3) * 26, ly = 1 + (r / 3) * 7;
        for (int x = lx; x <= lx + 20; x++)
            for (int y = ly; y <= ly + 4; y++) {
                rm &loc = lev->locations[x][y];
                const bool edge = x == lx || x == lx + 20 || y == ly || y == ly + 4;
                loc.typ = edge ? (y == ly || y == ly + 4 ? HWALL : VWALL) : ROOM;
                loc.lit = 1;
                if (!edge && (x + y) % 7 == 0)
                    loc.typ = STONE;
            }
    }
    // Row 10 crosses the middle three rooms. Their walls and floor stay, but a pillar on it, such
    // as (32, 10), becomes corridor too.
    for (int x = 1; x < 78; x++)
        if (lev->locations[x][10].typ == STONE)
            lev->locations[x][10].typ = CORR;
    set_wall_state(lev);
    return lev;
}

struct bench_game {
    bench_game()
    {
        init_objlist();
        windowprocs.win_update_screen = count_changes;
        windowprocs.win_update_status = ignore_status;
        level = busy_level();
        u.uz = level->z;
        // Inside the middle room: (30, 10) and (31, 10) are both floor, since 40 and 41 are not
        // multiples of 7.
        u.ux = 30;
        u.uy = 10;
        u.nv_range = 1;
        youmonst.data = &mons[PM_HUMAN];
        u.umonnum = u.umonster = PM_HUMAN;
        vision_init();
        vision_reset();
        vision_recalc(0);
    }
    ~bench_game()
    {
        delete level;
        level = nullptr;
        free_objlist();
    }
};

void full_vision_recalc(benchmark::State &state)
{
    bench_game game;
    for (auto _ : state) {
        // Set anew on each pass; a flag still set after the call means that no recalculation was
        // timed.
        turnstate.vision_full_recalc = true;
        vision_recalc(0);
        if (turnstate.vision_full_recalc) {
            state.SkipWithError("the recalculation was not done");
            break;
        }
    }
}
BENCHMARK(full_vision_recalc)->Iterations(steps);

void flush_after_one_step(benchmark::State &state)
{
    bench_game game;
    program_state.panicking = 1;  // the status record needs a running game
    // Brings last_sent up to the starting screen, so the first timed flush counts only what the
    // step changed.
    flush_screen();
    int step = 1;
    for (auto _ : state) {
        u.ux = xchar(u.ux + step);
        // The hero alternates between columns 30 and 31 and never leaves the room.
        step = -step;
        vision_recalc(0);
        // count_changes leaves zero or more, so a surviving -1 means the flush never called it.
        changed_cells = -1;
        flush_screen();
        if (changed_cells <= 0) {
            state.SkipWithError("a step changed nothing on the screen");
            break;
        }
    }
    // The last step's count, not a mean.
    state.counters["changed_cells"] = changed_cells;
}
BENCHMARK(flush_after_one_step)->Iterations(steps);

}  // namespace
