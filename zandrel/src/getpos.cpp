// The position prompt over the map window: cursor keys, monster cycling, feature search by
// symbol, clicks, and the keys that pick the square.
#include "getpos.h"

#include "clientstate.h"
#include "dialog.h"
#include "keymap.h"
#include "layout.h"
#include "map.h"
#include "messages.h"
#include "screen.h"
#include "status.h"
#include "tiles.h"

#include <algorithm>
#include <cstdio>

namespace {

// Lets the user choose a map square and reports how the prompt ended. curses_getpos starts from a
// square on the map and feeds keys to handle_key, which either fills the result and ends the loop
// or may move x and y in place. Monster squares are collected once, when the prompt opens, while a
// feature search reads display_buffer at each key. The order of the tests in handle_key decides
// what a key means when several would fit.
struct pick_key {
    int key;
    zd_client_response answer;
};
// clang-format off
constexpr pick_key pick_keys[] = {
//   key   answer
    {' ',  ZDCR_ACCEPTED},
    {'\r', ZDCR_ACCEPTED},
    {'\n', ZDCR_ACCEPTED},
    {'.',  ZDCR_ACCEPTED},
    {',',  ZDCR_CONTINUE},
    {';',  ZDCR_MOREINFO_CONTINUE},
    {':',  ZDCR_MOREINFO},
};
// clang-format on
static_assert(std::size(pick_keys) == 7);

// The step of each compass direction, DIR_W to DIR_SW.
constexpr int dir_dx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
// Shares its index with dir_dx. Rows grow downwards, so index 1, the step (-1, -1), goes one
// column left and one row up.
constexpr int dir_dy[8] = {0, -1, -1, -1, 0, 1, 1, 1};

zd_getpos_result answer(zd_client_response how, int x, int y)
{
    return {.howclosed = how, .x = static_cast<int16_t>(x), .y = static_cast<int16_t>(y)};
}

// The symbols that key names: dungeon features of the background, and traps.
struct marked_symbols {
    std::vector<bool> bg, traps;
    bool any = false;
};
marked_symbols mark_symbols(int key)
{
    marked_symbols m;
    const curses_drawing_info &d = default_drawing;
    m.bg.assign(d.bgelements.size(), false);
    m.traps.assign(d.traps.size(), false);
    // Elements before bg_feature_offset stay unmarked. A negative offset is raised to 0 first,
    // because the cast to size_t would make it huge. The chained assignment stores the comparison
    // in the vector, then ORs it into any.
    for (size_t i = static_cast<size_t>(std::max(d.bg_feature_offset, 0)); i < d.bgelements.size(); i++)
        m.any |= m.bg[i] = static_cast<unsigned char>(d.bgelements[i].ch) == key;
    for (size_t i = 0; i < d.traps.size(); i++)
        m.any |= m.traps[i] = static_cast<unsigned char>(d.traps[i].ch) == key;
    return m;
}

bool cell_marked(const marked_symbols &m, int x, int y)
{
    const zd_dbuf_entry &dbe = display_buffer[y][x];
    const auto marked = [](const std::vector<bool> &v, int i) {
        return i >= 0 && static_cast<size_t>(i) < v.size() && v[static_cast<size_t>(i)];
    };
    // bg is an index from 0, while trap counts from 1 with 0 for none: a trap of 3 tests traps[2].
    return marked(m.bg, dbe.bg) || (dbe.trap && marked(m.traps, dbe.trap - 1));
}

void feature_key(int key, bool force, int &x, int &y)
{
    char text[96];
    switch (find_feature(key, x, y)) {
    case feature_search::unknown_symbol:
        snprintf(text, sizeof text, "Unknown targeting key%s.", force ? "" : " (ESC to abort)");
        curses_msgwin(text, krc_notification);
        break;
    case feature_search::not_found:
        snprintf(text, sizeof text, "Can't find dungeon feature or trap '%c'.",
                 key > 0x20 && key < 0x7F ? key : '?');
        curses_msgwin(text, krc_notification);
        break;
    case feature_search::found:
        break;
    }
}

bool move_by_direction(int key, int &x, int &y)
{
    int range = 1;
    const zd_direction dir = key_to_dir(key, range);
    if (dir < DIR_W || dir > DIR_SW)
        return false;
    // Each axis is checked alone: from (3, 12), a range of 8 up and left gives (-5, 4), so x stays
    // 3 and y becomes 4. The key counts as handled even when neither changes.
    const int nx = x + range * dir_dx[dir], ny = y + range * dir_dy[dir];
    if (nx >= 0 && nx < map_cols)
        x = nx;
    if (ny >= 0 && ny < map_rows)
        y = ny;
    return true;
}

// The monster cycle of "m" and "M": the first key goes to the nearest.
struct monster_cycle {
    std::vector<std::pair<int, int>> squares;
    int current = -1;
    bool step(bool forward, int &x, int &y)
    {
        if (squares.empty())
            return false;
        const int n = static_cast<int>(squares.size());
        // Stepping back adds n - 1 instead of subtracting 1, which keeps the sum from going
        // negative: with n = 3, going back from 0 gives 2, the farthest monster. While current is
        // -1, either direction goes to 0.
        current = current < 0 ? 0 : (current + (forward ? 1 : n - 1)) % n;
        x = squares[static_cast<size_t>(current)].first;
        y = squares[static_cast<size_t>(current)].second;
        return true;
    }
};

void show_cursor(int x, int y)
{
    if (mapwin) {
        wmove(mapwin, y, x);
        wnoutrefresh(mapwin);
    }
    ui_flags.maphoverx = x;
    ui_flags.maphovery = y;
}

// One key of the prompt; true with the answer when it ends the prompt.
bool handle_key(int key, bool force, monster_cycle &monsters, int &x, int &y,
                zd_getpos_result &result)
{
    if (key == 27 || key == KEY_ESCAPE) {
        result = answer(ZDCR_CLIENT_CANCEL, -10, -10);
        return true;
    }
    if (key == KEY_SIGNAL) {
        result = answer(ZDCR_SERVER_CANCEL, -10, -10);
        return true;
    }
    if (key >= map_left_first && key < map_keys_end) {
        // A click code holds y * map_cols + x above the start of its block, and the modulo drops
        // the block. Left clicks accept the square at once; the others only move the cursor there.
        const int cell = (key - map_left_first) % map_cells;
        if (key < map_other_first) {
            result = answer(ZDCR_ACCEPTED, cell % map_cols, cell / map_cols);
            return true;
        }
        x = cell % map_cols;
        y = cell / map_cols;
        return false;
    }
    for (const pick_key &p : pick_keys) {
        if (key == p.key) {
            result = answer(p.answer, x, y);
            return true;
        }
    }
    // Tested before the symbol search, so a direction key that is also a map symbol moves the
    // cursor.
    if (move_by_direction(key, x, y))
        return false;
    if (key == KEY_RESIZE) // the key wait has laid the screen out again
        return false;
    if (key == 'm' || key == 'M') {
        monsters.step(key == 'm', x, y);
        return false;
    }
    feature_key(key, force, x, y);
    return false;
}

} // namespace

std::vector<std::pair<int, int>> monster_squares(int hx, int hy)
{
    std::vector<std::pair<int, int>> squares;
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++)
            if (display_buffer[y][x].mon && (x != hx || y != hy))
                squares.emplace_back(x, y);
    const auto distance = [hx, hy](const std::pair<int, int> &s) {
        return (s.first - hx) * (s.first - hx) + (s.second - hy) * (s.second - hy);
    };
    // Squared distances sort like true ones. Monsters equally far away keep the scan order, row by
    // row from the left.
    std::stable_sort(squares.begin(), squares.end(),
                     [&](const auto &a, const auto &b) { return distance(a) < distance(b); });
    return squares;
}

feature_search find_feature(int key, int &x, int &y)
{
    const marked_symbols m = mark_symbols(key);
    if (!m.any)
        return feature_search::unknown_symbol;
    // Squares are numbered in reading order and the search wraps. It begins after the cursor, so
    // repeating the key visits the matches in turn. The last step, map_cells, tests the starting
    // square itself: a sole match there is found without moving.
    const int start = y * map_cols + x;
    for (int step = 1; step <= map_cells; step++) {
        const int cell = (start + step) % map_cells;
        if (cell_marked(m, cell % map_cols, cell / map_cols)) {
            x = cell % map_cols;
            y = cell / map_cols;
            return feature_search::found;
        }
    }
    return feature_search::not_found;
}

zd_getpos_result curses_getpos(int xorig, int yorig, zd_bool force, const char *)
{
    monster_cycle monsters{.squares = monster_squares(player.x, player.y), .current = -1};
    ui_flags.maphoverx = ui_flags.maphovery = -1;
    int x = xorig >= 0 && xorig < map_cols ? xorig : player.x;
    int y = yorig >= 0 && yorig < map_rows ? yorig : player.y;
    // The player's position, used when the given one is off the map, may be off it too; the cell
    // numbers of find_feature need a square on the map.
    x = std::clamp(x, 0, map_cols - 1);
    y = std::clamp(y, 0, map_rows - 1);
    if (mapwin)
        wmove(mapwin, y, x);
    draw_messages_nowait();
    // Left unset until handle_key returns true; each of its paths that does so fills it first.
    zd_getpos_result result;
    for (;;) {
        zd_curs_set(true);
        if (mapwin)
            wmove(mapwin, y, x);
        const int key = get_map_key(false, true, krc_getpos);
        // What the window showed has been read: a notice about the key needs no --More--.
        draw_messages_postkey();
        if (handle_key(key, force, monsters, x, y, result))
            break;
        show_cursor(x, y);
    }
    ui_flags.maphoverx = ui_flags.maphovery = -1;
    // The messages stood on the window while the player chose: the reminder of the answer
    // must not wait at a --More-- for them.
    draw_messages_postkey();
    redraw_status();
    return result;
}
