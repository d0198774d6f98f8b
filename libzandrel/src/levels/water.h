#pragma once
// The water level's air bubbles: made with the level, moved once a turn while the hero is
// there, carrying what lies inside them, saved with the hero's level; and the drift of the
// hero's own steps in water.

#include "level_types.h"

struct memfile;
struct trap;

// Whether the bubbles of the water level exist; the special-level loader frees them when
// the next special level is built.
extern bool was_waterlevel;

// The water and the bubbles of a freshly built water level.
void setup_waterlevel(struct level *lev);
// Moves every bubble of the current level one step, with what it carries.
void movebubbles();
// May turn the step (dx, dy) the hero is about to take in water.
void water_friction(schar *dx, schar *dy);
// Remembers the first magic portal of the current level for the bubbles to leave alone.
void set_wportal();
