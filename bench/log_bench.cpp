// The game log's costs: a turn boundary (save, diff, compress, append) with the log's growth
// per turn, and loading a long game by replaying its log to the newest snapshot.

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include "bench_game.h"

namespace {

struct log_game : bench_game {
    log_game() : bench_game("BenchSeedLogFile") {}

    // Loads the game, waits the turns and leaves it saved.
    bool play_waits(int turns)
    {
        for (int i = 0; i < turns; i++)
            client.command("wait");
        return zd_play_game(file.fd(), FM_PLAY) == GAME_DETACHED;
    }

    int64_t log_size() const
    {
        struct stat st {};
        fstat(file.fd(), &st);
        return st.st_size;
    }
};

void BM_TurnBoundaryWrite(benchmark::State &state)
{
    log_game game;
    if (!game.created || !game.play_waits(1)) {
        state.SkipWithError("could not create the game");
        return;
    }
    constexpr int turns_per_load = 200;
    const int64_t start_size = game.log_size();
    int64_t turns = 0;
    for (auto _ : state) {
        if (!game.play_waits(turns_per_load)) {
            state.SkipWithError("the game stopped");
            return;
        }
        turns += turns_per_load;
    }
    state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate |
                                                                    benchmark::Counter::kInvert);
    state.counters["log_bytes_per_turn"] = double(game.log_size() - start_size) / double(turns);
}
BENCHMARK(BM_TurnBoundaryWrite)->Unit(benchmark::kMillisecond);

void BM_LoadLongGame(benchmark::State &state)
{
    log_game game;
    if (!game.created || !game.play_waits(int(state.range(0)))) {
        state.SkipWithError("could not play the game");
        return;
    }
    for (auto _ : state) {
        // Loading stops at the first command request: the script is empty, so it saves.
        if (zd_play_game(game.file.fd(), FM_PLAY) != GAME_DETACHED) {
            state.SkipWithError("the game did not load");
            return;
        }
    }
    state.counters["log_bytes"] = double(game.log_size());
}
BENCHMARK(BM_LoadLongGame)->Arg(20000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
