// Playing a game: the checks before the checkpoint, loading, the command loop in the four
// follow modes, and how the status that ended the game call becomes its result.

#include <cstring>
#include <string>

#include "playgame.h"
#include "allmain.h"
#include "botl.h"
#include "checkpoint.h"
#include "cmd.h"
#include "display.h"
#include "dungeon.h"
#include "files.h"
#include "flag.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "invent_look.h"
#include "log.h"
#include "messagechannel.h"
#include "messages.h"
#include "prop.h"
#include "replay.h"
#include "turnloop.h"
#include "vision.h"
#include "zandrel.h"
#include "zandrel_types.h"

namespace {

// The direction as the client or the log sent it, read as a plain number: a value outside the
// enumeration may not even be loaded as a zd_direction.
int raw_direction(const zd_cmd_arg &arg)
{
    int dir;
    static_assert(sizeof dir == sizeof arg.dir);
    std::memcpy(&dir, &arg.dir, sizeof dir);
    return dir;
}

bool direction_in_table(int dir) { return dir >= DIR_NONE && dir <= DIR_SELF; }

struct next_command {
    zd_cmd_and_arg cmd{};
    bool from_client = false;
};

// A game found finished before loading in play or watch mode is replayed from turn 1, and
// the player is told so.
void load_game(int fd, bool ended_before_loading)
{
    init_data(true);
    startup_common(true);
    log_init(fd);
    if (program_state.followmode == FM_RECOVERQUIT)
        log_maybe_undo_quit();
    if (ended_before_loading)
        log_sync(1, TLU_TURNS, false);
    else
        log_sync(0, TLU_EOF, false);
    update_whereis(program_state.followmode == FM_PLAY);
    program_state.catching_up = program_state.followmode == FM_PLAY && log_input_pending();

    program_state.game_running = 1;
    pre_move_tasks(false, true, false);
    redraw_game();
    if (ended_before_loading) {
        pline(msgc_saveload, "This game ended while you were loading it.");
        pline(msgc_saveload, "Loading in replay mode instead.");
    }
}

next_command ask_client(bool completed)
{
    next_command next;
    next.from_client = true;
    windowprocs.win_request_command(flags.debug, completed, flags.interrupted, &next.cmd,
                                    msg_request_command_callback);
    return next;
}

[[noreturn]] void recoverquit_out_of_commands()
{
    paniclog("recoverquit", "FM_RECOVERQUIT needed a command");
    windowprocs.win_raw_print(
        "Could not recover this game; the game over sequence did not replay correctly.");
    terminate(GAME_ALREADY_OVER);
}

next_command choose_command()
{
    next_command next;
    zd_followmode mode = program_state.followmode;
    if (u_helpless(hm_all)) {
        next.cmd.cmd = "wait";
        return next;
    }
    bool log_continues = flags.incomplete && !flags.interrupted;
    if (mode == FM_REPLAY && !log_continues)
        return ask_client(true);
    if (log_replay_command(&next.cmd))
        return next;
    if (mode == FM_RECOVERQUIT)
        recoverquit_out_of_commands();
    return ask_client(mode != FM_PLAY || !flags.incomplete);
}

// The table index of a command read back from the log: a name the table lacks is damage.
int replayed_command_idx(const char *name)
{
    int idx = get_command_idx(name);
    if (idx < 0)
        panic("Invalid command '%s' replayed from save file", name);
    return idx;
}

// Outside play mode the client only looks on: zero-time commands run, a direction moves a
// replay, "grope" moves to a turn, and everything else is refused.
void filter_onlooker_command(int idx, const zd_cmd_and_arg &cmd)
{
    const cmd_desc &desc = command_at(idx);
    zd_followmode mode = program_state.followmode;
    if (desc.flags & CMDF_NOTIME)
        execute_command(idx, cmd.arg, true);
    else if (mode == FM_REPLAY && (cmd.arg.argtype & ARG_DIR))
        navigate_replay(raw_direction(cmd.arg));
    else if (!std::strcmp(desc.name, "grope"))
        goto_turn_prompt();
    else if ((desc.flags & CMDF_INTERNAL) || !desc.func)
        return;
    else
        pline(msgc_cancelled, "Command '%s' is unavailable while %s.", desc.name,
              mode == FM_WATCH ? "watching" : "replaying");
}

[[noreturn]] void command_loop()
{
    for (;;) {
        next_command next = choose_command();
        const char *name = next.cmd.cmd ? next.cmd.cmd : "";
        int idx = next.from_client ? get_command_idx(name) : replayed_command_idx(name);
        if (idx < 0)
            pline(msgc_mispaste, "Unrecognised command '%s'", name);
        else if (next.from_client && program_state.followmode != FM_PLAY)
            filter_onlooker_command(idx, next.cmd);
        else
            execute_command(idx, next.cmd.arg, next.from_client);
    }
}

// A status that no road into the checkpoint should carry means a fault in the engine.
zd_play_status play_status_of(int status)
{
    if (status >= GAME_DETACHED && status <= ERR_RECOVER_REFUSED)
        return static_cast<zd_play_status>(status);
    paniclog("panic", "impossible program termination");
    pline(msgc_emergency, "Internal error: program terminated in an impossible way.");
    xmalloc_cleanup(&turnstate.message_chain);
    return GAME_DETACHED;
}

}  // namespace

void execute_command(int idx, zd_cmd_arg arg, bool from_client)
{
    const cmd_desc &desc = command_at(idx);
    bool zero_time = desc.flags & CMDF_NOTIME;
    bool internal = desc.flags & CMDF_INTERNAL;
    bool playing = program_state.followmode == FM_PLAY;
    arg.argtype &= desc.flags;
    // Directions come from the client or the log: one outside the table means none.
    if ((arg.argtype & ARG_DIR) && !direction_in_table(raw_direction(arg)))
        arg.argtype &= ~ARG_DIR;
    boolean was_incomplete = flags.incomplete;
    boolean was_interrupted = flags.interrupted;

    bool between_actions = flags.interrupted && !flags.incomplete && flags.occupation == occ_none;
    if (playing && zero_time && !internal && !between_actions) {
        // The boundary after "interrupt" frees the arena that holds the argument's text.
        std::string text = (arg.argtype & ARG_STR) && arg.str ? arg.str : "";
        interrupt_action();
        if (arg.argtype & ARG_STR)
            arg.str = msg_from_string(text.c_str());
    }
    if (!internal && !(zero_time && playing)) {
        flags.incomplete = false;
        flags.interrupted = false;
        flags.occupation = occ_none;
    }

    program_state.in_zero_time_command = zero_time;
    if (!u_helpless(hm_all)) {
        log_record_command(desc.name, &arg);
        log_time_line();
    }
    command_input(idx, &arg);
    if (from_client && !playing) {
        flags.incomplete = was_incomplete;
        flags.interrupted = was_interrupted;
    }
    program_state.in_zero_time_command = false;

    if (zero_time) {
        if (!flags.incomplete)
            log_revert_command(desc.name);
    } else if (!(flags.incomplete && !flags.interrupted) && !u_helpless(hm_all)) {
        neutral_turnstate_tasks();
    }
}

void interrupt_action()
{
    flags.incomplete = false;
    flags.interrupted = false;
    flags.occupation = occ_none;
    zd_cmd_arg empty{};
    log_record_command("interrupt", &empty);
    log_time_line();
    command_input(get_command_idx("interrupt"), &empty);
    neutral_turnstate_tasks();
}

void redraw_game()
{
    // Outside any command, after a load or at a replay stop: the game must go on unchanged.
    // Drawing writes the hero's map memory from what is in sight now, where the game itself
    // may not have drawn yet; play and the replay of its log stop at different places, so a
    // game that stands at its snapshot (not in the middle of an action) goes on from it.
    const bool at_snapshot = game_matches_snapshot(nullptr);
    {
        zero_time_scope no_game_time;
        vision_reset();
        doredraw();
        notify_levelchange(&u.uz);
        bot();
        flush_screen();
        update_inventory();
        update_location(false);
    }
    if (at_snapshot)
        load_gamestate_from_binary_save(true);
}

void replay_recorded_command()
{
    zd_cmd_and_arg cmd{};
    if (!log_replay_command(&cmd))
        return;
    execute_command(replayed_command_idx(cmd.cmd ? cmd.cmd : ""), cmd.arg, false);
}

extern "C" zd_play_status zd_play_game(int fd, zd_followmode followmode)
{
    if (fd < 0)
        return ERR_BAD_ARGS;
    bool ended_before_loading = false;
    switch (log_header_status(fd)) {
    case LS_INVALID:
        return ERR_BAD_FILE;
    case LS_CRASHED:
        return ERR_RESTORE_FAILED;
    case LS_IN_PROGRESS:
        return ERR_IN_PROGRESS;
    case LS_DONE:
        if (followmode == FM_PLAY || followmode == FM_WATCH) {
            followmode = FM_REPLAY;
            ended_before_loading = true;
        }
        break;
    case LS_SAVED:
        break;
    }

    program_state.followmode = followmode;
    return run_checkpointed(
        [&]() -> zd_play_status {
            load_game(fd, ended_before_loading);
            command_loop();
        },
        [](int status) {
            zd_play_status result = play_status_of(status);
            program_state.game_running = 0;
            log_uninit();
            return result;
        });
}
