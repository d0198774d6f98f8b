#pragma once
// A small hand-built dungeon tree for level-generation tests and benchmarks: a 30-level main
// dungeon, the quest branching off level 11 and the floating branch of the vault portal.

inline constexpr int mklev_tree_main_levels = 30;

// Replaces the game's tree and topology with the small tree.
void build_mklev_tree();
// Frees the made levels and the tree.
void free_mklev_tree();
