// Stand-ins for objects, inventory and equipment.

#include "objects_standin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "gamestate.h"
#include "messages.h"
#include "objclass.h"
#include "menulist.h"
#include "save.h"
#include "standin/monsters.h"

bool u_carries_amulet() { return false; }

namespace {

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

obj *find_oid(uint32_t id)
{
    for (obj *chain : {invent, turnstate.migrating_objs, turnstate.floating_objects,
                       u.magicchestobjs})
        if (obj *found = find_oid_in_chain(chain, id))
            return found;
    for (monst *chain : {migrating_mons, turnstate.migrating_pets})
        if (obj *found = find_oid_in_monsters(chain, id))
            return found;
    for (struct level *lev : levels) {
        if (!lev)
            continue;
        for (obj *chain : {lev->objlist, lev->buriedobjlist, lev->billobjs})
            if (obj *found = find_oid_in_chain(chain, id))
                return found;
        if (obj *found = find_oid_in_monsters(lev->monlist, id))
            return found;
    }
    return nullptr;
}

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
    case OBJ_CONTAINED:
        return (locflags & CONTAINED_TOO) && get_obj_location(otmp->ocontainer, x, y, locflags);
    default:
        return false;
    }
}
