#pragma once
// Object creation: random objects of a class or of the level's class mix, objects of a given
// type with their class-specific random state, corpses, statues, gold and tree fruit; and the
// object rules creation depends on (weight, curse state, splitting stacks, corpse timers and
// their slowing on ice, what can burn or rot). Every random draw names its stream; the few
// draws that the game makes on the main stream whatever stream a caller passes are noted
// where they happen, since replay depends on them.

#include <cstdint>

#include "obj_types.h"
#include "rng.h"

struct level;
struct monst;
struct permonst;

// ---- Creation

// A new free object of type otyp on lev: with init its class's random state, with artif a
// chance of becoming a random artifact. Null only for a type of an unknown class.
obj *mksobj(struct level *lev, int otyp, bool init, bool artif, enum rng stream);
// The bare object of the type, with the temporary identity 1.
obj *mksobj_basic(struct level *lev, int otyp);
// The same; the object stays temporary and is never saved.
obj *mktemp_sobj(struct level *lev, int otyp);
// A random object of class oclass, or (oclass 0) of a class drawn from the level's table.
obj *mkobj(struct level *lev, int oclass, bool artif, enum rng stream);
// A random type of class oclass, weighted by the table (gems by the level's ledger number,
// spellbooks checked against its depth), made with init.
obj *mkobj_of_class(struct level *lev, int oclass, bool artif, enum rng stream);
obj *mkobj_at(int oclass, struct level *lev, int x, int y, bool artif, enum rng stream);
obj *mksobj_at(int otyp, struct level *lev, int x, int y, bool init, bool artif,
               enum rng stream);
// A corpse or statue of mtmp's species (or ptr's, or a random one) at (x, y); (79, 21) puts it
// somewhere random. A given monster is stored in the object.
obj *mkcorpstat(int objtype, struct monst *mtmp, const struct permonst *ptr, struct level *lev,
                int x, int y, bool init, enum rng stream);
// mkcorpstat on the hero's level on the main stream, then named when name is not null.
obj *mk_named_object(int objtype, const struct permonst *ptr, int x, int y, const char *name);
// An object named after a random entry of the score list, placed at (x, y).
obj *mk_tt_object(struct level *lev, int objtype, int x, int y);
// A gold pile at (x, y): amount, or a random amount when it is 0 or less; gold already on the
// square absorbs it. Returns the pile.
obj *mkgold(int32_t amount, struct level *lev, int x, int y, enum rng stream);
// One of the five tree fruits at (x, y) of the hero's level, all on the main stream.
obj *rnd_treefruit_at(int x, int y);

// A type from first to last inclusive, weighted by the table's probabilities.
int rnd_class(int first, int last, enum rng stream);
// A random species for the level: rndmonst, else any species that may be generated there.
int rndmonnum(const d_level *dlev, enum rng stream);
// 1 plus the run of rn2(3) == 0 draws on the stream, at most 10.
int rne3(enum rng stream);

// ---- Stacks and shops

// Splits n objects off the stack into a new object right after it; n must be 1 .. quan - 1
// and the stack must hold no contents.
obj *splitobj(obj *otmp, int32_t n);
// Bills a copy of the unpaid object instead of the object itself, which becomes free of
// charge.
void bill_dummy_object(obj *otmp);

// ---- Weight and curse state

// The object's weight with its contents, clamped to the owt field's range.
int32_t weight(obj *otmp);
void bless(obj *otmp);
void unbless(obj *otmp);
void curse(obj *otmp);
void uncurse(obj *otmp);
// An object neither blessed nor cursed is, with chance 1/chance, blessed or cursed (both
// draws on stream).
void blessorcurse(obj *otmp, int chance, enum rng stream);
// +1 blessed, -1 cursed, 0 otherwise.
int bcsign(const obj *otmp);

// ---- Corpses

// Starts a corpse's rot or revive timer (main stream); lizards and lichens get none.
void start_corpse_timeout(obj *corpse);
// Re-checks the corpse timers on (x, y) of lev (with do_buried the buried objects too):
// rotting slows on ice and speeds up again elsewhere.
void obj_ice_effects(struct level *lev, int x, int y, bool do_buried);
// The age a corpse will have once it leaves the ice.
int32_t peek_at_iced_corpse_age(const obj *corpse);

bool is_flammable(const obj *otmp);
// The species a corpse, statue, figurine, egg or tin names, or null when it names none.
const struct permonst *species_of(const obj *otmp);
// Ammunition and missiles made in stacks: arrows, ya, bolts, darts and shuriken.
bool is_multigen(int otyp);
bool is_rottable(const obj *otmp);
// Iron through mithril.
bool is_metallic(const obj *otmp);
// A helmet of metal; null (no helmet) is none.
bool hard_helmet(const obj *helmet);
