// Turns per second of the turn loop inside a real game: the hero waits, first among the
// monsters the level was made with and then with 20 more, so the cost of each subsystem that
// joins the loop stays visible. The turn boundary (the log write) is left out: it is measured
// with the game log.

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "cmd.h"
#include "gamestate.h"
#include "turnloop.h"

namespace {

void BM_TurnLoopWait(benchmark::State &state)
{
    bench_game game("BenchSeedTurnLoop");
    if (!game.created) {
        state.SkipWithError("could not create the game");
        return;
    }
    uint32_t turns = 0;
    bool played = game.run_inside([&] {
        add_peaceful_monsters(int(state.range(0)));
        const int wait = get_command_idx("wait");
        const uint32_t first_turn = moves;
        for (auto _ : state) {
            keep_hero_alive();
            zd_cmd_arg none{};
            command_input(wait, &none);
        }
        turns = moves - first_turn;
    });
    if (!played) {
        state.SkipWithError("the game stopped");
        return;
    }
    state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TurnLoopWait)->Arg(0)->Arg(20);

}  // namespace
