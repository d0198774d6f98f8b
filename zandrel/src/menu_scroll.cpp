// The scrolled popup shared by menus, object menus and the message history: its size and
// place on the screen, the scroll keys and the scroll indicator.
#include "menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "clientstate.h"
#include "frame.h"
#include "keywait.h"
#include "layout.h"
#include "options.h"

namespace {

constexpr int min_menu_cols = 79, min_menu_rows = 21;

bool frames_on() { return settings.whichframes != FRAME_NONE; }
bool paging_by_pages() { return settings.menupaging == MP_PAGES; }
int frame_sides() { return frames_on() ? 4 : 2; }

// An area bound: a negative one counts from the screen's far edge.
int area_bound(int v, int screen) { return v < 0 ? screen : v; }

// A limit of the area, or the screen edge when the area does not narrow it.
int area_limit(int v, int screen) { return v > 0 && v < screen ? v : screen; }

int place_start(int from, int to, int size, int screen)
{
    // Centres the window between the bounds, then pushes it back on the screen: width 30 between 0
    // and 80 starts at 25. The clamp to 0 comes last, so an oversized window keeps its left or top
    // edge.
    int start = from + (to - from - size) / 2;
    start = std::min(start, screen - size);
    return std::max(start, 0);
}

} // namespace

bool wait_for_menu_room() { return wait_for_screen_room(min_menu_cols, min_menu_rows); }

bool screen_has_menu_room() { return COLS >= min_menu_cols && LINES >= min_menu_rows; }

// The order matters: waiting for room makes sense only once the screen is known to be open.
bool no_room_for_menu() { return !stdscr || isendwin() || !wait_for_menu_room(); }

void layout_scrollable(win_scrollable *s)
{
    const bool frames = frames_on();
    const bool titled = s->title && *s->title;
    // Two rows of border plus one for the title; the page line adds another below.
    s->frameheight = frames ? (titled ? 3 : 2) : (titled ? 1 : 0);
    if (paging_by_pages())
        s->frameheight++;
    const int available = area_limit(s->y2, LINES) - std::max(s->y1, 0);
    // With 24 lines, a frame and a title, 40 rows give height 24 and innerheight 21; the rest is
    // reached by scrolling.
    s->height = std::min(available, s->frameheight + s->maxlinecount);
    s->innerheight = std::max(s->height - s->frameheight, 0);

    const int side = frame_sides();
    const int title_len = titled ? static_cast<int>(strlen(s->title)) : 0;
    // The area says where the menu goes, not how wide it may be: a menu wider than its area
    // (the sidebar, say) reaches out of it rather than losing its right-hand columns, and
    // placing it keeps it on the screen.
    s->innerwidth = std::min(std::max(s->wanted_width, title_len), COLS - side);
    s->width = s->innerwidth + side;
}

void place_scrollable(gamewin *gw, const win_scrollable *s)
{
    const int x1 = area_bound(s->x1, COLS), x2 = area_bound(s->x2, COLS);
    const int y1 = area_bound(s->y1, LINES), y2 = area_bound(s->y2, LINES);
    const int x = place_start(x1, x2, s->width, COLS);
    const int y = place_start(y1, y2, s->height, LINES);
    // The inner window is derived from the outer one, so it has to be deleted first.
    if (gw->win2)
        delwin(gw->win2);
    if (gw->win)
        delwin(gw->win);
    // At least 1 each way, because curses takes a size of 0 as reaching to the screen's edge.
    gw->win = newwin(std::max(s->height, 1), std::max(s->width, 1), y, x);
    const bool frames = frames_on();
    // Counts up from the bottom past border and page line. At height 24 with frame, title and page
    // line the last row is 21, and 20 inner rows start at row 2, just under the title.
    const int last_inner = s->height - 1 - (frames ? 1 : 0) - (paging_by_pages() ? 1 : 0);
    const int top = last_inner - s->innerheight + 1;
    gw->win2 = s->innerheight > 0 && s->innerwidth > 0
                   ? derwin(gw->win, s->innerheight, s->innerwidth, top, frames ? 2 : 1)
                   : nullptr;
    // The windows are new after each placing, so the key modes must be set again.
    keypad(gw->win, 1);
    meta(gw->win, 1);
}

bool scroll_using_key(win_scrollable *s, int key, bool *done)
{
    const bool lines = !paging_by_pages();
    const int page = std::max(s->innerheight, 1);
    const int last_lines_offset = std::max(s->linecount - s->innerheight, 0);
    switch (key) {
    case ' ':
    case '>':
    case KEY_NPAGE:
        // With 25 rows and 10 visible, page mode goes 0, 10, 20 and leaves the last page short,
        // while line mode stops at 15 to keep it full. On the last page space finishes the menu,
        // but the other keys do nothing.
        if (s->offset + s->innerheight < s->linecount) {
            s->offset += page;
            if (lines)
                s->offset = std::min(s->offset, last_lines_offset);
        } else if (key == ' ') {
            *done = true;
        }
        return true;
    case 13:
    case KEY_ENTER:
        *done = true;
        return true;
    case '<':
    case KEY_PPAGE:
        s->offset = std::max(s->offset - page, 0);
        return true;
    case '^':
    case KEY_HOME:
        s->offset = 0;
        return true;
    case '|':
    case KEY_END:
        if (lines)
            s->offset = last_lines_offset;
        else
            s->offset = s->linecount > 0 ? s->linecount - 1 - (s->linecount - 1) % page : 0;
        return true;
    case KEY_UP:
        // In page mode the arrows, and so the mouse wheel, are consumed without moving, which
        // keeps offset on a page boundary.
        if (lines && s->offset > 0)
            s->offset--;
        return true;
    case KEY_DOWN:
        if (lines && s->offset < s->linecount - s->innerheight)
            s->offset++;
        return true;
    default:
        return false;
    }
}

void scroll_onscreen(win_scrollable *s, int row)
{
    if (paging_by_pages()) {
        const int page = std::max(s->innerheight, 1);
        // Goes to the page holding the row: row 13 with 10 visible gives offset 10.
        s->offset = row - row % page;
    } else {
        // Puts the row at the top where possible; near the end the clamp keeps the page full, so
        // row 20 of 25 with 10 visible gives offset 15.
        s->offset = std::clamp(row, 0, std::max(s->linecount - s->innerheight, 0));
    }
}

void draw_scrollbar(WINDOW *win, const win_scrollable *s)
{
    const bool frames = frames_on();
    const int ih = s->innerheight, lc = s->linecount;
    if (paging_by_pages()) {
        char line[64];
        if (lc <= ih)
            snprintf(line, sizeof line, "(end)");
        else
            snprintf(line, sizeof line, "(%lg of %d)", static_cast<double>(s->offset / ih + 1),
                     (lc - 1) / ih + 1);
        mvwaddstr(win, s->height - (frames ? 2 : 1), 2, line);
        return;
    }
    // Nothing to scroll means no thumb, and returning here keeps the divisions below from dividing
    // by zero.
    if (lc <= ih || ih <= 0)
        return;
    // The blank column just right of the text, inside the border if there is one.
    const int column = s->width - (frames ? 2 : 1);
    const int top = s->height - (frames ? 1 : 0) - ih;
    // The thumb's share of the track equals the visible share of the rows: 10 of 25 give 4. At the
    // last offset, 15, scrlpos is 6 * 15 / 15 = 6, so the thumb covers rows 6 to 9 and touches the
    // bottom.
    const int thumb = ih * ih / lc;
    const int scrlpos = (ih - thumb) * s->offset / (lc - ih);
    for (int row = 0; row < ih; row++) {
        const bool on_thumb = row >= scrlpos && row < scrlpos + thumb;
        if (on_thumb && !ui_flags.asciiborders) {
            wattron(win, A_REVERSE);
            mvwaddch(win, top + row, column, ' ');
            wattroff(win, A_REVERSE);
        } else {
            mvwaddch(win, top + row, column, on_thumb ? '#' : ' ');
        }
    }
}

namespace {

// Gives the next of a-z, A-Z (again from a after Z) to every selectable row without a letter.
template <typename Item> void assign_accelerators(Item *items, int count)
{
    char next = 'a';
    for (int i = 0; i < count; i++) {
        Item &item = items[i];
        // Rows with their own letter keep it and do not advance next, so an assigned letter can
        // match one already present.
        if (item.role != MI_NORMAL || !item.id || item.accel)
            continue;
        item.accel = next;
        // The letters run on across headings and wrap after 52, so the 53rd row served gets 'a'
        // again.
        next = next == 'z' ? 'A' : next == 'Z' ? 'a' : static_cast<char>(next + 1);
    }
}

} // namespace

void assign_menu_accelerators(zd_menuitem *items, int count) { assign_accelerators(items, count); }
void assign_menu_accelerators(zd_objitem *items, int count) { assign_accelerators(items, count); }
