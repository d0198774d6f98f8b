// The entry of zdoskel: the rendering library, the command line, the options, the engine and
// the screen come up in a fixed order, then the main menu runs until the player quits.
#include <array>
#include <cstdlib>
#include <ctime>

#include "clientstate.h"
#include "cmdline.h"
#include "dialog.h"
#include "gamepaths.h"
#include "keymap.h"
#include "keyreq.h"
#include "mainmenu.h"
#include "options.h"
#include "play.h"
#include "screen.h"
#include "scrivet.h"
#include "status.h"
#include "tiles.h"
#include "zandrel.h"
#include "netgame.h"

namespace {

// Hands the engine its path prefixes; it copies them, so they go right after.
void start_engine(const char *argv0, bool &options_read)
{
    const game_paths paths = init_game_paths(argv0);
    std::array<const char *, PREFIX_COUNT> prefixes;
    for (size_t i = 0; i < prefixes.size(); i++)
        prefixes[i] = paths[i].c_str();
    zd_lib_init(&curses_windowprocs, prefixes.data());
    init_curses_ui(paths[DATAPREFIX].c_str());
    options_read = read_zd_config();
}

[[noreturn]] void shut_down()
{
    exit_curses_ui();
    zd_lib_exit();
    free_displaychars();
    free_options();
    exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    srand(static_cast<unsigned>(time(nullptr)));
    initialize_scrivet(&argc, argv);
    process_args(argc, argv);
    init_options();

    bool options_read = false;
    start_engine(argv[0], options_read);
    // The screen start reset the game mode: the switches take effect again.
    process_args(argc, argv);
    init_displaychars();
    if (!options_read) {
        curses_msgwin("Could not initialize game options!", krc_notification);
        shut_down();
    }

    const title_texts texts = make_title_texts();
    if (ui_flags.connection_only) {
        netgame();
    } else {
        load_keymap();
        mainmenu_loop(texts);
    }
    shut_down();
}
