#pragma once
// Altars and sacrifice: the "offer" command with every outcome of an offering, the burning of
// an accepted offering, and the announcement of a god's gift at the hero's feet.

#include "zandrel_types.h"

struct obj;

// The "offer" and "sacrifice" commands; 0 when nothing was offered.
int dosacrifice(const zd_cmd_arg *arg);
// Tells how the offering burns, then uses it up.
void consume_offering(obj *otmp);
// "<str> appears at your feet!", as the hero perceives it; str names the object.
void at_your_feet(const char *str);
