// The chance to cast a spell: the role's base penalty, armour, the spell's level against the
// hero's experience and skill, and the attribute that powers the role's magic.

#include "spell.h"

#include "attrib.h"
#include "gamestate.h"
#include "obj_types.h"
#include "objclass.h"
#include "prop.h"
#include "role.h"
#include "worn.h"
#include "you.h"

#include <algorithm>

namespace {

bool metallic(const obj *o)
{
    const int mat = objects[o->otyp].oc_material;
    return mat >= MAT_IRON && mat <= MAT_MITHRIL;
}

bool healing_type(int otyp)
{
    switch (otyp) {
    case SPE_HEALING: case SPE_CURE_BLINDNESS: case SPE_CURE_SICKNESS: case SPE_EXTRA_HEALING:
    case SPE_RESTORE_ABILITY: case SPE_REMOVE_CURSE: return true;
    default: return false;
    }
}

int isqrt(int value)
{
    int root = 0;
    while ((root + 1) * (root + 1) <= value)
        root++;
    return root;
}

// The role's penalty for what the hero wears and for the kind of spell, capped at 20.
int armour_penalty(int booktype)
{
    const obj *body = which_armor(&youmonst, os_arm);
    const obj *cloak = which_armor(&youmonst, os_armc);
    const bool robe = cloak && cloak->otyp == ROBE;
    int p = urole.spelbase;
    if (body && metallic(body))
        p += robe ? urole.spelarmr / 2 : urole.spelarmr;
    else if (robe)
        p -= urole.spelarmr;
    if (which_armor(&youmonst, os_arms))
        p += urole.spelshld;
    const obj *helmet = which_armor(&youmonst, os_armh);
    if (helmet && metallic(helmet) && helmet->otyp != HELM_OF_BRILLIANCE)
        p += 4;
    const obj *gloves = which_armor(&youmonst, os_armg);
    if (gloves && metallic(gloves))
        p += 6;
    const obj *boots = which_armor(&youmonst, os_armf);
    if (boots && metallic(boots))
        p += 2;
    if (booktype == urole.spelspec)
        p += urole.spelsbon;
    if (healing_type(booktype))
        p += urole.spelheal;
    return std::min(p, 20);
}

}  // namespace

int percent_success(int spell)
{
    const int booktype = spl_book[spell].sp_id;
    // A level of 0 only comes from a damaged record; it must not divide by zero.
    const int level = std::max<int>(spl_book[spell].sp_lev, 1);
    int p = armour_penalty(booktype);

    int bonus = 0;
    const obj *weapon = which_armor(&youmonst, os_wep);
    if (weapon && weapon->otyp == QUARTERSTAFF && weapon->spe >= 0) {
        p = 4 * p / 5;
        bonus = 5 * weapon->spe + 10;
    }

    const int skill = std::max(spell_skill_level(booktype), 1);
    const int difficulty = 4 * level - u.ulevel / 3 - 6 * skill + 1;
    const int learning = difficulty > 0 ? -isqrt(900 * difficulty + 2000)
                                        : std::min(20, (-15 * difficulty) / level);
    int chance = std::clamp(11 * acurr(urole.spelstat) / 2 + bonus + learning, 0, 120);

    const obj *shield = which_armor(&youmonst, os_arms);
    if (shield && objects[shield->otyp].oc_weight > objects[SMALL_SHIELD].oc_weight)
        chance /= booktype == urole.spelspec ? 2 : 4;

    return std::clamp((20 - p) * chance / 15 - p, 0, 100);
}
