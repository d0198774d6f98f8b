#pragma once
// The nasty monsters that the Wizard and other spellcasters call up around the hero.

struct monst;

// A species index drawn from the nasty monsters.
int pick_nasty();
// Nasty monsters arrive around the caster's target (around the hero when caster is null, as
// the Wizard's harassment sends them); the number the hero noticed.
int nasty(monst *caster);
