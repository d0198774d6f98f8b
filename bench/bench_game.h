#pragma once
// A fresh game of a human Barbarian in its own log file, played through the scripted test
// client, for the benchmarks that time whole commands or engine calls inside a real game.

#include <cstring>
#include <functional>

#include "flag.h"
#include "script_client.h"
#include "zandrel.h"

struct bench_game {
    // seed: the game's 16 letters. The engine leaves out a longer seed and plays a random
    // game, which no two runs would time alike, so such a game counts as not created.
    explicit bench_game(const char *seed)
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts;
        opts.set_string("name", "Bench").set_enum("role", 1).set_enum("race", 0);
        opts.set_enum("gender", 0).set_enum("align", 0).set_string("seed", seed);
        created = std::strlen(seed) == seed_text_length &&
                  zd_create_game(file.fd(), opts.get()) == ZDCREATE_OK;
    }
    ~bench_game() { zd_lib_exit(); }
    bench_game(const bench_game &) = delete;
    bench_game &operator=(const bench_game &) = delete;

    // Loads the game, runs action at the first command request and leaves the game saved;
    // false when the game ended instead.
    bool run_inside(std::function<void()> action)
    {
        client.on_command_request(std::move(action));
        return zd_play_game(file.fd(), FM_PLAY) == GAME_DETACHED;
    }

    script_client client;
    game_file file{client};
    bool created = false;
};

// Fed and healed, so that a benchmark that waits or walks for thousands of turns never ends
// its game by hunger or a stray attack.
void keep_hero_alive();
// Adds monsters to the hero's level until it holds total living ones (the hero's pet and
// the level's own included) and makes all but the pet peaceful, so that no turn is turned
// into a fight; the number the level holds, less than total when no room was left.
int fill_with_peaceful_monsters(int total);
// Makes levels, dungeon by dungeon from the top, until the game holds count of them, as if
// the hero had visited them; the number it holds.
int make_levels_up_to(int count);
