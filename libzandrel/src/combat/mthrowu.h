#pragma once
// Monsters attacking at range: thrown and fired missiles, polearm thrusts, spit and breath;
// any flying object reaching the hero or a monster; missiles coming to rest; iron bars; and
// whether a monster is lined up with its target.

#include "dungeon.h"

struct attack;
struct monst;
struct obj;

// The step from the monster to the target it was last lined up with.
extern schar tbx, tby;

// ---- Ranged attacks (mthrowu.cpp)
void thrwmq(monst *mtmp, int xdef, int ydef);
// 1 when venom was spat.
int spitmq(monst *mtmp, int xdef, int ydef, const attack *mattk);
// 0 when the monster did nothing (too close, or a cancelled monster coughing), else 1.
int breamq(monst *mtmp, int xdef, int ydef, const attack *mattk);
// Flies one item of obj from (x, y) along (dx, dy) for at most range squares.
void m_throw(monst *mon, int x, int y, int dx, int dy, int range, obj *otmp, bool verbose);

// ---- Flying objects arriving (mthrowu_hit.cpp)
// A missile of level tlev reaches the hero; obj or name names it. 1 on a hit.
int thitu(int tlev, int dam, obj *otmp, const char *name);
// A flying object thrown by magr (null for traps) reaches mtmp with range left (-1: a rolling
// boulder); 1 when the flight ends here.
int ohitmon(monst *mtmp, obj *otmp, monst *magr, int range, bool spoil_unseen);
// A missile that stopped at (x, y) lands or is used up; 1 when it is gone.
int drop_throw(obj *otmp, bool ohit, int x, int y);
// Whether iron bars at (x, y) stop the object; whodidit 1 hero, 0 monster, -1 nobody. Clears
// *obj_p when the object broke.
bool hits_bars(obj **obj_p, int x, int y, int always_hit, int whodidit);
// One item of the monster's stack is used up.
void m_useup(monst *mon, obj *otmp);

// ---- Lining up (mthrowu_line.cpp)
// Whether a target at (ax, ay) is lined up with a shooter at (bx, by); sets tbx, tby.
bool linedup(xchar ax, xchar ay, xchar bx, xchar by);
// Whether the monster is lined up with where it believes the hero is.
bool lined_up(monst *mtmp);
// Whether the monster may fire at (ax, ay); with breath the line behind it is checked too.
bool qlined_up(monst *mtmp, int ax, int ay, bool breath, bool helpful);
// Whether a beam from magr along (dx, dy) is acceptable; *mdef (when given) receives the
// farthest acceptable target, or the creature that makes the line unacceptable.
bool m_beam_ok(monst *magr, int dx, int dy, monst **mdef, bool helpful);
// A target for a ranged action in one of the eight directions, or null.
monst *mfind_target(monst *mtmp, bool helpful);
// The first object of the type in the monster's inventory, or null.
obj *m_carrying(const monst *mtmp, int type);
