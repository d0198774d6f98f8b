#pragma once
// Command input: keys read through the key map until they make one command for the engine,
// with repeat counts and direction keys, and the client's own commands run on the way.

#include <string_view>

#include "zandrel_types.h"

using command_callback = void (*)(const zd_cmd_and_arg *cmd, void *arg);

// How many more times the last command is answered with "repeat".
extern int repeats_remaining;

// Where get_command reads its keys; tests replace it.
struct command_key_source {
    int (*command_key)();               // the key that starts a command
    int (*count_key)(int count);        // the next key while "Count: %d" is shown
    int (*direction_key)();             // the direction of a movement command
};
extern command_key_source command_keys;

// Answers a command request: calls callback exactly once with the command and callbackarg.
void get_command(void *callbackarg, command_callback callback, bool include_debug);
// Queues one command for the next get_command; the argument's text is not copied.
void set_next_command(std::string_view name, const zd_cmd_arg &arg);

// Runs a client command; cmd then holds the command to send, or null.
void handle_internal_cmd(const zd_cmd_desc **cmd, zd_cmd_arg *arg, bool include_debug);
// The in-game main menu: the command to send, or null.
const zd_cmd_desc *show_mainmenu(bool inside_another_command, bool include_debug);
// "Do you want to stop playing?": leaves the game when the player says so.
void save_menu();
// What closing a game leaves behind, in the save menu's words.
inline constexpr const char *save_kept_rows[] = {"Your save file will remain stored on disk, and",
                                                 "you can resume the game later."};
// A command key pressed while a prompt waits: the save and main menus can run meanwhile.
void handle_nested_key(int key);
// "What command?": names the command bound to the next key.
void show_whatdoes();
