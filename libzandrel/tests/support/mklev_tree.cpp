// The small dungeon tree of the level-generation tests.

#include "mklev_tree.h"

#include <cstring>

#include "dungeon.h"
#include "gamestate.h"
#include "save.h"

namespace {

void add_dungeon(int dnum, const char *name, int levels, int ledger, int depth)
{
    dungeon &d = gamestate.dungeons[dnum];
    d = dungeon{};
    // The entry was just zeroed, so copying one byte less than the array holds keeps the name
    // terminated.
    std::strncpy(d.dname, name, sizeof d.dname - 1);
    d.entry_lev = 1;
    d.num_dunlevs = xchar(levels);
    d.ledger_start = ledger;
    d.depth_start = depth;
}

}  // namespace

void build_mklev_tree()
{
    n_dgns = 3;
    add_dungeon(0, "The Radodev Irevi", mklev_tree_main_levels, 0, 1);
    // The ledger start is the number of levels before the dungeon, so the quest has ledgers 31 to
    // 35. Its depth of 12 follows from branching off level 11.
    add_dungeon(1, "The Quest", 5, mklev_tree_main_levels, 12);
    add_dungeon(2, "Vive Vivudi", 1, mklev_tree_main_levels + 5, 20);
    auto *quest = new branch{nullptr, 1, BRANCH_STAIR, {0, 11}, {1, 1}, 0};
    // The vault's branch floats until a level generation places its upper end.
    auto *knox = new branch{nullptr, 2, BRANCH_PORTAL, {xchar(n_dgns), 0}, {2, 1}, 0};
    branches = quest;
    quest->next = knox;
    dgn_topology &t = gamestate.topology;
    t = {};
    t.d_oracle_level = {0, 6};
    t.d_medusa_level = {0, mklev_tree_main_levels};
    t.d_stronghold_level = {0, 27};
    t.d_knox_level = {2, 1};
    // Only dungeons 0 to 2 exist, so 14 matches none of them.
    t.d_tower_dnum = t.d_sokoban_dnum = t.d_mines_dnum = 14;
    t.d_quest_dnum = 1;
}

void free_mklev_tree()
{
    // The made levels go first, while the tree that describes them still stands; empty ledgers are
    // skipped.
    for (int i = 0; i < max_ledgers; i++)
        if (levels[i])
            freelev(i);
    free_dungeon();
    n_dgns = 0;
    gamestate.topology = {};
}
