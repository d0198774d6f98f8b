#pragma once
// What casting hands from the checks (spell_cast.cpp) to the effects (spell_effects.cpp).

#include "dungeon.h"
#include "zandrel_types.h"

struct obj;

// Where the spell goes, as asked before casting.
struct spell_aim {
    schar dx = 0, dy = 0, dz = 0;
    bool at_hero = false;   // cast at the hero (no direction, or the direction "self")
    bool area = false;      // an aimed volley of the skilled fireball or cone of cold
    bool cut_short = false; // the volley hits the hero: cast from inside an engulfer
    coord cc{};             // the aimed square, or the landing square of a jump
};

// The effect of a successfully cast spell of the temporary object pseudo; the spell's school
// skill level decides the blessed forms and the volley.
void cast_spell_effect(obj *pseudo, const spell_aim &aim, int skill);
