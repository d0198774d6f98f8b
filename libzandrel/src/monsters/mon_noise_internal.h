#pragma once
// What the two files of the creature noises share: the ways a line is delivered and the
// states the answers look at.

#include <cstdint>

#include "gamestate.h"
#include "prop.h"

struct permonst;

namespace mon_noise {

// "<Monnam> <phrase>" on the voice channel; a null phrase says nothing. Always 1.
int narrate(const monst *mtmp, const char *phrase);
// The line spoken aloud (when the hero can hear). Always 1.
int speak(const char *line);

// The pet's hunger clock has run out; never for a creature without a pet record.
bool pet_hungry(monst *mtmp);
// The pet's hunger clock lies more than 1000 turns ahead.
bool pet_well_fed(monst *mtmp);
inline bool hero_senses(const monst *mtmp) { return (msensem(&youmonst, mtmp) & ordinary_senses) != 0; }

// The conversations of the speaking kinds; each returns the answer's result.
int humanoid_talk(monst *mtmp, const permonst *ptr);
int nurse_talk();
int seduction_talk(monst *mtmp, const permonst *ptr);
int vampire_talk(const monst *mtmp);
int librarian_talk(const monst *mtmp);

}  // namespace mon_noise
