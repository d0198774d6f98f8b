#pragma once
// Parser of the dungeon-description language: checks every statement and collects the
// dungeon, level and branch records in definition order.

#include "diagnostics.h"
#include "dungeon_format.h"

#include <string_view>
#include <vector>

namespace delvesmith {

// The records of one description. Each dungeon's level and branch records follow one
// another in these lists, in dungeon order, as many as its `levels` and `branches` say.
struct description {
    std::vector<tmpdungeon> dungeons;
    std::vector<tmplevel> levels;
    std::vector<tmpbranch> branches;
};

enum class parse_outcome {
    compiled,     // at least one statement; the records are complete (errors may be counted)
    empty,        // no statement at all: nothing to write and no error
    syntax_error, // the parse stopped at the first token that fits no statement
};

struct parse_result {
    parse_outcome outcome = parse_outcome::empty;
    description records;
    int end_line = 1; // line of the last token read, for reports made after the parse
};

// Parses a whole description, reporting through `diag`. Throws run_stopped when a limit
// is passed or a non-empty description defines no dungeon.
parse_result parse_description(std::string_view source, diagnostics &diag);

} // namespace delvesmith
