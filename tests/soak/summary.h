#pragma once
// The table a soak run ends with: games, commands and turns per flavour, failures by kind,
// and every failing game with the command that plays it again.

#include <string>
#include <vector>

#include "game_result.h"

// program is the name to print in the replay commands.
void print_summary(const std::vector<game_result> &results, const std::string &program);
