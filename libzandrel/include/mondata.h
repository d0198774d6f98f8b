#pragma once
// Read-only questions about a species row or a creature: attacks, resistances, body shape,
// movement words, gender, growth forms and name lookup. None of them draws a random number
// or changes the game, except set_mon_data, which changes a creature's form.

#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"

struct obj;

// Sets the creature's form. flag 0 replaces its resistances by the species', 1 adds them,
// -1 leaves them.
void set_mon_data(monst *mon, const permonst *species, int flag);

// ---- Attacks
bool attacktype(const permonst *ptr, int aatyp);
// The first slot of type aatyp and damage adtyp (-1: any damage), or null.
const attack *attacktype_fordmg(const permonst *ptr, int aatyp, int adtyp);
// Whether any slot does damage adtyp; an empty slot counts as physical.
bool dmgtype(const permonst *ptr, int adtyp);
bool ranged_attk(const permonst *ptr);
bool sticks(const permonst *ptr);
// The worst passive damage magr can take from one full attack sequence against mdef.
int max_passive_dmg(const monst *mdef, const monst *magr);

// ---- Resistances and weaknesses of a creature (the hero's gear for youmonst)
bool resists_drli(const monst *mon);
bool resists_magm(const monst *mon);
bool resists_blnd(const monst *mon);
// Whether an attack of type aatyp by magr, with otmp when one is used, can blind mdef.
bool can_blnd(const monst *magr, const monst *mdef, int aatyp, const obj *otmp);
bool poly_when_stoned(const permonst *ptr);
bool hates_silver(const permonst *ptr);

// ---- Body and movement
bool passes_bars(const permonst *ptr);
bool can_track(const permonst *ptr);
// Whether armour of class row armour slips off (sliparm) or is burst (breakarm) by the species.
bool sliparm(const permonst *ptr, const objclass *armour);
bool breakarm(const permonst *ptr, const objclass *armour);
int num_horns(const permonst *ptr);
// The verb for how the species moves, or how it staggers; def when nothing special applies.
const char *locomotion(const permonst *ptr, const char *def);
const char *stagger(const permonst *ptr, const char *def);
// The phrase for the species being burnt by attack mattk.
const char *on_fire(const permonst *ptr, const attack *mattk);

// ---- Identity
// The species number of a row of mons, of the role's quest rows or of the hero's form rows;
// panics for any other pointer.
int monsndx(const permonst *ptr);
// The species a text names, or NON_PM.
int name_to_mon(const char *text);
// 0 male, 1 female, 2 neuter.
int gender(const monst *mon);
int pronoun_gender(const monst *mon);
// The possessive pronoun of pronoun_gender: "his", "her" or "its".
const char *mhis(const monst *mon);
// The species used for racial questions: the hero's race unless polymorphed.
const permonst *raceptr(const monst *mon);
// The 2-bit weapon proficiency at skill unit `unit` of the creature's species.
int mprof(const monst *mon, uint32_t unit);
// The racial base species; quest guardians give their role's species when mode is non-zero.
int genus(int mndx, int mode);

// ---- Growth
int little_to_big(int montype);
int big_to_little(int montype);

// ---- Following the hero
bool levl_follower(const monst *mon);
