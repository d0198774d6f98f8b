#pragma once
// What the disarming units share: the attempt on a trap, freeing a monster from a pit, and
// searching doors and boxes for traps.

struct monst;
struct trap;

// Results of try_disarm.
inline constexpr int disarm_impossible = 0, disarm_failed = 1, disarm_succeeded = 2;

// The hero tries to disarm the trap at (hero + (dx, dy)); a failure may set it off.
int try_disarm(trap *ttmp, bool force_failure, int dx, int dy);
// The hero frees the monster held in the adjacent pit (or learns why not); 1 when time passed.
int untrap_pit(trap *ttmp);
// After the hero freed a monster from a trap someone else made: it may be grateful, and a
// lawful hero did the right thing.
void reward_untrap(const trap *ttmp, monst *mon);
// The hero searches the closed door at (x, y) for a trap; 1 when time passed.
int search_door(int x, int y, bool force, bool confused);
// The hero checks each box and chest underfoot for traps; trap_skipped when a known trap here
// was passed over. 1 when time passed.
int search_boxes_here(bool force, bool confused, bool trap_skipped);
// Whether the hero's level of skill lets a steed's rider reach the floor; says so if not.
bool rider_reaches();
