// The enlightenment, intrinsics and conduct reports.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "enlighten.h"
#include "flag.h"
#include "gamestate.h"
#include "hero_fixture.h"
#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "worn.h"

using ::testing::Contains;
using ::testing::Not;

// A report ends in a display_menu call that the fixture's client records, so each test sets hero
// state, runs a report and reads the recorded lines through shown(). The game log is opened on top
// of the base setup because menus go through it.
class Reports : public hero_fixture {
protected:
    void SetUp() override
    {
        hero_fixture::SetUp();
        open_game_log();
    }
    // The lines of the last report shown.
    std::vector<std::string> shown() const
    {
        // Taking the latest call lets a test run several reports in a row without clearing the
        // record. With no menu recorded the result is an empty list, since back() on an empty
        // vector is undefined.
        const auto menus = client.calls_to(slot::display_menu);
        return menus.empty() ? std::vector<std::string>{} : menus.back()->items;
    }
};

TEST_F(Reports, AlignmentIsToldInWords)
{
    // Records 0 and -1 sit on the two sides of a change in wording, so a threshold shifted by one
    // fails here.
    u.ualign.record = 0;
    enlightenment(0);
    EXPECT_THAT(shown(), Contains("You are nominally aligned."));
    u.ualign.record = -1;
    enlightenment(0);
    EXPECT_THAT(shown(), Contains("You have strayed."));
    EXPECT_EQ(client.calls_to(slot::display_menu).back()->text, "Current Attributes:");
}

TEST_F(Reports, CombatModifiersAreExactOnlyAtTheEndOrInDebugMode)
{
    // The last argument chooses between words and numbers: with 0 a bonus of 2 is "small" and -13
    // is "huge", with 1 the same 2 is printed as "+2". The debug flag set below gives the number
    // even with 0.
    EXPECT_STREQ(enlght_combatinc("to hit", 2, 0), "a small bonus to hit");
    EXPECT_STREQ(enlght_combatinc("to hit", -13, 0), "a huge penalty to hit");
    EXPECT_STREQ(enlght_combatinc("damage", 2, 1), "a +2 damage bonus");
    flags.debug = true;
    EXPECT_STREQ(enlght_combatinc("to hit", 2, 0), "a +2 bonus to hit");
}

TEST_F(Reports, DeathsAreCountedAtTheEnd)
{
    // The same counter is worded by the argument: with 2 it becomes an ordinal ("2nd time"), with
    // 1 a number of deaths survived ("once").
    u.umortality = 2;
    enlightenment(2);
    EXPECT_THAT(shown(), Contains("You are dead (2nd time!)."));
    EXPECT_EQ(client.calls_to(slot::display_menu).back()->text, "Final Attributes:");
    u.umortality = 1;
    enlightenment(1);
    EXPECT_THAT(shown(), Contains("You survived after being killed once."));
}

TEST_F(Reports, LookingAtYourselfLeavesNoPrayerBehind)
{
    enlightenment(0);
    EXPECT_EQ(turnstate.pray.align, A_NONE);
    EXPECT_EQ(turnstate.pray.trouble, 0);
    EXPECT_EQ(turnstate.pray.type, 0);
}

// Enlightenment that takes time (a potion, a wand) makes the water walking boots known; the
// look from the attributes command, which takes none, must leave the game as it was.
TEST_F(Reports, OnlyATimedEnlightenmentMakesTheWaterWalkingBootsKnown)
{
    obj *boots = mksobj(lev_, WATER_WALKING_BOOTS, false, false, rng_main);
    addinv(boots);
    setworn(boots, slot_bit(os_armf));
    // The zero-time pass has to come first. The timed pass sets oc_name_known and nothing here
    // clears it, so in the other order the zero-time expectation would fail.
    for (const bool zero_time : {true, false}) {
        SCOPED_TRACE(zero_time);
        program_state.in_zero_time_command = zero_time;
        enlightenment(0);
        program_state.in_zero_time_command = false;
        EXPECT_THAT(shown(), Contains("You can walk on water."));
        EXPECT_EQ(bool(objects[WATER_WALKING_BOOTS].oc_name_known), !zero_time);
    }
    // Unwear, unlink, then free: freeing the boots while they are still on the invent chain would
    // leave a dangling pointer there.
    setnotworn(boots);
    extract_nobj(boots, &invent, &turnstate.floating_objects, OBJ_FREE);
    dealloc_obj(boots);
}

TEST_F(Reports, IntrinsicsListOnlyWhatTheHeroHasOfItsOwn)
{
    // Every slot is cleared so that the first report has nothing to list and the second can be
    // compared as a whole list with exactly one line.
    for (int p = 0; p < num_property_slots; p++)
        u.uintrinsic[p] = 0;
    unspoilered_intrinsics();
    EXPECT_THAT(shown(), Contains("You have no intrinsic abilities."));
    u.uintrinsic[FIRE_RES] = reason_bit(os_role);
    unspoilered_intrinsics();
    EXPECT_EQ(shown(), std::vector<std::string>{"You are fire resistant."});
}

TEST_F(Reports, ConductTurnsAreToldOnlyAfterTheOpening)
{
    // Turn 1800 is the last one left out and 1801 the first one told, so the pair pins the
    // boundary.
    u.uconduct[conduct_food] = 1;
    u.uconduct_time[conduct_food] = 1800;
    show_conduct(0);
    EXPECT_THAT(shown(), Not(Contains("You did not eat until turn 1800.")));
    u.uconduct_time[conduct_food] = 1801;
    show_conduct(0);
    EXPECT_THAT(shown(), Contains("You did not eat until turn 1801."));
    EXPECT_THAT(shown(), Contains("You have been illiterate."));
    show_conduct(1);
    EXPECT_THAT(shown(), Contains("You were illiterate."));
}
