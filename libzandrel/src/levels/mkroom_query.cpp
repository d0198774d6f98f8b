// Room queries: random squares of a room, whether a square lies within a room or next to a
// door, which room holds the stairs, and the first special room of a kind.

#include "mkroom.h"

#include "level.h"

// Picks random positions in rooms and answers questions about room bounds, doors, stairs and
// types. somex and somey draw from the bounding rectangle alone, and somexy repeats them until a
// square fits the shape of the room. The other functions only read the level, and the search by
// type relies on a negative hx closing each room list.
int somex(const mkroom *croom, enum rng stream)
{
    return croom->lx + rn2_on_rng(croom->hx - croom->lx + 1, stream);
}

int somey(const mkroom *croom, enum rng stream)
{
    return croom->ly + rn2_on_rng(croom->hy - croom->ly + 1, stream);
}

bool inside_room(const mkroom *croom, xchar x, xchar y)
{
    // The bounds are widened by one, so the walls and the doors in them count as inside.
    return x >= croom->lx - 1 && x <= croom->hx + 1 && y >= croom->ly - 1 && y <= croom->hy + 1;
}

namespace {

bool own_floor(struct level *lev, const mkroom *croom, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    // Squares store the index in lev->rooms plus three, and edge squares do not count as floor.
    return !loc.edge && int(loc.roomno) == int(croom - lev->rooms) + 3;
}

bool in_any_subroom(const mkroom *croom, int x, int y)
{
    for (int i = 0; i < croom->nsubrooms; i++)
        if (inside_room(croom->sbrooms[i], xchar(x), xchar(y)))
            return true;
    return false;
}

}  // namespace

// Fills *c with a random square and tells whether it suits the room. The coordinates are
// overwritten even when the result is false.
bool somexy(struct level *lev, mkroom *croom, coord *c, enum rng stream)
{
    if (croom->irregular) {
        for (int tries = 0; tries < 300; tries++) {
            c->x = xchar(somex(croom, stream));
            c->y = xchar(somey(croom, stream));
            if (own_floor(lev, croom, c->x, c->y))
                return true;
        }
        // After 300 misses the rectangle is swept in order, so false here means the room has no
        // floor square of its own.
        for (int x = croom->lx; x <= croom->hx; x++)
            for (int y = croom->ly; y <= croom->hy; y++)
                if (own_floor(lev, croom, x, y)) {
                    *c = {xchar(x), xchar(y)};
                    return true;
                }
        return false;
    }
    if (croom->nsubrooms) {
        for (int tries = 0; tries < 100; tries++) {
            c->x = xchar(somex(croom, stream));
            c->y = xchar(somey(croom, stream));
            // Any terrain beyond DBWALL will do, but a subroom's walls are refused along with its
            // inside.
            if (lev->locations[c->x][c->y].typ > DBWALL && !in_any_subroom(croom, c->x, c->y))
                return true;
        }
        return false;
    }
    // The last pick stands even when it is not floor.
    for (int tries = 0; tries < 31; tries++) {
        c->x = xchar(somex(croom, stream));
        c->y = xchar(somey(croom, stream));
        if (lev->locations[c->x][c->y].typ == ROOM)
            break;
    }
    return true;
}

// The square itself is tested too, and secret doors count like plain ones.
bool nexttodoor(struct level *lev, int sx, int sy)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            if (!isok_position(sx + dx, sy + dy))
                continue;
            const int typ = lev->locations[sx + dx][sy + dy].typ;
            if (typ == DOOR || typ == SDOOR)
                return true;
        }
    return false;
}

mkroom *search_special(struct level *lev, schar type)
{
    auto matches = [type](const mkroom &r) {
        if (type == any_special_room)
            return r.rtype != RTYPE_ORDINARY;
        if (type == any_shop)
            return r.rtype >= RTYPE_SHOP;
        return r.rtype == type;
    };
    // Main rooms come before subrooms, so a match in a subroom is returned only when no main room
    // fits.
    for (mkroom *r = lev->rooms; r->hx >= 0; r++)
        if (matches(*r))
            return r;
    for (mkroom *r = lev->subrooms; r->hx >= 0; r++)
        if (matches(*r))
            return r;
    return nullptr;
}

namespace {

bool branch_stairs_in(struct level *lev, const mkroom *sroom, bool up)
{
    const stairway &s = lev->sstairs;
    // Coordinates past the map's edge mean that there are no branch stairs.
    return s.sx <= map_cols - 1 && s.sy <= map_rows - 1 && bool(s.up) == up &&
           sroom == lev->sstairs_room;
}

}  // namespace

bool has_upstairs(struct level *lev, const mkroom *sroom)
{
    return sroom == lev->upstairs_room || branch_stairs_in(lev, sroom, true);
}

bool has_dnstairs(struct level *lev, const mkroom *sroom)
{
    return sroom == lev->dnstairs_room || branch_stairs_in(lev, sroom, false);
}
