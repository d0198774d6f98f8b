// Levels made per second: whole room-and-corridor levels with their rooms, corridors,
// special rooms, monsters and objects, at a shallow and a deep level.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "gamestate.h"
#include "level.h"
#include "log.h"
#include "mklev.h"
#include "mklev_tree.h"
#include "o_init.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "save.h"

namespace {

void BM_MakeLevel(benchmark::State &state)
{
    init_data(true);
    init_objlist();
    init_objects();
    build_mklev_tree();
    // Statues and corpses are named after old heroes through the game log, and the hero
    // stands on a level of its own, as in play.
    FILE *log_file = std::tmpfile();
    log_init(fileno(log_file));
    log_newgame(0);
    u.uz = {0, 30};
    level = levels[ledger_no(&u.uz)] = alloc_level(&u.uz);
    youmonst.data = &mons[PM_HUMAN];
    const d_level z = {0, xchar(state.range(0))};
    int n = 0;
    for (auto _ : state) {
        std::string text = "BenchSeed" + std::to_string(n++);
        text.resize(16, 'A');
        seed_rng_from_base64(text.c_str());
        benchmark::DoNotOptimize(mklev(&z));
        state.PauseTiming();
        freelev(ledger_no(&z));
        state.ResumeTiming();
    }
    level = nullptr;
    free_mklev_tree();
    log_uninit();
    std::fclose(log_file);
}
BENCHMARK(BM_MakeLevel)->Arg(3)->Arg(18);

}  // namespace
