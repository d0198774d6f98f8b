#pragma once
// The options menu: the game and interface options listed by class and group, each chosen
// option asked for its new value.

#include <string>
#include <vector>

#include "menu.h"
#include "zandrel_types.h"

// Positions beyond the options: the lists' numbers times this, plus the position in the list.
constexpr int option_list_stride = 1024;
enum option_lists { OPTLIST_BIRTH = 1, OPTLIST_CREATION = 2, OPTLIST_GAME = 3, OPTLIST_INTERFACE = 4 };

// change_birth_opt (from the main menu) also offers the options a new game is made with.
void display_options(bool change_birth_opt);
// A menu "Available options:" of every option's name and help text.
void print_options();

// The row of an option in the style the optstyle option names, for a screen of cols
// columns. A description is whole: the menu wraps it to the room the screen leaves.
std::string option_row(const zd_option_desc *opt, int cols);
// Reads a number in decimal, in hexadecimal after 0x, or in octal after 0; false for text
// that is no number or lies outside min..max.
bool parse_option_number(const std::string &text, int min, int max, int *value);
