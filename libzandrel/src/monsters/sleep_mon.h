#pragma once
// Putting a monster to sleep, and what it lets go of when it sleeps.

struct monst;

// The monster sleeps, or is held still for amt more turns, unless it resists sleep or (how
// >= 0) resists magic of object class how; 1 when it was put to sleep or held.
int sleep_monst(monst *mon, int amt, int how);
// A monster that holds the hero and can no longer act lets go.
void slept_monst(monst *mon);
