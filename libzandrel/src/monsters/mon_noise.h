#pragma once
// A creature's answer when the hero talks to it or it makes itself heard: an animal noise, a
// spoken line, or the specialist conversation of its kind (shopkeepers, priests, the Oracle,
// quest characters, bribing demons, cursing monsters and player-monsters).

struct monst;

// mtmp answers by its species' sound: 1 when something happened, 0 when it stayed silent
// (or the hero cannot hear).
int domonnoise(monst *mtmp);
// Whether the creature can react at all: it can move and is awake.
bool mon_can_respond(const monst *mtmp);
