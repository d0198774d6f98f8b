// The engine's front door: starting and ending the library, the banner, leaving a running
// game, and the reset shared by creating and loading a game. Creation and play have units of
// their own.

#include "allmain.h"

#include <cstdlib>
#include <cstring>

#include "artifact.h"
#include "checkpoint.h"
#include "display.h"
#include "dlb.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "files.h"
#include "gamestate.h"
#include "log.h"
#include "makemon.h"
#include "objclass.h"
#include "options.h"
#include "permonst.h"
#include "terrain.h"
#include "track.h"
#include "vision.h"
#include "zandrel.h"
#include "zandrel_types.h"

zd_window_procs windowprocs;
char *fqn_prefix[PREFIX_COUNT];
xmalloc_block *api_blocklist;

namespace {

constexpr const char *copyright_banner[] = {
    "Zandrel Oskel 4.3.0.4, a turn-based dungeon game.",
    "Copyright (c) the Zandrel developers; free software under the MIT licence.",
    "There is no warranty; see the licence text for the terms.",
    nullptr,
};
static_assert(std::size(copyright_banner) == 4);

void free_path_prefixes()
{
    for (char *&prefix : fqn_prefix) {
        std::free(prefix);
        prefix = nullptr;
    }
}

char *duplicate_or_null(const char *text) { return text ? strdup(text) : nullptr; }

// The exit types as zd_exit_game carries them out while a game runs; each ends in terminate.
[[noreturn]] void leave_running_game(int exit_type)
{
    if (program_state.followmode != FM_PLAY && exit_type != EXIT_RESTART)
        exit_type = EXIT_SAVE;
    switch (exit_type) {
    case EXIT_SAVE:
        if (program_state.followmode == FM_PLAY)
            log_game_state();
        terminate(GAME_DETACHED);
    case EXIT_QUIT:
        done_noreturn(QUIT);
    case EXIT_PANIC:
        paniclog("ui_problem", "Unspecified UI problem.");
        terminate(GAME_DETACHED);
    default:
        terminate(CLIENT_RESTART);
    }
}

bool known_exit_type(int exit_type) { return exit_type >= EXIT_SAVE && exit_type <= EXIT_RESTART; }

}  // namespace

extern "C" {

void zd_lib_init(const zd_window_procs *procs, const char *const *paths)
{
    run_checkpointed(
        [&] {
            if (procs)
                windowprocs = *procs;
            free_path_prefixes();
            for (int i = 0; i < PREFIX_COUNT; i++)
                fqn_prefix[i] = paths ? duplicate_or_null(paths[i]) : nullptr;
            // No code running before a game exists may see a dead hero.
            u.uhp = 1;
        },
        [](int) {});
}

void zd_lib_exit(void)
{
    xmalloc_cleanup(&api_blocklist);
    free_path_prefixes();
}

const char *const *zd_get_copyright_banner(void) { return copyright_banner; }

zd_bool zd_exit_game(int exit_type)
{
    return run_checkpointed(
        [&]() -> zd_bool {
            xmalloc_cleanup(&api_blocklist);
            if (!program_state.game_running)
                terminate(GAME_ALREADY_OVER);
            if (!known_exit_type(exit_type))
                return 0;
            leave_running_game(exit_type);
        },
        [](int) -> zd_bool { return 1; });
}

}  // extern "C"

void startup_common(bool including_program_state)
{
    reset_encumber_msg();
    init_objlist();
    init_artilist();
    reset_rndmonst(NON_PM);
    free_dungeon();
    initoptions();
    dlb_init();
    if (including_program_state) {
        vision_init();
        cls();
    }
    initrack();
}
