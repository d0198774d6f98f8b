// Draws per second on the main random stream, the engine's most frequent call. The target is
// at least 10 million a second on one core.

#include <benchmark/benchmark.h>

#include "gamestate.h"
#include "rng.h"

namespace {

void BM_MainStreamDraw(benchmark::State &state)
{
    seed_rng_from_base64("Zandrel-Seed_042");
    const int range = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const int draw = rn2_on_rng(range, rng_main);
        if (draw < 0 || draw >= range) {
            state.SkipWithError("a draw fell outside its range");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainStreamDraw)->Arg(2)->Arg(100)->Arg(1 << 30)->Iterations(3'000'000);

}  // namespace
