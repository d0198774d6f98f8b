#pragma once
// The hero's per-turn clocks: luck drifting home, cramps easing, the slow deaths with their
// stage messages, the end of a polymorph, of spell protection and of galloping, every timed
// property counting down to its end effect, and then the level's due timers.

// Ages everything that runs on a clock; once per turn.
void zd_timeout();
// Thunderstorms on the Plane of Air; once per turn.
void do_storms();
// Fire burns away the slime covering the hero.
void burn_away_slime();

// The stumble of a fumbling hero who moved this turn (timeout_fumble.cpp).
void fumble_effect();
