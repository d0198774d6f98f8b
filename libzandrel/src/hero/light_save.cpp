// The light sources' save record: a level's local sources or the game's global ones, read
// back with range and type checked, relinked to their objects and creatures, and freed. A
// source that cannot be relinked is deleted, never left holding an identity as a pointer.

#include <memory>
#include <vector>

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "light.h"
#include "memfile.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_location.h"
#include "obj_types.h"
#include "save.h"
#include "terrain.h"
#include "timer.h"

namespace {

constexpr int32_t light_record_bytes = 14;

uint32_t stored_id(const light_source *ls) { return uint32_t(reinterpret_cast<uintptr_t>(ls->id)); }

// The identity a source is saved under; 0 for a bad type.
int32_t saved_identity(const light_source *ls)
{
    if (ls->flags & LSF_NEEDS_FIXUP)
        return int32_t(stored_id(ls));
    switch (ls->type) {
    case LS_OBJECT: return int32_t(static_cast<const obj *>(ls->id)->o_id);
    case LS_MONSTER: return int32_t(static_cast<const monst *>(ls->id)->m_id);
    default: impossible("write_ls: bad type (%d)", ls->type); return 0;
    }
}

void write_ls(memfile *mf, const light_source *ls)
{
    int32_t id = saved_identity(ls);
    mtag(mf, 2 * id + ls->type, MTAG_LIGHT);
    mwrite32(mf, ls->type);
    mwrite16(mf, ls->range);
    // Which light shines is the display's choice of its last recalculation: not game state.
    mwrite16(mf, int16_t((ls->flags & ~LSF_SHOW) | LSF_NEEDS_FIXUP));
    mwrite32(mf, id);
    mwrite8(mf, ls->x);
    mwrite8(mf, ls->y);
}

bool is_local_source(const light_source *ls, int range)
{
    if (ls->flags & LSF_NEEDS_FIXUP)
        return true;  // still on the level it was restored with
    switch (ls->type) {
    case LS_OBJECT: return obj_is_local(static_cast<const obj *>(ls->id));
    case LS_MONSTER: {
        const auto *mon = static_cast<const monst *>(ls->id);
        return mon != &youmonst && mon->mx < map_cols;
    }
    default: impossible("maybe_write_ls: bad type (%d) [range=%d]", ls->type, range); return true;
    }
}

// Counts (mf null) or writes the sources of the range; the number counted or written.
int maybe_write_ls(memfile *mf, const struct level *lev, int range)
{
    int n = 0;
    for (const light_source *ls = lev->lev_lights; ls; ls = ls->next) {
        if (!ls->id) {
            impossible("maybe_write_ls: no id! [range=%d]", range);
            continue;
        }
        if (is_local_source(ls, range) != (range == timer_range_level))
            continue;
        if (mf)
            write_ls(mf, ls);
        n++;
    }
    return n;
}

std::unique_ptr<light_source> read_ls(memfile *mf)
{
    int32_t type = mread32(mf);
    int16_t range = mread16(mf);
    int16_t flags = mread16(mf);
    int32_t id = mread32(mf);
    int8_t x = mread8(mf);
    int8_t y = mread8(mf);
    if (type != LS_OBJECT && type != LS_MONSTER)
        damaged_record("light source type", type);
    if (range < min_light_range || range > max_light_range)
        damaged_record("light source range", range);
    if (!(flags & LSF_NEEDS_FIXUP))
        damaged_record("light source flags", flags);
    auto ls = std::make_unique<light_source>();
    ls->type = int16_t(type);
    ls->range = range;
    ls->flags = flags;
    ls->id = reinterpret_cast<void *>(uintptr_t(uint32_t(id)));
    ls->x = x;
    ls->y = y;
    return ls;
}

// The object or creature a restored source of lev belongs to, or null after reporting why not.
// A creature's source is restored with the level the creature is on, current or not. A bones
// source that names nothing of its level is damage, and the level is refused.
void *relinked_target(const light_source *ls, bool ghostly, struct level *lev)
{
    uint32_t id = stored_id(ls);
    if (ghostly && !lookup_id_mapping(id, &id))
        damaged_record("bones light source without an id mapping", int64_t(id));
    void *target = ls->type == LS_OBJECT ? static_cast<void *>(find_oid(id))
                                         : static_cast<void *>(find_mid(lev, id, 0x7));
    if (!target && ghostly)
        damaged_record("bones light source's owner", int64_t(id));
    if (!target)
        impossible("relink_light_sources: cant find %c_id %d", ls->type == LS_OBJECT ? 'o' : 'm',
                   int(id));
    return target;
}

}  // namespace

int save_light_sources(memfile *mf, struct level *lev, int range)
{
    mtag(mf, range + 2 * ledger_no(&lev->z), MTAG_LIGHTS);
    int count = maybe_write_ls(nullptr, lev, range);
    mwrite32(mf, count);
    int written = maybe_write_ls(mf, lev, range);
    if (written != count)
        panic("counted %d light sources, wrote %d! [range=%d]", count, written, range);
    return written;
}

void restore_light_sources(memfile *mf, struct level *lev)
{
    int32_t count = mread_count(mf, INT32_MAX, light_record_bytes, "light source count");
    std::vector<std::unique_ptr<light_source>> read;
    read.reserve(size_t(count));
    for (int32_t i = 0; i < count; i++)
        read.push_back(read_ls(mf));
    // In file order after the first source already there, or forming the list.
    light_source **link = lev->lev_lights ? &lev->lev_lights->next : &lev->lev_lights;
    for (auto &ls : read) {
        ls->next = *link;
        *link = ls.release();
        link = &(*link)->next;
    }
}

void relink_light_sources(bool ghostly, struct level *lev)
{
    light_source **link = &lev->lev_lights;
    while (light_source *ls = *link) {
        if (!(ls->flags & LSF_NEEDS_FIXUP)) {
            link = &ls->next;
            continue;
        }
        if (void *target = relinked_target(ls, ghostly, lev)) {
            // Only a lit object puts out its light when it goes: another would leave it behind.
            if (ls->type == LS_OBJECT && !static_cast<const obj *>(target)->lamplit)
                damaged_record("light of an unlit object", static_cast<const obj *>(target)->otyp);
            ls->id = target;
            ls->flags &= ~LSF_NEEDS_FIXUP;
            link = &ls->next;
        } else {
            *link = ls->next;
            delete ls;
        }
    }
}

// As with timers, the objects outlive their sources: they are left unlit, so that freeing them
// later does not look for a source in a list that is gone.
void free_light_sources(struct level *lev)
{
    while (light_source *ls = lev->lev_lights) {
        lev->lev_lights = ls->next;
        if (ls->type == LS_OBJECT && !(ls->flags & LSF_NEEDS_FIXUP))
            static_cast<obj *>(ls->id)->lamplit = 0;
        delete ls;
    }
}
