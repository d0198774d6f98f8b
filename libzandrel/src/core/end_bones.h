#pragma once
// What the hero's death leaves for a bones file: the hero's remains on the level and the
// level made ready for another game.

struct monst;
struct obj;

// Turns the current level into a bones file. corpse is the hero's corpse or null; take_items
// when a shopkeeper takes the hero's possessions.
void savebones(obj *corpse, bool take_items);
// Hands the hero's whole inventory to mtmp, or into cont, or (both null) onto the floor.
void drop_upon_death(struct monst *mtmp, obj *cont);
