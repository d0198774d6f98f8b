#pragma once
// What the files of the spellcasting family share: the caster's level, what the hero
// perceives of the caster, where the caster believes the hero is, and the insect spell.

#include "gamestate.h"
#include "level.h"
#include "mon.h"
#include "monst_types.h"
#include "prop.h"

// The senses by which the hero "perceives" a caster or a target.
inline constexpr unsigned perceived = seen_senses;

inline bool hero_perceives(const monst *mon, unsigned senses = perceived)
{
    return msensem(&youmonst, mon) & senses;
}

// The hero's form level for the hero, else the monster's level.
inline int caster_level(const monst *caster)
{
    return caster == &youmonst ? mons[u.umonnum].mlevel : caster->m_lev;
}

inline bool engulfs_hero(const monst *mon) { return u.uswallow && u.ustuck == mon; }

// Whether the monster's believed hero position is right, or it holds the hero inside.
inline bool aims_at_hero(const monst *mon)
{
    return (mon->mux == u.ux && mon->muy == u.uy) || engulfs_hero(mon);
}

inline bool knows_where_hero_is(const monst *mon) { return isok_position(mon->mux, mon->muy); }

// Whether the monster aims at the hero's displaced image, seeing the hero.
inline bool sees_displaced_image(const monst *mon)
{
    return hero_has(DISPLACED) && mon->mcansee &&
           (!hero_has(INVIS) || (mon->data->mflags1 & FlSeeInvis));
}

// The caster's cure self: d(3, 6) hit points for a hurt monster, told when perceived.
void monster_cures_self(monst *mtmp);

// Insects (or snakes when no insect can be made) around the square (x, y); the number
// made, with *snakes telling which. Each is given to the caster's side by on_made.
int summon_insects(const monst *caster, int x, int y, bool *snakes,
                   void (*on_made)(monst *made, const monst *caster));
