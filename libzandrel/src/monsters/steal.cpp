// Monster thefts from the hero: gold from the floor or the purse, one item chosen by weight
// (a seducer undresses the hero for it), and the items covetous monsters come for. Putting
// the loot into the thief's pack is left to the inventory primitives.

#include "steal.h"

#include <optional>

#include "body_part.h"
#include "combat_msg.h"
#include "display.h"
#include "do_wear.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "quest_text.h"
#include "rng.h"
#include "steal_inv.h"
#include "teleport.h"
#include "trap.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

#include <algorithm>

namespace {

constexpr const char *give_up_verbs[] = {"steal", "snatch", "grab", "take"};

bool is_animal(const monst *mon) { return (mon->data->mflags1 & FlAnimal) != 0; }

bool worn_object(const obj *otmp) { return (otmp->owornmask & worn_item_mask) != 0; }

void leave_by_teleport(monst *thief)
{
    if (!tele_restrict(thief))
        rloc(thief, false);
}

// The hero's total gold, rounded up to whole coins of gold's value.
int32_t purse_take(const obj *gold)
{
    const int32_t cost = std::max<int32_t>(1, objects[gold->otyp].oc_cost);
    const int32_t n = somegold(money_cnt(invent));
    return std::min((n + cost - 1) / cost, gold->quan);
}

void nothing_to_steal(monst *thief)
{
    if (hero_blind())
        pline(combat_msgc(thief, &youmonst, cr_immune),
              "Somebody tries to rob you, but finds nothing to steal.");
    else
        pline(combat_msgc(thief, &youmonst, cr_immune),
              "%s tries to rob you, but there is nothing to steal!", Monnam(thief));
}

// The object by weight: worn items count 5, others 1; a cloak over body armour and the
// hero's own scales are never chosen. Null when nothing counts.
obj *pick_by_weight(bool *nothing)
{
    const obj *armour = which_armor(&youmonst, os_arm);
    const obj *scales = uskin();
    auto weight = [&](const obj *o) {
        if (o == scales || (armour && o == which_armor(&youmonst, os_armc)))
            return 0;
        return worn_object(o) ? 5 : 1;
    };
    int total = 0;
    for (const obj *o = invent; o; o = o->nobj)
        total += weight(o);
    *nothing = total == 0;
    if (total == 0)
        return nullptr;
    int r = rn2(total);
    for (obj *o = invent; o; o = o->nobj) {
        r -= weight(o);
        if (r < 0)
            return o;
    }
    impossible("Steal fails!");
    return nullptr;
}

// Outer layers are taken before what they cover.
obj *outer_layer(obj *otmp)
{
    obj *cloak = which_armor(&youmonst, os_armc);
    obj *armour = which_armor(&youmonst, os_arm);
    obj *weapon = which_armor(&youmonst, os_wep);
    if (otmp == which_armor(&youmonst, os_armg) && weapon)
        return weapon;
    if ((otmp == armour || otmp == which_armor(&youmonst, os_armu)) && cloak)
        return cloak;
    if (otmp == which_armor(&youmonst, os_armu) && armour)
        return armour;
    return otmp;
}

// Whether an animal thief is stopped by the object: the iron ball, a cursed worn item or one
// too heavy for it.
bool animal_refuses(monst *thief, obj *otmp)
{
    if (otmp == u.utracked[tos_ball])
        return true;
    int32_t worn = otmp->owornmask & ~slot_bit(os_quiver);
    if (!u.twoweap)
        worn &= ~slot_bit(os_swapwep);
    return (otmp->cursed && worn) || !can_carry(thief, otmp);
}

// "... but gives up."; 1 when the thief leaves anyway.
int give_up(monst *thief, obj *otmp)
{
    const char *what =
        (otmp->oclass == OCLASS_ARMOR && worn_object(otmp)) ? equipname(otmp) : cxname(otmp);
    pline(combat_msgc(thief, &youmonst, cr_miss), "%s tries to %s your %s but gives up.",
          Monnam(thief), give_up_verbs[rn2(4)], what);
    int count = 0;
    for (const obj *o = invent; o; o = o->nobj)
        count++;
    return rn2(count / 5 + 2) == 0 ? 1 : 0;
}

// What is left of the theft once the object is off: nothing to say when it goes on, else
// steal's result. The fall that taking off levitation starts may burn the object up or leave
// it in the water, and may land the hero on a magic trap that tames the thief.
std::optional<int> after_removal(const monst *thief, bool still_carried)
{
    if (monster_gone(thief))
        return -1;
    if (!still_carried)
        return 0;
    return std::nullopt;
}

// A seducer talks the hero out of the armour: nothing to say when it comes off, else steal's
// result (0 when the hero cannot respond). *slow tells whether the hero is left disrobing.
std::optional<int> seduce_off(monst *thief, obj *armour, bool *slow)
{
    const bool was_cursed = armour->cursed;
    armour->cursed = 0;
    if (u_helpless(hm_fainted))
        cancel_helplessness(hm_fainted, "Someone revives you.");
    const int delay = objects[armour->otyp].oc_delay;
    *slow = delay > 0 || u_helpless(hm_all);
    const bool unseen = msensem(&youmonst, thief) == 0;
    if (u_helpless(hm_all)) {
        pline(combat_msgc(thief, &youmonst, cr_miss),
              "%s tries to %s you, but is dismayed by your lack of response.",
              unseen ? "She" : Monnam(thief), u.ufemale ? "charm" : "seduce");
        armour->cursed = was_cursed;
        return 0;
    }
    if (u.ufemale)
        pline(msgc_itemloss, "%s charms you.  You gladly %s your %s.",
              unseen ? "She" : Monnam(thief),
              was_cursed ? "let her take"
              : *slow    ? "start removing"
                         : "hand over",
              equipname(armour));
    else
        pline(msgc_itemloss, "%s seduces you and %s off your %s.",
              unseen ? "She" : Adjmonnam(thief, "beautiful"),
              was_cursed ? "helps you to take"
              : *slow    ? "you start taking"
                         : "you take",
              equipname(armour));
    if (delay > 0)
        helpless(delay, hr_busy, "taking off clothes", "You finish disrobing.");
    const bool still_carried = remove_worn_item(armour, true);
    if (still_carried)
        armour->cursed = was_cursed;
    return after_removal(thief, still_carried);
}

// Takes a worn or wielded object off the hero before the theft: nothing to say when the
// theft goes on, else steal's result.
std::optional<int> take_off(monst *thief, obj *otmp, bool *seduced, bool *slow)
{
    if (otmp->oclass == OCLASS_ARMOR && worn_object(otmp)) {
        if (is_animal(thief)) {
            if (objects[otmp->otyp].oc_delay > 0 && rn2(4) != 0)
                return give_up(thief, otmp);
            return after_removal(thief, remove_worn_item(otmp, true));
        }
        const std::optional<int> ended = seduce_off(thief, otmp, slow);
        *seduced = !ended;
        return ended;
    }
    if (worn_object(otmp) && otmp->oclass != OCLASS_RING && otmp->oclass != OCLASS_AMULET &&
        otmp->oclass != OCLASS_TOOL && otmp->oclass != OCLASS_FOOD) {
        impossible("Tried to steal a strange worn thing. [%d]", otmp->oclass);
        return std::nullopt;
    }
    return after_removal(thief, remove_worn_item(otmp, true));
}

}  // namespace

int32_t somegold(int32_t amount)
{
    return amount < 100 ? amount : rn2(std::min(amount, int32_t{10000})) + 1;
}

obj *findgold(obj *chain)
{
    for (obj *o = chain; o; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            return o;
    return nullptr;
}

void stealgold(monst *thief)
{
    obj *floor = gold_at(level, u.ux, u.uy);
    obj *purse = findgold(invent);
    if (!floor && !purse)
        return;
    if (floor && (!purse || floor->quan > purse->quan || rn2(5) == 0)) {
        obj_extract_self(floor);
        add_to_minv(thief, floor);
        newsym(u.ux, u.uy);
        pline(msgc_itemloss, "%s quickly snatches some gold from between your %s!", Monnam(thief),
              makeplural(body_part(PART_FOOT)));
        if (purse && rn2(5) != 0)
            return;
    } else {
        const int32_t n = purse_take(purse);
        obj *taken = n < purse->quan ? splitobj(purse, n) : purse;
        unwield_silently(taken);
        freeinv(taken);
        add_to_minv(thief, taken);
        pline(msgc_itemloss, "Your purse feels lighter.");
    }
    leave_by_teleport(thief);
    monflee(thief, 0, false, false);
}

int steal(monst *thief, const char **objnambuf)
{
    if (objnambuf)
        *objnambuf = "";
    if (distmin(thief->mx, thief->my, u.ux, u.uy) > 1)
        return 0;
    if (!invent || (invent == uskin() && !invent->nobj)) {
        nothing_to_steal(thief);
        return 1;
    }
    const bool animal = is_animal(thief);
    obj *otmp = nullptr;
    if (!animal) {
        for (objslot hand : {os_ringl, os_ringr}) {
            obj *ring = which_armor(&youmonst, hand);
            if (ring && (mworn_extrinsic(&youmonst, ADORNED) & slot_bit(hand))) {
                otmp = ring;
                break;
            }
        }
    }
    if (!otmp) {
        bool nothing = false;
        otmp = pick_by_weight(&nothing);
        if (nothing) {
            nothing_to_steal(thief);
            return 1;
        }
        if (!otmp)
            return 0;
        otmp = outer_layer(otmp);
    }
    if (animal && animal_refuses(thief, otmp))
        return give_up(thief, otmp);
    if (otmp->otyp == LEASH && otmp->leashmon) {
        if (animal && otmp->cursed)
            return give_up(thief, otmp);
        o_unleash(otmp);
    }
    action_interrupted();
    bool seduced = false, slow = false;
    if (worn_or_chained(otmp)) {
        if (const std::optional<int> ended = take_off(thief, otmp, &seduced, &slow))
            return *ended;
    }
    if (objnambuf)
        *objnambuf = yname(otmp);
    thief->mavenge = 1;
    freeinv(otmp);
    pline(msgc_itemloss, "%s stole %s.", seduced ? "She" : Monnam(thief), doname(otmp));
    const bool petrifies = otmp->otyp == CORPSE &&
                           (otmp->corpsenm == PM_COCKATRICE || otmp->corpsenm == PM_CHICKATRICE);
    mpickobj(thief, otmp);
    if (animal)
        thief->mnitro = 1;
    if (petrifies && !which_armor(thief, os_armg) &&
        !m_has_property(thief, STONE_RES, any_reason, false)) {
        minstapetrify(thief, false);
        return -1;
    }
    if (slow)
        return 0;
    return u_helpless(hm_all) ? 0 : 1;
}

void stealamulet(monst *thief)
{
    const bool wizard = thief->data == &mons[PM_WIZARD_OF_ZADUZI];
    auto first_of = [&](int real, int imitation) -> obj * {
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == real || (!wizard && o->otyp == imitation))
                return o;
        return nullptr;
    };
    obj *otmp = nullptr;
    if (carrying(AMULET_OF_ZADUZI))
        otmp = first_of(AMULET_OF_ZADUZI, FAKE_AMULET_OF_ZADUZI);
    else if (obj *quest = carrying_questart(); quest && is_quest_artifact(quest))
        otmp = quest;
    else if (carrying(BELL_OF_OPENING))
        otmp = first_of(BELL_OF_OPENING, BELL);
    else if (obj *book = carrying(SPE_BOOK_OF_THE_DEAD))
        otmp = book;
    else
        otmp = carrying(CANDELABRUM_OF_INVOCATION);
    if (!otmp)
        return;
    if (otmp->owornmask)
        remove_worn_item(otmp, true);
    freeinv(otmp);
    const char *name = doname(otmp);
    mpickobj(thief, otmp);
    pline(msgc_itemloss, "%s stole %s!", Monnam(thief), name);
    if (thief->data->mflags1 & FlTeleport)
        leave_by_teleport(thief);
}
