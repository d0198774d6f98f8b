// A waited turn inside a real game: the hero waits among the monsters the level was made
// with, on a level of 30 monsters and on one of 200, so the cost of each subsystem that
// joins the loop stays visible. The turn boundary (the log write) is left out: it is
// measured with the game log. Every wait must pass exactly one turn.

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "cmd.h"
#include "gamestate.h"
#include "turnloop.h"

namespace {

constexpr int waits = 300;

// range(0): the monsters the level is filled up to (0: as it was made).
void BM_TurnLoopWait(benchmark::State &state)
{
    bench_game game("BenchSeedWaiting");
    if (!game.created) {
        state.SkipWithError("could not create the game");
        return;
    }
    const int wanted = int(state.range(0));
    int monsters = 0;
    bool one_turn_each = true;
    bool played = game.run_inside([&] {
        monsters = fill_with_peaceful_monsters(wanted);
        if (monsters < wanted)
            return;
        const int wait = get_command_idx("wait");
        for (auto _ : state) {
            keep_hero_alive();
            const uint32_t turn = moves;
            zd_cmd_arg none{};
            command_input(wait, &none);
            one_turn_each = one_turn_each && moves == turn + 1;
        }
    });
    if (!played)
        state.SkipWithError("the game stopped");
    else if (monsters < wanted)
        state.SkipWithError("the level has no room for the monsters");
    else if (!one_turn_each)
        state.SkipWithError("a wait did not pass exactly one turn");
    state.counters["monsters"] = monsters;
}
BENCHMARK(BM_TurnLoopWait)->Arg(0)->Arg(30)->Arg(200)->Iterations(waits)->Unit(benchmark::kMillisecond);

}  // namespace
