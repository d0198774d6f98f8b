#pragma once
// The hero's portable lights: lamps, lanterns, candles, the Candelabrum and lit oil, and the
// services that put out or light a burning object that water, a fall or fire reaches.

#include "obj_types.h"
#include "zandrel_types.h"

// Applying a candle stack, a lamp or a lantern: lights or snuffs it; 1 when time was used.
int use_lamp(obj *lamp);
// Applying a candle stack: offers it to a carried Candelabrum, else lights it as a lamp.
int use_candle(obj *candles);
// Applying the Candelabrum of Invocation.
int use_candelabrum(obj *candelabrum);
// Applying a potion of oil: lights one potion or snuffs a lit one.
int light_cocktail(obj *potion);

// Puts out a burning candle stack or Candelabrum; false for anything else.
bool snuff_candle(obj *otmp);
// Puts out any burning light; false when it was not lit.
bool snuff_lit(obj *otmp);
// Fire reaches an unlit light; true when it starts burning.
bool catch_lit(obj *otmp);
// Every light among the chain's objects catches fire.
void ignite_items(obj *chain);

// The "rub" command: a lamp (perhaps freeing its djinni) or a gray stone.
int dorub(const zd_cmd_arg *arg);

// ---- Shared by the light units

bool is_candle_type(int otyp);
// The brass lantern, the oil lamp and the magic lamp.
bool is_lamp_type(int otyp);
bool hero_cannot_see();
