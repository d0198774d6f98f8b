#pragma once
// Potions and the hero's timed troubles: the setters of the timeouts of confusion, stun,
// sickness, vomiting, blindness and hallucination, healing, drinking, dipping and alchemy,
// and the vapours and shattering of a broken potion.

#include <cstdint>

#include "zandrel_types.h"

struct obj;
struct monst;

// ---- Timeouts (the low 24 bits of an intrinsic word; the top 8 are reasons)

// Stores val in the low 24 bits of *which, keeping the reasons: 16777215 at most, and a
// negative value stores 0.
void set_itimeout(uint32_t *which, int64_t val);
// Adds incr to the low 24 bits of *which with the same limits.
void incr_itimeout(uint32_t *which, int64_t incr);
// The saturated value those two store.
uint32_t capped_timeout(int64_t val);

// Set the timeout of a trouble (0 ends it), with its message when talk is set.
void make_confused(int32_t xtime, bool talk);
void make_stunned(int32_t xtime, bool talk);
void make_vomiting(int32_t xtime, bool talk);
void make_blinded(int32_t xtime, bool talk);
// Whether the hallucination visibly changed (the screen was redrawn).
bool make_hallucinated(int32_t xtime, bool talk);
// Sickness of the kinds in type (1 food poisoning, 2 illness): starts or worsens it when
// xtime > 0, cures those kinds otherwise; cause is the killer text of a later death.
void make_sick(int32_t xtime, const char *cause, bool talk, int type);

// Heals nhp hit points, raising the maximum by nxtra when the total passes it; optionally
// cures sickness and blindness.
void healup(int nhp, int nxtra, bool curesick, bool cureblind);
// Tells the player that the item did nothing visible: text (msgc_hint), or the strange-feeling
// line when text is null or the beginner option is set; then offers to name the type and
// uses the item up.
void strange_feeling(obj *otmp, const char *text);
// "Your <eye(s)> momentarily <verb>." with the verb for one eye or two.
void eyepline(const char *verb_one_eye, const char *verb_two_eyes);

// ---- Drinking

// The "drink" command; 1 when time passed.
int dodrink(const zd_cmd_arg *arg);
// Drinks one carried potion; 1, or 0 for a potion without an effect (not used up).
int dopotion(obj *otmp);
// The potion's effect: -1 to go on to identification, 1 when the potion is already gone,
// 0 for a type without an effect.
int peffects(obj *otmp);
// A djinni comes out of a smoky potion or a magic lamp.
void djinni_from_bottle(obj *otmp);
// A random word for a bottle.
const char *bottlename();
// Splits the creature (the hero for youmonst) in two; the copy, or null. heater, when given,
// is whose heat did it.
monst *split_mon(monst *mon, monst *heater);

// ---- Dipping

// The "dip" command; 1 when time passed.
int dodip(const zd_cmd_arg *arg);
// The potion type from mixing o1 into o2, 0 for none. May draw on rng_main and identify.
int mixtype(obj *o1, obj *o2);

// ---- Broken potions

// The hero breathes the vapours of the potion, which the caller disposes of.
void potionbreathe(obj *potion);
// The potion shatters on mon (youmonst for the hero), thrown or swung by magr (may be null);
// the potion is freed.
void potionhit(monst *mon, obj *potion, monst *magr);
