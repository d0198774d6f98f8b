// The timer queue: per-level lists sorted by due turn, where a new timer goes before the ones
// due on the same turn; starting, stopping, running, and following objects between records
// and levels. The save record is in timer_save.cpp, the timer users in timeout_*.cpp.

#include "timer.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>

#include "bury.h"
#include "checkpoint.h"
#include "figurine.h"
#include "gamestate.h"
#include "level_types.h"
#include "menulist.h"
#include "monst_types.h"
#include "obj_types.h"
#include "prompts.h"
#include "revive.h"
#include "save.h"
#include "terrain.h"
#include "timer_internal.h"
#include "zandrel_types.h"

namespace {

// One row of the table below, found by a timer's func_index, so the rows must keep the order of
// the index constants. Both functions receive the timer's arg and its due turn. The cleanup runs
// from stop_timer and obj_stop_timers, not when the timer falls due.
struct timeout_func {
    timeout_proc f;        // runs when the timer falls due
    timeout_proc cleanup;  // runs when the timer is removed early; may be null
    const char *name;
};

// clang-format off
//                                       f              cleanup        name
constexpr timeout_func timeout_funcs[] = {
    /* ROT_ORGANIC   */ {rot_organic,    nullptr,       "rot_organic"},
    /* ROT_CORPSE    */ {rot_corpse,     nullptr,       "rot_corpse"},
    /* REVIVE_MON    */ {revive_mon,     nullptr,       "revive_mon"},
    /* BURN_OBJECT   */ {burn_object,    cleanup_burn,  "burn_object"},
    /* HATCH_EGG     */ {hatch_egg,      nullptr,       "hatch_egg"},
    /* FIG_TRANSFORM */ {fig_transform,  nullptr,       "fig_transform"},
};
// clang-format on
static_assert(std::size(timeout_funcs) == num_timeout_funcs);

// A timer awaiting fixup never matches, because its arg cannot yet be compared with a live object.
bool matches(const timer_element *t, int func_index, const void *arg)
{
    return t->func_index == func_index && t->arg == arg && !t->needs_fixup;
}

bool is_timer_of(const timer_element *t, const obj *otmp)
{
    return t->kind == TIMER_OBJECT && !t->needs_fixup && t->arg == otmp;
}

// Unlinks the timer that *link points at and returns it.
timer_element *unlink_at(timer_element **link)
{
    timer_element *t = *link;
    *link = t->next;
    // The slot that link points at now holds the following timer. A caller that goes on walking
    // must look at the same link again, or it would skip one.
    t->next = nullptr;
    return t;
}

// Undoes the count that start_timer added. It touches the object, so it has to run before any
// function that may free it.
void forget_object(timer_element *t)
{
    if (t->kind == TIMER_OBJECT && !t->needs_fixup)
        static_cast<obj *>(t->arg)->timed--;
}

bool carrier_stays(const monst *carrier)
{
    // Looks the carrier up by address in both chains of travelling monsters; being on neither
    // means it stays with the level.
    for (const monst *chain : {migrating_mons, turnstate.migrating_pets})
        for (const monst *m = chain; m; m = m->nmon)
            if (m == carrier)
                return false;
    return true;
}

}  // namespace

// An object without a level of its own is taken to have its timers on the current level, which may
// itself be null during shutdown.
struct level *timer_level_of(const obj *otmp) { return otmp->olev ? otmp->olev : level; }

namespace {

bool timer_is_local(const timer_element *t)
{
    switch (t->kind) {
    case TIMER_LEVEL: return true;
    case TIMER_GLOBAL: return false;
    // An object timer not yet relinked still lies on the level it was restored with.
    case TIMER_OBJECT: return t->needs_fixup || obj_is_local(static_cast<obj *>(t->arg));
    default: panic("timer_is_local");
    }
}

const char *kind_name(int kind)
{
    switch (kind) {
    case TIMER_LEVEL: return "level";
    case TIMER_GLOBAL: return "global";
    case TIMER_OBJECT: return "object";
    default: return "unknown";
    }
}

}  // namespace

void insert_timer(struct level *lev, timer_element *t)
{
    timer_element **link = &lev->lev_timers;
    // The list must stay sorted, as run_timers looks only at its head.
    while (*link && (*link)->timeout < t->timeout)
        link = &(*link)->next;
    t->next = *link;
    *link = t;
}

// Duplicates are not looked for: a second timer with the same function and arg is simply queued as
// well. Callers that want only one, such as attach_egg_hatch_timeout, stop the old one first. The
// level must not be null.
bool start_timer(struct level *lev, int32_t when, int kind, int func_index, void *arg)
{
    if (func_index < 0 || func_index >= num_timeout_funcs)
        panic("start_timer");
    auto *t = new timer_element{};
    t->arg = arg;
    // The delay becomes an absolute turn: 30 given on turn 100 is stored as 130.
    t->timeout = moves + uint32_t(when);
    t->tid = timer_id++;
    t->kind = int16_t(kind);
    t->func_index = uint8_t(func_index);
    if (kind == TIMER_OBJECT)
        static_cast<obj *>(arg)->timed++;
    insert_timer(lev, t);
    return true;
}

// Removes only the first match, the one due soonest, and returns its absolute due turn, or 0 if
// there was none. Callers can therefore use the result as a yes or no.
int32_t stop_timer(struct level *lev, int func_index, const void *arg)
{
    if (!lev)
        return 0;  // an object on no level has no timer
    for (timer_element **link = &lev->lev_timers; *link; link = &(*link)->next) {
        if (!matches(*link, func_index, arg))
            continue;
        // The due turn is read, the object's count lowered and the cleanup run while the timer
        // still exists; the delete comes last.
        timer_element *t = unlink_at(link);
        forget_object(t);
        int32_t due = int32_t(t->timeout);
        if (timeout_proc cleanup = timeout_funcs[t->func_index].cleanup)
            cleanup(t->arg, due);
        delete t;
        return due;
    }
    return 0;
}

// Gives the same answer as stop_timer but leaves the queue alone. The result is the due turn, not
// the turns remaining.
int32_t report_timer(struct level *lev, int func_index, const void *arg)
{
    if (!lev)
        return 0;
    for (const timer_element *t = lev->lev_timers; t; t = t->next)
        if (matches(t, func_index, arg))
            return int32_t(t->timeout);
    return 0;
}

void run_timers()
{
    // The level is looked at afresh each time: a timer function may queue a timer already due.
    while (level->lev_timers && level->lev_timers->timeout <= moves) {
        // The timer is off the list and off the object's count before its function runs. That
        // function may free the object, as hatch_egg does with a used-up egg, or queue new timers
        // for it.
        timer_element *t = unlink_at(&level->lev_timers);
        forget_object(t);
        // The function gets the turn the timer was due, which can be earlier than the current one.
        // hatch_egg compares the two to tell whether the hatching is on time.
        timeout_funcs[t->func_index].f(t->arg, int32_t(t->timeout));
        delete t;
    }
}

void obj_move_timers(obj *src, obj *dest)
{
    int count = 0;
    for (timer_element *t = timer_level_of(src)->lev_timers; t; t = t->next)
        if (is_timer_of(t, src)) {
            // Only the arg changes, so due turn, id and place in the queue are kept.
            t->arg = dest;
            dest->timed++;
            count++;
        }
    // A mismatch means the object's count and the queue of its level disagree, for instance
    // because a timer lies on another level.
    if (count != src->timed)
        panic("obj_move_timers");
    src->timed = 0;
}

void obj_split_timers(obj *src, obj *dest)
{
    for (timer_element *t = timer_level_of(src)->lev_timers; t; t = t->next)
        if (is_timer_of(t, src))
            start_timer(timer_level_of(dest), int32_t(t->timeout - moves), TIMER_OBJECT,
                        t->func_index, dest);
}

void obj_stop_timers(obj *otmp)
{
    // The count is cleared at once because every timer of the object goes, whatever its function;
    // the loop therefore does not lower it one by one.
    otmp->timed = 0;
    struct level *lev = timer_level_of(otmp);
    if (!lev)
        return;  // the game's levels are already freed, with their timers
    timer_element **link = &lev->lev_timers;
    while (*link) {
        if (!is_timer_of(*link, otmp)) {
            link = &(*link)->next;
            continue;
        }
        timer_element *t = unlink_at(link);
        if (timeout_proc cleanup = timeout_funcs[t->func_index].cleanup)
            cleanup(t->arg, int32_t(t->timeout));
        delete t;
    }
}

// With an obj_id, only that object's timers move; with 0, all timers that do not stay with the old
// level do. Timers due on the same turn come out in reverse order, since each is inserted before
// its equals.
void transfer_timers(struct level *oldlev, struct level *newlev, uint32_t obj_id)
{
    // Without this test a timer could be put back at the very link being examined, and the loop
    // would never end.
    if (oldlev == newlev)
        return;
    timer_element **link = &oldlev->lev_timers;
    while (*link) {
        const timer_element *t = *link;
        bool moving = obj_id ? t->kind == TIMER_OBJECT && !t->needs_fixup &&
                                   static_cast<const obj *>(t->arg)->o_id == obj_id
                             : !timer_is_local(t);
        if (moving)
            insert_timer(newlev, unlink_at(link));
        else
            link = &(*link)->next;
    }
}

bool obj_is_local(const obj *otmp)
{
    switch (otmp->where) {
    case OBJ_FLOOR:
    case OBJ_BURIED: return true;
    // A container's contents share its fate, so the question passes outward until it reaches
    // something not contained.
    case OBJ_CONTAINED: return obj_is_local(otmp->ocontainer);
    case OBJ_MINVENT: return carrier_stays(otmp->ocarry);
    case OBJ_INVENT:
    case OBJ_MIGRATING:
    case OBJ_MAGIC_CHEST: return false;
    default: panic("obj_is_local");
    }
}

bool timer_in_range(const timer_element *t, int range)
{
    // Any range other than timer_range_level selects the timers that do not stay with the level.
    return timer_is_local(t) == (range == timer_range_level);
}

int wiz_timeout_queue(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    char line[256];
    std::snprintf(line, sizeof line, "Current time = %" PRIu32 ".", moves);
    add_menu_txt(&menu, line, MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    add_menu_txt(&menu, "Active timeout queue:", MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    if (!level->lev_timers)
        add_menu_txt(&menu, "<empty>", MI_TEXT);
    else
        add_menu_txt(&menu, "timeout\tid\tkind\tcall", MI_TEXT);
    // Lists only the current level's queue, soonest first; the first column is the due turn, to be
    // compared with the current time above.
    for (const timer_element *t = level->lev_timers; t; t = t->next) {
        std::snprintf(line, sizeof line, " %4" PRIu32 "\t%4" PRIu32 "\t%-6s #%d\t%s(%p)",
                      t->timeout, t->tid, kind_name(t->kind), t->func_index,
                      timeout_funcs[t->func_index].name, t->arg);
        add_menu_txt(&menu, line, MI_TEXT);
    }
    display_menu(&menu, nullptr, PICK_NONE, PLHINT_ANYWHERE, nullptr);
    dealloc_menulist(&menu);
    return 0;
}
