// The per-turn clocks: luck drifting home, each slow death's stages and its end, timed
// properties running out, the fumble, and the storms that only the Plane of Air has.

#include "timeout_effects.h"

#include <climits>

#include "attrib.h"
#include "checkpoint.h"
#include "hero_fixture.h"
#include "prop.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests load a countdown into the hero, run the per-turn clock a set number of turns, and
// compare the messages and the fields left behind. A death unwinds out of the clock to a
// checkpoint, and the turn runner then returns the status of that unwind; otherwise it returns
// this sentinel, picked from the far end of int so that it is unlikely to equal a status. Most
// tests go through the runner, while the luck and storm tests call the code directly. Countdowns
// share a word with the permanent sources, so a test can set both at once.
constexpr int not_over = INT_MIN;

class TimedEffects : public hero_fixture {
protected:
    void SetUp() override
    {
        hero_fixture::SetUp();
        set_attributes(12);
        // The turn number is a multiple of neither 600 nor 300, so luck stays out of the short
        // runs that begin here.
        moves = 1001;  // no luck period
    }

    // Runs zd_timeout turn by turn; the unwind status if a death ends the game, else not_over.
    int run_turns(int turns)
    {
        // The first lambda is the game and the second receives the status if a death unwinds it.
        // The turn advances after the clock has run, so a fatal turn leaves moves on the turn of
        // the death.
        return run_checkpointed(
            [&] {
                for (int i = 0; i < turns; i++) {
                    zd_timeout();
                    moves++;
                }
                return not_over;
            },
            [](int status) { return status; });
    }
};

TEST_F(TimedEffects, LuckDriftsHomeOnItsPeriod)
{
    u.uluck = 3;
    moves = 1199;
    zd_timeout();
    EXPECT_EQ(u.uluck, 3);
    // The usual period is 600 turns: 1200 is 2 x 600 and luck drops, while 1500 is not a multiple
    // and nothing happens. Halved to 300, the period does include 1500, as 5 x 300.
    moves = 1200;
    zd_timeout();
    EXPECT_EQ(u.uluck, 2);
    moves = 1500;
    zd_timeout();
    EXPECT_EQ(u.uluck, 2);
    u.ugangr = 1;  // an angry god halves the period
    zd_timeout();
    EXPECT_EQ(u.uluck, 1);
    u.uluck = -2;
    flags.moonphase = 4;  // full moon: luck heads for +1
    // 1800 is a multiple of both 600 and 300, so luck moves whichever period applies, from -2 one
    // step up towards +1.
    moves = 1800;
    zd_timeout();
    EXPECT_EQ(u.uluck, -1);
}

TEST_F(TimedEffects, SlimingSpeaksOnOddTurnsAndKills)
{
    // Counting down from 10 passes five odd values, 9, 7, 5, 3 and 1, which matches the five lines
    // expected below.
    u.uintrinsic[SLIMED] = 10;
    u.uintrinsic[FAST] = reason_bit(os_role);
    EXPECT_NE(run_turns(10), not_over);
    EXPECT_THAT(client.messages_on(msgc_fatal),
                ElementsAre("You are turning a little green.", "Your limbs are getting oozy.",
                            "Your body begins to peel away", "You are turning into a green slime.",
                            "You have become a green slime."));
    // The role's speed is a permanent source, yet it is gone too, so sliming removes more than a
    // timed boost.
    EXPECT_EQ(u.uintrinsic[FAST], 0u);
}

TEST_F(TimedEffects, BurningSlimeCuresIt)
{
    u.uintrinsic[SLIMED] = 6;
    burn_away_slime();
    EXPECT_EQ(u.uintrinsic[SLIMED], 0u);
    // Ten turns are more than the six that were left, so surviving them shows that the countdown
    // really stopped.
    EXPECT_EQ(run_turns(10), not_over);
    EXPECT_THAT(client.messages(), ElementsAre("The slime that covers you is burned away!"));
}

TEST_F(TimedEffects, StoningSlowsThenParalysesThenKills)
{
    u.uintrinsic[STONED] = 5;
    // Both a permanent source and 40 timed turns are set, so the later check for 0 proves that the
    // whole word is wiped.
    u.uintrinsic[FAST] = reason_bit(os_role) | 40;
    EXPECT_EQ(run_turns(1), not_over);
    EXPECT_EQ(u.uintrinsic[FAST], 0u);  // every source of speed is gone from 6 on
    EXPECT_EQ(run_turns(1), not_over);  // the turn at 4
    EXPECT_EQ(run_turns(1), not_over);  // the turn at 3
    EXPECT_EQ(turnstate.helpless_timers[hr_paralyzed], 3u);
    // Three turns is an upper limit here; the runner returns as soon as the death unwinds.
    EXPECT_NE(run_turns(3), not_over);
    EXPECT_THAT(client.messages_on(msgc_fatal),
                ElementsAre("Your limbs are stiffening.", "Your limbs are turning to stone.",
                            "Your limbs have turned to stone.", "You have turned to stone.",
                            "You are a statue."));
}

TEST_F(TimedEffects, PrayerHoldsEveryClock)
{
    u.uintrinsic[STONED] = 2;
    u.uinvulnerable = 1;
    // Five turns would be more than enough to finish a countdown of 2, so the unchanged value
    // shows that the clock was held and not merely slowed.
    EXPECT_EQ(run_turns(5), not_over);
    EXPECT_EQ(u.uintrinsic[STONED], 2u);
}

TEST_F(TimedEffects, VomitingCountsDownThroughItsStages)
{
    u.uintrinsic[VOMITING] = 14;
    EXPECT_EQ(run_turns(14), not_over);
    EXPECT_THAT(client.messages_on(msgc_statusbad),
                ElementsAre("You are feeling mildly nauseated.", "You feel slightly confused.",
                            "You can't seem to think straight.", "You feel incredibly sick.",
                            "You suddenly vomit!"));
    EXPECT_EQ(u.uintrinsic[VOMITING], 0u);
}

// A breathless form is strangled in the second wording, and no draw decides it.
TEST_F(TimedEffects, BreathlessHeroChokesWithoutADraw)
{
    u.umonnum = PM_STONE_GOLEM;
    // The test means nothing if the species data ever stops marking this form as breathless, so
    // that is checked first.
    ASSERT_TRUE(mons[PM_STONE_GOLEM].mflags1 & FlBreathless);
    u.uintrinsic[STRANGLED] = 5;
    EXPECT_EQ(run_turns(4), not_over);
    // Draws one number, reseeds, and draws again. The two agree if the generator was still at the
    // start of the seed's sequence, so a draw made during the four turns would shift the first
    // number and show up here.
    int next = rn2(1000);  // a polymorphed hero's strength is not abused: no draw at all
    ASSERT_TRUE(seed_rng_from_base64("AttribTestSeed00"));
    EXPECT_EQ(rn2(1000), next);
    EXPECT_NE(run_turns(1), not_over);
    EXPECT_THAT(client.messages_on(msgc_fatal),
                ElementsAre("Your neck is becoming constricted.",
                            "Your blood is having trouble reaching your brain.",
                            "The pressure on your neck increases.", "Your consciousness is fading.",
                            "You suffocate."));
}

// One row of the table below. The sources are combined with a single remaining turn, and a null
// message means the property must end in silence.
struct ending_case {
    youprop property;
    uint32_t sources;
    const char *message;
};

TEST_F(TimedEffects, TimedPropertiesEndWithTheirMessages)
{
    // clang-format off
    const ending_case cases[] = {
        // property  other sources           message at the end
        {FAST,       0,                      "You feel yourself slowing down."},
        {FAST,       reason_bit(os_role),    "You feel yourself slowing down a bit."},
        {FAST,       reason_bit(os_special), nullptr},
        {INVIS,      0,                      "You are no longer invisible."},
        {SLEEPING,   0,                      nullptr},
        {CONFUSION,  0,                      "You feel less confused now."},
    };
    // clang-format on
    for (const ending_case &c : cases) {
        // The client keeps adding to its record, so it is emptied for each row; otherwise the
        // exact comparison would also see the earlier rows' messages.
        client.forget_calls();
        u.uintrinsic[c.property] = c.sources | 1;
        EXPECT_EQ(run_turns(1), not_over);
        if (c.message)
            EXPECT_THAT(client.messages(), ElementsAre(c.message)) << c.property;
        else
            EXPECT_THAT(client.messages(), IsEmpty()) << c.property;
        // Permanent sources outlive the timeout, so the word is cleared to keep them out of the
        // next row, which may test the same property.
        u.uintrinsic[c.property] = 0;
    }
}

TEST_F(TimedEffects, SleepAttacksReturnWhileTheSourceLasts)
{
    u.uintrinsic[SLEEPING] = reason_bit(os_outside) | 1;
    EXPECT_EQ(run_turns(1), not_over);
    EXPECT_GE(turnstate.helpless_timers[hr_asleep], 1u);
    EXPECT_LE(turnstate.helpless_timers[hr_asleep], 20u);
    // The source bit shares this word, so it is masked off before the number of turns is compared.
    uint32_t next_attack = u.uintrinsic[SLEEPING] & intrinsic_timeout_mask;
    // The next attack is set beyond the end of the present sleep: after a sleep of 5 turns it must
    // lie between 6 and 106 turns away.
    EXPECT_GE(next_attack, turnstate.helpless_timers[hr_asleep] + 1);
    EXPECT_LE(next_attack, 100 + turnstate.helpless_timers[hr_asleep] + 1);
}

TEST_F(TimedEffects, FumblingHeroStumblesAndIsHeldTwoTurns)
{
    u.uintrinsic[FUMBLING] = reason_bit(os_outside) | 1;
    u.umoved = true;
    EXPECT_EQ(run_turns(1), not_over);
    EXPECT_EQ(turnstate.helpless_timers[hr_moving], 2u);
    const auto said = client.messages_on(msgc_statusbad);
    // The wording varies, so the test asks for exactly one message and accepts any of the four.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT((std::vector<std::string>{"You trip over your own foots.", "You slip and nearly fall.",
                                          "You flounder.", "You stumble."}),
                Contains(said[0]));
    EXPECT_EQ(u.uintrinsic[FUMBLING], 0u);  // the outside source was spent
}

TEST_F(TimedEffects, PolymorphRunsOutUnlessUnchanging)
{
    u.umonnum = PM_GIANT_EEL;
    // The form is set by hand, so the species number and the data pointer have to be changed
    // together to agree.
    youmonst.data = &mons[PM_GIANT_EEL];
    u.mh = u.mhmax = 20;
    u.uhp = u.uhpmax = 10;  // enough to live on in the own form
    u.mtimedone = 1;
    u.uintrinsic[UNCHANGING] = reason_bit(os_outside);
    EXPECT_EQ(run_turns(1), not_over);
    // With the form locked, running out restarts the timer instead of ending the polymorph, and
    // the new length must fall between 1 and 100 turns per species level plus one.
    EXPECT_GE(u.mtimedone, 1);
    EXPECT_LE(u.mtimedone, mons[PM_GIANT_EEL].mlevel * 100 + 1);
    u.uintrinsic[UNCHANGING] = 0;
    u.mtimedone = 1;
    EXPECT_EQ(run_turns(1), not_over);
    EXPECT_EQ(u.umonnum, u.umonster);
}

TEST_F(TimedEffects, SpellProtectionThinsThenDisappears)
{
    // Two layers, with 1 turn left on the first and 2 turns for the next, take 1 + 2 = 3 turns to
    // go, which is the length of the run.
    u.uspellprot = 2;
    u.usptime = 1;
    u.uspmtime = 2;
    EXPECT_EQ(run_turns(3), not_over);
    EXPECT_EQ(u.uspellprot, 0);
    EXPECT_THAT(client.messages(), ElementsAre("The golden haze around you becomes less dense.",
                                               "The golden haze around you disappears."));
}

TEST_F(TimedEffects, StormsOnlyOnThePlaneOfAir)
{
    do_storms();
    // The same reseed comparison as in the strangling test: equal numbers mean that the storm code
    // returned here without drawing.
    int next = rn2(1000);
    ASSERT_TRUE(seed_rng_from_base64("AttribTestSeed00"));
    EXPECT_EQ(rn2(1000), next);
    EXPECT_THAT(client.messages(), IsEmpty());
}

}  // namespace
