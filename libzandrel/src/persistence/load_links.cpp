// The links between loaded records, checked for a bones level and for a restored game by the
// same rules, with the few that only the dead hero's level obeys. Each level is checked
// against its own timer list, which names only objects of that level (and, on the hero's
// level, what the hero and the migrating monsters carry), so a level's checks read its record
// alone.

#include "load_links.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "light.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "save.h"
#include "shk.h"
#include "terrain_query.h"
#include "timer.h"
#include "trap.h"
#include "you.h"

namespace {

// The object timers of one level's list, by the object each names. The objects that belong
// with the list take theirs out as they are checked; a timer left over names an object that
// lies elsewhere, which would act on it, and free it, from the wrong level.
class list_timers {
public:
    explicit list_timers(struct level *lev) : lev_(lev)
    {
        for (const timer_element *t = lev->lev_timers; t; t = t->next)
            if (t->kind == TIMER_OBJECT && !t->needs_fixup)
                left_[static_cast<const obj *>(t->arg)]++;
    }

    // How many timers of the list name o.
    int take(const obj *o)
    {
        if (left_.empty())
            return 0;  // the usual case, without hashing every object
        const auto found = left_.find(o);
        if (found == left_.end())
            return 0;
        const int timers = found->second;
        left_.erase(found);
        return timers;
    }

    // A timer left over is put back to naming its object by identity, so that freeing the
    // refused records does not clear the count of an object that may already be gone.
    void check_none_left()
    {
        if (left_.empty())
            return;
        uint32_t named = 0;
        for (timer_element *t = lev_->lev_timers; t; t = t->next)
            if (t->kind == TIMER_OBJECT && !t->needs_fixup &&
                left_.contains(static_cast<const obj *>(t->arg))) {
                named = static_cast<const obj *>(t->arg)->o_id;
                t->arg = reinterpret_cast<void *>(intptr_t(named));
                t->needs_fixup = 1;
            }
        damaged_record("timer of an object off its level", named);
    }

private:
    struct level *lev_;
    std::unordered_map<const obj *, int> left_;
};

bool has_light_source(const struct level *lev, const obj *o)
{
    for (const light_source *ls = lev->lev_lights; ls; ls = ls->next)
        if (ls->type == LS_OBJECT && ls->id == o)
            return true;
    return false;
}

bool is_tied_leash(const obj *o) { return o->otyp == LEASH && o->leashmon; }

struct link_rules {
    list_timers &timers;
    // The level whose light sources a lit object needs, or null where lights are not checked.
    const struct level *lights = nullptr;
    // A bones level: every leash was let go before it was saved.
    bool leashes_let_go = false;
};

// Only a carried object is worn; a billed one, used up, waits for payment on no square.
enum class placement { lying, carried, billed };

// A lit object whose light the file does not hold, or an object that counts other timers than
// those that name it (moving or merging it checks the count), is damage; light and count are
// mended first, so that freeing the refused records does not look for that light or those
// timers. A billed object had its burning and timers ended when it was billed, and nothing
// saves the light or a timer of an object that lies nowhere.
void check_object_links(obj *chain, const link_rules &rules, placement where)
{
    for (obj *o = chain; o; o = o->nobj) {
        const int timers = rules.timers.take(o);
        if (where == placement::billed && (o->lamplit || timers || o->timed)) {
            o->lamplit = 0;
            o->timed = int8_t(timers);
            damaged_record("billed object lit or timed", o->otyp);
        }
        if (rules.lights && o->lamplit && !has_light_source(rules.lights, o)) {
            o->lamplit = 0;
            damaged_record("lit object without its light", o->otyp);
        }
        if (timers != o->timed) {
            o->timed = int8_t(timers);
            damaged_record("object's timer count", timers);
        }
        // A tied one would look for its monster at every step of the hero who picks it up.
        if (rules.leashes_let_go && is_tied_leash(o))
            damaged_record("leash tied in a bones file", o->leashmon);
        if (where != placement::carried && o->owornmask)
            damaged_record("worn bits of an object nobody carries", o->owornmask);
        check_object_links(o->cobj, rules, placement::lying);
    }
}

// A worm number names one body of the level's worms.
void check_worms(const struct level *lev)
{
    bool worm_taken[max_worms] = {};
    for (const struct monst *m = lev->monlist; m; m = m->nmon)
        if (m->wormno && (!lev->wtails[m->wormno] || std::exchange(worm_taken[m->wormno], true)))
            damaged_record("monster's worm without its body", m->wormno);
}

void check_level_objects(struct level *lev, const link_rules &rules)
{
    check_object_links(lev->objlist, rules, placement::lying);
    check_object_links(lev->buriedobjlist, rules, placement::lying);
    check_object_links(lev->billobjs, rules, placement::billed);
    for (struct monst *m = lev->monlist; m; m = m->nmon)
        check_object_links(m->minvent, rules, placement::carried);
}

// The hero holds every tied leash, each on a leashed monster of the hero's level, and every
// leashed monster there is held by one of them.
void check_leashes(const struct level *lev)
{
    std::unordered_map<uint32_t, int> held;
    for (const obj *o = invent; o; o = o->nobj)
        if (is_tied_leash(o))
            held[uint32_t(o->leashmon)]++;
    for (const struct monst *m = lev->monlist; m; m = m->nmon) {
        const auto found = held.find(m->m_id);
        const int leashes = found == held.end() ? 0 : std::exchange(found->second, 0);
        if (leashes != (m->mleashed && !m->deadmonster ? 1 : 0))
            damaged_record("leashed monster and its leash", m->m_id);
    }
    for (const auto &[id, leashes] : held)
        if (leashes)
            damaged_record("leash tied to no leashed monster", id);
}

// What holds the hero is on the hero's square: a trap of its kind, or lava. A block of ice
// and cooled rock leave nothing else to show.
void check_hero_hold(struct level *lev)
{
    if (!u.utrap)
        return;
    const trap *t = t_at(lev, u.ux, u.uy);
    const int kind = t ? int(t->ttyp) : int(NO_TRAP);
    bool held = false;
    switch (u.utraptype) {
    case UTT_BEAR_TRAP: held = kind == BEAR_TRAP; break;
    case UTT_PIT: held = kind == PIT || kind == SPIKED_PIT; break;
    case UTT_WEB: held = kind == WEB; break;
    case UTT_LAVA: held = is_lava(lev, u.ux, u.uy); break;
    case UTT_IN_FLOOR: case UTT_IN_ICE: held = true; break;
    default: break;
    }
    if (!held)
        damaged_record("hero held by nothing on its square", int(u.utraptype));
}

// The hero's level: its list holds the timers of what the hero and the migrating monsters
// carry too, as the save wrote them with the game.
void check_hero_level(struct level *lev)
{
    list_timers timers(lev);
    const link_rules rules{timers};
    check_level_objects(lev, rules);
    check_object_links(invent, rules, placement::carried);
    check_object_links(u.magicchestobjs, rules, placement::lying);
    for (struct monst *m = migrating_mons; m; m = m->nmon)
        check_object_links(m->minvent, rules, placement::carried);
    timers.check_none_left();
    check_worms(lev);
    check_leashes(lev);
    check_hero_hold(lev);
    check_hero_shops(lev);
}

}  // namespace

void check_bones_links(struct level *lev)
{
    list_timers timers(lev);
    check_level_objects(lev, {timers, lev, true});
    timers.check_none_left();
    for (const struct monst *m = lev->monlist; m; m = m->nmon)
        if (m->mleashed)
            damaged_record("monster leashed in a bones file", m->m_id);
    check_worms(lev);
}

void check_restored_links(const level_set &kept)
{
    for (int ledger = 1, last = maxledgerno(); ledger <= last; ledger++) {
        struct level *lev = levels[ledger];
        if (!lev || lev == level || kept[size_t(ledger)])
            continue;
        list_timers timers(lev);
        check_level_objects(lev, {timers});
        timers.check_none_left();
        check_worms(lev);
    }
    check_hero_level(level);
}
