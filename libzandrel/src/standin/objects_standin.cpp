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

void set_wear(obj *) {}

// Only worn objects are held back.
bool canletgo(const obj *otmp, const char *) { return !(otmp->owornmask & 0x7ff); }

int dofeel(const zd_cmd_arg *) { return 0; }

int dopickup(const zd_cmd_arg *) { return 0; }

int doloot(const zd_cmd_arg *) { return 0; }

int dolook(const zd_cmd_arg *) { return 0; }

int dotypeinv(const zd_cmd_arg *) { return 0; }

int doddrop(const zd_cmd_arg *) { return 0; }

int dodrop(const zd_cmd_arg *) { return 0; }

int doequip(const zd_cmd_arg *) { return 0; }

int dounequip(const zd_cmd_arg *) { return 0; }

int dowear(const zd_cmd_arg *) { return 0; }

int doswapweapon(const zd_cmd_arg *) { return 0; }

int dotwoweapon(const zd_cmd_arg *) { return 0; }

int dowield(const zd_cmd_arg *) { return 0; }

int dowieldquiver(const zd_cmd_arg *) { return 0; }

void obj_no_longer_held(obj *) {}

void update_location(bool) {}

void identify_pack(int) {}

void glibr() {}

bool u_carries_amulet() { return false; }

void drop_uswapwep() {}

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

void uwepgone() {}

void uswapwepgone() { setworn(nullptr, slot_bit(os_swapwep)); }

void setuqwep(obj *otmp) { setworn(otmp, slot_bit(os_quiver)); }

void dropy(obj *otmp) { place_object(otmp, level, u.ux, u.uy); }

void dropx(obj *otmp)
{
    freeinv(otmp);
    dropy(otmp);
}

bool canwearobj(obj *otmp, bool, bool, bool)
{
    return !(otmp->owornmask & worn_item_mask) &&
           (otmp->oclass == OCLASS_ARMOR || otmp->oclass == OCLASS_RING ||
            otmp->oclass == OCLASS_AMULET);
}

bool canunwearobj(obj *otmp, bool, bool, bool cblock)
{
    return (otmp->owornmask & worn_item_mask) && !(cblock && otmp->cursed);
}

int canwieldobj(obj *otmp, bool, bool, bool)
{
    return otmp->oclass == OCLASS_WEAPON ? 2 : 1;
}

int canreadyobj(obj *, bool, bool, bool) { return 2 | 4; }

void add_objitem(zd_objlist *list, zd_menuitem_role role, int id, const char *caption,
                 obj *otmp, bool use_invlet)
{
    if (list->icount >= list->size && !expand_objmenulist(list))
        panic_core("libzandrel/src/standin/objects_standin", __LINE__, "Out of memory");
    zd_objitem &item = list->items[list->icount++];
    item = zd_objitem{};
    item.id = id;
    item.role = role;
    snprintf(item.caption, sizeof item.caption, "%s", caption);
    item.weight = -1;
    item.otype = item.oclass = -1;
    if (!otmp)
        return;
    item.group_accel = def_oc_syms[otmp->oclass];
    if (role != MI_NORMAL)
        return;
    item.count = otmp->quan;
    item.accel = use_invlet ? otmp->invlet : 0;
    item.otype = obfuscate_object(otmp->otyp + 1);
    item.oclass = otmp->oclass;
    item.worn = (otmp->owornmask & (all_slots_mask & ~slot_bit(os_swapwep))) ||
                ((otmp->owornmask & slot_bit(os_swapwep)) && u.twoweap) || otmp->lamplit;
    if (otmp->where == OBJ_INVENT || otmp->invlet || objects[otmp->otyp].oc_name_known)
        item.weight = int(otmp->owt);
    item.buc = !otmp->bknown ? B_UNKNOWN
               : otmp->blessed ? B_BLESSED
               : otmp->cursed  ? B_CURSED
                               : B_UNCURSED;
}
