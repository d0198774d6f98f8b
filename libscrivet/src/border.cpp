// Borders and lines, drawn with chtypes or with cells through the writer; the cursor is
// always restored.
#include "addch.h"
#include "charset.h"
#include "window.h"

namespace {

// Draws frames and straight lines, from chtypes or from full cells. draw_border and draw_line hold
// the geometry and hand each position to a callback, so both kinds share them. The chtype
// callbacks store straight into the window, whereas the cell callbacks go through add_wch_core,
// which moves the cursor; that is why the templates save and restore it. The line calls refuse the
// three characters that the writer would obey as cursor movements instead of drawing.
constexpr bool moves_cursor(uint16_t ch) { return ch == '\b' || ch == '\t' || ch == '\n'; }

// Writes a cell at (y, x) through the writer, never scrolling: a border or line reaching the
// window's last cell would otherwise end up one row higher.
void write_cell_at(WINDOW *win, int y, int x, const cchar_t &cell)
{
    // The writer consults scrollok itself, so the flag is switched off just for this one write and
    // then put back as it was.
    const scrivet_bool scrolls = win->scrollok;
    win->scrollok = false;
    win->y = y;
    win->x = x;
    // The result is dropped, since writer_full is the normal answer at the last cell. The cursor
    // is left wherever the writer put it; draw_line and draw_border restore it.
    add_wch_core(win, cell);
    win->scrollok = scrolls;
}

// Calls put(y, x) on n cells from the cursor in direction (dy, dx), stopping at the
// window's edge; the cursor comes back afterwards.
template <typename Put> void draw_line(WINDOW *win, int n, int dy, int dx, Put put)
{
    const int y = win->y, x = win->x;
    // With maxx 79, a line of 100 from column 70 draws 10 cells. A zero or negative n draws
    // nothing, and neither does a cursor that starts outside the window.
    for (int i = 0; i < n && window_holds(win, y + i * dy, x + i * dx); ++i)
        put(y + i * dy, x + i * dx);
    win->y = y;
    win->x = x;
}

// Draws the edges and then the corners, each by put(y, x, piece), so a window of one
// row or column ends with its corners.
template <typename Piece, typename Put>
void draw_border(WINDOW *win, const Piece (&pieces)[8], Put put)
{
    // The order of the array is fixed by these names: left, right, top, bottom, then the corners
    // top left, top right, bottom left, bottom right. Both callers must fill it that way.
    const auto [ls, rs, ts, bs, tl, tr, bl, br] = pieces;
    const int y = win->y, x = win->x;
    // The edges leave out both end columns, which belong to the corners; with maxx at 0 or 1 this
    // loop does not run.
    for (int col = 1; col < win->maxx; ++col) {
        put(0, col, ts);
        put(win->maxy, col, bs);
    }
    for (int row = 1; row < win->maxy; ++row) {
        put(row, 0, ls);
        put(row, win->maxx, rs);
    }
    // Later corners win where positions coincide. With maxy 0 the bottom pair replaces the top
    // pair, and a window of a single cell ends up with the bottom right corner.
    put(0, 0, tl);
    put(0, win->maxx, tr);
    put(win->maxy, 0, bl);
    put(win->maxy, win->maxx, br);
    win->y = y;
    win->x = x;
}

// A zero chtype or a null cell pointer counts as not given.
template <typename Piece> Piece or_default(Piece given, Piece fallback)
{
    return given ? given : fallback;
}

} // namespace

int wborder(WINDOW *win, chtype ls, chtype rs, chtype ts, chtype bs, chtype tl, chtype tr,
            chtype bl, chtype br)
{
    if (win == nullptr)
        return ERR;
    // The fallbacks are code page 437 bytes that put_chtype_cell translates: 179 becomes U+2502
    // and 218 becomes U+250C, the same characters as the WACS cells below. The template argument
    // is spelled out because the int literals would otherwise clash with chtype in deduction.
    const chtype pieces[8] = {or_default<chtype>(ls, 179), or_default<chtype>(rs, 179),
                              or_default<chtype>(ts, 196), or_default<chtype>(bs, 196),
                              or_default<chtype>(tl, 218), or_default<chtype>(tr, 191),
                              or_default<chtype>(bl, 192), or_default<chtype>(br, 217)};
    draw_border(win, pieces, [win](int y, int x, chtype ch) { put_chtype_cell(win, y, x, ch); });
    return OK;
}

int wborder_set(WINDOW *win, const cchar_t *ls, const cchar_t *rs, const cchar_t *ts,
                const cchar_t *bs, const cchar_t *tl, const cchar_t *tr, const cchar_t *bl,
                const cchar_t *br)
{
    if (win == nullptr)
        return ERR;
    // Only pointers are gathered here; the cells are read while drawing, so they need to live no
    // longer than the call.
    const cchar_t *pieces[8] = {or_default(ls, WACS_VLINE),    or_default(rs, WACS_VLINE),
                                or_default(ts, WACS_HLINE),    or_default(bs, WACS_HLINE),
                                or_default(tl, WACS_ULCORNER), or_default(tr, WACS_URCORNER),
                                or_default(bl, WACS_LLCORNER), or_default(br, WACS_LRCORNER)};
    draw_border(win, pieces,
                [win](int y, int x, const cchar_t *cell) { write_cell_at(win, y, x, *cell); });
    return OK;
}

int whline(WINDOW *win, chtype ch, int n)
{
    // The mask strips the attributes, so a highlighted tab is refused like a plain one.
    if (win == nullptr || moves_cursor(ch & 0xff))
        return ERR;
    draw_line(win, n, 0, 1, [win, ch](int y, int x) { put_chtype_cell(win, y, x, ch); });
    return OK;
}

int wvline(WINDOW *win, chtype ch, int n)
{
    if (win == nullptr || moves_cursor(ch & 0xff))
        return ERR;
    draw_line(win, n, 1, 0, [win, ch](int y, int x) { put_chtype_cell(win, y, x, ch); });
    return OK;
}

int whline_set(WINDOW *win, const cchar_t *cell, int n)
{
    if (win == nullptr || cell == nullptr || moves_cursor(cell->chars[0]))
        return ERR;
    // At the right edge the writer wraps its cursor to the next row, which does no harm because
    // write_cell_at sets the position afresh for each cell.
    draw_line(win, n, 0, 1, [win, cell](int y, int x) { write_cell_at(win, y, x, *cell); });
    return OK;
}

int wvline_set(WINDOW *win, const cchar_t *cell, int n)
{
    if (win == nullptr || cell == nullptr || moves_cursor(cell->chars[0]))
        return ERR;
    draw_line(win, n, 1, 0, [win, cell](int y, int x) { write_cell_at(win, y, x, *cell); });
    return OK;
}

// The stdscr and mv forms, one per line.
// clang-format off
int border(chtype ls, chtype rs, chtype ts, chtype bs, chtype tl, chtype tr, chtype bl, chtype br) { return wborder(stdscr, ls, rs, ts, bs, tl, tr, bl, br); }
// The zero corners select the default single-line ones, whatever v and h are.
int box(WINDOW *win, chtype v, chtype h) { return wborder(win, v, v, h, h, 0, 0, 0, 0); }
int border_set(const cchar_t *ls, const cchar_t *rs, const cchar_t *ts, const cchar_t *bs, const cchar_t *tl, const cchar_t *tr, const cchar_t *bl, const cchar_t *br) { return wborder_set(stdscr, ls, rs, ts, bs, tl, tr, bl, br); }
int box_set(WINDOW *win, const cchar_t *v, const cchar_t *h) { return wborder_set(win, v, v, h, h, nullptr, nullptr, nullptr, nullptr); }
int hline(chtype ch, int n) { return whline(stdscr, ch, n); }
// The cursor ends at (y, x), the start of the line, because the move happens before draw_line
// saves the position.
int mvhline(int y, int x, chtype ch, int n) { return wmove(stdscr, y, x) == OK ? whline(stdscr, ch, n) : ERR; }
int mvwhline(WINDOW *win, int y, int x, chtype ch, int n) { return wmove(win, y, x) == OK ? whline(win, ch, n) : ERR; }
int vline(chtype ch, int n) { return wvline(stdscr, ch, n); }
int mvvline(int y, int x, chtype ch, int n) { return wmove(stdscr, y, x) == OK ? wvline(stdscr, ch, n) : ERR; }
int mvwvline(WINDOW *win, int y, int x, chtype ch, int n) { return wmove(win, y, x) == OK ? wvline(win, ch, n) : ERR; }
int hline_set(const cchar_t *cell, int n) { return whline_set(stdscr, cell, n); }
int mvhline_set(int y, int x, const cchar_t *cell, int n) { return wmove(stdscr, y, x) == OK ? whline_set(stdscr, cell, n) : ERR; }
int mvwhline_set(WINDOW *win, int y, int x, const cchar_t *cell, int n) { return wmove(win, y, x) == OK ? whline_set(win, cell, n) : ERR; }
int vline_set(const cchar_t *cell, int n) { return wvline_set(stdscr, cell, n); }
int mvvline_set(int y, int x, const cchar_t *cell, int n) { return wmove(stdscr, y, x) == OK ? wvline_set(stdscr, cell, n) : ERR; }
int mvwvline_set(WINDOW *win, int y, int x, const cchar_t *cell, int n) { return wmove(win, y, x) == OK ? wvline_set(win, cell, n) : ERR; }
// clang-format on
