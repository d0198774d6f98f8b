#pragma once
// Maze levels and the maze primitives other generators share, the non-diggable border, magic
// portals, level regions placed with growing tolerance, and the names of bodies of water.

#include "level_types.h"

struct trap;

// Builds lev from the special-level file named by s ("" for the dungeon's filler), or as a
// random maze when there is none or it cannot be loaded.
void makemaz(struct level *lev, const char *s, int *smeq);
// Carves a maze through rock from the odd square (x, y), within columns 3..maxx, rows 3..maxy.
void walkfrom(struct level *lev, int x, int y, int maxx, int maxy);
// Gives the walls of the rectangle the shapes that join them.
void wallification(struct level *lev, int x1, int y1, int x2, int y2);
// A random floor square of a maze level.
void mazexy(struct level *lev, coord *cc);
// Makes the outer ring of the level non-diggable.
void bound_digging(struct level *lev);
// A magic portal at (x, y) to level todlevel of dungeon todnum; null when none was made.
struct trap *mkportal(struct level *lev, xchar x, xchar y, xchar todnum, xchar todlevel);

// Level-region kinds (the file's lev_region.rtype).
enum lregion_kind : int {
    LR_DOWNSTAIR = 0,
    LR_UPSTAIR = 1,
    LR_PORTAL = 2,
    LR_BRANCH = 3,
    LR_TELE = 4,
    LR_UPTELE = 5,
    LR_DOWNTELE = 6,
};

// Places a region of kind rtype inside (lx, ly)..(hx, hy) and outside (nlx, nly)..(nhx, nhy);
// lx = 79 means anywhere. dest is a portal's destination.
void place_lregion(struct level *lev, xchar lx, xchar ly, xchar hx, xchar hy, xchar nlx,
                   xchar nly, xchar nhx, xchar nhy, int rtype, const d_level *dest);
// Tries one square at the urgency (0..7); true when the region was placed there.
bool put_lregion_here(struct level *lev, xchar x, xchar y, xchar nlx, xchar nly, xchar nhx,
                      xchar nhy, int rtype, int urgency, const d_level *dest);

// The name of the water at (x, y) of the current level, without and with an article.
const char *waterbody_name(xchar x, xchar y);
const char *a_waterbody(xchar x, xchar y);
