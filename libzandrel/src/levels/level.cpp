// The level record: creating an empty level and scanning a whole level's squares.

#include "level.h"

namespace {

constexpr unsigned altar_sanctum_bit = 16;

void set_no_stairway(stairway &stairs) { stairs = {no_stairway_x, no_stairway_y, {0, 0}, 0}; }

void set_unset_area(dest_area &area)
{
    // The column and row counts are one past the last valid index, so the unset area lies off the
    // map.
    area = {map_cols, map_rows, map_cols, map_rows, map_cols, map_rows, map_cols, map_rows};
}

}  // namespace

struct level *alloc_level(const d_level *levnum)
{
    // The parentheses value-initialise the record, so the fields not set below start as zero or
    // null. With a null levnum the caller must fill in z, as getlev does.
    auto *lev = new struct level();
    if (levnum)
        lev->z = *levnum;
    lev->flags.hero_memory = 1;
    // The subrooms are the tail of the rooms array, not a separate one, so a plain copy of the
    // record would still point into the old level.
    lev->subrooms = &lev->rooms[first_subroom];
    // An hx of -1 ends the list of rooms; the subrooms need their own end mark.
    lev->rooms[0].hx = -1;
    lev->subrooms[0].hx = -1;
    for (stairway *stairs :
         {&lev->upstair, &lev->dnstair, &lev->upladder, &lev->dnladder, &lev->sstairs})
        set_no_stairway(*stairs);
    set_unset_area(lev->updest);
    set_unset_area(lev->dndest);
    return lev;
}

bool has_terrain(const struct level *lev, schar typ)
{
    for (const auto &column : lev->locations)
        for (const rm &square : column)
            if (square.typ == typ)
                return true;
    return false;
}

bool has_sanctum(const struct level *lev, xchar alignmask)
{
    for (const auto &column : lev->locations)
        for (const rm &square : column)
            if (square.typ == ALTAR && (square.flags & altar_sanctum_bit) &&
                (square.flags & unsigned(alignmask)))
                return true;
    return false;
}
