// Saving and restoring a whole game, as every turn boundary does: a state of 5 or 50 levels
// with objects on the floor, in containers and carried, saved to memory, and saved plus
// restored. Each figure is the median of a fixed number of steps, each checked.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "game_free.h"
#include "gamestate.h"
#include "memfile.h"
#include "objchain.h"
#include "objclass.h"
#include "save.h"
#include "save_roundtrip.h"

namespace {

constexpr int objects_per_level = 40;
constexpr int steps = 51;

void build_game(int level_count)
{
    save_roundtrip::start_game(level_count);
    for (int ledger = 1; ledger <= level_count; ledger++)
        for (int i = 0; i < objects_per_level; i++) {
            obj *o = save_roundtrip::new_object(i % 5 ? ARROW + i % 30 : SACK);
            place_object(o, levels[ledger], 1 + i % 70, i % map_rows);
            if (o->otyp == SACK)
                add_to_container(o, save_roundtrip::new_object(APPLE, 3));
        }
}

// Times `act` the fixed number of times in a game of range(0) levels, each followed outside the
// clock by `checks`, which tells whether it did what it claims; the figure is the median.
void time_steps(benchmark::State &state, const std::function<void()> &act,
                const std::function<bool()> &checks)
{
    using bench_clock = std::chrono::steady_clock;
    build_game(int(state.range(0)));
    std::vector<double> seconds;
    bool checked = true;
    for (auto _ : state)
        for (int i = 0; i < steps && checked; i++) {
            const bench_clock::time_point start = bench_clock::now();
            act();
            seconds.push_back(std::chrono::duration<double>(bench_clock::now() - start).count());
            checked = checks();
        }
    freedynamicdata();
    if (!checked) {
        state.SkipWithError("a step did not do what it claims");
        return;
    }
    std::nth_element(seconds.begin(), seconds.begin() + steps / 2, seconds.end());
    state.SetIterationTime(seconds[steps / 2]);
}

// Saves the game, which must give the same bytes every time.
void BM_SaveToMemory(benchmark::State &state)
{
    std::vector<uint8_t> first;
    memfile mf;
    time_steps(
        state,
        [&mf] {
            mnew(&mf, nullptr);
            savegame(&mf);
        },
        [&] {
            std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
            mfree(&mf);
            if (first.empty())
                first = bytes;
            return !bytes.empty() && bytes == first;
        });
}
BENCHMARK(BM_SaveToMemory)->Arg(5)->Arg(50)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Saves the game and restores it; the restored game must save to the same bytes again.
void BM_SaveAndRestore(benchmark::State &state)
{
    std::vector<uint8_t> bytes, before;
    bool restored = false;
    time_steps(
        state,
        [&] {
            before = bytes.empty() ? save_roundtrip::save_bytes() : std::move(bytes);
            restored = save_roundtrip::restore_bytes(before);
            bytes = save_roundtrip::save_bytes();
        },
        [&] { return restored && bytes == before; });
}
BENCHMARK(BM_SaveAndRestore)->Arg(5)->Arg(50)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
