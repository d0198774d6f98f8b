// Weapon values: an object's to-hit and damage against a monster, the hero's Strength and
// Dexterity bonuses, an object's skill and the names of skills and kinds of weapons.

#include "weapon.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "artifact.h"
#include "attrib.h"
#include "drawing.h"
#include "gamestate.h"
#include "invent_internal.h"
#include "makemon.h"
#include "mondata.h"
#include "objclass.h"
#include "objnam.h"
#include "rng.h"
#include "role.h"
#include "terrain_query.h"
#include "you.h"

namespace {

// A skill's name: the current name of a representative object type, or a fixed text.
struct skill_name_source {
    int16_t otyp;       // 0: use `fixed`
    const char *fixed;  // null: the bare-handed name, which depends on the role
};

// clang-format off
constexpr skill_name_source skill_names[] = {
//   otyp               fixed
    {0,                "no skill"},            // 0
    {DAGGER,           nullptr},
    {KNIFE,            nullptr},
    {AXE,              nullptr},
    {PICK_AXE,         nullptr},
    {SHORT_SWORD,      nullptr},               // 5
    {BROADSWORD,       nullptr},
    {LONG_SWORD,       nullptr},
    {TWO_HANDED_SWORD, nullptr},
    {SCIMITAR,         nullptr},
    {0,                "saber"},               // 10
    {CLUB,             nullptr},
    {MACE,             nullptr},
    {MORNING_STAR,     nullptr},
    {FLAIL,            nullptr},
    {0,                "hammer"},              // 15
    {QUARTERSTAFF,     nullptr},
    {0,                "polearms"},
    {SPEAR,            nullptr},
    {JAVELIN,          nullptr},
    {TRIDENT,          nullptr},               // 20
    {LANCE,            nullptr},
    {BOW,              nullptr},
    {SLING,            nullptr},
    {CROSSBOW,         nullptr},
    {DART,             nullptr},               // 25
    {SHURIKEN,         nullptr},
    {BOOMERANG,        nullptr},
    {0,                "whip"},
    {UNICORN_HORN,     nullptr},
    {0,                "attack spells"},       // 30
    {0,                "healing spells"},
    {0,                "divination spells"},
    {0,                "enchantment spells"},
    {0,                "clerical spells"},
    {0,                "escape spells"},       // 35
    {0,                "matter spells"},
    {0,                nullptr},               // bare hands or martial arts
    {0,                "two weapon combat"},
    {0,                "shield"},
    {0,                "wands"},               // 40
    {0,                "riding"},
    {0,                "stealth"},
};
// clang-format on
static_assert(std::size(skill_names) == num_skills);

// Names are reached through oc_name_idx rather than the type number, so a type whose index changes
// brings its new name along.
const char *type_name(int otyp) { return obj_descr[objects[otyp].oc_name_idx].oc_name; }

// zeromonst has no species: the table's blank last row stands for it.
const permonst &species_of(const monst *mon) { return mon->data ? *mon->data : mons[num_species]; }

// Medium creatures still count as small, so they take the oc_wsdam die and the small column of the
// extra damage.
bool is_large(const permonst &ptr) { return ptr.msize > MzMedium; }

bool undead_or_demon(const permonst &ptr) { return ptr.mflags2 & (FlUndead | FlDemon); }

bool weapon_or_weptool(const obj *otmp)
{
    return otmp->oclass == OCLASS_WEAPON || is_weptool(otmp);
}

// Subtypes can be negative, and dropping the sign puts such an object under the same skill as its
// positive counterpart: -P_BOW counts as P_BOW. Code that must tell the two apart has to read
// oc_subtyp itself, as is_launcher does.
int skill_of(const obj *otmp) { return std::abs(objects[otmp->otyp].oc_subtyp); }

// The classes that spears and lances pierce well.
bool kebabable(const permonst &ptr)
{
    switch (ptr.mlet) {
    case McXorn: case McDragon: case McJabberwock: case McNaga: case McGiant:
        return true;
    default:
        return false;
    }
}

// The extra damage of a few types beyond their die.
int type_extra_damage(int otyp, bool large)
{
    // These rolls come on top of the type's own die and before enchantment. A battle axe adds 2 to
    // 8 against a large target and 1 to 4 against others.
    switch (otyp) {
    case CROSSBOW_BOLT: case IRON_CHAIN:
        return 1;
    case TRIDENT:
        return large ? dice(2, 4) : 1;
    case BATTLE_AXE:
        return large ? dice(2, 4) : rnd(4);
    case BROADSWORD: case ELVEN_BROADSWORD: case RUNESWORD:
        return large ? 1 : rnd(4);
    case PARTISAN:
        return large ? 1 : 0;
    case TWO_HANDED_SWORD: case TSURUGI: case DWARVISH_MATTOCK:
        return large ? dice(2, 6) : 0;
    case HALBERD:
        return large ? rnd(6) : 0;
    case LUCERN_HAMMER:
        return large ? 0 : rnd(4);
    case MACE: case WAR_HAMMER:
        return large ? 0 : 1;
    case MORNING_STAR:
        return large ? 1 : rnd(4);
    case FLAIL:
        return large ? rnd(4) : 1;
    case ACID_VENOM:
        return rnd(6);
    default:
        return 0;
    }
}

// Step 5 of the damage: blessings, axes against wood, silver; halved for doubling artifacts.
int special_bonus(const obj *otmp, const monst *mon, const permonst &ptr)
{
    // Objects outside these groups get no bonus, even when blessed or made of silver.
    const bool takes_bonus = weapon_or_weptool(otmp) || otmp->otyp == HEAVY_IRON_BALL ||
                             otmp->otyp == IRON_CHAIN || otmp->oclass == OCLASS_GEM;
    if (!takes_bonus)
        return 0;
    int bonus = 0;
    // The tests are independent and their rolls add up: a blessed silver weapon against an undead
    // that hates silver gains 2 to 24.
    if (otmp->blessed && undead_or_demon(ptr))
        bonus += rnd(4);
    if (skill_of(otmp) == P_AXE && &ptr == &mons[PM_WOOD_GOLEM])
        bonus += rnd(4);
    if (objects[otmp->otyp].oc_material == MAT_SILVER && hates_silver(&ptr))
        bonus += rnd(20);
    // A probe with 25 points of damage shows whether the artifact at least doubles the blow.
    // Halving the bonus first keeps it from counting twice, and rounding up means 7 becomes 4 and
    // 2 becomes 1, never 0.
    if (bonus > 1 && otmp->oartifact && spec_dbon(otmp, mon, 25) >= 25)
        bonus = (bonus + 1) / 2;
    return bonus;
}

// The heavy iron ball's extra weight adds damage, up to 25 in all.
int heavy_ball_damage(const obj *otmp, int tmp)
{
    // Each full 160 units above the type's normal weight raise the roll by 4. A ball 320 heavier
    // has k = 2 and adds 1 to 8, while one 159 heavier adds nothing.
    const int k = (int(otmp->owt) - objects[otmp->otyp].oc_weight) / 160;
    if (k > 0)
        tmp = std::min(tmp + rnd(4 * k), 25);
    return tmp;
}

bool is_sling_stone(int otyp)
{
    return otyp == ROCK || otyp == LUCKSTONE || otyp == LOADSTONE || otyp == TOUCHSTONE ||
           otyp == FLINT;
}

}  // namespace

bool is_weptool(const obj *otmp)
{
    // A nonzero subtype marks a tool that has a weapon skill; that alone makes its enchantment
    // count in hitval and dmgval.
    return otmp->oclass == OCLASS_TOOL && objects[otmp->otyp].oc_subtyp != 0;
}

bool is_launcher(const obj *otmp)
{
    // The sign is kept on purpose: a negative subtype falls below P_BOW and is rejected. The range
    // test relies on bow, sling and crossbow being consecutive skill numbers.
    const int skill = objects[otmp->otyp].oc_subtyp;
    return otmp->oclass == OCLASS_WEAPON && skill >= P_BOW && skill <= P_CROSSBOW;
}

// Adds up the object's to-hit adjustments against this target; the hero's own share comes from
// abon. No object gives 0, and a poor enchantment can make the sum negative.
int hitval(const obj *otmp, const monst *mon)
{
    if (!otmp)
        return 0;
    const permonst &ptr = species_of(mon);
    const objclass &t = objects[otmp->otyp];
    int tmp = t.oc_oc1;
    if (weapon_or_weptool(otmp)) {
        tmp += otmp->spe;
        // The blessing stacks with the enchantment, so a blessed +3 weapon gains 5 against undead
        // and demons.
        if (otmp->blessed && undead_or_demon(ptr))
            tmp += 2;
    }
    // Spears and javelins qualify by skill, but only in the weapon class; the lance has a skill of
    // its own and is matched by type.
    const bool pierces = otmp->oclass == OCLASS_WEAPON &&
                         (skill_of(otmp) == P_SPEAR || skill_of(otmp) == P_JAVELIN);
    if ((pierces || otmp->otyp == LANCE) && kebabable(ptr))
        tmp += 2;
    if (otmp->otyp == TRIDENT && (ptr.mflags1 & FlSwim)) {
        // The hero's own record keeps no level or square: those are the current level and u.
        const bool hero = mon == &youmonst;
        // Water takes precedence: a swimmer in a pool gives 4, and an eel or snake out of it gives
        // 2, never 6.
        if (is_pool(hero ? level : mon->dlevel, hero ? u.ux : mon->mx, hero ? u.uy : mon->my))
            tmp += 4;
        else if (ptr.mlet == McEel || ptr.mlet == McSnake)
            tmp += 2;
    }
    if (weapon_or_weptool(otmp) && skill_of(otmp) == P_PICK_AXE &&
        (ptr.mflags1 & FlWallwalk) && (ptr.mflags1 & FlThickHide))
        tmp += 2;
    if (otmp->oartifact)
        tmp += spec_abon(otmp, mon);
    return tmp;
}

// Rolls the damage in a fixed order: die, type extras, enchantment, immunities, special bonuses,
// erosion. Each step works on the previous result, so moving one changes the outcome. Unlike
// hitval, it needs a real object.
int dmgval(const obj *otmp, const monst *mon)
{
    if (otmp->otyp == CREAM_PIE)
        return 0;
    const permonst &ptr = species_of(mon);
    const objclass &t = objects[otmp->otyp];
    const bool large = is_large(ptr);
    const int die = large ? t.oc_wldam : t.oc_wsdam;
    // A type may have no die for this size, and rnd must not be called with 0.
    int tmp = die > 0 ? rnd(die) : 0;
    tmp += type_extra_damage(otmp->otyp, large);
    // A bad enchantment cannot push the damage below 0 and so eat into later bonuses: a roll of 2
    // with -3 gives 0, not -1.
    if (weapon_or_weptool(otmp))
        tmp = std::max(tmp + otmp->spe, 0);

    const bool shade = &ptr == &mons[PM_SHADE];
    // Soft materials, up to leather in the material order, do nothing to a thick hide. A shade
    // still goes through shade_glare, whose answer does not matter here because the damage is 0
    // either way.
    if (t.oc_material <= MAT_LEATHER && (ptr.mflags1 & FlThickHide)) {
        if (shade)
            shade_glare(otmp);
        tmp = 0;
    } else if (shade && !shade_glare(otmp)) {
        tmp = 0;
    } else if (otmp->otyp == HEAVY_IRON_BALL && tmp > 0) {
        tmp = heavy_ball_damage(otmp, tmp);
    }

    // The bonus is added after the immunities, so a blow reduced to 0 can still hurt: a blessed
    // leather weapon does 1 to 4 to a thick-hided undead.
    tmp += special_bonus(otmp, mon, ptr);
    // Only the worse of the two kinds of erosion counts, and it leaves at least 1 point: 4 with
    // erosion 1 and 3 becomes 1. Damage that is already 0 stays 0.
    if (tmp > 0)
        tmp = std::max(tmp - int(std::max(otmp->oeroded, otmp->oeroded2)), 1);
    return tmp;
}

int abon()
{
    // In another form the hero's attributes are ignored and the form's adjusted level, less 3,
    // takes their place.
    if (u.umonnum != u.umonster)
        return adj_lev(&u.uz, &mons[u.umonnum]) - 3;
    const int str = acurr(A_STR), dex = acurr(A_DEX);
    // Strength above 18 is stored as 18 plus the percentile, so 68 means 18/50 and 118 means
    // 18/100. At level 2 with strength 17 and dexterity 16 the result is 1 + 1 + 2 = 4.
    int sbon = str < 6 ? -2 : str < 8 ? -1 : str < 17 ? 0 : str <= 68 ? 1 : str < 118 ? 2 : 3;
    if (u.ulevel < 3)
        sbon++;
    const int dbon = dex < 4 ? -3 : dex < 6 ? -2 : dex < 8 ? -1 : dex < 14 ? 0 : dex - 14;
    return sbon + dbon;
}

int dbon()
{
    // A changed form gets no strength bonus to damage, whereas abon still gives it one to hit.
    if (u.umonnum != u.umonster)
        return 0;
    const int str = acurr(A_STR);
    // The scale is the one used in abon: plain 18 gives 2, 18/01 to 18/75 gives 3, and 18/100 or
    // more gives 6.
    return str < 6 ? -1 : str < 16 ? 0 : str < 18 ? 1 : str == 18 ? 2 : str <= 93 ? 3
         : str <= 108 ? 4 : str < 118 ? 5 : 6;
}

int weapon_type(const obj *otmp)
{
    // No object means fighting with empty hands, which is a skill of its own and not the same as
    // P_NONE.
    if (!otmp)
        return P_BARE_HANDED_COMBAT;
    if (otmp->oclass != OCLASS_WEAPON && otmp->oclass != OCLASS_TOOL &&
        otmp->oclass != OCLASS_GEM)
        return P_NONE;
    return skill_of(otmp);
}

const char *skill_name(int skill)
{
    // Bad numbers are turned into the "no skill" row, so the table is never read out of bounds.
    if (skill < 0 || skill >= num_skills)
        skill = P_NONE;
    // The row's position is the skill number. The assertion below the table checks only the count,
    // so a row in the wrong place would go unnoticed.
    const skill_name_source &s = skill_names[skill];
    if (s.otyp)
        return type_name(s.otyp);
    if (s.fixed)
        return s.fixed;
    return martial_bonus() ? "martial arts" : "bare handed combat";
}

const char *weapon_descr(const obj *otmp)
{
    // A null object yields the bare-handed skill, which has no case below, so the cases may use
    // otmp freely.
    const int skill = weapon_type(otmp);
    const char *descr = skill_name(skill);
    switch (skill) {
    case P_NONE:
        descr = otmp->otyp == CORPSE || otmp->otyp == EGG || otmp->otyp == TIN
                    ? type_name(otmp->otyp)
                    : oclass_names[int(otmp->oclass)];
        break;
    case P_PICK_AXE:
        if (otmp->otyp == DWARVISH_MATTOCK)
            descr = "mattock";
        break;
    case P_FLAIL:
        if (otmp->otyp == GRAPPLING_HOOK)
            descr = "hook";
        break;
    case P_BOW:
        // Ammunition shares its launcher's skill, so without this test an arrow would be called a
        // bow.
        if (is_ammo(otmp))
            descr = "arrow";
        break;
    case P_CROSSBOW:
        if (is_ammo(otmp))
            descr = "bolt";
        break;
    case P_SLING:
        if (!is_ammo(otmp))
            break;
        // Stones are tested before the gem class, so one that belongs to that class is still
        // called a stone.
        if (is_sling_stone(otmp->otyp))
            descr = "stone";
        else if (otmp->oclass == OCLASS_GEM)
            descr = objects[otmp->otyp].oc_material == MAT_GLASS &&
                            objects[otmp->otyp].oc_name_known
                        ? "piece of glass"
                        : "gem";
        else
            descr = oclass_names[int(otmp->oclass)];
        break;
    default:
        break;
    }
    // Some skill and class names are plural, such as "polearms", while the description is of a
    // single object.
    return makesingular(descr);
}

bool martial_bonus() { return urole.malenum == PM_SAMURAI || urole.malenum == PM_MONK; }
