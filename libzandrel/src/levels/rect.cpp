// The free rectangles of a level being made: listing, lookup and splitting around new rooms.

#include "rect.h"

#include <algorithm>

#include "messages.h"
#include "terrain.h"

namespace {

// Leftover strips narrower than these (plus the walls of both rooms) are not kept.
constexpr int x_margin = 4;
// Vertical counterpart of x_margin, used by split_rects for the strips above and below a room.
constexpr int y_margin = 3;
constexpr xchar last_col = map_cols - 1;
constexpr xchar last_row = map_rows - 1;

// The first count entries of rects are in use, in no particular order. Rectangles may overlap, but
// add_rect refuses one that lies inside another.
struct rect_state {
    zdrect rects[max_rects];
    int count;
    enum rng stream;
};

rect_state rect_st = {{}, 0, rng_main};

bool contains(const zdrect &outer, const zdrect &inner)
{
    return outer.lx <= inner.lx && outer.ly <= inner.ly && outer.hx >= inner.hx &&
           outer.hy >= inner.hy;
}

bool equal(const zdrect &a, const zdrect &b)
{
    return a.lx == b.lx && a.ly == b.ly && a.hx == b.hx && a.hy == b.hy;
}

// Bounds are inclusive, so rectangles sharing a single column or row do intersect. out is written
// only once the early test has passed.
bool intersect(const zdrect &a, const zdrect &b, zdrect &out)
{
    if (b.lx > a.hx || b.ly > a.hy || b.hx < a.lx || b.hy < a.ly)
        return false;
    out.lx = std::max(a.lx, b.lx);
    out.ly = std::max(a.ly, b.ly);
    out.hx = std::min(a.hx, b.hx);
    out.hy = std::min(a.hy, b.hy);
    return out.lx <= out.hx && out.ly <= out.hy;
}

void add_strip(int lx, int ly, int hx, int hy)
{
    const zdrect strip = {static_cast<xchar>(lx), static_cast<xchar>(ly), static_cast<xchar>(hx),
                          static_cast<xchar>(hy)};
    add_rect(&strip);
}

}  // namespace

// Starts over with one rectangle covering the whole map, and fixes the random stream that rnd_rect
// will draw from.
void init_rect(enum rng stream)
{
    rect_st.count = 1;
    rect_st.rects[0] = {0, 0, last_col, last_row};
    rect_st.stream = stream;
}

// The result points into the list, so adding, removing or splitting rectangles may change what it
// refers to.
zdrect *rnd_rect()
{
    if (rect_st.count == 0)
        return nullptr;
    return &rect_st.rects[rn2_on_rng(rect_st.count, rect_st.stream)];
}

zdrect *get_rect(const zdrect *r)
{
    for (int i = 0; i < rect_st.count; i++)
        if (contains(rect_st.rects[i], *r))
            return &rect_st.rects[i];
    return nullptr;
}

int get_rect_ind(const zdrect *r)
{
    for (int i = 0; i < rect_st.count; i++)
        if (equal(rect_st.rects[i], *r))
            return i;
    return -1;
}

void add_rect(const zdrect *r)
{
    if (rect_st.count >= max_rects) {
        pline(msgc_debug, "MAXRECT may be too small.");
        return;
    }
    // An area already covered by a listed rectangle adds nothing. The reverse isn't checked:
    // smaller rectangles inside the new one stay listed.
    if (get_rect(r))
        return;
    rect_st.rects[rect_st.count++] = *r;
}

void remove_rect(const zdrect *r)
{
    int ind = get_rect_ind(r);
    if (ind < 0)
        return;
    // The last entry fills the gap, which is quick but changes the order and overwrites the slot
    // that r may point to.
    rect_st.rects[ind] = rect_st.rects[--rect_st.count];
}

// Removes r1 and adds back the strips around the room r2 that are still big enough. Other
// rectangles that overlap the room are split in the same way by recursion.
void split_rects(zdrect *r1, const zdrect *r2)
{
    // r1 may point into the list, where remove_rect overwrites its slot, so the bounds are copied
    // first.
    const zdrect old = *r1;
    const zdrect room = *r2;  // r2 may point into the list, which changes below
    remove_rect(r1);

    // Walking down keeps the indexes still to visit valid while the recursion reorders the list.
    for (int i = rect_st.count - 1; i >= 0; i--) {
        // A recursive call can shrink the list by more than one entry, leaving this index past the
        // end.
        if (i >= rect_st.count)
            continue;
        zdrect overlap;
        if (intersect(rect_st.rects[i], room, overlap))
            split_rects(&rect_st.rects[i], &overlap);
    }

    // If old spans rows 0 to last_row, the limit is 3 + 1 + 4 = 8. A room starting at row 12
    // leaves 11, so rows 0 to 10 are kept; one starting at row 9 leaves exactly 8 and gets no
    // strip. The four strips keep the full width or height of old, so they overlap at the corners.
    if (room.ly - old.ly - 1 > (old.hy < last_row ? 2 * y_margin : y_margin + 1) + 4)
        add_strip(old.lx, old.ly, old.hx, room.ly - 2);
    if (room.lx - old.lx - 1 > (old.hx < last_col ? 2 * x_margin : x_margin + 1) + 4)
        add_strip(old.lx, old.ly, room.lx - 2, old.hy);
    if (old.hy - room.hy - 1 > (old.ly > 0 ? 2 * y_margin : y_margin + 1) + 4)
        add_strip(old.lx, room.hy + 2, old.hx, old.hy);
    if (old.hx - room.hx - 1 > (old.lx > 0 ? 2 * x_margin : x_margin + 1) + 4)
        add_strip(room.hx + 2, old.ly, old.hx, old.hy);
}
