// Checked reading of saved records, and the small forms several records share: coordinates,
// level identifiers, stairways and arrival areas.

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "checkpoint.h"
#include "level.h"
#include "save.h"

namespace {

// Zero rather than a negative number once pos has reached data_end, so that mread_count then
// refuses a count above zero for records of any positive size.
int64_t data_left(const memfile *mf) { return mf->pos < mf->data_end ? mf->data_end - mf->pos : 0; }

}  // namespace

void damaged_record(const char *what, int64_t value)
{
    panic("Damaged game record: %s (%" PRId64 ").", what, value);
}

// Both bounds are themselves allowed. A value outside them ends in damaged_record, so the caller
// can use the result as an index or size without testing it again.
int32_t mread32_in(memfile *mf, int32_t lo, int32_t hi, const char *what)
{
    int32_t value = mread32(mf);
    if (value < lo || value > hi)
        damaged_record(what, value);
    return value;
}

int8_t mread8_in(memfile *mf, int lo, int hi, const char *what)
{
    int8_t value = mread8(mf);
    if (value < lo || value > hi)
        damaged_record(what, value);
    return value;
}

int32_t mread_count(memfile *mf, int32_t limit, int32_t record_bytes, const char *what)
{
    // The count is read first, so data_left measures only what follows it. With 12 bytes left and
    // records of 4 bytes, a count of 3 passes and 4 is refused. The product is taken in 64 bits
    // because two 32-bit factors could overflow.
    int32_t count = mread32(mf);
    if (count < 0 || count > limit || int64_t(count) * record_bytes > data_left(mf))
        damaged_record(what, count);
    return count;
}

void mread_text(memfile *mf, char *buf, int size, const char *what)
{
    // The text takes up its full size in the record, whatever its length. A terminator must lie
    // within those bytes, or later string calls would run past buf.
    mread(mf, buf, size_t(size));
    if (!std::memchr(buf, '\0', size_t(size)))
        damaged_record(what, size);
}

void save_coords(memfile *mf, const coord *c, int n)
{
    // Gathered a chunk at a time: a level's door list alone is 120 coordinates.
    constexpr int chunk = 64;
    uint8_t bytes[2 * chunk];
    // 120 coordinates go out as 64 and then 56, that is 128 and 112 bytes; an n of zero writes
    // nothing.
    for (int first = 0; first < n; first += chunk) {
        const int count = std::min(chunk, n - first);
        for (int i = 0; i < count; i++) {
            bytes[2 * i] = uint8_t(c[first + i].x);
            bytes[2 * i + 1] = uint8_t(c[first + i].y);
        }
        mwrite(mf, bytes, size_t(2 * count));
    }
}

void restore_coords(memfile *mf, coord *c, int n)
{
    for (int i = 0; i < n; i++) {
        c[i].x = mread8_in(mf, 0, map_cols - 1, "coordinate x");
        c[i].y = mread8_in(mf, 0, map_rows - 1, "coordinate y");
    }
}

void restore_unset_coords(memfile *mf, coord *c, int n)
{
    for (int i = 0; i < n; i++) {
        c[i].x = mread8_in(mf, -1, map_cols - 1, "coordinate x");
        c[i].y = mread8_in(mf, -1, map_rows - 1, "coordinate y");
    }
}

void save_d_level(memfile *mf, const d_level *lev)
{
    mwrite8(mf, lev->dnum);
    mwrite8(mf, lev->dlevel);
}

void restore_d_level(memfile *mf, d_level *lev)
{
    lev->dnum = mread8_in(mf, 0, max_dungeons - 1, "dungeon number");
    lev->dlevel = mread8_in(mf, 0, max_dungeon_levels, "level number");
}

void restore_optional_d_level(memfile *mf, d_level *lev)
{
    // The dungeon number has to be read first, since it picks the range for the level: -1 admits
    // only level -1, and a real dungeon only 0 to max_dungeon_levels.
    lev->dnum = mread8_in(mf, -1, max_dungeons - 1, "dungeon number");
    lev->dlevel = mread8_in(mf, lev->dnum < 0 ? -1 : 0, lev->dnum < 0 ? -1 : max_dungeon_levels,
                            "level number");
}

void save_stairway(memfile *mf, const stairway *stairs)
{
    // A missing stairway is written at 0, 0 whatever its fields hold; restore_stairway turns that
    // pair back into the no_stairway values.
    bool exists = stairway_exists(*stairs);
    mwrite8(mf, exists ? stairs->sx : 0);
    mwrite8(mf, exists ? stairs->sy : 0);
    save_d_level(mf, &stairs->tolev);
    mwrite8(mf, stairs->up);
}

void restore_stairway(memfile *mf, stairway *stairs)
{
    stairs->sx = mread8_in(mf, 0, map_cols - 1, "stairway x");
    stairs->sy = mread8_in(mf, 0, map_rows - 1, "stairway y");
    if (stairs->sx == 0 && stairs->sy == 0) {
        stairs->sx = no_stairway_x;
        stairs->sy = no_stairway_y;
    }
    restore_d_level(mf, &stairs->tolev);
    stairs->up = mread8_in(mf, 0, 1, "stairway direction");
}

void save_dest_area(memfile *mf, const dest_area *area)
{
    for (schar field : {area->lx, area->ly, area->hx, area->hy, area->nlx, area->nly, area->nhx,
                        area->nhy})
        mwrite8(mf, field);
}

void restore_dest_area(memfile *mf, dest_area *area)
{
    // In the order save_dest_area writes them: even places are columns and odd ones rows, four to
    // a rectangle. The limits include map_cols and map_rows themselves, because an unset rectangle
    // holds those values.
    schar *fields[] = {&area->lx,  &area->ly,  &area->hx,  &area->hy,
                       &area->nlx, &area->nly, &area->nhx, &area->nhy};
    for (int i = 0; i < 8; i++)
        *fields[i] = i % 2 ? mread8_in(mf, 0, map_rows, "arrival area y")
                           : mread8_in(mf, 0, map_cols, "arrival area x");
    // Either rectangle saved as all zero is unset.
    for (int rect = 0; rect < 8; rect += 4)
        if (!*fields[rect] && !*fields[rect + 1] && !*fields[rect + 2] && !*fields[rect + 3])
            for (int i = rect; i < rect + 4; i++)
                *fields[i] = i % 2 ? map_rows : map_cols;
}
