// Deep water, lava and the end of levitation: crawling out after shedding gear, drowning,
// sinking in lava, landing, and energy drain.

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ball.h"
#include "do_wear.h"
#include "encumbrance.h"
#include "invent.h"
#include "mkobj.h"
#include "objclass.h"
#include "read.h"
#include "trap_fixture.h"
#include "worn.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Puts the hero into water, into lava or at the end of a flight, and checks how she gets away or
// fails to. The water tests make her own square a pool and call drown(), whose result tells
// whether she was moved; it runs as a game call because drowning ends the game. The lava and
// levitation tests call the effect functions directly or take off the boots that keep her up. An
// intrinsic holds both source bits and a countdown of turns, and the levitation tests depend on
// clearing just one of them.
class Water : public trap_fixture {
protected:
    void SetUp() override
    {
        trap_fixture::SetUp();
        put(15, 7, POOL);
    }

    // Makes the hero carry count objects of the type, cursed when asked.
    void carry(int otyp, int count, bool cursed = false)
    {
        for (int i = 0; i < count; i++) {
            obj *o = mksobj(lev_, otyp, false, false, rng_main);
            o->cursed = cursed;
            o->blessed = 0;
            addinv(o);
        }
    }

    // Runs drown() as a game call; whether it returned (the game did not end).
    bool drown_returns(bool *result)
    {
        // The result travels through a pointer because a call that ends the game yields no value;
        // the caller's variable then keeps its old one.
        return returns([result] { *result = drown(); });
    }
};

TEST_F(Water, HeroWhoCannotSwimCrawlsOutToDryLand)
{
    bool moved = false;
    ASSERT_TRUE(drown_returns(&moved));
    EXPECT_TRUE(moved);
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("You fall into the water!"));
    EXPECT_THAT(said, Contains("You sink like a rock."));
    EXPECT_THAT(said, Contains("You try to crawl out of the water."));
    EXPECT_THAT(said, Contains("Pheew!  That was close."));
    EXPECT_THAT(said, Not(Contains("You dump some of your gear to lose weight...")));
    // A larger offset of 1 means an adjacent square, diagonals included: (16, 8) passes and (17,
    // 7) does not.
    EXPECT_EQ(std::max(std::abs(u.ux - 15), std::abs(u.uy - 7)), 1);
    EXPECT_NE(lev_->locations[u.ux][u.uy].typ, POOL);
}

TEST_F(Water, OverloadedHeroDumpsGearUntilMerelyBurdened)
{
    carry(HEAVY_IRON_BALL, 3);
    ASSERT_GT(near_capacity(), 1);
    bool moved = false;
    ASSERT_TRUE(drown_returns(&moved));
    EXPECT_TRUE(moved);
    EXPECT_THAT(client.messages(), Contains("You dump some of your gear to lose weight..."));
    EXPECT_EQ(near_capacity(), 1);
    int kept = 0;
    for (obj *o = invent; o; o = o->nobj)
        kept++;
    // Shedding stops as soon as the load is down to merely burdened, so one ball of the three goes
    // and two stay.
    EXPECT_EQ(kept, 2);
}

TEST_F(Water, HeroWithNothingToDropDrownsInVain)
{
    // Cursed loadstones cannot be dropped, so she has no way to get light enough to crawl out.
    carry(LOADSTONE, 6, true);
    ASSERT_GT(near_capacity(), 1);
    bool moved = false;
    EXPECT_FALSE(drown_returns(&moved));
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("But in vain."));
    EXPECT_THAT(said, Contains("You drown."));
}

TEST_F(Water, SwimmingHeroStaysUnderwaterUnharmed)
{
    u.uintrinsic[SWIMMING] = reason_bit(os_outside);
    // Starts out true so that the false expected below has to come from drown() itself.
    bool moved = true;
    ASSERT_TRUE(drown_returns(&moved));
    EXPECT_FALSE(moved);
    EXPECT_TRUE(u.uinwater);
    EXPECT_THAT(client.messages(), Contains("You fall into the water."));
    EXPECT_EQ(u.ux, 15);
    EXPECT_THAT(trouble_log(), Not(HasSubstr("ball and chain")));
}

TEST_F(Water, PunishedSwimmerSettlesWithBallAndChainBeside)
{
    u.uintrinsic[SWIMMING] = reason_bit(os_outside);
    punish(nullptr);
    bool moved = true;
    ASSERT_TRUE(drown_returns(&moved));
    EXPECT_FALSE(moved);
    const obj *chain = u.utracked[tos_chain];
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->where, OBJ_FLOOR);
    EXPECT_EQ(chain->ox, u.ux);
    EXPECT_EQ(chain->oy, u.uy);
    EXPECT_THAT(trouble_log(), Not(HasSubstr("ball and chain")));
}

TEST_F(Water, SwimmingHeroStandingStillGetsWetOnlySometimes)
{
    u.uintrinsic[SWIMMING] = reason_bit(os_outside);
    u.uinwater = 1;
    // Already in the water and not moving: in this state a soaking is occasional, not certain.
    u.umoved = 0;
    int soaked = 0;
    for (int i = 0; i < 100; i++) {
        obj *scroll = mksobj(lev_, SCR_IDENTIFY, false, false, rng_main);
        addinv(scroll);
        bool moved = true;
        ASSERT_TRUE(drown_returns(&moved));
        EXPECT_FALSE(moved);
        // The lone scroll heads the inventory, and it counts as soaked once water has turned it
        // into blank paper.
        soaked += invent->otyp == SCR_BLANK_PAPER;
        // Removed so that the next round again starts with a single dry scroll.
        useupall(invent);
    }
    // At one turn in five, 100 rounds would average 20 soakings if each one took effect, so 3 to
    // 29 leaves room for chance.
    EXPECT_GT(soaked, 2);
    EXPECT_LT(soaked, 30);  // one turn in five, and then not every scroll gets wet
}

class Lava : public trap_fixture {};

TEST_F(Lava, FireResistantHeroSinksAndLosesAHitPointOnlyWhenMoreThanOneIsLeft)
{
    put(15, 7, LAVAPOOL);
    u.uintrinsic[FIRE_RES] = reason_bit(os_outside);
    for (int hp : {10, 1}) {
        SCOPED_TRACE(hp);
        u.uhp = hp;
        // Freed again before each round, so that the second one also starts with a hero who is not
        // yet sinking.
        u.utrap = 0;
        EXPECT_FALSE(lava_effects());
        EXPECT_EQ(u.utraptype, UTT_LAVA);
        // The count packs two numbers: 12 to 15 above the low byte and 4 to 7 within it, so the
        // limits are 12 * 256 + 4 = 3076 and 15 * 256 + 7 = 3847. The low byte is checked
        // separately because 3100, with a low byte of 28, would pass the range.
        EXPECT_GE(u.utrap, 3076u);
        EXPECT_LE(u.utrap, 3847u);
        EXPECT_GE(u.utrap & 0xff, 4u);
        EXPECT_LE(u.utrap & 0xff, 7u);
        // 10 drops to 9 while 1 stays 1, so this slight burn cannot kill her.
        EXPECT_EQ(u.uhp, hp > 1 ? hp - 1 : 1);
    }
    EXPECT_THAT(client.messages(), Contains("You sink into the lava, but it only burns slightly!"));
}

class Levitation : public trap_fixture {};

TEST_F(Levitation, EndingInSokobanOnATrapKnocksTheHeroOverUnlessHallucinating)
{
    gamestate.topology.d_sokoban_dnum = u.uz.dnum;
    maketrap(lev_, u.ux, u.uy, SQUEAKY_BOARD, rng_main);
    u.uintrinsic[LEVITATION] = 1;  // one turn left
    EXPECT_EQ(float_down(intrinsic_timeout_mask), 1);
    EXPECT_THAT(client.messages(), Contains("You fall over."));
    EXPECT_LT(u.uhp, 40);

    client.forget_calls();
    u.uhp = 40;
    u.uintrinsic[HALLUC] = reason_bit(os_outside);
    u.uintrinsic[LEVITATION] = reason_bit(os_outside);
    // This time levitation comes from the source bit, not the countdown, so that bit is the one
    // passed to be cleared.
    float_down(reason_bit(os_outside));
    EXPECT_THAT(client.messages(), Contains("Bummer!  You've crashed."));
    EXPECT_EQ(u.uhp, 40);
}

TEST_F(Levitation, BootsTakenOffOverLavaBurnUpWithTheGearAndAreStillDiscovered)
{
    put(15, 7, LAVAPOOL);
    obj *boots = mksobj(lev_, LEVITATION_BOOTS, false, false, rng_main);
    boots->cursed = 0;
    addinv(boots);
    setequip(os_armf, boots, em_silent);
    ASSERT_TRUE(hero_has(LEVITATION));
    // The amulet keeps the game going after the burning, as debug mode does in play.
    obj *amulet = mksobj(lev_, AMULET_OF_LIFE_SAVING, false, false, rng_main);
    addinv(amulet);
    setequip(os_amul, amulet, em_silent);
    u.ubirthday = 1'700'000'000'000'000;  // the saving is logged with dates
    bool destroyed = false;
    // Taking off the boots ends the flight over lava, and they burn with everything else. The true
    // result says they are destroyed, so the pointer must not be followed afterwards.
    EXPECT_TRUE(returns([&] { destroyed = setunequip(boots); }));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(invent, nullptr);
    EXPECT_TRUE(objects[LEVITATION_BOOTS].oc_name_known);
    EXPECT_NE(std::find(std::begin(disco), std::end(disco), LEVITATION_BOOTS), std::end(disco));
    for (int16_t otyp : disco)
        EXPECT_TRUE(otyp >= 0 && otyp < num_object_types) << otyp;
}

TEST_F(Levitation, StillLevitatingFromAnotherSourceStaysUp)
{
    // Two sources at once: clearing the 5 turns still leaves the outside bit, so she stays up and
    // float_down returns 0.
    u.uintrinsic[LEVITATION] = reason_bit(os_outside) | 5;
    EXPECT_EQ(float_down(intrinsic_timeout_mask), 0);
    EXPECT_TRUE(client.messages().empty());
}

TEST_F(Levitation, FloatingUpFreesTheHeroFromAPit)
{
    maketrap(lev_, u.ux, u.uy, PIT, rng_main);
    u.utrap = 5;
    u.utraptype = UTT_PIT;
    float_up();
    EXPECT_EQ(u.utrap, 0u);
    EXPECT_THAT(client.messages(), Contains("You float up, out of the pit!"));
}

TEST_F(Levitation, AntiMagicDrainTakesTheRestFromTheMaximum)
{
    u.uen = 4;
    u.uenmax = 20;
    // Only 4 of the 10 points can come from current energy; the other 6 lower the maximum from 20
    // to 14.
    drain_en(10);
    EXPECT_EQ(u.uen, 0);
    EXPECT_EQ(u.uenmax, 14);
    u.uenmax = 0;
    // Forgets the first drain's messages, so the empty list below speaks only for a hero with no
    // maximum left to drain.
    client.forget_calls();
    drain_en(5);
    EXPECT_TRUE(client.messages().empty());
}

}  // namespace
