// The fixed names of brandings, substitutions, swallow-frame pieces and effects.
#include "brandings.h"

// clang-format off
const std::array<const char *, zdcurses_branding_count + 1> zdcurses_branding_names = {
    "remembered as stepped on", "remembered as locked", "remembered as unlocked",
    "remembered as trapped", "monster is tame", "monster is peaceful", "monster is detected",
    "monster is ridden", nullptr,
};

// Bit i of a substitution mask; the groups of bits exclude each other within a group.
const std::array<const char *, num_substitutions + 1> zdcurses_sub_names = {
    // level kinds, bits 0-12
    "default", "zuvizade", "questhome", "mine", "sokoban", "rogue", "knox", "questfill1",
    "questlocate", "questfill2", "questgoal", "vlad", "astral",
    // lighting, bits 13-14
    "lit", "unlit",
    // an object drawn as the monster it shows, bits 15-17
    "corpse", "statue", "figurine",
    // the hero's role, bits 18-30
    "arc", "bar", "cav", "hea", "kni", "mon", "pri", "ran", "rog", "sam", "tou", "val", "wiz",
    // the hero's gender, bits 31-32
    "female", "male",
    // the hero's race, bits 33-37
    "human", "gnome", "elf", "orc", "dwarf",
    nullptr,
};

const std::array<const char *, num_swallow_names> zdcurses_swallow_names = {
    "swallow top left", "swallow top center", "swallow top right", "swallow middle left",
    "swallow middle right", "swallow bottom left", "swallow bottom center", "swallow bottom right",
};

const std::array<const char *, num_effect_names> zdcurses_effect_names = {
    "dig beam", "flash beam", "thrown boomerang, open left", "thrown boomerang, open right",
    "magic shield 1", "magic shield 2", "magic shield 3", "magic shield 4", "gas cloud",
};
// clang-format on
