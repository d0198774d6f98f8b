// Tile regions: removing a window's region, which moving, resizing and deleting the
// window need. Making regions and drawing tiles are left to the tile calls.
#include "tiles.h"

#include "libscrivet.h"
#include "screen.h"
#include "window.h"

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
