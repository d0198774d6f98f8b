// Sinks: every drinking fate reached through its stream, the ring found once, and a sink
// breaking into a fountain.

#include <gmock/gmock.h>

#include "fountain.h"
#include "fountain_fixture.h"
#include "objclass.h"
#include "permonst.h"

namespace {

// Stands the hero on a sink and seeds the rng_sink_quaff stream, so that drinksink itself draws
// the wanted fate. A table covers the messages, and the other tests follow the state a fate
// depends on: fire resistance, the ring flag on the square, levitation and extinct rats. The flag
// lives in the terrain, so it lasts from one drink to the next until breaksink clears it.
class Sink : public fountain_fixture {
protected:
    void SetUp() override
    {
        fountain_fixture::SetUp();
        stand_on(SINK);
    }
};

struct sink_case {
    const char *name;
    // The draw out of 20, so 0 to 19, that leads to this outcome.
    int fate;
    // May be only part of what is said, such as "water." for a sip.
    const char *message;
};

// GoogleTest builds the test's name from this, so the names in the table must be unique and hold
// only letters, digits or underscores.
std::string sink_name(const testing::TestParamInfo<sink_case> &info) { return info.param.name; }

// clang-format off
//   name        fate message
constexpr sink_case sink_fates[] = {
    {"VeryCold", 0,   "You take a sip of very cold water."},
    {"VeryWarm", 1,   "You take a sip of very warm water."},
    {"Scalding", 2,   "You take a sip of scalding hot water."},
    {"Rat",      3,   "Eek!  There's a sewer rat in the sink!"},
    {"Faucet",   4,   "liquid flows from the faucet."},
    {"Ring",     5,   "You find a ring in the sink!"},
    {"Pipes",    6,   "The pipes break!  Water spurts out!"},
    {"Moving",   7,   "The water moves as though of its own will!"},
    {"Awful",    8,   "Yuk, this water tastes awful."},
    {"Sewage",   9,   "Gaggg... this tastes like sewage!  You vomit."},
    {"Toxic",    10,  "This water contains toxic wastes!"},
    {"Clanking", 11,  "clanking from the pipes..."},
    {"Song",     12,  "snatches of song from among the sewers..."},
    {"Sip",      15,  "water."},
    {"NoHand",   19,  "water."},
};
// clang-format on

class SinkDrink : public Sink, public testing::WithParamInterface<sink_case> {};

TEST_P(SinkDrink, FateGivesItsMessage)
{
    seed_draws(rng_sink_quaff, {{20, GetParam().fate}});
    drinksink();
    EXPECT_TRUE(said(GetParam().message)) << testing::PrintToString(client.messages());
    EXPECT_NE(u.uconduct[conduct_sinks], 0);
}

INSTANTIATE_TEST_SUITE_P(Fates, SinkDrink, testing::ValuesIn(sink_fates), sink_name);

TEST_F(Sink, ScaldingWaterHurtsOnlyWithoutFireResistance)
{
    for (const bool resistant : {true, false}) {
        SCOPED_TRACE(resistant);
        u.uintrinsic[FIRE_RES] = resistant ? reason_bit(os_outside) : 0;
        // Health is refilled each round, so a loss belongs to that round alone.
        u.uhp = u.uhpmax;
        seed_draws(rng_sink_quaff, {{20, 2}});
        drinksink();
        EXPECT_EQ(u.uhp < u.uhpmax, !resistant);
    }
    // The message comes from the resistant first round; it is still there because nothing clears
    // the messages between rounds.
    EXPECT_TRUE(said("This scalding hot water is quite tasty!"));
}

TEST_F(Sink, RingIsFoundOnlyOnce)
{
    // Both drinks draw fate 5, so only the flag on the sink can make the second differ.
    seed_draws(rng_sink_quaff, {{20, 5}, {20, 5}});
    drinksink();
    const obj *ring = level->objects[u.ux][u.uy];
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->oclass, OCLASS_RING);
    EXPECT_TRUE(underfoot().flags & sink_ring_found);
    drinksink();
    EXPECT_TRUE(said("Some dirty water backs up in the drain."));
    EXPECT_EQ(ring->nexthere, nullptr);
}

TEST_F(Sink, BreakingTurnsItIntoAFountain)
{
    // Set beforehand to show that it is cleared: a fountain keeps its own marks in the same field,
    // where a leftover bit could be taken for one of them.
    underfoot().flags = sink_ring_found;
    breaksink(u.ux, u.uy);
    EXPECT_EQ(underfoot().typ, FOUNTAIN);
    EXPECT_EQ(underfoot().flags, 0u);
    EXPECT_NE(u.uconduct[conduct_sinks], 0);
}

TEST_F(Sink, LevitatingHeroDrawsNothing)
{
    u.uintrinsic[LEVITATION] |= 20;
    // Looks ahead at the stream's first draw. Getting that same value after the drink shows that
    // drinksink took nothing from the stream.
    const std::vector<int> draws = peek_draws("LevitateSeed0000", rng_sink_quaff, 20, 1);
    drinksink();
    EXPECT_TRUE(said("You are floating high above the sink."));
    EXPECT_EQ(rn2_on_rng(20, rng_sink_quaff), draws[0]);
}

TEST_F(Sink, GoneRatsLeaveTheSinkDirty)
{
    // Fate 3 would bring a rat, so the extinct species is what changes the outcome.
    mvitals[PM_SEWER_RAT].mvflags |= MV_EXTINCT;
    seed_draws(rng_sink_quaff, {{20, 3}});
    drinksink();
    EXPECT_TRUE(said("The sink seems quite dirty."));
    EXPECT_EQ(level->monlist, nullptr);
}

}  // namespace
