// The game log's costs: the turn boundary alone (save, diff, check, compress, append, reload)
// in a fresh game and in one of 30 levels, a wait turn end to end with the log's growth per
// turn, loading a long game from its log, and one step of a replay.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <sys/stat.h>

#include "bench_game.h"
#include "cmd.h"
#include "turnloop.h"

namespace {

using bench_clock = std::chrono::steady_clock;

struct log_game : bench_game {
    log_game() : bench_game("BenchSeedLogFile") {}

    // Loads the game, waits the turns and leaves it saved.
    bool play_waits(int turns)
    {
        for (int i = 0; i < turns; i++)
            client.on_command_request(keep_hero_alive).command("wait");
        return zd_play_game(file.fd(), FM_PLAY) == GAME_DETACHED;
    }

    int64_t log_size() const
    {
        struct stat st {};
        fstat(file.fd(), &st);
        return st.st_size;
    }
};

// The hero waits outside the clock; the turn boundary after each wait is timed. range(0) is
// the number of levels the game holds.
void BM_TurnBoundary(benchmark::State &state)
{
    log_game game;
    int held = 0;
    bool played = game.created && game.run_inside([&] {
        const int wait = get_command_idx("wait");
        auto wait_a_turn = [wait] {
            keep_hero_alive();
            zd_cmd_arg none{};
            command_input(wait, &none);
        };
        // The boundary after the new levels writes them all; the figure is of the turns after.
        held = make_levels_up_to(int(state.range(0)));
        for (int i = 0; i < 2; i++) {
            wait_a_turn();
            neutral_turnstate_tasks();
        }
        for (auto _ : state) {
            state.PauseTiming();
            wait_a_turn();
            state.ResumeTiming();
            neutral_turnstate_tasks();
        }
    });
    if (!played) {
        state.SkipWithError("the game stopped");
        return;
    }
    state.counters["levels"] = held;
}
BENCHMARK(BM_TurnBoundary)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_LoadLongGame)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

// Replays a game of range(0) turns from its start, one recorded command per step; the median
// step is the figure, as a viewer stepping through the game feels it.
void BM_ReplayStep(benchmark::State &state)
{
    log_game game;
    const int turns = int(state.range(0));
    if (!game.created || !game.play_waits(turns)) {
        state.SkipWithError("could not play the game");
        return;
    }
    std::vector<double> step_us;
    for (auto _ : state) {
        std::vector<bench_clock::time_point> asked;
        auto note = [&asked] { asked.push_back(bench_clock::now()); };
        // Back to turn 1, then forward one recorded command at a time.
        game.client.on_command_request(note).command_dir("move", DIR_NW);
        for (int i = 0; i < turns; i++)
            game.client.on_command_request(note).command_dir("move", DIR_E);
        game.client.on_command_request(note);
        if (zd_play_game(game.file.fd(), FM_REPLAY) != GAME_DETACHED) {
            state.SkipWithError("the replay stopped");
            return;
        }
        for (size_t i = 2; i < asked.size(); i++)
            step_us.push_back(std::chrono::duration<double, std::micro>(asked[i] - asked[i - 1]).count());
    }
    if (step_us.empty())
        return;
    std::nth_element(step_us.begin(), step_us.begin() + step_us.size() / 2, step_us.end());
    state.counters["median_step_us"] = step_us[step_us.size() / 2];
    state.counters["slowest_step_us"] = *std::max_element(step_us.begin(), step_us.end());
}
BENCHMARK(BM_ReplayStep)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
