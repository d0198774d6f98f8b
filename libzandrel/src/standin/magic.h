#pragma once
// Stand-ins for artifacts.

#include <cstdint>

#include "zandrel_types.h"
#include "read.h"
#include "zap.h"  // the magic that has landed, for the callers that still reach it here


// Command handlers of magic; until they land each takes no time and does nothing.
int docast(const zd_cmd_arg *arg);
int dopray(const zd_cmd_arg *arg);
int dosacrifice(const zd_cmd_arg *arg);
int dovspell(const zd_cmd_arg *arg);

// ---- What the turn loop and the debug commands use of magic
void age_spells();
void prayer_done();

// ---- Artifacts as object creation and names use them
struct obj;
struct level;
enum rng : int;

struct obj;
struct monst;
// Brings the corpse back to life; the monster, or null when it stays dead. The stand-in makes
// a plain monster of the corpse's species where the corpse (or whoever holds it) is, and uses
// the corpse up.
monst *revive(obj *corpse);

struct coord;
// Rebuilds the monster whose traits the object stores at *cc; null when none could be made.
// The stand-in makes a fresh monster of the stored species there, as peaceful as it was.
monst *montraits(obj *item, coord *cc);


// ---- What worn and carried items grant, as the equipment slots ask
// Recomputes the hero's supernatural abilities; none exists until the spell list lands.
void update_supernatural_abilities();

// ---- What the thunderstorms use of rays


// ---- What weapon hits call of artifacts, rays and potions.
struct monst;

// ---- What traps and erosion use of elemental item destruction


// ---- What the "teleport" command uses of spells
// Whether the supernatural ability (a negative spell id) is in the hero's spell list.
bool supernatural_ability_available(int ability);
// Casts the spell of the slot; the stand-in casts nothing and takes no time.
int spelleffects(int spell, bool atme, const zd_cmd_arg *arg);


// ---- What throwing uses of rays
// A boomerang's flight; the monster it hit, &youmonst when it came back, or null. The
// stand-in boomerang comes straight back to the hero's hand.
monst *boomhit(obj *otmp, int dx, int dy);

// ---- What wands use of locks, digging, breaking wands and reflection
// A flash of light at the monster; non-zero when it had an effect. The stand-in has none.
int flash_hits_mon(monst *mtmp, obj *otmp);
// A digging beam or spell from the user; the stand-in digs nothing.
void zap_dig(monst *user, obj *otmp, int dx, int dy, int dz);
// Whether the creature reflects; with fmt ("... %s %s!": possessive, item) it says what did.
// The stand-in knows no reflecting creature.
bool mon_reflects(monst *mon, const char *fmt);
// The hero's reflection message: fmt takes text and the reflecting item's name.
void ureflects(const char *fmt, const char *text);
// The hero's skill level (0..5) in the school of the spell book type; Basic until spells land.
int spell_skill_level(int booktype);

// ---- What invoking uses of the Book of the Dead
// Reading (or, with invoked, invoking) the Book of the Dead; the stand-in does nothing.
void deadbook(obj *book, bool invoked);

// ---- What dipping uses of object polymorph
// Studies the spellbook; the stand-in learns nothing and takes no time.
int study_book(obj *spellbook, const zd_cmd_arg *arg);

// ---- What writing on an altar sets off
// The altar's god is angered by the hero's act at (x, y); the stand-in god takes no notice.
void altar_wrath(int x, int y);

// ---- What enlightenment asks of prayer and the gods
// Whether the hero could safely pray now, filling turnstate.pray; the stand-in judges by the
// prayer timeout alone and prints nothing.
bool can_pray(bool praying);
