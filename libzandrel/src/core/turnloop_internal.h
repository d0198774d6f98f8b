#pragma once
// What the units of the turn loop share among themselves: the hero's state noted when a turn
// begins, and the regeneration steps of the once-per-turn tasks.

#include "dungeon.h"
#include "gamestate.h"

// Noted at the start of the once-per-turn tasks; the later steps read these values even when
// the earlier steps changed the hero.
struct hero_turn_state {
    int level;            // experience level
    int wisdom;
    bool sylph;           // the hero's race is the sylph
    bool energy_regen;    // the hero has energy regeneration
    int wtcap;            // encumbrance level, 0 none to 5 overloaded
};

hero_turn_state note_hero_for_turn(int wtcap);
void regenerate_hit_points(const hero_turn_state &hero);
void exertion(const hero_turn_state &hero);
void regenerate_energy(const hero_turn_state &hero);

// Whether the hero is on the Plane of Water, where the bubbles carry the hero.
