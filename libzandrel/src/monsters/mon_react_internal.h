#pragma once
// What the monster-reaction units share: how the hero perceives a monster, as their messages
// ask it.

#include "gamestate.h"
#include "monst_types.h"
#include "prop.h"

// The hero sees the monster (or its worm tail).
inline bool hero_sees_mon(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }
// The hero perceives the monster by any sense.
inline bool hero_spots_mon(const monst *mon) { return msensem(&youmonst, mon) != 0; }
// The monster stands on the hero's level.
inline bool on_hero_level(const monst *mon) { return mon->dlevel == level; }
