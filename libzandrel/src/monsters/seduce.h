#pragma once
// Seduction: whether one creature can charm another, and a seducing demon's encounter with
// the hero.

struct attack;
struct monst;
struct obj;

// 0 no seduction, 1 between opposite sexes, 2 a nymph facing anyone else. Either creature
// may be &youmonst; mattk may be null (a chat).
int could_seduce(const monst *magr, const monst *mdef, const attack *mattk);
// The whole encounter with a seducing demon: 0 when it does not happen, 1 when it did.
int doseduce(monst *mon);
// Asks for, or announces, taking the worn item off; str is its plain word.
void mayberem(obj *otmp, const char *str);
