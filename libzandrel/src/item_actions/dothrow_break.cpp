// Objects breaking on impact (which break, the messages, vapours, luck and shop charges), an
// object dropping at the hero's feet, and the bill of an object that leaves the hero's hands
// inside a shop.

#include "dothrow.h"

#include "attrib.h"
#include "body_part.h"
#include "do_drop.h"
#include "dokick.h"
#include "dothrow_internal.h"
#include "dungeon.h"
#include "engrave.h"
#include "explode.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "monst_types.h"
#include "move.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "shk.h"
#include "terrain.h"
#include "timer.h"
#include "vision.h"
#include "zap.h"

namespace {

// Decides whether an object breaks, reports it, applies the consequences and deletes it.
// hero_breaks and breaks run the same chain: breaktest, then breakmsg while the object can still
// be named, then breakobj, which ends by freeing it; their result of 1 tells the caller to forget
// the pointer. hitfloor tries that chain before letting the object drop, and check_shop_obj
// settles the bill for objects that were in the hero's hands. Objects already lying on a shop
// floor are charged through a small record that lasts from one breakage to the next.
constexpr int part_eye = 1;  // the body part numbering of the naming tables

// Several objects broken in one turn anger the shopkeeper at most once.
struct breakage_state {
    // The value of moves at the last charged floor breakage; an equal value means the same turn.
    uint32_t lastmovetime = 0;
    // The shopkeeper's mood as sampled at the first breakage of the turn, reused for the later
    // ones.
    bool peaceful_shk = false;
};
breakage_state breakage;

// The vapours of a potion broken near the hero.
void potion_vapours(obj *otmp, xchar x, xchar y)
{
    // Burning oil splatters and gives off no vapours.
    if (otmp->otyp == POT_OIL && otmp->lamplit) {
        splatter_burning_oil(x, y);
        return;
    }
    const permonst *form = youmonst.data;
    // dist2 is a squared distance, so the hero's own square and its eight neighbours pass: a
    // diagonal neighbour gives 1 + 1 = 2. A form with neither breath nor eyes has nothing the
    // vapours could reach.
    if (dist2(x, y, u.ux, u.uy) > 2 ||
        ((form->mflags1 & FlBreathless) && (form->mflags1 & FlNoEyes)))
        return;
    // Water gives no smell or tears, yet potionbreathe still runs for it.
    if (otmp->otyp != POT_WATER) {
        if (!(form->mflags1 & FlBreathless)) {
            pline(msgc_levelsound, "You smell a peculiar odor...");
        } else {
            const bool one_eye = form == &mons[PM_FLOATING_EYE] || form == &mons[PM_CYCLOPS];
            pline(msgc_levelsound, "Your %s water%s.",
                  one_eye ? body_part(part_eye) : makeplural(body_part(part_eye)),
                  one_eye ? "s" : "");
        }
    }
    potionbreathe(otmp);
}

// Step 6 of breakobj for an object lying on a shop's floor.
void charge_floor_breakage(obj *otmp, xchar x, xchar y)
{
    monst *shk = shop_keeper(level, *in_rooms(level, x, y, RTYPE_SHOP));
    // breakobj updates lastmovetime after this function returns, so here it still holds the
    // previous breakage.
    const bool first_of_turn = moves != breakage.lastmovetime;
    if (first_of_turn)
        breakage.peaceful_shk = shk && shk->mpeaceful;
    // The sampled mood is passed, not the current one, so a shopkeeper angered by the first object
    // does not change how the rest of that turn's breakage is charged.
    const int32_t charged = stolen_value(otmp, x, y, breakage.peaceful_shk, false);
    const char here = *u.ushops;
    // Anger needs a hero standing outside the shop where the object lay; inside it the charge is
    // enough.
    if (charged && shk && first_of_turn && (!here || here != *in_rooms(level, x, y, RTYPE_SHOP)))
        make_angry_shk(shk, x, y);
}

}  // namespace

void reset_breakage_state() { breakage = {}; }

bool breaktest(const obj *otmp)
{
    if (is_venom(otmp))
        return true;
    // Tested after venom, which therefore breaks regardless, and before the materials, so that
    // even glass can survive.
    if (obj_resists(otmp, 1, 99))
        return false;
    // Glass gems and glass artifacts do not count as fragile.
    if (objects[otmp->otyp].oc_material == MAT_GLASS && !otmp->oartifact &&
        otmp->oclass != OCLASS_GEM)
        return true;
    return otmp->otyp == EXPENSIVE_CAMERA || otmp->otyp == EGG || otmp->otyp == CREAM_PIE;
}

void breakmsg(obj *otmp, bool in_view)
{
    switch (otmp->otyp) {
    case EGG: pline(msgc_itemloss, "Splat!"); return;
    case CREAM_PIE:
        if (in_view)
            pline(msgc_itemloss, "What a mess!");
        return;
    case BLINDING_VENOM:
    case VAMPIRE_BLOOD:
    case ACID_VENOM: pline(msgc_failrandom, "Splash!"); return;
    default: break;
    }
    const char *suffix = "";
    if (otmp->oclass != OCLASS_POTION) {
        suffix = " into a thousand pieces";
        const int otyp = otmp->otyp;
        // An unexpected type is only reported; the shattering message still follows.
        if (otyp != CRYSTAL_PLATE_MAIL && otyp != EXPENSIVE_CAMERA && otyp != MIRROR &&
            otyp != CRYSTAL_BALL && otyp != LENSES && otmp->oclass != OCLASS_WAND)
            impossible("breaking odd object?");
    }
    if (!in_view)
        You_hear(msgc_levelsound, "something shatter!");
    else
        pline(msgc_itemloss, "%s shatter%s%s!", Doname2(otmp), otmp->quan == 1 ? "s" : "",
              suffix);
}

void breakobj(obj *otmp, xchar x, xchar y, bool hero_caused, bool from_invent)
{
    obj_stop_timers(otmp);
    if (otmp->oclass == OCLASS_POTION)
        potion_vapours(otmp, x, y);
    // The penalty is one point of luck per egg, five at the most: a stack of 3 costs 3, a stack of
    // 8 costs 5.
    if (otmp->otyp == EGG && hero_caused && otmp->spe && otmp->corpsenm >= 0)
        change_luck(schar(-std::min<int32_t>(otmp->quan, 5)));
    if (otmp->otyp == MIRROR && hero_caused)
        change_luck(-2);
    if (hero_caused) {
        // An object from the hero's hands is settled against the shop the hero is in, one from the
        // floor against the shop at (x, y).
        if (from_invent) {
            if (*u.ushops)
                check_shop_obj(otmp, x, y, true);
        } else if (!otmp->no_charge && costly_spot(x, y)) {
            charge_floor_breakage(otmp, x, y);
            breakage.lastmovetime = moves;
        }
    }
    delobj(otmp);
}

int hero_breaks(obj *otmp, xchar x, xchar y, bool from_invent)
{
    if (!breaktest(otmp))
        return 0;
    breakmsg(otmp, !hero_has(BLINDED));
    breakobj(otmp, x, y, true, from_invent);
    return 1;
}

int breaks(obj *otmp, xchar x, xchar y)
{
    if (!breaktest(otmp))
        return 0;
    breakmsg(otmp, !hero_has(BLINDED) && cansee(x, y));
    breakobj(otmp, x, y, false, false);
    return 1;
}

void hitfloor(obj *otmp)
{
    // Cleared first, because each path below ends the flight.
    thrownobj = nullptr;
    // Venom may lie nowhere, so it splashes in water too.
    if ((no_floor_at(u.ux, u.uy) || u.uinwater) && !is_venom(otmp)) {
        dropy(otmp);
        return;
    }
    if (level->locations[u.ux][u.uy].typ == ALTAR)
        doaltarobj(otmp);
    else
        pline(msgc_badidea, "%s hit%s the %s.", Doname2(otmp), otmp->quan == 1 ? "s" : "",
              surface(u.ux, u.uy));
    // Either call may consume the object, and the second runs only when it did not break; past
    // this point it still exists.
    if (hero_breaks(otmp, u.ux, u.uy, true) || ship_object(otmp, u.ux, u.uy, false))
        return;
    // dropy may merge a mergeable object into the pile (freeing it); containers never merge.
    const bool mergeable = objects[otmp->otyp].oc_merge;
    dropy(otmp);
    if (!u.uswallow && !mergeable)
        container_impact_dmg(otmp, u.ux, u.uy);
}

void check_shop_obj(obj *otmp, xchar x, xchar y, bool broken)
{
    monst *shk = shop_keeper(level, *u.ushops);
    if (!shk)
        return;
    const char landed_in = *in_rooms(level, x, y, RTYPE_SHOP);
    // The object is lost to this shop: broken, off the goods area, or landed in another shop. If
    // unpaid it is charged as stolen and then taken off the bill, so that it is not owed twice.
    if (broken || !costly_spot(x, y) || landed_in != *u.ushops) {
        if (otmp->unpaid) {
            stolen_value(otmp, u.ux, u.uy, shk->mpeaceful, false);
            subfrombill(otmp, shk);
        }
        if (broken)
            otmp->no_charge = 1;
        return;
    }
    // A hero outside the goods area makes no deal, even if the object landed among the goods.
    if (!costly_spot(u.ux, u.uy))
        return;
    // Unpaid goods that land back in the shop just leave the bill. The hero's own are offered for
    // sale, except on the shopkeeper's square.
    if (otmp->unpaid)
        subfrombill(otmp, shk);
    else if (x != shk->mx || y != shk->my)
        sellobj(otmp, x, y);
}
