#pragma once
// The map display: the buffer of 21 x 79 cells that the flush hands the client, the hero's
// memory of every square and the decision of what each square shows now (`newsym`), the
// special views of an engulfed, submerged or buried hero, and the wall shapes joined from
// what the hero has seen.

#include <cstdint>
#include <cstdio>

#include "gamestate.h"

// ---- The display buffer and the flush

// Writes every field of an on-map cell; obj is a type + 1 and is stored as its appearance.
void dbuf_set(int x, int y, int bg, int trap, int obj, int obj_mn, bool invis, int mon,
              int monflags, int effect, int branding);
// Writes the cell from the hero's memory of the square in lev.
void dbuf_set_memory(struct level *lev, int x, int y);
void dbuf_set_effect(int x, int y, int effect);
// Sets only the unseen-monster marker, over what the cell shows.
void dbuf_set_marker(int x, int y);
// Sets only the object (a type + 1, stored as its appearance) and its species.
void dbuf_set_object(int x, int y, int oid, int omn);
int16_t dbuf_branding(struct level *lev, int x, int y);
// The monster field of the cell; 0 off the map.
int dbuf_get_mon(int x, int y);
// A type + 1 made into the appearance value the client may see: 0 stays 0.
int obfuscate_object(int otyp_plus_one);

void cls();
void flush_screen();
void flush_screen_nopos();
void flush_screen_disable();
void flush_screen_enable();
// Redraws the whole map from memory and vision; the next flush sends it. Returns 0.
int doredraw();
// Command handler of "redraw".
int doredrawcmd(const zd_cmd_arg *arg);
// The buffer as 21 lines of 79 characters.
void dump_screen(FILE *file);

// ---- Map memory and square display

// The background symbol the terrain of the square shows.
int back_to_cmap(struct level *lev, int x, int y);
void newsym(int x, int y);
void newsym_core(int x, int y, bool reroll_hallucinated_appearances);
void map_background(int x, int y, bool show);
void magic_map_background(int x, int y, bool show);
void map_trap(trap *trap, bool show, bool reroll);
void map_object(obj *obj, bool show, bool reroll);
void map_invisible(int x, int y);
void map_location(int x, int y, bool show, bool reroll);
void feel_location(int x, int y);
// sightflags: 0 sensed out of plain sight, 1 seen, 2 detected by a non-visual sense.
void display_monster(int x, int y, monst *mon, int sightflags, bool reroll, bool worm_tail);
void display_warning(monst *mon);
void display_self();
void unmap_object(int x, int y);
void clear_memory_glyph(int x, int y, int to);
void see_monsters(bool reroll);
void see_objects(bool reroll);
void see_traps(bool reroll);
void swallowed(int first);
void under_water(int mode);
void under_ground(int mode);
void set_mimic_blocking();

// ---- Wall joining

// Stores the wall mode of every wall square; once, when the level's terrain is final.
void set_wall_state(struct level *lev);
// The same for one square, a wall put back in a finished level.
void set_wall_state_at(struct level *lev, int x, int y);
// The highest wall mode a square of terrain typ is given and drawn by; -1 for terrain whose
// flags hold no mode wall_angle reads (a secret door's hold its door state).
int highest_wall_mode(int typ);
// which when the neighbour at (x, y) is solid for wall joining, else 0.
int check_pos(struct level *lev, int x, int y, int which);
// The wall modes of the shapes, from the rock around the square. A straight wall at (x, y): 1
// or 2 when only the side above (left of) or below (right of) it is solid, else 0.
int set_wall(struct level *lev, int x, int y, bool horizontal);
// A corner whose outside neighbours are 1 to 3 and whose inside diagonal neighbour is 4: 2
// when the inside one is solid, 1 when all outside ones are, else 0.
int set_corn(struct level *lev, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// A T wall with neighbours weighing 1 to 3: the weight of the one solid neighbour, 0 for none
// or several.
int set_twall(struct level *lev, int x1, int y1, int x2, int y2, int x3, int y3);
// A cross wall at (x, y), from its four diagonal neighbours: 1 to 4 for one solid one, 5 or 6
// for two opposite ones, else 0.
int set_crosswall(struct level *lev, int x, int y);
// The symbol a wall or secret door shows, by its mode and the directions it was seen from.
int wall_angle(struct level *lev, int x, int y);
