#pragma once
// The key-map menus: the lists of commands with their keys, the bindings of one command, the
// reset to the defaults and the mass rebinds of whole layouts.

#include <string>

#include "zandrel_types.h"

// The ids of the "Keymap" menu's rows; any other id stands for a command.
enum keymap_action {
    KEYMAP_ACTION_BEGIN = -10000,
    KEYMAP_ACTION_RESET_ALL = -9999,
    KEYMAP_ACTION_MASSREBIND_VI = -9998,
    KEYMAP_ACTION_MASSREBIND_DIGITS = -9997,
    KEYMAP_ACTION_MASSREBIND_MODIF = -9996,
    KEYMAP_ACTION_MASSREBIND_AXWD = -9995,
    KEYMAP_ACTION_MASSREBIND_DVORAK = -9994,
    KEYMAP_ACTION_ALL_SUBMENU = -9993,
    KEYMAP_ACTION_DEBUG_SUBMENU = -9992,
    KEYMAP_ACTION_UI_SUBMENU = -9991,
    KEYMAP_ACTION_GAME_SUBMENU = -9990,
};

// With readonly the list of every command and its keys; otherwise the "Keymap" menu. The
// key-map file is written when it is left.
void show_keymap_menu(bool readonly);
// "Key bindings for %s": delete a key, add one, and the extended-command flag.
void command_settings_menu(zd_cmd_desc *cmd);

// A pick-one menu from lines: "#text" a heading, "[k]text" a choice with id and key k,
// ":text" and any other line plain text. The chosen letter, or MENU_CANCELLED.
int simple_dialog(const char *title, const char *const *lines);

// One mass-rebind dialog: its explanation and choices, then the chosen effect.
void mass_rebind_dialog(keymap_action dialog);
// The default key map with the extended flags the engine gives its commands.
void reset_keymap();
// The effect of one choice of a mass-rebind dialog; false for a choice that has none.
bool apply_mass_rebind(keymap_action dialog, char choice);

// The Ctrl- and Shift- forms of a key: letters become control or capital letters, named keys
// get the modifier bit, and other characters have none (0).
int guess_ctrl_key(int key);
int guess_shift_key(int key);

// The names of the keys bound to cmd in ascending order, at most 24 characters, cut with
// " ..." when they do not all fit.
std::string command_key_list(const zd_cmd_desc *cmd);
