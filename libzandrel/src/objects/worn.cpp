// Slot bookkeeping of worn and wielded objects, the worn items' part in the property model,
// armour class and bypass marks. Putting equipment on and off with its effects, wielding and
// monsters choosing armour live with the equipment units.

#include "worn.h"

#include "artifact.h"
#include "attrib.h"
#include "display.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "spell.h"

namespace {

bool is_you(const monst *mon) { return mon == &youmonst; }

obj *carried_chain(const monst *mon) { return is_you(mon) ? invent : mon->minvent; }

obj *first_in_slot(obj *chain, int32_t bit)
{
    for (obj *o = chain; o; o = o->nobj)
        if (o->owornmask & bit)
            return o;
    return nullptr;
}

// After the hero's slots changed: what the hero sees, can do and carries is shown anew.
void hero_slots_changed()
{
    turnstate.vision_full_recalc = true;
    update_supernatural_abilities();
    see_monsters(false);
    update_inventory();
}

// What any carried item blocks, worn or not.
bool blocks_whatever_carried(int property)
{
    return property == HALLUC && u_have_property(HALLUC_RES, any_reason, false);
}

// What the item blocks by being worn where it is (1 or 0), or -1 for an item that blocks only
// what any carried item blocks.
int blocks_as_worn(const obj *o, int property)
{
    if (o->otyp == MUMMY_WRAPPING && (o->owornmask & slot_bit(os_armc)))
        return property == INVIS;
    if (o->otyp == CORNUTHAUM && (o->owornmask & slot_bit(os_armh)))
        return property == CLAIRVOYANT && urole.malenum != PM_WIZARD;
    return -1;
}

int monster_mac(const monst *mon)
{
    int ac = mon->data->ac;
    for (const obj *o = mon->minvent; o; o = o->nobj) {
        if (!(o->owornmask & mon->misc_worn_check))
            continue;
        int bonus = objects[o->otyp].oc_oc1;
        int erosion = o->oeroded > o->oeroded2 ? o->oeroded : o->oeroded2;
        ac -= bonus - (erosion < bonus ? erosion : bonus) + o->spe;
    }
    if (mon->mtame && mon->mhpmax >= 3 * mon->mhp)
        ac -= 20;
    return ac;
}

void clear_chain_bypasses(obj *chain)
{
    for (obj *o = chain; o; o = o->nobj) {
        o->bypass = 0;
        clear_chain_bypasses(o->cobj);
    }
}

void clear_monster_bypasses(monst *chain)
{
    for (monst *mon = chain; mon; mon = mon->nmon)
        if (!mon->deadmonster)
            clear_chain_bypasses(mon->minvent);
}

}  // namespace

obj *which_armor(const monst *mon, objslot slot)
{
    return first_in_slot(carried_chain(mon), slot_bit(slot));
}

const objclass *which_armor_oc(const monst *mon, objslot slot)
{
    const obj *o = which_armor(mon, slot);
    return o ? &objects[o->otyp] : nullptr;
}

bool obj_worn_on(const obj *otmp, objslot slot)
{
    return (otmp->owornmask & slot_bit(slot)) && which_armor(&youmonst, slot) == otmp;
}

void setworn(obj *otmp, int32_t mask)
{
    for (int slot = 0; slot <= os_last_maskable; slot++) {
        int32_t bit = slot_bit(objslot(slot));
        if (!(mask & bit))
            continue;
        if (obj *holder = first_in_slot(invent, bit)) {
            if (holder->owornmask & weapon_slot_mask)
                u.twoweap = false;
            holder->owornmask &= ~bit;
        }
        if (otmp)
            otmp->owornmask |= bit;
    }
    if (!program_state.restoring_binary_save)
        hero_slots_changed();
}

void setnotworn(obj *otmp)
{
    if (!otmp)
        return;
    if (otmp->owornmask & weapon_slot_mask)
        u.twoweap = false;
    uninvoke_artifact(otmp);
    otmp->owornmask = 0;
    hero_slots_changed();
}

void mworn_extrinsics(const monst *mon, int property, worn_extrinsics &scan)
{
    scan = {};
    if (program_state.restoring_binary_save)
        return;
    bool carries_ordinary = false;  // an item that blocks only what any carried item blocks
    for (obj *o = carried_chain(mon); o; o = o->nobj) {
        if (may_provide_extrinsic(o, property)) {
            int32_t warntype = 0;
            const uint32_t granted = item_provides_extrinsic(o, property, &warntype);
            scan.reasons |= granted;
            if (granted && property == WARN_OF_MON)
                scan.warntype |= uint32_t(warntype);
        }
        const int blocked_here = blocks_as_worn(o, property);
        carries_ordinary = carries_ordinary || blocked_here < 0;
        scan.blocked = scan.blocked || blocked_here > 0;
    }
    if (carries_ordinary && !scan.blocked)
        scan.blocked = blocks_whatever_carried(property);
    if (scan.blocked)
        scan.reasons = 0;
}

uint32_t mworn_extrinsic(const monst *mon, int property)
{
    worn_extrinsics scan;
    mworn_extrinsics(mon, property, scan);
    return scan.reasons;
}

bool mworn_blocked(const monst *mon, int property)
{
    worn_extrinsics scan;
    mworn_extrinsics(mon, property, scan);
    return scan.blocked;
}

uint32_t mworn_warntype(const monst *mon)
{
    worn_extrinsics scan;
    mworn_extrinsics(mon, WARN_OF_MON, scan);
    return scan.reasons ? scan.warntype : 0;
}

int find_mac(const monst *mon) { return is_you(mon) ? get_player_ac() : monster_mac(mon); }

void bypass_obj(obj *otmp)
{
    otmp->bypass = 1;
    flags.bypasses = true;
}

// Every chain a marking loop can walk is cleared, the hero's inventory and all contents
// included: a mark left behind would be saved and keep two like stacks from merging.
void clear_bypasses()
{
    for (struct level *lev : levels) {
        if (!lev)
            continue;
        clear_chain_bypasses(lev->objlist);
        clear_chain_bypasses(lev->buriedobjlist);
        clear_chain_bypasses(lev->billobjs);
        clear_monster_bypasses(lev->monlist);
    }
    for (obj *chain : {invent, u.magicchestobjs, turnstate.migrating_objs,
                       turnstate.floating_objects})
        clear_chain_bypasses(chain);
    clear_monster_bypasses(migrating_mons);
    clear_monster_bypasses(turnstate.migrating_pets);
    flags.bypasses = false;
}
