#pragma once
// The Wizard of Zaduzi's own life cycle: waking when the hero takes the Amulet, his double,
// his taunts, and the harassment of a hero who killed him until he comes back.

struct monst;

// Once a turn while the hero carries the Amulet: the Amulet warms near a magic portal, and
// a sleeping Wizard may notice the theft.
void amulet();
// One of the harassments of a demigod hero, chosen on the intervention stream.
void intervene();
// The Wizard comes back: a new one when none lives, else one that left the level and may
// come back now; silent when neither happens.
void resurrect();
// A Wizard died; the first death makes the hero a demigod.
void wizdead();
// The Wizard's disguised double appears next to the hero.
void clonewiz();
// A cursing monster's words to the hero: the Wizard's taunts, a lawful minion's rebukes, or
// any other's curses.
void cuss(monst *mon);
