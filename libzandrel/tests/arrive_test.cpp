// What the square the hero arrives on does: water with and without levitation, leaving the
// water, a monster met on the square, and the low hit point warning.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "monmove_fixture.h"
#include "move.h"
#include "role.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The tests put a square's terrain, room or monster in place, call spoteffects or losehp directly
// without playing a turn, and then read the hero's state and the recorded messages. Those that
// never move the hero count on the base fixture having left him on (15, 7).
class Arrive : public monmove_fixture {
protected:
    void SetUp() override
    {
        // Overriding replaces the base set-up, so it is called by hand, before the log is opened.
        monmove_fixture::SetUp();
        open_game_log();
    }
};

TEST_F(Arrive, LevitatingOverWaterStaysDry)
{
    put(15, 7, POOL);
    u.uintrinsic[LEVITATION] = 20;
    spoteffects(true);
    EXPECT_EQ(u.ux, 15);
    EXPECT_FALSE(u.uinwater);
    EXPECT_THAT(client.messages(), Not(Contains("You fall into the water!")));
}

TEST_F(Arrive, WalkingIntoWaterSendsTheHeroOut)
{
    put(15, 7, POOL);
    spoteffects(true);
    EXPECT_THAT(client.messages(), Contains("You fall into the water!"));
    EXPECT_THAT(client.messages(), Contains("You try to crawl out of the water."));
    EXPECT_FALSE(u.ux == 15 && u.uy == 7) << "the hero crawled to dry land";
}

TEST_F(Arrive, LeavingTheWaterIsTold)
{
    struct leave_case {
        int terrain;
        int prop;  // -1 none
        const char *message;
    };
    const leave_case cases[] = {
        {ROOM, -1, "You are on solid land again."},
        {ICE, -1, "You are on solid ice again."},
        {POOL, LEVITATION, "You pop out of the water like a cork!"},
        {POOL, FLYING, "You fly out of the water."},
    };
    for (const leave_case &c : cases) {
        SCOPED_TRACE(c.message);
        put(15, 7, schar(c.terrain));
        // Set by hand: it makes spoteffects see a hero who was in the water until now, though he
        // has not moved.
        u.uinwater = 1;
        // The property lasts for this one call. If levitation stayed on, the flying case would run
        // with both.
        if (c.prop >= 0)
            u.uintrinsic[c.prop] = 10;
        spoteffects(false);
        if (c.prop >= 0)
            u.uintrinsic[c.prop] = 0;
        EXPECT_FALSE(u.uinwater);
        EXPECT_THAT(client.messages(), Contains(c.message));
    }
}

TEST_F(Arrive, APeacefulMonsterOnTheSquareIsSurprisedAndMovesAside)
{
    monst *mon = spawn(PM_JACKAL, 15, 7, true);
    // Hidden on the hero's own square, so the arrival has to reveal the jackal, anger it and part
    // the two.
    mon->mundetected = 1;
    spoteffects(false);
    EXPECT_FALSE(mon->mpeaceful);
    EXPECT_FALSE(mon->mundetected);
    EXPECT_FALSE(mon->mx == 15 && mon->my == 7);
    EXPECT_THAT(client.messages(), Contains("You surprise a jackal!"));
}

TEST_F(Arrive, ASpecialRoomWelcomesOnceAndBecomesOrdinary)
{
    mkroom &throne = special_room(30, 5, 33, 7, RTYPE_THRONE);
    // Run while the hero is still outside, so that the later step to (31, 6) counts as an entry.
    check_special_room(false);
    hero_at(31, 6);
    spoteffects(false);
    EXPECT_THAT(client.messages(), Contains("You enter an opulent throne room!"));
    EXPECT_EQ(throne.rtype, RTYPE_ORDINARY);
    EXPECT_EQ(u.urooms[0], 3);

    hero_at(15, 7);
    spoteffects(false);
    hero_at(31, 6);
    spoteffects(false);
    // The messages of both visits are still recorded, so a second welcome would make the count 2.
    const std::vector<std::string> said = client.messages();
    EXPECT_EQ(std::count(said.begin(), said.end(), "You enter an opulent throne room!"), 1);
}

TEST_F(Arrive, LowHitPointsWarnAtMostEveryFiftyTurns)
{
    u.uhp = u.uhpmax = 100;
    // The last warning counts as given on turn 100. At turn 150 the gap is exactly 50 and the
    // hero, at 5 hit points, hears nothing; at 151 it is 51 and the warning comes.
    wailmsg = 100;
    moves = 150;
    losehp(95, "a test");
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("Valkyrie"))));
    moves = 151;
    losehp(1, "a test");
    EXPECT_THAT(client.messages(), Contains("Valkyrie, your life force is running out."));
    EXPECT_EQ(wailmsg, 151);
    // 2 - 1 leaves one hit point, which picks the other wording; 300 - 151 = 149 turns have
    // passed, so a warning is due.
    u.uhp = 2;
    moves = 300;
    losehp(1, "a test");
    EXPECT_THAT(client.messages(), Contains("Valkyrie is about to die."));
}

}  // namespace
