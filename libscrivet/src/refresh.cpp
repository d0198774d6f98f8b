// Screen update: windows are copied into the wanted screen, and doupdate sends the cells
// that differ from the shown copy to the back ends, which acknowledge each one.
#include "color.h"
#include "libscrivet.h"
#include "screen.h"
#include "window.h"

#include <algorithm>
#include <cstdint>

namespace {

// Brings stdscr back after endwin: the back ends start again and redraw everything.
int restore_screen()
{
    // Succeeds only after endwin has hidden stdscr; a null window while stdscr is live, or before
    // initscr, is an error.
    if (stdscr != nullptr || screen.hidden_stdscr == nullptr)
        return ERR;
    stdscr = screen.hidden_stdscr;
    screen.hidden_stdscr = nullptr;
    // The old size goes in and a back end may replace it, as the terminal can have changed
    // meanwhile; screen_set_size ignores a side below 1.
    int h = LINES, w = COLS;
    hooks_init_every(&h, &w, screen.title);
    screen_set_size(h, w);
    wredrawln(stdscr, 0, stdscr->maxy + 1);
    // wnoutrefresh hands this flag on to the wanted screen, where it makes doupdate call
    // fullredraw.
    stdscr->clear_on_refresh = 1;
    return OK;
}

bool fits_screen(const WINDOW *win)
{
    return win->scry >= 0 && win->scrx >= 0 &&
           screen_contains(win->scry + win->maxy, win->scrx + win->maxx);
}

void send_cell_if_changed(int y, int x)
{
    // The comparison below looks at color_on_screen, not at attr, so after a change of colours it
    // must be worked out afresh first, or the cell would seem unchanged.
    if (screen.need_recolor) {
        cchar_t &wanted = window_cell(screen.wanted, y, x);
        wanted.color_on_screen = color_on_screen_for_attr(wanted.attr);
    }
    // Each back end acknowledges the cell inside update, so a changed cell goes once.
    if (screen_cell_differs(y, x))
        hooks_call_every(hook_audience::every, &scrivet_hooks::update, y, x);
}

} // namespace

int wnoutrefresh(WINDOW *win)
{
    if (win == nullptr) {
        if (restore_screen() == ERR)
            return ERR;
        win = stdscr;
    }
    if (screen.wanted == nullptr || !fits_screen(win))
        return ERR;
    if (win->clear_on_refresh) {
        screen.wanted->clear_on_refresh = 1;
        win->clear_on_refresh = 0;
    }
    copywin(win, screen.wanted, 0, 0, win->scry, win->scrx, win->scry + win->maxy,
            win->scrx + win->maxx, 0);
    const int y = win->scry + win->y, x = win->scrx + win->x;
    if (!screen_contains(y, x))
        return ERR;
    // The window copied last before doupdate decides where the cursor ends up.
    screen.wanted->y = y;
    screen.wanted->x = x;
    return OK;
}

int doupdate()
{
    if (screen.wanted == nullptr)
        return OK;
    if (screen.wanted->clear_on_refresh) {
        // Makes the cells under stdscr differ from the shown copy, so the loop below sends them
        // again; after endwin stdscr is null.
        if (stdscr != nullptr)
            wredrawln(stdscr, 0, stdscr->maxy + 1);
        hooks_call_every(hook_audience::every, &scrivet_hooks::fullredraw);
        screen.wanted->clear_on_refresh = 0;
    }
    for (int y = 0; y <= screen.wanted->maxy; ++y)
        for (int x = 0; x <= screen.wanted->maxx; ++x)
            send_cell_if_changed(y, x);
    // The cursor follows the cells and flush comes last, so one flush covers both.
    hooks_call_every(hook_audience::every, &scrivet_hooks::positioncursor, screen.wanted->y,
                     screen.wanted->x);
    hooks_call_every(hook_audience::every, &scrivet_hooks::flush);
    screen.need_recolor = false;
    return OK;
}

int wrefresh(WINDOW *win) { return wnoutrefresh(win) == ERR ? ERR : doupdate(); }

// After endwin stdscr is null, and that null is what makes wnoutrefresh bring the screen back.
int refresh() { return wrefresh(stdscr); }

// Draws nothing itself: it spoils the shown copy of these rows, so that the next doupdate finds
// them different and sends them.
int wredrawln(WINDOW *win, int first, int num)
{
    if (win == nullptr)
        return ERR;
    if (screen.shown == nullptr)
        return OK;
    // 64-bit sums keep a large first or num from overflowing before the clamp. With scry 5, first
    // 2 and num 3 the rows are 7 to 9; with num 0 there are none.
    const int64_t top = std::max<int64_t>(int64_t{win->scry} + first, 0);
    const int64_t bottom =
        std::min<int64_t>(int64_t{win->scry} + first + num - 1, screen.shown->maxy);
    const int left = std::max(win->scrx, 0);
    const int right = std::min(win->scrx + win->maxx, screen.shown->maxx);
    for (int64_t y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            cchar_t &shown = window_cell(screen.shown, static_cast<int>(y), x);
            shown.attr = ~attr_t{0};
            shown.color_on_screen = 0xffff; // a value no cell can have
        }
    }
    return OK;
}

int redrawwin(WINDOW *win) { return win ? wredrawln(win, 0, win->maxy + 1) : ERR; }

int curs_set(int vis)
{
    hooks_call_every(hook_audience::every, &scrivet_hooks::setcursorsize, vis);
    return OK;
}

int beep()
{
    hooks_call_every(hook_audience::every, &scrivet_hooks::beep);
    return OK;
}

// The second swap undoes the first. Each needs need_recolor, since cells keep the colours worked
// out earlier.
int flash()
{
    colors_swap_pairs();
    screen.need_recolor = true;
    doupdate();
    hooks_call_every(hook_audience::input, &scrivet_hooks::delay, 500);
    colors_swap_pairs();
    screen.need_recolor = true;
    doupdate();
    return OK;
}

int delay_output(int ms)
{
    hooks_call_every(hook_audience::input, &scrivet_hooks::delay, ms);
    return OK;
}
