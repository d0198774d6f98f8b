// Whistles: the magic whistle gathers the pets, the tin whistle marks the time it was heard.

#include "apply_whistle.h"
#include "tool_fixture.h"

namespace {

using ::testing::ElementsAre;

// Pets and a wild monster are placed away from the hero, and one blow of a whistle is judged by
// where they stand or what the pet remembers.
class Whistle : public tool_fixture {};

TEST_F(Whistle, TheMagicWhistleBringsEveryPetToTheHero)
{
    obj *whistle = carried(MAGIC_WHISTLE);
    monst *dog = pet(PM_PUPPY, 19, 10), *cat = pet(PM_KITTEN, 11, 5);
    monst *jackal = spawn(PM_JACKAL, 19, 5);
    ASSERT_EQ(use_magic_whistle(whistle), 1);
    EXPECT_LE(distance_to_hero(dog), 2);
    EXPECT_LE(distance_to_hero(cat), 2);
    // The jackal still stands in its starting column, so the call did not gather it.
    EXPECT_EQ(jackal->mx, 19) << "only pets come";
    EXPECT_TRUE(objects[MAGIC_WHISTLE].oc_name_known);
    EXPECT_THAT(client.messages_on(msgc_actionok),
                ElementsAre("You produce a strange whistling sound."));
}

TEST_F(Whistle, TheTinWhistleIsNotedByPets)
{
    obj *whistle = carried(TIN_WHISTLE);
    monst *dog = pet(PM_PUPPY, 19, 10);
    ASSERT_EQ(use_whistle(whistle), 1);
    // The tin whistle stores the current turn in the pet's own data, so the value must equal moves
    // exactly.
    EXPECT_EQ(EDOG(dog)->whistletime, moves);
    EXPECT_THAT(client.messages_on(msgc_actionok),
                ElementsAre("You produce a high whistling sound."));
}

}  // namespace
