// Levels made inside real games: every level of every dungeon, special levels included, as
// the game makes them when the hero first arrives. The counters give the mean and the slowest
// level; the label names the slowest. Creating and loading each game is left out.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_game.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "mklev.h"
#include "save.h"

namespace {

using bench_clock = std::chrono::steady_clock;

struct level_times {
    double total_us = 0;
    int made = 0;
    double slowest_us = 0;
    std::string slowest;

    void add(const d_level &z, double us)
    {
        total_us += us;
        made++;
        if (us > slowest_us) {
            slowest_us = us;
            const s_level *special = Is_special(&z);
            slowest = std::string(gamestate.dungeons[z.dnum].dname) + " " +
                      std::to_string(z.dlevel) + (special ? std::string(" ") + special->proto : "");
        }
    }
};

// Makes and frees every level the game has not made yet; main_only keeps to the first dungeon.
// False when a level was not made.
bool make_levels(level_times &times, bool main_only)
{
    const int dungeon_count = main_only ? 1 : n_dgns;
    for (int dnum = 0; dnum < dungeon_count; dnum++)
        for (int dlevel = 1; dlevel <= gamestate.dungeons[dnum].num_dunlevs; dlevel++) {
            const d_level z = {xchar(dnum), xchar(dlevel)};
            const int ledger = ledger_no(&z);
            if (levels[ledger])
                continue;
            auto start = bench_clock::now();
            const struct level *made = mklev(&z);
            times.add(z, std::chrono::duration<double, std::micro>(bench_clock::now() - start).count());
            if (!made || made != levels[ledger])
                return false;
            freelev(ledger);
        }
    return true;
}

// Each iteration makes the levels of a new game, so that no sweep sees the uniques, artifacts
// and species counts an earlier one used up; one game for each seed.
constexpr int seeds = 10;

void make_levels_in_games(benchmark::State &state, bool main_only)
{
    level_times times;
    int game_number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string seed = "BenchSeedLevels" + std::to_string(game_number++);
        bench_game game(seed.c_str());
        state.ResumeTiming();
        bool all_made = false;
        if (!game.created || !game.run_inside([&] { all_made = make_levels(times, main_only); })) {
            state.SkipWithError("the game stopped");
            return;
        }
        if (!all_made) {
            state.SkipWithError("a level was not made");
            return;
        }
    }
    if (times.made == 0)
        return;
    state.counters["levels"] = times.made;
    state.counters["mean_us"] = times.total_us / times.made;
    state.counters["slowest_us"] = times.slowest_us;
    state.SetLabel("slowest: " + times.slowest);
}

void BM_MakeMainDungeonLevels(benchmark::State &state) { make_levels_in_games(state, true); }
BENCHMARK(BM_MakeMainDungeonLevels)->Iterations(seeds)->Unit(benchmark::kMillisecond);

void BM_MakeEveryLevel(benchmark::State &state) { make_levels_in_games(state, false); }
BENCHMARK(BM_MakeEveryLevel)->Iterations(seeds)->Unit(benchmark::kMillisecond);

}  // namespace
