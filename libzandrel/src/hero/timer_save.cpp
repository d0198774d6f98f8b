// The timer queue's save record: a level's local timers or the game's global ones, read back
// with every field checked, relinked to their objects once all objects exist, and freed.

#include <memory>
#include <vector>

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "memfile.h"
#include "obj_location.h"
#include "obj_types.h"
#include "save.h"
#include "timer_internal.h"
#include "trie.h"

namespace {

constexpr int32_t timer_record_bytes = 16;

void write_timer(memfile *mf, const timer_element *t)
{
    mtag(mf, int32_t(t->tid), MTAG_TIMER);
    mwrite32(mf, int32_t(t->tid));
    mwrite32(mf, int32_t(t->timeout));
    int32_t arg;
    switch (t->kind) {
    case TIMER_LEVEL:
    case TIMER_GLOBAL: arg = int32_t(reinterpret_cast<intptr_t>(t->arg)); break;
    case TIMER_OBJECT:
        // One not yet relinked still holds the saved identity.
        arg = t->needs_fixup ? int32_t(reinterpret_cast<intptr_t>(t->arg))
                             : int32_t(static_cast<const obj *>(t->arg)->o_id);
        break;
    default: panic("write_timer");
    }
    mwrite32(mf, arg);
    mwrite16(mf, t->kind);
    mwrite8(mf, int8_t(t->func_index));
    mwrite8(mf, t->kind == TIMER_OBJECT ? 1 : 0);
}

// One record. A kind or function index out of range, or a relink flag that does not fit the
// kind, is a damaged record: a later run must never call outside the function table. Every
// function acts on an object, so a timer of another kind would hand one its number.
std::unique_ptr<timer_element> read_timer(memfile *mf, bool ghostly, int32_t adjust)
{
    auto tid = uint32_t(mread32(mf));
    auto timeout = uint32_t(mread32(mf));
    int32_t arg = mread32(mf);
    int16_t kind = mread16(mf);
    auto func_index = uint8_t(mread8(mf));
    auto needs_fixup = uint8_t(mread8(mf));
    if (kind != TIMER_OBJECT)
        damaged_record("timer kind", kind);
    if (func_index >= num_timeout_funcs)
        damaged_record("timer function", func_index);
    if (needs_fixup != 1)
        damaged_record("timer relink flag", needs_fixup);
    auto t = std::make_unique<timer_element>();
    t->tid = tid;
    t->timeout = ghostly ? timeout + uint32_t(adjust) : timeout;
    t->arg = reinterpret_cast<void *>(intptr_t(arg));
    t->kind = kind;
    t->func_index = func_index;
    t->needs_fixup = needs_fixup;
    return t;
}

obj *find_timer_object(uint32_t id, trietable **table)
{
    if (table && *table)
        return static_cast<obj *>(trietable_find(*table, id));
    return find_oid(id);
}

}  // namespace

int save_timers(memfile *mf, struct level *lev, int range)
{
    mtag(mf, int32_t(int8_t(range + 2 * ledger_no(&lev->z))), MTAG_TIMERS);
    if (range == timer_range_global)
        mwrite32(mf, int32_t(timer_id));
    int32_t count = 0;
    for (const timer_element *t = lev->lev_timers; t; t = t->next)
        count += timer_in_range(t, range);
    mwrite32(mf, count);
    for (const timer_element *t = lev->lev_timers; t; t = t->next)
        if (timer_in_range(t, range))
            write_timer(mf, t);
    return count;
}

void restore_timers(memfile *mf, struct level *lev, int range, bool ghostly, int32_t adjust)
{
    if (range == timer_range_global)
        timer_id = uint32_t(mread32(mf));
    int32_t count = mread_count(mf, INT32_MAX, timer_record_bytes, "timer count");
    std::vector<std::unique_ptr<timer_element>> read;
    read.reserve(size_t(count));
    for (int32_t i = 0; i < count; i++)
        read.push_back(read_timer(mf, ghostly, adjust));
    // Inserted last first, each before equal ones, the list keeps the saved order.
    for (auto it = read.rbegin(); it != read.rend(); ++it)
        insert_timer(lev, it->release());
}

void relink_timers(bool ghostly, struct level *lev, trietable **table)
{
    for (timer_element *t = lev->lev_timers; t; t = t->next) {
        if (!t->needs_fixup)
            continue;
        if (t->kind != TIMER_OBJECT)
            panic("relink_timers 2");
        uint32_t id = uint32_t(reinterpret_cast<intptr_t>(t->arg));
        if (ghostly && !lookup_id_mapping(id, &id))
            damaged_record("relink_timers 1: unmapped o_id", int64_t(id));
        obj *otmp = find_timer_object(id, table);
        if (!otmp)
            damaged_record("cant find o_id", int64_t(id));
        t->arg = otmp;
        t->needs_fixup = 0;
    }
}

// The objects outlive their timers here (a level frees its timers first, and the hero's
// inventory outlives every level), so their counts are cleared: freeing them later must not
// look for timers in a list that is gone.
void free_timers(struct level *lev)
{
    while (timer_element *t = lev->lev_timers) {
        lev->lev_timers = t->next;
        if (t->kind == TIMER_OBJECT && !t->needs_fixup)
            static_cast<obj *>(t->arg)->timed = 0;
        delete t;
    }
}
