// Stand-ins for level generation: a level whose only feature is the up staircase the hero
// starts on.

#include "levels.h"

#include "gamestate.h"
#include "level.h"
#include "save.h"

namespace {

constexpr xchar standin_stairs_x = 10;
constexpr xchar standin_stairs_y = 10;

}  // namespace

struct level *mklev(const d_level *levnum)
{
    struct level *&slot = levels[ledger_no(levnum)];
    if (slot)
        return slot;
    slot = alloc_level(levnum);
    slot->upstair = {standin_stairs_x, standin_stairs_y, {0, 0}, 1};
    slot->locations[standin_stairs_x][standin_stairs_y].typ = STAIRS;
    return slot;
}

// No stand-in level is the water level.
void save_waterlevel(memfile *) {}

void restore_waterlevel(memfile *, struct level *) {}

void free_waterlevel() {}
