// Leashes: putting one on a pet and taking it off, the refusals, the pull, snap and choke as
// the hero walks away, and leashed pets before a level change.

#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "mkobj.h"
#include "objclass.h"
#include "pet_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Ties leashes to pets, moves the hero or prepares a departure, and checks who is still tied. A
// tie is recorded at both ends: the pet's mleashed flag and the leash's leashmon, which holds the
// pet's m_id, or 0 when free. Tests with a pet beyond arm's reach cannot use apply and set both
// ends by hand. The inventory is emptied before the base fixture is torn down.
class Leash : public pet_fixture {
protected:
    void TearDown() override
    {
        // Extracting an object unlinks it from the inventory, so the loop reads the head afresh
        // each time until none is left.
        while (obj *o = invent) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        pet_fixture::TearDown();
    }

    obj *carried_leash()
    {
        obj *leash = loose(LEASH);
        leash->leashmon = 0;
        addinv(leash);
        return leash;
    }

    // Ties a free leash to the pet in that direction, or unties one already on it. It returns 1
    // when the turn is spent and 0 when the attempt is refused.
    static int apply(obj *leash, zd_direction dir)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = dir;
        return use_leash(leash, &arg);
    }

    // The hero has just stepped west from (x + 1, y) to (x, y).
    void hero_stepped_west_to(int x, int y)
    {
        // The hero has to be on the new square first, because check_leash is told the square just
        // left and judges the pull from where the hero now stands.
        hero_at(x, y);
        check_leash(xchar(x + 1), xchar(y));
    }
};

TEST_F(Leash, ATamePetNextToTheHeroIsLeashedAndUnleashed)
{
    obj *leash = carried_leash();
    monst *dog = pet(PM_PUPPY, 16, 7);
    // Put to sleep so that the test can see the leash wake it.
    dog->msleeping = 1;
    EXPECT_EQ(apply(leash, DIR_E), 1);
    EXPECT_TRUE(dog->mleashed);
    EXPECT_FALSE(dog->msleeping);
    EXPECT_EQ(leash->leashmon, int32_t(dog->m_id));
    EXPECT_EQ(number_leashed(), 1);
    EXPECT_EQ(get_mleash(dog), leash);

    // The same call as before: on a pet that already wears this leash it takes the leash off.
    EXPECT_EQ(apply(leash, DIR_E), 1);
    EXPECT_FALSE(dog->mleashed);
    EXPECT_EQ(leash->leashmon, 0);
    EXPECT_THAT(client.messages_on(msgc_actionok),
                ElementsAre(HasSubstr("You slip the leash around your"),
                            HasSubstr("You remove the leash from your")));
}

TEST_F(Leash, RefusalsTakeNoTime)
{
    obj *leash = carried_leash();
    spawn(PM_JACKAL, 14, 7);   // west, hostile
    pet(PM_PUPPY, 17, 7);      // two squares east: out of reach
    // The square to the east is empty, as the puppy stands one further, so this is reported as a
    // missing creature on a channel of its own.
    EXPECT_EQ(apply(leash, DIR_E), 0);
    EXPECT_EQ(apply(leash, DIR_W), 0);
    EXPECT_EQ(apply(leash, DIR_SELF), 0);
    EXPECT_THAT(client.messages_on(msgc_mispaste), ElementsAre("There is no creature there."));
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("The jackal cannot be leashed!", "Leash yourself?  Very funny..."));
    EXPECT_EQ(number_leashed(), 0);
}

TEST_F(Leash, NoMoreThanTwoLeashesAreTied)
{
    obj *first = carried_leash(), *second = carried_leash(), *third = carried_leash();
    pet(PM_PUPPY, 16, 7);
    pet(PM_KITTEN, 14, 7);
    monst *pony = pet(PM_PONY, 15, 8);
    // Asserted and not just expected: the refusal of the third leash means nothing unless two are
    // really tied.
    ASSERT_EQ(apply(first, DIR_E), 1);
    ASSERT_EQ(apply(second, DIR_W), 1);
    EXPECT_EQ(apply(third, DIR_S), 0);
    EXPECT_THAT(client.messages_on(msgc_cancelled), Contains("You cannot leash any more pets."));
    EXPECT_FALSE(pony->mleashed);
    ASSERT_EQ(apply(first, DIR_E), 1);  // taking one off makes room
    EXPECT_EQ(apply(third, DIR_S), 1);
    EXPECT_TRUE(pony->mleashed);
}

TEST_F(Leash, ACursedLeashWillNotComeOff)
{
    obj *leash = carried_leash();
    monst *dog = pet(PM_PUPPY, 16, 7);
    ASSERT_EQ(apply(leash, DIR_E), 1);
    // Cursed only after it is tied, so that taking it off is the part that fails.
    leash->cursed = 1;
    EXPECT_EQ(apply(leash, DIR_E), 1) << "trying costs the turn";
    EXPECT_TRUE(dog->mleashed);
    // The failed try also shows the hero that the leash is cursed.
    EXPECT_TRUE(leash->bknown);
    EXPECT_THAT(client.messages_on(msgc_failcurse), ElementsAre("The leash would not come off!"));
}

TEST_F(Leash, WalkingAwayPullsAtFourSquaresAndSnapsBeyondFive)
{
    // A distance after the step, what is said and whether the tie holds. 5 is the last distance
    // that holds and 6 the first that snaps.
    struct pull_case {
        int distance;
        const char *message;  // null: the leash stays slack
        bool still_leashed;
    };
    constexpr pull_case cases[] = {{3, nullptr, true},
                                   {4, "You pull on the leash.", true},
                                   {5, "You pull on the leash.", true},
                                   {6, "leash snaps loose!", false}};
    for (const pull_case &c : cases) {
        SCOPED_TRACE(c.distance);
        client.forget_calls();
        obj *leash = carried_leash();
        // The hero ends in column 11, so a distance of 6 puts the puppy in column 17. Before the
        // step the hero was in column 12, one square nearer.
        monst *dog = pet(PM_PUPPY, 11 + c.distance, 7);
        dog->mleashed = 1;
        leash->leashmon = int32_t(dog->m_id);
        hero_stepped_west_to(11, 7);
        const auto said = client.messages();
        if (c.message)
            EXPECT_THAT(said, Contains(HasSubstr(c.message)));
        else
            EXPECT_TRUE(said.empty());
        EXPECT_EQ(dog->mleashed != 0, c.still_leashed);
        EXPECT_EQ(leash->leashmon != 0, c.still_leashed);
        // Leaves no tied pet for the next round, where an old one could add a pull or a message of
        // its own.
        o_unleash(leash);
        discard(dog);
    }
}

TEST_F(Leash, ACursedLeashChokesABreathingPetAndKillsItFarAway)
{
    obj *near_leash = carried_leash(), *far_leash = carried_leash();
    near_leash->cursed = far_leash->cursed = 1;
    monst *near = pet(PM_PUPPY, 15, 6), *far = pet(PM_KITTEN, 17, 8);
    // With 10 points to start from, one choke must cost the near puppy 1 or 2, which leaves 8 or
    // 9.
    near->mhp = far->mhp = 10;
    near->mleashed = far->mleashed = 1;
    near_leash->leashmon = int32_t(near->m_id);
    far_leash->leashmon = int32_t(far->m_id);
    hero_stepped_west_to(11, 7);  // 4 squares from the puppy, 6 from the kitten
    EXPECT_GE(near->mhp, 8);
    EXPECT_LE(near->mhp, 9);
    EXPECT_TRUE(near->mleashed) << "a cursed leash never snaps";
    EXPECT_TRUE(far->deadmonster);
    const auto said = client.messages_on(msgc_petfatal);
    // Both pets speak on the same channel: one line is for the puppy that chokes and lives, the
    // other for the kitten that dies.
    EXPECT_THAT(said, Contains(HasSubstr("chokes on the leash!")));
    EXPECT_THAT(said, Contains(HasSubstr("Your leash chokes")));
}

TEST_F(Leash, ALeashedPetThatCannotComeAlongHoldsBackOnlyWithACursedLeash)
{
    // The hero stands in the room's corner with every neighbour taken.
    hero_at(10, 5);
    spawn(PM_JACKAL, 11, 5, true);
    spawn(PM_JACKAL, 10, 6, true);
    spawn(PM_JACKAL, 11, 6, true);
    obj *leash = carried_leash();
    // Far from the hero and with no free square beside him, the puppy cannot be brought along.
    monst *dog = pet(PM_PUPPY, 18, 9);
    dog->mleashed = 1;
    leash->leashmon = int32_t(dog->m_id);

    // With the curse the tie holds and next_to_u answers false, which keeps the hero from leaving.
    leash->cursed = 1;
    EXPECT_FALSE(next_to_u());
    EXPECT_TRUE(dog->mleashed);

    // The same pet in the same place: without the curse the leash is let go, the pet stays behind
    // and the hero may leave.
    leash->cursed = 0;
    EXPECT_TRUE(next_to_u());
    EXPECT_FALSE(dog->mleashed);
    EXPECT_THAT(client.messages_on(msgc_petfatal), ElementsAre("You feel the leash go slack."));
}

}  // namespace
