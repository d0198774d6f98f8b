// Levels made inside a real game: every level of every dungeon, special levels included, as
// the game makes them when the hero first arrives. The counters give the mean and the slowest
// level; the label names the slowest.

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
void make_levels(level_times &times, bool main_only)
{
    const int dungeon_count = main_only ? 1 : n_dgns;
    for (int dnum = 0; dnum < dungeon_count; dnum++)
        for (int dlevel = 1; dlevel <= gamestate.dungeons[dnum].num_dunlevs; dlevel++) {
            const d_level z = {xchar(dnum), xchar(dlevel)};
            const int ledger = ledger_no(&z);
            if (levels[ledger])
                continue;
            auto start = bench_clock::now();
            benchmark::DoNotOptimize(mklev(&z));
            times.add(z, std::chrono::duration<double, std::micro>(bench_clock::now() - start).count());
            freelev(ledger);
        }
}

void make_levels_in_game(benchmark::State &state, bool main_only)
{
    bench_game game("BenchSeedLevelGen");
    if (!game.created) {
        state.SkipWithError("could not create the game");
        return;
    }
    level_times times;
    game.client.on_command_request([&] {
        for (auto _ : state)
            make_levels(times, main_only);
    });
    if (zd_play_game(game.file.fd(), FM_PLAY) != GAME_DETACHED || times.made == 0) {
        state.SkipWithError("the game stopped");
        return;
    }
    state.counters["levels"] = times.made;
    state.counters["mean_us"] = times.total_us / times.made;
    state.counters["slowest_us"] = times.slowest_us;
    state.SetLabel("slowest: " + times.slowest);
}

void BM_MakeMainDungeonLevels(benchmark::State &state) { make_levels_in_game(state, true); }
BENCHMARK(BM_MakeMainDungeonLevels)->Unit(benchmark::kMillisecond);

void BM_MakeEveryLevel(benchmark::State &state) { make_levels_in_game(state, false); }
BENCHMARK(BM_MakeEveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
