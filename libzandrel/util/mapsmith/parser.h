#pragma once
// Parser of the level-description language: reads the levels of one input and hands each
// complete, error-free level to a level output.

#include "diag.h"

#include "sp_lev_format.h"

#include <string>
#include <string_view>

namespace mapsmith {

// Where completed levels go: the writer in the program, a recorder in tests.
class level_output {
public:
    virtual ~level_output() = default;
    // False when the level could not be written; the run then ends.
    virtual bool write_level(const std::string &name, const sp_lev::room_level &level) = 0;
    virtual bool write_level(const std::string &name, const sp_lev::maze_level &level) = 0;
};

enum class parse_result { done, syntax_error, memory_exhausted };

// Parses one whole input. Every level completed while no error has been reported for this
// input goes to `out`; the others are announced as discarded. Ends at the end of the input
// or at the first syntax error; levels completed before it stay written.
parse_result parse_levels(std::string_view input, diagnostics &diag, level_output &out);

} // namespace mapsmith
