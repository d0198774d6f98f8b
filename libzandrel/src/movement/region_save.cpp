// The regions' save record: written field by field, read back with every count, index and
// length checked, since a game record may come from outside. A damaged record ends the
// restore instead of reaching the callback table or an allocation with a wild value.

#include <cstdlib>
#include <cstring>

#include "checkpoint.h"
#include "gamestate.h"
#include "region.h"
#include "save.h"

namespace {

// No level holds more regions, rectangles, monsters or message bytes than these.
constexpr int32_t max_saved_regions = 4096;
constexpr int16_t max_saved_rects = 1024;
constexpr int16_t max_saved_monsters = map_cols * map_rows;
constexpr int16_t max_saved_message = 1024;

// The fixed part of one saved region: box, three 32-bit fields, nrects, seven 16-bit fields,
// n_monst, three bytes and the two message lengths.
constexpr int32_t fixed_region_bytes = 4 + 12 + 2 + 14 + 2 + 3 + 4;

void write_rect(memfile *mf, const zdrect &r)
{
    mwrite8(mf, r.lx);
    mwrite8(mf, r.ly);
    mwrite8(mf, r.hx);
    mwrite8(mf, r.hy);
}

zdrect read_rect(memfile *mf)
{
    zdrect r;
    r.lx = mread8(mf);
    r.ly = mread8(mf);
    r.hx = mread8(mf);
    r.hy = mread8(mf);
    return r;
}

int16_t message_length(const char *msg)
{
    return msg ? int16_t(std::strlen(msg) + 1) : 0;
}

int32_t data_left(const memfile *mf) { return mf->data_end - mf->pos; }

// A 16-bit count of items of item_bytes each: not negative, at most limit, and not more
// than the data left can hold.
int16_t read_count16(memfile *mf, int16_t limit, int32_t item_bytes, const char *what)
{
    const int16_t n = mread16(mf);
    if (n < 0 || n > limit || int32_t(n) * item_bytes > data_left(mf))
        damaged_record(what, n);
    return n;
}

int16_t read_callback(memfile *mf, const char *what)
{
    const int16_t index = mread16(mf);
    if (index < no_region_callback || index >= region_callback_count)
        damaged_record(what, index);
    return index;
}

void *zalloc(size_t bytes)
{
    void *p = std::calloc(1, bytes ? bytes : 1);
    if (!p)
        panic("Memory allocation failure.");
    return p;
}

char *read_message(memfile *mf, int16_t length)
{
    if (!length)
        return nullptr;
    auto *text = static_cast<char *>(zalloc(size_t(length)));
    mread(mf, text, size_t(length));
    text[length - 1] = '\0';
    return text;
}

void write_region(memfile *mf, const region *reg)
{
    write_rect(mf, reg->bounding_box);
    mwrite32(mf, int32_t(reg->attach_2_m));
    mwrite32(mf, reg->effect_id);
    mwrite32(mf, reg->arg);
    mwrite16(mf, reg->nrects);
    for (int i = 0; i < reg->nrects; i++)
        write_rect(mf, reg->rects[i]);
    for (int16_t field : {reg->ttl, reg->expire_f, reg->can_enter_f, reg->enter_f,
                          reg->can_leave_f, reg->leave_f, reg->inside_f})
        mwrite16(mf, field);
    mwrite16(mf, reg->n_monst);
    mwrite8(mf, reg->player_flags);
    mwrite8(mf, reg->attach_2_u);
    mwrite8(mf, reg->visible);
    for (int i = 0; i < reg->n_monst; i++)
        mwrite32(mf, int32_t(reg->monsters[i]));
    const int16_t enter_len = message_length(reg->enter_msg);
    const int16_t leave_len = message_length(reg->leave_msg);
    mwrite16(mf, enter_len);
    mwrite16(mf, leave_len);
    if (enter_len)
        mwrite(mf, reg->enter_msg, size_t(enter_len));
    if (leave_len)
        mwrite(mf, reg->leave_msg, size_t(leave_len));
}

region *read_region(memfile *mf, struct level *lev, int32_t elapsed)
{
    // Each allocation is owned before the next read, so a damaged record that ends the
    // restore leaves nothing unowned: reg is linked to the level at once.
    auto *reg = static_cast<region *>(zalloc(sizeof(region)));
    lev->regions[lev->n_regions++] = reg;
    reg->lev = lev;
    reg->bounding_box = read_rect(mf);
    reg->attach_2_m = uint32_t(mread32(mf));
    reg->effect_id = mread32(mf);
    reg->arg = mread32(mf);
    reg->nrects = read_count16(mf, max_saved_rects, 4, "region rectangle count");
    reg->rects = static_cast<zdrect *>(zalloc(sizeof(zdrect) * size_t(reg->nrects)));
    for (int i = 0; i < reg->nrects; i++)
        reg->rects[i] = read_rect(mf);
    reg->ttl = mread16(mf);
    reg->expire_f = read_callback(mf, "region expire callback");
    reg->can_enter_f = read_callback(mf, "region can-enter callback");
    reg->enter_f = read_callback(mf, "region enter callback");
    reg->can_leave_f = read_callback(mf, "region can-leave callback");
    reg->leave_f = read_callback(mf, "region leave callback");
    reg->inside_f = read_callback(mf, "region inside callback");
    reg->n_monst = read_count16(mf, max_saved_monsters, 4, "region monster count");
    reg->max_monst = reg->n_monst;
    reg->player_flags = mread8(mf);
    reg->attach_2_u = mread8(mf) != 0;
    reg->visible = mread8(mf) != 0;
    reg->monsters = static_cast<uint32_t *>(zalloc(sizeof(uint32_t) * size_t(reg->n_monst)));
    for (int i = 0; i < reg->n_monst; i++)
        reg->monsters[i] = uint32_t(mread32(mf));
    const int16_t enter_len = read_count16(mf, max_saved_message, 1, "region enter message");
    const int16_t leave_len = read_count16(mf, max_saved_message, 1, "region leave message");
    if (int32_t(enter_len) + leave_len > data_left(mf))
        damaged_record("region message length", int32_t(enter_len) + leave_len);
    reg->enter_msg = read_message(mf, enter_len);
    reg->leave_msg = read_message(mf, leave_len);
    if (reg->ttl >= 0)
        reg->ttl = int16_t(reg->ttl > elapsed ? reg->ttl - elapsed : 0);
    return reg;
}

// Keeps only the monsters that came along with a bones level, under their new identifiers.
void remap_bones_monsters(region *reg)
{
    for (int i = 0; i < reg->n_monst;) {
        uint32_t new_id;
        if (lookup_id_mapping(reg->monsters[i], &new_id)) {
            reg->monsters[i++] = new_id;
            continue;
        }
        reg->monsters[i] = reg->monsters[reg->n_monst - 1];
        reg->n_monst--;
    }
}

}  // namespace

void save_regions(memfile *mf, struct level *lev)
{
    mfmagic_set(mf, mfmagic_regi);
    mtag(mf, ledger_no(&lev->z), MTAG_REGION);
    mwrite32(mf, int32_t(save_encode_32(moves, int32_t(moves), int32_t(moves))));
    mwrite32(mf, lev->n_regions);
    for (int i = 0; i < lev->n_regions; i++)
        write_region(mf, lev->regions[i]);
}

void rest_regions(memfile *mf, struct level *lev, bool ghostly)
{
    free_regions(lev);
    mfmagic_check(mf, mfmagic_regi);
    const uint32_t saved_at =
        save_decode_32(uint32_t(mread32(mf)), int32_t(moves), int32_t(moves));
    int64_t elapsed = ghostly ? 0 : int64_t(moves) - int64_t(saved_at);
    if (elapsed < 0)
        elapsed = 0;
    if (elapsed > INT16_MAX)
        elapsed = INT16_MAX;
    const int32_t count =
        mread_count(mf, max_saved_regions, fixed_region_bytes, "region count");
    if (count) {
        lev->regions = static_cast<region **>(zalloc(sizeof(region *) * size_t(count)));
        lev->max_regions = count;
    }
    for (int i = 0; i < count; i++)
        read_region(mf, lev, int32_t(elapsed));
    if (!ghostly)
        return;
    for (int i = lev->n_regions - 1; i >= 0; i--) {
        region *reg = lev->regions[i];
        reg->player_flags = int8_t((reg->player_flags & ~PF_HERO_INSIDE) | PF_NOT_BY_HERO);
        remap_bones_monsters(reg);
    }
}
