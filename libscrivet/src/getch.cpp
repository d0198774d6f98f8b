// Key input: the key wait with push-back and time-out, the curses read conventions,
// input modes, mouse bindings and wake-ups. Key names are keyname's.
#include "getch.h"

#include "libscrivet.h"
#include "screen.h"
#include "window.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

namespace {

constexpr wint_t no_pushback = 0x110000;
constexpr int key_code_modifiers = KEY_SHIFT | KEY_ALT | KEY_CTRL;
// wgetch gives this for a code point of 256 or more, which would look like a key code.
constexpr int wide_char_stand_in = 148;

struct getch_state {
    wint_t pushback = no_pushback;
};
getch_state input;

struct key_alias {
    int from, to;
};

// clang-format off
// Codes some terminals send for keys that have another code here.
//   from    to
constexpr key_alias key_aliases[] = {
    {0x348, KEY_HOME},     // ESC [ H
    {0x346, KEY_END},      // ESC [ F
    {0x10f, KEY_F5},       // ESC [ 15 ~
    {0x345, KEY_B2},       // ESC [ E
    {0x347, KEY_B2},       // ESC [ G
    {0x36b, KEY_NUMPLUS},  // ESC O k
};
// clang-format on
static_assert(std::size(key_aliases) == 6);

int remap_key_code(int code)
{
    const int base = code & ~key_code_modifiers;
    const auto alias = std::find_if(std::begin(key_aliases), std::end(key_aliases),
                                    [base](const key_alias &a) { return a.from == base; });
    const int key = alias == std::end(key_aliases) ? base : alias->to;
    return (key | (code & key_code_modifiers)) & 0xffff;
}

// The key wait; *pushed tells whether the value came from the push-back slot.
int key_wait(int timeout_ms, wint_t *rv, bool *pushed)
{
    *pushed = input.pushback != no_pushback;
    if (*pushed) {
        *rv = input.pushback;
        input.pushback = no_pushback;
        return OK;
    }
    if (scrivet_hook_list == nullptr) {
        *rv = KEY_HANGUP;
        return KEY_CODE_YES;
    }
    int value = hooks_wait_key(timeout_ms);
    if (value < 0) // no key value is negative: the back end could not decode its input
        value = KEY_BIAS + KEY_INVALID;
    if (value < 0x110000) {
        *rv = static_cast<wint_t>(value);
        return OK;
    }
    if (value == KEY_BIAS + KEY_NOKEY)
        return ERR;
    *rv = static_cast<wint_t>(remap_key_code(value - KEY_BIAS));
    return KEY_CODE_YES;
}

int push_back(wint_t value)
{
    if (input.pushback != no_pushback)
        return ERR;
    input.pushback = value & 0xffff;
    return OK;
}

} // namespace

void getch_reset() { input = getch_state{}; }

int timeout_get_wch(int timeout_ms, wint_t *rv)
{
    wint_t ignored = 0;
    bool pushed = false;
    return key_wait(timeout_ms, rv != nullptr ? rv : &ignored, &pushed);
}

int wget_wch(WINDOW *win, wint_t *rv) { return win ? timeout_get_wch(win->timeout, rv) : ERR; }
int get_wch(wint_t *rv) { return wget_wch(stdscr, rv); }
int mvget_wch(int y, int x, wint_t *rv)
{
    return wmove(stdscr, y, x) == OK ? wget_wch(stdscr, rv) : ERR;
}
int mvwget_wch(WINDOW *win, int y, int x, wint_t *rv)
{
    return wmove(win, y, x) == OK ? wget_wch(win, rv) : ERR;
}

int wgetch(WINDOW *win)
{
    if (win == nullptr)
        return ERR;
    wrefresh(win);
    wint_t key = 0;
    bool pushed = false;
    const int result = key_wait(win->timeout, &key, &pushed);
    if (result == ERR)
        return ERR;
    // A pushed-back key comes back as it was pushed: narrowing it to the stand-in
    // would lose the key that ungetch was given.
    if (result == KEY_CODE_YES || pushed || key < 256)
        return static_cast<int>(key);
    return wide_char_stand_in;
}

int getch() { return wgetch(stdscr); }
int mvgetch(int y, int x) { return wmove(stdscr, y, x) == OK ? wgetch(stdscr) : ERR; }
int mvwgetch(WINDOW *win, int y, int x) { return wmove(win, y, x) == OK ? wgetch(win) : ERR; }

int unget_wch(wchar_t c) { return push_back(static_cast<wint_t>(c)); }
int ungetch(int k) { return push_back(static_cast<wint_t>(k)); }

void wtimeout(WINDOW *win, int t)
{
    if (win != nullptr)
        win->timeout = t;
}

void timeout(int t) { wtimeout(stdscr, t); }

int nodelay(WINDOW *win, scrivet_bool b)
{
    if (win == nullptr)
        return ERR;
    win->timeout = b ? 0 : -1;
    return OK;
}

int halfdelay(int tenths)
{
    wtimeout(stdscr,
             static_cast<int>(std::clamp<int64_t>(int64_t{tenths} * 100, INT_MIN, INT_MAX)));
    return OK;
}

int nocbreak()
{
    wtimeout(stdscr, -1);
    return OK;
}

int cbreak()
{
    hooks_call_every(hook_audience::input, &scrivet_hooks::rawsignals, 0);
    return OK;
}

int noraw() { return cbreak(); }

int raw()
{
    hooks_call_every(hook_audience::input, &scrivet_hooks::rawsignals, 1);
    return OK;
}

void wset_mouse_event(WINDOW *win, enum scrivet_mousebutton b, wint_t value, int which)
{
    if (win == nullptr || b < 0 || b >= scrivet_mbutton_count)
        return;
    const int key = static_cast<int>(value & 0xffff);
    int binding = -1;
    if (which == OK)
        binding = key;
    else if (which == KEY_CODE_YES)
        binding = KEY_BIAS + key;
    win->current_bindings[b] = binding;
}

void set_mouse_event(enum scrivet_mousebutton b, wint_t value, int which)
{
    wset_mouse_event(stdscr, b, value, which);
}

void scrivet_clear_mouse_regions()
{
    WINDOW *wanted = screen.wanted;
    if (wanted == nullptr)
        return;
    for (int y = 0; y <= wanted->maxy; ++y)
        for (int x = 0; x <= wanted->maxx; ++x)
            std::fill(std::begin(window_cell(wanted, y, x).bindings),
                      std::end(window_cell(wanted, y, x).bindings), -1);
}

void scrivet_enable_mouse(int active)
{
    hooks_call_every(hook_audience::input, &scrivet_hooks::activatemouse, active);
}

void scrivet_signal_getch()
{
    hooks_call_every(hook_audience::input, &scrivet_hooks::signal_getch);
}

void scrivet_watch_fd(int fd)
{
    hooks_call_every(hook_audience::input, &scrivet_hooks::watch_fd, fd, 1);
}

void scrivet_unwatch_fd(int fd)
{
    hooks_call_every(hook_audience::input, &scrivet_hooks::watch_fd, fd, 0);
}
