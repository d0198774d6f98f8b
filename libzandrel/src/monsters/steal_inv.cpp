// The primitives by which objects enter and leave a monster's inventory, and taking a worn
// item off the hero. The thefts that monster attacks carry out build on these.

#include "steal_inv.h"

#include "display.h"
#include "do_drop.h"
#include "do_wear.h"
#include "dog.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "read.h"
#include "shk.h"
#include "vision.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

#include <vector>

namespace {

// Moves objects into and out of monster inventories and strips worn gear off the hero. Objects
// going in pass through mpickobj; objects going out are first unlinked from minvent and then
// handed to mdrop_obj, which clears the worn bits and drops them on the monster's square. relobj
// and mdrop_special_objs are loops over that pair of steps. The hero's side is separate:
// remove_worn_item undoes wielding, wearing and chaining in turn, and its result tells the caller
// whether the object may still be used.
bool hero_sees_square(const monst *mon, int x, int y)
{
    return mon->dlevel == level && isok_position(x, y) && cansee(x, y);
}

// The ball and chain bear no worn bits, yet the hero is bound to them like to a worn item.
bool is_ball_or_chain(const obj *otmp)
{
    return otmp == u.utracked[tos_ball] || otmp == u.utracked[tos_chain];
}

}  // namespace

void mon_unwear(monst *mon, obj *otmp)
{
    mon->misc_worn_check &= ~otmp->owornmask;
    update_mon_intrinsics(mon, otmp, false, true);
    if (mon->mw == otmp || (otmp->owornmask & slot_bit(os_wep)))
        setmnotwielded(mon, otmp);
    // Cleared last, since the steps above still read the mask to learn which slots are being
    // vacated.
    otmp->owornmask = 0;
}

bool mpickobj(monst *mon, obj *otmp)
{
    // Worked out before add_to_minv, because a merge frees otmp and its light could no longer be
    // asked about.
    const bool snuffed = otmp->lamplit && obj_sheds_light(otmp) &&
                         attacktype(mon->data, AtEngulf);
    if (snuffed && u.uswallow && mon == u.ustuck &&
        !u_have_property(BLINDED, any_reason, false))
        pline(msgc_consequence, "%s out.", Tobjnam(otmp, "go"));
    carry_obj_effects(otmp);
    const bool merged = add_to_minv(mon, otmp) != 0;
    if (snuffed)
        snuff_light_source(mon->mx, mon->my);
    return merged;
}

void mdrop_obj(monst *mon, obj *otmp, bool verbosely)
{
    const int x = mon->mx, y = mon->my;
    if (otmp->owornmask) {
        // A dead monster skips mon_unwear, so its intrinsics and misc_worn_check stay as they are;
        // the object's own bits are cleared below either way.
        if (!mon->deadmonster) {
            mon_unwear(mon, otmp);
        } else if (mon->mtame && (otmp->owornmask & slot_bit(os_saddle)) && !otmp->unpaid &&
                   costly_spot(x, y)) {
            otmp->no_charge = 1;  // the dead pet's saddle is the hero's, not the shop's
        }
        otmp->owornmask = 0;
    }
    if (otmp->otyp == LOADSTONE && !otmp->cursed && !mon->deadmonster)
        curse(otmp);
    if (verbosely && hero_sees_square(mon, x, y))
        pline(mon->mtame ? msgc_petneutral : msgc_monneutral, "%s drops %s.", Monnam(mon),
              distant_name(otmp, full_name));
    // A true result means the fall already dealt with the object, which must then be neither
    // placed nor stacked.
    if (!flooreffects(otmp, x, y, "fall")) {
        place_object(otmp, mon->dlevel, x, y);
        stackobj(otmp);
    }
}

void relobj(monst *mtmp, bool show, bool is_pet)
{
    std::vector<obj *> kept;
    pet_weapons pw;
    initialize_pet_weapons(mtmp, &pw);
    while (obj *otmp = mtmp->minvent) {
        obj_extract_self(otmp);
        // Wanted objects wait in kept, because the loop runs until minvent is empty and would meet
        // them again if they went straight back.
        if (is_pet && pet_wants_object(&pw, otmp)) {
            kept.push_back(otmp);
            continue;
        }
        // mdrop_obj lets go of a weapon only through mon_unwear, which a dead monster skips, so
        // the wielded object is released here first.
        if (otmp == mtmp->mw)
            setmnotwielded(mtmp, otmp);
        mdrop_obj(mtmp, otmp, is_pet && flags.verbose);
    }
    // Back in their old order: each add goes to the front.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        add_to_minv(mtmp, *it);
    if (show && hero_sees_square(mtmp, mtmp->mx, mtmp->my))
        newsym(mtmp->mx, mtmp->my);
}

void mdrop_special_objs(monst *mon)
{
    for (obj *otmp = mon->minvent, *next; otmp; otmp = next) {
        // Read first, since extracting and dropping otmp relinks it.
        next = otmp->nobj;
        // With both chances at 0, just the objects that resist by their nature pass.
        if (obj_resists(otmp, 0, 0)) {
            obj_extract_self(otmp);
            mdrop_obj(mon, otmp, false);
        }
    }
}

bool worn_or_chained(const obj *otmp)
{
    return otmp->owornmask || is_ball_or_chain(otmp);
}

bool remove_worn_item(obj *otmp, bool unchain_ball)
{
    if (!worn_or_chained(otmp))
        return true;
    // Unwielding comes first, so the mask tested next holds what is left to take off.
    unwield_silently(otmp);
    if (otmp->owornmask & worn_item_mask) {
        if (otmp == uskin())
            impossible("Removing embedded scales?");
        // True means otmp left the inventory on the way, so nothing below may touch it.
        if (setunequip(otmp))
            return false;
    }
    if (is_ball_or_chain(otmp) && unchain_ball)
        unpunish();
    if (otmp->owornmask)
        setnotworn(otmp);
    return true;
}

const char *equipname(const obj *otmp)
{
    // oc_subtyp is read as an armour slot below, which makes sense only for armour; other classes
    // get the general word.
    if (otmp->oclass != OCLASS_ARMOR)
        return "armor";
    switch (objects[otmp->otyp].oc_subtyp) {
    case arm_shirt: return "shirt";
    case arm_boots: return "boots";
    case arm_shield: return "shield";
    case arm_gloves: return "gloves";
    case arm_cloak: return cloak_simple_name(otmp);
    case arm_helm: return is_metallic(otmp) ? "helmet" : "hat";
    default: return "armor";
    }
}
