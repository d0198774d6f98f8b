// The saved chains: objects (with their contents, recursively), monsters (with their
// inventories) and the fruit names, and freeing whole chains.

#include <cstdlib>
#include <cstring>
#include <new>

#include "gamestate.h"
#include "level.h"
#include "objchain.h"
#include "objclass.h"
#include "options.h"
#include "save.h"
#include "standin/monsters.h"
#include "trie.h"

namespace {

// The fewest bytes one saved object or monster can take, to bound a chain's count by the
// data left.
constexpr int32_t min_record_bytes = 4;
// Bounds the fruit count by the data left: with 360 bytes remaining, at most 10 fruits can be
// real.
constexpr int32_t fruit_record_bytes = 36;
// The bit of owornmask that marks a wielded weapon; wield_again finds the weapon by it.
constexpr int32_t os_wep_bit = 1 << 11;

// Light sources whose age is their fuel, not their creation turn.
bool age_is_fuel(const obj *o)
{
    // renumber_bones_object must leave these ages alone, as adding elapsed turns to them would
    // change the fuel left.
    switch (o->otyp) {
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case BRASS_LANTERN:
    case OIL_LAMP:
    case CANDELABRUM_OF_INVOCATION:
    case POT_OIL:
        return true;
    default:
        return false;
    }
}

// In these two places ox and oy are map coordinates, so they are checked on reading; elsewhere
// they are not.
bool on_map_grid(const obj *o) { return o->where == OBJ_FLOOR || o->where == OBJ_BURIED; }

// What a bones level's objects need: new identities, and ages moved on by the turns the
// level lay unvisited.
void renumber_bones_object(obj *o, const struct level *lev, bool frozen)
{
    uint32_t nid = next_ident();
    // The mapping needs the old identity, so it is recorded before o_id is overwritten.
    add_id_mapping(o->o_id, nid);
    o->o_id = nid;
    // Age is a creation turn, so shifting it preserves how old the object seems. With age 1900,
    // lastmoves 2000 and moves 5000 it becomes 4900, still 100 turns old. Frozen contents keep
    // their stored value.
    if (!frozen && !age_is_fuel(o))
        o->age += int32_t(moves) - lev->lastmoves;
}

// Returns the address of the chain's final null link. Writing there appends, which keeps the saved
// order and whatever the chain already held.
template <typename T>
T **chain_tail(T **head, T *T::*next)
{
    while (*head)
        head = &((*head)->*next);
    return head;
}

obj *read_chained_object(memfile *mf, int where, bool *has_contents)
{
    int8_t saved_where = OBJ_FREE;
    obj *o = restore_obj(mf, has_contents, &saved_where);
    // An object saved in another place than this chain's is refused, since where must agree with
    // the list that holds it.
    if (saved_where != where)
        damaged_record("object chain", saved_where);
    if (on_map_grid(o) && !isok_position(o->ox, o->oy))
        damaged_record("object position", o->ox * 256 + o->oy);
    // The new object is the free chain's first; it leaves it at once.
    extract_nobj(o, &turnstate.floating_objects, nullptr, OBJ_FREE);
    o->where = int8_t(where);
    // The contents are attached later by restobjchn, which goes by has_contents and not by this
    // pointer.
    o->cobj = nullptr;
    o->bypass = 0;
    return o;
}

// The weapon pointer is rebuilt from the worn bits, so the inventory must be complete first. If
// several objects had the bit, the last would win.
void wield_again(struct monst *mon)
{
    for (obj *o = mon->minvent; o; o = o->nobj)
        if (o->owornmask & os_wep_bit)
            mon->mw = o;
}

}  // namespace

// Writes a marker, a count and the objects, with a container's contents as a nested chain right
// after it. A sack holding two gems, then a ring, gives: marker, 2, sack, marker, 2, gem, gem,
// ring. restobjchn reads in this same order.
void saveobjchn(memfile *mf, obj *chain)
{
    mfmagic_set(mf, mfmagic_ochn);
    int32_t count = 0;
    for (obj *o = chain; o; o = o->nobj)
        count++;
    mwrite32(mf, count);
    for (obj *o = chain; o; o = o->nobj) {
        save_obj(mf, o);
        if (o->cobj)
            saveobjchn(mf, o->cobj);
    }
}

void restobjchn(memfile *mf, struct level *lev, bool ghostly, bool frozen, obj **chainloc,
                int where, trietable **table)
{
    mfmagic_check(mf, mfmagic_ochn);
    int32_t count = mread_count(mf, INT32_MAX, min_record_bytes, "object chain length");
    // The tail is advanced with each object, so appending does not walk the chain again.
    obj **tail = chain_tail(chainloc, &obj::nobj);
    for (int32_t i = 0; i < count; i++) {
        bool has_contents = false;
        obj *o = read_chained_object(mf, where, &has_contents);
        *tail = o;
        tail = &o->nobj;
        o->olev = lev;
        if (ghostly)
            renumber_bones_object(o, lev, frozen);
        // Runs after any renumbering, so the table holds final identities. A duplicate is treated
        // as damage, because a lookup by identity could not tell the two apart. A null table skips
        // this.
        if (table) {
            if (trietable_find(*table, o->o_id))
                damaged_record("object identity", o->o_id);
            trietable_add(table, o->o_id, o);
        }
        if (has_contents) {
            // The same table goes down, so identities are compared across nesting levels too.
            // Whether contents are frozen is decided by this container's own type.
            restobjchn(mf, lev, ghostly, o->otyp == ICE_BOX, &o->cobj, OBJ_CONTAINED, table);
            // The recursive call does not know the container, so the back pointers are set once
            // the contents are linked.
            for (obj *content = o->cobj; content; content = content->nobj)
                content->ocontainer = o;
        }
    }
}

void savemonchn(memfile *mf, struct monst *chain, struct level *lev)
{
    mfmagic_set(mf, mfmagic_mchn);
    int32_t count = 0;
    for (struct monst *m = chain; m; m = m->nmon)
        count++;
    mwrite32(mf, count);
    for (struct monst *m = chain; m; m = m->nmon) {
        save_mon(mf, m, lev);
        // Nothing is written for an empty inventory; has_inventory tells restmonchn whether a
        // chain follows.
        if (m->minvent)
            saveobjchn(mf, m->minvent);
    }
}

void restmonchn(memfile *mf, struct level *lev, bool ghostly, struct monst **chainloc)
{
    mfmagic_check(mf, mfmagic_mchn);
    int32_t count = mread_count(mf, INT32_MAX, min_record_bytes, "monster chain length");
    struct monst **tail = chain_tail(chainloc, &monst::nmon);
    for (int32_t i = 0; i < count; i++) {
        bool has_inventory = false;
        struct monst *m = restore_mon(mf, lev, &has_inventory);
        // Cleared before linking, so the chain ends in null after each step and the inventory is
        // appended to an empty list.
        m->nmon = nullptr;
        m->minvent = nullptr;
        m->mw = nullptr;
        *tail = m;
        tail = &m->nmon;
        m->dlevel = lev;
        if (ghostly) {
            uint32_t nid = next_ident();
            add_id_mapping(m->m_id, nid);
            m->m_id = nid;
        }
        if (has_inventory) {
            // With a null table, inventory objects are neither checked for duplicate identities
            // nor recorded.
            restobjchn(mf, lev, ghostly, false, &m->minvent, OBJ_MINVENT, nullptr);
            for (obj *o = m->minvent; o; o = o->nobj)
                o->ocarry = m;
            wield_again(m);
        }
        // Shopkeeper and priest data are handled last, when the monster has its final identity,
        // level and inventory.
        if (m->isshk)
            restshk(m, ghostly);
        if (m->ispriest)
            restpriest(m, ghostly);
    }
}

void savefruitchn(memfile *mf)
{
    mfmagic_set(mf, mfmagic_frch);
    int32_t count = 0;
    // Counts by the same test as the writing loop below; the two must agree or the loader would
    // misread what follows. Identifiers 3, -1 and 5 give a count of 2.
    for (fruit *f = gamestate.fruits.chain; f; f = f->nextf)
        count += f->fid >= 0;
    mwrite32(mf, count);
    for (fruit *f = gamestate.fruits.chain; f; f = f->nextf) {
        if (f->fid < 0)
            continue;
        mtag(mf, f->fid, MTAG_FRUIT);
        mwrite(mf, f->fname, sizeof f->fname);
        mwrite32(mf, f->fid);
    }
}

void loadfruitchn(memfile *mf)
{
    mfmagic_check(mf, mfmagic_frch);
    // The old chain goes first, because the loaded one is built from the head pointer and would
    // otherwise overwrite it.
    free_fruit_chain();
    int32_t count = mread_count(mf, INT32_MAX, fruit_record_bytes, "fruit chain length");
    fruit **tail = &gamestate.fruits.chain;
    for (int32_t i = 0; i < count; i++) {
        // Zeroed memory gives a null nextf, so the fruit can be linked before its fields are read
        // and the chain still ends properly.
        auto *f = static_cast<fruit *>(std::calloc(1, sizeof(fruit)));
        if (!f)
            throw std::bad_alloc();
        *tail = f;
        tail = &f->nextf;
        mread_text(mf, f->fname, sizeof f->fname, "fruit name");
        f->fid = mread32_in(mf, 0, INT32_MAX, "fruit identifier");
    }
}

// Frees contents before their container, by recursion. The caller's pointer is moved on as the
// loop goes and is null at the end; a null chain does nothing.
void free_objchn(obj *&chain)
{
    while (obj *o = chain) {
        chain = o->nobj;
        free_objchn(o->cobj);
        // chain already holds the next object, so nobj can be reused to put this one at the head
        // of the floating list, where dealloc_obj receives it marked OBJ_FREE.
        o->nobj = turnstate.floating_objects;
        turnstate.floating_objects = o;
        o->where = OBJ_FREE;
        dealloc_obj(o);
    }
}

void free_monchn(struct monst *&chain)
{
    while (struct monst *m = chain) {
        chain = m->nmon;
        // The inventory is freed while the monster still exists, as its head pointer is stored in
        // the monster.
        free_objchn(m->minvent);
        dealloc_monst(m);
    }
}
