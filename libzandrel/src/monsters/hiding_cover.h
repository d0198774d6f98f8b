#pragma once
// What a hider hides under: the objects of its square for those that conceal themselves,
// the water for sea monsters; and the end of the hiding once that cover is gone.

struct level;
struct permonst;

// Whether the square gives a hider of that form the cover it hides under.
bool gives_cover(const permonst *form, const struct level *lev, int x, int y);
// The hero or the monster hiding at (x, y) under objects or water comes out when the
// square no longer gives it that cover: wherever the square loses objects or its water.
void uncover_hider_at(struct level *lev, int x, int y);
