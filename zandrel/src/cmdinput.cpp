// Reading one command: the count, the key's binding, the direction of a movement command and
// the "Bad command" answer, until a command for the engine is found.
#include "cmdinput.h"

#include <cstdio>
#include <cstring>

#include "ascii.h"
#include "clientstate.h"
#include "dialog.h"
#include "keymap.h"
#include "layout.h"
#include "map.h"
#include "messages.h"
#include "scrivet.h"
#include "sidebar.h"
#include "status.h"

// Turns key presses into one command for the engine. get_command first answers a queued command;
// otherwise it loops over key, count, lookup, client command and direction until a command can be
// sent through answer. The queue slot, the repeat counter and the zero-time flag are shared state
// that is consumed or reset when a call starts. Keys are read through the command_keys pointers,
// so the loop does not depend on where they come from.
int repeats_remaining;

namespace {

constexpr int max_count = 65535;

int read_command_key()
{
    draw_messages_prekey(false);
    const int key = get_map_key(true, true, krc_get_command);
    draw_messages_postkey();
    return key;
}

int read_count_key(int count)
{
    char prompt[32];
    snprintf(prompt, sizeof prompt, "Count: %d", count);
    return curses_msgwin(prompt, krc_count);
}

int read_direction_key() { return get_map_key(true, false, krc_get_movecmd_direction); }

struct queued_command {
    bool pending = false;
    char name[32] = {};
    zd_cmd_arg arg{};
};
queued_command next_command;

bool is_escape(int key) { return key == 27 || key == KEY_ESCAPE; }

// Collects a count when key is bound to "repeatcount"; returns the key that ended it.
int read_count(int key, int &count)
{
    count = 0;
    if (!key_is_bound_to(key, "repeatcount"))
        return key;
    for (;;) {
        if (ascii_isdigit(key)) {
            // A digit that would take the count past 65535 is ignored: 6553 followed by 6 would be
            // 65536, so the count stays 6553. This limit also keeps the multiplication far from
            // int overflow.
            const int longer = count * 10 + (key - '0');
            if (longer <= max_count)
                count = longer;
        } else if (key == KEY_BACKSPACE) {
            count /= 10;
        }
        key = command_keys.count_key(count);
        // Backspace at a count of 0 ends the counting and is returned as an ordinary key.
        if (!ascii_isdigit(key) && !(key == KEY_BACKSPACE && count > 0))
            return key;
    }
}

void answer(void *callbackarg, command_callback callback, const char *name, const zd_cmd_arg &arg,
            unsigned flags)
{
    if (flags & CMDF_NOTIME)
        ui_flags.in_zero_time_command = true;
    if (mapwin)
        wmove(mapwin, player.y, player.x);
    // Exists only until answer returns, so the callback must not keep the pointer.
    const zd_cmd_and_arg ca{.cmd = name, .arg = arg};
    callback(&ca, callbackarg);
}

// How get_command goes on: found has a command to process, queued has one waiting in next_command,
// next_round reads a new key silently and bad prints a message first.
enum class lookup { found, queued, next_round, bad };

// The command of a key that is not a count: bound, a sidebar item's action (queued with the
// item as its argument) or a map click.
lookup command_of_key(int key, const zd_cmd_desc *&cmd)
{
    if (key == KEY_SIGNAL) {
        cmd = find_command("servercancel");
        return lookup::found;
    }
    if (key <= max_bindable_key) {
        cmd = bound_command(key);
        return cmd ? lookup::found : lookup::bad;
    }
    if (key <= last_sidebar_key)
        return item_actions_from_sidebar(static_cast<char>(key - sidebar_key_base))
                   ? lookup::queued
                   : lookup::next_round;
    return key >= map_left_first ? lookup::next_round : lookup::bad;
}

// Reads the direction of a movement command into arg; false for a bad key.
bool read_direction(const zd_cmd_desc *&cmd, zd_cmd_arg &arg)
{
    const int key = command_keys.direction_key();
    // Escape is not a bad key here: the command goes out without ARG_DIR.
    if (is_escape(key))
        return true;
    if (key == KEY_SIGNAL) {
        cmd = find_command("servercancel");
        arg = {};
        return true;
    }
    const zd_cmd_desc *dircmd = bound_command(key);
    // Only a client command marked as a move names a direction, which is then taken from the code
    // bits of its flags.
    if (!dircmd || (dircmd->flags & (cmdf_client | cmdf_client_dirs)) !=
                       (cmdf_client | cmdf_client_move))
        return false;
    arg.argtype |= ARG_DIR;
    arg.dir = static_cast<zd_direction>(dircmd->flags & cmdf_code_mask);
    return true;
}

// Answers the queued command, if there is one.
bool answer_queued(void *callbackarg, command_callback callback)
{
    if (!next_command.pending)
        return false;
    // Cleared before the callback runs, so a command queued during the callback stays pending for
    // the next request.
    next_command.pending = false;
    const zd_cmd_desc *cmd = find_command(next_command.name);
    answer(callbackarg, callback, next_command.name, next_command.arg, cmd ? cmd->flags : 0);
    return true;
}

void bad_command(int key)
{
    char text[128];
    snprintf(text, sizeof text, "Bad command: '%s'.", friendly_keyname(key));
    curses_print_message(msgc_cancelled, text);
}

} // namespace

command_key_source command_keys = {read_command_key, read_count_key, read_direction_key};

void set_next_command(std::string_view name, const zd_cmd_arg &arg)
{
    next_command.pending = true;
    // At most 31 characters are copied. string_view's copy adds no terminating null, so it is set
    // by hand.
    const size_t n = name.copy(next_command.name, sizeof next_command.name - 1);
    next_command.name[n] = '\0';
    next_command.arg = arg;
}

void get_command(void *callbackarg, command_callback callback, bool include_debug)
{
    // Saved before the reset, because "repeat" puts the old value back below.
    const int previous_repeats = repeats_remaining;
    repeats_remaining = 0;
    ui_flags.in_zero_time_command = false;
    if (answer_queued(callbackarg, callback))
        return;
    for (;;) {
        zd_cmd_arg arg{};
        const int first_key = command_keys.command_key();
        int count = 0;
        const int key = read_count(first_key, count);
        if (is_escape(key))
            continue;
        const zd_cmd_desc *cmd = nullptr;
        const lookup found = command_of_key(key, cmd);
        if (found == lookup::queued && answer_queued(callbackarg, callback))
            return;
        if (found == lookup::next_round || found == lookup::queued)
            continue;
        if (found == lookup::bad) {
            bad_command(first_key);
            continue;
        }
        // A client command is run here and may leave a different command to send, or none, in
        // which case the next key is read.
        if (cmd->flags & cmdf_client) {
            handle_internal_cmd(&cmd, &arg, include_debug);
            if (!cmd)
                continue;
        }
        // A count of 20 becomes arg.limit for a command that takes a limit; for another command it
        // becomes repeats_remaining.
        if (count >= 1 && (cmd->flags & ARG_LIMIT)) {
            arg.argtype |= ARG_LIMIT;
            arg.limit = count;
        } else {
            repeats_remaining = count;
        }
        if (!strcmp(cmd->name, "redraw")) {
            clear();
            refresh();
            rebuild_ui();
        } else if (!strcmp(cmd->name, "repeat")) {
            repeats_remaining = previous_repeats;
        }
        // A direction already present in arg is kept, and no further key is read for it.
        if ((cmd->flags & CMDF_MOVE) && (cmd->flags & ARG_DIR) && !(arg.argtype & ARG_DIR) &&
            !read_direction(cmd, arg)) {
            bad_command(first_key);
            continue;
        }
        answer(callbackarg, callback, cmd->name, arg, cmd->flags);
        return;
    }
}
