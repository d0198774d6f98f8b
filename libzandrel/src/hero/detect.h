#pragma once
// Reveals of what is hidden on the level: the detections that briefly show a picture of what
// was found and then restore the map, magic mapping and clairvoyance, the crystal ball,
// searching around the hero, and the area effects that find or open hidden things. The items
// that trigger them (scrolls, potions, spells, tools, thrones) decide elsewhere what the
// results mean for identification.

#include "zandrel_types.h"

struct obj;
struct trap;
struct level;
struct rm;
struct d_level;

// The class argument that stands for every object class when forgetting stale objects.
inline constexpr int all_object_classes = 20;

// ---- Detections; each returns 0 when something was shown or noticed, 1 when not.
// known is set when the hero learns something from the attempt.
int gold_detect(obj *sobj, bool *known);
// sobj may be null (no item).
int food_detect(obj *sobj, bool *known);
// detector is null for the crystal ball; oclass 0 means every class.
int object_detect(obj *detector, int oclass);
// otmp is null for the crystal ball; mclass 0 means every monster.
int monster_detect(obj *otmp, int mclass);
// sobj is null for the crystal ball.
int trap_detect(obj *sobj);
// The crystal ball's use.
void use_crystal_ball(obj *ball);

// ---- Mapping
void do_mapping(bool showtraps);
void do_vicinity_map();
void show_map_spot(int x, int y, bool showtraps);
// Maps a Sokoban level for the hero once it is made; lev need not be the current level.
void sokoban_detect(struct level *lev);

// Shows a detected trap; with trap null, the trapped door or box at (x, y).
void sense_trap(trap *trap, int x, int y, bool src_cursed);
// Forgets remembered objects of the class (all_object_classes for any) or material that are
// no longer there; whether anything was forgotten.
bool clear_stale_map(int oclass, int material);

// ---- Finding and opening
// The number of hidden things found within radius of the hero; -1 searches the whole level.
int findit(int radius);
// The number of things opened within radius 12, or -1 when the hero was expelled from an
// engulfer.
int openit();
// The secret door at (x, y) of lev becomes a real one; on the Rogue level a doorless doorway,
// which no longer blocks sight.
void cvt_sdoor_to_door(struct level *lev, int x, int y);
void find_trap(trap *trap);
// Whether a monster the hero did not know of was revealed at (x, y).
bool reveal_monster_at(int x, int y, bool unhide);

// ---- Searching
// One turn of searching around the hero; aflag 1 is the automatic search of a hero who has
// it. Always 1 (time passes).
int dosearch0(int aflag);
// Command handler of "search".
int dosearch(const zd_cmd_arg *arg);

// ---- Objects and their contents
// Marks the object and everything inside it as seen up close.
void do_dknown_of(obj *otmp);
// The object itself when of the class, else the first object of the class inside it.
obj *o_in(obj *otmp, int oclass);
// The same for a material.
obj *o_material(obj *otmp, int material);
