#pragma once
// The travel planner: a breadth-first search over the hero's memory of the level that gives
// the next step of travel and autoexplore, delaying slow steps rather than forbidding them,
// and a lazily extended step-distance map for one monster's movement, with a directed search
// for the distances to a few squares.

#include "dungeon.h"
#include "terrain.h"

struct monst;

// Plans the hero's next step towards u.tx, u.ty into turnstate.move. guess is null for plain
// travel, couldsee_func for travel's guess mode, unexplored for autoexplore. True when a
// step was found; a plain search that is exhausted returns false touching nothing, any other
// failure clears the direction and completes the action. When the only way on is one that
// the step refuses, the plan heads that way, so that the step says why.
bool findtravelpath(bool (*guess)(int x, int y));
// Whether (x, y) is on the map and could be seen from the hero's square.
bool couldsee_func(int x, int y);
// Whether the hero's memory says (x, y) is worth exploring.
bool unexplored(int x, int y);
// Clears the step direction and the squares the current run crossed.
void clear_travel_direction();
// "<Text> blocks your way." during autoexplore.
void autoexplore_msg(const char *text);

// Squares beyond reach are this far away.
inline constexpr int distmap_unreachable = map_cols * map_rows;

// A monster's step distances from one origin, extended layer by layer as queries need.
// Squares are marked as they join the frontier, and a square the monster cannot stand on is
// marked when first tried, so each square is judged once.
struct distmap_state {
    int onmap[map_cols][map_rows];  // 0: not tried yet, distmap_blocked, else the distance + 1
    coord frontier[2][map_cols * map_rows];
    int curdist;  // the distance of the squares in the current frontier
    int frontier_len;
    monst *mon;
    unsigned mmflags;
};
inline constexpr int distmap_blocked = -1;

void distmap_init(distmap_state *ds, int x1, int y1, monst *mtmp);
// The position flags a monster's distances are judged with: other creatures and boulders do
// not block, and rock does for a monster that cannot dig it.
unsigned distmap_flags(const monst *mtmp);
// Steps from the origin to (x2, y2) for the monster; distmap_unreachable when walled off.
int distmap(distmap_state *ds, int x2, int y2);
// The same when it is at most limit, else limit + 1: the map is extended no further than limit.
int distmap_within(distmap_state *ds, int x2, int y2, int limit);
// The steps from (x1, y1) to each of count squares for the monster, as distmap gives them,
// into steps. A search directed at the squares: it stops once it has reached them all, so
// for squares close together it floods only what lies between rather than everything nearer.
void distances_to(int x1, int y1, monst *mtmp, const coord *to, int count, int *steps);
