#pragma once
// Monsters that change level: migration to another level, the followers that leave with the
// hero, their arrival, and the catch-up of the turns a monster spent away.

#include <cstdint>

#include "dungeon.h"
#include "monst_types.h"

// Where a migrating monster arrives (monst::xyloc); any other value counts as random.
enum arrival_kind : xchar {
    ARRIVE_RANDOM = 0,
    ARRIVE_APPROX_XY = 1,
    ARRIVE_EXACT_XY = 2,
    ARRIVE_UPSTAIR = 3,
    ARRIVE_DNSTAIR = 4,
    ARRIVE_UPLADDER = 5,
    ARRIVE_DNLADDER = 6,
    ARRIVE_SSTAIRS = 7,
    ARRIVE_PORTAL = 8,
    ARRIVE_NEAR_HERO = 9,
};

// Sends the monster to the level of ledger number tolev, to arrive by kind xyloc at cc (or
// near its present square when cc is null).
void migrate_to_level(monst *mtmp, xchar tolev, xchar xyloc, const coord *cc);
// The hero's followers on the current level leave with the hero (tame ones only with
// pets_only, quietly but for the Amulet).
void keepdogs(bool pets_only);
// The followers, then the monsters migrating to this level, arrive.
void losedogs();
// One arriving monster is put on the current level; with_you it came along with the hero.
void mon_arrive(monst *mtmp, bool with_you);
// Every living monster of the current level moved last on this turn.
void update_mlstmv();
// The monster ages by the turns that passed without it being simulated.
void mon_catchup_elapsed_time(monst *mtmp, int32_t nmv);
