#pragma once
// A fresh game of a human Barbarian in its own log file, played through the scripted test
// client, for the benchmarks that time whole commands.

#include "script_client.h"
#include "zandrel.h"

struct bench_game {
    explicit bench_game(const char *seed)
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts;
        opts.set_string("name", "Bench").set_enum("role", 1).set_enum("race", 0);
        opts.set_enum("gender", 0).set_enum("align", 0).set_string("seed", seed);
        created = zd_create_game(file.fd(), opts.get()) == ZDCREATE_OK;
    }
    ~bench_game() { zd_lib_exit(); }
    bench_game(const bench_game &) = delete;
    bench_game &operator=(const bench_game &) = delete;

    script_client client;
    game_file file{client};
    bool created = false;
};
