// A pet eats: what a meal is worth and how long it takes, and what eating does to the pet;
// and the objects a pet keeps or wants: those it could use, armour it could wear, its
// weapons, digging tool and unicorn horn.

#include "dog.h"

#include "display.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_cham.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "read.h"
#include "terrain_query.h"
#include "vision.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// Turns a meal into hunger time, hit points and side effects, and decides which objects a pet
// holds on to. For a meal, dog_eat has dog_nutrition price the object with size_factor and set
// meating, takes the side effect from effect_of, reports through announce_meal, lets consume use
// up or alter the object, and applies the side effect last. For belongings, DROPPABLES fills one
// pet_weapons through initialize_pet_weapons and puts the carried objects to pet_wants_object
// until one is refused. Both paths can reach dogfood, which may draw a random number, so extra
// calls are not free.
int size_factor(int msize)
{
    switch (msize) {
    case MzTiny: return 8;
    case MzSmall: return 6;
    case MzMedium: return 5;
    case MzLarge: return 4;
    case MzHuge: return 3;
    case MzGigantic: return 2;
    default: return 5;
    }
}

// What a meal of this species' remains or eggs does beyond feeding the pet.
enum class meal_effect { none, change_shape, grow_up, heal };

// Reads the object's species, so dog_eat calls it before consume can delete the object. A corpsenm
// outside 0 to num_species - 1 gives none before any lookup is tried.
meal_effect effect_of(const obj *o)
{
    if ((o->otyp != CORPSE && o->otyp != EGG && o->otyp != TIN) || o->corpsenm < 0 ||
        o->corpsenm >= num_species)
        return meal_effect::none;
    if (pm_to_cham(o->corpsenm))
        return meal_effect::change_shape;
    if (o->corpsenm == PM_WRAITH)
        return meal_effect::grow_up;
    return o->corpsenm == PM_NURSE ? meal_effect::heal : meal_effect::none;
}

void announce_meal(monst *mtmp, obj *otmp, int x, int y, bool devour, bool was_starving)
{
    // A meal on a water square goes unreported unless the hero is in water too.
    if (is_pool(level, x, y) && !u.uinwater)
        return;
    if (!cansee(x, y) && !cansee(mtmp->mx, mtmp->my))
        return;
    const bool seen = hero_spots(mtmp);
    if (seen && (mtmp->data->mflags1 & FlTunnel) && was_starving) {
        pline(msgc_petneutral, "%s digs in!", noit_Monnam(mtmp));
        return;
    }
    // Food is named in the singular because consume takes one item off a stack, while other
    // objects are eaten as a whole stack and so get their full name.
    const char *what = otmp->oclass == OCLASS_FOOD ? singular(otmp, full_name) : doname(otmp);
    pline(msgc_petneutral, "%s %s %s.", seen ? noit_Monnam(mtmp) : "It",
          devour ? "devours" : "eats", what);
}

void consume(monst *mtmp, obj *otmp)
{
    // A rust monster does not destroy a protected object: the object loses its protection and
    // stays, and the monster is stunned.
    if (mtmp->data == &mons[PM_RUST_MONSTER] && otmp->oerodeproof) {
        otmp->oerodeproof = 0;
        mtmp->mstun = 1;
        if (hero_spots(mtmp) && flags.verbose)
            pline(msgc_petwarning, "%s spits %s out in disgust!", Monnam(mtmp),
                  distant_name(otmp, full_name));
    } else if (otmp == u.utracked[tos_ball]) {
        // The punishment ends before the ball is deleted, so the hero is not left chained to a
        // freed object.
        unpunish();
        delobj(otmp);
    } else if (otmp == u.utracked[tos_chain]) {
        unpunish();
    } else if (otmp->quan > 1 && otmp->oclass == OCLASS_FOOD) {
        otmp->quan--;
        // The weight is stored per stack, so it has to be recomputed once the count drops.
        otmp->owt = uint32_t(weight(otmp));
    } else {
        delobj(otmp);
    }
}

// The pet's tool for digging, by the objects it carries.
bool digging_tool(const monst *mtmp, const obj *o)
{
    const bool tool_or_weapon = o->oclass == OCLASS_TOOL || o->oclass == OCLASS_WEAPON;
    if (tool_or_weapon && objects[o->otyp].oc_subtyp == P_PICK_AXE)
        return true;
    // A mattock counts as a digging tool only while the os_arms slot is empty; a pick-axe has no
    // such condition.
    return o->otyp == DWARVISH_MATTOCK && !which_armor(mtmp, os_arms);
}

bool useful_kind(int otyp)
{
    switch (otyp) {
    case AMULET_OF_LIFE_SAVING: case AMULET_OF_REFLECTION: case FIRE_HORN:
    case WAN_STRIKING: case WAN_SLOW_MONSTER: case WAN_SPEED_MONSTER: case WAN_UNDEAD_TURNING:
    case WAN_TELEPORTATION: case WAN_DIGGING: case WAN_MAGIC_MISSILE: case WAN_FIRE:
    case WAN_COLD: case WAN_DEATH: case WAN_LIGHTNING:
    case POT_CONFUSION: case POT_BLINDNESS: case POT_PARALYSIS: case POT_HEALING:
    case POT_EXTRA_HEALING: case POT_FULL_HEALING: case POT_ACID:
    case SCR_REMOVE_CURSE: case SCR_TELEPORTATION: case SCR_EARTH:
        return true;
    default:
        return false;
    }
}

bool useful_to(monst *mtmp, obj *otmp)
{
    const bool weaponlike = otmp->oclass == OCLASS_WEAPON || is_weptool(otmp);
    // For a monster with a weapon attack, the preference tests settle the matter for weapons and
    // weapon-tools. Without such an attack they fall through to useful_kind.
    if (attacktype(mtmp->data, AtWeapon) && weaponlike)
        return would_prefer_hwep(mtmp, otmp) || would_prefer_rwep(mtmp, otmp);
    if (otmp->oclass == OCLASS_ARMOR)
        return is_better_armor(mtmp, otmp);
    return useful_kind(otmp->otyp);
}

const obj *wielded_by(const monst *mon)
{
    // The hero's weapon is found through the worn slots and a monster's through mw, so callers
    // must compare against youmonst first.
    return mon == &youmonst ? which_armor(&youmonst, os_wep) : mon->mw;
}

bool armor_fits_body(const monst *mon, const obj *otmp)
{
    const permonst *ptr = mon == &youmonst ? youmonst.data : mon->data;
    const objclass &oc = objects[otmp->otyp];
    switch (oc.oc_subtyp) {
    case arm_shirt: return !which_armor(mon, os_arm);
    case arm_shield: {
        const obj *wep = wielded_by(mon);
        // A two-handed weapon rules out a shield for bodies smaller than MzHuge; larger ones can
        // hold both.
        return !(wep && is_bimanual(wep) && ptr->msize < MzHuge);
    }
    case arm_gloves: return !(ptr->mflags1 & FlNoHands);
    case arm_boots: return !((ptr->mflags1 & FlSlithy) || ptr->mlet == McCentaur);
    case arm_helm:
        // Horns block helmets of materials ranked above MAT_LEATHER, so this test depends on the
        // order of the material constants.
        return !(oc.oc_material > MAT_LEATHER && otmp->otyp != RUBBER_HOSE && num_horns(ptr) > 0);
    default: return true;
    }
}

}  // namespace

// Works out both figures but stores the time in meating only on request, so a caller can weigh up
// food without making the pet start eating.
int32_t dog_nutrition_value(monst *mtmp, obj *otmp, bool set_meating)
{
    int32_t eating_time, nutrit;
    if (otmp->oclass == OCLASS_FOOD) {
        const bool corpse = otmp->otyp == CORPSE && otmp->corpsenm >= 0 &&
                            otmp->corpsenm < num_species;
        const permonst *of = corpse ? &mons[otmp->corpsenm] : nullptr;
        // A corpse of weight 1450 takes 1450 / 64 + 3 = 25 turns. With a cnutrit of 400 it is
        // worth 400 * 5 = 2000 to a medium pet but 400 * 8 = 3200 to a tiny one.
        eating_time = corpse ? of->cwt / 64 + 3 : objects[otmp->otyp].oc_delay;
        nutrit = (corpse ? of->cnutrit : objects[otmp->otyp].oc_nutrition) *
                 size_factor(mtmp->data->msize);
        // Partly eaten food is scaled down in both figures, though the time is skipped when nobody
        // will use it.
        if (otmp->oeaten) {
            if (set_meating)
                eating_time = eaten_stat(eating_time, otmp);
            nutrit = eaten_stat(nutrit, otmp);
        }
    } else if (otmp->oclass == OCLASS_COIN) {
        // For 4000 coins this gives 4000 / 2000 + 1 = 3 turns and 4000 / 20 = 200 nutrition. A
        // negative count is held to one turn and no nutrition.
        eating_time = otmp->quan < 0 ? 1 : otmp->quan / 2000 + 1;
        nutrit = otmp->quan / 20 < 0 ? 0 : otmp->quan / 20;
    } else {
        eating_time = int32_t(otmp->owt / 20 + 1);
        nutrit = 5 * objects[otmp->otyp].oc_nutrition;
    }
    if (set_meating)
        mtmp->meating = eating_time;
    return nutrit;
}

int32_t dog_nutrition(monst *mtmp, obj *otmp) { return dog_nutrition_value(mtmp, otmp, true); }

// Everything that reads the object, including its name and the fetch lesson, has to happen before
// consume, which may free it. The fetch lesson adds 200 divided by the time since the drop plus
// dropdist: dropped at turn 990 with dropdist 10 and eaten at turn 1000, that is 200 / 20 = 10. A
// zero divisor is skipped, and one above 200 adds nothing.
int dog_eat(monst *mtmp, obj *otmp, int x, int y, bool devour)
{
    edog *e = EDOG(mtmp);
    // Without an edog there is no hunger to update, so the object is left untouched and the pet
    // counts as alive.
    if (!e)
        return 1;
    // An overdue pet starts from the present, or old hunger would swallow the meal. At turn 1000
    // with hungrytime 400, a meal worth 500 lasts until 1500 rather than 900.
    if (e->hungrytime < moves)
        e->hungrytime = moves;
    int32_t nutrit = dog_nutrition(mtmp, otmp);
    const meal_effect effect = effect_of(otmp);
    // Devouring trades value for speed: 25 turns and 2000 nutrition become 12 turns and 1500.
    // Values of 1 are left alone so that neither drops to zero.
    if (devour) {
        if (mtmp->meating > 1)
            mtmp->meating /= 2;
        if (nutrit > 1)
            nutrit = nutrit * 3 / 4;
    }
    e->hungrytime += uint32_t(nutrit);
    mtmp->mconf = 0;
    // Remembered before the penalty is cleared, because announce_meal still needs to know. The
    // maximum hit points lost to starvation come back here, ahead of any healing below.
    const bool was_starving = e->mhpmax_penalty != 0;
    if (was_starving) {
        mtmp->mhpmax += e->mhpmax_penalty;
        e->mhpmax_penalty = 0;
    }
    if (mtmp->mflee && mtmp->mfleetim > 1)
        mtmp->mfleetim /= 2;
    if (mtmp->mtame < 20)
        mtmp->mtame++;
    // The pet may eat from a neighbouring square, in which case both squares are redrawn.
    if (x != mtmp->mx || y != mtmp->my) {
        newsym(x, y);
        newsym(mtmp->mx, mtmp->my);
    }
    announce_meal(mtmp, otmp, x, y, devour, was_starving);
    // Things that came from the hero's hands teach the pet to bring them back.
    if (otmp->invlet && dogfood(mtmp, otmp) == PETFOOD_TREAT)
        if (const uint32_t since = moves + e->dropdist - e->droptime)
            e->apport += int32_t(200u / since);
    consume(mtmp, otmp);
    if (effect == meal_effect::change_shape)
        newcham(mtmp, nullptr, false, cansee(mtmp->mx, mtmp->my));
    // Growth is refused once the pet is more than 14 levels above its species' base: base 5 still
    // grows at level 19 but not at 20. A null result from grow_up means the pet did not survive,
    // hence the 2.
    if (effect == meal_effect::grow_up && mtmp->data->mlevel + 14 >= mtmp->m_lev &&
        !grow_up(mtmp, nullptr))
        return 2;
    if (effect == meal_effect::heal)
        mtmp->mhp = mtmp->mhpmax;
    return 1;
}

bool could_use_item(monst *mtmp, obj *otmp)
{
    if (!mtmp || !otmp)
        return false;
    const permonst *ptr = mtmp->data;
    if (ptr->mflags1 & (FlNoHands | FlMindless | FlAnimal))
        return false;
    // Classes up to PETFOOD_PEOPLE pass as food; anything less attractive must be useful as
    // equipment or magic.
    if (dogfood(mtmp, otmp) > PETFOOD_PEOPLE && !useful_to(mtmp, otmp))
        return false;
    // Greedy species skip the remaining tests, which spare things the hero might want.
    if (ptr->mflags2 & FlGreedy)
        return true;
    // Armour is left alone when the hero could wear it.
    if (otmp->oclass == OCLASS_ARMOR)
        return !is_better_armor(&youmonst, otmp);
    const bool horn = otmp->otyp == FIRE_HORN || otmp->otyp == FROST_HORN;
    if ((otmp->oclass == OCLASS_WAND || horn) && otmp->spe <= 0)
        return false;
    // Other objects are taken only if the hero already carries one of the same type.
    return carrying(otmp->otyp) != nullptr;
}

// Tests whether the armour fits, without comparing it to what is already worn.
bool is_better_armor(monst *mtmp, obj *otmp)
{
    const permonst *ptr = mtmp == &youmonst ? youmonst.data : mtmp->data;
    if (ptr == &mons[PM_KI_RIN] || ptr == &mons[PM_COUATL])
        return false;
    const objclass *oc = &objects[otmp->otyp];
    // Armour that would burst or slip off is refused, except a cloak on an MzSmall body.
    if (breakarm(ptr, oc) || sliparm(ptr, oc))
        return oc->oc_subtyp == arm_cloak && ptr->msize == MzSmall;
    return armor_fits_body(mtmp, otmp);
}

void initialize_pet_weapons(monst *mtmp, pet_weapons *pw)
{
    *pw = pet_weapons{};
    pw->mon = mtmp;
    pw->uses_weapons = attacktype(mtmp->data, AtWeapon);
    pw->wep = mtmp->mw;
    if (pw->uses_weapons) {
        pw->hwep = select_hwep(mtmp);
        pw->proj = select_rwep(mtmp);
        // propellor is read right after select_rwep, which sets it as the launcher for the chosen
        // missile; keep the two together.
        pw->rwep = propellor;
    } else {
        pw->rwep = &zeroobj;
    }
    // Later matches overwrite earlier ones, so the last suitable tool or horn in the inventory is
    // the one kept.
    for (obj *o = mtmp->minvent; o; o = o->nobj) {
        if (digging_tool(mtmp, o))
            pw->pick = o;
        if (o->otyp == UNICORN_HORN && !o->cursed)
            pw->unihorn = o;
    }
    // The finds are dropped again for species that cannot use them: mindless ones and animals lose
    // the horn, and the digging tool stays only with tunnellers that need a pick.
    const uint32_t f1 = mtmp->data->mflags1;
    if (f1 & (FlMindless | FlAnimal))
        pw->unihorn = nullptr;
    if (!((f1 & FlTunnel) && (f1 & FlNeedPick)))
        pw->pick = nullptr;
}

bool pet_wants_object(const pet_weapons *pw, obj *otmp)
{
    monst *mtmp = pw->mon;
    if (otmp->owornmask || could_use_item(mtmp, otmp) || otmp == pw->pick ||
        otmp == pw->unihorn)
        return true;
    if (!pw->uses_weapons)
        return false;
    if (otmp == pw->wep || otmp == pw->proj || otmp == pw->hwep || otmp == pw->rwep ||
        would_prefer_hwep(mtmp, otmp) || would_prefer_rwep(mtmp, otmp))
        return true;
    if (otmp->oclass != OCLASS_WEAPON && otmp->oclass != OCLASS_GEM)
        return false;
    // Launchers have a positive oc_subtyp and their ammunition the same number negated, so a pet
    // with a P_BOW launcher keeps objects of -P_BOW. With no launcher chosen, it keeps missiles of
    // any kind and the three launcher types.
    const int skill = objects[otmp->otyp].oc_subtyp;
    if (pw->rwep && pw->rwep != &zeroobj)
        return skill == -objects[pw->rwep->otyp].oc_subtyp;
    return skill < 0 || skill == P_BOW || skill == P_SLING || skill == P_CROSSBOW;
}

// One pet_weapons serves the whole walk, so all objects are judged against the same choice of
// weapons and tools.
obj *DROPPABLES(monst *mtmp)
{
    pet_weapons pw;
    initialize_pet_weapons(mtmp, &pw);
    for (obj *o = mtmp->minvent; o; o = o->nobj)
        if (!pet_wants_object(&pw, o))
            return o;
    return nullptr;
}
