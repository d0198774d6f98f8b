#pragma once
// Changing a square's terrain in play, with everything that depends on it kept in step: whether
// the square blocks sight, whether a hero who sees in the dark sees it (water hides there),
// the hiders it no longer covers, and its drawing. Column 0 is never part of the playing area:
// a change there is refused.

struct level;

// Gives the square of lev the terrain typ, keeping its flags or with the flags given (a door's
// state, a fountain's marks). False, with nothing changed, off the playing area.
bool change_terrain(struct level *lev, int x, int y, int typ);
bool change_terrain(struct level *lev, int x, int y, int typ, unsigned flags);
