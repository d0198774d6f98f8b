#pragma once
// Long worms: one monster record whose body trails behind it as a chain of segments kept by
// the level (wtails, wheads and wgrowtime, indexed by the worm's wormno). The chain runs from
// the tail to the head; the head sits on the worm's own square and every other segment holds
// the worm on the level's monster grid.

#include <functional>

#include "level_types.h"
#include "monst_types.h"
#include "rng.h"
#include "zandrel_types.h"

struct obj;

struct wseg {
    wseg *nseg;  // the next segment toward the head
    xchar wx, wy;  // column 0: not placed
};

// The lowest free worm number of the level, 0 when all 31 are taken.
int get_wormno(struct level *lev);
// A new body for the worm: with segments 0 one segment on its square, else segments + 1
// unplaced ones for place_worm_tail_randomly to lay out.
void initworm(monst *worm, int segments);
// The worm stepped onto its square: the body follows, and it may grow.
void worm_move(monst *worm);
// The worm could not move: it shrinks and weakens.
void worm_nomove(monst *worm);
// Worm wnum of the current level loses its tail segment.
void shrink_worm(int wnum);
// The whole body is freed (the head's square is the caller's); wormno becomes 0.
void wormgone(monst *worm);
// Every body segment next to the hero attacks; 1 when the worm died of it.
int wormhitu(monst *worm);
// The hero hit the worm at (x, y), with weapon or bare-handed (null): it may be cut there.
void cutworm(monst *worm, xchar x, xchar y, obj *weapon);
// Body squares redrawn, or written to the display buffer as detected tail.
void see_wsegs(monst *worm);
void detect_wsegs(monst *worm, bool use_detection_glyph);
// The body is put on, or taken off (left unplaced), its level's monster grid.
void place_wsegs(monst *worm);
void remove_worm(monst *worm);
// Lays out an unplaced body behind the worm standing at (x, y), drawing on stream.
void place_worm_tail_randomly(monst *worm, xchar x, xchar y, enum rng stream = rng_main);
// The number of body squares (segments other than the head).
int count_wsegs(const monst *worm);
// Calls fn at each body segment, from the tail end.
void walk_wsegs(const monst *worm, const std::function<void(xchar x, xchar y)> &fn);
// Frees the chain starting at seg, clearing the grid squares that hold its worm (redrawn
// with redraw on the hero's level).
void toss_wsegs(struct level *lev, wseg *seg, bool redraw);
