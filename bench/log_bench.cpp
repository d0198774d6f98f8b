// The game log's costs: the turn boundary alone (save, diff, check, compress, append, reload)
// in games of 1 to 50 levels, the pause of a boundary that writes a save backup, a wait turn
// end to end with the log's growth per turn, loading a long game from its log, and one step of
// a replay. Each step is checked for what it claims.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "bench_game.h"
#include "cmd.h"
#include "gamestate.h"
#include "log.h"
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

// The median of a fixed number of timed steps, in seconds.
double median_seconds(std::vector<double> seconds)
{
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    return seconds[seconds.size() / 2];
}

char log_byte_at(const log_game &game, int64_t offset)
{
    char byte = 0;
    return pread(game.file.fd(), &byte, 1, offset) == 1 ? byte : '\0';
}

// Whether the last line the game wrote starts with kind and the game was loaded from it again.
bool last_snapshot_line_is(const log_game &game, char kind)
{
    return log_byte_at(game, program_state.gamestate_location) == kind &&
           program_state.binary_save_location == program_state.gamestate_location &&
           program_state.ok_to_diff;
}

// Whether line 4 points to the newest save backup, as it must once a backup is written.
bool line4_points_to_newest_backup(const log_game &game)
{
    char digits[9] = {};
    if (pread(game.file.fd(), digits, 8, program_state.last_save_backup_location_location) != 8)
        return false;
    return std::strtol(digits, nullptr, 16) == program_state.save_backup_location;
}

// A game holding range(0) levels, as after visiting them, in which the hero waits outside the
// clock and `act` is timed after each wait, then `checks`, outside the clock too, tells whether
// it did what it claims; the figure is the median of the fixed number of steps.
void time_steps_in_game(benchmark::State &state, int steps, const std::function<void()> &act,
                        const std::function<bool(const log_game &)> &checks)
{
    log_game game;
    int held = 0;
    std::vector<double> seconds;
    bool checked = true;
    bool played = game.created && game.run_inside([&] {
        const int wait = get_command_idx("wait");
        auto wait_a_turn = [wait] {
            keep_hero_alive();
            zd_cmd_arg none{};
            command_input(wait, &none);
        };
        // The boundary after the new levels writes them all; the figures are of the turns after.
        held = make_levels_up_to(int(state.range(0)));
        for (int i = 0; i < 2; i++) {
            wait_a_turn();
            neutral_turnstate_tasks();
        }
        for (auto _ : state)
            for (int i = 0; i < steps && checked; i++) {
                wait_a_turn();
                const int64_t size_before = game.log_size();
                const bench_clock::time_point start = bench_clock::now();
                act();
                seconds.push_back(
                    std::chrono::duration<double>(bench_clock::now() - start).count());
                checked = checks(game) && game.log_size() > size_before;
            }
        state.counters["snapshot_kib"] = double(program_state.binary_save.pos) / 1024;
    });
    if (!played || !checked) {
        state.SkipWithError(played ? "a step did not do what it claims" : "the game stopped");
        return;
    }
    state.SetIterationTime(median_seconds(seconds));
    state.counters["levels"] = held;
}

// One turn boundary alone, which must append its diff line and reload the game from it.
void BM_TurnBoundary(benchmark::State &state)
{
    time_steps_in_game(state, 101, neutral_turnstate_tasks,
                       [](const log_game &game) { return last_snapshot_line_is(game, '~'); });
}
BENCHMARK(BM_TurnBoundary)->Arg(1)->Arg(10)->Arg(30)->Arg(50)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A turn boundary that writes a save backup, as one does once the diffs since the last backup
// outweigh a snapshot, and the look for a recorded command that comes before the game asks the
// player for one: the pause the player feels. The backup's line is finished outside the clock,
// as the next record would, and checked with line 4 pointing to it.
void BM_SaveBackupPause(benchmark::State &state)
{
    bool asks_player = true;
    time_steps_in_game(
        state, 7,
        [&asks_player] {
            // The snapshot may not serve as a base: the boundary writes a backup, not a diff.
            program_state.ok_to_diff = false;
            neutral_turnstate_tasks();
            zd_cmd_and_arg recorded{};
            asks_player = !log_replay_command(&recorded);
        },
        [&asks_player](const log_game &game) {
            finish_pending_backup();
            return asks_player && last_snapshot_line_is(game, '*') &&
                   program_state.save_backup_location == program_state.gamestate_location &&
                   line4_points_to_newest_backup(game);
        });
}
BENCHMARK(BM_SaveBackupPause)->Arg(30)->Arg(50)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
