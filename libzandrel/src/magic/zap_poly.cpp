// Object polymorph: an object becomes another of its class (or a chosen type), keeping what
// the new type can keep of its stack, curse state, charges and erosion, and taking the old
// one's place on the floor, in the pack (worn where it still fits) or wherever it lay.

#include "zap.h"

#include "attrib.h"
#include "display.h"
#include "do_wear.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messages.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "steal_inv.h"
#include "timer.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zap_internal.h"

#include <bit>

namespace {

constexpr int32_t equipment_mask = (slot_bit(os_swapwep) << 1) - 1;  // the 14 equipment slots

bool is_iron(const obj *o) { return objects[o->otyp].oc_material == MAT_IRON; }
bool is_corrodeable(const obj *o)
{
    return objects[o->otyp].oc_material == MAT_COPPER || is_iron(o);
}
bool is_missile_weapon(int otyp)
{
    const int skill = objects[otyp].oc_subtyp;
    return objects[otyp].oc_class == OCLASS_WEAPON && skill >= -26 && skill <= -22;
}

// The new object: the chosen type, or a random one of the class that keeps the old one's
// magic where two redraws allow.
obj *make_replacement(const obj *old, int id)
{
    if (id)
        return mksobj(level, id, false, false, rng_main);
    obj *made = mkobj(level, old->oclass, false, rng_poly_obj);
    for (int retry = 0;
         retry < 2 && objects[made->otyp].oc_magic != objects[old->otyp].oc_magic; retry++) {
        dealloc_obj(made);
        made = mkobj(level, old->oclass, false, rng_poly_obj);
    }
    return made;
}

// Redraws a type the class rules forbid (unchanging, polymorph, wishing).
void forbid_types(obj *made, const obj *old, enum rng stream)
{
    switch (made->oclass) {
    case OCLASS_AMULET:
        while (made->otyp == AMULET_OF_UNCHANGING)
            made->otyp = int16_t(rnd_class(AMULET_OF_ESP, AMULET_OF_MAGICAL_BREATHING, stream));
        break;
    case OCLASS_TOOL:
        if (made->otyp == MAGIC_LAMP) {
            made->otyp = OIL_LAMP;
            made->age = 1500;
        } else if (made->otyp == MAGIC_MARKER)
            made->recharged = 1;
        break;
    case OCLASS_POTION:
        while (made->otyp == POT_POLYMORPH)
            made->otyp = int16_t(rnd_class(POT_GAIN_ABILITY, POT_WATER, stream));
        break;
    case OCLASS_SPELLBOOK:
        while (made->otyp == SPE_POLYMORPH)
            made->otyp = int16_t(rnd_class(SPE_DIG, SPE_BLANK_PAPER, stream));
        made->spestudied = old->spestudied + 1;
        break;
    case OCLASS_WAND:
        while (made->otyp == WAN_WISHING || made->otyp == WAN_POLYMORPH)
            made->otyp = int16_t(rnd_class(WAN_LIGHT, WAN_LIGHTNING, stream));
        if (made->recharged < unsigned(rn2(7)))
            made->recharged++;
        break;
    default:
        break;
    }
}

bool keeps_species(const obj *o)
{
    return o->otyp == CORPSE || o->otyp == STATUE || o->otyp == FIGURINE;
}

// What the new object keeps of the old one.
void copy_traits(obj *made, const obj *old, bool random)
{
    made->quan = old->quan;
    made->no_charge = old->no_charge;
    made->invlet = old->where == OBJ_INVENT ? old->invlet : 0;
    made->recharged = old->recharged;
    made->cursed = old->cursed;
    made->blessed = old->blessed;
    if (!random && keeps_species(old) && keeps_species(made))
        made->corpsenm = old->corpsenm;
    if (made->oclass == OCLASS_WAND || made->oclass == OCLASS_WEAPON ||
        made->oclass == OCLASS_ARMOR)
        made->spe = old->spe;
    const bool burns = is_flammable(made) || is_iron(made);
    const bool corrodes = is_corrodeable(made) || is_rottable(made);
    made->oeroded = burns ? old->oeroded : 0;
    made->oeroded2 = corrodes ? old->oeroded2 : 0;
    made->oerodeproof = (burns || corrodes) ? old->oerodeproof : 0;
    if (old->otrapped && (made->otyp == LARGE_BOX || made->otyp == CHEST))
        made->otrapped = 1;
    if (old->otrapped && old->oclass == OCLASS_WEAPON && is_missile_weapon(made->otyp))
        made->otrapped = 1;
    if (made->otyp == EGG)
        made->spe = 0;
}

// A stack that cannot stay a stack, and the chance collapse of a random one.
void settle_quantity(obj *made, bool random)
{
    if (made->quan > 1 && !objects[made->otyp].oc_merge)
        made->quan = 1;
    if (random && made->quan > 1 && rn2(1000) < made->quan)
        made->quan = 1;
    while (obj *inside = made->cobj) {
        obj_extract_self(inside);
        dealloc_obj(inside);
    }
}

bool body_layer(const obj *o)
{
    const int category = objects[o->otyp].oc_subtyp;
    return o->oclass == OCLASS_ARMOR &&
           (category == arm_suit || category == arm_cloak || category == arm_shirt);
}

// Two rings, or two layers of body armour, are worn the same way whatever their type.
bool same_wearing(const obj *old, const obj *made)
{
    return (old->oclass == OCLASS_RING && made->oclass == OCLASS_RING) ||
           (body_layer(old) && body_layer(made));
}

// The new object takes the old one's place in the hero's pack; false when the old object is
// gone with nothing in its place: it burnt up or was dropped in the water as its levitation
// ended, or wearing the new one failed.
bool replace_in_pack(obj *old, obj *made)
{
    const int32_t worn = old->owornmask & equipment_mask;
    const bool wielded = worn & slot_bit(os_wep), swapped = worn & slot_bit(os_swapwep);
    if (worn && !remove_worn_item(old, true)) {
        delobj(made);
        return false;
    }
    replace_object(old, made);
    swapinv(old, made);
    if (std::popcount(uint32_t(worn)) > 1) {
        impossible("More than one worn mask set in poly_obj?!?");
        return true;
    }
    if (wielded) {
        if (!ready_weapon(made))
            impossible("Failed to ready polymorphed weapon?");
        return true;
    }
    if (swapped) {
        setuswapwep(made);
        return true;
    }
    int32_t mask = 0;
    if (worn && ((canwearobj(made, &mask, false, true, true) && (mask & worn)) ||
                 same_wearing(old, made))) {
        const objslot slot = objslot(std::countr_zero(uint32_t(worn)));
        if (setequip(slot, made, em_silent)) {
            delobj(old);
            return false;
        }
    }
    return true;
}

}  // namespace

bool poly_proof(const obj *otmp)
{
    return otmp == uskin() || otmp == u.utracked[tos_ball] || otmp->otyp == AMULET_OF_UNCHANGING ||
           otmp->otyp == POT_POLYMORPH || otmp->otyp == SPE_POLYMORPH ||
           otmp->otyp == WAN_POLYMORPH;
}

obj *poly_obj(obj *old, int id)
{
    if (old == u.utracked[tos_ball] || old == u.utracked[tos_chain] ||
        (old->owornmask & slot_bit(os_saddle))) {
        impossible("Polymorphing a chain, ball, or saddle!");
        return old;
    }
    if (old->otyp == BOULDER)
        sokoban_guilt();
    const bool random = id == 0;
    obj *made = make_replacement(old, id);
    copy_traits(made, old, random);
    if (random && old->otyp == CORPSE && old->corpsenm == PM_CROCODILE) {
        made->otyp = LOW_BOOTS;
        made->oclass = OCLASS_ARMOR;
        made->quan = 1;
        made->spe = 0;
        made->cursed = made->blessed = 0;
        made->oeroded = made->oeroded2 = 0;
        made->oerodeproof = 1;
    } else {
        settle_quantity(made, random);
        forbid_types(made, old, random ? rng_poly_obj : rng_main);
    }
    made->owt = uint32_t(weight(made));
    switch (old->where) {
    case OBJ_FLOOR: {
        const bool was_boulder = old->otyp == BOULDER;
        if (old->owornmask)
            impossible("owornmask not in inventory in poly_obj?");
        replace_object(old, made);
        if (was_boulder && made->otyp != BOULDER)
            recheck_sight_block(made->ox, made->oy);
        break;
    }
    case OBJ_INVENT:
        if (!replace_in_pack(old, made))
            return nullptr;
        break;
    default:
        if (old->owornmask)
            impossible("owornmask not in inventory in poly_obj?");
        replace_object(old, made);
        break;
    }
    delobj(old);
    return made;
}
