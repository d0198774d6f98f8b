#pragma once
// The thefts that monster attacks carry out against the hero: an item, gold, or the items a
// covetous monster wants.

#include <cstdint>

struct monst;
struct obj;

// The gold a thief takes of amount: all of it under 100, else 1..min(amount, 10000).
int32_t somegold(int32_t amount);
// The first gold object of the chain, or null.
obj *findgold(obj *chain);
// The thief takes gold from the hero's square or purse, then teleports and flees.
void stealgold(monst *thief);
// The thief takes one item; *objnambuf (when given) receives its name. -1 the thief died
// or its record ended (tamed as the hero fell onto a magic trap), 1 it may leave now, 0 it
// stays.
int steal(monst *thief, const char **objnambuf);
// The thief takes the Amulet, the quest artifact or an invocation item, when carried.
void stealamulet(monst *thief);
