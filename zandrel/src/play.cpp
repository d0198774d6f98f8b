// The play loop, the end of a play call and the answers to the engine's command requests.
#include "play.h"

#include "clientstate.h"
#include "cmdinput.h"
#include "dialog.h"
#include "gamedirs.h"
#include "gamewin.h"
#include "getline.h"
#include "getpos.h"
#include "impossible.h"
#include "keywait.h"
#include "layout.h"
#include "map.h"
#include "menu.h"
#include "messages.h"
#include "options.h"
#include "play_files.h"
#include "sidebar.h"
#include "smallprocs.h"
#include "status.h"
#include "tiles.h"
#include "topten.h"
#include "zandrel_client.h"

#include <fcntl.h>

// Runs a game by calling the engine or server repeatedly until a play call ends for good, then
// reports how it ended. play_local_file opens the log and the windows around playgame, which makes
// the calls through this pointer and lets continue_after decide on another round. During a call
// the engine asks for commands through curses_request_command, which answers with a welcome, a
// repetition or a new command from the player. The follow modes in ui_flags link the rounds:
// continue_after changes the current mode, and the next call uses it.
int (*play_game_call)(int, zd_followmode) = zdnet_play_game;

namespace {

// Counts the failed calls in a row that end the game: the first two network errors lead to another
// call, the third is returned. A restart or a change of mode fills the count up again.
constexpr int network_attempts = 3;

// 0 from the start of a playgame call until its first command request was answered.
bool welcomed;

void answer_plain(const char *cmd, void *callbackarg, void (*callback)(const zd_cmd_and_arg *, void *))
{
    const zd_cmd_and_arg ca{.cmd = cmd, .arg = {}};
    callback(&ca, callbackarg);
}

// Whether a repetition is over: counts one down and tells whether a new command is needed.
bool repetition_ends()
{
    // Without a running count, each completed command needs a new one. With 3 left, completed
    // requests give "repeat", "repeat" and then a new command.
    if (repeats_remaining == 0)
        return true;
    return --repeats_remaining == 0;
}

// The next follow mode after a play call ended with status, or false to return it.
bool continue_after(zd_play_status status, int &attempts)
{
    switch (status) {
    case RESTART_PLAY:
    case CLIENT_RESTART:
        attempts = network_attempts;
        return true;
    case REPLAY_FINISHED:
        // Outside replay mode this status makes no sense, so it is returned and the game ends.
        if (ui_flags.current_followmode != FM_REPLAY) {
            curses_raw_print("Error: We reached the end of a replay, but weren't replaying?");
            return false;
        }
        // Still having replay as the available mode means there is no live game to move on to, so
        // the replay is played again. Otherwise the client switches to playing or watching live.
        if (ui_flags.available_followmode == FM_REPLAY) {
            ui_flags.gameload_message = "That was the end of the replay.";
        } else {
            ui_flags.current_followmode = ui_flags.available_followmode;
            ui_flags.gameload_message =
                ui_flags.current_followmode == FM_PLAY
                    ? "The replay has caught up to the current situation of the game.  You are "
                      "now playing live."
                    : "The replay has caught up to the current situation of the game.  You are "
                      "now watching live.";
        }
        attempts = network_attempts;
        return true;
    case GAME_DETACHED:
        // With both modes equal, the detachment is a real departure. If they differ, the call
        // ended so that the game can go on in the available mode.
        if (ui_flags.current_followmode == ui_flags.available_followmode)
            return false;
        ui_flags.current_followmode = ui_flags.available_followmode;
        attempts = network_attempts;
        return true;
    case ERR_NETWORK_ERROR:
        // Counts down first: from 3 the results are 2, 1 and 0, and at 0 the error is returned.
        return --attempts > 0;
    default:
        return false;
    }
}

void report(const char *line) { curses_raw_print(line); }

} // namespace

void curses_request_command(zd_bool debug, zd_bool completed, zd_bool interrupted,
                            void *callbackarg, void (*callback)(const zd_cmd_and_arg *, void *))
{
    // The flag is cleared in playgame before its loop, so a call repeated after a restart or
    // network error is not welcomed again.
    if (!welcomed) {
        welcomed = true;
        answer_plain("welcome", callbackarg, callback);
        return;
    }
    // An interruption asks for a new command at once. Without a count, a completed command asks
    // for a new one, while an unfinished one is repeated until it completes or is interrupted.
    // With a count, both use up one repetition and ask when it reaches 0.
    bool new_command;
    if (interrupted)
        new_command = true;
    else if (completed)
        new_command = repetition_ends();
    else
        new_command = repeats_remaining != 0 && --repeats_remaining == 0;
    // A key pressed during a long repetition interrupts it; the key itself is used up.
    if (!new_command && settings.animation != ANIM_INSTANT &&
        get_map_key(true, true, krc_interrupt_long_action) != -1)
        new_command = true;
    if (new_command)
        get_command(callbackarg, callback, debug);
    else
        answer_plain("repeat", callbackarg, callback);
}

zd_play_status playgame(int fd_or_gameno, zd_followmode mode)
{
    welcomed = false;
    ui_flags.gameload_message.clear();
    // Stays set across all rounds of the loop. Other code depends on it: the options menu, for
    // one, does not write the game option file while it is set.
    game_is_running = true;
    ui_flags.current_followmode = mode;
    // Both modes start equal, so a detachment ends the game unless the available mode was changed
    // in the meantime.
    ui_flags.available_followmode = mode;
    int attempts = network_attempts;
    zd_play_status status;
    do {
        ui_flags.in_zero_time_command = false;
        // The mode is read anew in each round because continue_after may have switched it.
        status = static_cast<zd_play_status>(play_game_call(fd_or_gameno, ui_flags.current_followmode));
        // Comes before the decision to go on, so windows left by one call do not stay open into
        // the next.
        delete_all_gamewins();
    } while (continue_after(status, attempts));
    game_is_running = false;
    // A hang-up left the game: the terminal is gone, so the client is too.
    if (ui_flags.done_hup > 0)
        end_after_hang_up();
    // REPLAY_FINISHED gets here just in the case continue_after already reported. As a detachment
    // it passes game_ended quietly instead of reaching its default branch.
    return status == REPLAY_FINISHED ? GAME_DETACHED : status;
}

void game_ended(zd_play_status status, const std::string *path, bool net)
{
    switch (status) {
    // These endings need no message and leave the file where it is.
    case GAME_DETACHED:
    case GAME_ALREADY_OVER:
    case ERR_RECOVER_REFUSED:
        break;
    case GAME_OVER: {
        show_topten(player.plname, settings.end_top, settings.end_around, settings.end_own);
        std::string save_folder, log_folder;
        // A null path means there is no local file to move. The prefix is tested here as well as
        // in move_to_log_folder because that function also returns false for a file outside the
        // save folder, which would bring up the wrong message.
        if (path && get_gamedir(SAVE_DIR, save_folder) && get_gamedir(LOG_DIR, log_folder) &&
            path->compare(0, save_folder.size(), save_folder) == 0 &&
            !move_to_log_folder(*path, save_folder, log_folder))
            report("The finished game stays in the save folder: the log folder already has a "
                   "game of that name.");
        break;
    }
    case ERR_BAD_ARGS:
        report("Error: Could not find the save file.");
        break;
    case ERR_BAD_FILE:
        report("Error: This does not look like a Zandrel Oskel save file.");
        break;
    case ERR_IN_PROGRESS:
        report("Error: Could not attach to the game file.");
        report("(Maybe someone else is playing it, or a server restarted?)");
        break;
    case ERR_RESTORE_FAILED:
        report("Error: This game requires manual recovery.");
        report(net ? "Please contact the server administrator."
                   : "If you cannot recover it yourself, contact the Zandrel 4 developers for "
                     "advice.");
        break;
    case ERR_NETWORK_ERROR:
        report("Error: Could not re-establish connection to server.");
        break;
    case ERR_CREATE_FAILED:
        report("Error: Could not create the save file.");
        break;
    // Statuses that continue_after handles by playing on, such as RESTART_PLAY, would end up here.
    default:
        curses_impossible("Game ended in an impossible way?");
        break;
    }
}

void play_local_file(const std::string &path, zd_followmode mode)
{
    // A file that cannot be opened still goes to the play call, which reports it.
    const unique_fd fd(open(path.c_str(), O_RDWR | O_CLOEXEC));
    create_game_windows();
    const zd_play_status status = playgame(fd.get(), mode);
    // The game windows go before the end is reported, so the messages and the score list of
    // game_ended are not drawn among them. The descriptor stays open until this function returns,
    // so a finished game is moved by its path while still open.
    destroy_game_windows();
    discard_message_history(0);
    game_ended(status, &path, false);
}

// The designators have to follow the order in which zd_window_procs declares its members, and a
// slot left out would be null.
const zd_window_procs curses_windowprocs = {
    .win_pause = curses_pause,
    .win_display_buffer = curses_display_buffer,
    .win_update_status = curses_update_status,
    .win_print_message = curses_print_message,
    .win_request_command = curses_request_command,
    .win_display_menu = curses_display_menu,
    .win_display_objects = curses_display_objects,
    .win_list_items = curses_list_items,
    .win_update_screen = curses_update_screen,
    .win_raw_print = curses_raw_print,
    .win_query_key = curses_query_key_game,
    .win_getpos = curses_getpos,
    .win_getdir = curses_getdir,
    .win_yn_function = curses_yn_function_game,
    .win_getlin = curses_getline,
    .win_delay = curses_delay_output,
    .win_load_progress = curses_load_progress,
    .win_level_changed = curses_notify_level_changed,
    .win_outrip = curses_outrip,
    .win_server_cancel = curses_server_cancel,
};
