// The pet's movement step: following the hero, holding still after the hero moved, fighting
// a hostile neighbour, eating what lies under it, and the short leash.

#include "display.h"
#include "dog.h"
#include "gamestate.h"
#include "mathutil.h"
#include "objclass.h"
#include "pet_fixture.h"
#include "teleport_pos.h"
#include "trap.h"

namespace {

using PetMove = pet_fixture;

TEST_F(PetMove, APetFarFromTheHeroComesCloser)
{
    monst *dog = pet(PM_PUPPY, 20, 10);
    // A far pet heads for the hero, though now and then a step of its goes astray.
    int turns = 0;
    for (; turns < 20 && distance_to_hero(dog) > 8; turns++) {
        moves++;
        dog_move(dog, 0);
    }
    EXPECT_LE(distance_to_hero(dog), 8) << "a pet that far away approaches";
    EXPECT_LT(turns, 20);
}

TEST_F(PetMove, AfterTheHeroMovedANearbyPetHoldsStill)
{
    monst *dog = pet(PM_PUPPY, 17, 7);  // squared distance 4
    EXPECT_EQ(dog_move(dog, 1), 0);
    EXPECT_EQ(dog->mx, 17);
    EXPECT_EQ(dog->my, 7);
}

TEST_F(PetMove, APetFightsAHostileNeighbourThroughTheCombatCode)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    const monst *jackal = spawn(PM_JACKAL, 17, 7);
    EXPECT_EQ(dog_move(dog, 0), 0);
    EXPECT_EQ(attacks_by(dog), 1);
    EXPECT_EQ(lev_->monsters[17][7], jackal->deadmonster ? nullptr : jackal);
    EXPECT_THAT(client.messages(), testing::Contains(testing::AnyOf("The puppy bites the jackal.",
                                                                    "The puppy misses the jackal.")));

    client.forget_calls();
    EXPECT_EQ(dog_move(dog, 1), 0) << "not once the hero has moved";
    EXPECT_EQ(attacks_by(dog), 0);
}

TEST_F(PetMove, WhatLiesUnderAPetIsEatenOnlyWhenItWantsFood)
{
    struct under_case {
        const char *what;
        int otyp;
        uint32_t fed_for;  // turns until hunger
        bool eaten;
    };
    constexpr under_case cases[] = {
        {"a treat at any time", TRIPE_RATION, 1000, true},
        {"fresh carrion", CORPSE, 1000, true},
        {"not when well fed", CORPSE, 3000, false},
        {"people food never", APPLE, 0, false},
    };
    for (const under_case &c : cases) {
        SCOPED_TRACE(c.what);
        monst *dog = pet(PM_PUPPY, 16, 7);
        const uint32_t fed_until = EDOG(dog)->hungrytime = moves + c.fed_for;
        obj *food = object_at(c.otyp, 16, 7);
        food->corpsenm = PM_JACKAL;
        food->age = int32_t(moves);
        dog_move(dog, 0);
        EXPECT_EQ(EDOG(dog)->hungrytime > fed_until, c.eaten);
        EXPECT_EQ(dog->meating > 0, c.eaten);
        if (c.eaten) {
            EXPECT_EQ(lev_->objects[16][7], nullptr);
        }
        discard(dog);
        clear_floor();
    }
}

// What a pet picks up in sight is named in full, count or article and all.
TEST_F(PetMove, WhatAPetPicksUpIsNamedInFull)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    object_at(APPLE, 16, 7);
    EDOG(dog)->apport = 20;
    for (int turn = 0; turn < 50 && !dog->minvent; turn++) {
        moves++;
        dog_move(dog, 1);
    }
    ASSERT_NE(dog->minvent, nullptr) << "the puppy never picked the apple up";
    // "a" or "an": the name comes with its article.
    EXPECT_THAT(client.messages(), testing::Contains(testing::HasSubstr(" picks up a")));
}

// The screen holds what lies under a monster too: a pet that drops something in sight
// shows it at once, as a reload would, whether or not the pet is invisible.
TEST_F(PetMove, WhatAPetDropsInSightIsDrawnUnderIt)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    add_to_minv(dog, loose(APPLE));
    EDOG(dog)->apport = 10;
    doredraw();
    for (int turn = 0; turn < 50 && dog->minvent; turn++) {
        moves++;
        dog_move(dog, 1);  // after the hero moved, so that it stays beside the hero
    }
    ASSERT_EQ(dog->minvent, nullptr) << "the puppy never dropped the apple";
    ASSERT_NE(lev_->objects[dog->mx][dog->my], nullptr);
    EXPECT_EQ(dbuf_get_mon(dog->mx, dog->my), PM_PUPPY + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(PetMove, ALeashedPetStaysWithinTwoSquaresOrIsPulledBack)
{
    monst *near = pet(PM_PUPPY, 17, 8);
    near->mleashed = 1;
    for (int turn = 0; turn < 10; turn++) {
        moves++;
        dog_move(near, 0);
        ASSERT_LE(distance_to_hero(near), 4) << "turn " << turn;
    }
    monst *far = pet(PM_KITTEN, 19, 7);
    far->mleashed = 1;
    far->mcanmove = 1;
    dog_move(far, 0);
    EXPECT_LE(distance_to_hero(far), 2) << "dragged next to the hero";
}

// Where the pet goes from (18, 7), three squares east of the hero, over a number of turns.
struct step_counts {
    int onto_marked = 0;  // onto one of the three squares toward the hero
    int stayed = 0;
};

class PetSteps : public pet_fixture {
protected:
    void TearDown() override
    {
        while (trap *t = lev_->lev_traps)
            deltrap(lev_, t);
        pet_fixture::TearDown();
    }

    // trapseen: the trap kinds the pet knows (monst::mtrapseen).
    step_counts steps_from_east(int trials, uint32_t trapseen = 0)
    {
        step_counts n;
        monst *dog = pet(PM_PUPPY, 18, 7);
        dog->mtrapseen = trapseen;
        for (int i = 0; i < trials; i++) {
            lev_->monsters[dog->mx][dog->my] = nullptr;
            place_monster(dog, 18, 7);
            moves++;
            dog_move(dog, 0);
            n.onto_marked += dog->mx == 17;
            n.stayed += dog->mx == 18 && dog->my == 7;
        }
        return n;
    }
};

TEST_F(PetSteps, APetGoesAroundKnownTrapsTheHeroHasSeen)
{
    const step_counts free_way = steps_from_east(40);
    EXPECT_GE(free_way.onto_marked, 20) << "it heads for the hero";
    clear_monsters();
    for (int y = 6; y <= 8; y++)
        maketrap(lev_, 17, y, ARROW_TRAP, rng_main)->tseen = 1;
    const step_counts trapped_way = steps_from_east(40, 1u << (ARROW_TRAP - 1));
    EXPECT_LE(trapped_way.onto_marked, 6) << "one chance in forty per trap";
}

TEST_F(PetSteps, APetShiesAwayFromCursedObjects)
{
    for (int y = 6; y <= 8; y++)
        object_at(DAGGER, 17, y)->cursed = 1;
    const step_counts n = steps_from_east(40);
    EXPECT_LE(n.onto_marked, 10) << "it steps there only reluctantly";
}

}  // namespace
