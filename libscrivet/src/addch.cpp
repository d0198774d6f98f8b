// The cell writer and the one-cell calls: control characters, tab, newline, wrapping and
// scrolling. Also building and reading cells.
#include "addch.h"

#include "charset.h"
#include "erase.h"
#include "window.h"

#include <algorithm>
#include <iterator>

// Puts single cells into a window at its cursor. Both waddch and wadd_wch end in add_wch_core,
// which looks at the cell's first character: it acts on backspace, tab and newline, spells other
// control characters as two printable ones by calling itself, and otherwise stores the cell and
// advances the cursor. Running out of room comes back as writer_full, which the public calls here
// report as OK. put_chtype_cell bypasses this path and stores at a given position.
int TABSIZE = 8;

namespace {

// Moves the cursor past the cell just written: wrapping, then scrolling or, without
// scrollok, staying on the last cell.
int advance_cursor(WINDOW *win)
{
    if (++win->x <= win->maxx)
        return OK;
    win->x = 0;
    if (++win->y <= win->maxy)
        return OK;
    // The row is pulled back first, so after a scroll the cursor stands at column 0 of the last
    // row.
    win->y = win->maxy;
    if (!win->scrollok) {
        win->x = win->maxx;
        return writer_full;
    }
    shift_rows(win, 0, -1);
    return OK;
}

int write_newline(WINDOW *win)
{
    // On the last row of a window that may not scroll, neither the cells nor the cursor change.
    if (!win->scrollok && win->y == win->maxy)
        return writer_full;
    // Clearing starts at the cursor, so it must come before x becomes 0, or the text already on
    // the row would go too.
    wclrtoeol(win);
    win->x = 0;
    if (++win->y > win->maxy) {
        win->y = win->maxy;
        shift_rows(win, 0, -1);
    }
    return OK;
}

// A control character shows as '^' and the character 64 places up, both in its cell's
// attributes.
int write_control(WINDOW *win, const cchar_t &cell, uint16_t ch)
{
    cchar_t shown = cell;
    std::fill(std::begin(shown.chars), std::end(shown.chars), 0);
    shown.chars[0] = '^';
    const int result = add_wch_core(win, shown);
    // Once '^' has filled the last cell, the second character would land on top of it, so the pair
    // is cut short.
    if (result == ERR || result == writer_full)
        return result;
    // This gives 64 to 95 or 191 to 223, none of them a control character, so the nested call goes
    // no deeper.
    shown.chars[0] = static_cast<uint16_t>(ch + 64);
    return add_wch_core(win, shown);
}

void store_cell(WINDOW *win, const cchar_t &cell)
{
    cchar_t &target = window_cell(win, win->y, win->x);
    target = cell;
    // A cell of 0x2000 in a window of 0x4100 is stored as 0x2100: its own pair, the window's other
    // attributes.
    target.attr = add_window_attrs(cell.attr, win->current_attr);
    std::copy(std::begin(win->current_bindings), std::end(win->current_bindings),
              std::begin(target.bindings));
}

cchar_t cell_of_chtype(const WINDOW *win, chtype ch)
{
    // cp437 leaves bytes below 128 unchanged, so '\n' still acts as a newline, while 0x80 becomes
    // U+00C7 and is stored as a letter.
    return cell_of_char(cp437[ch & 0xff], (ch & ~chtype{0xff}) | win->current_attr);
}

} // namespace

int add_wch_core(WINDOW *win, const cchar_t &cell)
{
    if (!window_holds(win, win->y, win->x))
        return ERR;
    const uint16_t ch = cell.chars[0];
    switch (ch) {
    case '\b':
        if (win->x > 0)
            --win->x;
        return OK;
    case '\t': {
        // TABSIZE is the program's to change; a stop below 1 would divide by zero.
        const int tab = TABSIZE > 0 ? TABSIZE : 8;
        // With stops of 8, column 5 goes to 5 + 8 - 5 = 8 and column 8 to 16; no cells are
        // blanked, and the last column is the limit.
        win->x = std::min(win->maxx, win->x + tab - win->x % tab);
        return OK;
    }
    case '\n':
        return write_newline(win);
    default:
        break;
    }
    if (ch < 32 || (ch >= 127 && ch <= 159))
        return write_control(win, cell, ch);
    store_cell(win, cell);
    return advance_cursor(win);
}

void put_chtype_cell(WINDOW *win, int y, int x, chtype ch)
{
    cchar_t &target = window_cell(win, y, x);
    target =
        cell_of_char(cp437[ch & 0xff], add_window_attrs(ch & ~chtype{0xff}, win->current_attr));
    std::copy(std::begin(win->current_bindings), std::end(win->current_bindings),
              std::begin(target.bindings));
}

cchar_t cell_of_char(uint16_t ch, attr_t attr)
{
    cchar_t cell{.attr = attr, .chars = {ch}, .color_on_screen = 0, .bindings = {}};
    std::fill(std::begin(cell.bindings), std::end(cell.bindings), -1);
    return cell;
}

int wadd_wch(WINDOW *win, const cchar_t *cell)
{
    if (win == nullptr || cell == nullptr)
        return ERR;
    return add_wch_core(win, *cell) == ERR ? ERR : OK;
}

int waddch(WINDOW *win, chtype ch)
{
    if (win == nullptr)
        return ERR;
    return add_wch_core(win, cell_of_chtype(win, ch)) == ERR ? ERR : OK;
}

int add_wch(const cchar_t *cell) { return wadd_wch(stdscr, cell); }
int mvadd_wch(int y, int x, const cchar_t *cell)
{
    return wmove(stdscr, y, x) == OK ? wadd_wch(stdscr, cell) : ERR;
}
int mvwadd_wch(WINDOW *win, int y, int x, const cchar_t *cell)
{
    return wmove(win, y, x) == OK ? wadd_wch(win, cell) : ERR;
}
int addch(chtype ch) { return waddch(stdscr, ch); }
int mvaddch(int y, int x, chtype ch)
{
    return wmove(stdscr, y, x) == OK ? waddch(stdscr, ch) : ERR;
}
int mvwaddch(WINDOW *win, int y, int x, chtype ch)
{
    return wmove(win, y, x) == OK ? waddch(win, ch) : ERR;
}

int setcchar(cchar_t *cell, const wchar_t *s, attr_t attr, scrivet_color pair, const void *)
{
    if (cell == nullptr)
        return ERR;
    std::fill(std::begin(cell->chars), std::end(cell->chars), 0);
    for (int i = 0; s != nullptr && i < 5 && s[i] != 0; ++i)
        cell->chars[i] = narrow_wide_char(static_cast<uint32_t>(s[i]));
    // The pair argument replaces any pair bits in attr, of which just the low 13 bits are kept.
    cell->attr = (attr & 0x1fff) | COLOR_PAIR(static_cast<uint16_t>(pair));
    return OK;
}

int getcchar(const cchar_t *cell, wchar_t *s, attr_t *attr, scrivet_color *pair, void *)
{
    if (cell == nullptr)
        return ERR;
    int count = 0;
    while (count < 5 && cell->chars[count] != 0)
        ++count;
    // Without a buffer this is a length query: attr and pair are not filled in.
    if (s == nullptr)
        return count;
    std::copy_n(cell->chars, count, s);
    // The buffer needs room for the terminator as well, so up to six elements.
    s[count] = 0;
    if (attr != nullptr)
        *attr = cell->attr;
    if (pair != nullptr)
        *pair = static_cast<scrivet_color>(PAIR_NUMBER(cell->attr));
    return OK;
}
