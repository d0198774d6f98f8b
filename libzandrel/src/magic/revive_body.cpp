// Bringing a corpse back as its monster: where it can rise, the substitutes for species that
// cannot return as themselves, a ghost drawn back into its body, and the monster rebuilt
// from the traits a corpse or statue keeps. The messages of a revival are revive.cpp's.

#include "revive.h"

#include "checkpoint.h"
#include "display.h"
#include "do_name.h"
#include "dog.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "mthrowu.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "shk.h"
#include "teleport_pos.h"
#include "worn.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns a corpse into a living monster and removes the corpse only once that has worked. revive()
// finds a square, then makes a substitute, rebuilds the stored monster through montraits or makes
// a new one, and afterwards settles ghost, name, quest leader and health. A failure before the
// monster exists returns null and leaves the corpse where it was. Several helpers may hand back a
// different monster pointer, so the latest one must be carried forward.
constexpr int revival_flags = MKMON_EMPTY_HANDED | MKMON_NO_WAIT | MKMON_UNCOUNTED;
// Unlike a true revival, a substitute is made without MKMON_UNCOUNTED.
constexpr int substitute_flags = MKMON_EMPTY_HANDED | MKMON_NO_WAIT;

// The level an object belongs to; the states in which an object has no level are fatal.
struct level *object_dlevel(const obj *o)
{
    // This receives the place of the outermost container, so a corpse in a sack in a monster's
    // pack counts as being in that pack.
    int where;
    const monst *carrier = get_container_location(o, &where, nullptr);
    switch (where) {
    case OBJ_INVENT: return level;
    case OBJ_MINVENT: return carrier->dlevel;
    case OBJ_FLOOR:
    case OBJ_BURIED: return o->olev;  // contents share their container's level
    case OBJ_ONBILL: panic("Object on bill in object_dlevel");
    case OBJ_MIGRATING: panic("Migrating object in object_dlevel");
    default: panic("Object is nowhere in object_dlevel");
    }
}

// Whether a corpse in a container may rise from it: not locked in, not deep, not in a
// statue, and from a bag of holding only now and then.
bool container_lets_out(const obj *corpse)
{
    int where, depth;
    get_container_location(corpse, &where, &depth);
    if (depth > 2)
        return false;
    // Walks outwards from the innermost container to the one that lies in no other; a single lock
    // or statue on the way keeps the corpse in.
    for (const obj *c = corpse->ocontainer;; c = c->ocontainer) {
        if (c->olocked || c->otyp == STATUE)
            return false;
        if (c->where != OBJ_CONTAINED)
            break;
    }
    // Only the container directly around the corpse is tested, and a bag of holding lets it out
    // once in 40 tries.
    return corpse->ocontainer->otyp != BAG_OF_HOLDING || !rn2(40);
}

// Where the corpse would rise; false when it cannot.
bool rising_square(const obj *corpse, xchar *x, xchar *y)
{
    if (corpse->where == OBJ_CONTAINED) {
        if (!container_lets_out(corpse))
            return false;
        return get_obj_location(corpse, x, y, CONTAINED_TOO);
    }
    return get_obj_location(corpse, x, y, 0);
}

monst *ghost_of(const obj *corpse, struct level *lev)
{
    // The extra bytes hold a monster id only under this kind of attachment, and they must be long
    // enough for the copy below.
    if (corpse->oattached != ATTACHED_MONSTER_ID || corpse->oxlth < int(sizeof(uint32_t)))
        return nullptr;
    uint32_t mid;
    // Copying the bytes avoids reading an integer from an address that may not be aligned for it.
    std::memcpy(&mid, obj_extra(const_cast<obj *>(corpse)), sizeof mid);
    for (monst *m = lev->monlist; m; m = m->nmon)
        if (!m->deadmonster && m->m_id == mid && m->data == &mons[PM_GHOST])
            return m;
    return nullptr;
}

void scale_for_eaten(monst *mon, const obj *corpse)
{
    // Only current health shrinks, with a floor of 1 so that the monster never rises dead; mhpmax
    // stays whole, which marks it as wounded in the revival message.
    if (corpse->oeaten)
        mon->mhp = std::max<int32_t>(1, eaten_stat(mon->mhp, corpse));
}

monst *make_substitute(int mtype, struct level *lev, int x, int y, const obj *corpse)
{
    monst *mon = makemon(&mons[mtype], lev, x, y, substitute_flags);
    if (!mon)
        return nullptr;
    // Health is fixed before the scaling, so a substitute from a partly eaten corpse can have
    // fewer than 100 points out of a maximum of 100.
    mon->mhp = mon->mhpmax = 100;
    mon_adjust_speed(mon, 2, nullptr);
    scale_for_eaten(mon, corpse);
    return mon;
}

void remove_corpse(obj *corpse, struct level *lev)
{
    switch (corpse->where) {
    case OBJ_FLOOR: {
        // The position is kept because delobj may destroy the corpse before the square is redrawn.
        const int x = corpse->ox, y = corpse->oy;
        delobj(corpse->quan > 1 ? splitobj(corpse, 1) : corpse);
        if (lev == level)
            newsym(x, y);
        break;
    }
    case OBJ_CONTAINED: {
        // Only one corpse of a stack is spent: from three, one is split off and two stay in the
        // container.
        obj *one = corpse->quan > 1 ? splitobj(corpse, 1) : corpse;
        obj_extract_self(one);
        obfree(one, nullptr);
        break;
    }
    case OBJ_INVENT: useup(corpse); break;
    case OBJ_MINVENT: m_useup(corpse->ocarry, corpse); break;
    default: panic("revive");
    }
}

bool is_leader(const monst *mon)
{
    return mon->data->msound == MsLeader || mon->m_id == u.quest_status.leader_m_id;
}

}  // namespace

monst *revive(obj *corpse)
{
    if (corpse->otyp != CORPSE || corpse->corpsenm < 0 || corpse->corpsenm >= num_species)
        return nullptr;
    xchar x, y;
    if (!rising_square(corpse, &x, &y))
        return nullptr;
    struct level *lev = object_dlevel(corpse);
    int mtype = corpse->corpsenm;
    // A buried monster doesn't block the square. When another one does, the nearest fitting spot
    // is used, and without one the revival fails.
    if (monst *there = lev->monsters[x][y]; there && !there->mburied) {
        coord free_spot;
        if (!enexto(&free_spot, lev, x, y, &mons[mtype]))
            return nullptr;
        x = free_spot.x;
        y = free_spot.y;
    }

    monst *mon;
    monst *ghost = nullptr;
    int ghost_tameness = 0;
    // cant_create gets the address of mtype and can replace the species, so the substitute is made
    // from the changed value. This branch passes over the stored traits, ghost and name.
    if (cant_create(&mtype, true)) {
        mon = make_substitute(mtype, lev, x, y, corpse);
    } else {
        if (corpse->oxlth && corpse->oattached == ATTACHED_MONSTER) {
            coord at{x, y};
            mon = montraits(corpse, &at);
            if (mon && mon->mtame && !mon->isminion)
                wary_dog(mon, true);
        } else {
            mon = makemon(&mons[mtype], lev, x, y, revival_flags);
        }
        if (!mon)
            return nullptr;
        // Looked up only after a monster was made, so that a failed revival doesn't cost the ghost
        // its existence.
        if ((ghost = ghost_of(corpse, lev))) {
            if (msensem(&youmonst, ghost))
                pline(msgc_consequence, "%s is suddenly drawn into its former body!",
                      Monnam(ghost));
            // Tameness is read before mondead; from then on the ghost pointer serves only as a
            // sign that there was one.
            ghost_tameness = ghost->mtame;
            mondead(ghost);
            // The stored id now belongs to a dead monster, so the link is cut.
            corpse->oattached = ATTACHED_NONE;
        }
        if (const char *name = obj_name(corpse))
            mon = christen_monst(mon, name);
        if (is_leader(mon)) {
            // The quest's record must follow the leader back to life, including a possibly new id.
            u.quest_status.leader_is_dead = 0;
            u.quest_status.leader_m_id = mon->m_id;
        }
        scale_for_eaten(mon, corpse);
    }
    // Only the substitute can still be missing here, as the other branch has already returned on
    // null.
    if (!mon)
        return nullptr;

    mon->mrevived = 1;
    if (ghost) {
        if (ghost_tameness) {
            // Taming may fail, and then the monster stays as it was made. When it works, the
            // ghost's own tameness replaces the value tamedog set.
            if (monst *tame = tamedog(mon, nullptr)) {
                mon = tame;
                mon->mtame = schar(ghost_tameness);
            }
        }
        mon->mconf = 1;
    }
    // Comes last because name, traits and eaten state are read from the corpse above.
    remove_corpse(corpse, lev);
    return mon;
}

// Works with two monsters: a fresh one that makemon places on the level, and a copy carrying the
// stored traits. The copy takes over everything tied to the map and the present moment, then
// replaces the fresh one.
monst *montraits(obj *item, coord *cc)
{
    if (!item->oxlth || item->oattached != ATTACHED_MONSTER)
        panic("montraits() called without a monster to restore");
    // This copy belongs to the function until replmon takes it, so the failure paths below must
    // free it.
    monst *copy = get_mtraits(item, true);
    if (!copy)
        return nullptr;
    // The traits are outside input: a species out of range is refused like a broken copy.
    if (copy->orig_mnum < 0 || copy->orig_mnum >= num_species ||
        (copy->mhpmax <= 0 && !is_rider(&mons[copy->orig_mnum]))) {
        dealloc_monst(copy);
        return nullptr;
    }
    const permonst *species = &mons[copy->orig_mnum];
    struct level *lev = object_dlevel(item);
    monst *fresh = makemon(species, lev, cc->x, cc->y, revival_flags);
    if (!fresh) {
        dealloc_monst(copy);
        return nullptr;
    }
    copy->data = species;
    // A Rider is let through even with a stored maximum of 0; with a fresh maximum of 80 it would
    // get 80, while a stored 120 would stay.
    if (is_rider(species) && fresh->mhpmax > copy->mhpmax)
        copy->mhpmax = fresh->mhpmax;
    copy->mhp = copy->mhpmax;
    // The stored inventory pointer is replaced by that of the fresh monster.
    copy->minvent = fresh->minvent;
    if (!copy->m_id)
        copy->m_id = fresh->m_id;
    // Level, position and worm number must match the fresh monster, which is the one registered on
    // the map.
    copy->dlevel = lev;
    copy->mx = fresh->mx;
    copy->my = fresh->my;
    copy->mw = fresh->mw;
    copy->wormno = fresh->wormno;
    copy->misc_worn_check = fresh->misc_worn_check;
    copy->weapon_check = fresh->weapon_check;
    copy->mtrapseen = fresh->mtrapseen;
    copy->mundetected = fresh->mundetected;
    copy->mburied = fresh->mburied;
    copy->mflee = fresh->mflee;
    copy->mfleetim = fresh->mfleetim;
    copy->mlstmv = fresh->mlstmv;
    copy->m_ap_type = fresh->m_ap_type;
    copy->mappearance = fresh->mappearance;
    copy->mux = mu_unknown_x;
    copy->muy = mu_unknown_y;
    // States from the moment of death end here; otherwise the monster could come back trapped,
    // leashed, asleep or blind.
    copy->meating = 0;
    copy->mtrapped = 0;
    copy->mleashed = 0;
    copy->msleeping = 0;
    copy->mcanmove = 1;
    copy->mfrozen = 0;
    copy->mavenge = 0;
    copy->mblinded = 0;
    copy->mcansee = 1;
    copy->mstun = 0;
    copy->mconf = 0;
    // Cancellation is lifted except for species with a seduction attack, which keep the stored
    // state.
    if (!dmgtype(species, AdSeduce) && !dmgtype(species, AdSex))
        copy->mcan = 0;
    // The swap must follow the copying above, since fresh is given up here.
    replmon(fresh, copy);
    return copy;
}
