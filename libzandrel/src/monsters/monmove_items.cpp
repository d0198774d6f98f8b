// Which items a monster wants and can carry, and picking them up from its square after a
// step. How a monster then uses an item is left to the item-use units.

#include "monmove.h"

#include "artifact.h"
#include "checkpoint.h"
#include "display.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "muse.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "steal_inv.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "worn.h"

namespace {

// Decides whether a monster takes an object lying on its square, and moves it into the monster's
// pack. The decision has two halves: monster_would_take_item asks whether the species wants such a
// thing at its present load, can_carry whether this monster may and is able to hold it. mpickstuff
// needs both to agree, adds its own corpse and artifact tests, and takes one object per call. Both
// halves weigh curr_mon_load against max_mon_load. can_ooze works on the same pack and asks
// whether every object in it would fit under a door.
bool is_cockatrice_corpse(const obj *otmp)
{
    return otmp->otyp == CORPSE &&
           (otmp->corpsenm == PM_COCKATRICE || otmp->corpsenm == PM_CHICKATRICE);
}

bool is_rider_corpse(const obj *otmp)
{
    return otmp->otyp == CORPSE && (otmp->corpsenm == PM_DEATH ||
                                    otmp->corpsenm == PM_PESTILENCE ||
                                    otmp->corpsenm == PM_FAMINE);
}

bool in_classes(const obj *otmp, std::initializer_list<int> classes)
{
    for (int c : classes)
        if (otmp->oclass == c)
            return true;
    return false;
}

// Small objects an amorphous monster can take under a door, by type.
// clang-format off
constexpr int small_types[] = {
//  weapons
    ARROW, ELVEN_ARROW, ORCISH_ARROW, SILVER_ARROW, YA, CROSSBOW_BOLT, DART, SHURIKEN,
    BOOMERANG, DAGGER, ELVEN_DAGGER, ORCISH_DAGGER, SILVER_DAGGER, ATHAME, SCALPEL, KNIFE,
    WORM_TOOTH, CRYSKNIFE, SLING,
//  armour outside the slot categories below
    LEATHER_JACKET,
//  tools (containers only when empty)
    SACK, OILSKIN_SACK, BAG_OF_HOLDING, BAG_OF_TRICKS, SKELETON_KEY, LOCK_PICK, CREDIT_CARD,
    BLINDFOLD, TOWEL, LEASH, STETHOSCOPE, TIN_OPENER, MAGIC_MARKER, TIN_WHISTLE, MAGIC_WHISTLE,
//  food other than corpses
    LUMP_OF_ROYAL_JELLY, CANDY_BAR, FORTUNE_COOKIE, PANCAKE, LEMBAS_WAFER,
};
// clang-format on
static_assert(std::size(small_types) == 40);

bool small_type(int otyp)
{
    for (int t : small_types)
        if (t == otyp)
            return true;
    return false;
}

bool oozes_with(const obj *otmp)
{
    switch (otmp->oclass) {
    case OCLASS_RING: case OCLASS_AMULET: case OCLASS_SCROLL: case OCLASS_WAND:
    case OCLASS_COIN: case OCLASS_GEM:
        return true;
    case OCLASS_ARMOR: {
        const int category = objects[otmp->otyp].oc_subtyp;
        return category == arm_gloves || category == arm_cloak || category == arm_shirt ||
               small_type(otmp->otyp);
    }
    case OCLASS_TOOL:
        // Any content stops the three listed containers. A bag of tricks is not among them and is
        // judged by its type alone.
        if (otmp->cobj && (otmp->otyp == SACK || otmp->otyp == OILSKIN_SACK ||
                           otmp->otyp == BAG_OF_HOLDING))
            return false;
        return small_type(otmp->otyp);
    case OCLASS_FOOD:
        // Only a corpse of a tiny species passes. The range test must come first because corpsenm
        // is used as an index into mons.
        if (otmp->otyp == CORPSE)
            return otmp->corpsenm >= 0 && otmp->corpsenm < num_species &&
                   mons[otmp->corpsenm].msize == MzTiny;
        return small_type(otmp->otyp);
    default:
        return small_type(otmp->otyp);
    }
}

// Whether the corpse is one the monster would pick up at all.
bool takes_corpse(const monst *mon, const obj *otmp)
{
    if (mon->data->mlet == McNymph)
        return true;
    // Nymphs have already been accepted, so this list of useful corpses holds for the other
    // monsters. Here too the range is tested before mons is indexed.
    const int pm = otmp->corpsenm;
    return pm == PM_COCKATRICE || pm == PM_CHICKATRICE || pm == PM_LIZARD ||
           (pm >= 0 && pm < num_species && (mons[pm].mflags1 & FlAcid));
}

void announce_pickup(monst *mon, obj *otmp)
{
    // The message needs sight of the monster's square, and the verbose option has to be on.
    if (!cansee(mon->mx, mon->my) || !flags.verbose)
        return;
    pline(mon->mtame ? msgc_petneutral : msgc_monneutral, "%s picks up %s.", Monnam(mon),
          name_as_picked_up(mon, otmp));
}

}  // namespace

const char *name_as_picked_up(const monst *mon, obj *otmp)
{
    // The distance is squared: a knight's move away gives 1 + 4 = 5 and is still near, two squares
    // diagonally gives 8 and is far.
    const bool far = dist2(u.ux, u.uy, mon->mx, mon->my) > 5;
    return far ? distant_name(otmp, full_name) : doname(otmp);
}

int32_t max_mon_load(const monst *mon)
{
    const permonst *ptr = mon->data;
    const bool strong = ptr->mflags2 & FlStrong;
    constexpr int32_t capacity = 1000, human_weight = 1450;
    int32_t load;
    // A species without a weight is rated by its size class. Otherwise the load grows with body
    // weight, and a strong monster up to human weight gets the full 1000. A strong one of weight
    // 2900 gets 1000 * 2900 / 1450 = 2000.
    if (ptr->cwt == 0)
        load = 500 * int32_t(ptr->msize);
    else if (strong && ptr->cwt <= human_weight)
        load = capacity;
    else
        load = capacity * int32_t(ptr->cwt) / human_weight;
    // A weak monster of weight 1450 ends at 500, one of weight 20 at 13 / 2 = 6.
    if (!strong)
        load /= 2;
    // The result must stay at least 1, because monster_would_take_item divides by it. A weak
    // monster of weight 2 would otherwise come out as 1 / 2 = 0.
    return load > 0 ? load : 1;
}

int32_t curr_mon_load(const monst *mon)
{
    // Boulders weigh nothing for a boulder thrower, which matches can_carry letting it take one
    // without a weight check.
    const bool throws_boulders = mon->data->mflags2 & FlRockThrow;
    int32_t load = 0;
    for (const obj *otmp = mon->minvent; otmp; otmp = otmp->nobj)
        if (!(throws_boulders && otmp->otyp == BOULDER))
            load += int32_t(otmp->owt);
    return load;
}

bool can_carry(monst *mon, obj *otmp)
{
    const permonst *ptr = mon->data;
    if (ptr->mflags1 & FlNoTake)
        return false;
    // Touching such a corpse needs gloves or stoning resistance from any source.
    if (is_cockatrice_corpse(otmp) && !worn_in_slot(mon, os_armg) &&
        !m_has_property(mon, STONE_RES, any_reason, false))
        return false;
    // The hero's steed picks up nothing, whatever its species would want.
    if (is_rider_corpse(otmp) || mon == u.usteed)
        return false;
    // What chains the hero stays on the floor: the cube, which takes any chain, would
    // otherwise carry the hero's off and leave the ball joined to nothing.
    if (otmp == u.utracked[tos_ball] || otmp == u.utracked[tos_chain])
        return false;
    // The one exception to the dislike of silver is the Bell of Opening, for a species that has
    // the FlWantsAll flag.
    if (objects[otmp->otyp].oc_material == MAT_SILVER && hates_silver(ptr) &&
        !((ptr->mflags3 & FlWantsAll) && otmp->otyp == BELL_OF_OPENING))
        return false;
    // The order matters from here on: each early yes skips the tests below it. A shopkeeper is
    // therefore held back neither by being peaceful nor by weight, but the bans above still bind
    // it.
    if (mon->isshk)
        return true;
    // Peaceful monsters leave things alone unless they are tame.
    if (mon->mpeaceful && !mon->mtame)
        return false;
    if ((ptr->mflags2 & FlRockThrow) && otmp->otyp == BOULDER)
        return true;
    // A nymph ignores weight altogether; only the large stone class is refused.
    if (ptr->mlet == McNymph)
        return otmp->oclass != OCLASS_LARGE_STONE;
    return curr_mon_load(mon) + int32_t(otmp->owt) <= max_mon_load(mon);
}

bool monster_would_take_item(monst *mon, obj *otmp)
{
    const permonst *ptr = mon->data;
    // The load is a whole percentage, rounded down: 374 of 500 gives 74 and still passes a limit
    // of 75. The rules below use different limits, so a monster too laden for weapons may still
    // take coins.
    const int32_t load = curr_mon_load(mon) * 100 / max_mon_load(mon);
    // This answer is final: such a unicorn ignores its load here and never reaches the general
    // rules below.
    if (jewel_loving_unicorn(ptr))
        return objects[otmp->otyp].oc_material == MAT_GEMSTONE;
    if (!(ptr->mflags1 & (FlAnimal | FlMindless)) && load < 75 && searches_for_item(mon, otmp))
        return true;
    if ((ptr->mflags2 & FlGreedy) && otmp->oclass == OCLASS_COIN && load < 95)
        return true;
    if ((ptr->mflags2 & FlJewels) && otmp->oclass == OCLASS_GEM && otmp->otyp != ROCK &&
        load <= 84)
        return true;
    if (((ptr->mflags2 & FlCollect) || attacktype(ptr, AtWeapon)) && load < 75 &&
        in_classes(otmp, {OCLASS_WEAPON, OCLASS_ARMOR, OCLASS_GEM, OCLASS_FOOD}))
        return true;
    if ((ptr->mflags2 & FlMagicCollect) && load <= 84 &&
        in_classes(otmp, {OCLASS_AMULET, OCLASS_POTION, OCLASS_SCROLL, OCLASS_WAND,
                          OCLASS_RING, OCLASS_SPELLBOOK}))
        return true;
    if ((ptr->mflags2 & FlRockThrow) && otmp->otyp == BOULDER && load < 50 && !in_sokoban())
        return true;
    // The cube is asked last and takes nearly anything whatever its load; can_carry still applies
    // its weight limit afterwards.
    if (ptr == &mons[PM_GELATINOUS_CUBE])
        return otmp->oclass != OCLASS_LARGE_STONE && otmp->oclass != OCLASS_BALL &&
               !is_cockatrice_corpse(otmp);
    return false;
}

bool mpickstuff(monst *mon)
{
    // In a shop the shopkeeper never picks up stock this way, and another monster gets past this
    // test on 1 call in 25.
    if (in_any_shop(mon->mx, mon->my) && (mon->isshk || rn2(25) != 0))
        return false;
    if (is_pool(level, mon->mx, mon->my))
        return false;
    for (obj *otmp = level->objects[mon->mx][mon->my]; otmp; otmp = otmp->nexthere) {
        if (!monster_would_take_item(mon, otmp))
            continue;
        // Wanting food in general is not enough for a corpse: it also has to be one of the useful
        // kinds.
        if (otmp->otyp == CORPSE && !takes_corpse(mon, otmp))
            continue;
        // can_carry comes last, so an object that is wanted but too heavy is passed over and the
        // search goes on down the pile.
        if (!touch_artifact(otmp, mon) || !can_carry(mon, otmp))
            continue;
        announce_pickup(mon, otmp);
        const bool boulder = otmp->otyp == BOULDER;
        obj_extract_self(otmp);
        // A boulder blocks sight, so the check has to wait until it has left the square.
        if (boulder)
            recheck_sight_block(mon->mx, mon->my);
        mpickobj(mon, otmp);
        m_dowear(mon, false);
        newsym(mon->mx, mon->my);
        // Stop after one object. It now belongs to the monster's pack, so its nexthere link must
        // not be followed.
        return true;
    }
    return false;
}

void mpickgold(monst *mon)
{
    // Only the first coin object of the pile is taken. Neither greed nor load is tested here, so
    // that has to be settled before the call.
    obj *gold = nullptr;
    for (obj *otmp = level->objects[mon->mx][mon->my]; otmp; otmp = otmp->nexthere)
        if (otmp->oclass == OCLASS_COIN) {
            gold = otmp;
            break;
        }
    if (!gold)
        return;
    const bool golden = objects[gold->otyp].oc_material == MAT_GOLD;
    obj_extract_self(gold);
    mpickobj(mon, gold);
    if (!cansee(mon->mx, mon->my))
        return;
    // A monster with isgd set takes the money without a message, but the square is still redrawn.
    if (!mon->isgd)
        pline(msgc_monneutral, "%s picks up some %s.", Monnam(mon), golden ? "gold" : "money");
    newsym(mon->mx, mon->my);
}

bool can_ooze(const monst *mon)
{
    if (!(mon->data->mflags1 & FlAmorphous))
        return false;
    // The hero's pack hangs on the global invent, not on youmonst.minvent, so the two cases need
    // different chains.
    const obj *chain = mon == &youmonst ? invent : mon->minvent;
    for (const obj *otmp = chain; otmp; otmp = otmp->nobj) {
        if (otmp->oclass <= 0 || otmp->oclass >= OCLASS_COUNT)
            panic("illegal object class in can_ooze");
        // A wish can put an iron chain, or in debug mode a venom, in a pack: they are carried
        // like any object and do not stop the ooze.
        if (otmp->oclass == OCLASS_CHAIN || otmp->oclass == OCLASS_VENOM)
            continue;
        if (!oozes_with(otmp))
            return false;
    }
    return true;
}
