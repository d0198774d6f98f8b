// Water on objects: grease washing off, containers keeping their contents dry or not,
// scrolls and books blanked, potions diluted or exploding, and rust for the rest.

#include "erosion.h"

#include <algorithm>

#include "gamestate.h"
#include "invent.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "messages.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "rng.h"

namespace {

// Decides what water does to one object or to a whole chain, and reports it as an ER_ code.
// water_damage tries the protections in order (a flame put out, grease, a container that passes
// the water on, luck, proofing) and hands what is left to soak, which changes or deletes the
// object. Containers make it recursive: water_damage_chain calls water_damage for each item and
// returns the worst result. An object may be gone afterwards, so callers must check for
// ER_DESTROYED before touching it again.
bool wets_contents(const obj *o)
{
    switch (o->otyp) {
    case ICE_BOX: case SACK: case BAG_OF_HOLDING: case BAG_OF_TRICKS: return true;
    // A cursed oilskin sack leaks one time in three. Otherwise the contents are spared and the
    // sack itself goes through the remaining steps of water_damage.
    case OILSKIN_SACK: return o->cursed && !rn2(3);
    default: return false;
    }
}

// Scrolls, books and potions change in water; whatever else rusts.
int soak(obj *o, const char *ostr)
{
    switch (o->oclass) {
    case OCLASS_SCROLL:
        o->otyp = SCR_BLANK_PAPER;
        o->spe = 0;
        return ER_DAMAGED;
    case OCLASS_SPELLBOOK:
        if (o->otyp == SPE_BOOK_OF_THE_DEAD) {
            pline(msgc_noconsequence, "Steam rises from %s.", the(xname(o)));
            return ER_NOTHING;
        }
        o->otyp = SPE_BLANK_PAPER;
        return ER_DAMAGED;
    case OCLASS_POTION:
        // Acid is tested before dilution, so it explodes on the first soaking. The object is
        // deleted here.
        if (o->otyp == POT_ACID) {
            pline(msgc_itemloss, "A potion explodes!");
            delobj(o);
            return ER_DESTROYED;
        }
        // For potions oeroded serves as the dilution mark: the first soaking sets it, the second
        // makes water and clears it, and a third stops at the POT_WATER test below. Undiluted holy
        // or unholy water also stops there and keeps its blessing or curse.
        if (o->oeroded) {  // a diluted potion turns to plain water
            o->otyp = POT_WATER;
            o->blessed = o->cursed = 0;
            o->oeroded = 0;
            return ER_DAMAGED;
        }
        if (o->otyp == POT_WATER)
            return ER_NOTHING;
        o->oeroded = 1;
        return ER_DAMAGED;
    default:
        return erode_obj(o, ostr, ERODE_RUST, false, false) ? ER_DAMAGED : ER_NOTHING;
    }
}

}  // namespace

int water_damage(obj *otmp, const char *ostr, bool force)
{
    if (!otmp)
        return ER_NOTHING;
    if (snuff_lit(otmp))
        return ER_DAMAGED;
    if (otmp->otyp == CAN_OF_GREASE && otmp->spe > 0)
        return ER_NOTHING;
    // Grease absorbs this soaking whether or not it washes off, which happens half the time. A can
    // with charges left has already returned, so only an empty one gets here.
    if (otmp->greased || otmp->otyp == CAN_OF_GREASE) {
        if (!rn2(2))
            otmp->greased = 0;
        if (otmp->where == OBJ_INVENT)
            update_inventory();
        return ER_GREASED;
    }
    // The container's own result is that of its contents. They roll for themselves, since force is
    // not passed on.
    if (wets_contents(otmp))
        return water_damage_chain(otmp->cobj, false);
    // At luck 0 the rolls 0 to 4 escape, 5 in 20; at luck 10, 15 in 20 do.
    if (!force && rn2(20) <= 4 + u.uluck + u.moreluck)
        return ER_NOTHING;
    if (otmp->oerodeproof)
        return ER_NOTHING;
    // Read before soak, which may delete the object.
    const bool in_hero_pack = otmp->where == OBJ_INVENT;
    const int result = soak(otmp, ostr);
    if (result != ER_DAMAGED)
        return result;
    if (in_hero_pack)
        update_inventory();
    return ER_DAMAGED;
}

int water_damage_chain(obj *chain, bool here)
{
    int worst = ER_NOTHING;
    for (obj *o = chain, *next = nullptr; o; o = next) {
        next = here ? o->nexthere : o->nobj;
        const int result = water_damage(o, nullptr, false);
        // Destruction is lowered to damage because water_damage returns this value for the
        // container, which still exists. The maximum relies on the ER_ codes rising with severity.
        worst = std::max(worst, result == ER_DESTROYED ? int(ER_DAMAGED) : result);
    }
    return worst;
}
