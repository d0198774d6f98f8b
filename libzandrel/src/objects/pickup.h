#pragma once
// Picking objects up from the floor or an engulfer, automatic pickup after a step, the lift
// checks against the hero's capacity, and the object and category menus that dropping,
// looting and the inventory displays share.

#include <cstdint>
#include <vector>

#include "flag.h"
#include "obj_types.h"
#include "zandrel_types.h"

// One chosen object and how many of it.
struct object_pick {
    obj *otmp;
    int32_t count;
};

// Flags of query_objlist.
inline constexpr int QO_SQUARE = 0x01;           // walk a square's chain by nexthere
inline constexpr int QO_AUTOSELECT = 0x02;       // one qualifying object is chosen unasked
inline constexpr int QO_LETTERS = 0x04;          // inventory letters, sorted by class only
inline constexpr int QO_SORT = 0x08;             // classes of inv_order, with headings
inline constexpr int QO_SIGNAL_NONE = 0x10;      // -1 when nothing qualifies
inline constexpr int QO_SIGNAL_ESCAPE = 0x20;    // -2 when the menu is dismissed
inline constexpr int QO_FEEL_COCKATRICE = 0x40;  // touching a cockatrice corpse ends it
inline constexpr int QO_MAGIC_CHEST = 0x80;      // the magic chest as an extra first entry

// Flags of query_category.
inline constexpr int QC_SQUARE = 0x01;
inline constexpr int QC_UNPAID = 0x02;
inline constexpr int QC_WORN = 0x08;
inline constexpr int QC_ALL_TYPES = 0x10;
inline constexpr int QC_BILLED = 0x20;
inline constexpr int QC_CHOOSE_ALL = 0x40;
inline constexpr int QC_BLESSED = 0x80;
inline constexpr int QC_CURSED = 0x100;
inline constexpr int QC_UNCURSED = 0x200;
inline constexpr int QC_UNKNOWN_BUC = 0x400;
inline constexpr int QC_UNIDENTIFIED = 0x800;

// The identifier of the "All types" entry of the category menu.
inline constexpr int all_types_choice = -2;

using object_filter = bool (*)(const obj *);

// ---- Commands and pickup
int dopickup(const zd_cmd_arg *arg);
// what < 0: -what items of one object; 0: the menu; > 0: automatic pickup after a step.
// Whether time passed.
int pickup(int what, u_interaction_mode uim);
// 1 picked, 0 not, -1 stop the remaining picks.
int pickup_object(obj *otmp, int32_t count, bool telekinesis);
// Takes the object off its chain, bills it when it lies in a shop, and adds it to the
// inventory; the inventory stack that holds it.
obj *pick_obj(obj *otmp);
// Whether the hero can lift *count of the object from the floor (container null), the magic
// chest (&zeroobj) or a container: 1 go ahead, 0 not this one, -1 stop. *count may shrink.
int lift_object(obj *otmp, obj *container, int32_t *count, bool telekinesis);
bool autopickup_match(obj *otmp);
// Describes what lies on the hero's square after a move or a pickup.
void check_here(bool picked_some);

// ---- Menus shared with dropping, looting and the inventory displays
// The number of picks (appended to *picks), 0 for none, -1 or -2 as the flags ask.
int query_objlist(const char *prompt, obj *chain, int qflags, std::vector<object_pick> *picks,
                  int how, object_filter allow);
// The number of chosen categories (class numbers, all_types_choice or letters).
int query_category(const char *prompt, obj *chain, int qflags, std::vector<int> *picks,
                   int how);
void add_objitem(zd_objlist *list, zd_menuitem_role role, int id, const char *caption,
                 obj *otmp, bool use_invlet);
// Appends a category code to the chosen ones; code 0 empties them.
void add_valid_menu_class(int code);

bool allow_all(const obj *otmp);
bool all_but_uchain(const obj *otmp);
bool allow_category(const obj *otmp);
bool is_worn_by_type(const obj *otmp);
bool Is_container_func(const obj *otmp);
bool is_container_type(int otyp);

// The longest of the three texts that fits a prompt line after prompt and pad characters.
const char *safe_qbuf(const char *prompt, unsigned pad, const char *plan_a, const char *plan_b,
                      const char *last_resort);

// ---- Containers and looting
struct monst;
int doloot(const zd_cmd_arg *arg);
// Opens a container (&zeroobj: the magic chest); held when the hero holds it. Time taken.
int use_container(obj *container, bool held);
// 0 fine, 1 the bag of holding explodes, 2 refused with a message.
int mbag_explodes(obj *otmp, int depth);
// Puts a free object into the shared magic chest; the stack that holds it now.
obj *add_to_magic_chest(obj *otmp);
// Takes the saddle off mon, or while engulfed picks up from the engulfer (*value items).
// Time taken; *looted (when given) tells whether the saddle came off.
int loot_mon(monst *mon, int *value, bool *looted);
// The box with the cat is opened: the cat lives or is found dead.
void observe_quantum_cat(obj *box);
