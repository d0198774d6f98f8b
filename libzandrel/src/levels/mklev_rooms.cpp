// Drawing rooms and subrooms on a level being made: walls, floor, lighting, the irregular
// shapes of larger rooms, sorting and numbering the squares.

#include "mklev.h"

#include <algorithm>

#include "dungeon.h"
#include "level_types.h"
#include "mkmaze.h"
#include "rng.h"
#include "terrain.h"

namespace {

// The values 0 and 1 are taken: no room, and a wall shared by rooms. join_map and remove_room add
// the same 3 themselves, so a change here has to reach them.
constexpr int room_number_base = 3;  // a square's roomno is the room's slot plus this

struct corner_cut {
    bool right, bottom;
};

// Clears horizontal for everything but HWALL, so a door in a horizontal wall needs the flag set
// again afterwards.
void set_typ(struct level *lev, int x, int y, schar typ)
{
    rm &loc = lev->locations[x][y];
    loc.typ = typ;
    loc.horizontal = typ == HWALL;
}

void draw_outline(struct level *lev, int lx, int ly, int hx, int hy, bool corners)
{
    for (int x = lx; x <= hx; x++) {
        set_typ(lev, x, ly, HWALL);
        set_typ(lev, x, hy, HWALL);
    }
    for (int y = ly + 1; y < hy; y++) {
        set_typ(lev, lx, y, VWALL);
        set_typ(lev, hx, y, VWALL);
    }
    if (corners) {
        set_typ(lev, lx, ly, TLCORNER);
        set_typ(lev, hx, ly, TRCORNER);
        set_typ(lev, lx, hy, BLCORNER);
        set_typ(lev, hx, hy, BRCORNER);
    }
}

// Cuts a block of xcut columns and ycut rows, walls included, out of one corner, closing
// the outline with a new wall along the block's inner sides.
void cut_corner(struct level *lev, const mkroom &r, corner_cut c, int xcut, int ycut)
{
    // (ox, oy) is the outline's corner, (ix, iy) that of the new inner wall. Top right with hx 20,
    // ly 5, xcut 3 and ycut 2: ox 21, oy 4, ix 18, iy 6, so columns 19 to 21 of rows 4 and 5 turn
    // to rock.
    const int ox = c.right ? r.hx + 1 : r.lx - 1, oy = c.bottom ? r.hy + 1 : r.ly - 1;
    const int sx = c.right ? -1 : 1, sy = c.bottom ? -1 : 1;
    const int ix = ox + sx * xcut, iy = oy + sy * ycut;
    // Where the new walls meet the old outline, the turn is the same as the removed corner's; the
    // corner between the new walls points the opposite way.
    const schar end_code = c.right ? (c.bottom ? BRCORNER : TRCORNER)
                                   : (c.bottom ? BLCORNER : TLCORNER);
    const schar inner_code = c.right ? (c.bottom ? TLCORNER : BLCORNER)
                                     : (c.bottom ? TRCORNER : BRCORNER);
    for (int x = ox; x != ix; x += sx)
        for (int y = oy; y != iy; y += sy)
            set_typ(lev, x, y, STONE);
    for (int y = oy; y != iy; y += sy)
        set_typ(lev, ix, y, VWALL);
    for (int x = ox; x != ix; x += sx)
        set_typ(lev, x, iy, HWALL);
    set_typ(lev, ix, oy, end_code);
    set_typ(lev, ox, iy, end_code);
    set_typ(lev, ix, iy, inner_code);
}

// A pillar of rock in the middle of the room, sometimes crossed by secret passages.
void cut_centre(struct level *lev, const mkroom &r, int xcut, int ycut)
{
    const int dx = r.hx - r.lx, dy = r.hy - r.ly;
    // An odd span widens the pillar by one to keep it centred: a room from 10 to 21 with xcut 3
    // gets a pillar from 13 to 18, three columns clear on either side.
    const int lx = r.lx + dx / 2 - (xcut + 1) / 2, hx = r.lx + dx / 2 + (xcut + 1) / 2 + dx % 2;
    const int ly = r.ly + dy / 2 - (ycut + 1) / 2, hy = r.ly + dy / 2 + (ycut + 1) / 2 + dy % 2;
    draw_outline(lev, lx, ly, hx, hy, true);
    for (int x = lx + 1; x < hx; x++)
        for (int y = ly + 1; y < hy; y++)
            set_typ(lev, x, y, STONE);
    const int width = hx - lx + 1, height = hy - ly + 1;
    if (width > 4 && mklev_rn2(3, lev)) {
        int x = lx + 1 + mklev_rn2(width - 3, lev);
        set_typ(lev, x, ly, SDOOR);
        set_typ(lev, x, hy, SDOOR);
        // set_typ has just cleared this flag, and these doors lie in horizontal walls. The doors
        // of the other passage lie in vertical walls and keep 0.
        lev->locations[x][ly].horizontal = lev->locations[x][hy].horizontal = 1;
        for (int y = ly + 1; y < hy; y++)
            set_typ(lev, x, y, SCORR);
    }
    if (height > 4 && mklev_rn2(3, lev)) {
        int y = ly + 1 + mklev_rn2(height - 3, lev);
        set_typ(lev, lx, y, SDOOR);
        set_typ(lev, hx, y, SDOOR);
        for (int x = lx + 1; x < hx; x++)
            set_typ(lev, x, y, SCORR);
    }
}

struct shape_plan {
    bool tl, tr, bl, br, centre;
    int xcmax, ycmax, threshold;
};

// The corners and cut sizes of one shaping draw; false for an unshaped room.
bool plan_shape(struct level *lev, int dx, int dy, shape_plan &p)
{
    // The cut limits are defaults, while the corners are replaced in every accepted branch. Of the
    // 12 draws, 0 and 11 leave the room unshaped.
    p = {false, false, true, true, false, 2 * dx / 5, 2 * dy / 5, 2 * dx / 5 / 2};
    const int s = mklev_rn2(12, lev);
    auto corners = [&p](bool tl, bool tr, bool bl, bool br) {
        p.tl = tl, p.tr = tr, p.bl = bl, p.br = br;
    };
    if (s >= 1 && s <= 3) {
        p.xcmax = 2 * dx / 3, p.ycmax = 2 * dy / 3;
        switch (mklev_rn2(4, lev)) {
        case 0: corners(false, false, true, false); break;
        case 1: corners(false, true, false, false); break;
        case 2: corners(false, false, false, true); break;
        default: corners(true, false, false, false); break;
        }
    } else if (s == 4 || s == 5) {
        switch (mklev_rn2(4, lev)) {
        case 0: corners(true, false, true, false); break;
        case 1: corners(true, true, false, false); break;
        case 2: corners(false, false, true, true); break;
        default: corners(false, true, false, true); break;
        }
    } else if (s == 6 || s == 7) {
        p.xcmax = dx / 3, p.ycmax = dy / 3;
        if (mklev_rn2(2, lev))
            corners(false, true, true, false);
        else
            corners(true, false, false, true);
    } else if (s == 8) {
        corners(true, true, true, true);
    } else if (s == 10 && (dx / 3 > 1 || dy / 3 > 1)) {
        corners(true, true, true, true);
        p.centre = true;
        // Both limits stay at 1 or more, which the draws in shape_room need: when dx / 3 is 1, dy
        // / 3 is at least 2 here and gives up one instead.
        p.xcmax = dx / 3 == 1 ? 1 : dx / 3 - 1;
        p.ycmax = dy / 3 - (dx / 3 == 1 ? 1 : 0);
        p.threshold = (dx / 3 - 1) / 2;
    } else if (s == 9 || s == 10) {
        corners(false, false, false, false);
        p.centre = true;
        p.xcmax = dx / 2, p.ycmax = dy / 2, p.threshold = dx / 4;
    } else {
        return false;
    }
    return true;
}

void shape_room(struct level *lev, mkroom &r)
{
    shape_plan p;
    if (!plan_shape(lev, r.hx - r.lx, r.hy - r.ly, p))
        return;
    r.irregular = true;
    // A cut from 1 to xcmax; a small one is raised to the maximum one time in three. All chosen
    // corners share xcut and ycut.
    int xcut = mklev_rn2(p.xcmax, lev) + 1;
    if (xcut < p.threshold && !mklev_rn2(3, lev))
        xcut = p.xcmax;
    int ycut = mklev_rn2(p.ycmax, lev) + 1;
    if (ycut < p.ycmax / 2 && !mklev_rn2(3, lev))
        ycut = p.ycmax;
    const std::pair<bool, corner_cut> cuts[] = {
        {p.tl, {false, false}}, {p.tr, {true, false}}, {p.bl, {false, true}}, {p.br, {true, true}}};
    for (const auto &[wanted, where] : cuts)
        if (wanted)
            cut_corner(lev, r, where, xcut, ycut);
    if (p.centre)
        cut_centre(lev, r, xcut, ycut);
}

void light_room(struct level *lev, const mkroom &r)
{
    for (int x = r.lx - 1; x <= r.hx + 1; x++)
        for (int y = r.ly - 1; y <= r.hy + 1; y++) {
            rm &loc = lev->locations[x][y];
            if (loc.typ != STONE && loc.typ != SDOOR && loc.typ != SCORR)
                loc.lit = 1;
        }
}

void do_room_or_subroom(struct level *lev, mkroom *croom, int lowx, int lowy, int hix,
                        int hiy, bool lit, schar rtype, bool special, bool is_room,
                        bool canbeshaped)
{
    // Leaves the outer ring of the map free for the walls, which are drawn one square outside
    // these bounds.
    lowx = std::max(lowx, 1);
    lowy = std::max(lowy, 1);
    hix = std::min(hix, map_cols - 2);
    hiy = std::min(hiy, map_rows - 2);
    croom->lx = schar(lowx), croom->hx = schar(hix), croom->ly = schar(lowy), croom->hy = schar(hiy);
    croom->rtype = rtype;
    croom->doorct = 0;
    croom->fdoor = schar(lev->doorindex);
    croom->nsubrooms = 0;
    croom->sbrooms[0] = nullptr;
    croom->irregular = false;
    // A special room is recorded but not drawn; join_map uses this for caves that are on the map
    // already.
    if (!special) {
        draw_outline(lev, lowx - 1, lowy - 1, hix + 1, hiy + 1, is_room);
        for (int x = lowx; x <= hix; x++)
            for (int y = lowy; y <= hiy; y++)
                set_typ(lev, x, y, ROOM);
        // Five squares or more each way. Much smaller rooms would break the draws: a span of 2
        // gives a cut limit of 2 / 3 = 0.
        if (canbeshaped && hix - lowx > 3 && hiy - lowy > 3)
            shape_room(lev, *croom);
        if (!is_room)
            wallification(lev, lowx - 1, lowy - 1, hix + 1, hiy + 1);
    }
    // Comes after shaping, so that light_room sees the cut corners as rock and leaves them dark.
    if (lit)
        light_room(lev, *croom);
    croom->rlit = lit;
}

}  // namespace

void add_room(struct level *lev, int lowx, int lowy, int hix, int hiy, bool lit, schar rtype,
              bool special, bool canbeshaped)
{
    mkroom *croom = &lev->rooms[lev->nroom];
    do_room_or_subroom(lev, croom, lowx, lowy, hix, hiy, lit, rtype, special, true,
                       canbeshaped);
    // Marks the end of the list, so the array needs a slot past the last room.
    croom[1].hx = -1;
    lev->nroom++;
}

void add_subroom(struct level *lev, mkroom *proom, int lowx, int lowy, int hix, int hiy,
                 bool lit, schar rtype, bool special)
{
    mkroom *croom = &lev->subrooms[lev->nsubroom];
    do_room_or_subroom(lev, croom, lowx, lowy, hix, hiy, lit, rtype, special, false, false);
    proom->sbrooms[proom->nsubrooms++] = croom;
    croom[1].hx = -1;
    lev->nsubroom++;
}

// Moves the records between slots, so whatever is tied to a slot, such as the numbers topologize
// writes or pointers like dnstairs_room, has to be set afterwards. Subrooms stay put; their
// parents carry the pointers along.
void sort_rooms(struct level *lev)
{
    // A stable sort keeps equal rooms in their order of creation, whatever the library.
    std::stable_sort(lev->rooms, lev->rooms + lev->nroom, [](const mkroom &a, const mkroom &b) {
        return a.lx != b.lx ? a.lx < b.lx : a.ly < b.ly;
    });
}

void topologize(struct level *lev, mkroom *croom)
{
    const int roomno = int(croom - lev->rooms) + room_number_base;
    // The second test stops a repeated call, which would find the walls numbered and turn them to
    // 1. Irregular rooms are passed over together with their subrooms, since their bounds can
    // enclose squares that are not theirs.
    if (croom->irregular || lev->locations[croom->lx][croom->ly].roomno == unsigned(roomno))
        return;
    for (int x = croom->lx; x <= croom->hx; x++)
        for (int y = croom->ly; y <= croom->hy; y++)
            lev->locations[x][y].roomno = roomno;
    for (int x = croom->lx - 1; x <= croom->hx + 1; x++)
        for (int y = croom->ly - 1; y <= croom->hy + 1; y++) {
            if (x >= croom->lx && x <= croom->hx && y >= croom->ly && y <= croom->hy)
                continue;
            rm &loc = lev->locations[x][y];
            loc.edge = 1;
            // For slot 2 the number is 5: a wall without a number gets 5, one already numbered by
            // a neighbour becomes 1.
            loc.roomno = loc.roomno ? 1 : roomno;
        }
    // Subrooms follow the parent's floor so that their numbers replace the parent's there; their
    // walls, numbered by then, become 1.
    for (int i = 0; i < croom->nsubrooms; i++)
        topologize(lev, croom->sbrooms[i]);
}
