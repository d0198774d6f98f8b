// Object creation: class and type statistics on seeded streams, the class rules that matter
// to play, weights, curse states and splitting stacks.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "mkobj.h"
#include "objchain.h"
#include "object_fixture.h"
#include "permonst.h"

namespace {

// Makes objects on one fixed level stream, so that the seed decides the outcome. The statistical
// cases go through make_many(), which creates an object, shows it to a callback and frees it; the
// others build single objects, set fields by hand and check weight, curse state or the result of a
// split. Each draw moves the state in the global flags.rngstate, so tests that count draws save
// those bytes and put them back. An object that was never placed belongs to the test, which frees
// its contents and then the object.
constexpr rng test_stream = rng(first_level_rng + 1);

class Mkobj : public object_fixture {
protected:
    // Makes n objects of the class (0: the level's mix) and frees each after look.
    void make_many(int n, int oclass, const std::function<void(const obj *)> &look)
    {
        // The callback may use the object only during its call, as it is freed straight after. The
        // contents go first because `cobj` is the way to reach them.
        for (int i = 0; i < n; i++) {
            obj *o = mkobj(level, oclass, false, test_stream);
            look(o);
            free_objchn(o->cobj);
            dealloc_obj(o);
        }
    }
};

TEST_F(Mkobj, RandomClassesFollowTheOrdinaryLevelTable)
{
    constexpr int n = 4000;
    std::map<int, int> count;
    make_many(n, RANDOM_CLASS, [&](const obj *o) { count[o->oclass]++; });
    struct share {
        int oclass, percent;
    };
    // With 4000 draws a share of 20 percent has a standard deviation of about 0.63 points, so a
    // tolerance of 2 points leaves room for about three of them.
    for (share s : {share{OCLASS_FOOD, 20}, share{OCLASS_POTION, 16}, share{OCLASS_WEAPON, 10},
                    share{OCLASS_WAND, 4}, share{OCLASS_AMULET, 1}}) {
        SCOPED_TRACE(s.oclass);
        EXPECT_NEAR(100.0 * count[s.oclass] / n, s.percent, 2.0);
    }
    EXPECT_EQ(count[OCLASS_COIN], 0);
}

TEST_F(Mkobj, EveryClassMakesOnlyNamedTypesOfThatClass)
{
    // The loop stops short of OCLASS_VENOM, so venom is not covered here.
    for (int oclass = OCLASS_WEAPON; oclass < OCLASS_VENOM; oclass++) {
        SCOPED_TRACE(oclass);
        make_many(150, oclass, [&](const obj *o) {
            EXPECT_EQ(o->oclass, oclass);
            EXPECT_NE(obj_descr[o->otyp].oc_name, nullptr);
            EXPECT_GE(o->quan, 1);
            // `owt` is a stored copy of the weight and must agree with a fresh calculation. The
            // cast is there because weight() takes a pointer to a non-const object.
            EXPECT_EQ(int(o->owt), weight(const_cast<obj *>(o)));
        });
    }
}

TEST_F(Mkobj, SameSeedMakesTheSameObjectsAndAnotherSeedDoesNot)
{
    auto types = [&](const char *seed) {
        reseed(seed);
        std::vector<int> seen;
        // Type and enchantment are packed into one number, so two runs match only if both agree.
        // As long as `spe` spans fewer than 256 values, no two pairs collide: type 10 with 3 gives
        // 2563, type 10 with -1 gives 2559.
        make_many(60, RANDOM_CLASS, [&](const obj *o) { seen.push_back(o->otyp * 256 + o->spe); });
        return seen;
    };
    std::vector<int> first = types("SeedOneAAAAAAAAA");
    EXPECT_EQ(first, types("SeedOneAAAAAAAAA"));
    EXPECT_NE(first, types("SeedTwoAAAAAAAAA"));
}

TEST_F(Mkobj, ShallowLedgersNeverMakeTheFirstNineGems)
{
    std::map<int, int> count;
    make_many(3000, OCLASS_GEM, [&](const obj *o) { count[o->otyp]++; });
    for (int gem = DILITHIUM_CRYSTAL; gem <= CITRINE; gem++)
        EXPECT_EQ(count[gem], 0) << gem;
    // Gems from further up the table do turn up, so the zeros above are not merely the result of
    // making no gems.
    EXPECT_GT(count[AQUAMARINE] + count[AMBER] + count[JADE], 0);
}

TEST_F(Mkobj, DeepSpellbooksAreRareAtDepthOne)
{
    int deep = 0, n = 3000, table_share = 0;
    make_many(n, OCLASS_SPELLBOOK, [&](const obj *o) { deep += objects[o->otyp].oc_oc2 >= 6; });
    // Adds up the table's share of books of level 6 and up, in thousandths. If that were 100, the
    // table alone would give 300 such books in 3000 draws; the limit below would be 60, while
    // keeping one in 14 leaves about 21.
    for (int i = bases[OCLASS_SPELLBOOK]; objects[i].oc_class == OCLASS_SPELLBOOK; i++)
        if (objects[i].oc_oc2 >= 6)
            table_share += objects[i].oc_prob;
    ASSERT_GT(table_share, 0);
    // A level-6 book at depth 1 is kept once in 14 draws, a level-7 one once in 17.
    EXPECT_LT(deep, n * table_share / 1000 / 5);
}

TEST_F(Mkobj, WeaponStacksAndEnchantmentsStayInTheirRanges)
{
    for (int i = 0; i < 400; i++) {
        obj *arrows = mksobj(level, ARROW, true, false, test_stream);
        EXPECT_GE(arrows->quan, 6);
        EXPECT_LE(arrows->quan, 11);
        EXPECT_EQ(int(arrows->owt), weight(arrows));
        obj *sword = mksobj(level, LONG_SWORD, true, false, test_stream);
        EXPECT_EQ(sword->quan, 1);
        EXPECT_GE(sword->spe, -11);
        EXPECT_LE(sword->spe, 11);
        // The two states are separate flags, so nothing in the type itself stops both from being
        // set.
        EXPECT_FALSE(sword->blessed && sword->cursed);
        dealloc_obj(arrows);
        dealloc_obj(sword);
    }
}

TEST_F(Mkobj, BagOfHoldingNeverHoldsWhatWouldExplodeIt)
{
    // With level creation on, new bags come with contents. The flag is global and has to be
    // lowered again after the loop.
    in_mklev = true;
    int items = 0;
    for (int i = 0; i < 600; i++) {
        obj *bag = mksobj(level, BAG_OF_HOLDING, true, false, test_stream);
        // The loop header also counts each item, and the total is checked at the end so that a run
        // of empty bags cannot pass.
        for (const obj *c = bag->cobj; c; c = c->nobj, items++) {
            EXPECT_NE(c->otyp, BAG_OF_HOLDING);
            EXPECT_NE(c->otyp, BAG_OF_TRICKS);
            EXPECT_NE(c->otyp, WAN_CANCELLATION);
            EXPECT_NE(c->otyp, ROCK);
        }
        free_objchn(bag->cobj);
        dealloc_obj(bag);
    }
    in_mklev = false;
    EXPECT_GT(items, 100);
}

TEST_F(Mkobj, StartingSackIsEmptyButALevelSackMayHoldSomething)
{
    // On the first move, outside level creation, a sack must come empty every time. The flag is
    // then raised for one call only, so the next round starts with it down again.
    moves = 1;
    bool level_sack_filled = false;
    for (int i = 0; i < 50; i++) {
        obj *sack = mksobj(level, SACK, true, false, test_stream);
        EXPECT_EQ(sack->cobj, nullptr);
        dealloc_obj(sack);
        in_mklev = true;
        sack = mksobj(level, SACK, true, false, test_stream);
        in_mklev = false;
        // A level sack may also come empty, so one filled sack among the fifty is enough.
        level_sack_filled |= sack->cobj != nullptr;
        free_objchn(sack->cobj);
        dealloc_obj(sack);
    }
    EXPECT_TRUE(level_sack_filled);
}

TEST_F(Mkobj, GoldOnASquareAbsorbsANewRandomPile)
{
    obj *pile = mkgold(100, level, 5, 5, test_stream);
    // An amount of 0 asks for a random one. The square already holds gold, so the old pile grows
    // and is returned instead of a second one being made.
    obj *same = mkgold(0, level, 5, 5, test_stream);
    EXPECT_EQ(same, pile);
    EXPECT_GT(pile->quan, 101);
    // Coins weigh one unit per hundred, rounded to the nearest: 149 gives 1 and 150 gives 2.
    EXPECT_EQ(int(pile->owt), (pile->quan + 50) / 100);
    int32_t before = pile->quan;
    mkgold(INT32_MAX, level, 5, 5, test_stream);
    EXPECT_EQ(pile->quan, INT32_MAX) << "a pile that would overflow is capped, was " << before;
}

struct weight_case {
    const char *what;
    int otyp;
    int32_t quan;
    int corpsenm;
    int64_t expected; // -1: the table weight times the quantity
};

// The species field is shared with the leash's creature, the book's reading count and more:
// only the types with a species start without one.
TEST_F(Mkobj, OnlyTypesWithASpeciesStartWithoutOne)
{
    struct start_case {
        int otyp, field;
    };
    // Code that looks for NON_PM must check the type first: a new leash, book or potion holds 0 in
    // this field, and a corpse already starts with a real species.
    constexpr start_case cases[] = {
        {CORPSE, PM_HUMAN}, {STATUE, NON_PM}, {FIGURINE, NON_PM}, {EGG, NON_PM},
        {TIN, NON_PM},      {LEASH, 0},       {SPE_HEALING, 0},   {POT_WATER, 0},
    };
    for (const start_case &c : cases) {
        SCOPED_TRACE(c.otyp);
        obj *o = mksobj_basic(level, c.otyp);
        EXPECT_EQ(o->corpsenm, c.field);
        dealloc_obj(o);
    }
}

TEST_F(Mkobj, WeightFollowsTheTypeRulesAndNeverOverflows)
{
    const int64_t cat = mons[PM_HOUSECAT].cwt;
    // The expected weights show the separate rules: (149 + 50) / 100 = 1 for coins, a ceiling of
    // 32767 for corpses and INT32_MAX for boulders, and one and a half times the creature's weight
    // for a statue.
    const weight_case cases[] = {
        {"coins round to hundreds", GOLD_PIECE, 149, NON_PM, 1},
        {"a corpse stack is capped", CORPSE, 30000, PM_HUMAN, 32767},
        {"ordinary stack", ARROW, 7, NON_PM, -1},
        {"huge stack saturates", BOULDER, INT32_MAX, NON_PM, INT32_MAX},
        {"statue of a species", STATUE, 1, PM_HOUSECAT, 3 * cat / 2},
    };
    for (const weight_case &c : cases) {
        SCOPED_TRACE(c.what);
        obj *o = mksobj(level, c.otyp, false, false, test_stream);
        // Setting the fields by hand leaves the stored `owt` out of date, so the check uses what
        // weight() returns.
        o->quan = c.quan;
        o->corpsenm = c.corpsenm;
        int64_t expected =
            c.expected >= 0 ? c.expected : int64_t(objects[c.otyp].oc_weight) * c.quan;
        EXPECT_EQ(weight(o), expected);
        dealloc_obj(o);
    }
}

TEST_F(Mkobj, BagOfHoldingWeighsItsLoadByCurseState)
{
    obj *bag = mksobj(level, BAG_OF_HOLDING, false, false, test_stream);
    obj *rocks = mksobj(level, BOULDER, false, false, test_stream);
    add_to_container(bag, rocks);
    const int64_t empty = objects[BAG_OF_HOLDING].oc_weight, load = weight(rocks);
    // Halves and quarters are rounded up: a load of 5 would count as (5 + 1) / 2 = 3 in an
    // uncursed bag, (5 + 3) / 4 = 2 in a blessed one and 10 in a cursed one.
    EXPECT_EQ(weight(bag), empty + (load + 1) / 2);
    bless(bag);
    EXPECT_EQ(weight(bag), empty + (load + 3) / 4);
    EXPECT_EQ(int(bag->owt), weight(bag)) << "a change of curse state reweighs the bag";
    curse(bag);
    EXPECT_EQ(weight(bag), empty + 2 * load);
    free_objchn(bag->cobj);
    dealloc_obj(bag);
}

TEST_F(Mkobj, BlessOrCurseLeavesAKnownStateAloneWithoutADraw)
{
    obj *o = mksobj(level, LONG_SWORD, false, false, test_stream);
    curse(o);
    unsigned char saved[rng_state_bytes];
    // The state is saved after the curse and put back after one later draw. Both draws then start
    // from the same point and agree only if blessorcurse() took nothing from the stream in
    // between.
    std::memcpy(saved, flags.rngstate, sizeof saved);
    blessorcurse(o, 1, test_stream);
    int after_call = rn2_on_rng(1000000, test_stream);
    std::memcpy(flags.rngstate, saved, sizeof saved);
    EXPECT_EQ(after_call, rn2_on_rng(1000000, test_stream));
    EXPECT_TRUE(o->cursed);
    EXPECT_EQ(bcsign(o), -1);
    obj *coins = mksobj(level, GOLD_PIECE, false, false, test_stream);
    bless(coins);
    curse(coins);
    EXPECT_EQ(bcsign(coins), 0) << "coins are never blessed or cursed";
    dealloc_obj(o);
    dealloc_obj(coins);
}

TEST_F(Mkobj, SplittingLeavesTwoStacksSideBySide)
{
    obj *stack = mksobj(level, ARROW, false, false, test_stream);
    stack->quan = 5;
    place_object(stack, level, 7, 7);
    // The dagger comes later and heads the pile, so despite its name it lies above the arrows. The
    // split is thus tried on a stack that is not first on its square.
    obj *below = mksobj_at(DAGGER, level, 7, 7, false, false, test_stream);
    ASSERT_EQ(level->objects[7][7], below);
    obj *part = splitobj(stack, 3);
    EXPECT_EQ(stack->quan, 2);
    EXPECT_EQ(part->quan, 3);
    EXPECT_EQ(int(part->owt), weight(part));
    EXPECT_EQ(int(stack->owt), weight(stack));
    EXPECT_NE(part->o_id, stack->o_id);
    // The new part follows the old stack directly on both chains, the one of the square and the
    // one of the level. It has its own id, and 5 - 3 = 2 arrows stay behind.
    EXPECT_EQ(stack->nexthere, part);
    EXPECT_EQ(stack->nobj, part);
    EXPECT_EQ(part->where, OBJ_FLOOR);
}

TEST_F(Mkobj, SplittingNothingAllOrAFullContainerIsFatal)
{
    struct bad_split {
        const char *what;
        int32_t quan, n;
        bool with_contents;
    };
    // A split must take at least 1 and leave at least 1. The last case asks for a valid 1 of 2, so
    // there the contents alone cause the panic.
    for (bad_split c : {bad_split{"nothing", 5, 0, false}, bad_split{"negative", 5, -2, false},
                        bad_split{"everything", 5, 5, false}, bad_split{"contents", 2, 1, true}}) {
        SCOPED_TRACE(c.what);
        // The case before ended in a panic, so each one begins with a new game.
        restart_game();
        obj *o = mksobj(level, SACK, false, false, test_stream);
        o->quan = c.quan;
        if (c.with_contents)
            add_to_container(o, mksobj(level, ARROW, false, false, test_stream));
        place_object(o, level, 3, 3); // freed with its level after the panic
        EXPECT_TRUE(panics([&] { splitobj(o, c.n); }));
    }
}

TEST_F(Mkobj, EggSpeciesAreDrawnOnTheMainStream)
{
    // An egg takes two draws of the level stream (the 1-in-3 species chance and the
    // quantity) however many species it tries on the main stream.
    int with_species = 0;
    for (int i = 0; i < 60; i++) {
        unsigned char saved[rng_state_bytes];
        std::memcpy(saved, flags.rngstate, sizeof saved);
        obj *egg = mksobj(level, EGG, true, false, test_stream);
        with_species += egg->corpsenm != NON_PM;
        int next = rn2_on_rng(1000000, test_stream);
        dealloc_obj(egg);
        // Only the part of the state that belongs to the level stream is rewound; the main stream
        // stays where the egg left it. Two draws are then replayed by hand, and the third must
        // equal `next`, which fails if the egg took more or fewer than two.
        std::memcpy(flags.rngstate + rng_seed_bytes * test_stream,
                    saved + rng_seed_bytes * test_stream, rng_seed_bytes);
        rn2_on_rng(3, test_stream);
        rn2_on_rng(6, test_stream);
        ASSERT_EQ(next, rn2_on_rng(1000000, test_stream)) << "egg " << i;
    }
    // Some eggs must have got a species, or the main stream would never have been put to use.
    EXPECT_GT(with_species, 0);
}

} // namespace
