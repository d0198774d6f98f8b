#pragma once
// The hero's attacks on monsters: whether a move becomes an attack, the to-hit target and
// roll, and one successful hit (hmon) with its damage, special effects, message and kill.

#include "dungeon.h"

struct attack;
struct monst;
struct obj;

// What an attack on a monster came to.
enum attack_check_status : int {
    ac_continue = 0,  // the move goes on as a plain move
    ac_cancel = 1,    // nothing happened; no time passes
    ac_somethingelse = 2,
    ac_monsterhit = 3,  // an attack took place, hit or miss
};

// Set by every melee hit: whether the struck square is not the monster's head.
extern bool notonhead;

// ---- The attack (uhitm.cpp)
// The hero attacks mon by a step of (dx, dy); confirmed when the caller already settled
// that the step is an attack.
attack_check_status attack_monster(monst *mon, schar dx, schar dy, bool confirmed);
// The hero's to-hit target against mtmp: an attack roll hits when the target exceeds it.
schar find_roll_to_hit(monst *mtmp);
// The Knight's code against attacking the helpless or fleeing.
void check_caitiff(monst *mtmp);
// A hidden or disguised monster at the hero's position plus (dx, dy) is revealed.
void stumble_onto_mimic(monst *mtmp, schar dx, schar dy);
// Whether the polymorphed hero's grab fails on the monster's slippery garment.
bool m_slips_free(monst *mdef, const attack *mattk);
// Redraws after the polymorphed hero lets go of an engulfed monster.
void end_engulf(monst *mdef);
// The attack stepped into by (dx, dy) is known to hit; whether the monster is still alive.
// mhit is cleared when the hit did no damage.
bool known_hitum(monst *mon, bool &mhit, schar dx, schar dy, int dieroll);

// ---- One hit (uhitm_hmon.cpp)
// The hero hits mon with obj (null: bare hands); thrown non-zero for a missile; dieroll
// the successful to-hit roll; appraisestack the stack a missile came from, or null.
// Whether the monster survived.
bool hmon(monst *mon, obj *otmp, int thrown, int dieroll, obj *appraisestack);
// Whether a hit on mon with o passes through it harmlessly, leaving o as it was: a shade
// feels only what it notices (uhitm_objects.cpp).
bool passes_through_shade(const monst *mon, const obj *o);
