#pragma once
// Character selection: the hero's role, race, gender and alignment from the presets, with
// questions for whatever is still open.

#include <array>
#include <string>
#include <vector>

#include "zandrel_types.h"

// The axes of a character, in the order they are settled.
enum charsel_axis { AXIS_ROLE = 0, AXIS_RACE = 1, AXIS_GENDER = 2, AXIS_ALIGN = 3 };
using character = std::array<int, 4>; // an index per axis; negative: not chosen

// The client's own copy of the engine's role data (the engine's is gone at its next query).
struct role_data {
    std::array<int, 4> counts{};
    std::vector<std::string> role_m, role_f; // role_f empty where a role has no female name
    std::vector<std::string> races, genders, aligns;
    std::vector<bool> matrix;
};

// A copy of info; false when it is missing, has a count outside 1 to 32 or no matrix.
bool copy_role_data(const zd_roles_info *info, role_data &out);

// Whether some combination the matrix allows matches c; negative values match anything.
bool is_valid_character(const role_data &rd, const character &c);

struct plselect_listitem {
    int id;
    std::string caption;
};
// The valid choices of one axis given the other three values of c, in index order (the
// value of c on that axis is not looked at).
std::vector<plselect_listitem> get_valid_roles(const role_data &rd, const character &c);
std::vector<plselect_listitem> get_valid_races(const role_data &rd, const character &c);
std::vector<plselect_listitem> get_valid_genders(const role_data &rd, const character &c);
std::vector<plselect_listitem> get_valid_aligns(const role_data &rd, const character &c);

// Settles the four values; false when the player quit or no role data came. randomall picks
// every open value at random without asking.
bool player_selection(int *role, int *race, int *gender, int *align, bool randomall);

// The key of a pick menu's row: the caption's first letter, for roles and races in lower case
// unless the row before used it.
char choice_key(charsel_axis axis, const std::string &caption, char previous_key);
