#pragma once
// How hurt a monster looks to a Healer.

struct monst;

// The wound text of a monster the hero sees ("lightly wounded", "almost destroyed"), or null
// when the hero is no Healer, does not see it, or it is unhurt. Takes no game time: a
// hallucinated text draws on the display stream.
const char *mon_wounds(monst *mon);
// Tells how badly the monster now looks hurt, when mon_wounds has a text for it.
void wounds_message(monst *mon);
