#pragma once
// The hero's progress through the quest (u.quest_status): whether the leader finds the hero
// worthy, expulsion from the quest, the texts on reaching its special levels, the leave to
// go down from the home level, and the milestones of touching the artifact, killing the
// nemesis and bringing the artifact home.

#include "dungeon.h"
#include "obj_types.h"

// 1 when the hero's alignment is pure enough for the quest, 0 when not yet, -1 when the hero
// has converted. With talk, debug mode explains why and offers to fix the record.
int is_pure(bool talk);
// Sends the hero out of the quest at the end of the action; with seal, for good (the home
// level's portal goes at once, the far one when the hero arrives through it).
void expulsion(bool seal);
// The texts of arriving on the quest's home, locate or goal level from orig_lev.
void onquest(const d_level *orig_lev);
// Whether the hero may go below the home level; with verbose the refusal is explained.
bool ok_to_quest(bool verbose);
// The nemesis has died; the quest artifact has entered the hero's inventory. Each speaks
// the first time only.
void nemdead();
void artitouch();
// The leader thanks the hero; otmp is the artifact handed over (null: none, as when the
// hero comes back with the Amulet).
void finish_quest(obj *otmp);
// One more visit to the goal level or talk with the nemesis, counted in made_goal's three
// bits up to most_goal_visits.
inline constexpr unsigned most_goal_visits = 7;
void count_goal_visit();
// Notes whether the nemesis is fighting the hero (in_battle); other monsters are ignored.
void quest_stat_check(monst *mtmp);
