// The judge of the object prompt: how sensible each verb is with each object. A verb without
// rules of its own rates every object 0.

#include "getobj.h"

#include <cstring>
#include <iterator>

#include "do_wear.h"
#include "eat.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent_internal.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "read.h"
#include "terrain.h"
#include "wield.h"
#include "worn.h"

namespace {

using judge = obj_use_status (*)(obj *);

// These four belong to the gem rules below as exceptions: they can be rubbed and applied where
// other gems are refused.
bool is_gray_stone(int otyp)
{
    return otyp == LUCKSTONE || otyp == LOADSTONE || otyp == TOUCHSTONE || otyp == FLINT;
}

bool is_lamp(int otyp) { return otyp == BRASS_LANTERN || otyp == OIL_LAMP || otyp == MAGIC_LAMP; }

// Judges the kind of object alone, not whether it can be put on now. The four named types are
// accepted whatever their class.
obj_use_status wear_class_check(const obj *o)
{
    bool eyewear = o->otyp == LENSES || o->otyp == BLINDFOLD || o->otyp == TOWEL ||
                   o->otyp == MEAT_RING;
    bool wearable = o->oclass == OCLASS_ARMOR || o->oclass == OCLASS_RING ||
                    o->oclass == OCLASS_AMULET || eyewear;
    return wearable ? OBJECT_USABLE : IMPOSSIBLE_USE;
}

// The steps go from permanent to momentary reasons: a kind that cannot be worn is impossible, a
// piece already worn is nonsensible, and only then does canwearobj decide whether something
// hinders it at present.
obj_use_status judge_wear(obj *o)
{
    if (wear_class_check(o) == IMPOSSIBLE_USE)
        return IMPOSSIBLE_USE;
    if (o->owornmask & worn_item_mask)
        return NONSENSIBLE_USE;
    // canwearobj needs somewhere to put the slot mask; the rating does not use it.
    int32_t mask = 0;
    return canwearobj(o, &mask, false, false, flags.cblock) ? OBJECT_USABLE
                                                              : CURRENTLY_NOT_USABLE;
}

obj_use_status judge_take_off(obj *o)
{
    if (wear_class_check(o) == IMPOSSIBLE_USE)
        return IMPOSSIBLE_USE;
    return canunwearobj(o, false, false, flags.cblock) ? OBJECT_USABLE : CURRENTLY_NOT_USABLE;
}

// Unlike taking off, this skips the check of the kind, so objects that are not clothing are rated
// by canunwearobj too.
obj_use_status judge_unequip(obj *o)
{
    return canunwearobj(o, false, false, flags.cblock) ? OBJECT_USABLE : CURRENTLY_NOT_USABLE;
}

// Maps the three outcomes of canwieldobj: 0 is not possible now, 2 is usable, and any other value
// is possible but nonsensible.
obj_use_status judge_wield(obj *o)
{
    int result = canwieldobj(o, false, false, flags.cblock);
    return !result ? CURRENTLY_NOT_USABLE : result != 2 ? NONSENSIBLE_USE : OBJECT_USABLE;
}

// The result of canreadyobj is a set of bits, and wanted_bit picks the one the verb asks about. A
// result of 2 rates "quiver" usable and "ready" nonsensible; 6 makes both usable; 0 means not now.
obj_use_status ready_rating(obj *o, int wanted_bit)
{
    int result = canreadyobj(o, false, false, flags.cblock);
    return !result ? CURRENTLY_NOT_USABLE
           : !(result & wanted_bit) ? NONSENSIBLE_USE
                                    : OBJECT_USABLE;
}

obj_use_status judge_ready(obj *o) { return ready_rating(o, 4); }
obj_use_status judge_quiver(obj *o) { return ready_rating(o, 2); }

// The two calls ask a loose and then a strict question. Failing the first is impossible; passing
// it but failing the second means not at the moment.
obj_use_status judge_eat(obj *o)
{
    if (!is_edible(o, false))
        return IMPOSSIBLE_USE;
    return is_edible(o, true) ? OBJECT_USABLE : CURRENTLY_NOT_USABLE;
}

// Refuses tools other than lamps and gems other than gray stones. Every other class rates usable
// here, so the caller's class list must do the narrowing.
obj_use_status judge_rub(obj *o)
{
    if ((o->oclass == OCLASS_TOOL && !is_lamp(o->otyp)) ||
        (o->oclass == OCLASS_GEM && !is_gray_stone(o->otyp)))
        return IMPOSSIBLE_USE;
    return OBJECT_USABLE;
}

obj_use_status judge_sacrifice(obj *o) { return can_sacrifice(o) ? OBJECT_USABLE : IMPOSSIBLE_USE; }

// The type is tested first, so tinnable is asked about corpses alone.
obj_use_status judge_tin(obj *o)
{
    return o->otyp == CORPSE && tinnable(o) ? OBJECT_USABLE : IMPOSSIBLE_USE;
}

// Shared by "use or apply" and "untrap with". Weapons pass when they are a bullwhip, axe, pick-axe
// or polearm, food when it is a cream pie or eucalyptus leaf, gems when they are gray stones.
// Other classes are not refused here.
bool apply_refused(const obj *o)
{
    // Read for every object, but used in the weapon branch alone.
    int skill = objects[o->otyp].oc_subtyp;
    if (o->oclass == OCLASS_WEAPON)
        return o->otyp != BULLWHIP && skill != skill_axe && skill != skill_pick_axe &&
               skill != skill_polearms;
    if (o->oclass == OCLASS_FOOD)
        return o->otyp != CREAM_PIE && o->otyp != EUCALYPTUS_LEAF;
    return o->oclass == OCLASS_GEM && !is_gray_stone(o->otyp);
}

obj_use_status judge_apply(obj *o) { return apply_refused(o) ? IMPOSSIBLE_USE : OBJECT_USABLE; }

// Starts from the refusals for applying and adds every tool except a can of grease.
obj_use_status judge_untrap(obj *o)
{
    if (apply_refused(o) || (o->oclass == OCLASS_TOOL && o->otyp != CAN_OF_GREASE))
        return IMPOSSIBLE_USE;
    return OBJECT_USABLE;
}

obj_use_status judge_read(obj *o)
{
    // These two must come before the class test, which would call them impossible. As nonsensible
    // they stay out of the suggestions but can still be listed under '*'.
    if (o->otyp == FORTUNE_COOKIE || o->otyp == T_SHIRT)
        return NONSENSIBLE_USE;
    bool readable = o->oclass == OCLASS_SCROLL || o->oclass == OCLASS_SPELLBOOK;
    return readable ? OBJECT_USABLE : IMPOSSIBLE_USE;
}

// The class decides whether charging is impossible; within rings, tools and wands, a type that
// takes no charge is nonsensible.
obj_use_status judge_charge(obj *o)
{
    if (o->oclass != OCLASS_RING && o->oclass != OCLASS_TOOL && o->oclass != OCLASS_WAND)
        return IMPOSSIBLE_USE;
    return is_chargeable(o) ? OBJECT_USABLE : NONSENSIBLE_USE;
}

// Lowers the rating of tools other than towels and magic markers; objects of any other class
// remain usable.
obj_use_status judge_write_with(obj *o)
{
    bool odd_tool = o->oclass == OCLASS_TOOL && o->otyp != TOWEL && o->otyp != MAGIC_MARKER;
    return odd_tool ? NONSENSIBLE_USE : OBJECT_USABLE;
}

// A gem that has been seen and whose type is already identified is nonsensible to test; an
// unidentified one is suggested.
obj_use_status judge_rub_on_stone(obj *o)
{
    bool known_gem = o->oclass == OCLASS_GEM && o->dknown && objects[o->otyp].oc_name_known;
    return known_gem ? NONSENSIBLE_USE : OBJECT_USABLE;
}

// No object is rated impossible. The fake amulet counts as invokable while its known flag is
// unset, and that flag alone can then lower it to nonsensible.
obj_use_status judge_invoke(obj *o)
{
    bool invokable = o->oartifact || objects[o->otyp].oc_unique || o->oclass == OCLASS_WAND ||
                     is_lamp(o->otyp) || is_gray_stone(o->otyp) || o->otyp == MIRROR ||
                     o->otyp == CRYSTAL_BALL || (o->otyp == FAKE_AMULET_OF_ZADUZI && !o->known);
    return invokable ? OBJECT_USABLE : NONSENSIBLE_USE;
}

// Suggests ammunition that fits the wielded launcher, missiles that need none, and boulders for a
// form that throws rocks. Everything else can still be thrown but is not suggested. With nothing
// wielded, ammo_and_launcher gets null and answers false.
obj_use_status judge_throw(obj *o)
{
    bool shot = is_ammo(o) && ammo_and_launcher(o, which_armor(&youmonst, os_wep));
    bool boulder = o->otyp == BOULDER && (hero_form()->mflags2 & FlRockThrow);
    return shot || is_missile(o) || boulder ? OBJECT_USABLE : NONSENSIBLE_USE;
}

// Ties a verb to its judge. The verb is compared with the caller's word character by character, so
// changing the text on one side alone drops the rule and every object then rates usable.
struct verb_rule {
    const char *verb;
    judge rate;
};

// clang-format off
//   verb                 judge
constexpr verb_rule verb_rules[] = {
    {"wear",              judge_wear},
    {"take off",          judge_take_off},
    {"unequip",           judge_unequip},
    {"wield",             judge_wield},
    {"ready",             judge_ready},
    {"quiver",            judge_quiver},
    {"eat",               judge_eat},
    {"rub",               judge_rub},
    {"sacrifice",         judge_sacrifice},
    {"tin",               judge_tin},
    {"use or apply",      judge_apply},
    {"untrap with",       judge_untrap},
    {"read",              judge_read},
    {"charge",            judge_charge},
    {"write with",        judge_write_with},
    {"rub on the stone",  judge_rub_on_stone},
    {"invoke",            judge_invoke},
    {"throw",             judge_throw},
};
// clang-format on
static_assert(std::size(verb_rules) == 18);

}  // namespace

// Looks the verb up and lets its judge rate the object. A judge gets the object and no class list,
// so whether the class is wanted at all is left to the caller.
obj_use_status object_selection_checks(obj *otmp, const char *word)
{
    for (const verb_rule &rule : verb_rules)
        if (!std::strcmp(rule.verb, word))
            return rule.rate(otmp);
    return OBJECT_USABLE;
}
