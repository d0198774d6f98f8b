// Doors, corridors between rooms and niches on a level being made.

#include "mklev.h"

#include <cstring>

#include "display.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "monst_types.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "terrain.h"
#include "trap.h"

namespace {

// Door states (the square's flags).
constexpr unsigned d_nodoor = 0, d_isopen = 2, d_closed = 4, d_locked = 8, d_trapped = 16;

// Dust engravings in front of a trap niche, by trap kind.
const char *trap_engraving(int trap_type)
{
    switch (trap_type) {
    case 14: return "Vlad was here";
    case 16:
    case 17: return "ad aerarium";
    default: return nullptr;
    }
}

bool is_door_typ(int typ) { return typ == DOOR || typ == SDOOR; }

// Takes the random square if a door may stand there, otherwise the first suitable one column by
// column, then any door already in the range, and at last the corner (xl, yh). The result is
// therefore not proof that okdoor holds, which is why join asks again.
coord finddpos(struct level *lev, int xl, int yl, int xh, int yh)
{
    // A side one square long is fixed and costs no draw, so a wall strip uses a single random
    // number.
    int x = xl == xh ? xl : xl + mklev_rn2(xh - xl + 1, lev);
    int y = yl == yh ? yl : yl + mklev_rn2(yh - yl + 1, lev);
    if (okdoor(lev, x, y))
        return {xchar(x), xchar(y)};
    for (x = xl; x <= xh; x++)
        for (y = yl; y <= yh; y++)
            if (okdoor(lev, x, y))
                return {xchar(x), xchar(y)};
    for (x = xl; x <= xh; x++)
        for (y = yl; y <= yh; y++)
            if (is_door_typ(lev->locations[x][y].typ))
                return {xchar(x), xchar(y)};
    return {xchar(xl), xchar(yh)};
}

// With shdoor false the odds are 2/3 no door, 1/15 open, 2/9 closed and 2/45 locked. In a shop the
// first case gives an open door instead of an empty doorway.
unsigned ordinary_door_state(struct level *lev, int x, int y, bool shdoor)
{
    unsigned state;
    if (mklev_rn2(3, lev))
        state = shdoor ? d_isopen : d_nodoor;
    else if (!mklev_rn2(5, lev))
        state = d_isopen;
    else
        state = mklev_rn2(6, lev) ? d_closed : d_locked;
    const int difficulty = level_difficulty(&lev->z);
    // The random draw stands last, so it is spent only on closed or locked doors at difficulty 5
    // or more. Moving it forward would shift every later draw from the same stream.
    if ((state == d_closed || state == d_locked) && !shdoor && difficulty >= 5 &&
        !mklev_rn2(25, lev)) {
        state |= d_trapped;
        // A trapped door deep down is sometimes a mimic in an empty doorway.
        if (difficulty >= 9 && !mklev_rn2(5, lev)) {
            // Overwrites the whole state, so the trap bit set just above is dropped together with
            // the door.
            state = d_nodoor;
            const permonst *mimic = mkclass(&lev->z, McMimic, 0, rng_for_level(&lev->z));
            if (monst *mtmp = makemon(mimic, lev, x, y, 0))
                set_mimic_sym(mtmp, lev, rng_for_level(&lev->z));
        }
    }
    return state;
}

// Shop doors are locked without any draw. Others are closed 4 times in 5, and from difficulty 4
// one in 20 also carries a trap.
unsigned secret_door_state(struct level *lev, bool shdoor)
{
    if (shdoor)
        return d_locked;
    unsigned state = mklev_rn2(5, lev) ? d_closed : d_locked;
    if (level_difficulty(&lev->z) >= 4 && !mklev_rn2(20, lev))
        state |= d_trapped;
    return state;
}

// The rooms' walls facing each other, and the step from a's door towards b.
struct join_plan {
    int axl, ayl, axh, ayh;  // a's wall
    int bxl, byl, bxh, byh;  // b's wall
    int dx, dy;
};

// The tests run right, above, left, and whatever remains counts as below, so a room both to the
// right and above is joined through the side walls. With a spanning x 5 to 10 and b starting at x
// 15, a's wall is x 11, b's is x 14 and the step is (1, 0).
join_plan plan_join(const mkroom &a, const mkroom &b)
{
    if (b.lx > a.hx)
        return {a.hx + 1, a.ly, a.hx + 1, a.hy, b.lx - 1, b.ly, b.lx - 1, b.hy, 1, 0};
    if (b.hy < a.ly)
        return {a.lx, a.ly - 1, a.hx, a.ly - 1, b.lx, b.hy + 1, b.hx, b.hy + 1, 0, -1};
    if (b.hx < a.lx)
        return {a.lx - 1, a.ly, a.lx - 1, a.hy, b.hx + 1, b.ly, b.hx + 1, b.hy, -1, 0};
    return {a.lx, a.hy + 1, a.hx, a.hy + 1, b.lx, b.ly - 1, b.hx, b.ly - 1, 0, 1};
}

// Where a niche on the room's top or bottom wall goes, or false when this try fails.
bool niche_spot(struct level *lev, mkroom *aroom, coord &door, int &dy)
{
    // dy points out of the room: y + dy is the niche and y - dy the room square in front of the
    // door.
    if (mklev_rn2(2, lev)) {
        dy = 1;
        door = finddpos(lev, aroom->lx, aroom->hy + 1, aroom->hx, aroom->hy + 1);
    } else {
        dy = -1;
        door = finddpos(lev, aroom->lx, aroom->ly - 1, aroom->hx, aroom->ly - 1);
    }
    const int x = door.x, y = door.y;
    // All three squares must be on the map before the array reads below.
    if (!isok_position(x, y) || !isok_position(x, y + dy) || !isok_position(x, y - dy))
        return false;
    if (lev->locations[x][y + dy].typ != STONE)
        return false;
    // The inner square must stay usable, since fill_trap_niche may write its engraving there.
    const int inside = lev->locations[x][y - dy].typ;
    return !is_pool_terrain(inside) && !is_furniture_terrain(inside);
}

void fill_trap_niche(struct level *lev, int x, int y, int dy, int trap_type)
{
    rm &rm = lev->locations[x][y + dy];
    rm.typ = SCORR;
    // Kinds 13 and 14 need a floor that can be fallen through. Elsewhere kind 3 takes their place,
    // with neither the once mark nor an engraving.
    if ((trap_type == 13 || trap_type == 14) && !can_fall_thru(lev)) {
        maketrap(lev, x, y + dy, 3, rng_for_level(&lev->z));
        return;
    }
    trap *ttmp = maketrap(lev, x, y + dy, trap_type, rng_for_level(&lev->z));
    if (!ttmp || ttmp->ttyp == 3)
        return;
    ttmp->once = 1;
    if (const char *text = trap_engraving(trap_type)) {
        make_engr_at(lev, x, y - dy, text, 0, 1);
        // Wearing the text down has to follow its making, because it works on the engraving
        // already at that square.
        wipe_engr_at(lev, x, y - dy, 5);
    }
}

// Returns the door kind of a niche without a trap; -1 for a sealed niche without a door.
int fill_plain_niche(struct level *lev, int x, int y, int dy)
{
    // One niche in 4 is a hidden corridor behind a secret door. Of the rest, 6 in 7 get a door,
    // secret 4 times in 5, and 1 in 7 is sealed, which makes 3 in 28 of all plain niches.
    rm &rm = lev->locations[x][y + dy];
    if (!mklev_rn2(4, lev)) {
        rm.typ = SCORR;
        return SDOOR;
    }
    rm.typ = CORR;
    if (mklev_rn2(7, lev))
        return mklev_rn2(5, lev) ? SDOOR : DOOR;
    const enum rng stream = rng_for_level(&lev->z);
    if (!lev->flags.noteleport)
        mksobj_at(SCR_TELEPORTATION, lev, x, y + dy, true, false, stream);
    if (!mklev_rn2(3, lev))
        mkobj_at(RANDOM_CLASS, lev, x, y + dy, true, stream);
    return -1;
}

}  // namespace

// Looks at the four orthogonal neighbours only, so doors may still touch diagonally.
bool bydoor(struct level *lev, int x, int y)
{
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto &s : steps)
        if (isok_position(x + s[0], y + s[1]) &&
            is_door_typ(lev->locations[x + s[0]][y + s[1]].typ))
            return true;
    return false;
}

// Also false on every square once the door table is full, which sends finddpos on to its
// fallbacks.
bool okdoor(struct level *lev, int x, int y)
{
    const int typ = lev->locations[x][y].typ;
    return (typ == HWALL || typ == VWALL) && lev->doorindex < door_max && !bydoor(lev, x, y);
}

// The doors of all rooms lie in one array in room order, each room's run starting at fdoor, so a
// new door goes at the end of its room's run. With runs starting at 0, 2 and 5 and six doors in
// all, a door for the first room takes slot 2, and the later runs then start at 3 and 6. The
// caller must have checked that a slot is free.
void add_door(struct level *lev, int x, int y, mkroom *aroom)
{
    aroom->doorct++;
    mkroom *next = aroom + 1;
    int slot = next->hx < 0 ? lev->doorindex : next->fdoor;
    std::memmove(&lev->doors[slot + 1], &lev->doors[slot],
                 sizeof(coord) * size_t(lev->doorindex - slot));
    lev->doors[slot] = {xchar(x), xchar(y)};
    lev->doorindex++;
    // A negative hx marks the end of the room list.
    for (mkroom *r = next; r->hx >= 0; r++)
        r->fdoor++;
}

void dosdoor(struct level *lev, int x, int y, mkroom *aroom, int type)
{
    const bool shdoor = *in_rooms(lev, xchar(x), xchar(y), RTYPE_SHOP) != 0;
    rm &loc = lev->locations[x][y];
    // A square that is no longer wall, such as a door handed back by finddpos, becomes a regular
    // door whatever type was asked for.
    if (!is_wall_terrain(loc.typ))
        type = DOOR;
    // The type is written before the state is chosen, so a mimic made by ordinary_door_state
    // appears on a door square and not in a wall.
    loc.typ = schar(type);
    loc.flags = type == DOOR ? ordinary_door_state(lev, x, y, shdoor) : secret_door_state(lev, shdoor);
    if (lev == level)
        newsym(x, y);
    add_door(lev, x, y, aroom);
}

void dodoor(struct level *lev, int x, int y, mkroom *aroom)
{
    if (lev->doorindex >= door_max) {
        impossible("DOORMAX exceeded?");
        return;
    }
    dosdoor(lev, x, y, aroom, mklev_rn2(8, lev) ? DOOR : SDOOR);
}

// With nxcor false the link is a needed one and doors are made even where okdoor refuses. With
// nxcor true it is an extra, given up if the first corridor square is not stone. If digging fails,
// a's door stays, b gets none and smeq is left as it was.
void join(struct level *lev, int a, int b, bool nxcor, int *smeq)
{
    mkroom *croom = &lev->rooms[a], *troom = &lev->rooms[b];
    if (troom->hx < 0 || croom->hx < 0 || lev->doorindex >= door_max)
        return;
    const join_plan p = plan_join(*croom, *troom);
    const coord dd = finddpos(lev, p.axl, p.ayl, p.axh, p.ayh);
    const coord tt = finddpos(lev, p.bxl, p.byl, p.bxh, p.byh);
    const coord org = {xchar(dd.x + p.dx), xchar(dd.y + p.dy)};
    const coord dest = {xchar(tt.x - p.dx), xchar(tt.y - p.dy)};
    if (nxcor && lev->locations[org.x][org.y].typ != STONE)
        return;
    if (okdoor(lev, dd.x, dd.y) || !nxcor)
        dodoor(lev, dd.x, dd.y, croom);
    if (!dig_corridor(lev, org, dest, nxcor, lev->flags.arboreal ? ROOM : CORR, STONE))
        return;
    if (okdoor(lev, tt.x, tt.y) || !nxcor)
        dodoor(lev, tt.x, tt.y, troom);
    // Equal labels mean rooms known to be connected. Only these two entries take the smaller
    // label: with labels 0 and 3 both become 0, while a third room labelled 3 keeps it until a
    // later join.
    if (smeq[a] < smeq[b])
        smeq[b] = smeq[a];
    else
        smeq[a] = smeq[b];
}

void makecorridors(struct level *lev, int *smeq)
{
    const int nroom = lev->nroom;
    // Links neighbours in list order, with a 1 in 50 chance after each join of stopping early. The
    // next two passes link rooms whose labels still differ.
    for (int a = 0; a < nroom - 1; a++) {
        join(lev, a, a + 1, false, smeq);
        if (!mklev_rn2(50, lev))
            break;
    }
    for (int a = 0; a < nroom - 2; a++)
        if (smeq[a] != smeq[a + 2])
            join(lev, a, a + 2, false, smeq);
    bool any = true;
    // Ends at the first room whose label matches all the others. A failed join still sets any, but
    // the bound on a keeps the loop finite.
    for (int a = 0; any && a < nroom; a++) {
        any = false;
        for (int b = 0; b < nroom; b++)
            if (smeq[a] != smeq[b]) {
                join(lev, a, b, false, smeq);
                any = true;
            }
    }
    if (nroom > 2)
        for (int i = mklev_rn2(nroom, lev) + 4; i; i--) {
            int a = mklev_rn2(nroom, lev);
            // Leaves out a itself and a + 1. With 5 rooms and a = 2 the draw is 0 to 2, and 2
            // becomes 4, so b is 0, 1 or 4. The range needs more than two rooms, hence the test
            // above.
            int b = mklev_rn2(nroom - 2, lev);
            if (b >= a)
                b += 2;
            join(lev, a, b, true, smeq);
        }
}

// A trap_type of 0 asks for a plain niche. Each of the eight tries draws a new room, and
// unsuitable rooms use up a try, so the call may end without a niche.
void makeniche(struct level *lev, int trap_type)
{
    if (lev->doorindex >= door_max)
        return;
    for (int vct = 8; vct--;) {
        mkroom *aroom = &lev->rooms[mklev_rn2(lev->nroom, lev)];
        if (aroom->rtype != RTYPE_ORDINARY)
            continue;
        // Rooms with a single door are passed over 4 times in 5.
        if (aroom->doorct == 1 && mklev_rn2(5, lev))
            continue;
        coord door;
        int dy;
        if (!niche_spot(lev, aroom, door, dy))
            continue;
        int door_typ = SDOOR;
        if (trap_type)
            fill_trap_niche(lev, door.x, door.y, dy, trap_type);
        else
            door_typ = fill_plain_niche(lev, door.x, door.y, dy);
        if (door_typ >= 0)
            dosdoor(lev, door.x, door.y, aroom, door_typ);
        return;
    }
}
