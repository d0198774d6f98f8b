#pragma once
// Where a game test can put something next to the hero in a running game.

// The first square of room floor next to the hero with no monster on it, column by column
// from the north-west; false when there is none.
bool free_floor_beside_hero(int &x, int &y);
