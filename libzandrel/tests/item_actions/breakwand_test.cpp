// Breaking wands: the question and what stops the hero, ray wands exploding for their
// charges, a wand of striking's wall of force on the hero's square, a monster made for each
// square around the hero, and an empty wand that only snaps.

#include "breakwand.h"

#include <string>

#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "door_fixture.h"

namespace {

using ::testing::Contains;

// Each test gives the hero a wand through carry_wand and breaks it through break_it, then compares
// hit points, messages and the pack. The wand's address is kept in wand_ so that its disappearance
// can be checked afterwards.
class BreakingWands : public door_fixture {
protected:
    void SetUp() override
    {
        door_fixture::SetUp();
        // The largest loss in the blast table is 48, so 200 hit points let the hero outlive every
        // explosion.
        u.uhp = u.uhpmax = 200;
    }

    obj *carry_wand(int otyp, int charges)
    {
        wand_ = addinv(mksobj(lev_, otyp, false, false, rng_main));
        // The charges replace whatever the new wand was given, and the cast means the number must
        // fit in a schar.
        wand_->spe = schar(charges);
        return wand_;
    }

    // An intentional break asks for confirmation, so a 'y' or 'n' must be queued first; the tests
    // passing false queue no answer.
    int break_it(bool intentional = true)
    {
        // The starting value of -1 matches neither expected result, so a call that does not come
        // back normally cannot pass for a 0 or a 1.
        int result = -1;
        EXPECT_TRUE(returns([&] { result = do_break_wand(wand_, intentional); }));
        return result;
    }

    bool still_carried() const
    {
        // wand_ is compared but not dereferenced, because the object may be gone after a break.
        for (const obj *o = invent; o; o = o->nobj)
            if (o == wand_)
                return true;
        return false;
    }

    static int monsters_on_level(const struct level *lev)
    {
        int n = 0;
        for (const monst *mon = lev->monlist; mon; mon = mon->nmon)
            n++;
        return n;
    }

    obj *wand_ = nullptr;
};

// The loss grows with the charges at a rate set by the wand: fire loses 24 for 3 charges, or 8
// each, while death loses 48 for 3, or 16 each.
struct blast_case {
    int otyp, charges, hero_loss;
    const char *caught;
};
// clang-format off
constexpr blast_case blast_cases[] = {
//   wand               charges loss caught in
    {WAN_FIRE,          3,      24,  "the fireball"},
    {WAN_DEATH,         3,      48,  "the death field"},
    {WAN_COLD,          2,      16,  "the ball of cold"},
    {WAN_MAGIC_MISSILE, 2,      8,   "the magical blast"},
    {WAN_LIGHTNING,     1,      16,  "the ball of lightning"},
};
// clang-format on

TEST_F(BreakingWands, RayWandsExplodeForTheirCharges)
{
    for (const blast_case &c : blast_cases) {
        SCOPED_TRACE(c.otyp);
        // Hit points are restored for each wand, so the difference from 200 belongs to that blast
        // alone.
        u.uhp = 200;
        client.forget_calls();
        carry_wand(c.otyp, c.charges);
        client.yes_no('y');
        EXPECT_EQ(break_it(), 1);
        EXPECT_FALSE(still_carried());
        EXPECT_EQ(200 - u.uhp, c.hero_loss);
        EXPECT_THAT(client.messages(), Contains(std::string("You are caught in ") + c.caught + "!"));
        EXPECT_TRUE(objects[c.otyp].oc_name_known);
    }
}

TEST_F(BreakingWands, TheHeroIsAskedAndTold)
{
    carry_wand(WAN_FIRE, 3);
    client.yes_no('y');
    EXPECT_EQ(break_it(), 1);
    EXPECT_THAT(client.texts_of(slot::yn_function),
                Contains("Are you really sure you want to break your wand of fire?"));
    EXPECT_THAT(client.messages(),
                Contains("Raising your wand of fire high above your head, you break it in two!"));
}

TEST_F(BreakingWands, RefusalsKeepTheWand)
{
    carry_wand(WAN_FIRE, 3);
    const int hp = u.uhp;
    client.yes_no('n');
    EXPECT_EQ(break_it(), 0);
    EXPECT_TRUE(still_carried());

    // Here the hero agrees to the break, yet a strength of 9 still stops it, so consent alone is
    // not enough.
    u.acurr.a[A_STR] = 9;
    client.yes_no('y');
    EXPECT_EQ(break_it(), 0);
    EXPECT_TRUE(still_carried());
    EXPECT_THAT(client.messages(),
                Contains("You don't have the strength to break your wand of fire!"));
    EXPECT_EQ(u.uhp, hp) << "nothing exploded";
}

TEST_F(BreakingWands, StrikingSmashesAWallOfForce)
{
    carry_wand(WAN_STRIKING, 2);
    const int hp = u.uhp;
    client.yes_no('y');
    EXPECT_EQ(break_it(), 1);
    EXPECT_THAT(client.messages(), Contains("A wall of force smashes down around you!"));
    EXPECT_THAT(client.messages(), Contains("You are caught in the magical blast!"));
    EXPECT_LT(u.uhp, hp);  // the force struck the hero's own square
    EXPECT_FALSE(still_carried());
}

TEST_F(BreakingWands, CreateMonsterFillsEveryNeighbouringSquare)
{
    carry_wand(WAN_CREATE_MONSTER, 4);
    const int before = monsters_on_level(lev_);
    EXPECT_EQ(break_it(false), 1);
    // Nine matches the three by three block centred on the hero. It is a lower bound, since a
    // group can add more.
    EXPECT_GE(monsters_on_level(lev_) - before, 9);  // some species come in groups
}

TEST_F(BreakingWands, AnEmptyWandOnlySnaps)
{
    for (int otyp : {WAN_FIRE, WAN_DIGGING}) {
        SCOPED_TRACE(otyp);
        carry_wand(otyp, 0);
        client.forget_calls();
        EXPECT_EQ(break_it(false), 1);
        EXPECT_THAT(client.messages(), Contains("But nothing else happens..."));
        EXPECT_FALSE(still_carried());
    }
    // This wand does have charges, so it tests a different path from the empty ones: breaking it
    // uses it up without harming the hero.
    carry_wand(WAN_WISHING, 3);
    const int hp = u.uhp;
    EXPECT_EQ(break_it(false), 1);
    EXPECT_EQ(u.uhp, hp) << "nothing exploded";
}

}  // namespace
