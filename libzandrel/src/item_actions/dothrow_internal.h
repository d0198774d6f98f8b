#pragma once
// What the files of throwing (the hero's and the monsters') share: the hero's property
// test, distances and signs, the skill of an object's type, and the places where a thrown
// object cannot come to rest on the floor.

#include <algorithm>
#include <cstdlib>

#include "dungeon.h"
#include "gamestate.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"

// A cockatrice or chickatrice: its corpse and eggs turn to stone what they touch.
inline bool petrifying_species(int mnum) { return mnum == PM_COCKATRICE || mnum == PM_CHICKATRICE; }

inline int sgn(int v) { return (v > 0) - (v < 0); }
// The number of king's moves between two squares, and the square of the straight distance.
inline int distmin(int x0, int y0, int x1, int y1)
{
    return std::max(std::abs(x1 - x0), std::abs(y1 - y0));
}
inline int dist2(int x0, int y0, int x1, int y1)
{
    return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
}

// The weapon skill of the object's type: negative for ammunition and missiles.
inline int obj_skill(const obj *otmp) { return objects[otmp->otyp].oc_subtyp; }
inline constexpr int skill_pick = 4, skill_polearm = 17;
// A weapon or weapon-tool of the skill (picks, polearms).
inline bool wields_as(const obj *otmp, int skill)
{
    return (otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_TOOL) &&
           obj_skill(otmp) == skill;
}
// Ammunition, darts and shuriken: what poison can coat and what a hit may use up.
inline bool is_shot(const obj *otmp)
{
    return otmp->oclass == OCLASS_WEAPON && obj_skill(otmp) >= -26 && obj_skill(otmp) <= -22;
}

// Spat venom, blood or acid: always a temporary missile that breaks wherever it stops.
inline bool is_venom(const obj *otmp) { return otmp->oclass == OCLASS_VENOM; }

// Whether the throw is impaired: confused, stunned, blind, hallucinating or fumbling.
bool throw_impaired();
// Air, cloud, water, moat, pool or a raised drawbridge: nothing lands and breaks there.
bool no_floor_at(int x, int y);
