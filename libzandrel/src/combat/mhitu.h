#pragma once
// Monster attacks on the hero: the attack sequence of one monster's turn (engulfing and
// exploding included), the damage and effect of each landed attack, and the sentences that
// report hits and misses between creatures.

#include "combat_msg.h"

struct attack;
struct monst;
struct obj;
struct permonst;

// ---- Messages (mhitu_msg.cpp)
// Whether the monster fight now being resolved is visible to the hero; set by the code
// that runs fights between monsters.
extern bool vis;
// A monster's hit on the hero.
void hitmsg(monst *mtmp, const attack *mattk);
// A monster's miss on the hero (a near miss when the roll was equal); interrupts the hero.
void missmu(monst *mtmp, bool nearmiss, const attack *mattk);
// The sentence of one monster hitting another (or the noise when unseen).
void hitmm_message(monst *magr, monst *mdef, const attack *mattk);
// One monster's miss on another, or the noise when unseen.
void missmm(monst *magr, monst *mdef, const attack *mattk);
// The sound of an unseen fight, at most once in ten turns at the same distance.
void noises(monst *magr, const attack *mattk);
// "himself", "herself" or "itself" for a long worm that attacks itself.
const char *mon_nam_too(const monst *mon);

// ---- The attack sequence (mhitu.cpp)
// All of mtmp's attacks on the hero for this action; 1 when mtmp died or left.
int mattacku(monst *mtmp);
// The attack in slot indx of the species, or a changed copy in alt_attk_buf: a repeated
// disease, pestilence or famine attack after a hit acts as a stun.
const attack *getmattk(const permonst *mptr, int indx, const int prev_result[],
                       attack *alt_attk_buf);
// The hero's slippery outer garment foils a grab (told); whether it did.
bool u_slip_free(monst *mtmp, const attack *mattk);
// The magic cancellation, 0..5, of the hero (&youmonst) or of a monster.
int magic_negation(const monst *mon);
// The polymorphed hero splits; the new tame copy, or null.
monst *cloneu();
// The hero loses intrinsic speed.
void u_slow_down();
// The engulfer mtmp lets the hero go beside it.
void expels(monst *mtmp, const permonst *mdat, bool message);

// ---- Engulfing and exploding (mhitu_engulf.cpp)
// The engulf attack of mtmp on the hero; the slot result.
int gulpmu(monst *mtmp, const attack *mattk);
// mtmp's active explosion at the hero; the slot result.
int explmu(monst *mtmp, const attack *mattk);

// ---- Landed attacks (mhitu_hit.cpp)
// The weapon and the to-hit roll of the weapon attack being resolved.
extern obj *mhitu_weapon;
extern int mhitu_dieroll;
// One landed attack: 1 hit, 2 the attacker died or left, 3 it stops attacking.
int hitmu(monst *mtmp, const attack *mattk);
// The hero loses n hit points to mtmp (of the form when polymorphed).
void mdamageu(monst *mtmp, int n);
// A worn piece of mdef's armour erodes.
void hurtarmor(monst *mdef, int type);
// The hero catches a disease from the species; false when resisted.
bool diseasemu(const permonst *mdat, const char *hitmsg);
// The word for what delivered a poison: "weapon", "attack", "contact", "gaze", ...
const char *mpoisons_subj(const monst *mtmp, const attack *mattk);

// ---- Attacks on a map square (mhitu_square.cpp)
// mtmp attacks the square (x, y): 0 nobody there, 1 nobody there and it died, 2 a creature
// attacked and it died, 3 a creature attacked and it lives.
int mattackq(monst *mtmp, int x, int y);
// What a monster does before attacking at all; false when it must not attack.
bool mpreattack(monst *mtmp, bool range2);
