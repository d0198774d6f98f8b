#pragma once
// Lycanthropes: the three kinds that switch between a human and an animal form, calling
// animals of their kind, and the hero's infection.

struct monst;

// A lycanthrope monster switches to its other form.
void new_were(monst *mon);
// A lycanthrope monster's per-turn chance to change form.
void were_change(monst *mon);
// Animals called around the summoner (a lycanthrope monster or the hero); how many came.
// *visible counts those the hero senses; *genbuf, when given, names their kind.
int were_summon(monst *msummoner, int *visible, const char **genbuf);
// The infected hero turns into its animal form.
void you_were();
// With purify the infection is cured; an animal-form hero returns to its own form.
void you_unwere(bool purify);
