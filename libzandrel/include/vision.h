#pragma once
// Vision: which squares of the current level the hero could see (a clear line leads there)
// and which it sees now, kept in `viz_array` (rows of map_cols bytes, gamestate.h), with the
// sight-blocking table and its per-row runs, lines of sight, and the area scanner.

#include <cstdint>

#include "gamestate.h"

// Bits of viz_array[y][x].
inline constexpr char COULD_SEE = 0x1;
inline constexpr char IN_SIGHT = 0x2;
inline constexpr char TEMP_LIT = 0x4;

// Called for each square a scan reaches.
using vision_callback = void (*)(int x, int y, void *arg);

// Once at start-up: the row pointers, and empty arrays.
void vision_init();
// On entering a level: empty arrays, the blocking table and its runs built from the level,
// and a full recalculation requested.
void vision_reset();
// Whether the square blocks the hero's sight.
bool does_block(struct level *lev, int x, int y);
// The square has started or stopped blocking sight; a recalculation is requested always for
// a square that starts to block, and for one that stops when the hero could see it.
void block_point(int x, int y);
void unblock_point(int x, int y);
// Blocks or clears sight through a square of the current level as what stands there now does.
void recheck_sight_block(int x, int y);
// The square's terrain became or ceased to be water. A hero who sees in the dark sees only
// the dry squares it could see, so the view is recomputed when the hero could see this one.
void dampness_changed(int x, int y);
// Puts the hero under water or brings it up. Moats block sight only from below, so the
// blocking table follows at once, as a table built afresh after a load would have it.
void set_hero_underwater(bool under);
// Recomputes vision and redraws the squares whose answer changed: control 0 and 1 fully,
// 2 switches vision off. Nothing happens while a level is being made.
void vision_recalc(int control);

// Marks COULD_SEE in cs_rows (with per-row extents in left_most and right_most) for every
// square that could be seen from (scol, srow), or calls func on each instead when it is
// given. range 0 is unlimited, 1..15 a circle; any other value is fatal.
void view_from(int srow, int scol, char **cs_rows, char *left_most, char *right_most,
               int range, vision_callback func, void *arg);
// Whether a clear line of sight joins the two squares. With couldsee_data, an end at the
// hero's square is answered from that array.
bool clear_path(int col1, int row1, int col2, int row2, char **couldsee_data);
// Calls func for every square within circle range (1..15) that could be seen from
// (scol, srow); a range outside that is fatal.
void do_clear_area(int scol, int srow, int range, vision_callback func, void *arg);

// The half-widths of the circle of radius 1..15, row distance 0 first.
const uint8_t *circle_rows(int radius);
// The seenv bit for a square at (x, y) seen from (from_x, from_y); 0xff for the same square.
uint8_t seenv_bit(int from_x, int from_y, int x, int y);

inline bool couldsee(int x, int y) { return viz_array && (viz_array[y][x] & COULD_SEE); }
inline bool cansee(int x, int y) { return viz_array && (viz_array[y][x] & IN_SIGHT); }
