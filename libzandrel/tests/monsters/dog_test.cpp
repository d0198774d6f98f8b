// Pets: the starting pet's name, taming and its refusals, what each object is to a pet,
// eating, starvation, wariness and abuse.

#include <cstring>
#include <functional>
#include <string>

#include "dog.h"
#include "gamestate.h"
#include "mhitu.h"
#include "mon_react.h"
#include "objchain.h"
#include "objclass.h"
#include "options.h"
#include "pet_fixture.h"
#include "rng.h"
#include "steal_inv.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

using Pets = pet_fixture;

// Checks the pet rules by calling their routines directly on monsters and objects placed by hand,
// from food classes and taming to starvation, names and figurines. Tables of cases drive several
// tests, and a pass that puts a monster on the level discards it before the next one reuses the
// square. Hunger is the turn counter moves measured against a pet's hungrytime, while
// mhpmax_penalty holds the maximum hit points that starvation withholds. Where random draws
// matter, the streams are seeded twice from one text and the outcomes compared. A loose object
// belongs to the test until a call eats it or puts it in a pack.
struct food_case {
    const char *what;
    int pm;
    int otyp;
    int corpsenm;  // for corpses and eggs
    int age;       // turns since the corpse was made
    bool starving;
    int expected;
};

// clang-format off
constexpr food_case food_cases[] = {
//   what                           pet          object             of             age  starv  class
    {"tripe is a dog's treat",      PM_PUPPY,    TRIPE_RATION,      NON_PM,        0,   false, PETFOOD_TREAT},
    {"tripe is people food to a pony", PM_PONY,  TRIPE_RATION,      NON_PM,        0,   false, PETFOOD_PEOPLE},
    {"an apple is a pony's treat",  PM_PONY,     APPLE,             NON_PM,        0,   false, PETFOOD_TREAT},
    {"a dog leaves apples",         PM_PUPPY,    APPLE,             NON_PM,        0,   false, PETFOOD_PEOPLE},
    {"a starving dog eats apples",  PM_PUPPY,    APPLE,             NON_PM,        0,   true,  PETFOOD_ACCEPTABLE},
    {"a monkey loves bananas",      PM_MONKEY,   BANANA,            NON_PM,        0,   false, PETFOOD_TREAT},
    {"a dog takes a food ration",   PM_PUPPY,    FOOD_RATION,       NON_PM,        0,   false, PETFOOD_ACCEPTABLE},
    {"a pony does not",             PM_PONY,     FOOD_RATION,       NON_PM,        0,   false, PETFOOD_PEOPLE},
    {"a starving pony does",        PM_PONY,     FOOD_RATION,       NON_PM,        0,   true,  PETFOOD_ACCEPTABLE},
    {"a fresh corpse is carrion",   PM_PUPPY,    CORPSE,            PM_JACKAL,     0,   false, PETFOOD_CARRION},
    {"an old corpse is poison",     PM_PUPPY,    CORPSE,            PM_JACKAL,     50,  false, PETFOOD_POISON},
    {"an old lichen keeps",         PM_PONY,     CORPSE,            PM_LICHEN,     50,  false, PETFOOD_CARRION},
    {"lichen is a plant",           PM_PUPPY,    CORPSE,            PM_LICHEN,     0,   false, PETFOOD_PEOPLE},
    {"acid blobs burn",             PM_PUPPY,    CORPSE,            PM_ACID_BLOB,  0,   false, PETFOOD_POISON},
    {"cockatrices are taboo",       PM_PUPPY,    CORPSE,            PM_COCKATRICE, 0,   false, PETFOOD_TABOO},
    {"a Rider is fetched, not eaten", PM_PUPPY,  CORPSE,            PM_DEATH,      0,   false, PETFOOD_APPORT},
    {"a cockatrice egg is poison",  PM_PUPPY,    EGG,               PM_COCKATRICE, 0,   false, PETFOOD_POISON},
    {"other eggs are carrion",      PM_PUPPY,    EGG,               NON_PM,        0,   false, PETFOOD_CARRION},
    {"a ghoul shuns fresh meat",    PM_GHOUL,    CORPSE,            PM_JACKAL,     0,   false, PETFOOD_TABOO},
    {"and loves old meat",          PM_GHOUL,    CORPSE,            PM_JACKAL,     50,  false, PETFOOD_TREAT},
    {"a ghoul eats nothing else",   PM_GHOUL,    TRIPE_RATION,      NON_PM,        0,   false, PETFOOD_TABOO},
    {"boulders are of no interest", PM_PUPPY,    BOULDER,           NON_PM,        0,   false, PETFOOD_NEUTRAL},
    {"slow digestion is taboo",     PM_PUPPY,    RIN_SLOW_DIGESTION, NON_PM,       0,   false, PETFOOD_TABOO},
    {"a dagger is fetched",         PM_PUPPY,    DAGGER,            NON_PM,        0,   false, PETFOOD_APPORT},
    {"an iron ball is not",         PM_PUPPY,    HEAVY_IRON_BALL,   NON_PM,        0,   false, PETFOOD_NEUTRAL},
};
// clang-format on

TEST_F(Pets, FoodClassesFollowDietAgeAndHunger)
{
    for (const food_case &c : food_cases) {
        SCOPED_TRACE(c.what);
        monst *mon = pet(c.pm, 16, 7);
        // A nonzero penalty is what marks a pet as starving for dogfood; hungrytime is left alone,
        // so these cases test starvation and not mere hunger.
        EDOG(mon)->mhpmax_penalty = c.starving ? 5 : 0;
        obj *o = loose(c.otyp);
        o->corpsenm = c.corpsenm;
        // An object's age field holds the turn it was made, not how old it is, so the table's age
        // is subtracted: 50 gives a corpse made 50 turns ago.
        o->age = int32_t(moves) - c.age;
        EXPECT_EQ(dogfood(mon, o), c.expected);
        dealloc_obj(o);
        discard(mon);
    }
}

// The number of draws is part of the contract, since one more or one fewer would shift every later
// result on the main stream. The test compares the number that follows dogfood with the number
// that follows a single plain rn2(100) from the same seed; they agree only if both used up the
// stream alike.
TEST_F(Pets, AskingAboutAnObjectDrawsOnceOnTheMainStream)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    obj *dagger = loose(DAGGER);
    ASSERT_TRUE(seed_rng_from_base64("PetFoodDrawSeed0"));
    dogfood(dog, dagger);
    const int after_asking = rn2(1000);
    ASSERT_TRUE(seed_rng_from_base64("PetFoodDrawSeed0"));
    rn2(100);
    EXPECT_EQ(rn2(1000), after_asking);
    dealloc_obj(dagger);
}

TEST_F(Pets, TamingBuildsAFreshPetRecordInPlaceOfTheOld)
{
    struct tame_case {
        int pm;
        schar tameness;
    };
    for (const tame_case c : {tame_case{PM_JACKAL, 5}, tame_case{PM_PUPPY, 10}}) {
        SCOPED_TRACE(mons[c.pm].mname);
        monst *wild = spawn(c.pm, 17, 8);
        // Copied out beforehand because tamedog puts another record in the monster's place; from
        // here on only the returned pointer is used, and the id shows that it is still the same
        // monster.
        const uint32_t id = wild->m_id;
        monst *tame = tamedog(wild, nullptr);
        ASSERT_TRUE(tame);
        EXPECT_EQ(lev_->monsters[17][8], tame);
        EXPECT_EQ(tame->m_id, id);
        EXPECT_EQ(tame->mtame, c.tameness);
        EXPECT_TRUE(tame->mpeaceful);
        const edog *e = EDOG(tame);
        ASSERT_TRUE(e);
        // A new pet has 1000 turns until it is hungry, counted from the current turn.
        EXPECT_EQ(e->hungrytime, moves + 1000);
        EXPECT_EQ(e->apport, 10);
        EXPECT_EQ(e->dropdist, 10000u);
        EXPECT_EQ(e->save_compat_bytes[0], 255);
        discard(tame);
    }
}

TEST_F(Pets, TamingWithFoodFeedsTheNewPetAtOnce)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    obj *tripe = loose(TRIPE_RATION);
    // On success the tripe is eaten within the call, so the test must not free it. The expected
    // hungrytime has two parts: the 1000 turns of any new pet, then the meal on top of them.
    monst *pet = tamedog(jackal, tripe);
    ASSERT_TRUE(pet);
    // Devoured: three quarters of six times the ration's value.
    EXPECT_EQ(EDOG(pet)->hungrytime, moves + 1000 + objects[TRIPE_RATION].oc_nutrition * 6 * 3 / 4);
    EXPECT_EQ(lev_->objects[16][7], nullptr);
    EXPECT_THAT(client.messages_on(msgc_petneutral), Contains(HasSubstr("devours")));

    monst *pony = spawn(PM_PONY, 14, 7);
    obj *more_tripe = loose(TRIPE_RATION);
    // Tripe is people food to a pony, so the taming fails, yet the pony is calmed. The refused
    // tripe still belongs to the test, which has to free it below.
    EXPECT_EQ(tamedog(pony, more_tripe), nullptr) << "food it would not eat tames nothing";
    EXPECT_TRUE(pony->mpeaceful);
    dealloc_obj(more_tripe);
}

TEST_F(Pets, SomeMonstersRefuseTamingButAreCalmedFirst)
{
    monst *keeper = spawn(PM_SHOPKEEPER, 17, 8);
    // Set by hand, as spawn fills in only the species and basic state and leaves the shopkeeper
    // flag clear.
    keeper->isshk = 1;
    EXPECT_EQ(tamedog(keeper, nullptr), nullptr);
    EXPECT_TRUE(keeper->mpeaceful) << "a refused taming still makes peace";
    EXPECT_EQ(keeper->mtame, 0);

    monst *watchman = spawn(PM_WATCHMAN, 14, 8);
    EXPECT_EQ(tamedog(watchman, nullptr), nullptr) << "humans are never tamed";

    monst *medusa = spawn(PM_MEDUSA, 18, 8);
    EXPECT_EQ(tamedog(medusa, nullptr), nullptr);
    EXPECT_FALSE(medusa->mpeaceful) << "Medusa refuses before anything changes";
}

// A pet, a peaceful and a hostile monster look different; whatever changes the temper draws
// the monster at once as a redraw would.
TEST_F(Pets, ATemperChangeIsDrawnAtOnce)
{
    enum look { hostile, peaceful, tame };
    // Tameness is tested first because a tame monster is peaceful as well; asked the other way
    // round, each pet would count as merely peaceful.
    auto look_of = [](const monst *mon) {
        return mon->mtame ? tame : mon->mpeaceful ? peaceful : hostile;
    };
    // Falls back to the monster passed in when taming is refused, so the caller has a valid
    // pointer whether the record was replaced or kept.
    auto tame_it = [](monst *mon) {
        monst *tamed = tamedog(mon, nullptr);
        return tamed ? tamed : mon;
    };
    struct temper_case {
        const char *what;
        std::function<monst *()> start;
        // Returns the monster to go on with, as a change may replace the record that start made.
        std::function<monst *(monst *)> change;
        look after;
    };
    const temper_case cases[] = {
        {"a stranger tamed", [&] { return spawn(PM_JACKAL, 16, 7); }, tame_it, tame},
        {"a human refuses taming but makes peace", [&] { return spawn(PM_WATCHMAN, 16, 7); },
         tame_it, peaceful},
        {"a pet abused until it goes wild",
         [&] {
             monst *dog = pet(PM_PUPPY, 16, 7);
             // One point of tameness is left, so a single call of abuse_dog ends it. The pet then
             // stays peaceful, which is the look expected below.
             dog->mtame = 1;
             return dog;
         },
         [](monst *dog) {
             abuse_dog(dog);
             return dog;
         },
         peaceful},
        {"a pet turning on the hero who killed it",
         [&] {
             monst *dog = pet(PM_PUPPY, 16, 7);
             EDOG(dog)->killed_by_u = 1;
             // Above 9 there is no chance of making peace, so the outcome is hostile whatever the
             // dice say.
             EDOG(dog)->abuse = 10;
             return dog;
         },
         [](monst *dog) {
             wary_dog(dog, false);
             return dog;
         },
         hostile},
        {"a peaceful angered", [&] { return spawn(PM_GNOME, 16, 7, true); },
         [](monst *gnome) {
             setmangry(gnome);
             return gnome;
         },
         hostile},
    };
    for (const temper_case &c : cases) {
        SCOPED_TRACE(c.what);
        monst *mon = c.start();
        // Brings the whole screen up to date before the change, so that a difference found
        // afterwards can come only from a change that was not drawn.
        doredraw();
        // Kept as a value, since the record it is read from may be gone once the change has run.
        const look before = look_of(mon);
        mon = c.change(mon);
        // Guards the screen check below: had the look stayed the same, the old drawing would still
        // be right and the comparison would prove nothing.
        ASSERT_NE(look_of(mon), before);
        EXPECT_EQ(look_of(mon), c.after);
        EXPECT_EQ(square_unlike_redraw(), "");
        discard(mon);
    }
}

TEST_F(Pets, ATamePetCatchesTreatsAnytimeAndOtherFoodOnlyWhenHungry)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    edog *e = EDOG(dog);
    const uint32_t fed_until = e->hungrytime;

    obj *ration = loose(FOOD_RATION);
    EXPECT_EQ(tamedog(dog, ration), nullptr) << "not hungry: a food ration is refused";
    // A refused item stays free and in the test's hands, which is why the same ration can be
    // offered again once the dog is hungry.
    EXPECT_EQ(ration->where, OBJ_FREE);

    obj *tripe = loose(TRIPE_RATION);
    EXPECT_EQ(tamedog(dog, tripe), dog);
    EXPECT_GT(e->hungrytime, fed_until);
    EXPECT_THAT(client.messages_on(msgc_actionok), Contains(HasSubstr("catches")));

    // Ends the meal that the tripe began, so that the next offer depends on hunger alone and not
    // on a pet still busy eating.
    dog->meating = 0;
    make_hungry(dog);
    EXPECT_EQ(tamedog(dog, ration), dog) << "a hungry pet takes it";
    EXPECT_TRUE(lev_->objects[dog->mx][dog->my] == nullptr) << "and eats it up";
}

TEST_F(Pets, NutritionScalesWithSizeAndDevouringTakesAQuarterOff)
{
    monst *dog = pet(PM_PUPPY, 16, 7);  // a small pet: six times the food's value
    edog *e = EDOG(dog);
    obj *ration = object_at(FOOD_RATION, dog->mx, dog->my);
    // The ration is worth 800 and a small pet gets six times that, 4800 turns. This is the value
    // before any devouring is taken into account.
    EXPECT_EQ(dog_nutrition_value(dog, ration, false), 800 * 6);
    EXPECT_EQ(dog->meating, 0) << "asking without the flag leaves the meal time alone";

    const uint32_t before = e->hungrytime;
    EXPECT_EQ(dog_eat(dog, ration, dog->mx, dog->my, true), 1);
    // Devouring leaves three quarters of the full value: 4800 * 3 / 4 = 3600. The meal time is
    // halved as well, as the next check shows.
    EXPECT_EQ(e->hungrytime - before, 3600u);
    EXPECT_EQ(dog->meating, objects[FOOD_RATION].oc_delay / 2);
}

TEST_F(Pets, AStarvingPetRegainsItsMaximumButNotItsHitPoints)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    edog *e = EDOG(dog);
    dog->mhpmax = 10;
    dog->mhp = 4;
    // Stands for a pet whose real maximum is 30, of which starvation withholds 20. Eating adds the
    // 20 back to the 10 that were left and clears the penalty, while the current 4 hit points stay
    // as they are.
    e->mhpmax_penalty = 20;
    obj *tripe = object_at(TRIPE_RATION, dog->mx, dog->my);
    dog_eat(dog, tripe, dog->mx, dog->my, false);
    EXPECT_EQ(dog->mhpmax, 30);
    EXPECT_EQ(dog->mhp, 4);
    EXPECT_EQ(e->mhpmax_penalty, 0);
}

TEST_F(Pets, ARustMonsterSpitsOutRustproofIron)
{
    monst *rusty = pet(PM_RUST_MONSTER, 16, 7);
    obj *proof = object_at(LONG_SWORD, rusty->mx, rusty->my);
    // Rustproofing is what makes the monster reject the sword. The attempt strips the protection
    // and stuns the eater, but the object survives on the floor.
    proof->oerodeproof = 1;
    dog_eat(rusty, proof, rusty->mx, rusty->my, false);
    EXPECT_EQ(proof->where, OBJ_FLOOR) << "spat out, not eaten";
    EXPECT_FALSE(proof->oerodeproof);
    EXPECT_TRUE(rusty->mstun);

    obj *plain = object_at(LONG_SWORD, 17, 7);
    // The meal's square is passed separately from the eater's own: the rust monster is still on
    // (16, 7) while this sword lies on (17, 7).
    dog_eat(rusty, plain, 17, 7, false);
    EXPECT_EQ(lev_->objects[17][7], nullptr) << "plain iron is eaten";
}

TEST_F(Pets, AHungryPetEatsFromItsPackByClassAndNutritionTogether)
{
    // A food ration is worth more than tripe, so tripe wins only when it comes first.
    for (bool tripe_first : {true, false}) {
        SCOPED_TRACE(tripe_first ? "tripe first" : "ration first");
        monst *dog = pet(PM_PUPPY, 16, 7);
        make_hungry(dog);
        dog->mcanmove = 0;  // it eats, but drops nothing
        // Listed in the order of giving, which is the reverse of the order in the pack. With
        // tripe_first the ration is given first and the tripe lands in front of it.
        const int order[2] = {tripe_first ? FOOD_RATION : TRIPE_RATION,
                              tripe_first ? TRIPE_RATION : FOOD_RATION};
        for (int otyp : order)  // each goes to the front of the pack
            ASSERT_FALSE(mpickobj(dog, loose(otyp)));
        dog_move(dog, 0);
        ASSERT_TRUE(dog->minvent);
        // Whichever item stood in front is eaten and the other remains. Neither replaces the one
        // before it, because tripe has the better class and the ration the higher nutrition, and a
        // later item has to win on both.
        EXPECT_EQ(dog->minvent->otyp, tripe_first ? FOOD_RATION : TRIPE_RATION);
        EXPECT_EQ(dog->minvent->nobj, nullptr);
        discard(dog);
        clear_floor();
    }
}

TEST_F(Pets, StarvationConfusesAndWeakensThenKills)
{
    monst *dog = pet(PM_PUPPY, 17, 9);
    dog->mhp = dog->mhpmax = 30;
    // Puts the pet 501 turns past its hunger. The step that follows cuts the maximum to a third,
    // from 30 to 10, and records the missing 20 as the penalty so that a later meal can restore
    // them.
    EDOG(dog)->hungrytime = moves - 501;
    dog_move(dog, 0);
    EXPECT_TRUE(dog->mconf);
    EXPECT_EQ(dog->mhpmax, 10);
    EXPECT_EQ(EDOG(dog)->mhpmax_penalty, 20);
    EXPECT_THAT(client.messages_on(msgc_petfatal), Contains(HasSubstr("confused from hunger")));

    moves += 249;  // 750 turns past: still alive
    EXPECT_NE(dog_move(dog, 0), 2);
    moves += 1;
    // The pet dies at 501 + 249 + 1 = 751 turns past hunger, one turn after the last check found
    // it alive. A result of 2 from dog_move means that the pet died; its record can still be read
    // here, marked as dead.
    EXPECT_EQ(dog_move(dog, 0), 2);
    EXPECT_TRUE(dog->deadmonster);
    EXPECT_THAT(client.messages_on(msgc_petfatal), Contains(HasSubstr("starves")));
}

TEST_F(Pets, KilledOrAbusedPetsTurnOnTheHero)
{
    struct wary_case {
        bool killed_by_u;
        int abuse;
        bool peaceful;
    };
    // With abuse 0 the one chance in abuse + 1 of making peace always comes up; above 9 there
    // is no chance at all.
    constexpr wary_case cases[] = {{true, 0, true}, {false, 10, false}, {true, 10, false}};
    for (const wary_case &c : cases) {
        SCOPED_TRACE(c.abuse);
        monst *dog = pet(PM_PUPPY, 16, 7);
        edog *e = EDOG(dog);
        e->killed_by_u = c.killed_by_u;
        e->abuse = c.abuse;
        e->mhpmax_penalty = 3;
        // Saved before the call because wary_dog gives back the 3 withheld points to the current
        // hit points too, unlike a meal, which raises only the maximum.
        const int32_t hp = dog->mhp;
        wary_dog(dog, true);
        // Tameness is lost in all three cases, even the one that ends in peace; abuse decides only
        // between peaceful and hostile.
        EXPECT_EQ(dog->mtame, 0);
        EXPECT_EQ(dog->mpeaceful != 0, c.peaceful);
        EXPECT_EQ(dog->mhp, hp + 3) << "the withheld hit points come back";
        discard(dog);
    }
}

TEST_F(Pets, AbuseCostsTamenessAndIsCounted)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    abuse_dog(dog);
    EXPECT_EQ(dog->mtame, 9);
    EXPECT_EQ(EDOG(dog)->abuse, 1);
    // At the last point the abuse takes the pet from 1 to 0. The counter then stays at the 1 left
    // by the first call, since it goes up only while some tameness remains.
    dog->mtame = 1;
    abuse_dog(dog);
    EXPECT_EQ(dog->mtame, 0);
    EXPECT_EQ(EDOG(dog)->abuse, 1) << "no longer a pet, so no longer counted";
}

struct name_case {
    const char *role;
    int pm;
    const char *option;  // the option field for that species, or null
    const char *expected;
};

// clang-format off
constexpr name_case name_cases[] = {
//   role         species     option   name
    {"Samurai",   PM_PUPPY,   nullptr, "Hachi"},
    {"Barbarian", PM_PUPPY,   nullptr, "Idefix"},
    {"Valkyrie",  PM_PUPPY,   nullptr, "Killer"},
    {"Valkyrie",  PM_PUPPY,   "Rex",   "Rex"},
    {"Wizard",    PM_KITTEN,  nullptr, "Tigger"},
    {"Knight",    PM_PONY,    nullptr, "Fat Ninny"},
    {"Knight",    PM_PONY,    "Dobbin", "Dobbin"},
};
// clang-format on

TEST_F(Pets, TheStartingPetIsNamedByTheOptionsOrTheRole)
{
    for (const name_case &c : name_cases) {
        SCOPED_TRACE(c.expected);
        become(c.role, "human");
        // Zeroed for each case, so a name field that is not filled in below is empty and the
        // role's default name applies.
        newgame_options ngo{};
        // Picks the field that belongs to the species, with the cat's as the fallback for anything
        // but a puppy or a pony. A name written to another species' field would not test the
        // option at all.
        char *field = c.pm == PM_PUPPY ? ngo.dogname : c.pm == PM_PONY ? ngo.horsename
                                                                        : ngo.catname;
        if (c.option)
            std::strcpy(field, c.option);
        char buf[64];
        EXPECT_STREQ(starting_pet_name(c.pm, &ngo, buf), c.expected);
    }
}

TEST_F(Pets, AFullLengthNameOptionNeedNotEndInAZero)
{
    newgame_options ngo{};
    // Fills the field to its last byte and leaves no terminator. The result must have exactly the
    // field's length: a longer one would mean reading on into the memory behind it, a shorter one
    // that the name was cut. The buffer has to hold the field and a closing zero.
    std::memset(ngo.catname, 'x', sizeof ngo.catname);
    char buf[64];
    EXPECT_EQ(std::strlen(starting_pet_name(PM_KITTEN, &ngo, buf)), sizeof ngo.catname);
}

TEST_F(Pets, NoPetWantedMeansNoPetAndNoDraw)
{
    newgame_options ngo{};
    ngo.preferred_pet = 'n';
    ASSERT_TRUE(seed_rng_from_base64("PetFoodDrawSeed0"));
    // Returning null is not enough: the draw after the call must equal the first draw from a fresh
    // seed, which shows that the main stream was not touched.
    EXPECT_EQ(makedog(&ngo), nullptr);
    const int next = rn2(1000);
    ASSERT_TRUE(seed_rng_from_base64("PetFoodDrawSeed0"));
    EXPECT_EQ(rn2(1000), next);
    EXPECT_EQ(lev_->monlist, nullptr);
}

TEST_F(Pets, TheKnightsPonyWearsItsSaddle)
{
    become("Knight", "human");
    // With no preference given, the role decides the species, and for a Knight that is a pony.
    newgame_options ngo{};
    monst *pony = makedog(&ngo);
    ASSERT_TRUE(pony);
    EXPECT_EQ(pony->data, &mons[PM_PONY]);
    EXPECT_LE(distance_to_hero(pony), 2);
    ASSERT_TRUE(pony->minvent);
    EXPECT_EQ(pony->minvent->otyp, SADDLE);
    EXPECT_NE(pony->minvent->owornmask, 0);
    // For a worn saddle this field carries the id of the monster wearing it, so it has to match
    // the pony's own m_id.
    EXPECT_EQ(pony->minvent->leashmon, int32_t(pony->m_id));
    EXPECT_EQ(DROPPABLES(pony), nullptr) << "a worn saddle is never dropped";
    EXPECT_EQ(pony->mtame, 10);
}

// Each is drawn by its making before it becomes a pet; its square shows the pet's mark.
TEST_F(Pets, AStartingPetAndTheHerosCloneShowThePetMark)
{
    newgame_options ngo{};
    const monst *dog = makedog(&ngo);
    ASSERT_TRUE(dog);
    EXPECT_EQ(square_unlike_redraw(), "") << "the starting pet";

    u.mh = u.mhmax = 20;
    // The dog is still on the level, so the comparison that follows covers the marks of both pets.
    const monst *clone = cloneu();
    ASSERT_TRUE(clone);
    EXPECT_EQ(square_unlike_redraw(), "") << "the clone";
}

TEST_F(Pets, AFigurinesFamiliarKeepsFaithByItsCurseState)
{
    struct figurine_case {
        bool blessed, cursed;
    };
    constexpr const char *seeds[] = {"FigurineSeed0000", "FigurineSeed0001", "FigurineSeed0002",
                                     "FigurineSeed0003"};
    for (const figurine_case f : {figurine_case{true, false}, figurine_case{false, false},
                                  figurine_case{false, true}}) {
        for (const char *seed : seeds) {
            SCOPED_TRACE(std::string(seed) + (f.blessed ? " blessed" : f.cursed ? " cursed" : ""));
            ASSERT_TRUE(seed_rng_from_base64(seed));
            // Draws the familiar's roll in advance from the same stream, to know what
            // make_familiar is going to do. Rolls of 0, 1 and 2 stand as tame, peaceful and
            // hostile whatever the curse state; 3 to 9 are settled by it. A roll of 7 thus becomes
            // 0 for a blessed figurine, 1 for an uncursed one and 2 for a cursed one.
            int c = rn2_on_rng(10, rng_figurine_effect);
            if (c > 2)
                c = f.blessed ? 0 : f.cursed ? 2 : 1;
            // Seeds again so that make_familiar meets the very roll just looked at; without this
            // it would draw the next one and the prediction would not hold.
            ASSERT_TRUE(seed_rng_from_base64(seed));
            obj *figurine = loose(FIGURINE);
            figurine->corpsenm = PM_KITTEN;
            figurine->blessed = f.blessed;
            figurine->cursed = f.cursed;
            monst *cat = make_familiar(figurine, 16, 7, false);
            ASSERT_TRUE(cat);
            // The pet record is there even when the cat turns out peaceful or hostile, so its
            // presence does not prove that a monster is tame.
            EXPECT_TRUE(EDOG(cat));
            EXPECT_EQ(cat->mtame != 0, c == 0);
            EXPECT_EQ(cat->mpeaceful != 0, c != 2);
            discard(cat);
            // make_familiar leaves the figurine to its caller, whether it yields a monster or, as
            // in the next test, nothing.
            dealloc_obj(figurine);
        }
    }
}

TEST_F(Pets, AFigurineOfAKindWithABirthLimitCrumblesOnceItIsExtinct)
{
    obj *figurine = loose(FIGURINE);
    figurine->corpsenm = PM_NAZGUL;
    mvitals[PM_NAZGUL].mvflags |= MV_EXTINCT;
    EXPECT_EQ(make_familiar(figurine, 16, 7, false), nullptr);
    EXPECT_THAT(client.messages_on(msgc_substitute), Contains("... into a pile of dust."));
    // mvitals is global, so the mark is taken off again before the test ends. The cast is needed
    // because ~ works on an int and the flags are narrower.
    mvitals[PM_NAZGUL].mvflags &= uint8_t(~MV_EXTINCT);
    dealloc_obj(figurine);
}

}  // namespace
