#pragma once
// Monster creation: makemon and the random species choice, peacefulness, the alignment value
// of a kill, mimic disguises, starting inventories, birth counts, growth and cloning.

#include "dungeon.h"
#include "monst_types.h"
#include "rng.h"

struct level;
struct obj;

// ---- Creation flags of makemon
inline constexpr int MKMON_EMPTY_HANDED = 0x0001;
inline constexpr int MKMON_NO_WAIT = 0x0002;
inline constexpr int MKMON_PET_EXT = 0x0004;
inline constexpr int MKMON_MINION_EXT = 0x0008;
inline constexpr int MKMON_HOSTILE = 0x0010;
inline constexpr int MKMON_UNNAMED = 0x0020;
inline constexpr int MKMON_UNCOUNTED = 0x0040;
inline constexpr int MKMON_WATER_OK = 0x0080;
inline constexpr int MKMON_NEARBY_OK = 0x0100;
inline constexpr int MKMON_RNG_SPECIES_LEVEL = 0x0800;
inline constexpr int MKMON_RNG_ALL_LEVEL = 0x1000;
inline constexpr int MKMON_CREATE_EFFECT = 0x2000;

// A creature of species ptr (null: a random one) on lev at (x, y); (79, 21) asks for a random
// square. Null when nothing was created. The record returned may differ from the one first
// allocated when naming reallocated it.
monst *makemon(const permonst *ptr, struct level *lev, int x, int y, int mmflags);

// ---- Species choice (makemon_species.cpp)
// A random species suited to level dlev, drawn on stream; null when 999 tries found none.
const permonst *rndmonst(const d_level *dlev, enum rng stream);
// A random species of monster class mclass; ignoreflags may hold G_NOGEN and the Zuvizade bits.
const permonst *mkclass(const d_level *dlev, char mclass, int ignoreflags, enum rng stream);
// Kept for its callers; the species choice keeps no state between calls.
void reset_rndmonst(int mndx);
// The experience level of a new monster of species ptr on level dlev.
int adj_lev(const d_level *dlev, const permonst *ptr);
// Fixed hit points of a golem species, 0 for any other.
int golemhp(int mndx);
// Whether a new monster of the species is peaceful towards the hero (main stream).
bool peace_minded(const permonst *ptr);
// Sets the alignment-record change the hero receives for killing mtmp.
void set_malign(monst *mtmp);
// Whether ptr is the elemental native to the elemental plane dlev.
bool is_home_elemental(const d_level *dlev, const permonst *ptr);

// ---- Disguises and creation around the hero (makemon_mimic.cpp)
// Chooses a disguise for a mimic on lev; nothing for a null monster.
void set_mimic_sym(monst *mtmp, struct level *lev, enum rng stream);
// Creates cnt monsters (species mptr, or random) around the hero; whether the hero senses one.
bool create_critters(int cnt, const permonst *mptr);
// Applies a bag of tricks.
void bagotricks(obj *bag);

// ---- Starting inventory (makemon_inv.cpp)
void m_initweap(struct level *lev, monst *mtmp, enum rng stream);
void m_initinv(monst *mtmp, enum rng stream);
// Gives the monster a new object of type otyp; its enchantment, or 0 when none was made.
int mongets(monst *mtmp, int otyp, enum rng stream);
// Gives the monster a stack of 3 + rn2(oquan) missiles; whether the stack merged.
bool m_initthrow(monst *mtmp, int otyp, int oquan, enum rng stream);
void mkmonmoney(monst *mtmp, int32_t amount, enum rng stream);
// The type an item of otyp becomes in Zuvizade (drawn on rng_superior_item).
int superioritem(const monst *mon, int otyp);
// A minion species of lawful alignment; an Angel only when it serves a lawful god.
bool is_lawful_minion(monst *mtmp);

// ---- Births, growth and cloning (makemon_grow.cpp)
int mbirth_limit(int mndx);
// Whether a monster of the species may be created; tally counts the birth, ghostly marks a
// monster coming from a bones level.
bool propagate(int mndx, bool tally, bool ghostly);
// Growth after a kill of victim (or a level-raising effect when null); the species afterwards,
// or null when growing killed the monster.
const permonst *grow_up(monst *mtmp, monst *victim);
// Splits mon in two; x 0 asks for a square next to it. The clone, or null.
monst *clone_mon(monst *mon, xchar x, xchar y);

// ---- Level kinds and light that the creation and death rules share (makemon_species.cpp)
bool dlev_in_sokoban(const d_level *dlev);
bool dlev_is_rogue(const d_level *dlev);
// The radius of the light a creature of the species carries, 0 for none.
int emitted_light_radius(const permonst *ptr);
