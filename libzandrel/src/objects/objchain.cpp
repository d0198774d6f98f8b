// Object records and the nine chains an object can be on: identities, allocation, release and
// every move between chains. Merging, the inventory's own rules, weights, timers and light
// sources belong to their owners and are called from here.

#include "objchain.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "checkpoint.h"
#include "do_drop.h"
#include "do_name.h"
#include "dothrow.h"
#include "gamestate.h"
#include "hiding_cover.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "messages.h"
#include "mkobj.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "shk.h"
#include "terrain.h"
#include "timer.h"
#include "vision.h"

namespace {

// Identities 0 and 1 are never reused: restore_obj rejects both as damaged, and save_obj refuses
// to write an object whose identity is 1.
constexpr uint32_t first_reusable_ident = 2;

// Does not unlink o from anywhere: it must already be off its old nobj chain, or the rest of that
// chain is lost when nobj is overwritten.
void push_front(obj *&head, obj *o, int where)
{
    o->nobj = head;
    head = o;
    o->where = static_cast<int8_t>(where);
}

bool is_boulder(const obj *o) { return o->otyp == BOULDER; }

// The link that points at o in a chain joined through `next`; panics with lost when o is
// not on it.
obj **link_to(obj **head, const obj *o, obj *obj::*next, const char *lost)
{
    // Walks the links rather than the objects, so the head needs no special case. In A, B, C the
    // result for B is &A->nobj, and for A it is head itself; storing through it unlinks or
    // replaces the object.
    for (obj **link = head; *link; link = &((*link)->*next))
        if (*link == o)
            return link;
    panic("%s", lost);
}

// Recomputes the weight of container and of every container enclosing it.
void reweigh_outward(obj *container)
{
    for (obj *c = container;; c = c->ocontainer) {
        // Works from the inside out, so each inner owt is fresh before the container around it is
        // weighed.
        c->owt = weight(c);
        if (c->where != OBJ_CONTAINED)
            return;
    }
}

// Serves any chain whose removal needs no more than unlinking, the migrating and magic chest
// chains included. The object ends up floating and OBJ_FREE.
void take_off_level_list(obj *o, obj *&head)
{
    extract_nobj(o, &head, &turnstate.floating_objects, OBJ_FREE);
}

// The nobj chain that holds an object of the kinds replace_object accepts, else null.
obj **replaceable_chain(obj *o)
{
    switch (o->where) {
    case OBJ_FLOOR:
        return &o->olev->objlist;
    case OBJ_CONTAINED:
        return &o->ocontainer->cobj;
    case OBJ_INVENT:
        return &invent;
    case OBJ_MINVENT:
        return &o->ocarry->minvent;
    case OBJ_MIGRATING:
        return &turnstate.migrating_objs;
    default:
        return nullptr;
    }
}

}  // namespace

uint32_t next_ident()
{
    // flags.ident holds the next identity to give out. At 4294967294 that value is returned and
    // 4294967295 stored; the following call then returns 2 and stores 3, so the increment never
    // overflows to 0.
    uint32_t id = flags.ident;
    if (id == UINT32_MAX)
        id = first_reusable_ident;
    flags.ident = id + 1;
    return id;
}

// Only the fixed part is copied from initfrom. The extra_bytes behind it are uninitialised until
// the caller fills them, and onamelth and oxlth must agree with that size. The new object starts
// on the floating chain, whatever chain initfrom was on.
obj *newobj(int extra_bytes, const obj *initfrom)
{
    void *mem = std::malloc(sizeof(obj) + size_t(extra_bytes));
    if (!mem)
        throw std::bad_alloc();
    auto *o = static_cast<obj *>(mem);
    std::memcpy(o, initfrom, sizeof(obj));
    push_front(turnstate.floating_objects, o, OBJ_FREE);
    return o;
}

// With a null new_chain, o ends up on no chain and keeps its old where. The caller must then link
// it again or free it, as replace_object and dealloc_obj do.
void extract_nobj(obj *o, obj **head, obj **new_chain, int where)
{
    obj **link = link_to(head, o, &obj::nobj, "extract_nobj: object lost");
    *link = o->nobj;
    o->nobj = nullptr;
    if (new_chain)
        push_front(*new_chain, o, where);
}

void extract_nexthere(obj *o, obj **head)
{
    obj **link = link_to(head, o, &obj::nexthere, "extract_nexthere: object lost");
    *link = o->nexthere;
    o->nexthere = nullptr;
}

// Differs from put_back_object only in first telling obj_no_longer_held. The state is checked
// before that call, so an object still on a chain panics before anything acts on it.
void place_object(obj *o, struct level *lev, int x, int y)
{
    if (o->where != OBJ_FREE)
        panic("place_object: obj not free");
    obj_no_longer_held(o);
    put_back_object(o, lev, x, y);
}

void put_back_object(obj *o, struct level *lev, int x, int y)
{
    if (o->where != OBJ_FREE)
        panic("place_object: obj not free");
    // The unsigned casts catch both ends in one comparison: -1 becomes 4294967295, which is not
    // below map_cols.
    if (unsigned(x) >= unsigned(map_cols) || unsigned(y) >= unsigned(map_rows))
        panic("placing object at bad position");
    obj *&top = lev->objects[x][y];
    // A boulder on top stays on top, and the new object goes directly beneath it. Placing a ring
    // on boulder, dagger gives boulder, ring, dagger; otherwise the newcomer becomes the top.
    if (top && is_boulder(top)) {
        o->nexthere = top->nexthere;
        top->nexthere = o;
    } else {
        o->nexthere = top;
        top = o;
    }
    o->ox = static_cast<int8_t>(x);
    o->oy = static_cast<int8_t>(y);
    // Timers and light follow the object to lev here, before the timer work below runs for that
    // level.
    set_obj_level(lev, o);
    extract_nobj(o, &turnstate.floating_objects, &lev->objlist, OBJ_FLOOR);
    if (is_boulder(o) && lev == level)
        block_point(x, y);
    if (o->timed)
        obj_ice_effects(lev, x, y, false);
}

// A floor object is on two chains, the square's pile through nexthere and the level's list through
// nobj, and must leave both.
void remove_object(obj *o)
{
    if (o->where != OBJ_FLOOR)
        panic("remove_object: obj not on floor");
    struct level *lev = o->olev;
    int x = o->ox, y = o->oy;
    // The pile has to be updated first, because the sight check and the test for an empty square
    // below both depend on what still lies there.
    extract_nexthere(o, &lev->objects[x][y]);
    take_off_level_list(o, lev->objlist);
    // The square may block sight for more than its boulders: its terrain, a cloud, a mimic.
    if (is_boulder(o) && lev == level)
        recheck_sight_block(x, y);
    if (o->timed)
        obj_ice_effects(lev, x, y, false);
    // A hider loses its cover only when the last object has left the square.
    if (!lev->objects[x][y])
        uncover_hider_at(lev, x, y);
}

// Chooses the removal by o->where, so that field must match the chain the object is really on; a
// mismatch ends in the panic of link_to. An object already free is left alone, so callers need not
// test for it.
void obj_extract_self(obj *o)
{
    switch (o->where) {
    case OBJ_FREE:
        return;
    case OBJ_FLOOR:
        remove_object(o);
        return;
    case OBJ_CONTAINED: {
        obj *container = o->ocontainer;
        extract_nobj(o, &container->cobj, &turnstate.floating_objects, OBJ_FREE);
        // Must follow the extraction, or the weights would still include the object.
        reweigh_outward(container);
        return;
    }
    case OBJ_INVENT:
        freeinv(o);
        return;
    case OBJ_MINVENT:
        extract_nobj(o, &o->ocarry->minvent, &turnstate.floating_objects, OBJ_FREE);
        return;
    case OBJ_BURIED:
        take_off_level_list(o, o->olev->buriedobjlist);
        return;
    case OBJ_ONBILL:
        take_off_level_list(o, o->olev->billobjs);
        return;
    case OBJ_MIGRATING:
        take_off_level_list(o, turnstate.migrating_objs);
        return;
    case OBJ_MAGIC_CHEST:
        take_off_level_list(o, u.magicchestobjs);
        return;
    default:
        panic("obj_extract_self");
    }
}

// The replacement takes over the old object's exact place, so the order of the chain and the pile
// is kept. It must be floating beforehand, and the old object is left floating for the caller to
// release. A buried, billed or magic chest object panics, and for a free one nothing happens.
void replace_object(obj *old, obj *replacement)
{
    if (old->where == OBJ_FREE)
        return;
    obj **chain = replaceable_chain(old);
    if (!chain)
        panic("replace_object: obj position");
    // Goes to no new chain, as it is spliced in by hand below; where is set there too.
    extract_nobj(replacement, &turnstate.floating_objects, nullptr, OBJ_FREE);

    *link_to(chain, old, &obj::nobj, "extract_nobj: object lost") = replacement;
    replacement->nobj = old->nobj;
    replacement->where = old->where;
    if (old->where == OBJ_FLOOR) {
        obj **square = &old->olev->objects[old->ox][old->oy];
        *link_to(square, old, &obj::nexthere, "extract_nexthere: object lost") = replacement;
        replacement->ox = old->ox;
        replacement->oy = old->oy;
    }
    // The union carries the next object on the square, the container or the carrier alike.
    replacement->nexthere = old->nexthere;
    if (old->olev)
        set_obj_level(old->olev, replacement);
    // Comes last because it overwrites old's nobj and where, which the steps above still read.
    push_front(turnstate.floating_objects, old, OBJ_FREE);
}

// Returns 1 when a stack already in the pack took o in, and 0 when o was linked as an entry of its
// own.
int add_to_minv(struct monst *mon, obj *o)
{
    if (o->where != OBJ_FREE)
        panic("add_to_minv: obj not free");
    for (obj *otmp = mon->minvent; otmp; otmp = otmp->nobj)
        if (merged(&otmp, &o))
            return 1;
    extract_nobj(o, &turnstate.floating_objects, &mon->minvent, OBJ_MINVENT);
    // The back pointer must be set along with OBJ_MINVENT: obj_extract_self and get_obj_location
    // follow ocarry without a test.
    o->ocarry = mon;
    return 0;
}

// Callers must go on with the returned object, which is the existing stack when o merged into it.
// The container's owt is not recomputed here.
obj *add_to_container(obj *container, obj *o)
{
    if (o->where != OBJ_FREE)
        panic("add_to_container: obj not free");
    // A container in a pack keeps its new contents held, so the notice is skipped for it.
    if (container->where != OBJ_INVENT && container->where != OBJ_MINVENT)
        obj_no_longer_held(o);
    for (obj *otmp = container->cobj; otmp; otmp = otmp->nobj)
        if (merged(&otmp, &o))
            return otmp;
    // Contents belong to their container's level, timers and light included.
    if (container->olev)
        set_obj_level(container->olev, o);
    extract_nobj(o, &turnstate.floating_objects, &container->cobj, OBJ_CONTAINED);
    o->ocontainer = container;
    return o;
}

// Keeps ox and oy as they are, and these are what get_obj_location later reports for a buried
// object.
void add_to_buried(obj *o)
{
    if (o->where != OBJ_FREE)
        panic("add_to_buried: obj not free");
    if (!o->olev)
        panic("add_to_buried: obj has no level");
    extract_nobj(o, &turnstate.floating_objects, &o->olev->buriedobjlist, OBJ_BURIED);
}

void discard_minvent(struct monst *mon)
{
    // Takes the head afresh on each pass. The extraction unlinks it before obfree, so the loop
    // never reads a released object.
    while (obj *o = mon->minvent) {
        obj_extract_self(o);
        obfree(o, nullptr);
    }
    // The weapon went with the rest; a pointer left behind would be read after its release.
    mon->mw = nullptr;
}

void set_obj_level(struct level *lev, obj *o)
{
    // An object without a level yet has nothing to transfer. The move has to precede the
    // assignment to olev, which is the only record of the level the timers and light come from.
    if (o->olev && o->olev != lev) {
        transfer_timers(o->olev, lev, o->o_id);
        if (o->lamplit)
            transfer_lights(o->olev, lev, o->o_id);
    }
    o->olev = lev;
    // Recurses so that nested contents change level too: a lit candle in a sack in a box takes its
    // light along.
    for (obj *content = o->cobj; content; content = content->nobj)
        set_obj_level(lev, content);
}

// Timers, light source and thrownobj are cleared while o is still valid; each would otherwise
// refer to freed memory. An object still on another chain must go through obj_extract_self first.
void dealloc_obj(obj *o)
{
    if (o->where != OBJ_FREE)
        panic("dealloc_obj: obj not free");
    if (o->timed)
        obj_stop_timers(o);
    if (o->lamplit)
        del_light_source(o->olev, LS_OBJECT, o);
    if (thrownobj == o)
        thrownobj = nullptr;
    extract_nobj(o, &turnstate.floating_objects, nullptr, OBJ_FREE);
    std::free(o);
}

// Continue with the returned pointer, since the larger record may lie at another address. Null
// means nothing was attached: no object, an identity of 0, or a tail already in use.
obj *obj_attach_mid(obj *o, uint32_t mid)
{
    if (!mid || !o)
        return nullptr;
    if (o->oxlth) {
        impossible("xlth set when attaching mid");
        return nullptr;
    }
    obj *moved = realloc_obj(o, sizeof mid, &mid, o->onamelth, obj_name(o));
    moved->oattached = ATTACHED_MONSTER_ID;
    return moved;
}

// Without copy, the result points into o's own tail: it lasts only as long as o stays where it is
// and must not be freed separately.
struct monst *get_mtraits(obj *o, bool copy)
{
    if (!o->oxlth || o->oattached != ATTACHED_MONSTER)
        return nullptr;
    auto *stored = reinterpret_cast<struct monst *>(obj_extra(o));
    if (!copy)
        return stored;
    struct monst *fresh = newmonst(stored->mxtyp, stored->mnamelth);
    // The copy below writes the fixed part, the stored extension and the name in one piece. An
    // extension smaller than the stored one would let it run past the new allocation, so any
    // difference panics.
    if (fresh->mxlth != stored->mxlth)
        panic("get_mtraits: extension of %d bytes, stored %d", fresh->mxlth, stored->mxlth);
    std::memcpy(fresh, stored, sizeof(struct monst) + size_t(stored->mxlth) + stored->mnamelth);
    return fresh;
}
