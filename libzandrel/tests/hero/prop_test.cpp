// The property model and the senses: the reasons each source gives, what blocks them, and
// how one creature perceives another on a fixture level.

#include <gtest/gtest.h>

#include "map_fixture.h"

namespace {

// These tests set hero and monster fields by hand, then compare the exact bit masks that the
// property and sense queries return. The first fixture places monsters on a bare level and unhooks
// them afterwards; the second builds on it with a lit room and a hero standing inside. Property
// queries return one bit per source, sense queries one bit per way of perceiving, and 0 means
// nothing applies. Most checks use equality on the whole mask, so an extra reason or sense fails a
// test just as a missing one does.
class Properties : public map_fixture {
protected:
    // A monster of species pm on the fixture level at (x, y).
    monst &monster(monst &m, int pm, int x, int y)
    {
        // A blank monst has mcansee and mcanmove at 0, which would count as blind and unable to
        // move, so both are switched on below. The reset also makes a reused monst start clean.
        m = monst{};
        m.data = &mons[pm];
        m.dlevel = lev_;
        m.mx = xchar(x);
        m.my = xchar(y);
        m.mcansee = m.mcanmove = 1;
        // The grid keeps a plain pointer to the caller's local variable and does not own it.
        lev_->monsters[x][y] = &m;
        return m;
    }

    void TearDown() override
    {
        // By now the test body has returned and its local monsters are gone, so these pointers
        // dangle. They must be cleared before the base teardown can walk the level.
        for (auto &column : lev_->monsters)
            for (monst *&m : column)
                m = nullptr;
        map_fixture::TearDown();
    }
};

TEST_F(Properties, HeroIntrinsicWordGivesItsTimeoutAndPermanentSources)
{
    // One word holds both the turns left, in its low bits, and the permanent sources above them.
    // The count of 30 comes back as the single reason os_timeout, not as a number.
    u.uintrinsic[FAST] = 30 | reason_bit(os_role);
    EXPECT_EQ(u_have_property(FAST, any_reason, false), reason_bit(os_timeout) | reason_bit(os_role));
    // The second argument is a filter: FAST is present, but not because of race, so the answer is
    // 0.
    EXPECT_EQ(u_have_property(FAST, reason_bit(os_race), false), 0u);
    u.uintrinsic[STEALTH] = reason_bit(os_special) | reason_bit(os_outside);
    EXPECT_EQ(u_have_property(STEALTH, any_reason, false),
              reason_bit(os_special) | reason_bit(os_outside));
    EXPECT_EQ(u_have_property(youprop(56), any_reason, false), 0u);
}

TEST_F(Properties, BirthOptionsAndSleepBlindTheHero)
{
    flags.permablind = true;
    EXPECT_EQ(u_have_property(BLINDED, any_reason, false), reason_bit(os_birthopt));
    flags.permablind = false;
    // A non-empty cause text is enough to make the hero count as helpless in that slot; no timer
    // is set here.
    std::strcpy(turnstate.helpless_causes[hr_fainted], "fainting");
    EXPECT_EQ(u_have_property(BLINDED, any_reason, false), reason_bit(os_circumstance));
    EXPECT_EQ(u_have_property(BLINDED, any_reason, true), reason_bit(os_circumstance));
    EXPECT_TRUE(u_helpless(hm_unconscious));
    EXPECT_FALSE(u_helpless(hm_paralyzed | hm_praying));
}

TEST_F(Properties, FlyingSteedLendsFlightThroughTheSaddle)
{
    monst steed;
    ASSERT_TRUE(mons[PM_BAT].mflags1 & FlFly);
    monster(steed, PM_BAT, 5, 5);
    u.usteed = &steed;
    EXPECT_EQ(u_have_property(FLYING, any_reason, false), reason_bit(os_saddle));
    u.usteed = nullptr;
    EXPECT_EQ(u_have_property(FLYING, any_reason, false), 0u);
}

TEST_F(Properties, WaterWalkingFailsOnThePlaneOfWater)
{
    // The last argument decides whether blocking counts. With false the water level cancels the
    // property, and with true the source is still reported.
    u.uintrinsic[WWALKING] = reason_bit(os_outside);
    EXPECT_NE(u_have_property(WWALKING, any_reason, false), 0u);
    gamestate.topology.d_water_level = u.uz;
    EXPECT_EQ(u_have_property(WWALKING, any_reason, false), 0u);
    EXPECT_EQ(u_have_property(WWALKING, any_reason, true), reason_bit(os_outside));
}

TEST_F(Properties, MonsterStateAndFormGiveTheirReasons)
{
    monst eye, bat;
    monster(eye, PM_FLOATING_EYE, 5, 5);
    monster(bat, PM_BAT, 6, 6);
    eye.mconf = 1;
    // A raised mspeed is credited to an outside source, whereas the confusion flag above it is
    // credited to a timeout.
    eye.mspeed = 2;
    eye.mintrinsics = 0x1;  // fire resistance
    EXPECT_EQ(m_has_property(&eye, CONFUSION, any_reason, false), reason_bit(os_timeout));
    EXPECT_EQ(m_has_property(&eye, FAST, any_reason, false), reason_bit(os_outside));
    EXPECT_EQ(m_has_property(&eye, TELEPAT, any_reason, false), reason_bit(os_polyform));
    EXPECT_EQ(m_has_property(&eye, LEVITATION, any_reason, false), reason_bit(os_polyform));
    EXPECT_EQ(m_has_property(&eye, FIRE_RES, any_reason, false), reason_bit(os_polyform));
    EXPECT_EQ(m_has_property(&eye, COLD_RES, any_reason, false), 0u);
    EXPECT_EQ(m_has_property(&bat, STUNNED, any_reason, false), reason_bit(os_polyform));
    // Clearing mcansee without setting any countdown is already reported as timed blindness.
    bat.mcansee = 0;
    EXPECT_EQ(m_has_property(&bat, BLINDED, any_reason, false), reason_bit(os_timeout));
}

TEST_F(Properties, MonsterHelplessness)
{
    monst m;
    monster(m, PM_FLOATING_EYE, 5, 5);
    EXPECT_FALSE(m_helpless(&m, hm_all));
    m.msleeping = 1;
    EXPECT_TRUE(m_helpless(&m, hm_asleep));
    // The mask picks the causes to look at, so a sleeping monster is not helpless when only
    // fainting and paralysis are asked about.
    EXPECT_FALSE(m_helpless(&m, hm_fainted | hm_paralyzed));
    m.msleeping = 0;
    m.m_ap_type = 2;  // an object disguise
    EXPECT_TRUE(m_helpless(&m, hm_mimicking));
}

class Senses : public Properties {
protected:
    void SetUp() override
    {
        // The hero stands at column 12 of a lit room, so a monster at column 20 is eight squares
        // off and depends on the light, while column 13 is adjacent.
        Properties::SetUp();
        room(10, 5, 30, 12, true);
        hero_at(12, 8);
    }
};

TEST_F(Senses, LitRoomShowsAMonsterBySightAndDarknessHidesIt)
{
    monst m;
    monster(m, PM_FLOATING_EYE, 20, 8);
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_SIGHT);
    lev_->locations[20][8].lit = 0;
    EXPECT_EQ(msensem(&youmonst, &m), 0u);
    lev_->locations[13][8].lit = 0;  // adjacent squares are lit enough in any light
    // Only the coordinate moves; the grid entry stays at (20, 8), and the teardown clears every
    // square anyway.
    m.mx = 13;
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_SIGHT);
}

TEST_F(Senses, TelepathyNeedsBlindnessOrAnItemAndAMind)
{
    monst minded, mindless;
    monster(minded, PM_FLOATING_EYE, 20, 8);
    monster(mindless, PM_KOBOLD_ZOMBIE, 22, 8);
    u.uintrinsic[TELEPAT] = reason_bit(os_outside);
    EXPECT_EQ(msensem(&youmonst, &minded) & SENSE_TELEPATHY, 0u);  // not blind, no item
    // Ten turns of blindness remove sight as well, which is why the next check can demand
    // telepathy and nothing else.
    u.uintrinsic[BLINDED] = 10;
    EXPECT_EQ(msensem(&youmonst, &minded), SENSE_TELEPATHY);
    EXPECT_EQ(msensem(&youmonst, &mindless), 0u);
}

TEST_F(Senses, BuriedViewerLosesSightButNotDetection)
{
    monst m;
    monster(m, PM_FLOATING_EYE, 20, 8);
    u.uintrinsic[DETECT_MONSTERS] = 5;
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_SIGHT | SENSE_DETECTION);
    u.uburied = 1;
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_DETECTION);
}

TEST_F(Senses, MimicIsSeenAsItsDisguiseUnlessTheHeroSeesThroughShapes)
{
    monst m;
    monster(m, PM_FLOATING_EYE, 20, 8);
    m.m_ap_type = 2;
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_DISGUISE);
    u.uintrinsic[PROT_FROM_SHAPE_CHANGERS] = reason_bit(os_outside);
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_SIGHT);
}

TEST_F(Senses, InvisibleMonsterOnALitSquareIsKnownInvisibleOnlyWithAnotherSense)
{
    monst m;
    monster(m, PM_FLOATING_EYE, 20, 8);
    m.perminvis = 1;
    EXPECT_EQ(msensem(&youmonst, &m), 0u);
    u.uintrinsic[SEE_INVIS] = 5;
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_SEE_INVIS | SENSE_KNOWN_INVISIBLE);
    u.uintrinsic[SEE_INVIS] = 0;
    u.uintrinsic[DETECT_MONSTERS] = 5;
    EXPECT_EQ(msensem(&youmonst, &m), SENSE_DETECTION | SENSE_KNOWN_INVISIBLE);
}

TEST_F(Senses, OtherLevelsAndDeadMonstersAreNeverSensed)
{
    monst m;
    monster(m, PM_FLOATING_EYE, 20, 8);
    u.uintrinsic[DETECT_MONSTERS] = 5;
    // Detection stays on throughout, so the 0 must come from the monster being dead, and further
    // down from the hero being on another level.
    m.deadmonster = 1;
    EXPECT_EQ(msensem(&youmonst, &m), 0u);
    m.deadmonster = 0;
    const d_level elsewhere{0, 2};
    u.uz = elsewhere;
    EXPECT_EQ(msensem(&youmonst, &m), 0u);
}

}  // namespace
