#pragma once
// The text form of the option files: one "name=value" line per option after a two-line
// header, written whole and read leniently.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zandrel_types.h"

// The whole file for the options of list (ended by a NULL name), in list order.
std::string format_option_file(const zd_option_desc *list);

// The name and value of every line that has them, in file order: comments from '#' on are
// dropped, both sides of the first '=' are trimmed, and a value in double quotes loses them.
std::vector<std::pair<std::string, std::string>> parse_option_file(std::string_view text);
