#pragma once
// Small facts about places and the hero's form that the trap units share.

#include <cstddef>
#include <cstdint>

#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "prop.h"
#include "terrain_query.h"

// Body parts by their number in the naming tables.
inline constexpr int part_arm = 0, part_foot = 5, part_head = 8, part_leg = 9, part_spine = 12,
                     part_lung = 16, part_stomach = 18, part_body = 22;

inline bool closed_door_at(const struct level *lev, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    return loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED));
}

inline bool in_sokoban(const d_level *dlev)
{
    return dlev->dnum == gamestate.topology.d_sokoban_dnum;
}

inline bool hero_levitates() { return hero_has(LEVITATION); }
inline bool hero_flies() { return hero_has(FLYING); }
inline bool hero_is_blind() { return hero_has(BLINDED); }
inline bool hero_hallucinates() { return hero_has(HALLUC); }

inline bool is_whirly(const permonst *ptr)
{
    return ptr->mlet == McVortex || ptr == &mons[PM_AIR_ELEMENTAL];
}
// Forms that bear traps and webs cannot hold.
inline bool passes_through_traps(const permonst *ptr)
{
    return (ptr->mflags1 & (FlAmorphous | FlUnSolid)) || is_whirly(ptr);
}

// Whether a table of per-kind rows lists the kinds 1, 2, ... in order, one row each.
template <typename Row, size_t N> consteval bool rows_in_kind_order(const Row (&rows)[N])
{
    for (size_t i = 0; i < N; i++)
        if (rows[i].ttyp != int(i) + 1)
            return false;
    return true;
}
