#pragma once
// Reading: the "read" command and the effects of scrolls and of the spells that act like
// them; recharging, lighting, genocide, punishment, uncursing and the debug creation of
// monsters, which other effects reach as services.

#include "dungeon.h"
#include "messages.h"
#include "zandrel_types.h"

struct obj;
struct monst;

// ---- Reading (read.cpp, read_scroll*.cpp)
int doread(const zd_cmd_arg *arg);
// Applies the effect of the scroll (or scroll-like spell object). *known is set when the
// effect identified the type. 1 when the object is used up already or must be kept by the
// caller; 0 when the caller discovers or names the type and uses the scroll up.
int seffects(obj *sobj, bool *known);
// The magic trap's remove-curse effect: an uncursed scroll's.
void remove_curse_effect();

// ---- Recharging and lighting (read_charge.cpp, read_light.cpp)
// Recharges the object: curse_bless -1 cursed, 0 uncursed, 1 blessed.
void recharge(obj *otmp, int curse_bless);
// Whether the charging prompt offers the object.
bool is_chargeable(const obj *otmp);
// Lights (on) or darkens the area around the hero; obj is the cause (scroll, wand, book) or
// null.
void litroom(bool on, obj *cause);
// The per-square callback of litroom: a non-null val lights the square, null darkens it.
void set_lit(int x, int y, void *val);
void p_glow1(obj *otmp);
void p_glow2(msg_channel msgc, obj *otmp, const char *color);
// The object loses all its charges (not a blessed one).
void stripspe(obj *otmp);
// The over-charged wand explodes in the hero's hands.
void wand_explode(obj *otmp);

// ---- The falling stones of a scroll of earth, whoever reads it (read_scroll_elements.cpp)
struct permonst;
// Forms that falling rocks pass through.
bool earth_passes_through(const permonst *ptr);
// A boulder, or for a confused reader 2..6 rocks.
obj *earth_missile(bool confused);
// The stones fall onto (x, y) and come to rest there unless the floor takes them.
void earth_missile_lands(obj *missile, int x, int y);
// Whether stones can fall on (x, y): open ground that is not the hero's square.
bool earth_can_fall_at(int x, int y);

// ---- Genocide (read_genocide.cpp)
// Bits of do_genocide's how.
inline constexpr int GENO_REAL = 0x1;      // clear: reverse genocide
inline constexpr int GENO_OWN_KIND = 0x2;  // the hero's own species, unasked
inline constexpr int GENO_THRONE = 0x4;    // ordered from a throne
void do_genocide(int how);
// The blessed scroll's genocide of a whole class.
void do_class_genocide();
// Removes every monster of the level.
void do_level_genocide();

// ---- Punishment, uncursing, taming, creation (read_punish.cpp, read_create.cpp)
void punish(obj *sobj);
void unpunish();
void do_uncurse_effect(bool blessed_effect, bool confusable);
void maybe_tame(monst *mtmp, obj *sobj);
// Floods one square within Manhattan distance radius of (cx, cy) with newterrain.
void do_scroll_water(int cx, int cy, int radius, int newterrain);
// The debug command that creates monsters; 1 when any was made.
int create_particular(const zd_cmd_arg *arg);
// Replaces a species that cannot be created by an ordinary one; whether it did.
bool cant_create(int *mtype, bool revival);
