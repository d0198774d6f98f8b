// The saved chains: objects (with their contents, recursively), monsters (with their
// inventories) and the fruit names, and freeing whole chains.

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "bones.h"

#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mon.h"
#include "mon_cham.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "options.h"
#include "permonst.h"
#include "priest.h"
#include "role.h"
#include "save.h"
#include "shk.h"
#include "trie.h"

namespace {

// The fewest bytes one saved object or monster can take, to bound a chain's count by the
// data left.
constexpr int32_t min_record_bytes = 4;
constexpr int32_t fruit_record_bytes = 36;
constexpr int32_t os_wep_bit = 1 << 11;

// Light sources whose age is their fuel, not their creation turn.
bool age_is_fuel(const obj *o)
{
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

bool on_map_grid(const obj *o) { return o->where == OBJ_FLOOR || o->where == OBJ_BURIED; }

// The fruit chain of the bones file being loaded: its slime molds name their fruit by it.
std::vector<fruit> bones_fruits;

// A bones slime mold takes this game's identifier for the fruit of the same name.
void map_bones_fruit(obj *o)
{
    for (const fruit &f : bones_fruits)
        if (f.fid == o->spe) {
            char name[sizeof f.fname];
            std::memcpy(name, f.fname, sizeof name);
            o->spe = fruitadd(name);
            return;
        }
    impossible("no old fruit?");
}

// What a bones level's objects need: new identities, and ages moved on by the turns the
// level lay unvisited.
void renumber_bones_object(obj *o, const struct level *lev, bool frozen)
{
    uint32_t nid = next_ident();
    add_id_mapping(o->o_id, nid);
    o->o_id = nid;
    if (o->otyp == SLIME_MOLD)
        map_bones_fruit(o);
    if (!frozen && !age_is_fuel(o))
        o->age += int32_t(moves) - lev->lastmoves;
}

template <typename T>
T **chain_tail(T **head, T *T::*next)
{
    while (*head)
        head = &((*head)->*next);
    return head;
}

// Reads the next object of a chain and links it at *tail. It is off the free chain and in
// its chain before its record is checked, so that a damaged one is freed with the chain.
obj *read_chained_object(memfile *mf, int where, obj **tail, bool *has_contents)
{
    int8_t saved_where = OBJ_FREE;
    obj *o = restore_obj(mf, has_contents, &saved_where);
    // The new object is the free chain's first; it leaves it at once.
    extract_nobj(o, &turnstate.floating_objects, nullptr, OBJ_FREE);
    o->where = int8_t(where);
    o->cobj = nullptr;
    o->bypass = 0;
    *tail = o;
    if (saved_where != where)
        damaged_record("object chain", saved_where);
    if (on_map_grid(o) && !isok_position(o->ox, o->oy))
        damaged_record("object position", o->ox * 256 + o->oy);
    return o;
}

int sign_of(int value) { return (value > 0) - (value < 0); }

// How a monster of a bones level feels about this game's hero.
bool bones_peacefulness(const permonst *ptr)
{
    if (ptr->mlet == McUnicorn)
        return sign_of(u.ualign.type) == sign_of(ptr->maligntyp);
    if ((ptr->mflags2 & FlOrcKind) && urace.malenum == PM_ELF)
        return false;
    return peace_minded(ptr);
}

// A monster of a bones level joins this game: a new identity, counted among those born (a
// species that may not be born again is marked for removal), and this hero's standing. Where
// it saw the dead hero tells nothing of this one: a monster that stepped there would stand
// where it believes the hero is.
void adopt_bones_monster(struct monst *m)
{
    uint32_t nid = next_ident();
    add_id_mapping(m->m_id, nid);
    m->m_id = nid;
    m->mux = mu_unknown_x;
    m->muy = mu_unknown_y;
    if (!propagate(monsndx(m->data), true, true))
        m->mhpmax = defunct_monster_hp;
    if (!m->isshk)
        m->mpeaceful = bones_peacefulness(m->data);
    set_malign(m);
    restore_cham(m);
}

// Finds the monster's wielded weapon again by its slot bit.
void wield_again(struct monst *mon)
{
    for (obj *o = mon->minvent; o; o = o->nobj)
        if (o->owornmask & os_wep_bit)
            mon->mw = o;
    if (!mon->mw)
        impossible("bad monster weapon restore");
}

template <typename Keep>
void read_fruit_records(memfile *mf, Keep keep)
{
    mfmagic_check(mf, mfmagic_frch);
    int32_t count = mread_count(mf, INT32_MAX, fruit_record_bytes, "fruit chain length");
    for (int32_t i = 0; i < count; i++) {
        fruit f{};
        mread_text(mf, f.fname, sizeof f.fname, "fruit name");
        f.fid = mread32_in(mf, 0, INT32_MAX, "fruit identifier");
        keep(f);
    }
}

}  // namespace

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
    obj **tail = chain_tail(chainloc, &obj::nobj);
    for (int32_t i = 0; i < count; i++) {
        bool has_contents = false;
        obj *o = read_chained_object(mf, where, tail, &has_contents);
        tail = &o->nobj;
        o->olev = lev;
        if (ghostly)
            renumber_bones_object(o, lev, frozen);
        if (table) {
            if (trietable_find(*table, o->o_id))
                damaged_record("object identity", o->o_id);
            trietable_add(table, o->o_id, o);
        }
        if (has_contents) {
            restobjchn(mf, lev, ghostly, o->otyp == ICE_BOX, &o->cobj, OBJ_CONTAINED, table);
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
        if (m->minvent)
            saveobjchn(mf, m->minvent);
    }
}

void restmonchn(memfile *mf, struct level *lev, bool ghostly, struct monst **chainloc,
                trietable **table)
{
    mfmagic_check(mf, mfmagic_mchn);
    int32_t count = mread_count(mf, INT32_MAX, min_record_bytes, "monster chain length");
    struct monst **tail = chain_tail(chainloc, &monst::nmon);
    for (int32_t i = 0; i < count; i++) {
        monst_marks marks;
        struct monst *m = restore_mon(mf, lev, &marks);
        m->nmon = nullptr;
        m->minvent = nullptr;
        m->mw = nullptr;
        *tail = m;
        tail = &m->nmon;
        m->dlevel = lev;
        if (ghostly)
            adopt_bones_monster(m);
        if (marks.inventory) {
            restobjchn(mf, lev, ghostly, false, &m->minvent, OBJ_MINVENT, table);
            for (obj *o = m->minvent; o; o = o->nobj)
                o->ocarry = m;
        }
        if (marks.weapon)
            wield_again(m);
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
    free_fruit_chain();
    fruit **tail = &gamestate.fruits.chain;
    read_fruit_records(mf, [&tail](const fruit &read) {
        auto *f = static_cast<fruit *>(std::calloc(1, sizeof(fruit)));
        if (!f)
            throw std::bad_alloc();
        *f = read;
        *tail = f;
        tail = &f->nextf;
    });
}

void load_bones_fruits(memfile *mf)
{
    bones_fruits.clear();
    read_fruit_records(mf, [](const fruit &read) { bones_fruits.push_back(read); });
}

void forget_bones_fruits() { bones_fruits.clear(); }

void free_objchn(obj *&chain)
{
    while (obj *o = chain) {
        chain = o->nobj;
        free_objchn(o->cobj);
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
        free_objchn(m->minvent);
        dealloc_monst(m);
    }
}
