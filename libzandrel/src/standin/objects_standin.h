#pragma once
// Stand-ins for objects, inventory and equipment. The inventory, carrying capacity, the
// object prompt and the equipment slots have landed; their headers come along for callers.

#include <cstdint>

#include "obj_types.h"
#include "mkobj.h"
#include "o_init.h"
#include "objchain.h"
#include "objnam.h"
#include "encumbrance.h"
#include "getobj.h"
#include "invent.h"
#include "worn.h"
#include "zandrel_types.h"

struct level;

void set_wear(obj *otmp);

// ---- The object chains' neighbours: inventory, merging, dropping, weights, equipment
void obj_no_longer_held(obj *otmp);

// Whether the hero may let go of the object; word is the verb of messages ("" for none).
bool canletgo(const obj *otmp, const char *word);

// Command handler of "grope".
int dofeel(const zd_cmd_arg *arg);

// Command handlers of objects; until they land each takes no time and does nothing.
int dopickup(const zd_cmd_arg *arg);
int doloot(const zd_cmd_arg *arg);
int dolook(const zd_cmd_arg *arg);
int dotypeinv(const zd_cmd_arg *arg);
int doddrop(const zd_cmd_arg *arg);
int dodrop(const zd_cmd_arg *arg);
int doequip(const zd_cmd_arg *arg);
int dounequip(const zd_cmd_arg *arg);
int dowear(const zd_cmd_arg *arg);
int doswapweapon(const zd_cmd_arg *arg);
int dotwoweapon(const zd_cmd_arg *arg);
int dowield(const zd_cmd_arg *arg);
int dowieldquiver(const zd_cmd_arg *arg);

// ---- The floor list and equipment as the turn loop uses them
void update_location(bool all_objects);
void identify_pack(int id_limit);
void glibr();
// Whether the hero carries the Amulet.
bool u_carries_amulet();

// ---- Equipment slots, letters and gold as object creation and names use them
// Drops the hero's secondary weapon while two-weaponing.
void drop_uswapwep();

// ---- Finding objects as timers and light sources use them
// The object with that identity anywhere in the game, contents included, or null.
obj *find_oid(uint32_t id);
// Flags of get_obj_location: also inside containers, also buried.
inline constexpr int CONTAINED_TOO = 0x1;
inline constexpr int BURIED_TOO = 0x2;
// The map position of an object on the floor, carried by the hero or by a monster on the
// map (and with the flags, contained or buried); false when it has none.
bool get_obj_location(const obj *otmp, xchar *x, xchar *y, int locflags);
// The hero's wielded weapon is gone (used up or destroyed).
void uwepgone();

// ---- Dropping and wielding as the inventory uses them
// The alternate weapon is gone; the quiver takes otmp (null: empties it).
void uswapwepgone();
void setuqwep(obj *otmp);
// Puts a free object at the hero's feet; takes an inventory object out and puts it there.
void dropy(obj *otmp);
void dropx(obj *otmp);

// ---- The equipment checks as the object prompt rates objects with them
// Whether the hero could put the object on, take it off (bit results as the equipment code
// gives them: 0 refuses), wield it (0 refuses, 2 sensible) or ready it (bits 2 quiver, 4
// alternate weapon); the stand-ins judge by slot and class alone.
bool canwearobj(obj *otmp, bool noisy, bool spoil, bool cblock);
bool canunwearobj(obj *otmp, bool noisy, bool spoil, bool cblock);
int canwieldobj(obj *otmp, bool noisy, bool spoil, bool cblock);
int canreadyobj(obj *otmp, bool noisy, bool spoil, bool cblock);

// ---- Object menus as the inventory displays use them
// Appends an object line (or, with otmp null, a text or heading line) to the list.
void add_objitem(zd_objlist *list, zd_menuitem_role role, int id, const char *caption,
                 obj *otmp, bool use_invlet);
