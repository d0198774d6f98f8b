// The window's current attributes and changing the attributes of written cells.
#include "window.h"

#include <algorithm>

namespace {

// Maintains the attribute word that a window lends to newly written cells, and repaints cells
// already there. The setters work out a new word from the old one and store it through set_attr,
// which leaves existing cells alone. wchgat does the reverse: it overwrites the attributes of
// cells from the cursor on and neither reads nor changes the current word. In both, the low 13
// bits hold plain attributes and the colour pair lies above them.
int set_attr(WINDOW *win, attr_t attr)
{
    if (win == nullptr)
        return ERR;
    win->current_attr = attr;
    return OK;
}

} // namespace

int wattrset(WINDOW *win, attr_t attr) { return set_attr(win, attr); }
int wattron(WINDOW *win, attr_t attr)
{
    // The null test is needed here because the argument reads win before set_attr could check it.
    return win ? set_attr(win, win->current_attr | attr) : ERR;
}
int wattroff(WINDOW *win, attr_t attr)
{
    return win ? set_attr(win, win->current_attr & ~attr) : ERR;
}
int wattr_set(WINDOW *win, attr_t attr, void *) { return wattrset(win, attr); }
int wattr_on(WINDOW *win, attr_t attr, void *) { return wattron(win, attr); }
int wattr_off(WINDOW *win, attr_t attr, void *) { return wattroff(win, attr); }
int wstandout(WINDOW *win) { return wattron(win, A_STANDOUT); }
// This drops the whole word, colour pair included, not just A_STANDOUT.
int wstandend(WINDOW *win) { return wattrset(win, A_NORMAL); }
int attrset(attr_t attr) { return wattrset(stdscr, attr); }
int attron(attr_t attr) { return wattron(stdscr, attr); }
int attroff(attr_t attr) { return wattroff(stdscr, attr); }
int attr_set(attr_t attr, void *) { return wattrset(stdscr, attr); }
int attr_on(attr_t attr, void *) { return wattron(stdscr, attr); }
int attr_off(attr_t attr, void *) { return wattroff(stdscr, attr); }
int standout() { return wattron(stdscr, A_STANDOUT); }
int standend() { return wattrset(stdscr, A_NORMAL); }

int wattr_get(WINDOW *win, attr_t *attr, scrivet_color *pair, void *)
{
    if (win == nullptr)
        return ERR;
    if (attr != nullptr)
        *attr = win->current_attr;
    if (pair != nullptr)
        *pair = static_cast<scrivet_color>(PAIR_NUMBER(win->current_attr));
    return OK;
}

int attr_get(attr_t *attr, scrivet_color *pair, void *opts)
{
    return wattr_get(stdscr, attr, pair, opts);
}

int wcolor_set(WINDOW *win, scrivet_color pair, void *)
{
    if (win == nullptr)
        return ERR;
    // The old pair is masked out before the new one goes in, so a current word of 0x4100
    // contributes just 0x0100.
    return set_attr(win, COLOR_PAIR(static_cast<uint16_t>(pair)) | (win->current_attr & 0x1fff));
}

int color_set(scrivet_color pair, void *opts) { return wcolor_set(stdscr, pair, opts); }

int wchgat(WINDOW *win, int n, attr_t attr, scrivet_color pair, const void *)
{
    if (win == nullptr || !window_holds(win, win->y, win->x))
        return ERR;
    const attr_t word = attr | COLOR_PAIR(static_cast<uint16_t>(pair));
    // Capping n at the row width keeps the sum from overflowing: from column 10 with maxx 79,
    // INT_MAX gives 10 + 80 - 1 = 89, cut to 79. An n of 5 ends at column 14, and 0 ends before
    // the cursor, so nothing changes.
    const int last =
        n < 0 ? win->maxx : std::min(win->maxx, win->x + std::min(n, win->maxx + 1) - 1);
    for (int x = win->x; x <= last; ++x)
        window_cell(win, win->y, x).attr = word;
    return OK;
}

int chgat(int n, attr_t attr, scrivet_color pair, const void *opts)
{
    return wchgat(stdscr, n, attr, pair, opts);
}
int mvchgat(int y, int x, int n, attr_t attr, scrivet_color pair, const void *opts)
{
    return wmove(stdscr, y, x) == OK ? wchgat(stdscr, n, attr, pair, opts) : ERR;
}
int mvwchgat(WINDOW *win, int y, int x, int n, attr_t attr, scrivet_color pair, const void *opts)
{
    return wmove(win, y, x) == OK ? wchgat(win, n, attr, pair, opts) : ERR;
}
