// The screen: starting, hiding and ending it, and applying size changes. What reaches
// the back ends is refresh's; choosing them is the loader's.
#include "screen.h"

#include "libscrivet.h"
#include "window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

WINDOW *stdscr = nullptr;
int LINES = 0;
int COLS = 0;

screen_state screen;
unsigned char invalid_region;

namespace {

// The size a back end gives when it reports none it can use.
constexpr int fallback_lines = 24, fallback_cols = 80;

WINDOW *current_stdscr() { return stdscr != nullptr ? stdscr : screen.hidden_stdscr; }

} // namespace

bool screen_is_copy(const WINDOW *win)
{
    return win != nullptr && (win == screen.wanted || win == screen.shown);
}

bool screen_contains(int y, int x)
{
    return screen.wanted != nullptr && y >= 0 && x >= 0 && y <= screen.wanted->maxy &&
           x <= screen.wanted->maxx;
}

bool screen_cell_differs(int y, int x)
{
    const cchar_t &wanted = window_cell(screen.wanted, y, x);
    const cchar_t &shown = window_cell(screen.shown, y, x);
    const void *shown_region = window_region(screen.shown, y, x);
    if (wanted.color_on_screen != shown.color_on_screen ||
        window_region(screen.wanted, y, x) != shown_region || shown_region == &invalid_region)
        return true;
    for (int i = 0; i < 5; ++i) {
        if (wanted.chars[i] != shown.chars[i])
            return true;
        if (wanted.chars[i] == 0)
            break;
    }
    return false;
}

void screen_set_size(int h, int w)
{
    // A minimised window or a terminal without a size reports 0: keep the old size.
    if (h < 1 || w < 1)
        return;
    if (screen.wanted != nullptr) {
        WINDOW *standard = current_stdscr();
        if (wresize(screen.wanted, h, w) == ERR || wresize(screen.shown, h, w) == ERR ||
            wresize(standard, h, w) == ERR)
            return;
        wredrawln(standard, 0, standard->maxy + 1);
    }
    // Only now, so that LINES and COLS always agree with the screen copies.
    LINES = h;
    COLS = w;
    hooks_call_every(hook_audience::others, &scrivet_hooks::resized, h, w);
}

void screen_close()
{
    delwin(stdscr);
    delwin(screen.hidden_stdscr);
    delwin(screen.wanted);
    delwin(screen.shown);
    stdscr = nullptr;
    screen = screen_state{};
    LINES = COLS = 0;
}

WINDOW *initscr()
{
    if (!hooks_choice_made()) {
        std::fputs("Do not call initscr() (or any other scrivet function)\n"
                   "without first calling initialize_scrivet().\n",
                   stderr);
        std::abort();
    }
    if (stdscr != nullptr || screen.hidden_stdscr != nullptr)
        return nullptr;
    int h = LINES, w = COLS;
    hooks_init_every(&h, &w, screen.title);
    if (h < 1 || w < 1) {
        h = fallback_lines;
        w = fallback_cols;
    }
    LINES = h;
    COLS = w;
    screen.wanted = newwin(0, 0, 0, 0);
    screen.shown = newwin(0, 0, 0, 0);
    stdscr = newwin(0, 0, 0, 0);
    if (screen.wanted == nullptr || screen.shown == nullptr || stdscr == nullptr)
        scrivet_fatal("scrivet: could not allocate memory!\n");
    screen.need_recolor = true;
    return stdscr;
}

int endwin()
{
    if (stdscr == nullptr)
        return OK;
    screen.hidden_stdscr = stdscr;
    stdscr = nullptr;
    hooks_call_every(hook_audience::every, &scrivet_hooks::exit);
    return OK;
}

scrivet_bool isendwin() { return stdscr == nullptr; }

void scrivet_set_title(const char *title)
{
    if (title == nullptr)
        return;
    std::strncpy(screen.title, title, sizeof screen.title - 1);
    screen.title[sizeof screen.title - 1] = '\0';
}
