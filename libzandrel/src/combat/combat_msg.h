#pragma once
// The message channel of every combat message, from who fought whom as far as the hero
// knows their attitudes, and from the outcome.

#include "messagechannel.h"

struct monst;

enum monster_attitude : int {
    matt_hostile = 0,  // hostile, or not known to be peaceful
    matt_knownpeaceful = 1,
    matt_knowntame = 2,
    matt_player = 3,
    matt_notarget = 4,
};

enum combatresult : int {
    cr_miss = 0,
    cr_hit = 1,
    cr_immune = 2,  // it hit but had no effect
    cr_resist = 3,  // the effect was partly resisted
    cr_kill = 4,
    cr_kill0 = 5,  // a second kill result; differs from cr_kill only for a tame victim
};

// How the hero knows mtmp: the hero itself for &youmonst, no target for null, peaceful or
// tame only when the hero senses it; hostile otherwise.
monster_attitude monster_known_attitude(const monst *mtmp);

// The channel of a message about magr acting on mdef with outcome cr. Either may be null
// or &youmonst; a kill result needs a defender.
msg_channel combat_msgc(const monst *magr, const monst *mdef, combatresult cr);

struct obj;

// ---- Verbs of blows (combat_msg_verbs.cpp): second person when the hero strikes.
// A silly verb for a hallucinating hero.
const char *halluhitverb(bool uhit);
// The verb for magr (the hero for &youmonst) hitting with otmp.
const char *weaphitmsg(const obj *otmp, const monst *magr);
// The verb for mtmp hitting bare-handed.
const char *barehitmsg(const monst *mtmp);
