#pragma once
// The hero's six attributes (rolled, capped, raised, lowered, exercised and restored), luck
// and the alignment record, the innate abilities of role and race by level, hit points per
// level, and the bonuses of worn items.

#include "gamestate.h"

struct obj;
struct monst;

// Whether the hero wears another species' form.
inline bool hero_is_polymorphed() { return u.umonnum != u.umonster; }

// ---- Values and limits
// The attribute's effective value: base + item bonus + temporary change, folded by the worn
// items and form that override it, kept within 3..25 (strength 3..125).
int acurr(int attribute);
// Strength on the plain scale of the to-hit and damage tables: 3..25.
int acurrstr();
// value moved by addend; strength walks the ladder 3..18, 18/25, 18/50, 18/75, 18/100, 19..25.
int addattrib(int attribute, int value, int addend);
// The highest base value the hero's role, race and form allow.
int attr_max(int attribute);

// ---- Changes
// Changes the base value by incr; 1 if it changed. msgflg 0: every message; negative: only
// the change message; positive: none.
int adjattrib(int attribute, int incr, int msgflg);
// Gains strength (incr 0: a random amount on rng_strength_gain); a cursed otmp loses it.
void gainstr(const obj *otmp, int incr);
// Loses num points of strength; each point below 3 costs 6 maximum and current hit points,
// which can kill: by magr when given, else by cause how with killer.
void losestr(int num, int how, const char *killer, struct monst *magr);
// Rolls the base values at creation from np points (rng_charstats_role, then rng_main).
void init_attr(int np);
// Shuffles the physical attributes after a change of form.
void redist_attr();
// Hit points for a new level, or the starting hit points at level 0 (which also sets the
// alignment record).
int newhp();
// Sets the six item bonuses from the worn helmet, gloves and rings.
void calc_attr_bonus();
// The hero's armour class, -128..127.
int get_player_ac();
// The stealth of the hero (youmonst) or a monster; 0 for none.
int get_stealth(const monst *mon);
// "ugly", "beautiful" or "handsome".
const char *beautiful();

// ---- Exercise
// Exercises (positive) or abuses the attribute.
void exercise(int attribute, bool positive);
// The once-a-turn exercise bookkeeping and, when due, the attribute changes it earns.
void exerchk();
// Temporary attribute changes wear off by a step.
void restore_attrib();

// ---- Innate abilities
// Grants and removes the role's and race's level abilities between the two levels.
void adjabil(int oldlevel, int newlevel);

// ---- Luck and alignment
// uluck + n within -10..10.
void change_luck(schar n);
// Breaking the rules of the Sokoban branch costs luck (or, hallucinating, a boulder on the
// head) until the zoo has been entered.
void sokoban_guilt();
// The sign of the luck items carried; with count_uncursed, uncursed ones count as blessed.
int stone_luck(bool count_uncursed);
// Sets moreluck from the carried luck items.
void set_moreluck();
// The alignment record moves by n within -100..100, with the conscience's messages.
void adjalign(int n);
