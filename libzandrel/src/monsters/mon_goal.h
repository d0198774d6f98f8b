#pragma once
// Monster goals: the packed goal word `mstrategy`, choosing or keeping a goal before a
// monster moves, and covetous monsters acting on their goal at once.

#include <cstdint>

struct monst;
struct obj;

// ---- The goal word: item bits 0..7, goal y in 8..15, goal x in 16..23, then the goal kind
// and the waiting bits.
inline constexpr int32_t MSTRAT_WANT_AMULET = 0x1;
inline constexpr int32_t MSTRAT_WANT_BELL = 0x2;
inline constexpr int32_t MSTRAT_WANT_BOOK = 0x4;
inline constexpr int32_t MSTRAT_WANT_CANDELABRUM = 0x8;
inline constexpr int32_t MSTRAT_WANT_QUESTART = 0x10;
inline constexpr int32_t MSTRAT_ITEM_MASK = 0xff;
inline constexpr int32_t MSTRAT_SQUARE_MASK = 0xffff00;
inline constexpr int32_t MSTRAT_GOAL_HERO = 0x1000000;
inline constexpr int32_t MSTRAT_GOAL_MONSTER = 0x2000000;
inline constexpr int32_t MSTRAT_GOAL_GROUND = 0x4000000;
inline constexpr int32_t MSTRAT_ESCAPE = 0x8000000;
inline constexpr int32_t MSTRAT_GOAL_MASK = 0xf000000;
inline constexpr int32_t MSTRAT_PLACE_MASK = 0x7000000;  // goals that name a place to go to
inline constexpr int32_t MSTRAT_WAIT_CLOSE = 0x10000000;
inline constexpr int32_t MSTRAT_WAIT_HERO = 0x20000000;
inline constexpr int32_t MSTRAT_WAIT_MASK = 0x30000000;
inline constexpr int32_t MSTRAT_TURN_SCRATCH = 0x40000000;  // cleared at every turn start

// The goal word of a kind at (x, y), and the square a word names.
constexpr int32_t mstrat_goal(int32_t kind, int x, int y)
{
    return kind | int32_t(uint32_t(x & 0xff) << 16) | int32_t(uint32_t(y & 0xff) << 8);
}
constexpr int mstrat_goal_x(int32_t word) { return (word >> 16) & 0xff; }
constexpr int mstrat_goal_y(int32_t word) { return (word >> 8) & 0xff; }

// Whether the monster (or the hero, for youmonst) carries an object of the type; 0 is the
// quest artifact.
bool mon_has_arti(const monst *mon, int otyp);
// The first object of the type (0: the quest artifact) on the current level's floor, or null.
obj *on_ground(int otyp);
bool mon_has_amulet(const monst *mon);
// The Amulet, the quest artifact, the Candelabrum, the Bell or the Book of the Dead.
bool mon_has_special(const monst *mon);
// Whether the viewer's species wants something the viewee carries.
bool covetous_sense(const monst *viewer, const monst *viewee);
// Whether a goal for the wanted item (an MSTRAT_WANT_ bit) was found and set.
bool target_on(int32_t mask, monst *mon);
// Chooses or keeps the monster's goal; with magical_target it may go straight for the
// hero's true square.
void strategy(monst *mon, bool magical_target);
// Acts on a covetous or fleeing goal: 0 nothing special, 1 the monster acted, 2 it died.
int tactics(monst *mon);
