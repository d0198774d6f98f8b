#pragma once
// What the level-change units share: the record of one change from the old level.

#include "dungeon.h"

struct level_change {
    d_level from;
    schar old_depth, new_depth;
    bool was_in_wtower;
    bool new_dungeon;
    bool from_trapdoor;
};

// The messages and happenings of arriving at the new level; made when it was just
// generated, forgotten when the hero had lost its map.
void arrival_messages(const level_change &change, bool made, bool forgotten);
