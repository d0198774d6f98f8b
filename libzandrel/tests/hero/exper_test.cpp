// Experience: the thresholds, what a kill is worth, gaining levels by points and by other
// causes, the level cap, and draining.

#include "exper.h"

#include "attrib.h"
#include "flag.h"
#include "hero_fixture.h"
#include "monst_types.h"
#include "prop.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Each test starts from fixed attributes, 20 hit points and 5 energy, so gains and losses are
// checked as above or below those numbers. Tests that do not set u.ulevel count on the base
// fixture's hero being at level 1.
class Experience : public hero_fixture {
protected:
    void SetUp() override
    {
        hero_fixture::SetUp();
        set_attributes(12);
        u.uhp = u.uhpmax = 20;
        u.uen = u.uenmax = 5;
    }
};

TEST_F(Experience, ThresholdsDoubleThenGrowByTenMillion)
{
    // The table samples both ends of each stretch: 10 doubled nine times is 5120 at level 9, 10000
    // doubled nine times is 5120000 at level 19, and from 20 on each level adds 10000000, giving
    // 100000000 at 29.
    const std::pair<int, int> thresholds[] = {{0, 10},         {1, 20},         {9, 5120},
                                              {10, 10000},     {19, 5120000},   {20, 10000000},
                                              {29, 100000000}};
    for (auto [level, points] : thresholds)
        EXPECT_EQ(newuexp(level), points) << level;
}

TEST_F(Experience, GainingByPointsPassesOneLevelAtATime)
{
    u.uexp = 100;  // enough for level 3
    newexplevel();
    EXPECT_EQ(u.ulevel, 2);
    // The surplus is cut off: 100 points become 39, one short of newuexp(2) = 40, so a second
    // level needs another gain.
    EXPECT_EQ(u.uexp, newuexp(2) - 1);
    EXPECT_EQ(u.ulevelmax, 2);
    EXPECT_GT(u.uhpmax, 20);
    EXPECT_GE(u.uenmax, 5);
    EXPECT_THAT(client.messages(), ElementsAre("Welcome to experience level 2."));
}

TEST_F(Experience, GainingByOtherCausesStartsTheNewLevel)
{
    u.uexp = 3;
    pluslvl(false);
    EXPECT_EQ(u.ulevel, 2);
    // Here the points are raised instead, from 3 to newuexp(1) = 20, the threshold of the level
    // just reached.
    EXPECT_EQ(u.uexp, newuexp(1));
    EXPECT_THAT(client.messages(),
                ElementsAre("You feel more experienced.", "Welcome to experience level 2."));
}

TEST_F(Experience, TheCapStillGivesHitPointsAndEnergy)
{
    u.ulevel = u.ulevelmax = 30;
    u.uexp = 123456789;
    pluslvl(true);
    EXPECT_EQ(u.ulevel, 30);
    EXPECT_EQ(u.uexp, 123456789);
    EXPECT_GT(u.uhpmax, 20);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Experience, DrainingLosesALevelAndItsGains)
{
    u.ulevel = u.ulevelmax = 5;
    u.uexp = 200;
    losexp(nullptr, false);
    EXPECT_EQ(u.ulevel, 4);
    // The points drop from 200 to 159, one below the 160 that would bring level 5 back.
    EXPECT_EQ(u.uexp, newuexp(4) - 1);
    EXPECT_LT(u.uhpmax, 20);
    EXPECT_GE(u.uhpmax, 1);
    EXPECT_LE(u.uhp, u.uhpmax);
    EXPECT_GE(u.uen, 0);
    EXPECT_LE(u.uen, u.uenmax);
    EXPECT_THAT(client.messages(), ElementsAre("Farvel level 5."));
}

TEST_F(Experience, DrainingLevelOneWithoutAKillerOnlyEmptiesThePoints)
{
    u.uexp = 15;
    // A maximum of 2 leaves room to lose just one point, so this also checks that the drain stops
    // at 1.
    u.uhp = u.uhpmax = 2;
    losexp(nullptr, true);
    EXPECT_EQ(u.ulevel, 1);
    EXPECT_EQ(u.uexp, 0);
    EXPECT_EQ(u.uhpmax, 1);
    EXPECT_EQ(u.uhp, 1);
}

TEST_F(Experience, AnEelsWrapIsWorthMoreToAHeroWhoCannotBreatheWater)
{
    monst eel{};
    eel.data = &mons[PM_GIANT_EEL];
    eel.m_lev = 5;
    int drowning = experience(&eel);
    u.uintrinsic[MAGICAL_BREATHING] = reason_bit(os_outside);
    int breathing = experience(&eel);
    // Both calls use the same eel, so whatever else it is worth cancels out and the difference is
    // the drowning part alone. The lower bound below is 1 plus the square of its level 5.
    EXPECT_EQ(drowning - breathing, 1000);
    EXPECT_GE(breathing, 1 + 25);
}

TEST_F(Experience, BeginnerEndsAtTheRolesMark)
{
    flags.beginner = true;
    // The points add up over the calls: 499 keeps the beginner flag and the one that makes 500
    // clears it.
    more_experienced(499, 0);
    EXPECT_TRUE(flags.beginner);
    more_experienced(1, 0);
    EXPECT_FALSE(flags.beginner);
}

TEST_F(Experience, RandomValuesFallInTheLevelsBand)
{
    u.ulevel = 14;
    for (int i = 0; i < 50; i++) {
        int value = rndexp(false);
        // At level 14 the band runs from newuexp(13) = 80000 up to, but not including, newuexp(14)
        // = 160000.
        EXPECT_GE(value, newuexp(13));
        EXPECT_LT(value, newuexp(14));
        EXPECT_EQ((value - newuexp(13)) % 4, 0);  // 80000 wide: steps of 4
    }
}

TEST_F(Experience, EnergyGainsFollowTheRole)
{
    // This must stay ahead of the first become() call, as it relies on the fixture's starting
    // role. For the same 10 the later roles give double, one and a half times and the plain value.
    EXPECT_EQ(enermod(10), 7);  // valkyrie
    become("Wizard", "elf");
    EXPECT_EQ(enermod(10), 20);
    become("Healer", "human");
    EXPECT_EQ(enermod(10), 15);
    become("Rogue", "human");
    EXPECT_EQ(enermod(10), 10);
}

}  // namespace
