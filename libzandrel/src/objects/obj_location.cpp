// Where an object is: the search by identity over every chain an object can be on, the map
// position of an object in hand, on the floor or in a container, and the climb out of nested
// containers.

#include "obj_location.h"

#include "gamestate.h"
#include "level.h"
#include "monst_types.h"
#include "objclass.h"

namespace {

// Depth-first search: a container is tested before its contents, and its contents before the next
// object in the chain. With chain sack(ring), dagger the order is sack, ring, dagger. A null chain
// yields null, which is also how the recursion ends at an object without contents.
obj *find_oid_in_chain(obj *chain, uint32_t id)
{
    for (obj *o = chain; o; o = o->nobj) {
        if (o->o_id == id)
            return o;
        if (obj *inside = find_oid_in_chain(o->cobj, id))
            return inside;
    }
    return nullptr;
}

obj *find_oid_in_monsters(monst *chain, uint32_t id)
{
    for (monst *mon = chain; mon; mon = mon->nmon)
        if (obj *found = find_oid_in_chain(mon->minvent, id))
            return found;
    return nullptr;
}

}  // namespace

obj *find_oid_lev(struct level *lev, uint32_t id)
{
    for (obj *chain : {lev->objlist, lev->buriedobjlist, lev->billobjs})
        if (obj *found = find_oid_in_chain(chain, id))
            return found;
    return find_oid_in_monsters(lev->monlist, id);
}

// The first match wins, so the order of the chains decides how soon the search ends, and the other
// levels come last.
obj *find_oid(uint32_t id)
{
    if (level)
        if (obj *found = find_oid_lev(level, id))
            return found;
    for (obj *chain : {invent, u.magicchestobjs})
        if (obj *found = find_oid_in_chain(chain, id))
            return found;
    for (monst *chain : {migrating_mons, turnstate.migrating_pets})
        if (obj *found = find_oid_in_monsters(chain, id))
            return found;
    // Objects in flight are in transit too.
    for (obj *chain : {turnstate.migrating_objs, turnstate.floating_objects})
        if (obj *found = find_oid_in_chain(chain, id))
            return found;
    // Slots without a level in memory are null and skipped; the current level is skipped because
    // it was searched first.
    for (struct level *lev : levels)
        if (lev && lev != level)
            if (obj *found = find_oid_lev(lev, id))
                return found;
    return nullptr;
}

// Writes *x and *y only when it returns true, so a caller must not read them after false.
bool get_obj_location(const obj *otmp, xchar *x, xchar *y, int locflags)
{
    switch (otmp->where) {
    case OBJ_INVENT:
        *x = u.ux;
        *y = u.uy;
        return true;
    case OBJ_FLOOR:
        *x = otmp->ox;
        *y = otmp->oy;
        return true;
    case OBJ_MINVENT:
        // A carrier whose column is map_cols or more is not on the map, so its pack has no
        // position either.
        if (otmp->ocarry->mx >= map_cols)
            return false;
        *x = otmp->ocarry->mx;
        *y = otmp->ocarry->my;
        return true;
    case OBJ_BURIED:
        if (!(locflags & BURIED_TOO))
            return false;
        *x = otmp->ox;
        *y = otmp->oy;
        return true;
    // The flags travel with the recursion: a ring in a buried box needs CONTAINED_TOO | BURIED_TOO
    // (3), since with CONTAINED_TOO alone the box itself gives false.
    case OBJ_CONTAINED:
        return (locflags & CONTAINED_TOO) && get_obj_location(otmp->ocontainer, x, y, locflags);
    default:
        return false;
    }
}

monst *get_container_location(const obj *otmp, int *loc, int *container_nesting)
{
    if (!otmp || !loc)
        return nullptr;
    int nesting = 0;
    // For a ring in a sack in a chest on the floor, the loop steps twice: nesting is 2, *loc is
    // OBJ_FLOOR and the result is null.
    for (; otmp->where == OBJ_CONTAINED; otmp = otmp->ocontainer)
        nesting++;
    if (container_nesting)
        *container_nesting = nesting;
    *loc = otmp->where;
    return otmp->where == OBJ_MINVENT ? otmp->ocarry : nullptr;
}

// Looks at the pack's own entries and does not descend into containers.
bool u_carries_amulet()
{
    for (const obj *otmp = invent; otmp; otmp = otmp->nobj)
        if (otmp->otyp == AMULET_OF_ZADUZI)
            return true;
    return false;
}
