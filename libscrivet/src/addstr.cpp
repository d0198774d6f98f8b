// Strings: byte and wide strings through the writer, cell and chtype strings copied
// straight into the row.
#include "addch.h"
#include "window.h"

#include <algorithm>
#include <climits>
#include <type_traits>

namespace {

// Writes at most `limit` characters of s; with stop_at_wrap, stops once a write leaves
// the cursor in column 0. A byte string also stops when the window is full; a wide
// string goes on rewriting the last cell.
template <typename Char> int write_string(WINDOW *win, const Char *s, int limit, bool stop_at_wrap)
{
    constexpr bool wide = std::is_same_v<Char, wchar_t>;
    if (win == nullptr || s == nullptr)
        return ERR;
    for (int i = 0; i < limit && s[i] != 0; ++i) {
        // Bytes widen as signed values, as the byte family always has: 0x80 to 0xFF
        // become U+FF80 to U+FFFF.
        const uint16_t ch = wide ? narrow_wide_char(static_cast<uint32_t>(s[i]))
                                 : static_cast<uint16_t>(static_cast<signed char>(s[i]));
        const int result = add_wch_core(win, cell_of_char(ch, 0));
        if (result == ERR)
            return ERR;
        if ((!wide && result == writer_full) || (stop_at_wrap && win->x == 0))
            return OK;
    }
    return OK;
}

template <typename Char> int write_bounded(WINDOW *win, const Char *s, int n)
{
    return n < 0 ? write_string(win, s, INT_MAX, true) : write_string(win, s, n, false);
}

// Cells left in the cursor's row, or -1 when the cursor is outside the window.
int cells_left_in_row(const WINDOW *win)
{
    return window_holds(win, win->y, win->x) ? win->maxx - win->x + 1 : -1;
}

} // namespace

int waddstr(WINDOW *win, const char *s) { return write_string(win, s, INT_MAX, false); }
int waddnstr(WINDOW *win, const char *s, int n) { return write_bounded(win, s, n); }
int waddwstr(WINDOW *win, const wchar_t *s) { return write_string(win, s, INT_MAX, false); }
int waddwnstr(WINDOW *win, const wchar_t *s, int n) { return write_bounded(win, s, n); }

int wadd_wchnstr(WINDOW *win, const cchar_t *cells, int n)
{
    if (win == nullptr || cells == nullptr)
        return ERR;
    const int room = cells_left_in_row(win);
    if (room < 0)
        return ERR;
    int count = 0;
    if (n < 0)
        while (count < room && cells[count].chars[0] != 0)
            ++count;
    else
        count = std::min(n, room);
    std::copy_n(cells, count, &window_cell(win, win->y, win->x));
    return OK;
}

int wadd_wchstr(WINDOW *win, const cchar_t *cells) { return wadd_wchnstr(win, cells, -1); }

int waddchnstr(WINDOW *win, const chtype *s, int n)
{
    if (win == nullptr || s == nullptr)
        return ERR;
    const int room = cells_left_in_row(win);
    if (room < 0)
        return ERR;
    // A 0 ends the string even within n, so a short string is never read past its end.
    for (int i = 0; i < std::min(n, room) && s[i] != 0; ++i)
        put_chtype_cell(win, win->y, win->x + i, s[i]);
    return OK;
}

int waddchstr(WINDOW *win, const chtype *s) { return waddchnstr(win, s, INT_MAX); }

// The stdscr and mv forms, one per line.
// clang-format off
int addstr(const char *s) { return waddstr(stdscr, s); }
int mvaddstr(int y, int x, const char *s) { return wmove(stdscr, y, x) == OK ? waddstr(stdscr, s) : ERR; }
int mvwaddstr(WINDOW *win, int y, int x, const char *s) { return wmove(win, y, x) == OK ? waddstr(win, s) : ERR; }
int addnstr(const char *s, int n) { return waddnstr(stdscr, s, n); }
int mvaddnstr(int y, int x, const char *s, int n) { return wmove(stdscr, y, x) == OK ? waddnstr(stdscr, s, n) : ERR; }
int mvwaddnstr(WINDOW *win, int y, int x, const char *s, int n) { return wmove(win, y, x) == OK ? waddnstr(win, s, n) : ERR; }
int addwstr(const wchar_t *s) { return waddwstr(stdscr, s); }
int mvaddwstr(int y, int x, const wchar_t *s) { return wmove(stdscr, y, x) == OK ? waddwstr(stdscr, s) : ERR; }
int mvwaddwstr(WINDOW *win, int y, int x, const wchar_t *s) { return wmove(win, y, x) == OK ? waddwstr(win, s) : ERR; }
int addwnstr(const wchar_t *s, int n) { return waddwnstr(stdscr, s, n); }
int mvaddwnstr(int y, int x, const wchar_t *s, int n) { return wmove(stdscr, y, x) == OK ? waddwnstr(stdscr, s, n) : ERR; }
int mvwaddwnstr(WINDOW *win, int y, int x, const wchar_t *s, int n) { return wmove(win, y, x) == OK ? waddwnstr(win, s, n) : ERR; }
int add_wchnstr(const cchar_t *cells, int n) { return wadd_wchnstr(stdscr, cells, n); }
int mvadd_wchnstr(int y, int x, const cchar_t *cells, int n) { return wmove(stdscr, y, x) == OK ? wadd_wchnstr(stdscr, cells, n) : ERR; }
int mvwadd_wchnstr(WINDOW *win, int y, int x, const cchar_t *cells, int n) { return wmove(win, y, x) == OK ? wadd_wchnstr(win, cells, n) : ERR; }
int add_wchstr(const cchar_t *cells) { return wadd_wchstr(stdscr, cells); }
int mvadd_wchstr(int y, int x, const cchar_t *cells) { return wmove(stdscr, y, x) == OK ? wadd_wchstr(stdscr, cells) : ERR; }
int mvwadd_wchstr(WINDOW *win, int y, int x, const cchar_t *cells) { return wmove(win, y, x) == OK ? wadd_wchstr(win, cells) : ERR; }
int addchnstr(const chtype *s, int n) { return waddchnstr(stdscr, s, n); }
int mvaddchnstr(int y, int x, const chtype *s, int n) { return wmove(stdscr, y, x) == OK ? waddchnstr(stdscr, s, n) : ERR; }
int mvwaddchnstr(WINDOW *win, int y, int x, const chtype *s, int n) { return wmove(win, y, x) == OK ? waddchnstr(win, s, n) : ERR; }
int addchstr(const chtype *s) { return waddchstr(stdscr, s); }
int mvaddchstr(int y, int x, const chtype *s) { return wmove(stdscr, y, x) == OK ? waddchstr(stdscr, s) : ERR; }
int mvwaddchstr(WINDOW *win, int y, int x, const chtype *s) { return wmove(win, y, x) == OK ? waddchstr(win, s) : ERR; }
// clang-format on
