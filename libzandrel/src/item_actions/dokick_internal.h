#pragma once
// What the files of the kick unit share: who kicks well, the kick's strength, and the
// outcomes that several targets end in (hurting the foot, kicking at nothing).

#include "dungeon.h"
#include "gamestate.h"
#include "permonst.h"
#include "prop.h"
#include "you.h"

struct obj;

inline bool kick_hero_has(youprop p) { return u_have_property(p, any_reason, false) != 0; }
inline bool kick_hero_blind() { return kick_hero_has(BLINDED); }
inline bool kick_on_air_level() { return on_level(&u.uz, &gamestate.topology.d_air_level); }
inline bool kick_on_water_level()
{
    return on_level(&u.uz, &gamestate.topology.d_water_level);
}

// Samurai and Monks, sasquatches, and anyone in kicking boots.
bool martial_kicker();
bool wearing_kicking_boots();
// The kick attribute: 99 in kicking boots, else the mean of Strength, Dexterity and
// Constitution.
int kick_attribute();

// The foot meets something solid at (x, y): pain, a hurt leg, hit points. kickobj is what was
// kicked, when it was an object. Always takes the turn.
int kick_ouch(int x, int y, const obj *kickobj);
// The kick meets nothing solid; the hero may strain a muscle or, floating, drift back.
int kick_empty_space(int x, int y, int dx, int dy);

// The kick lands on the square (x, y) with no monster on it.
int kick_square(int x, int y, int dx, int dy);
// The kick lands on the top object at (x, y).
int kick_top_object(int x, int y, int dx, int dy);
