// Questions about the hero, the level and a monster's kit shared by the monster turn, the
// movement step and the goal choice.

#include "monmove_internal.h"

#include <cstdlib>

#include "gamestate.h"
#include "move.h"
#include "objclass.h"
#include "prop.h"

// Wraps the game's global state and a monster's belongings in small queries. Questions about the
// hero's properties go through hero_has_property, which counts a property from any source, and
// conflict_in_force combines two such answers. The kit lookups walk the minvent chain along nobj
// and stop at the first match, so an empty pack gives false or null.
bool hero_has_property(int property)
{
    return u_have_property(youprop(property), any_reason, false) != 0;
}

bool conflict_in_force() { return hero_has_property(CONFLICT) && !hero_has_property(STORMPRONE); }

bool hero_spots(const monst *mon) { return msensem(&youmonst, mon) & seen_senses; }

bool on_rogue_level() { return on_level(&u.uz, &gamestate.topology.d_rogue_level); }

bool in_sokoban() { return u.uz.dnum == gamestate.topology.d_sokoban_dnum; }

bool in_any_shop(int x, int y) { return *in_rooms(level, xchar(x), xchar(y), 16) != 0; }

// Being stuck to the monster is not enough: u.ustuck also names one that merely holds the hero.
bool engulfs_hero(const monst *mon) { return u.uswallow && u.ustuck == mon; }

bool carries_type(const monst *mon, int otyp)
{
    for (const obj *otmp = mon->minvent; otmp; otmp = otmp->nobj)
        if (otmp->otyp == otyp)
            return true;
    return false;
}

const obj *worn_in_slot(const monst *mon, int slot)
{
    for (const obj *otmp = mon->minvent; otmp; otmp = otmp->nobj)
        if (otmp->owornmask & int32_t(reason_bit(objslot(slot))))
            return otmp;
    return nullptr;
}

// The sign is dropped, so subtypes 5 and -5 give the same skill.
int skill_of_type(int otyp) { return std::abs(int(objects[otyp].oc_subtyp)); }

bool is_rider(const permonst *ptr)
{
    return ptr == &mons[PM_DEATH] || ptr == &mons[PM_PESTILENCE] || ptr == &mons[PM_FAMINE];
}

bool jewel_loving_unicorn(const permonst *ptr)
{
    return ptr->mlet == McUnicorn && (ptr->mflags2 & FlJewels);
}
