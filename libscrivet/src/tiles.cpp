// Tile regions: giving a window a grid of tiles, drawing one, and removing the region
// (which moving, resizing and deleting the window need too), plus the tile sheet and
// size calls. Drawing tiles is the back end's; without a back end that makes regions,
// every call succeeds on a placeholder and nothing shows.
#include "tiles.h"

#include "libscrivet.h"
#include "screen.h"
#include "window.h"

#include <cstdint>
#include <new>

namespace {

// Replaces `from` by `to` in every cell of a screen copy.
void replace_region(WINDOW *copy, const void *from, void *to)
{
    if (copy == nullptr)
        return;
    for (int y = 0; y <= copy->maxy; ++y)
        for (int x = 0; x <= copy->maxx; ++x)
            if (window_region(copy, y, x) == from)
                window_region(copy, y, x) = to;
}

struct cell_rect {
    int h, w, top, left;
};

// Whether the rectangle is not empty and lies inside the window; 64-bit so that no
// argument can overflow the sums.
bool rect_fits(const WINDOW *win, cell_rect r)
{
    return r.h > 0 && r.w > 0 && r.top >= 0 && r.left >= 0 &&
           int64_t{r.top} + r.h <= int64_t{win->maxy} + 1 &&
           int64_t{r.left} + r.w <= int64_t{win->maxx} + 1;
}

// The back end's region for the grid shown in the area, or the placeholder.
void *allocate_region(const WINDOW *win, cell_rect area, cell_rect grid)
{
    const auto made = hooks_call_first(&scrivet_hooks::allocate_tiles_region, grid.h, grid.w,
                                       area.h, area.w, area.top + win->scry,
                                       area.left + win->scrx);
    if (made)
        return *made;
    return new (std::nothrow) unsigned char;
}

} // namespace

void tiles_remove_region(WINDOW *win)
{
    void *region = win->region;
    if (region == nullptr)
        return;
    replace_region(screen.shown, region, &invalid_region);
    replace_region(screen.wanted, region, nullptr);
    for (int y = 0; y <= win->maxy; ++y)
        for (int x = 0; x <= win->maxx; ++x)
            window_region(win, y, x) = nullptr;
    // Without a back end that makes regions, the region is the library's placeholder.
    if (!hooks_call_first(&scrivet_hooks::deallocate_tiles_region, region))
        delete static_cast<unsigned char *>(region);
    win->region = nullptr;
}

int wset_tiles_region(WINDOW *win, int tiles_h, int tiles_w, int tiles_t, int tiles_l,
                      int char_h, int char_w, int char_t, int char_l)
{
    const cell_rect area{tiles_h, tiles_w, tiles_t, tiles_l};
    const cell_rect grid{char_h, char_w, char_t, char_l};
    if (win == nullptr || !rect_fits(win, area) || !rect_fits(win, grid))
        return ERR;
    tiles_remove_region(win);
    void *region = allocate_region(win, area, grid);
    if (region == nullptr)
        return ERR;
    win->regy = char_t;
    win->regx = char_l;
    win->region = region;
    for (int y = area.top; y < area.top + area.h; ++y)
        for (int x = area.left; x < area.left + area.w; ++x)
            window_region(win, y, x) = region;
    return OK;
}

int set_tiles_region(int tiles_h, int tiles_w, int tiles_t, int tiles_l, int char_h,
                     int char_w, int char_t, int char_l)
{
    return wset_tiles_region(stdscr, tiles_h, tiles_w, tiles_t, tiles_l, char_h, char_w,
                             char_t, char_l);
}

int wdelete_tiles_region(WINDOW *win)
{
    if (win != nullptr)
        tiles_remove_region(win);
    return OK;
}

int delete_tiles_region() { return wdelete_tiles_region(stdscr); }

int wset_tiles_tile(WINDOW *win, int tile)
{
    if (win == nullptr || win->region == nullptr)
        return ERR;
    hooks_call_first(&scrivet_hooks::draw_tile_at, tile, win->region, win->y - win->regy,
                     win->x - win->regx);
    return OK;
}

int set_tiles_tile(int tile) { return wset_tiles_tile(stdscr, tile); }

int mvwset_tiles_tile(WINDOW *win, int y, int x, int tile)
{
    return wmove(win, y, x) == OK ? wset_tiles_tile(win, tile) : ERR;
}

int mvset_tiles_tile(int y, int x, int tile) { return mvwset_tiles_tile(stdscr, y, x, tile); }

void set_tiles_tile_file(const char *file, int h, int w)
{
    hooks_call_first(&scrivet_hooks::set_tiles_tile_file, file, h, w);
}

void get_tile_dimensions(int down, int across, int *h, int *w)
{
    if (h == nullptr || w == nullptr)
        return;
    if (!hooks_call_first(&scrivet_hooks::get_tile_dimensions, down, across, h, w)) {
        *h = down;
        *w = across;
    }
}
