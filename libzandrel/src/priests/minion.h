#pragma once
// Minions and demons: the species a god or a demon sends, the minion a god sends against the
// hero, the band a summoner calls up, and the bribe a peaceful demon asks for safe passage.

#include <cstdint>

#include "dungeon.h"
#include "you.h"

struct monst;
struct permonst;

// The word gods and demons use for a creature of ptr: "mortal", "demon", "construct",
// "creature" (only with allow_creature), an undead word or the species name.
const char *mortal_or_creature(const permonst *ptr, bool allow_creature);
// Asks how much gold the hero offers mtmp and gives it; the amount given, 0 for none.
int32_t bribe(monst *mtmp);
// A peaceful demon demands gold for safe passage: true when it left or let the hero pass,
// false when it turned hostile.
bool demon_talk(monst *mtmp);

// ---- Species choice; each is NON_PM when none suits.
// A random lawful minion that is not a lord.
int lminion();
// The Archon, or lminion() when the Archon is gone.
int llord();
// A plain demon suited to level dlev, of the alignment sign of atyp (any for A_NONE).
int ndemon(const d_level *dlev, aligntyp atyp);
// A demon lord of the alignment sign, else ndemon on the hero's level.
int dlord(aligntyp atyp);
// A demon prince of the alignment sign, else dlord.
int dprince(aligntyp atyp);

// The alignment byte that a priest's or minion's extension begins with; null without one.
aligntyp *served_alignment(monst *mon);

// A god of alignment sends a hostile minion next to the hero, announced when talk is set.
void summon_minion(aligntyp alignment, bool talk);
// mon (null: the hero's surroundings, as the Wizard would) summons demons or minions next to
// the hero; dlev must be the summoner's level.
void msummon(monst *mon, const d_level *dlev);
