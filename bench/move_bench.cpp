// A move command end to end on a level of 30 monsters: the step, the monsters' turns,
// vision, the flush and the turn boundary with its log write. Each move is timed from one
// command request to the next, so loading the game is left out; the median is reported.
// Every move must be a real one: it takes the hero one square on and one turn passes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_game.h"
#include "cmd.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "move.h"
#include "terrain.h"
#include "trap.h"
#include "you.h"

namespace {

using bench_clock = std::chrono::steady_clock;

constexpr int monsters_on_level = 30;
constexpr int moves_per_load = 100;
constexpr int loads = 3;

// A plain floor square outside any shop with nothing on it that could stop or turn a step.
bool free_square(int x, int y)
{
    return isok_position(x, y) && level->locations[x][y].typ == ROOM && !level->monsters[x][y] &&
           !level->objects[x][y] && !t_at(level, x, y) &&
           !*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP);
}

// The direction of the next step: on as before while the square ahead is free, else the
// first free one turning clockwise; DIR_NONE when the hero is walled in.
zd_direction next_direction(zd_direction heading)
{
    for (int turn = 0; turn < 8; turn++) {
        const auto dir = zd_direction((heading + turn) % 8);
        schar dx, dy, dz;
        dir_to_delta(dir, &dx, &dy, &dz);
        if (free_square(u.ux + dx, u.uy + dy))
            return dir;
    }
    return DIR_NONE;
}

struct move_game : bench_game {
    move_game() : bench_game("BenchSeedMoveCmd")
    {
        client.on_command_request([this] {
            keep_hero_alive();
            monsters = fill_with_peaceful_monsters(monsters_on_level);
        }).command("wait");
        created = created && zd_play_game(file.fd(), FM_PLAY) == GAME_DETACHED;
    }

    // Walks moves_per_load steps, each planned at its command request, timing each from the
    // end of one request to the start of the next; an error when a move did not take the
    // hero to the planned square in one turn, or the game did not detach.
    std::string walk(std::vector<double> &move_us)
    {
        std::string error;
        int left = moves_per_load;
        bench_clock::time_point sent;
        uint32_t sent_turn = 0;
        int to_x = 0, to_y = 0;
        std::function<void()> step = [&] {
            const bench_clock::time_point asked = bench_clock::now();
            if (left < moves_per_load) {
                if (moves != sent_turn + 1 || u.ux != to_x || u.uy != to_y) {
                    error = "a move did not take the hero one square on in one turn";
                    return;
                }
                move_us.push_back(std::chrono::duration<double, std::micro>(asked - sent).count());
            }
            if (left-- == 0)
                return;
            keep_hero_alive();
            heading = next_direction(heading);
            if (heading == DIR_NONE) {
                error = "the hero has nowhere free to step";
                return;
            }
            schar dx, dy, dz;
            dir_to_delta(heading, &dx, &dy, &dz);
            to_x = u.ux + dx;
            to_y = u.uy + dy;
            sent_turn = moves;
            client.command_dir("move", heading).on_command_request(step);
            sent = bench_clock::now();
        };
        client.on_command_request(step);
        if (zd_play_game(file.fd(), FM_PLAY) != GAME_DETACHED && error.empty())
            error = "the game stopped";
        return error;
    }

    int monsters = 0;
    zd_direction heading = DIR_E;
};

void BM_MoveCommandWithMonsters(benchmark::State &state)
{
    move_game game;
    if (!game.created) {
        state.SkipWithError("could not create the game");
        return;
    }
    if (game.monsters != monsters_on_level) {
        state.SkipWithError("the level has no room for the monsters");
        return;
    }
    std::vector<double> move_us;
    for (auto _ : state) {
        if (const std::string error = game.walk(move_us); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    std::nth_element(move_us.begin(), move_us.begin() + move_us.size() / 2, move_us.end());
    state.counters["median_move_us"] = move_us[move_us.size() / 2];
    state.counters["moves"] = double(move_us.size());
    state.counters["monsters"] = game.monsters;
}
BENCHMARK(BM_MoveCommandWithMonsters)->Iterations(loads)->Unit(benchmark::kMillisecond);

}  // namespace
