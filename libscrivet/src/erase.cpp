// Erasing, inserting and deleting cells and rows, and scrolling.
#include "erase.h"

#include "color.h"
#include "window.h"

#include <algorithm>
#include <iterator>

// Cell changes here come down to two helpers: blank_span fills part of one row, and shift_rows
// moves whole rows and blanks the ones left open; only wdelch copies cells itself. The helpers do
// not test for a null window, so the w calls do that before using them. Clearing and deleting
// start at the window's cursor, while wscrl shifts from row 0. The short forms pass stdscr or a
// fixed count on to the w calls.
void blank_span(WINDOW *win, int y, int x_from, int x_to)
{
    if (y < 0 || y > win->maxy)
        return;
    cchar_t blank{.attr = win->current_attr,
                  .chars = {' '},
                  .color_on_screen = color_on_screen_for_attr(win->current_attr),
                  .bindings = {}};
    std::copy(std::begin(win->current_bindings), std::end(win->current_bindings),
              std::begin(blank.bindings));
    for (int x = std::max(x_from, 0); x <= std::min(x_to, win->maxx); ++x)
        window_cell(win, y, x) = blank;
}

void shift_rows(WINDOW *win, int at, int n)
{
    const int rows_below = win->maxy + 1 - at; // rows from `at` to the bottom
    if (at < 0 || rows_below <= 0 || n == 0)
        return;
    // A count beyond the rows left is cut to them: with maxy 23, at 20 and n 10 it becomes 4, so
    // no row is copied and rows 20 to 23 are blanked.
    const int count = std::clamp(n, -rows_below, rows_below);
    const int width = win->maxx + 1;
    const auto copy_row = [win, width](int from, int to) {
        std::copy_n(&window_cell(win, from, 0), width, &window_cell(win, to, 0));
    };
    if (count > 0) {
        // Bottom row first, so that no row is overwritten before it is copied: with maxy 9, at 5
        // and count 2, rows 7, 6 and 5 go to 9, 8 and 7.
        for (int row = win->maxy; row >= at + count; --row)
            copy_row(row - count, row);
        for (int row = at; row < at + count; ++row)
            blank_span(win, row, 0, win->maxx);
    } else {
        // Top row first for the same reason; count is negative here, so row - count lies below
        // row.
        for (int row = at; row <= win->maxy + count; ++row)
            copy_row(row - count, row);
        for (int row = win->maxy + count + 1; row <= win->maxy; ++row)
            blank_span(win, row, 0, win->maxx);
    }
}

int wclrtoeol(WINDOW *win)
{
    if (win == nullptr)
        return ERR;
    blank_span(win, win->y, win->x, win->maxx);
    return OK;
}

int wclrtobot(WINDOW *win)
{
    if (win == nullptr)
        return ERR;
    wclrtoeol(win);
    for (int row = win->y + 1; row <= win->maxy; ++row)
        blank_span(win, row, 0, win->maxx);
    return OK;
}

int werase(WINDOW *win)
{
    if (win == nullptr)
        return ERR;
    // The cursor must be at 0, 0 before wclrtobot, which blanks only from the cursor on. A window
    // without cells keeps its cursor.
    if (win->maxy >= 0 && win->maxx >= 0)
        win->y = win->x = 0;
    return wclrtobot(win);
}

int wclear(WINDOW *win)
{
    if (werase(win) == ERR)
        return ERR;
    win->clear_on_refresh = 1;
    return OK;
}

int clearok(WINDOW *win, scrivet_bool b)
{
    if (win == nullptr)
        return ERR;
    win->clear_on_refresh = b;
    return OK;
}

int scrollok(WINDOW *win, scrivet_bool b)
{
    if (win == nullptr)
        return ERR;
    win->scrollok = b;
    return OK;
}

int wdelch(WINDOW *win)
{
    if (win == nullptr || !window_holds(win, win->y, win->x))
        return ERR;
    cchar_t *row = &window_cell(win, win->y, 0);
    // In the last column this range is empty and only the blanking below has an effect.
    std::copy(row + win->x + 1, row + win->maxx + 1, row + win->x);
    blank_span(win, win->y, win->maxx, win->maxx);
    return OK;
}

int winsdelln(WINDOW *win, int n)
{
    if (win == nullptr)
        return ERR;
    shift_rows(win, win->y, n);
    return OK;
}

// A positive n moves the text up, dropping rows at the top, and the cursor stays put. Without
// scrollok nothing moves, yet the result is still OK.
int wscrl(WINDOW *win, int n)
{
    if (win == nullptr)
        return ERR;
    // Negated after clamping to the window's height, so INT_MIN cannot overflow.
    if (win->scrollok)
        shift_rows(win, 0, -std::clamp(n, -(win->maxy + 1), win->maxy + 1));
    return OK;
}

int clrtoeol() { return wclrtoeol(stdscr); }
int clrtobot() { return wclrtobot(stdscr); }
int erase() { return werase(stdscr); }
int clear() { return wclear(stdscr); }
int delch() { return wdelch(stdscr); }
int mvdelch(int y, int x) { return wmove(stdscr, y, x) == OK ? wdelch(stdscr) : ERR; }
int mvwdelch(WINDOW *win, int y, int x) { return wmove(win, y, x) == OK ? wdelch(win) : ERR; }
int insdelln(int n) { return winsdelln(stdscr, n); }
int winsertln(WINDOW *win) { return winsdelln(win, 1); }
int insertln() { return winsdelln(stdscr, 1); }
int wdeleteln(WINDOW *win) { return winsdelln(win, -1); }
int deleteln() { return winsdelln(stdscr, -1); }
int scrl(int n) { return wscrl(stdscr, n); }
int scroll(WINDOW *win) { return wscrl(win, 1); }
