#pragma once
// The noises of a hurt, frightened or unhappy creature (growling, yelping, whimpering) and a
// hungry pet's begging.

struct monst;

// The verb for the creature's angry noise ("growl", "roar", ...), by its species' sound.
const char *growl_sound(const monst *mtmp);
// The creature growls, yelps or whimpers where the hero can hear it, which interrupts the
// hero and wakes monsters nearby (farthest for a growl); silent creatures make no noise.
void growl(monst *mtmp);
void yelp(monst *mtmp);
void whimper(monst *mtmp);
// A hungry pet that eats meat or plants asks for food: an animal makes its usual noise, a
// speaking creature says so.
void beg(monst *mtmp);
