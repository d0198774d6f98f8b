#pragma once
// Object records and the chains an object can be on: identities, allocation and release, and
// every move between chains. Creation and initialisation live with object creation; the
// inventory chain's own rules (letters, merging) with the inventory code.

#include <cstdint>

#include "obj_types.h"

struct level;
struct monst;

// Takes the next identity from flags.ident; after 0xFFFFFFFF the counter wraps to 2, so 0
// and 1 (the temporary identity) are never handed out.
uint32_t next_ident();

// A new record with extra_bytes of (uninitialised) tail, every fixed field copied from
// initfrom except nobj, pushed on the front of the free chain.
obj *newobj(int extra_bytes, const obj *initfrom);

// Unlinks o from the nobj chain at *head; with new_chain, pushes it on that chain's front
// with `where`. Panics when o is not on the chain.
void extract_nobj(obj *o, obj **head, obj **new_chain, int where);
// Unlinks o from a square's nexthere chain at *head. Panics when o is not on it.
void extract_nexthere(obj *o, obj **head);

// Puts a free object on square (x, y) of lev, under a boulder that tops the square; it has
// left whoever held it (a crysknife may revert).
void place_object(obj *o, struct level *lev, int x, int y);
// The same for an object being restored to the square it was saved on: it leaves nobody's
// hands, so nothing happens to it.
void put_back_object(obj *o, struct level *lev, int x, int y);
// Takes a floor object off its square and level onto the free chain.
void remove_object(obj *o);
// Takes an object off whatever chain it is on and puts it on the free chain.
void obj_extract_self(obj *o);
// Puts the free object replacement in the exact chain position of old, which becomes free.
void replace_object(obj *old, obj *replacement);

// Merges a free object into mon's inventory or pushes it on the front; 1 when it merged.
int add_to_minv(struct monst *mon, obj *o);
// Merges a free object into the container's contents or pushes it on the front; returns the
// object that holds it now. The container's weight is left for the caller.
obj *add_to_container(obj *container, obj *o);
// Pushes a free object on its level's buried chain.
void add_to_buried(obj *o);
// Frees every object mon carries.
void discard_minvent(struct monst *mon);

// Moves the object's timers and light source to lev and makes lev its level, contents too.
void set_obj_level(struct level *lev, obj *o);
// Releases a free object: its timers, its light source, the thrown-object mark, its memory.
void dealloc_obj(obj *o);

// Stores monster identity mid in the object's extra data; returns the (moved) object, or
// null when mid is 0, o is null or o already has extra data.
obj *obj_attach_mid(obj *o, uint32_t mid);
// The monster record stored with the object (in place, or a new copy with copy), or null.
struct monst *get_mtraits(obj *o, bool copy);

// The object's name, or null when it has none.
inline const char *obj_name(obj *o)
{
    return o->onamelth ? reinterpret_cast<const char *>(obj_extra(o) + o->oxlth) : nullptr;
}
