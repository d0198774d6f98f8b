#pragma once
// What lies on the hero's square and in other holders, as the hero sees or feels it: the
// "lookhere" and "grope" commands, the client's location list, the class inventory
// ("menuinv"), the monster, container and buried menus, and touching cockatrice corpses.

#include "obj_types.h"
#include "zandrel_types.h"

struct monst;

int dolook(const zd_cmd_arg *arg);
int dofeel(const zd_cmd_arg *arg);
int dotypeinv(const zd_cmd_arg *arg);

// Describes the square; obj_cnt is the number of objects already known to lie here (after
// a pickup). 1 when time passed (groping).
int look_here(int obj_cnt, bool picked_some, bool show_weight, bool feeling);
// Sends the client the list of what lies under the hero.
void update_location(bool all_objects);
// The terrain feature at (x, y) of the current level ("fountain", "open door"), or null.
const char *dfeature_at(int x, int y);
// "There is <feature> here." for the terrain under the hero, or null for none.
const char *feature_here_line();

// Bits of display_minventory's dflags.
inline constexpr int MINV_NOLET = 1;  // show only, choose nothing
inline constexpr int MINV_ALL = 2;    // every possession, not only the armament
obj *display_minventory(monst *mon, int dflags, const char *title);
obj *display_cinventory(obj *container);
int display_binventory(int x, int y, bool as_if_seen);
void invdisp_nothing(const char *hdr, const char *txt);

// Touching the corpse would petrify (blind or forced, bare-handed, not resistant).
bool will_feel_cockatrice(const obj *otmp, bool force_touch);
// Petrifies the hero by the touch; true when the touch was fatal.
bool feel_cockatrice(obj *otmp, bool force_touch, const char *verbing);
