#pragma once
// The free rectangles of a level being made: the areas of the map where a new room may still
// go. The list lives only while one level's rooms are placed.

#include "dungeon.h"
#include "rng.h"

// One rectangle of map squares, bounds included.
struct zdrect {
    xchar lx, ly, hx, hy;
};

inline constexpr int max_rects = 50;

// One free rectangle covering the whole map; later draws of rnd_rect use stream.
void init_rect(enum rng stream);
// A random listed rectangle (one draw on the remembered stream), or null without a draw when
// the list is empty.
zdrect *rnd_rect();
// The first listed rectangle that contains r entirely, or null.
zdrect *get_rect(const zdrect *r);
// The index of the first listed rectangle equal to r, or -1.
int get_rect_ind(const zdrect *r);
// Removes r1 and lists again the free strips left around the room area r2, splitting every
// other listed rectangle that r2 overlaps the same way.
void split_rects(zdrect *r1, const zdrect *r2);
// Appends r unless the list is full or a listed rectangle already contains it.
void add_rect(const zdrect *r);
// Removes the listed rectangle equal to r, moving the last entry into its slot.
void remove_rect(const zdrect *r);
