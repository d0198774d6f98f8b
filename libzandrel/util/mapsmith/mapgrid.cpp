// Map blocks of the level-description language: map characters, scan_map and WALLIFY.
#include "mapgrid.h"

#include "diag.h"
#include "terrain.h"

#include "ascii.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace mapsmith {

namespace {

// Turns the text of a map block into a grid of terrain codes. scan_map splits the text into lines,
// sizes the grid by the longest one and looks up each character in the map_chars table;
// wallify_map reworks such a grid in place, asking wall_for about each STONE square. A character
// outside the table comes back as no_terrain, which scan_map replaces with STONE before storing
// it. Problems go to the diagnostics object and scanning goes on, so the caller gets a grid even
// after an error.
struct map_char {
    char ch;
    int8_t typ;
};

// clang-format off
constexpr map_char map_chars[] = {
//   char  terrain
    {' ',  STONE},       {'|',  VWALL},      {'-',  HWALL},    {'B',  CROSSWALL},
    {'T',  TREE},        {'S',  SDOOR},      {'H',  SCORR},    {'P',  POOL},
    {'}',  MOAT},        {'W',  WATER},      {'L',  LAVAPOOL}, {'F',  IRONBARS},
    {'+',  DOOR},        {'#',  CORR},       {'.',  ROOM},     {'{',  FOUNTAIN},
    {'b',  BENCH},       {'\\', THRONE},     {'K',  SINK},     {'(',  MAGIC_CHEST},
    {'I',  ICE},         {'w',  PUDDLE},     {'A',  AIR},      {'C',  CLOUD},
};
// clang-format on
static_assert(std::size(map_chars) == 24);

// Splits the text at line feeds; a last line without one counts as a line.
std::vector<std::string> map_lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    // Digits vanish before columns are counted: "12|.|" gives the three squares "|.|", while a
    // line of digits only stays as an empty row and still adds to the height.
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (!ascii_isdigit(static_cast<unsigned char>(c))) {
            line += c;
        }
    }
    if (!text.empty() && text.back() != '\n')
        lines.push_back(std::move(line));
    return lines;
}

// The first neighbour, in reading order, that makes a STONE square a wall: HWALL when it is
// in another row, VWALL in the same row, STONE when there is none.
int8_t wall_for(const map_grid &map, int x, int y)
{
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if (dx == 0 && dy == 0)
                continue;
            int typ = map.at(x + dx, y + dy);
            // Squares off the map read as -1 and match neither test.
            if (typ >= ROOM || typ == CROSSWALL)
                return dy ? HWALL : VWALL;
        }
    }
    return STONE;
}

} // namespace

int what_map_char(char c)
{
    for (const map_char &m : map_chars) {
        if (m.ch == c)
            return m.typ;
    }
    return no_terrain;
}

bool is_map_line_char(char c)
{
    return ascii_isdigit(static_cast<unsigned char>(c)) || what_map_char(c) != no_terrain;
}

int map_grid::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= kept_rows())
        return -1;
    return cells[static_cast<size_t>(y * width + x)];
}

map_grid scan_map(std::string_view text, diagnostics &diag)
{
    std::vector<std::string> lines = map_lines(text);
    map_grid map;
    map.height = static_cast<int>(lines.size());
    for (const std::string &line : lines)
        map.width = std::max(map.width, static_cast<int>(line.size()));
    if (map.width > max_map_width || map.height > max_map_height)
        diag.errorf("Map too large! (max %d x %d)", max_map_width, max_map_height);

    // Surplus rows are cut but surplus columns are kept: an 80 x 25 block stores 21 rows of 80
    // codes, while height stays 25.
    int rows = std::min(map.height, max_map_height);
    map.cells.assign(static_cast<size_t>(rows * map.width), STONE);
    for (int y = 0; y < rows; y++) {
        const std::string &line = lines[static_cast<size_t>(y)];
        for (int x = 0; x < static_cast<int>(line.size()); x++) {
            int typ = what_map_char(line[static_cast<size_t>(x)]);
            if (typ == no_terrain) {
                diag.warningf("Invalid character @ (%d, %d) - replacing with stone", y, x);
                typ = STONE;
            }
            map.set(x, y, static_cast<int8_t>(typ));
        }
    }
    return map;
}

void wallify_map(map_grid &map)
{
    // The grid is read while it is being written, so HWALL and VWALL must stay below ROOM and
    // differ from CROSSWALL; otherwise a new wall would turn the stone beside it into more wall.
    for (int y = 0; y < map.kept_rows(); y++) {
        for (int x = 0; x < map.width; x++) {
            if (map.at(x, y) == STONE)
                map.set(x, y, wall_for(map, x, y));
        }
    }
}

} // namespace mapsmith
