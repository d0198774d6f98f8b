// The screen layout. The division is computed as a plain record first, so that the rules can
// be checked on their own, and then the windows are placed by it.
#include "layout.h"

#include <algorithm>

#include "clientstate.h"
#include "frame.h"
#include "gamewin.h"
#include "map.h"
#include "messages.h"
#include "options.h"
#include "sidebar.h"
#include "status.h"
#include "tiles.h"

// Works out how many rows and columns each part of the screen gets, then makes or moves the
// windows to match. compute_layout is pure arithmetic: it grants rows and columns in order of
// need, takes the outer frame from what is left and gives away the remainder. store_layout copies
// the result into ui_flags, from which place_windows reads it. The message and map windows stand
// on their own and survive a rebuild, while the status, hints and sidebar windows are parts of
// basewin and are made anew each time.
WINDOW *basewin, *msgwin, *mapwin, *statuswin, *extrawin, *sidebar, *loadwin;

namespace {

constexpr int map_rows = 21, map_cols = 79;
constexpr int sidebar_default_width = 40;

// Rows, in order of need; `left` is what the screen still has.
void divide_rows(screen_layout &l, int rows, int tile_rows, const layout_options &o, int &left)
{
    left = rows;
    auto take = [&left](int wanted) {
        // A negative wish counts as 0 and a wish beyond the remaining rows is cut, so left never
        // falls below 0 through a take.
        const int got = std::clamp(wanted, 0, left);
        left -= got;
        return got;
    };
    l.msgheight = take(1);
    // A short screen cuts the map before the status lines: a clipped map still plays, but
    // hidden hit points do not. Under the message row, a map needs a row of its own first.
    const int status_rows = left > 2 ? 2 : 0;
    // On 24 rows the message row leaves 23, so the map gets its 21 and the status its 2. On 4 rows
    // the map gets 1 and the status 2; on 3 rows the map gets 2 and the status none.
    l.mapheight = take(std::min(map_rows, left - status_rows));
    l.statusheight = take(2);
    // Adds rows only for tiles that need more than the usual 21, and only once the status lines
    // have theirs.
    l.mapheight += take(std::max(tile_rows, map_rows) - l.mapheight);
    // Messages grow to at most 3 rows here, ahead of the third status row; the rest of the wanted
    // height waits until after it.
    l.msgheight += take(o.msgheight >= l.msgheight + 2 ? 2 : o.msgheight - l.msgheight);
    if (o.status3)
        l.statusheight += take(1);
    // Wanted messages use up everything before separator lines are considered. With 40 rows and 8
    // message rows wanted, 14 are left at this point: messages take 5 more, the two lines take 2,
    // and 7 remain.
    if (o.msgheight >= l.msgheight + left) {
        l.msgheight += take(left);
    } else {
        l.msgheight += take(o.msgheight - l.msgheight);
        if (left > 1) {
            l.hlines = true;
            left -= 2;
        }
    }
}

// Columns; `left` may fall to -1 while the vertical line's column is still reserved.
void divide_cols(screen_layout &l, int cols, int tile_cols, const layout_options &o, int &left)
{
    if (cols <= map_cols) {
        l.mapwidth = cols;
        left = 0;
    } else {
        l.mapwidth = map_cols;
        // The extra 1 is the column of the vertical line. give_spare_columns hands it back if no
        // sidebar comes about.
        left = cols - map_cols - 1;
        l.vlines = true;
        if (o.sidebar == AB_TRUE) {
            // The sidebar gets its full 40 columns from a screen width of 120; at 119 it gets the
            // 39 that are left.
            l.sidebarwidth = left > sidebar_default_width - 1 ? sidebar_default_width : left;
            left -= l.sidebarwidth;
        }
    }
    // The inner max keeps the upper bound of the clamp from falling below 0, which std::clamp does
    // not allow.
    const int growth = std::clamp(std::max(tile_cols, map_cols) - l.mapwidth, 0, std::max(left, 0));
    l.mapwidth += growth;
    left -= growth;
}

void give_spare_columns(screen_layout &l, const layout_options &o, int &left)
{
    // An automatic sidebar appears only when at least 20 columns are spare; one that is switched
    // on takes whatever is left.
    if (o.sidebar != AB_FALSE && left > (o.sidebar == AB_AUTO ? 19 : 0)) {
        l.sidebarwidth += left;
        return;
    }
    // Without a sidebar there is nothing to divide off, so the line's column returns to the map.
    // This also lifts a left of -1 back to 0.
    if (l.sidebarwidth == 0 && l.vlines) {
        left += 1;
        l.vlines = false;
    }
    if (left > 0) {
        l.mapwidth += left;
        // With 19 spare columns the padding is 9 on each side, and the odd column goes to the map
        // window itself.
        l.map_padding = left / 2;
    }
}

void give_spare_rows(screen_layout &l, const layout_options &o, int left)
{
    // With separators, the hints window needs one more line above it, which comes out of its own
    // share: 5 spare rows give it 4. When the rows do not suffice, they go to the messages.
    const int needed = l.hlines ? 2 : 1;
    if (o.extrawin && left > needed)
        l.extraheight = l.hlines ? left - 1 : left;
    else
        l.msgheight += left;
}

layout_options current_options()
{
    return {.msgheight = settings.msgheight, .sidebar = settings.sidebar,
            .status3 = settings.status3 != 0, .extrawin = settings.extrawin != 0,
            .whichframes = settings.whichframes};
}

void store_layout(const screen_layout &l)
{
    ui_flags.msgheight = l.msgheight;
    ui_flags.mapheight = l.mapheight;
    ui_flags.statusheight = l.statusheight;
    ui_flags.extraheight = l.extraheight;
    ui_flags.mapwidth = l.mapwidth;
    ui_flags.sidebarwidth = l.sidebarwidth;
    ui_flags.map_padding = l.map_padding;
    ui_flags.draw_horizontal_frame_lines = l.hlines;
    ui_flags.draw_vertical_frame_lines = l.vlines;
    ui_flags.draw_outer_frame_lines = l.outer;
}

// Makes a message or map window at the computed place, or moves the existing one there.
using window_placer = void (*)(WINDOW **win, int rows, int cols, int y, int x);

void newwin_wrapper(WINDOW **win, int rows, int cols, int y, int x)
{
    *win = newwin_onscreen(rows, cols, y, x);
}

void resize_wrapper(WINDOW **win, int rows, int cols, int y, int x)
{
    // Size before place: curses refuses to move a window partly off the screen, which could happen
    // with the old, larger size. The window pointer stays the same.
    wresize(*win, rows, cols);
    mvwin(*win, y, x);
}

WINDOW *sub_window(int rows, int cols, int y, int x)
{
    // derwin takes a size of 0 as "up to the edge of the parent", so a part without room must be
    // caught here and become null.
    return rows > 0 && cols > 0 ? derwin(basewin, rows, cols, y, x) : nullptr;
}

void place_windows(window_placer place)
{
    const int o = ui_flags.draw_outer_frame_lines ? 1 : 0;
    const int h = ui_flags.draw_horizontal_frame_lines ? 1 : 0;
    const int mapcols = ui_flags.mapwidth - 2 * ui_flags.map_padding;
    // On a one-row screen the map shares row 0 with the messages; compute_layout gives both a
    // height of 1 for this case.
    const int map_y = LINES == 1 ? 0 : ui_flags.msgheight + h + o;
    const int status_y = map_y + ui_flags.mapheight + h;
    werase(basewin);
    place(&msgwin, ui_flags.msgheight, ui_flags.mapwidth, o, o);
    place(&mapwin, ui_flags.mapheight, mapcols, map_y, ui_flags.map_padding + o);
    statuswin = sub_window(ui_flags.statusheight, ui_flags.mapwidth, status_y, o);
    extrawin = sub_window(ui_flags.extraheight, ui_flags.mapwidth,
                          status_y + ui_flags.statusheight + h, o);
    const int sidebar_x = ui_flags.mapwidth + (ui_flags.draw_vertical_frame_lines ? 1 : 0) + o;
    // The width is what remains of the screen: on 102 columns with an outer frame and a 79-column
    // map, the sidebar starts at 81 and gets 102 - 1 - 81 = 20.
    sidebar = ui_flags.sidebarwidth ? sub_window(LINES - 2 * o, COLS - o - sidebar_x, o, sidebar_x)
                                    : nullptr;
}

void create_or_resize_game_windows(window_placer place)
{
    int tile_rows = map_rows, tile_cols = map_cols;
    get_tile_dimensions(map_rows, map_cols, &tile_rows, &tile_cols);
    // The stored values must be in ui_flags before place_windows, which takes no layout of its
    // own.
    store_layout(compute_layout(LINES, COLS, tile_rows, tile_cols, current_options()));
    place_windows(place);

    setup_tiles();
    draw_frame();
    if (tileset_is_graphical())
        wset_tiles_region(mapwin, ui_flags.mapheight,
                          ui_flags.mapwidth - 2 * ui_flags.map_padding, 0, 0, map_rows,
                          map_cols, 0, 0);
    else
        wdelete_tiles_region(mapwin);
    mark_mapwin_for_full_refresh();
    for (WINDOW *win : {msgwin, mapwin}) {
        keypad(win, true);
        leaveok(win, false);
    }
    for (WINDOW *win : {statuswin, sidebar, extrawin})
        if (win)
            leaveok(win, true);
    if (extrawin)
        werase(extrawin);
}

// Takes the pointer by reference and clears it, so the global never points to a deleted window and
// a second call does nothing.
void delete_window(WINDOW *&win)
{
    if (win)
        delwin(win);
    win = nullptr;
}

} // namespace

screen_layout compute_layout(int rows, int cols, int tile_rows, int tile_cols,
                             const layout_options &opts)
{
    screen_layout l{};
    int rows_left = 0, cols_left = 0;
    divide_rows(l, rows, tile_rows, opts, rows_left);
    divide_cols(l, cols, tile_cols, opts, cols_left);
    // The frame needs two rows and two columns. Without a sidebar one spare column is enough,
    // since the vertical line's column makes up the other: 81 columns hold a 79-column map and
    // both edges.
    if (rows_left > 1 && cols_left >= (l.sidebarwidth ? 2 : 1) && opts.whichframes == FRAME_ALL) {
        l.outer = true;
        rows_left -= 2;
        cols_left -= 2;
    }
    give_spare_columns(l, opts, cols_left);
    give_spare_rows(l, opts, rows_left);
    if (rows == 1)
        l.mapheight = l.msgheight = 1;
    return l;
}

WINDOW *newwin_onscreen(int rows, int cols, int y, int x)
{
    // Only the position is adjusted, never the size. A window larger than the screen starts at 0,
    // because the outer max wins over a negative limit.
    y = std::max(0, std::min(y, LINES - rows));
    x = std::max(0, std::min(x, COLS - cols));
    return newwin(rows, cols, y, x);
}

void create_game_windows()
{
    create_or_resize_game_windows(newwin_wrapper);
    // Must be set before the redraw, which passes over the game windows outside a game.
    ui_flags.ingame = true;
    ui_flags.maphoverx = ui_flags.maphovery = -1;
    redraw_game_windows();
}

void destroy_game_windows()
{
    if (!ui_flags.ingame)
        return;
    delete_window(msgwin);
    delete_window(mapwin);
    delete_window(statuswin);
    delete_window(extrawin);
    // The width is tested too, so that the sidebar's cleanup also runs when room was set aside but
    // no window exists.
    if (sidebar || ui_flags.sidebarwidth) {
        cleanup_sidebar(true);
        delete_window(sidebar);
    }
    ui_flags.ingame = false;
}

void redraw_game_windows()
{
    if (loadwin)
        delete_window(loadwin);
    // The staging order is the stacking order: the base first, then the game windows over it, and
    // the popups last so that they stay on top.
    wnoutrefresh(basewin);
    if (ui_flags.ingame) {
        for (WINDOW *win : {msgwin, mapwin, statuswin, sidebar, extrawin})
            if (win)
                wnoutrefresh(win);
        draw_frame();
    }
    redraw_popup_windows();
}

void rebuild_ui()
{
    if (!ui_flags.ingame) {
        if (!settings.tileset.empty())
            setup_tiles();
        if (ui_flags.initialized)
            wnoutrefresh(basewin);
        return;
    }
    werase(basewin);
    // place_windows overwrites these three pointers with new windows, so the old ones have to be
    // deleted first or they would be lost. msgwin and mapwin are kept and resized.
    delete_window(statuswin);
    cleanup_sidebar(false);
    delete_window(sidebar);
    delete_window(extrawin);
    wdelete_tiles_region(mapwin);
    create_or_resize_game_windows(resize_wrapper);
    redraw_game_windows();
    reconstruct_message_history(0);
    draw_messages_postkey();
    redraw_map_at_hero();
    redraw_status();
    draw_sidebar();
    // Stages the windows once more, now with the messages, map, status and sidebar drawn above,
    // and puts the popups back over them.
    redraw_game_windows();
}
