// Formatted output and the echo calls, which write and refresh at once.
#include "scrivet.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

int vw_printw(WINDOW *win, const char *fmt, va_list args)
{
    if (win == nullptr || fmt == nullptr)
        return ERR;
    // The first pass only measures; the list is used twice, so it is copied.
    va_list measure;
    va_copy(measure, args);
    char probe[1];
    const int length = std::vsnprintf(probe, sizeof probe, fmt, measure);
    va_end(measure);
    // A formatting error has no length to draw.
    if (length < 0)
        return ERR;
    // The text may take at most half the screen's cells, as the doubled buffer it was
    // always formatted into did.
    if (2 * int64_t{length} + 1 > int64_t{LINES} * COLS)
        return ERR;
    std::unique_ptr<char[]> text(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    if (!text)
        return ERR;
    std::vsnprintf(text.get(), static_cast<size_t>(length) + 1, fmt, args);
    for (int i = 0; i < length; ++i)
        waddch(win, static_cast<unsigned char>(text[i]));
    return OK;
}

int printw(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int result = vw_printw(stdscr, fmt, args);
    va_end(args);
    return result;
}

int wprintw(WINDOW *win, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int result = vw_printw(win, fmt, args);
    va_end(args);
    return result;
}

// The mv forms print at the current cursor when (y, x) is outside the window.
int mvprintw(int y, int x, const char *fmt, ...)
{
    wmove(stdscr, y, x);
    va_list args;
    va_start(args, fmt);
    const int result = vw_printw(stdscr, fmt, args);
    va_end(args);
    return result;
}

int mvwprintw(WINDOW *win, int y, int x, const char *fmt, ...)
{
    wmove(win, y, x);
    va_list args;
    va_start(args, fmt);
    const int result = vw_printw(win, fmt, args);
    va_end(args);
    return result;
}

int wechochar(WINDOW *win, chtype ch)
{
    if (waddch(win, ch) == ERR || wnoutrefresh(win) == ERR)
        return ERR;
    return doupdate();
}

int wecho_wchar(WINDOW *win, const cchar_t *cell)
{
    if (wadd_wch(win, cell) == ERR || wnoutrefresh(win) == ERR)
        return ERR;
    return doupdate();
}

int echochar(chtype ch) { return wechochar(stdscr, ch); }
int echo_wchar(const cchar_t *cell) { return wecho_wchar(stdscr, cell); }
