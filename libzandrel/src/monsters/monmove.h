#pragma once
// The monster turn and the monster movement step: one monster's action, the routines every
// phase of it relies on (waking, fleeing, the scare test, where it believes the hero is),
// the one-step move toward its goal, the squares it may step to, the aggression rule between
// creatures, and which items a monster wants and can carry.

#include <cstdint>

#include "dungeon.h"

struct level;
struct monst;
struct obj;

// ---- Square permissions of mfndpos: in a request what the monster may do, in a result what
// applies to the square.
inline constexpr uint32_t SQ_TRAPS = 0x20000;
inline constexpr uint32_t SQ_HERO = 0x40000;
inline constexpr uint32_t SQ_MONSTER = 0x80000;
inline constexpr uint32_t SQ_PET = 0x100000;
inline constexpr uint32_t SQ_NOT_IN_LINE = 0x200000;
inline constexpr uint32_t SQ_OPEN_DOOR = 0x400000;
inline constexpr uint32_t SQ_UNLOCK_DOOR = 0x800000;
inline constexpr uint32_t SQ_BUST_DOOR = 0x1000000;
inline constexpr uint32_t SQ_BOULDER = 0x2000000;
inline constexpr uint32_t SQ_WALL = 0x4000000;
inline constexpr uint32_t SQ_DIG = 0x8000000;
inline constexpr uint32_t SQ_BARS = 0x10000000;
inline constexpr uint32_t SQ_SANCTUARY = 0x20000000;
inline constexpr uint32_t SQ_SCARY = 0x40000000;
inline constexpr uint32_t SQ_NO_GARLIC = 0x80000000;
inline constexpr uint32_t SQ_ALL_TARGETS = SQ_TRAPS | SQ_HERO | SQ_MONSTER | SQ_PET;

// Room for every neighbour of a square and one more, so that no caller sized for the
// neighbours alone can be overrun.
inline constexpr int max_candidate_squares = 9;

// Results of m_move.
enum m_move_result : int {
    mm_stayed = 0,     // did not move; it may still attack
    mm_moved = 1,
    mm_died = 2,
    mm_busy = 3,       // did not move and may not attack this turn
};

// ---- The monster turn
// One action of the monster, interrupting the hero when a hostile one newly comes into view;
// 1 when it died or is gone, 0 otherwise.
int dochugw(monst *mon);
int dochug(monst *mon);
// 1 when the sleeping monster wakes (msleeping cleared), 0 when it sleeps on.
int disturb(monst *mon);
// Starts or extends fleeing: fleetime 0 without limit; with first nothing happens when it
// already flees; with fleemsg it is announced.
void monflee(monst *mon, int fleetime, bool first, bool fleemsg);
// Whether the monster could attack the hero at range, is next to where it believes the hero
// is, and was scared this turn (it then flees).
void distfleeck(monst *mon, bool *inrange, bool *nearby, bool *scared);
// Whether the square frightens the monster.
bool onscary(int x, int y, const monst *mon);
// Updates where the monster believes the hero is (mux, muy).
void set_apparxy(monst *mon);
// Per-turn healing; with digest the meal in progress also counts down.
void mon_regen(monst *mon, bool digest);
// The monster lets go of, or expels, the hero.
void release_hero(monst *mon);
// A booby-trapped door explodes under the monster; 1 when that killed it.
int mb_trapped(monst *mon);

// ---- The movement step
// One step toward or away from the monster's goal; after is passed on to the pet mover.
int m_move(monst *mon, int after);
// The squares the monster could step to with their permission words; at most 9 entries.
int mfndpos(monst *mon, coord *positions, uint32_t *infos, uint32_t request);
// SQ_MONSTER | SQ_PET when magr will attack mdef (either may be the hero), else 0.
uint32_t mm_aggression(const monst *magr, const monst *mdef);
// Whether a door stands or a creature could stand on the square; whether it is a closed
// or locked door.
bool accessible(const struct level *lev, int x, int y);
bool closed_door(const struct level *lev, int x, int y);
// The hero's sticky form holds the monster: it says so and true.
bool itsstuck(monst *mon);

// ---- Items a monster wants and carries
bool monster_would_take_item(monst *mon, obj *otmp);
// Picks up one wanted object from its square; true when it took one.
bool mpickstuff(monst *mon);
void mpickgold(monst *mon);
bool can_carry(monst *mon, obj *otmp);
int32_t curr_mon_load(const monst *mon);
int32_t max_mon_load(const monst *mon);
// An amorphous monster (or the hero's form, for youmonst) whose every carried object is
// small enough to flow under a door.
bool can_ooze(const monst *mon);
