#pragma once
// A monster's gaze at the hero, and the polymorphed hero's passive answer to a monster's
// landed attack.

struct attack;
struct monst;
struct permonst;

// mtmp's gaze attack mattk at the hero; 2 when the gazer died of its own reflected gaze.
int gazemu(monst *mtmp, const attack *mattk);
// The passive attack of the hero's form olduasmon (the form when mtmp's attack mattk
// began) strikes mtmp: 1 it lives on, 2 it died, 3 it was paralysed.
int passiveum(const permonst *olduasmon, monst *mtmp, const attack *mattk);
