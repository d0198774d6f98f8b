#pragma once
// The curved flight of a boomerang thrown by the hero.

struct monst;

// Flies a boomerang thrown in direction (dx, dy) from the hero's square, leaving bhitpos
// where it stopped: the monster it hit, youmonst when the hero caught it, or null.
monst *boomhit(int dx, int dy);
