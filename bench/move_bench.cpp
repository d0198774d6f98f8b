// A move command end to end on a level with 30 monsters: the step, the monsters' turns,
// vision, the flush and the turn boundary with its log write. Each move is timed from one
// command request to the next, so loading the game is left out; the median is reported.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_game.h"

namespace {

using bench_clock = std::chrono::steady_clock;

constexpr int monsters_on_level = 30;
constexpr int moves_per_load = 100;

struct move_game : bench_game {
    move_game() : bench_game("BenchSeedMoveCmd")
    {
        client.on_command_request([this] {
            keep_hero_alive();
            monsters = add_peaceful_monsters(monsters_on_level);
        }).command("wait");
        created = created && zd_play_game(file.fd(), FM_PLAY) == GAME_DETACHED;
    }
    // Walks back and forth, noting when each command is asked for; false when the game
    // ended instead of detaching.
    bool walk(std::vector<double> &move_us)
    {
        std::vector<bench_clock::time_point> asked;
        asked.reserve(moves_per_load + 1);
        auto note = [&asked] { asked.push_back(bench_clock::now()); };
        for (int i = 0; i < moves_per_load; i++)
            client.on_command_request(note).command_dir("move", (i / 4) % 2 ? DIR_W : DIR_E);
        client.on_command_request(note);
        if (zd_play_game(file.fd(), FM_PLAY) != GAME_DETACHED)
            return false;
        for (size_t i = 1; i < asked.size(); i++)
            move_us.push_back(std::chrono::duration<double, std::micro>(asked[i] - asked[i - 1]).count());
        return true;
    }

    int monsters = 0;
};

void BM_MoveCommandWithMonsters(benchmark::State &state)
{
    move_game game;
    if (!game.created) {
        state.SkipWithError("could not create the game");
        return;
    }
    std::vector<double> move_us;
    for (auto _ : state) {
        if (!game.walk(move_us)) {
            state.SkipWithError("the game stopped");
            return;
        }
    }
    if (move_us.empty())
        return;
    std::nth_element(move_us.begin(), move_us.begin() + move_us.size() / 2, move_us.end());
    state.counters["median_move_us"] = move_us[move_us.size() / 2];
    state.counters["moves"] = double(move_us.size());
    state.counters["monsters"] = game.monsters;
}
BENCHMARK(BM_MoveCommandWithMonsters)->Unit(benchmark::kMillisecond);

}  // namespace
