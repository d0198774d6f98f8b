// Window management: making, deleting, moving and resizing windows, the cursor, and
// copying cells between windows. Writing text is left to the writer and its families.
#include "window.h"

#include "color.h"
#include "screen.h"
#include "tiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace {

// Makes, derives, moves, resizes and deletes windows, and copies cells between them. A top-level
// window owns its cell array, while a subwindow points into its parent's cells and shares the
// parent's stride; each has a region array of its own, indexed by its own width. Parents keep
// their subwindows in a list linked through child and sibling, so resizing walks that list to
// re-point or shrink them, and deletion refuses a window that still has children. Resizing a
// top-level window goes through newwin and overwrite, and both overwrite and overlay are copywin
// over the common area.
struct cell_grid {
    cchar_t *base;
    int stride;
};

struct grid_pos {
    int row, col;
};

// Inverse of window_cell: with a stride of 80, a cell 165 places past the base is row 2, column 5.
// The cell must belong to the same array as the base.
grid_pos position_in(const cchar_t *cell, cell_grid grid)
{
    const std::ptrdiff_t offset = cell - grid.base;
    return {static_cast<int>(offset / grid.stride), static_cast<int>(offset % grid.stride)};
}

// The cell count of an h by w window, or -1 when it does not fit an int: every cell
// index is computed in int.
int cell_count(int h, int w)
{
    int count = 0;
    return __builtin_mul_overflow(h, w, &count) ? -1 : count;
}

// The trailing () zeroes the array, so every cell starts without a region. A failed allocation
// gives null rather than an exception.
void **new_region_array(int count) { return new (std::nothrow) void *[count](); }

void set_initial_fields(WINDOW *win, int h, int w, int t, int l)
{
    *win = WINDOW{};
    // -1 marks an event without a binding.
    std::fill(std::begin(win->current_bindings), std::end(win->current_bindings), -1);
    win->maxy = h - 1;
    win->maxx = w - 1;
    win->stride = w;
    win->scry = t;
    win->scrx = l;
    win->timeout = -1;
}

bool fits_inside(const WINDOW *parent, int h, int w, int row, int col)
{
    // With a parent of 24 rows (maxy 23), 10 rows fit at row 14, as 14 + 10 - 1 is 23, but not at
    // row 15.
    return h > 0 && w > 0 && row >= 0 && col >= 0 && row + h - 1 <= parent->maxy &&
           col + w - 1 <= parent->maxx;
}

// A subwindow of h by w whose cell (0, 0) is the parent's cell (row, col); 0 for h or w
// reaches the parent's edge. Null unless it lies inside the parent.
WINDOW *make_subwindow(WINDOW *parent, int h, int w, int row, int col)
{
    if (parent == nullptr)
        return nullptr;
    // A row or column past the parent's edge makes the size zero or negative here, which
    // fits_inside then refuses.
    if (h == 0)
        h = parent->maxy + 1 - row;
    if (w == 0)
        w = parent->maxx + 1 - col;
    if (!fits_inside(parent, h, w, row, col))
        return nullptr;
    std::unique_ptr<WINDOW> win(new (std::nothrow) WINDOW);
    // Stays null if the window itself could not be allocated, so one check covers both
    // allocations.
    std::unique_ptr<void *[]> regions(win ? new_region_array(h * w) : nullptr);
    if (!regions)
        return nullptr;
    set_initial_fields(win.get(), h, w, parent->scry + row, parent->scrx + col);
    // Replaces the stride of w just set: stepping down a row must skip a whole row of the parent's
    // cells. A subwindow at (2, 5) of an 80-column parent starts at its cell 165.
    win->stride = parent->stride;
    win->chararray = &window_cell(parent, row, col);
    win->regionarray = regions.release();
    win->parent = parent;
    win->sibling = parent->child;
    parent->child = win.get();
    return win.release();
}

// Re-points the subwindows of `parent` from the old cell grid to the new one, keeping
// their offsets; a subwindow that would stick out of its shrunk parent is shrunk (and
// moved in) to fit, so it never writes outside the parent's cells.
void place_children(WINDOW *parent, cell_grid old_grid, grid_pos parent_old, cell_grid new_grid,
                    grid_pos parent_new)
{
    // Offsets are worked out from the old cell pointers, so the old grid must still be allocated
    // during this walk.
    for (WINDOW *child = parent->child; child != nullptr; child = child->sibling) {
        const grid_pos old = position_in(child->chararray, old_grid);
        const int row = std::min(old.row - parent_old.row, parent->maxy);
        const int col = std::min(old.col - parent_old.col, parent->maxx);
        // If the parent shrinks to maxy 9, a child at row 6 with maxy 5 is cut to maxy 3 and ends
        // on the parent's last row.
        if (child->maxy > parent->maxy - row || child->maxx > parent->maxx - col) {
            // Shrinking in place: the region array is larger than needed, never smaller.
            tiles_remove_region(child);
            child->maxy = std::min(child->maxy, parent->maxy - row);
            child->maxx = std::min(child->maxx, parent->maxx - col);
            child->y = std::min(child->y, child->maxy);
            child->x = std::min(child->x, child->maxx);
        }
        const grid_pos now{parent_new.row + row, parent_new.col + col};
        child->chararray = new_grid.base + now.row * new_grid.stride + now.col;
        child->stride = new_grid.stride;
        // Recurses after the child has its final size, because grandchildren are clamped against
        // it.
        place_children(child, old_grid, old, new_grid, now);
    }
}

int resize_subwindow(WINDOW *win, int h, int w)
{
    const grid_pos at = position_in(win->chararray, {win->parent->chararray, win->stride});
    if (!fits_inside(win->parent, h, w, at.row, at.col))
        return ERR;
    // Allocated before anything changes, so a failure leaves the window as it was.
    void **regions = new_region_array(h * w);
    if (regions == nullptr)
        return ERR;
    // Must run while the old size and region array are in place, since it clears the cells through
    // both.
    tiles_remove_region(win);
    delete[] win->regionarray;
    win->regionarray = regions;
    win->maxy = h - 1;
    win->maxx = w - 1;
    win->y = std::min(win->y, win->maxy);
    win->x = std::min(win->x, win->maxx);
    const cell_grid grid{win->parent->chararray, win->stride};
    // The cells stay where they are, so both grids are the same; this only shrinks children that
    // no longer fit.
    place_children(win, grid, at, grid, at);
    return OK;
}

// Builds a fresh window, copies the common cells and moves its fields into the old struct, so the
// caller's pointer and the children's parent links stay valid.
int resize_window(WINDOW *win, int h, int w)
{
    std::unique_ptr<WINDOW> resized(newwin(h, w, win->scry, win->scrx));
    if (!resized)
        return ERR;
    // Has to come before the copy, because copywin refuses windows that have a tile region.
    tiles_remove_region(win);
    overwrite(win, resized.get());
    const cell_grid old_grid{win->chararray, win->stride};
    void **old_regions = win->regionarray;
    WINDOW *children = win->child;
    *win = *resized;
    // The assignment took the fresh window's empty child list, so the saved one is put back.
    win->child = children;
    place_children(win, old_grid, {0, 0}, {win->chararray, win->stride}, {0, 0});
    // Freed only now, as place_children measured the children's positions from this base.
    delete[] old_grid.base;
    delete[] old_regions;
    return OK;
}

} // namespace

WINDOW *newwin(int h, int w, int t, int l)
{
    if (h == 0)
        h = LINES;
    if (w == 0)
        w = COLS;
    const int count = cell_count(h, w);
    // The signs need their own test: -2 by -3 gives a valid-looking count of 6.
    if (h < 0 || w < 0 || count < 0)
        return nullptr;
    std::unique_ptr<WINDOW> win(new (std::nothrow) WINDOW);
    std::unique_ptr<cchar_t[]> cells(win ? new (std::nothrow) cchar_t[count] : nullptr);
    std::unique_ptr<void *[]> regions(cells ? new_region_array(count) : nullptr);
    if (!regions)
        return nullptr;
    set_initial_fields(win.get(), h, w, t, l);
    win->chararray = cells.release();
    win->regionarray = regions.release();
    // Gives the cells their starting contents, so it must follow the setting of the size and
    // arrays.
    wclrtobot(win.get());
    return win.release();
}

WINDOW *subwin(WINDOW *parent, int h, int w, int t, int l)
{
    // Turns screen coordinates into parent ones: row 7 in a parent whose scry is 5 becomes row 2.
    // derwin takes parent coordinates directly.
    return parent ? make_subwindow(parent, h, w, t - parent->scry, l - parent->scrx) : nullptr;
}

WINDOW *derwin(WINDOW *parent, int h, int w, int t, int l)
{
    return make_subwindow(parent, h, w, t, l);
}

int mvderwin(WINDOW *win, int y, int x)
{
    if (win == nullptr || win->parent == nullptr ||
        !fits_inside(win->parent, win->maxy + 1, win->maxx + 1, y, x))
        return ERR;
    // Only the view into the parent's cells moves; scry and scrx keep their values.
    win->chararray = &window_cell(win->parent, y, x);
    return OK;
}

int delwin(WINDOW *win)
{
    // Children point into this window's cells or its parent's and hold a pointer to it, so they
    // must be deleted first.
    if (win == nullptr || win->child != nullptr)
        return ERR;
    if (win->parent != nullptr) {
        // Walks the links rather than the windows, so unlinking the first child needs no special
        // case.
        WINDOW **link = &win->parent->child;
        while (*link != win)
            link = &(*link)->sibling;
        *link = win->sibling;
    } else {
        delete[] win->chararray;
    }
    // Needs the region array, so it comes before that is freed.
    tiles_remove_region(win);
    delete[] win->regionarray;
    delete win;
    return OK;
}

int mvwin(WINDOW *win, int y, int x)
{
    if (win == nullptr || y < 0 || x < 0 || y + win->maxy > LINES - 1 || x + win->maxx > COLS - 1)
        return ERR;
    win->scry = y;
    win->scrx = x;
    // A region is allocated for a fixed screen position, so it does not survive a move.
    tiles_remove_region(win);
    return OK;
}

int wresize(WINDOW *win, int h, int w)
{
    // Unlike in newwin, zero is refused here. The count check also covers the plain h * w in
    // resize_subwindow.
    if (win == nullptr || h <= 0 || w <= 0 || cell_count(h, w) < 0)
        return ERR;
    return win->parent != nullptr ? resize_subwindow(win, h, w) : resize_window(win, h, w);
}

void wcursyncup(WINDOW *win)
{
    if (win == nullptr || !window_holds(win, win->y, win->x))
        return;
    const cchar_t *cursor = &window_cell(win, win->y, win->x);
    for (WINDOW *ancestor = win->parent; ancestor != nullptr; ancestor = ancestor->parent) {
        // All ancestors share one cell array, so the cursor's cell has a position in each of them:
        // (1, 2) in a subwindow placed at (2, 5) is (3, 7) in its parent.
        const grid_pos at = position_in(cursor, {ancestor->chararray, ancestor->stride});
        ancestor->y = at.row;
        ancestor->x = at.col;
    }
}

int copywin(const WINDOW *from, WINDOW *to, int from_miny, int from_minx, int to_miny, int to_minx,
            int to_maxy, int to_maxx, int skip_blanks)
{
    if (from == nullptr || to == nullptr)
        return ERR;
    // A region belongs to one window, so only the screen copies may receive cells that carry one.
    if (!screen_is_copy(to) && (from->region != nullptr || to->region != nullptr))
        return ERR;
    // Destination rows and columns, clipped to both windows; 64-bit so that no
    // argument can overflow the offsets.
    const int64_t dy = int64_t{to_miny} - from_miny, dx = int64_t{to_minx} - from_minx;
    // The source row is r - dy, so starting at dy or later keeps it from going negative. With
    // to_miny -2 and from_miny 0, dy is -2 and copying starts at target row 0 from source row 2.
    const int64_t top = std::max({int64_t{to_miny}, int64_t{0}, dy});
    const int64_t left = std::max({int64_t{to_minx}, int64_t{0}, dx});
    const int64_t bottom = std::min({int64_t{to_maxy}, int64_t{to->maxy}, from->maxy + dy});
    const int64_t right = std::min({int64_t{to_maxx}, int64_t{to->maxx}, from->maxx + dx});
    const bool recolor = to == screen.wanted;
    for (int64_t r = top; r <= bottom; ++r) {
        for (int64_t c = left; c <= right; ++c) {
            const int sr = static_cast<int>(r - dy), sc = static_cast<int>(c - dx);
            const cchar_t &source = window_cell(from, sr, sc);
            // A skipped blank leaves the target's character, attributes and region alone.
            if (skip_blanks && source.chars[0] == ' ')
                continue;
            cchar_t &target = window_cell(to, static_cast<int>(r), static_cast<int>(c));
            target = source;
            // The wanted screen holds resolved colours, so they are worked out again from the
            // attributes instead of being taken from the source.
            if (recolor)
                target.color_on_screen = color_on_screen_for_attr(target.attr);
            window_region(to, static_cast<int>(r), static_cast<int>(c)) =
                window_region(from, sr, sc);
        }
    }
    return OK;
}

int overlay(const WINDOW *from, WINDOW *to)
{
    if (from == nullptr || to == nullptr)
        return ERR;
    return copywin(from, to, 0, 0, 0, 0, std::min(from->maxy, to->maxy),
                   std::min(from->maxx, to->maxx), 1);
}

int overwrite(const WINDOW *from, WINDOW *to)
{
    if (from == nullptr || to == nullptr)
        return ERR;
    return copywin(from, to, 0, 0, 0, 0, std::min(from->maxy, to->maxy),
                   std::min(from->maxx, to->maxx), 0);
}

int wmove(WINDOW *win, int y, int x)
{
    // A refused move leaves the cursor where it was, which mvwprintw's test relies on.
    if (win == nullptr || !window_holds(win, y, x))
        return ERR;
    win->y = y;
    win->x = x;
    return OK;
}

int move(int y, int x) { return wmove(stdscr, y, x); }
