// The rogue tribute level: a 3 x 3 grid of rooms and corridor crossings joined by a random
// walk, with a named ghost and an old adventurer's kit.

#include "mklev.h"

#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "mkroom.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "terrain.h"
#include "wizard.h"

namespace {

// The values are single bits, so a cell's exits combine in one byte: down and right together are 2
// + 8 = 10.
enum exit_bit : uint8_t { exit_up = 1, exit_down = 2, exit_left = 4, exit_right = 8 };

// For a real room, rlx and rly are the first floor square inside the cell and dx and dy the floor
// size. For a crossing, rlx and rly are the point where corridors meet, and dx, dy and nroom may
// be left from an earlier level.
struct rogueroom {
    xchar rlx, rly;
    xchar dx, dy;
    bool real;
    uint8_t doortable;
    int nroom;
};

// Reset for every rogue level made.
rogueroom cells[3][3];

// Cells are 26 columns by 7 rows, and the columns start at 1. Offset 3 in column 2 is therefore 1
// + 52 + 3 = 56.
int cell_x(int col, int offset) { return 1 + 26 * col + offset; }
int cell_y(int row, int offset) { return 7 * row + offset; }

void lay_out_cells(struct level *lev)
{
    int rooms = 0;
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++) {
            rogueroom &c = cells[x][y];
            // The bottom row of cells may hold rooms one square taller.
            const int k = y == 2 ? 4 : 3;
            // One cell in five becomes a crossing, but while there is no room yet this is refused
            // in the last column and row. The cell at (2, 0) is thus a room if the two before it
            // are not, and the level gets at least one.
            if (!mklev_rn2(5, lev) && (rooms || (x < 2 && y < 2))) {
                c.real = false;
                c.rlx = xchar(mklev_rn2(22, lev) + 2);
                c.rly = xchar(mklev_rn2(k, lev) + 2);
            } else {
                c.real = true;
                c.dx = xchar(mklev_rn2(22, lev) + 2);
                c.dy = xchar(mklev_rn2(k, lev) + 2);
                // The position is drawn after the size so that the room fits. With dx = 23 the
                // draw is from one value, rlx is 1 and the right wall lies at offset 24, leaving
                // column 25 of the cell for a corridor.
                c.rlx = xchar(mklev_rn2(24 - c.dx, lev) + 1);
                c.rly = xchar(mklev_rn2((y == 2 ? 6 : 5) - c.dy, lev) + 1);
                rooms++;
            }
            // miniwalk takes a cell with no exits as unvisited, so exits left from an earlier
            // level must be cleared before it starts.
            c.doortable = 0;
        }
}

struct walk_move {
    int dx, dy;
    uint8_t bit, opposite;
};

// A random depth-first walk: it goes into a neighbour, recurses from there, and on return tries
// this cell again until no move is left. An unvisited neighbour is always a possible move, so the
// walk reaches all nine cells and they end up connected.
void miniwalk(struct level *lev, int x, int y)
{
    constexpr walk_move moves[] = {{-1, 0, exit_left, exit_right}, {1, 0, exit_right, exit_left},
                                   {0, -1, exit_up, exit_down}, {0, 1, exit_down, exit_up}};
    for (;;) {
        const walk_move *possible[4];
        int count = 0;
        for (const walk_move &m : moves) {
            const int nx = x + m.dx, ny = y + m.dy;
            if (nx < 0 || nx > 2 || ny < 0 || ny > 2 || (cells[x][y].doortable & m.bit))
                continue;
            // A neighbour that already has exits is passed over nine times in ten. The tenth time
            // it is allowed, which adds a loop to the map.
            if (cells[nx][ny].doortable && mklev_rn2(10, lev))
                continue;
            possible[count++] = &m;
        }
        if (!count)
            return;
        const walk_move &m = *possible[mklev_rn2(count, lev)];
        // Both ends of the link are marked before recursing, so the neighbour counts as visited
        // and does not walk straight back through the same link.
        cells[x][y].doortable |= m.bit;
        cells[x + m.dx][y + m.dy].doortable |= m.opposite;
        miniwalk(lev, x + m.dx, y + m.dy);
    }
}

void corr(struct level *lev, int x, int y)
{
    // About one corridor square in fifty is a secret one. The square's terrain is overwritten
    // whatever it was, so where corridors cross the last one dug decides.
    lev->locations[x][y].typ = mklev_rn2(50, lev) ? CORR : SCORR;
}

// The corridor has one bend line: horizontally it follows y1 to a random middle column, changes
// row there, and follows y2 to the end. From x1 = 10 to x2 = 14 the middle is 10 to 14. The far
// end must not lie before the near one along the main direction, or the draw would get a range
// below 1.
void roguejoin(struct level *lev, int x1, int y1, int x2, int y2, bool horiz)
{
    if (horiz) {
        const int middle = x1 + mklev_rn2(x2 - x1 + 1, lev);
        for (int x = std::min(x1, middle); x <= std::max(x1, middle); x++)
            corr(lev, x, y1);
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
            corr(lev, middle, y);
        for (int x = std::min(middle, x2); x <= std::max(middle, x2); x++)
            corr(lev, x, y2);
    } else {
        const int middle = y1 + mklev_rn2(y2 - y1 + 1, lev);
        for (int y = std::min(y1, middle); y <= std::max(y1, middle); y++)
            corr(lev, x1, y);
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++)
            corr(lev, x, middle);
        for (int y = std::min(middle, y2); y <= std::max(middle, y2); y++)
            corr(lev, x2, y);
    }
}

// A doorway without a door at (x, y) of the cell's room, reporting a spot that is no wall.
void rogue_doorway(struct level *lev, const rogueroom &c, int x, int y, const char *side)
{
    if (!is_wall_terrain(lev->locations[x][y].typ))
        impossible("%s: no wall at %d,%d?", side, x, y);
    // dodoor is given the room by its number, so add_cell_rooms must have set nroom already.
    dodoor(lev, x, y, &lev->rooms[c.nroom]);
    // Clearing the flags has to follow dodoor, so that whatever door state it left on the square
    // is gone.
    lev->locations[x][y].flags = 0;
}

void roguecorr_down(struct level *lev, int x, int y)
{
    rogueroom &from = cells[x][y];
    from.doortable &= uint8_t(~exit_down);
    int fx, fy;
    if (!from.real) {
        fx = cell_x(x, from.rlx), fy = cell_y(y, from.rly);
    } else {
        // The floor ends at rly + dy - 1, so rly + dy is the row of the bottom wall. The doorway
        // goes there, and the corridor starts one row further down.
        fx = cell_x(x, from.rlx + mklev_rn2(from.dx, lev)), fy = cell_y(y, from.rly + from.dy);
        rogue_doorway(lev, from, fx, fy, "down");
        fy++;
    }
    if (y >= 2) {
        impossible("down door from %d,%d going nowhere?", x, y);
        return;
    }
    rogueroom &to = cells[x][y + 1];
    // The other end is cleared as well, so that dig_cell_corridors does not find it still open
    // when it gets to the lower cell.
    to.doortable &= uint8_t(~exit_up);
    int tx, ty;
    if (!to.real) {
        tx = cell_x(x, to.rlx), ty = cell_y(y + 1, to.rly);
    } else {
        tx = cell_x(x, to.rlx + mklev_rn2(to.dx, lev)), ty = cell_y(y + 1, to.rly - 1);
        rogue_doorway(lev, to, tx, ty, "up");
        ty--;
    }
    // The ends are in order even when closest: a bottom wall at offset 5 starts the corridor at 6,
    // and a top wall at offset 7 ends it at 6, which leaves the bend a range of 1.
    roguejoin(lev, fx, fy, tx, ty, false);
}

void roguecorr_right(struct level *lev, int x, int y)
{
    rogueroom &from = cells[x][y];
    from.doortable &= uint8_t(~exit_right);
    int fx, fy;
    if (!from.real) {
        fx = cell_x(x, from.rlx), fy = cell_y(y, from.rly);
    } else {
        // The column just past the floor is the right wall; the row is any of the room's floor
        // rows.
        fx = cell_x(x, from.rlx + from.dx), fy = cell_y(y, from.rly + mklev_rn2(from.dy, lev));
        rogue_doorway(lev, from, fx, fy, "right");
        fx++;
    }
    if (x >= 2) {
        impossible("right door from %d,%d going nowhere?", x, y);
        return;
    }
    rogueroom &to = cells[x + 1][y];
    to.doortable &= uint8_t(~exit_left);
    int tx, ty;
    if (!to.real) {
        tx = cell_x(x + 1, to.rlx), ty = cell_y(y, to.rly);
    } else {
        tx = cell_x(x + 1, to.rlx - 1), ty = cell_y(y, to.rly + mklev_rn2(to.dy, lev));
        rogue_doorway(lev, to, tx, ty, "left");
        tx--;
    }
    roguejoin(lev, fx, fy, tx, ty, true);
}

void add_cell_rooms(struct level *lev, int *smeq)
{
    lev->nroom = 0;
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++) {
            rogueroom &c = cells[x][y];
            if (!c.real)
                continue;
            // The number is noted before add_room, which is relied on to advance lev->nroom for
            // the next cell.
            c.nroom = lev->nroom;
            smeq[lev->nroom] = lev->nroom;
            const int lx = cell_x(x, c.rlx), ly = cell_y(y, c.rly);
            // The corners are inclusive, hence the - 1: a floor 5 wide from column 10 ends at 14.
            add_room(lev, lx, ly, lx + c.dx - 1, ly + c.dy - 1, !mklev_rn2(7, lev),
                     RTYPE_ORDINARY, false, false);
        }
}

// Links are dug from their upper or left end. Cells are taken row by row, so by the time a cell is
// reached its up and left links have been dug and cleared by earlier cells; one still set is
// reported.
void dig_cell_corridors(struct level *lev)
{
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++) {
            if (cells[x][y].doortable & exit_down)
                roguecorr_down(lev, x, y);
            if (cells[x][y].doortable & exit_right)
                roguecorr_right(lev, x, y);
            if (cells[x][y].doortable & exit_left)
                impossible("left end of %d, %d never connected?", x, y);
            if (cells[x][y].doortable & exit_up)
                impossible("up end of %d, %d never connected?", x, y);
        }
}

obj *kit_item(struct level *lev, int otyp, int x, int y)
{
    return mksobj_at(otyp, lev, x, y, false, false, rng_for_level(&lev->z));
}

void maybe_curse(struct level *lev, obj *otmp, int chance)
{
    // The object is cursed unless the draw is 0, so a chance of 4 means three times in four. The
    // draw comes before the null test and is made even when the object is missing.
    if (mklev_rn2(chance, lev) && otmp)
        curse(otmp);
}

void place_kit(struct level *lev, int x, int y)
{
    if (mklev_rn2(4, lev))
        if (obj *food = kit_item(lev, FOOD_RATION, x, y)) {
            food->quan = mklev_rn2(7, lev) + 1;
            // The weight covers the whole stack, so it is worked out again after the quantity,
            // here 1 to 7, has changed.
            food->owt = weight(food);
        }
    obj *weapon;
    if (mklev_rn2(2, lev)) {
        weapon = kit_item(lev, MACE, x, y);
        if (weapon)
            weapon->spe = int8_t(mklev_rn2(3, lev) + 1);
    } else {
        weapon = kit_item(lev, TWO_HANDED_SWORD, x, y);
        // The sword gets -1 to 3, while the mace above gets 1 to 3.
        if (weapon)
            weapon->spe = int8_t(mklev_rn2(5, lev) - 1);
    }
    maybe_curse(lev, weapon, 4);
    obj *bow = kit_item(lev, BOW, x, y);
    if (bow)
        bow->spe = 1;
    maybe_curse(lev, bow, 4);
    obj *arrows = kit_item(lev, ARROW, x, y);
    if (arrows) {
        arrows->spe = 0;
        // The stack is 25 to 34 arrows, and its weight must be set after that.
        arrows->quan = 25 + rn2(10);
        arrows->owt = weight(arrows);
    }
    maybe_curse(lev, arrows, 4);
    obj *armor;
    if (mklev_rn2(2, lev)) {
        armor = kit_item(lev, RING_MAIL, x, y);
        if (armor)
            armor->spe = int8_t(mklev_rn2(3, lev));
    } else {
        armor = kit_item(lev, PLATE_MAIL, x, y);
        if (armor)
            armor->spe = int8_t(mklev_rn2(5, lev) - 1);
    }
    if (!mklev_rn2(3, lev) && armor)
        armor->oerodeproof = 1;
    maybe_curse(lev, armor, 4);
    if (mklev_rn2(2, lev))
        if (obj *amulet = mksobj_at(FAKE_AMULET_OF_ZADUZI, lev, x, y, true, false,
                                    rng_for_level(&lev->z)))
            amulet->known = 1;
}

}  // namespace

void makeroguerooms(struct level *lev, int *smeq)
{
    lay_out_cells(lev);
    // The first coordinate is drawn in its own statement because C++ leaves the order of argument
    // evaluation open. Two draws inside one call could swap and give another level from the same
    // seed.
    const int start_x = mklev_rn2(3, lev);
    miniwalk(lev, start_x, mklev_rn2(3, lev));
    // The rooms must exist before the corridors are dug: the doorways are cut into their walls and
    // look them up by number.
    add_cell_rooms(lev, smeq);
    dig_cell_corridors(lev);
}

void makerogueghost(struct level *lev)
{
    // Without a room there is nothing to choose from, and the draw below needs a range of at least
    // 1.
    if (!lev->nroom)
        return;
    const enum rng stream = rng_for_level(&lev->z);
    mkroom *croom = &lev->rooms[mklev_rn2(lev->nroom, lev)];
    const int x = somex(croom, stream), y = somey(croom, stream);
    monst *ghost = makemon(&mons[PM_GHOST], lev, x, y, MKMON_RNG_ALL_LEVEL);
    // The kit belongs to the ghost: if no ghost could be made, none is placed.
    if (!ghost)
        return;
    if (mklev_may_sleep(ghost))
        ghost->msleeping = 1;
    christen_monst(ghost, roguename());
    place_kit(lev, x, y);
}
