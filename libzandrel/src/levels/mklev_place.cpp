// Room placement on a level being made: choosing a room's place in the free rectangles,
// fitting it into the rock, secret doors and door lookup, and digging corridors.

#include "mklev.h"

#include <cstdlib>

#include "checkpoint.h"
#include "messages.h"
#include "mkobj.h"
#include "objclass.h"
#include "rect.h"

namespace {

// The highest valid column and row, both inclusive. The free-rock scan in check_room and the
// endpoint test in dig_corridor stop at them.
constexpr int last_col = map_cols - 1;  // 78
constexpr int last_row = map_rows - 1;  // 20

// Down to depth 11 the first draw has at most 12 outcomes, so it passes every time; at depth 23 it
// passes in half the cases. The second draw, made when the first passes, leaves one room in 77
// dark.
bool random_light(struct level *lev)
{
    return mklev_rn2(1 + std::abs(depth(&lev->z)), lev) < 12 && mklev_rn2(77, lev);
}

// The place and size chosen for one room.
struct room_spot {
    zdrect *free;  // the free rectangle it goes into
    zdrect outer;  // the area it claims, walls and gap included
    xchar xabs, yabs;
    int wtmp, htmp;
};

bool place_randomly(struct level *lev, bool vault, int xlim, int ylim, room_spot &s)
{
    zdrect *r1 = rnd_rect();
    if (!r1)
        return false;
    const int lx = r1->lx, ly = r1->ly, hx = r1->hx, hy = r1->hy;
    xchar dx, dy;
    if (vault) {
        dx = dy = 1;
    } else {
        // dx and dy are far edge minus near edge, one less than the floor size. A draw of 13 by 5
        // gives 65, over the limit of 50, so dy drops to 50 / 13 = 3.
        dx = xchar(2 + mklev_rn2(hx - lx > 28 ? 12 : 8, lev));
        dy = xchar(2 + mklev_rn2(4, lev));
        if (dx * dy > 50)
            dy = xchar(50 / dx);
    }
    // The margin counts both sides inside the map but one side at its edge: with xlim 4 that is 8
    // or 5 columns. The size test after it also keeps the arguments of the position draws above
    // zero.
    const int xborder = lx > 0 && hx < last_col ? 2 * xlim : xlim + 1;
    const int yborder = ly > 0 && hy < last_row ? 2 * ylim : ylim + 1;
    if (hx - lx < dx + 3 + xborder || hy - ly < dy + 3 + yborder)
        return false;
    xchar xabs = xchar(lx + (lx > 0 ? xlim : 3) +
                       mklev_rn2(hx - (lx > 0 ? lx : 3) - dx - xborder + 1, lev));
    xchar yabs = xchar(ly + (ly > 0 ? ylim : 2) +
                       mklev_rn2(hy - (ly > 0 ? ly : 2) - dy - yborder + 1, lev));
    // In a rectangle of the map's full height, the first room, and later ones with a chance of one
    // in nroom, moves up to start on rows 2 to 4 if it would reach past row 10.
    if (ly == 0 && hy >= last_row && (lev->nroom == 0 || !mklev_rn2(lev->nroom, lev)) &&
        yabs + dy > map_rows / 2) {
        yabs = xchar(2 + mklev_rn2(3, lev));
        if (lev->nroom < 4 && dy > 1)
            dy--;
    }
    if (!check_room(lev, &xabs, &dx, &yabs, &dy, vault))
        return false;
    s = {r1, {xchar(xabs - 1), xchar(yabs - 1), xchar(xabs + dx + 1), xchar(yabs + dy + 1)},
         xabs, yabs, dx + 1, dy + 1};
    return true;
}

bool place_on_grid(struct level *lev, int x, int y, int w, int h, int xalign, int yalign,
                   room_spot &s)
{
    const bool random_pos = x < 0 && y < 0;
    if (random_pos) {
        x = 1 + mklev_rn2(5, lev);
        y = 1 + mklev_rn2(5, lev);
    }
    int wtmp = w, htmp = h;
    if (w < 0 || h < 0) {
        wtmp = 3 + mklev_rn2(15, lev);
        htmp = 2 + mklev_rn2(8, lev);
    }
    if (xalign == -1)
        xalign = 1 + mklev_rn2(3, lev);
    if (yalign == -1)
        yalign = 1 + mklev_rn2(3, lev);
    // Cells are about 15 columns by 4 rows: x = 3 gives (2 * 79) / 5 + 1 = 32 and y = 3 gives 9.
    // Alignment 3 centres the room in its cell, 5 pushes it to the far side.
    int xabs = ((x - 1) * map_cols) / 5 + 1, yabs = ((y - 1) * map_rows) / 5 + 1;
    if (xalign == 3)
        xabs += (15 - wtmp) / 2;
    else if (xalign == 5)
        xabs += 15 - wtmp;
    if (yalign == 3)
        yabs += (4 - htmp) / 2;
    else if (yalign == 5)
        yabs += 4 - htmp;
    // x = 5 starts at column 64, so a width of 17 would end at 80; it moves to 76 - 17 = 59 and
    // ends at 75. The lower limit of 2 is applied afterwards and wins.
    if (xabs + wtmp - 1 > map_cols - 2)
        xabs = map_cols - 3 - wtmp;
    if (xabs < 2)
        xabs = 2;
    if (yabs + htmp - 1 > map_rows - 2)
        yabs = map_rows - 3 - htmp;
    if (yabs < 2)
        yabs = 2;
    const int gap = random_pos ? 1 : 0;
    s.outer = {xchar(xabs - 1), xchar(yabs - 1), xchar(xabs + wtmp + gap),
               xchar(yabs + htmp + gap)};
    s.free = get_rect(&s.outer);
    s.xabs = xchar(xabs), s.yabs = xchar(yabs), s.wtmp = wtmp, s.htmp = htmp;
    return s.free != nullptr;
}

// Moves (x, y) one step in direction (dx, dy).
struct walker {
    // Exactly one of dx and dy is nonzero, 1 or -1, once dig_corridor has set the first direction;
    // steer keeps it so.
    int x, y, dx, dy;
};

bool acceptable(struct level *lev, int x, int y, schar ftyp, schar btyp)
{
    int typ = lev->locations[x][y].typ;
    return typ == ftyp || typ == btyp || typ == SCORR;
}

// Turns the walk towards dest where it can; returns with w's direction set for the next step.
void steer(struct level *lev, walker &w, coord dest, schar ftyp, schar btyp)
{
    const int dix = std::abs(w.x - dest.x), diy = std::abs(w.y - dest.y);
    if (w.dy && dix > diy) {
        int ddx = dest.x >= w.x ? 1 : -1;
        if (acceptable(lev, w.x + ddx, w.y, ftyp, btyp)) {
            w.dx = ddx, w.dy = 0;
            return;
        }
    } else if (w.dx && diy > dix) {
        int ddy = dest.y >= w.y ? 1 : -1;
        if (acceptable(lev, w.x, w.y + ddy, ftyp, btyp)) {
            w.dy = ddy, w.dx = 0;
            return;
        }
    }
    if (acceptable(lev, w.x + w.dx, w.y + w.dy, ftyp, btyp))
        return;
    if (w.dx) {
        w.dx = 0;
        w.dy = dest.y < w.y ? -1 : 1;
    } else {
        w.dy = 0;
        w.dx = dest.x < w.x ? -1 : 1;
    }
    if (acceptable(lev, w.x + w.dx, w.y + w.dy, ftyp, btyp))
        return;
    w.dx = -w.dx, w.dy = -w.dy;
}

}  // namespace

bool create_room(struct level *lev, int x, int y, int w, int h, int xalign, int yalign,
                 int rtype, int rlit, int *smeq, bool canbeshaped)
{
    if (rtype == -1)
        rtype = RTYPE_ORDINARY;
    const bool vault = rtype == RTYPE_VAULT;
    if (vault)
        canbeshaped = false;
    // check_room works out the same margins from vault. Change the two together, or the positions
    // drawn here no longer match its test.
    const int xlim = 4 + vault, ylim = 3 + vault;
    if (rlit == -1)
        rlit = random_light(lev);
    const bool fully_random = (x < 0 && y < 0 && w < 0 && xalign < 0 && yalign < 0) || vault;
    room_spot spot{};
    bool found = false;
    for (int trycnt = 0; trycnt <= 100 && !found; trycnt++)
        found = fully_random ? place_randomly(lev, vault, xlim, ylim, spot)
                             : place_on_grid(lev, x, y, w, h, xalign, yalign, spot);
    if (!found)
        return false;
    split_rects(spot.free, &spot.outer);
    // A vault gets no room yet: its corner is noted in the slot at nroom, which does not advance,
    // so the next add_room overwrites the note.
    if (vault) {
        lev->rooms[lev->nroom].lx = spot.xabs;
        lev->rooms[lev->nroom].ly = spot.yabs;
        return true;
    }
    // Puts the new room in a group of its own. This has to come before add_room, which advances
    // nroom.
    if (smeq)
        smeq[lev->nroom] = lev->nroom;
    add_room(lev, spot.xabs, spot.yabs, spot.xabs + spot.wtmp - 1, spot.yabs + spot.htmp - 1,
             rlit, schar(rtype), false, canbeshaped);
    return true;
}

bool check_room(struct level *lev, xchar *lowx, xchar *ddx, xchar *lowy, xchar *ddy, bool vault)
{
    const int xlim = 4 + vault, ylim = 3 + vault;
    int lx = *lowx, ly = *lowy, hix = *lowx + *ddx, hiy = *lowy + *ddy;
    if (lx <= 1)
        lx = 2;
    if (ly <= 1)
        ly = 2;
    if (hix > map_cols - 3)
        hix = map_cols - 3;
    if (hiy > map_rows - 3)
        hiy = map_rows - 3;
    for (;;) {
        // At least two columns and two rows must remain. A vault is just that size, and a hit
        // below shrinks both axes, so a vault fits as drawn or is refused.
        if (lx >= hix || ly >= hiy)
            return false;
        bool moved = false;
        for (int x = lx - xlim; x <= hix + xlim && !moved; x++) {
            if (x < 1 || x > last_col)
                continue;
            for (int y = std::max(ly - ylim, 0); y <= std::min(hiy + ylim, last_row); y++) {
                if (lev->locations[x][y].typ == STONE)
                    continue;
                if (!mklev_rn2(3, lev))
                    return false;
                // With xlim 4 and lx 20, a hit in column 17 moves lx to 22. Both axes give way: a
                // hit in row 10 beside rows 8 to 12 sets hiy to 10 - 3 - 1 = 6, and the next pass
                // refuses the room.
                if (x < lx)
                    lx = x + xlim + 1;
                else
                    hix = x - xlim - 1;
                if (y < ly)
                    ly = y + ylim + 1;
                else
                    hiy = y - ylim - 1;
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    *lowx = xchar(lx), *lowy = xchar(ly);
    *ddx = xchar(hix - lx), *ddy = xchar(hiy - ly);
    return true;
}

// walls is a mask: 1 top, 2 bottom, 4 right, 8 left. Drawing a wall outside the mask uses up one
// of the 100 tries. The position comes from the floor's span, so corners are not picked.
void create_secret_door(struct level *lev, mkroom *croom, int walls)
{
    for (int tries = 0; tries < 100; tries++) {
        int x = croom->lx + mklev_rn2(croom->hx - croom->lx + 1, lev);
        int y = croom->ly + mklev_rn2(croom->hy - croom->ly + 1, lev);
        switch (mklev_rn2(4, lev)) {
        case 0: if (!(walls & 1)) continue; y = croom->ly - 1; break;
        case 1: if (!(walls & 2)) continue; y = croom->hy + 1; break;
        case 2: if (!(walls & 4)) continue; x = croom->hx + 1; break;
        default: if (!(walls & 8)) continue; x = croom->lx - 1; break;
        }
        if (okdoor(lev, x, y)) {
            lev->locations[x][y].typ = SDOOR;
            lev->locations[x][y].flags = 4;  // closed
            add_door(lev, x, y, croom);
            return;
        }
    }
    impossible("couldn't create secret door on any walls 0x%x", walls);
}

// The north wall's row is above the room and the south wall's below it.
bool search_door(struct level *lev, mkroom *croom, xchar *x, xchar *y, int wall, int cnt)
{
    // Walks one wall and counts its doors from 0: with cnt 1 and doors in columns 12 and 15, the
    // first brings cnt to 0 and the second is returned. wall must be a single bit of
    // create_secret_door's mask.
    int dx = 0, dy = 0, xx, yy;
    switch (wall) {
    case 1: xx = croom->lx, yy = croom->ly - 1, dx = 1; break;
    case 2: xx = croom->lx, yy = croom->hy + 1, dx = 1; break;
    case 4: xx = croom->hx + 1, yy = croom->ly, dy = 1; break;
    case 8: xx = croom->lx - 1, yy = croom->ly, dy = 1; break;
    default: panic("search_door: Bad wall!");
    }
    for (; xx <= croom->hx + 1 && yy <= croom->hy + 1; xx += dx, yy += dy) {
        int typ = lev->locations[xx][yy].typ;
        if (typ != DOOR && typ != SDOOR)
            continue;
        *x = xchar(xx), *y = xchar(yy);
        if (cnt-- <= 0)
            return true;
    }
    return false;
}

// Digs from org to dest, both included. On false the squares dug so far remain. With nxcor the
// corridor may stop short, a chance of one in 35 before each step, and may hold boulders.
bool dig_corridor(struct level *lev, coord org, coord dest, bool nxcor, schar ftyp, schar btyp)
{
    if (org.x < 1 || org.x > last_col || org.y < 1 || org.y > last_row || dest.x < 1 ||
        dest.x > last_col || dest.y < 1 || dest.y > last_row)
        return false;
    walker w{org.x, org.y, 0, 0};
    if (dest.x > org.x)
        w.dx = 1;
    else if (dest.y > org.y)
        w.dy = 1;
    else if (dest.x < org.x)
        w.dx = -1;
    else
        w.dy = -1;
    // One step back, so that the first pass of the loop lands on org and digs it too.
    w.x -= w.dx, w.y -= w.dy;
    for (int steps = 0; w.x != dest.x || w.y != dest.y; steps++) {
        if (steps >= 501 || (nxcor && !mklev_rn2(35, lev)))
            return false;
        w.x += w.dx, w.y += w.dy;
        // Staying off the map's outer ring lets steer look one square ahead or aside without
        // leaving the array.
        if (w.x < 1 || w.x > map_cols - 2 || w.y < 1 || w.y > map_rows - 2)
            return false;
        rm &crm = lev->locations[w.x][w.y];
        if (crm.typ == btyp) {
            if (ftyp != CORR || mklev_rn2(100, lev)) {
                crm.typ = ftyp;
                if (nxcor && !mklev_rn2(50, lev))
                    mksobj_at(BOULDER, lev, w.x, w.y, true, false, rng_for_level(&lev->z));
            } else {
                crm.typ = SCORR;
            }
        } else if (crm.typ != ftyp && crm.typ != SCORR) {
            return false;
        }
        steer(lev, w, dest, ftyp, btyp);
    }
    return true;
}
