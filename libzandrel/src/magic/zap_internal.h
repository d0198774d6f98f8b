#pragma once
// What the files of the zap family share: the hero's senses as the effects ask them, the
// discovery of a zapped type, and the spells that are dispatched with the wands.

#include <cstdint>

#include "gamestate.h"
#include "objclass.h"
#include "obj_types.h"
#include "prop.h"

struct monst;
struct obj;
struct permonst;

inline bool hero_has_prop(youprop p) { return u_have_property(p, any_reason, false) != 0; }
inline bool hero_hallu() { return hero_has_prop(HALLUC); }
// Whether the hero perceives the creature by any ordinary sense (always for the hero).
bool zap_senses(const monst *mon);
// Marks the type discovered and credits the hero, once per type.
void zap_discover(int otyp);
// Whether the hero's teleport from (ux0, uy0) was noticed: controlled, or far, or out of sight.
bool teleport_noticed();
// An object shuddered under the current beam ("You feel shuddering vibrations.").
void note_object_shudder();
// A golem of the material arises from the pile at (x, y), made of part of it.
void create_polymon(int x, int y, int material);
// Stone to flesh on a floor or inventory object; whether it changed.
bool hito_stone_to_flesh(obj *o);
// "him" or "her" of the hero's gender.
const char *hero_objective();

// ---- Rays
// The name of a ray type ("bolt of fire", ...).
const char *flash_name(int type);
// The damage of a ray of type with nd dice to a monster, taken from its hit points already;
// 1000 when it was disintegrated. *item is a worn item the ray disintegrated instead.
int zap_hit_mon(monst *mon, int type, int nd, obj **item, int raylevel);
// The outcome of that damage: death, disintegration, messages; true when the ray ends there.
bool ray_damage_outcome(monst *mon, int type, int damage, obj *item, const char *name);
// The ray reaches the hero's square; it may turn back (dx, dy) or shorten (range). True when
// the ray ends there.
bool zap_hit_u(int type, int nd, const char *name, int raylevel, int &dx, int &dy, int &range);

// Golems, undead, vortices, manes and demons: the forms a death ray cannot kill.
bool deathless_form(const permonst *ptr);

// How a zap meets a drawbridge: a beam crossing its span or wall, or a zap up or down at the
// hero's own square.
enum class drawbridge_zap { beam, updown };
// A wand or spell of otyp zapped at (x, y), a drawbridge's span or wall: striking breaks the
// bridge, except that a beam over a raised bridge's span passes beneath it; locking raises it;
// opening lowers it, from its wall only. Whether the type became known: a zap up or down
// whenever it reached a drawbridge; a beam of striking too, a beam of locking when it raised a
// lowered bridge in view, a beam of opening when in view.
bool zap_drawbridge(int x, int y, int otyp, drawbridge_zap how);

// How many of quan units a fire, frost or shock destroys: each goes with chance 1 in 3.
int32_t units_lost(int32_t quan);

// The wand skill slot of the hero's weapon_skills.
inline constexpr int wand_skill = 40;
