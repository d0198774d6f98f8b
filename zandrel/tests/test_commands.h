#pragma once
// A small engine command list for the command-input tests: a few commands of each kind the
// client treats apart (counted, movement, directional, Meta-key, zero-time).

#include <iterator>

#include "keymap.h"
#include "zandrel_types.h"

// clang-format off
inline const zd_cmd_desc test_commands[] = {
//   name         description                defkey  altkey  flags
    {"apply",     "apply a tool",            'a',    0,      ARG_OBJ},
    {"adjust",    "adjust inventory",        0xE1,   0,      ARG_OBJ | CMDF_EXT},
    {"search",    "search nearby",           's',    0,      ARG_LIMIT},
    {"wait",      "rest a turn",             '.',    0,      ARG_LIMIT},
    {"move",      "move one step",           0,      0,      ARG_DIR | ARG_LIMIT | CMDF_MOVE},
    {"run",       "run",                     0,      0,      ARG_DIR | CMDF_MOVE},
    {"go",        "go",                      'g',    'G',    ARG_DIR | CMDF_MOVE},
    {"moveonly",  "move without fighting",   'm',    0,      ARG_DIR | ARG_LIMIT | CMDF_MOVE},
    {"fight",     "fight",                   'F',    0,      ARG_DIR},
    {"inventory", "show inventory",          'i',    0,      CMDF_NOTIME},
    {"takeoff",   "take off armour",         'T',    'R',    ARG_OBJ},
    {"save",      "engine save",             'S',    0,      CMDF_INTERNAL},
    {"repeat",    "repeat the last command", 0x01,   0,      CMDF_INTERNAL},
};
// clang-format on

// The list above as the engine's commands, with the default key map over it.
inline void load_test_commands()
{
    set_engine_commands(test_commands, static_cast<int>(std::size(test_commands)));
    init_keymap();
}
