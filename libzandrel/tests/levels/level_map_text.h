/*
 * Turns a level's squares into text and checks that text against a stored golden file.
 * level_map_text walks the map row by row and asks level_square_char for each character; a test
 * then passes the result to expect_golden with a file name. In rewrite mode the file is replaced
 * and nothing is compared.
 */
#pragma once
// Levels as text for the golden tests: one character per square, rows without trailing
// blanks, and the checked-in files they are compared with (rewritten with ZD_UPDATE_GOLDEN).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level.h"

// Horizontal walls, corners and T-walls share '-', and a door whose flags are 0 looks like floor,
// so the golden maps don't notice one of these replacing another.
inline char level_square_char(const rm &loc)
{
    switch (loc.typ) {
    case STONE: return ' ';
    case VWALL: return '|';
    case HWALL: case TLCORNER: case TRCORNER: case BLCORNER: case BRCORNER: case CROSSWALL:
    case TUWALL: case TDWALL: case TLWALL: case TRWALL: case DBWALL: return '-';
    case TREE: return 'T';
    case SDOOR: return 'S';
    case SCORR: return 'x';
    case POOL: case MOAT: case WATER: return '}';
    case DRAWBRIDGE_UP: return 'D';
    case DRAWBRIDGE_DOWN: return '=';
    case LAVAPOOL: return 'L';
    case IRONBARS: return 'B';
    case DOOR: return loc.flags ? '+' : '.';
    case CORR: return '#';
    case ROOM: return '.';
    case STAIRS: return loc.flags == 1 ? '<' : '>';
    case LADDER: return 'H';
    case FOUNTAIN: return '{';
    case BENCH: return 'b';
    case THRONE: return '\\';
    case SINK: return 'K';
    case GRAVE: return 'G';
    case ALTAR: return '_';
    case MAGIC_CHEST: return 'c';
    case ICE: return 'I';
    case PUDDLE: return '~';
    case AIR: return 'A';
    case CLOUD: return 'C';
    default: return '?';
    }
}

inline std::string level_map_text(const struct level *lev)
{
    std::string text;
    for (int y = 0; y < map_rows; y++) {
        std::string row;
        for (int x = 0; x < map_cols; x++)
            row += level_square_char(lev->locations[x][y]);
        // For a blank row find_last_not_of returns npos, and adding 1 wraps it to 0, so the whole
        // row is erased. Its newline is still added, which keeps the line count at map_rows.
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + '\n';
    }
    return text;
}

inline std::filesystem::path golden_dir() { return LEVEL_GOLDEN_DIR; }

// Compares text with the golden file `name`, or rewrites the file under ZD_UPDATE_GOLDEN.
inline void expect_golden(const std::string &name, const std::string &text)
{
    const auto path = golden_dir() / name;
    if (std::getenv("ZD_UPDATE_GOLDEN")) {
        std::ofstream(path) << text;
        return;
    }
    std::ifstream in(path);
    // Reports a missing file separately from a differing one. The ASSERT leaves this helper alone,
    // so the calling test continues.
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(text, want.str()) << "golden file " << path;
}
