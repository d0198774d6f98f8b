// Questions about what the hero carries or what lies on a square: finding objects by type,
// identity or bill, counting by curse state, class headings, the alignment bonus of carried
// equipment and racial equipment. Nothing here changes the game but a priest's counting.

#include "invent.h"

#include <algorithm>
#include <iterator>

#include "drawing.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent_internal.h"
#include "level_types.h"
#include "mathutil.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "quest_text.h"
#include "role.h"
#include "terrain.h"
#include "worn.h"

namespace {

// Answers questions by walking object lists: nobj links an inventory or a container's contents,
// nexthere links the objects on one square, and cobj leads into a container. The finders hand back
// a pointer to an object still on its list, or null. Searches by id and for unpaid goods descend
// into containers, while the type, letter and curse-state walks stay on the list they are given.
// For the alignment bonus, carried_alignment passes the inventory through tally_object, which
// consults the racial table by way of is_racial_equipment.
bool hero_is_priest() { return urole.malenum == PM_PRIEST; }

// race_flag is tested as a bit of a species' mflagsr. The dwarf row names seven types, so its last
// three slots are zero-filled; an eleventh type for a race needs a larger array.
struct racial_row {
    uint32_t race_flag;
    int otyps[10];
};

// clang-format off
//   race      object types
constexpr racial_row racial_equipment[] = {
    {FlElf,   {ELVEN_MITHRIL_COAT, ELVEN_CLOAK, ELVEN_SHIELD, ELVEN_BOOTS, ELVEN_SPEAR, ELVEN_DAGGER,
               ELVEN_SHORT_SWORD, ELVEN_BROADSWORD, ELVEN_BOW, ELVEN_LEATHER_HELM}},
    {FlOrc,   {ORCISH_RING_MAIL, ORCISH_CHAIN_MAIL, ORCISH_CLOAK, URUK_HAI_SHIELD, ORCISH_SHIELD,
               ORCISH_SPEAR, ORCISH_DAGGER, ORCISH_SHORT_SWORD, ORCISH_BOW, ORCISH_HELM}},
    {FlDwarf, {DWARVISH_MITHRIL_COAT, DWARVISH_CLOAK, DWARVISH_ROUNDSHIELD, DWARVISH_SPEAR,
               DWARVISH_SHORT_SWORD, DWARVISH_MATTOCK, DWARVISH_IRON_HELM}},
};
// clang-format on
static_assert(std::size(racial_equipment) == 3);

// The gem and coin sums are 64-bit, so adding up several large stacks cannot overflow them.
struct alignment_tally {
    int artifacts = 0;
    int64_t gem_value = 0;
    int64_t coin_value = 0;
    int equipment = 0;
};

bool samurai_weapon(int otyp) { return otyp == KATANA || otyp == TSURUGI || otyp == YUMI; }

// Each object lands in one tally, and the order of the tests decides which: an artifact weapon
// counts as an artifact and not as equipment. A gem adds its unit cost divided by 100, rounded
// down, so a cost of 2500 adds 25 and a cost of 99 adds nothing.
void tally_object(const obj *o, alignment_tally &t)
{
    if (o->oartifact || objects[o->otyp].oc_unique) {
        t.artifacts++;
    } else if (o->oclass == OCLASS_GEM) {
        t.gem_value += objects[o->otyp].oc_cost / 100;
    } else if (o->oclass == OCLASS_COIN) {
        t.coin_value += o->quan;
    } else {
        // Racial gear has to be worn or wielded to count, whereas a samurai's own weapons count
        // when merely carried.
        bool equipped = o->owornmask & (worn_item_mask | slot_bit(os_wep));
        if (equipped && is_racial_equipment(&youmonst, o))
            t.equipment++;
        else if (urole.malenum == PM_SAMURAI && samurai_weapon(o->otyp))
            t.equipment++;
    }
}

// A null list gives 0, which ends the recursion at objects without contents. An unpaid box holding
// two unpaid items counts as 3.
int count_unpaid_in(obj *list)
{
    int count = 0;
    for (obj *o = list; o; o = o->nobj) {
        if (o->unpaid)
            count++;
        count += count_unpaid_in(o->cobj);
    }
    return count;
}

}  // namespace

obj *carrying(int otyp)
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->otyp == otyp)
            return o;
    return nullptr;
}

obj *carrying_questart()
{
    for (obj *o = invent; o; o = o->nobj)
        if (is_quest_artifact(o))
            return o;
    return nullptr;
}

bool have_lizard()
{
    for (const obj *o = invent; o; o = o->nobj)
        if (o->otyp == CORPSE && o->corpsenm == PM_LIZARD)
            return true;
    return false;
}

obj *sobj_at(int otyp, struct level *lev, int x, int y)
{
    for (obj *o = lev->objects[x][y]; o; o = o->nexthere)
        if (o->otyp == otyp)
            return o;
    return nullptr;
}

obj *gold_at(struct level *lev, int x, int y)
{
    for (obj *o = lev->objects[x][y]; o; o = o->nexthere)
        if (o->oclass == OCLASS_COIN)
            return o;
    return nullptr;
}

bool obj_here(const obj *otmp, int x, int y)
{
    for (const obj *o = level->objects[x][y]; o; o = o->nexthere)
        if (o == otmp)
            return true;
    return false;
}

obj *invent_with_letter(char letter)
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->invlet == letter)
            return o;
    return nullptr;
}

// zeroobj is a placeholder rather than a real object, so it is refused like null. A floor object
// must also be on the current level, the one obj_here searches.
bool obj_with_u(const obj *otmp)
{
    if (!otmp || otmp == &zeroobj)
        return false;
    return otmp->where == OBJ_INVENT ||
           (otmp->where == OBJ_FLOOR && otmp->olev == level && obj_here(otmp, u.ux, u.uy));
}

obj *o_on(uint32_t id, obj *chain)
{
    for (obj *o = chain; o; o = o->nobj) {
        if (o->o_id == id)
            return o;
        if (obj *inside = o_on(id, o->cobj))
            return inside;
    }
    return nullptr;
}

// Steps through unpaid objects one call at a time, with *last as the bookmark; start with *last
// null. With unpaid A followed by a paid box holding unpaid C, successive calls return A, then C,
// then null. That final call leaves *last null, so another call would start over. An unpaid
// container comes before its contents.
obj *find_unpaid(obj *list, obj **last)
{
    for (obj *o = list; o; o = o->nobj) {
        if (o->unpaid) {
            if (*last == o)
                *last = nullptr;  // the previous answer: the next one is wanted
            else if (!*last)
                return *last = o;
        }
        if (o->cobj)
            if (obj *inside = find_unpaid(o->cobj, last))
                return inside;
    }
    return nullptr;
}

int count_unpaid(obj *list) { return count_unpaid_in(list); }

int count_buc(obj *list, int category)
{
    bool known_only = category != UNIDENTIFIED;
    if (category != BUC_BLESSED && category != BUC_CURSED && category != BUC_UNCURSED &&
        category != BUC_UNKNOWN && category != UNIDENTIFIED) {
        impossible("need count of curse status %d?", category);
        return 0;
    }
    int count = 0;
    for (obj *o = list; o; o = o->nobj) {
        // For a priest this changes the objects themselves, coins included, and it must precede
        // the counting: BUC_UNKNOWN then gives 0.
        if (hero_is_priest())
            o->bknown = 1;
        if (known_only && o->oclass == OCLASS_COIN)
            continue;
        switch (category) {
        case BUC_BLESSED: count += o->bknown && o->blessed; break;
        case BUC_CURSED: count += o->bknown && o->cursed; break;
        case BUC_UNCURSED: count += o->bknown && !o->blessed && !o->cursed; break;
        case BUC_UNKNOWN: count += !o->bknown; break;
        default: count += not_fully_identified(o); break;
        }
    }
    return count;
}

// let is a class number, not a display letter, except for '>', which stands for container
// contents. Zero and numbers outside the table give null, and that check comes before the "Unpaid
// " prefix is joined on.
const char *let_to_name(char let, bool unpaid)
{
    // clang-format off
    static constexpr const char *class_headings[OCLASS_COUNT] = {
        nullptr, "Illegal objects", "Weapons", "Armor", "Rings", "Amulets", "Tools", "Comestibles",
        "Potions", "Scrolls", "Spellbooks", "Wands", "Coins", "Gems", "Boulders/Statues",
        "Iron balls", "Chains", "Venoms",
    };
    // clang-format on
    const char *heading = let == '>'                          ? "Bagged/Boxed items"
                          : let > 0 && let < OCLASS_COUNT     ? class_headings[int(let)]
                                                              : nullptr;
    if (!heading)
        return nullptr;
    return unpaid ? msgcat("Unpaid ", heading) : heading;
}

const char *currency(int32_t amount) { return amount == 1 ? "zorkmid" : "zorkmids"; }

bool wearing_armor()
{
    obj *body = which_armor(&youmonst, os_arm);
    // An object in the body slot that is also uskin() does not count as armor; the other six slots
    // are still checked.
    if (body && body != uskin())
        return true;
    for (objslot slot : {os_armc, os_armf, os_armg, os_armh, os_arms, os_armu})
        if (which_armor(&youmonst, slot))
            return true;
    return false;
}

bool is_worn(const obj *otmp) { return otmp->owornmask & all_slots_mask; }

// The giant's coin term counts only from 1000 coins on, as the gnome's gem term counts only
// above 20: the logarithm of 0 would make the bonus negative.
int carried_alignment()
{
    alignment_tally t;
    for (const obj *o = invent; o; o = o->nobj)
        tally_object(o, t);
    int64_t bonus = t.equipment;
    // Integer division drops the fraction: three artifacts give 15 / 4 = 3, four give 5.
    if (urole.malenum == PM_ARCHEOLOGIST)
        bonus += t.artifacts * 5 / 4;
    uint32_t race = hero_form()->mflagsr;
    // A value of 21 divides to 1, so the logarithm's argument is at least 1 whenever this branch
    // runs.
    if ((race & FlGnome) && t.gem_value > 20)
        bonus += ilog2(t.gem_value / 20) / 500;
    if ((race & FlGiantRace) && t.coin_value >= 1000)
        bonus += ilog2(t.coin_value / 1000) / 500;
    return int(std::clamp<int64_t>(bonus, 0, 10));
}

bool is_racial_equipment(const monst *mon, const obj *otmp)
{
    const permonst *species = mon == &youmonst ? hero_form() : mon->data;
    return would_be_racial_equip(otmp->otyp, species);
}

// The first row whose race flag matches settles the answer, so a species carrying two of these
// flags is judged by the earlier row alone.
bool would_be_racial_equip(int otyp, const permonst *species)
{
    for (const racial_row &row : racial_equipment) {
        if (!(species->mflagsr & row.race_flag))
            continue;
        return std::find(std::begin(row.otyps), std::end(row.otyps), otyp) != std::end(row.otyps);
    }
    return false;
}
