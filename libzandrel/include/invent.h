#pragma once
// The hero's inventory chain: letters, stacks and sort order, the primitives that add, take
// out and use up objects, the questions other units ask about what the hero carries, and the
// inventory displays and commands. Every change of the chain refreshes the client's list.

#include <cstdint>

#include "obj_types.h"
#include "zandrel_types.h"

struct level;
struct monst;
struct permonst;

// ---- Adding and removing

// Adds a free object (panics when it is on a chain); returns the stack that now holds it.
obj *addinv(obj *otmp);
// Takes an inventory object out onto the free chain without freeing it.
void freeinv(obj *otmp);
// Uses up one object of a stack, or the whole stack, and frees what was used.
void useup(obj *otmp);
void useupall(obj *otmp);
// Uses up numused objects of a floor stack.
void useupf(obj *otmp, int32_t numused);
// Deletes an object wherever it is; the four unique items of the endgame are never deleted.
void delobj(obj *otmp);
// Deletes every object on (x, y) of the current level but the punishment chain.
void delallobj(int x, int y);
// Gives the hero an object some effect made; dropped at the hero's feet when it cannot be
// held (drop_fmt, with drop_arg, says so). hold_msg prefixes the inventory line.
obj *hold_another_object(obj *otmp, const char *drop_fmt, const char *drop_arg,
                         const char *hold_msg);
// Spends one charge, charging the shop's usage fee first when asked.
void consume_obj_charge(obj *otmp, bool maybe_unpaid);
// The bookkeeping of an object entering and leaving the inventory.
void addinv_stats(obj *otmp);
void freeinv_stats(obj *otmp);
void swapinv(obj *oldobj, obj *newobj);
// What carrying the object does (also for monsters picking it up).
void carry_obj_effects(obj *otmp);

// ---- Stacks

bool mergable(obj *otmp, obj *obj);
// Merges *pobj into *potmp when they stack (1); *potmp may become a renamed copy and *pobj
// is freed.
int merged(obj **potmp, obj **pobj);
// The first object of the chain that otmp would merge with, or null.
obj *merge_choice(obj *objlist, obj *otmp);
// Merges a floor object into another on its square; the stack that holds it afterwards.
obj *stackobj(obj *otmp);
bool can_hold(obj *otmp);

// ---- Letters and order

void assigninvlet(obj *otmp);
void reorder_invent();

// ---- Questions about what is carried or lies around

obj *carrying(int otyp);
obj *carrying_questart();
bool have_lizard();
obj *sobj_at(int otyp, struct level *lev, int x, int y);
obj *gold_at(struct level *lev, int x, int y);
bool obj_here(const obj *otmp, int x, int y);
// The inventory object with that letter, or null.
obj *invent_with_letter(char letter);
// Carried, or on the hero's square; false for none and for zeroobj.
bool obj_with_u(const obj *otmp);
// The object with identity id in the chain or its contents (depth first), or null.
obj *o_on(uint32_t id, obj *chain);
// Walks the unpaid objects of list one at a time (pass the last result back in *last).
obj *find_unpaid(obj *list, obj **last);
int count_unpaid(obj *list);
// Category selectors of count_buc, shared with the object menus.
inline constexpr int BUC_BLESSED = 128;
inline constexpr int BUC_CURSED = 256;
inline constexpr int BUC_UNCURSED = 512;
inline constexpr int BUC_UNKNOWN = 1024;
inline constexpr int UNIDENTIFIED = 2048;
// How many objects of the list fall into the category; a priest learns every curse state.
int count_buc(obj *list, int category);
// The heading of an object class (or "Bagged/Boxed items" for '>'), null for others.
const char *let_to_name(char let, bool unpaid);
const char *currency(int32_t amount);
bool wearing_armor();
bool is_worn(const obj *otmp);
// The alignment bonus of what the hero carries, 0..10.
int carried_alignment();
bool is_racial_equipment(const monst *mon, const obj *otmp);
bool would_be_racial_equip(int otyp, const permonst *species);

// ---- The client's lists

// Sends the whole inventory to the client.
void update_inventory();
// Fills the list with inventory lines (only the letters in lets when it is not empty).
void make_invlist(zd_objlist *list, const char *lets);

// ---- Inventory displays

// The inventory menu under title; the chosen letter (27 for a cancelled menu, 0 for none)
// and its count.
char display_pickinv(const char *lets, bool want_reply, int *count, const char *title);
char display_inventory(const char *lets, bool want_reply);
// One inventory line; txt defaults to the full name, quan (when > 0) replaces the quantity.
const char *xprname(obj *otmp, const char *txt, char let, bool dot, int32_t cost,
                    int32_t quan);
// Prints the object's line, after prefix and a space; quan as for xprname.
void prinv(const char *prefix, obj *otmp, int32_t quan);
// Wielded, lit, or a leash tied to a monster.
bool tool_in_use(const obj *otmp);

// ---- Commands
int ddoinv(const zd_cmd_arg *arg);
int doorganize(const zd_cmd_arg *arg);
int doprgold(const zd_cmd_arg *arg);
int doprwep(const zd_cmd_arg *arg);
int doprarm(const zd_cmd_arg *arg);
int doprring(const zd_cmd_arg *arg);
int dopramulet(const zd_cmd_arg *arg);
int doprtool(const zd_cmd_arg *arg);
int doprinuse(const zd_cmd_arg *arg);
