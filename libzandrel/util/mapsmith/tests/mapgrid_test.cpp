// Map blocks: scan_map's sizes, padding and rulers, the size limit, and WALLIFY.
#include "mapgrid.h"

#include "diag.h"
#include "terrain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace mapsmith {
namespace {

// The map as rows of characters: '.' ROOM, '-' HWALL, '|' VWALL, ' ' STONE, '?' other.
std::string render(const map_grid &map)
{
    std::string out;
    for (int y = 0; y < map.kept_rows(); y++) {
        for (int x = 0; x < map.width; x++) {
            int typ = map.at(x, y);
            out += typ == ROOM    ? '.'
                   : typ == HWALL ? '-'
                   : typ == VWALL ? '|'
                   : typ == STONE ? ' '
                                  : '?';
        }
        out += '\n';
    }
    return out;
}

struct scan_case {
    const char *text;
    int width, height;
    const char *rows;
};

const scan_case scan_cases[] = {
    {".....\n.....\n...\n", 5, 3, ".....\n.....\n...  \n"}, // short rows padded with STONE
    {"-1-2-\n", 3, 1, "---\n"},                             // digits are rulers
    {"..\n.", 2, 2, "..\n. \n"},                            // a last line without a line feed
    {"", 0, 0, ""},
};

TEST(LevelMapScan, SizesPaddingAndRulers)
{
    diagnostics diag(stderr);
    for (const scan_case &c : scan_cases) {
        SCOPED_TRACE(c.text);
        map_grid map = scan_map(c.text, diag);
        EXPECT_EQ(map.width, c.width);
        EXPECT_EQ(map.height, c.height);
        EXPECT_EQ(render(map), c.rows);
    }
    EXPECT_EQ(diag.errors(), 0);
}

struct map_char_case {
    char ch;
    int typ;
};

// clang-format off
const map_char_case map_char_cases[] = {
    {' ', STONE},  {'|', VWALL},    {'-', HWALL},  {'B', CROSSWALL}, {'T', TREE},     {'S', SDOOR},
    {'H', SCORR},  {'P', POOL},     {'}', MOAT},   {'W', WATER},     {'L', LAVAPOOL}, {'F', IRONBARS},
    {'+', DOOR},   {'#', CORR},     {'.', ROOM},   {'{', FOUNTAIN},  {'b', BENCH},    {'\\', THRONE},
    {'K', SINK},   {'(', MAGIC_CHEST}, {'I', ICE}, {'w', PUDDLE},    {'A', AIR},      {'C', CLOUD},
    {'x', no_terrain}, {'0', no_terrain}, {'G', no_terrain},
};
// clang-format on

TEST(LevelMapScan, MapCharactersGiveTheirTerrain)
{
    for (const map_char_case &c : map_char_cases) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(what_map_char(c.ch), c.typ);
    }
    EXPECT_TRUE(is_map_line_char('7'));
    EXPECT_FALSE(is_map_line_char('x'));
}

TEST(LevelMapScan, TooLargeMapIsAnError)
{
    char *buf = nullptr;
    size_t size = 0;
    FILE *err = open_memstream(&buf, &size);
    diagnostics diag(err);
    map_grid wide = scan_map(std::string(77, '.') + "\n", diag);
    std::string tall_text;
    for (int i = 0; i < 22; i++)
        tall_text += ".\n";
    map_grid tall = scan_map(tall_text, diag);
    std::fclose(err);
    EXPECT_EQ(diag.errors(), 2);
    EXPECT_NE(std::string(buf, size).find("Map too large! (max 76 x 21)"), std::string::npos);
    EXPECT_EQ(wide.width, 77);
    EXPECT_EQ(tall.height, 22);
    EXPECT_EQ(tall.kept_rows(), 21); // rows beyond the 21st are not kept
    std::free(buf);
}

TEST(LevelMapWallify, StoneBesideFloorBecomesWalls)
{
    diagnostics diag(stderr);
    map_grid map = scan_map("     \n  .  \n     \n", diag);
    wallify_map(map);
    // Rows above and below see the floor in another row; the squares beside it, in the same row.
    EXPECT_EQ(render(map), " --- \n |.| \n --- \n");
}

TEST(LevelMapWallify, CrossWallNeighbourMakesWalls)
{
    diagnostics diag(stderr);
    map_grid map = scan_map("   \n B \n", diag);
    wallify_map(map);
    EXPECT_EQ(render(map), "---\n|?|\n");
}

TEST(LevelMapWallify, EmptyMapIsLeftAlone)
{
    map_grid map;
    wallify_map(map);
    EXPECT_EQ(map.cells.size(), 0u);
}

} // namespace
} // namespace mapsmith
