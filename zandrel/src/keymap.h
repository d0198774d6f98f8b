#pragma once
// The client's command lists and key map: the engine's commands, the client's own commands,
// and which key runs which. The key-map file is keymap_file.cpp.

#include <span>
#include <string_view>

#include "zandrel_types.h"

// Keys 0 to 0x3dff can be bound; the client's own key numbers start above.
constexpr int max_bindable_key = 0x3dff;
constexpr int keymap_size = max_bindable_key + 1;
constexpr int sidebar_key_base = 0x3dff; // plus the letter of a sidebar item
constexpr int last_sidebar_key = 0x3e7e;
constexpr int alt_bit = 0x1000;

// Bits of a client command's flags beside the engine's.
constexpr unsigned cmdf_client = 0x80000000u;
constexpr unsigned cmdf_client_move = 0x10000000u;
constexpr unsigned cmdf_client_run = 0x20000000u;
constexpr unsigned cmdf_client_go = 0x40000000u;
constexpr unsigned cmdf_client_dirs = cmdf_client_move | cmdf_client_run | cmdf_client_go;
constexpr unsigned cmdf_code_mask = 0x0fffffffu;

// What a client command that is not a direction does (the low bits of its flags).
enum internal_commands {
    UICMD_OPTIONS = 11,
    UICMD_EXTCMD = 12,
    UICMD_HELP = 13,
    UICMD_MAINMENU = 14,
    UICMD_DETACH = 15,
    UICMD_STOP = 16,
    UICMD_PREVMSG = 17,
    UICMD_WHATDOES = 18,
    UICMD_TOGGLEPICKUP = 19,
    UICMD_REPEATCOUNT = 20,
    UICMD_NOTHING = 21,
    UICMD_SERVERCANCEL = 22,
};

// The bound command of each key, null where unbound; entries point into the two lists.
extern const zd_cmd_desc *keymap[keymap_size];

// The engine's commands (a private copy made by load_keymap) and the client's 38 commands.
std::span<zd_cmd_desc> engine_commands();
std::span<zd_cmd_desc> builtin_commands();

// The engine's command of that name, else the client's, else null (names compare exactly).
zd_cmd_desc *find_command(std::string_view name);
// The command bound to key, null for unbound keys and keys outside the map.
const zd_cmd_desc *bound_command(int key);
bool key_is_bound_to(int key, std::string_view name);

// Replaces the engine command list by a copy of commands (count entries).
void set_engine_commands(const zd_cmd_desc *commands, int count);
// Replaces the whole map by the default bindings.
void init_keymap();
// The engine's command list, the defaults, then the key-map file over them.
void load_keymap();
void free_keymap();

// The direction of a key bound to a move, go or run command, with range set to the distance
// the command goes (1 move, 4 go, 8 run); DIR_SELF, range untouched, for the keys of "wait"
// and "search"; DIR_NONE for other keys.
zd_direction key_to_dir(int key, int &range);
// The direction a direction prompt reads from a key: those of key_to_dir, and 5 on either
// keyboard for the hero's own square. DIR_NONE for other keys.
zd_direction prompt_direction(int key);
