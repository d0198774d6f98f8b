#pragma once
// Stand-ins for objects, inventory and equipment.

#include <cstdint>

#include "obj_types.h"
#include "objchain.h"
#include "zandrel_types.h"

struct level;

void reset_encumber_msg();
void init_objects();
void set_wear(obj *otmp);
void update_inventory();

// ---- The object chains' neighbours: inventory, merging, dropping, weights, equipment
void freeinv(obj *otmp);
// Merges *obj into *otmp when they stack; the stand-in never merges.
int merged(obj **potmp, obj **pobj);
void obj_no_longer_held(obj *otmp);
void obj_ice_effects(struct level *lev, int x, int y, bool do_buried);
// The object's weight with its contents.
int32_t weight(obj *otmp);
void setworn(obj *otmp, int32_t mask);
void useup(obj *otmp);

// The object's name without its quantity, in the per-turn arena.
const char *xname(const obj *otmp);
// The currency word for amount coins.
const char *currency(int32_t amount);
// Whether the hero may let go of the object; word is the verb of messages ("" for none).
bool canletgo(const obj *otmp, const char *word);

// The class-list byte that lets an object prompt answer "nothing".
inline constexpr char GETOBJ_NONE = 21;
// Whether an inventory object fits the verb's class list.
bool validate_object(obj *otmp, const char *let, const char *word);
// Asks for an inventory object for the verb; null when none was chosen.
obj *getobj(const char *let, const char *word, bool isarg);

// Command handlers of "grope" and "inventory".
int dofeel(const zd_cmd_arg *arg);
int ddoinv(const zd_cmd_arg *arg);

// Command handlers of objects; until they land each takes no time and does nothing.
int dodiscovered(const zd_cmd_arg *arg);
int dopickup(const zd_cmd_arg *arg);
int doloot(const zd_cmd_arg *arg);
int dolook(const zd_cmd_arg *arg);
int doorganize(const zd_cmd_arg *arg);
int dopramulet(const zd_cmd_arg *arg);
int doprarm(const zd_cmd_arg *arg);
int doprgold(const zd_cmd_arg *arg);
int doprinuse(const zd_cmd_arg *arg);
int doprring(const zd_cmd_arg *arg);
int doprtool(const zd_cmd_arg *arg);
int doprwep(const zd_cmd_arg *arg);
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
