#pragma once
// Test support: compiles a description held in memory, keeping the levels it completes
// and everything it printed on the diagnostics stream.

#include "diag.h"
#include "parser.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace mapsmith::testing {

struct recorded_levels : level_output {
    std::vector<std::string> names;
    std::vector<sp_lev::room_level> rooms;
    std::vector<sp_lev::maze_level> mazes;

    bool write_level(const std::string &name, const sp_lev::room_level &level) override
    {
        names.push_back(name);
        rooms.push_back(level);
        return true;
    }
    bool write_level(const std::string &name, const sp_lev::maze_level &level) override
    {
        names.push_back(name);
        mazes.push_back(level);
        return true;
    }
};

struct compiled {
    recorded_levels levels;
    std::string messages; // the diagnostics, one line each
    int errors = 0;
    parse_result result = parse_result::done;
    bool stopped = false; // the run was ended (too many errors)
};

inline compiled compile_text(const std::string &text, int want_warnings = 0)
{
    compiled out;
    char *buffer = nullptr;
    size_t size = 0;
    FILE *err = open_memstream(&buffer, &size);
    {
        diagnostics diag(err);
        diag.begin_input("test.des");
        diag.want_warnings = want_warnings;
        try {
            out.result = parse_levels(text, diag, out.levels);
        } catch (const run_stopped &) {
            out.stopped = true;
        }
        out.errors = diag.errors();
    }
    std::fclose(err);
    out.messages.assign(buffer, size);
    std::free(buffer);
    return out;
}

// A maze level of one part holding `map` and then `statements`.
inline std::string maze_with(const std::string &map, const std::string &statements)
{
    return "MAZE: \"test\", ' '\nGEOMETRY: center, center\nMAP\n" + map + "ENDMAP\n" + statements;
}

} // namespace mapsmith::testing
