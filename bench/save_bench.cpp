// Saving and restoring a whole game, as every turn boundary does: a state of 5 or 50 levels
// with objects on the floor, in containers and carried, saved to memory, and saved plus
// restored.

#include <benchmark/benchmark.h>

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

void BM_SaveToMemory(benchmark::State &state)
{
    build_game(int(state.range(0)));
    for (auto _ : state) {
        memfile mf;
        mnew(&mf, nullptr);
        savegame(&mf);
        benchmark::DoNotOptimize(mf.pos);
    }
    freedynamicdata();
}
BENCHMARK(BM_SaveToMemory)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_SaveAndRestore(benchmark::State &state)
{
    build_game(int(state.range(0)));
    std::vector<uint8_t> bytes = save_roundtrip::save_bytes();
    for (auto _ : state) {
        save_roundtrip::restore_bytes(bytes);
        bytes = save_roundtrip::save_bytes();
    }
    freedynamicdata();
}
BENCHMARK(BM_SaveAndRestore)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
