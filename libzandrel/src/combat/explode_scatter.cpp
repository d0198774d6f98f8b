// A blast or a kick throwing the objects of a square outward: shattering boulders and
// statues, breaking what is fragile, and the flights that may hit monsters and the hero.

#include "explode.h"

#include "display.h"
#include "dothrow.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mkobj.h"
#include "monmove.h"
#include "mthrowu.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "rng.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "weapon.h"
#include "zap.h"

#include <algorithm>
#include <vector>

namespace {

// Empties a square piece by piece, gives each piece that doesn't shatter or break a random
// direction and range, then moves all flights together one step per round and sets them down where
// they stopped. In between, the pieces lie on no square and are held only by the list of flights,
// so each must end up placed or be taken over by a hit. Range is the shared budget: every round
// costs one, and hits cost more.
struct flight {
    obj *item;  // null once a hit has placed or used it up
    int x, y, dx, dy;
    int range;
    bool stopped;
};

// The two tables are read with the same index: 2 gives (0, -1), straight up.
constexpr int xdir[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int ydir[8] = {0, -1, -1, -1, 0, 1, 1, 1};

// The next object to throw: a part split off a stack, or the object whole. *last is set
// when the given object has been taken whole.
obj *take_next(struct level *lev, int sx, int sy, obj *only, bool *last)
{
    obj *item = only ? only : lev->objects[sx][sy];
    if (!item)
        return nullptr;
    // Takes 1 to quan - 1 items, so 1 to 4 of a stack of 5, and the rest waits for the next call.
    // At least one goes each time, so repeated calls always end with a single item.
    if (item->quan > 1) {
        const int32_t most = std::min<int32_t>(item->quan - 1, 32767);
        item = splitobj(item, 1 + rn2_on_rng(most, rng_main));
    } else if (only) {
        *last = true;
    }
    obj_extract_self(item);
    return item;
}

// A boulder becomes rocks, a statue crumbles (or a statue trap on the square wakes it).
void shatter(struct level *lev, obj *item, int sx, int sy, bool visible)
{
    if (item->otyp == BOULDER) {
        if (visible)
            pline(msgc_consequence, "%s apart.", Tobjnam(item, "break"));
        // take_next has already lifted the boulder off the square, so it is put back before it is
        // fractured. When the whole square is being thrown, the loop then finds the rocks there.
        place_object(item, lev, sx, sy);
        fracture_rock(item);
        // Another boulder is taken out and placed again, so that it lies above the new rocks.
        if (obj *other = sobj_at(BOULDER, lev, sx, sy)) {
            obj_extract_self(other);
            place_object(other, lev, sx, sy);
        }
        return;
    }
    // The trap goes before its statue does, so it isn't left behind without one.
    if (trap *t = t_at(lev, sx, sy); t && t->ttyp == STATUE_TRAP)
        deltrap(lev, t);
    if (visible)
        pline(msgc_consequence, "%s.", Tobjnam(item, "crumble"));
    place_object(item, lev, sx, sy);
    break_statue(item);
}

bool step_blocked(const struct level *lev, int x, int y)
{
    // Must come first, since the terrain lookup needs a position inside the map.
    if (!in_playing_area(x, y))
        return true;
    // Relies on the order of the terrain numbers: everything up to SCORR stops a flight.
    return lev->locations[x][y].typ <= SCORR || closed_door(lev, x, y);
}

void fly_one_step(struct level *lev, flight &f, unsigned scflags)
{
    const int nx = f.x + f.dx, ny = f.y + f.dy;
    // The position hasn't been advanced yet, so a blocked item comes down on the last free square.
    if (step_blocked(lev, nx, ny)) {
        f.stopped = true;
        return;
    }
    f.x = nx;
    f.y = ny;
    bhitpos = coord{xchar(nx), xchar(ny)};
    monst *mon = lev->monsters[nx][ny];
    if (mon && mon->mburied)
        mon = nullptr;
    if (mon && (scflags & scatter_may_hit_monsters)) {
        f.range--;
        // True means the item has been placed or used up, so the pointer is dropped and the final
        // pass won't place it again.
        if (ohitmon(mon, f.item, nullptr, 1, false)) {
            f.item = nullptr;
            f.stopped = true;
        }
    } else if (!mon && nx == u.ux && ny == u.uy && lev == level &&
               (scflags & scatter_may_hit_hero)) {
        action_interrupted();
        const int tlev = 8 + f.item->spe + (youmonst.data->msize >= MzLarge ? 1 : 0);
        // A hit shortens the flight but doesn't end it: with 5 left after this round's cost, 2
        // remain.
        if (thitu(tlev, dmgval(f.item, &youmonst), f.item, nullptr))
            f.range -= 3;
    }
}

}  // namespace

int32_t scatter(int sx, int sy, int blastforce, unsigned scflags, obj *only)
{
    struct level *lev = level;
    bool visible = cansee(sx, sy);
    // An object on another level is scattered there, and unseen.
    if (only && only->olev && only->olev != level) {
        lev = only->olev;
        visible = false;
    }

    std::vector<flight> flights;
    int farthest = 0;
    bool last = false;
    while (!last) {
        obj *item = take_next(lev, sx, sy, only, &last);
        if (!item)
            break;
        // Nine in ten boulders and statues shatter; the tenth goes on to the tests below and may
        // fly whole.
        if ((scflags & scatter_may_shatter) && (item->otyp == BOULDER || item->otyp == STATUE) &&
            rn2_on_rng(10, rng_main)) {
            shatter(lev, item, sx, sy, visible);
            continue;
        }
        if (scflags & scatter_may_break) {
            // Glass and eggs are always tried for breaking, other objects one time in ten; breaks
            // has the last word.
            const bool unlucky = rn2_on_rng(10, rng_main) == 0;
            if ((unlucky || objects[item->otyp].oc_material == MAT_GLASS || item->otyp == EGG) &&
                breaks(item, xchar(sx), xchar(sy)))
                continue;
        }
        const int dir = rn2_on_rng(8, rng_main);
        // Every 40 units of weight cost one point of force, but at least 1 is kept so the roll has
        // a valid bound. Force 4 and weight 80 leave 2, so a range of 1 or 2.
        const int force = std::max(1, blastforce - int(item->owt / 40));
        const int range = rn2_on_rng(force, rng_main) + 1;
        flights.push_back({item, sx, sy, xdir[dir], ydir[dir], range, false});
        farthest = std::max(farthest, range);
    }

    // Ranges only shrink, so the longest starting range is enough rounds for all.
    for (int round = 0; round < farthest; round++) {
        for (flight &f : flights) {
            const bool had_range = f.range > 0;
            f.range--;
            if (had_range && !f.stopped)
                fly_one_step(lev, f, scflags);
        }
    }

    int32_t moved = 0;
    for (const flight &f : flights) {
        if (f.item) {
            // Read before stackobj, which may merge the item into another stack and leave the
            // pointer unusable.
            const int32_t quan = f.item->quan;
            place_object(f.item, lev, f.x, f.y);
            stackobj(f.item);
            if (f.x != sx || f.y != sy)
                moved += quan;
        }
        if (lev == level)
            newsym(f.x, f.y);
    }
    return moved;
}
