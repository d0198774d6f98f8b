// Object creation: the bare object, the choice of a random type by class and level, and the
// creation helpers that place what they make. The class-specific random state is given in
// mkobj_init; weight, curse state, splitting and corpse timers in mkobj_rules.

#include "mkobj.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "artifact.h"
#include "checkpoint.h"
#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj_init.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "topten.h"
#include "you.h"

namespace {

// Builds objects in layers. mksobj_basic fills in a bare object, mksobj gives it its own id and,
// on request, its class-specific state, and complete_object adds timers, artifact status, grease
// and the final weight. Above them mkobj picks a class from a weighted table and then a type by
// oc_prob, while the _at helpers put the result on a square. Several steps can hand back a
// different pointer from the one they were given, so the returned object must replace the old one.
// The random choices depend on table order and on the sequence of draws from the stream, so
// reordering either changes what is generated.
constexpr uint32_t temporary_ident = 1;

// iprob is a share of a roll of 1..100, and the rows are used in the order written.
struct icp {
    int32_t iprob;
    int8_t iclass;
};

// clang-format off
//                                              weight  class
constexpr icp mkobjprobs[] = {{10, OCLASS_WEAPON}, {10, OCLASS_ARMOR}, {20, OCLASS_FOOD},
                              {8, OCLASS_TOOL},    {8, OCLASS_GEM},    {16, OCLASS_POTION},
                              {16, OCLASS_SCROLL}, {4, OCLASS_SPELLBOOK}, {4, OCLASS_WAND},
                              {3, OCLASS_RING},    {1, OCLASS_AMULET}};
// Sums to 100 without tools, gems, spellbooks or amulets, so a random class on this level is none
// of those.
constexpr icp rogueprobs[] = {{12, OCLASS_WEAPON}, {12, OCLASS_ARMOR}, {22, OCLASS_FOOD},
                              {22, OCLASS_POTION}, {22, OCLASS_SCROLL}, {5, OCLASS_WAND},
                              {5, OCLASS_RING}};
constexpr icp hellprobs[] = {{20, OCLASS_WEAPON}, {20, OCLASS_ARMOR}, {16, OCLASS_FOOD},
                             {12, OCLASS_TOOL},   {10, OCLASS_GEM},   {1, OCLASS_POTION},
                             {1, OCLASS_SCROLL},  {8, OCLASS_WAND},   {8, OCLASS_RING},
                             {4, OCLASS_AMULET}};
// Sums to 110 while the draw is 1..100: amulets are never chosen here, as the tables have it.
constexpr icp mazeprobs[] = {{10, OCLASS_WEAPON}, {10, OCLASS_ARMOR},  {20, OCLASS_FOOD},
                             {10, OCLASS_TOOL},   {3, OCLASS_GEM},     {2, OCLASS_COIN},
                             {10, OCLASS_POTION}, {10, OCLASS_SCROLL}, {10, OCLASS_SPELLBOOK},
                             {10, OCLASS_WAND},   {10, OCLASS_RING},   {5, OCLASS_AMULET}};
// clang-format on
static_assert(std::size(mkobjprobs) == 11 && std::size(rogueprobs) == 7);
static_assert(std::size(hellprobs) == 10 && std::size(mazeprobs) == 12);

// The classes whose appearance is not seen at once.
constexpr int8_t dknowns[] = {OCLASS_WAND,   OCLASS_RING,      OCLASS_POTION, OCLASS_SCROLL,
                              OCLASS_GEM,    OCLASS_SPELLBOOK, OCLASS_WEAPON, OCLASS_TOOL};
constexpr int16_t treefruits[] = {APPLE, ORANGE, PEAR, BANANA, EUCALYPTUS_LEAF};
static_assert(std::size(dknowns) == 8 && std::size(treefruits) == 5);

// Relies on the real gems being numbered consecutively from DILITHIUM_CRYSTAL to JADE, both
// included.
constexpr int real_gem_count = JADE - DILITHIUM_CRYSTAL + 1;
static_assert(real_gem_count == 22);

// Species below this index are ordinary; the special ones (role and quest species) follow.
constexpr int first_special_species = 358;
// The two masks differ in one bit: outside hell the species marked G_HELL are barred, inside it
// those marked G_NOHELL.
constexpr uint16_t nogen_outside_hell = G_NOGEN | G_UNIQ | G_HELL;   // 0x1600
constexpr uint16_t nogen_inside_hell = G_NOGEN | G_UNIQ | G_NOHELL;  // 0x1A00
static_assert(nogen_outside_hell == 0x1600 && nogen_inside_hell == 0x1A00);

// Subtracts each weight from a roll of 1..100 until nothing is left. With mkobjprobs a roll of 25
// becomes 15 after weapons, 5 after armor and -15 after food, so food is chosen. The final return
// would matter only for a table summing to less than 100.
template <size_t N> int walk_class_table(const icp (&table)[N], enum rng stream)
{
    int p = rn2_on_rng(100, stream) + 1;
    for (const icp &row : table) {
        p -= row.iprob;
        if (p <= 0)
            return row.iclass;
    }
    return table[N - 1].iclass;
}

// Reads lev without a null check, so a random class needs a real level, although choose_gem and
// spellbook_fits accept null.
int random_class_for(const struct level *lev, enum rng stream)
{
    const d_level *z = &lev->z;
    const dgn_topology &t = gamestate.topology;
    if (on_level(z, &t.d_rogue_level))
        return walk_class_table(rogueprobs, stream);
    if (In_hell(z))
        return walk_class_table(hellprobs, stream);
    // The same-dungeon test keeps equally deep levels of other branches on the ordinary table.
    // Medusa's own level uses the ordinary table too, since the comparison is strict.
    if (in_dungeon_of(z, &t.d_medusa_level) && depth(z) > depth(&t.d_medusa_level))
        return walk_class_table(mazeprobs, stream);
    return walk_class_table(mkobjprobs, stream);
}

// The gem chosen by p: shallow ledgers zero the first real gems and spread their share over
// the rest, so deep levels hold the precious stones.
int choose_gem(const struct level *lev, int p)
{
    int ledger = lev ? ledger_no(&lev->z) : 1;
    // Ledger 1 zeroes 9 gems, ledger 12 zeroes 5, and from ledger 27 on none are zeroed.
    int zeroed = std::max(0, 9 - ledger / 3);
    if (zeroed > real_gem_count)
        panic("Not enough gems: on dlevel %d needed %d gems.", ledger, zeroed);
    int removed = 0;
    for (int i = 0; i < zeroed; i++)
        removed += objects[DILITHIUM_CRYSTAL + i].oc_prob;
    int remaining = real_gem_count - zeroed;
    int i = bases[OCLASS_GEM];
    for (; objects[i].oc_class == OCLASS_GEM; i++) {
        int prob = objects[i].oc_prob;
        if (i < DILITHIUM_CRYSTAL + zeroed)
            prob = 0;
        else if (i <= JADE)
            prob = (prob * remaining + removed) / remaining + 1;
        // With 5 gems zeroed, 17 remain; if the zeroed ones held 34 in total, a gem of probability
        // 10 gets (170 + 34) / 17 + 1 = 13. The added 1 outweighs the truncation, so the class
        // total does not drop below the table's own.
        p -= prob;
        if (p <= 0)
            return i;
    }
    // Reached when p outlasts the class: i is then the first index past it, which mkobj_of_class
    // rejects with a panic.
    return i;
}

// Stops at the type that brings p to 0 or below. With probabilities 50, 0 and 30, p = 60 becomes
// 10, stays 10 and then falls to -20, picking the third; a type of probability 0 is passed over.
int walk_type_table(int oclass, int p)
{
    int i = bases[oclass];
    while (objects[i].oc_class == oclass && (p -= objects[i].oc_prob) > 0)
        i++;
    return i;
}

// A book above the level's depth is kept only with chance 1/(3v - 3 - d).
bool spellbook_fits(const struct level *lev, int otyp, enum rng stream)
{
    // A book with oc_oc2 of 5 needs depth 12: at depth 4 it is kept with chance 1/8, and from 12
    // on it is kept without a draw.
    int d = lev ? std::max<int>(1, depth(&lev->z)) : 1;
    int need = 3 * objects[otyp].oc_oc2 - 3;
    return need <= d || rn2_on_rng(need - d, stream) == 0;
}

bool dknown_at_once(int oclass)
{
    return std::find(std::begin(dknowns), std::end(dknowns), oclass) == std::end(dknowns);
}

// Armor is not among the dknowns classes, so these four shields need a test of their own to start
// with dknown off.
bool shield_hidden_until_seen(int otyp)
{
    return otyp == ELVEN_SHIELD || otyp == URUK_HAI_SHIELD || otyp == ORCISH_SHIELD ||
           otyp == SHIELD_OF_REFLECTION;
}

void check_type(int otyp)
{
    if (otyp < 0 || otyp >= num_object_types)
        panic("mksobj: bad object type %d", otyp);
}

// What every new object goes through, also without init; returns the (possibly moved) object.
obj *complete_object(struct level *lev, obj *o, enum rng stream)
{
    if (o->otyp == CORPSE && o->corpsenm != PM_LIZARD && o->corpsenm != PM_LICHEN)
        start_corpse_timeout(o);
    // An object that init already turned into an artifact is left alone. mk_artifact's result
    // replaces o, so nothing may hold on to the earlier pointer.
    if (objects[o->otyp].oc_unique && !o->oartifact)
        o = mk_artifact(lev, o, A_NONE, stream);
    if ((o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_ARMOR) &&
        rn2_on_rng(23263, stream) == 0)
        o->greased = 1;
    // Weighed last, because the steps before it may have changed or replaced the object.
    o->owt = uint32_t(weight(o));
    return o;
}

bool species_may_appear(int mndx, bool in_hell)
{
    uint16_t excluded = in_hell ? nogen_inside_hell : nogen_outside_hell;
    return (mons[mndx].geno & excluded) == 0;
}

}  // namespace

int rne3(enum rng stream) { return rat_rne(1, 3, stream); }

// Starts from a copy of zeroobj, so fields not set here keep its values. The id is a shared
// placeholder until mksobj assigns a fresh one; objects from mktemp_sobj keep it and cannot be
// told apart by o_id.
obj *mksobj_basic(struct level *lev, int otyp)
{
    check_type(otyp);
    obj *o = newobj(0, &zeroobj);
    o->o_id = temporary_ident;
    o->quan = 1;
    o->oclass = char(objects[otyp].oc_class);
    o->otyp = int16_t(otyp);
    o->olev = lev;
    o->age = int32_t(moves);
    // The field is shared: for other types 0 means a free leash, an unread book, and so on.
    if (otyp == CORPSE)
        o->corpsenm = PM_HUMAN;
    else if (otyp == FIGURINE || otyp == EGG || otyp == TIN || otyp == STATUE)
        o->corpsenm = NON_PM;
    else if (otyp == SLIME_MOLD)
        o->spe = int8_t(gamestate.fruits.current);
    // Must follow the species and type assignments above, since the weight is worked out from the
    // object as it stands.
    o->owt = uint32_t(weight(o));
    o->dknown = dknown_at_once(o->oclass) && !shield_hidden_until_seen(otyp);
    if (!objects[otyp].oc_uses_known)
        o->known = 1;
    return o;
}

obj *mktemp_sobj(struct level *lev, int otyp) { return mksobj_basic(lev, otyp); }

obj *mksobj(struct level *lev, int otyp, bool init, bool artif, enum rng stream)
{
    obj *o = mksobj_basic(lev, otyp);
    o->o_id = next_ident();
    if (init) {
        o = init_object_by_class(lev, o, artif, stream);
        // A failed init ends the creation, and the null is passed on by mksobj_at and mkcorpstat.
        if (!o)
            return nullptr;
    }
    return complete_object(lev, o, stream);
}

obj *mkobj(struct level *lev, int oclass, bool artif, enum rng stream)
{
    if (oclass == RANDOM_CLASS)
        oclass = random_class_for(lev, stream);
    return mkobj_of_class(lev, oclass, artif, stream);
}

obj *mkobj_of_class(struct level *lev, int oclass, bool artif, enum rng stream)
{
    int p = rn2_on_rng(1000, stream) + 1;
    // RANDOM_CLASS should have been resolved by mkobj; if it arrives here it is reported and a gem
    // is made instead.
    if (oclass == RANDOM_CLASS) {
        impossible("mkobj_of_class called with RANDOM_CLASS");
        oclass = OCLASS_GEM;
    }
    int i = oclass == OCLASS_GEM ? choose_gem(lev, p) : walk_type_table(oclass, p);
    // A book too advanced for the level is redrawn with a new roll on the same stream. The class
    // and name tests end the loop on an index outside the class, leaving it to the panic below.
    if (oclass == OCLASS_SPELLBOOK) {
        while (objects[i].oc_class == oclass && obj_descr[i].oc_name &&
               !spellbook_fits(lev, i, stream))
            i = walk_type_table(oclass, rn2_on_rng(1000, stream) + 1);
    }
    if (objects[i].oc_class != oclass || !obj_descr[i].oc_name)
        panic("probtype error, oclass=%d i=%d", oclass, i);
    return mksobj(lev, i, true, artif, stream);
}

obj *mkobj_at(int oclass, struct level *lev, int x, int y, bool artif, enum rng stream)
{
    obj *o = mkobj(lev, oclass, artif, stream);
    place_object(o, lev, x, y);
    return o;
}

obj *mksobj_at(int otyp, struct level *lev, int x, int y, bool init, bool artif,
               enum rng stream)
{
    obj *o = mksobj(lev, otyp, init, artif, stream);
    if (o)
        place_object(o, lev, x, y);
    return o;
}

// Picks a type from first to last, both included, in proportion to oc_prob; a range of one type
// uses no draw. With probabilities 20, 0 and 30, a roll of 20 gives the first type and 21 the
// third.
int rnd_class(int first, int last, enum rng stream)
{
    if (last < first) {
        impossible("rnd_class: invalid object order (%d > %d)", first, last);
        return first;
    }
    if (first == last)
        return first;
    int64_t sum = 0;
    for (int i = first; i <= last; i++)
        sum += objects[i].oc_prob;
    // When all types in the range have probability 0, they are equally likely instead.
    if (sum <= 0)
        return first + rn2_on_rng(last - first + 1, stream);
    int x = rn2_on_rng(int(sum), stream) + 1;
    for (int i = first; i <= last; i++)
        if ((x -= objects[i].oc_prob) <= 0)
            return i;
    return first;
}

int rndmonnum(const d_level *dlev, enum rng stream)
{
    if (const permonst *ptr = rndmonst(dlev, stream))
        return monsndx(ptr);
    // Fallback for when rndmonst offers nothing: ordinary species are drawn evenly until one is
    // not barred.
    int mndx;
    bool in_hell = In_hell(&u.uz);
    do
        mndx = rn2_on_rng(first_special_species, stream);
    while (!species_may_appear(mndx, in_hell));
    return mndx;
}

obj *mkgold(int32_t amount, struct level *lev, int x, int y, enum rng stream)
{
    // A non-positive amount asks for a random one. At difficulty 5 the scale is 1..7, so the pile
    // holds between 1 + 1 * 1 = 2 and 1 + 7 * 30 = 211 coins.
    if (amount <= 0) {
        int32_t scale = rn2_on_rng(level_difficulty(&lev->z) + 2, stream) + 1;
        amount = 1 + scale * (rn2_on_rng(30, stream) + 1);
    }
    obj *gold = gold_at(lev, x, y);
    if (gold) {
        // A pile never grows past its field: the rest of a huge amount is not made.
        gold->quan = int32_t(std::min<int64_t>(int64_t(gold->quan) + amount, INT32_MAX));
    } else {
        gold = mksobj_at(GOLD_PIECE, lev, x, y, true, false, stream);
        gold->quan = amount;
    }
    // Both branches changed quan after the object was last weighed, so the weight is refreshed
    // here.
    gold->owt = uint32_t(weight(gold));
    return gold;
}

obj *rnd_treefruit_at(int x, int y)
{
    return mksobj_at(treefruits[rn2(int(std::size(treefruits)))], level, x, y, true, false,
                     rng_main);
}

// An explicit ptr takes precedence over mtmp's own species. With neither, the object keeps the
// species mksobj gave it. A wrong objtype is reported, but the object is still made.
obj *mkcorpstat(int objtype, struct monst *mtmp, const struct permonst *ptr, struct level *lev,
                int x, int y, bool init, enum rng stream)
{
    if (objtype != CORPSE && objtype != STATUE)
        impossible("making corpstat type %d", objtype);
    obj *o = mksobj(lev, objtype, init, false, stream);
    if (!o)
        return nullptr;
    // Both coordinates must be the unknown markers; the object is then set down at (0, 0) and
    // handed to rloco.
    if (x == mu_unknown_x && y == mu_unknown_y) {
        place_object(o, lev, 0, 0);
        rloco(o);
    } else {
        place_object(o, lev, x, y);
    }
    if (mtmp) {
        if (!ptr)
            ptr = mtmp->data;
        o = attach_monster_copy(o, mtmp);
    }
    // Done after the monster copy is attached, so the weight and any timer restart apply to the
    // object that is finally returned.
    if (ptr)
        set_corpse_species(o, monsndx(ptr));
    return o;
}

obj *mk_named_object(int objtype, const struct permonst *ptr, int x, int y, const char *name)
{
    // Statues skip the class-specific init; other types get it.
    obj *o = mkcorpstat(objtype, nullptr, ptr, level, x, y, objtype != STATUE, rng_main);
    if (o && name)
        o = oname(o, name);
    return o;
}

obj *mk_tt_object(struct level *lev, int objtype, int x, int y)
{
    obj *o = mksobj(lev, objtype, objtype != STATUE, false, rng_main);
    if (!o)
        return nullptr;
    place_object(o, lev, x, y);
    obj *named = tt_oname(o);
    // tt_oname may return null, in which case the unnamed object already on the square is the
    // result.
    return named ? named : o;
}
