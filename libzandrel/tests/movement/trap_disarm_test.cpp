// Disarming traps, searching doors and boxes, and the traps of boxes going off.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "body_part.h"
#include "door_fixture.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "prop_internal.h"
#include "terrain_query.h"
#include "trap_disarm.h"
#include "turnloop.h"
#include "wield.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int east_x = 16, east_y = 7;  // next to the fixture's hero at (15, 7)

// Matches a part of any message, since many texts carry names or wording that the tests do not
// care about.
bool any_message_has(const std::vector<std::string> &messages, const std::string &part)
{
    for (const std::string &m : messages)
        if (m.find(part) != std::string::npos)
            return true;
    return false;
}

// Shared ground for traps, doors and boxes. The inherited members are made public because the
// setup lambdas and fumble_trap_east() reach them from outside the class.
class Disarming : public door_fixture {
public:
    using door_fixture::client;
    using door_fixture::door_at;
    using door_fixture::spawn;
    using door_fixture::toward;

    trap *known_trap(int ttyp, int x, int y, bool mine = false)
    {
        trap *t = maketrap(lev_, x, y, ttyp, rng_main);
        // An unseen trap would be answered with "You know of no traps there." The maker matters as
        // well: it changes the wording to "your" and makes a Ranger certain to succeed.
        t->tseen = 1;
        t->madeby_u = mine;
        return t;
    }

protected:
    obj *box_here(bool trapped)
    {
        obj *box = object_at(LARGE_BOX, u.ux, u.uy);
        box->otrapped = trapped;
        return box;
    }

    // A fresh hero for one more try: full health, nothing wearing off.
    void refresh_hero()
    {
        u.uhp = u.uhpmax = 100;
        for (youprop p : {STUNNED, HALLUC, CONFUSION})
            u.uintrinsic[p] = 0;
        // An earlier box trap may have paralysed the hero, and that would otherwise carry over
        // into the next try.
        cancel_helplessness(hm_all, "");
        client.forget_calls();
    }

    int untrap_toward(zd_direction dir, bool force = false)
    {
        const zd_cmd_arg arg = toward(dir);
        return untrap(&arg, force);
    }

    int count_of(int otyp, int x, int y) const
    {
        int n = 0;
        for (obj *o = lev_->objects[x][y]; o; o = o->nexthere)
            if (o->otyp == otyp)
                n += int(o->quan);
        return n;
    }
};

// ---- The chance and the refusals

TEST_F(Disarming, AnOrdinaryTrapGivesWayOneTimeInThreeAndAWebOneInThirty)
{
    trap *board = known_trap(SQUEAKY_BOARD, east_x, east_y);
    trap *web = known_trap(WEB, east_x, east_y + 1);
    // The expected counts are 1000 and 100. The margins of 120 and 45 are each more than four
    // standard deviations (about 26 and 10), so chance alone rarely fails the test.
    constexpr int tries = 3000;
    int board_successes = 0, web_successes = 0;
    for (int i = 0; i < tries; i++) {
        // untrap_prob() returns 0 for success, so each comparison adds 1 for a try that would have
        // worked.
        board_successes += untrap_prob(board) == 0;
        web_successes += untrap_prob(web) == 0;
    }
    EXPECT_NEAR(board_successes, tries / 3, 120);
    EXPECT_NEAR(web_successes, tries / 30, 45);
    become("Ranger", "human");
    board->madeby_u = 1;
    for (int i = 0; i < 50; i++)
        EXPECT_EQ(untrap_prob(board), 0) << "a Ranger's own trap: a chance of 1 in 1";
}

struct refusal_case {
    const char *name;
    // Takes the fixture as an argument, because the table is built before any fixture exists.
    std::function<void(Disarming &)> setup;
    zd_direction dir;
    const char *message;
};

class UntrapRefusals : public Disarming, public ::testing::WithParamInterface<refusal_case> {};

TEST_P(UntrapRefusals, TakeNoTime)
{
    // Runs after SetUp(), on top of the fixture's usual hero and room.
    GetParam().setup(*this);
    const zd_cmd_arg arg = toward(GetParam().dir);
    // Goes through the command itself rather than untrap(), so that the refusals made before any
    // direction is handled are covered too.
    EXPECT_EQ(dountrap(&arg), 0);
    EXPECT_THAT(client.messages(), Contains(HasSubstr(GetParam().message)));
}

obj *carry(int otyp, bool cursed = false)
{
    obj *o = mksobj(level, otyp, false, false, rng_main);
    o->cursed = cursed;
    // Creation may have blessed the object, and it must not be blessed and cursed at once.
    o->blessed = 0;
    // Callers should use the pointer that addinv() returns, as the object may have merged into a
    // stack already carried.
    return addinv(o);
}

// clang-format off
const refusal_case refusal_cases[] = {
    // name             setup                                                       dir       message
    {"strained",        [](Disarming &) { carry(HEAVY_IRON_BALL)->owt = 5000; },   DIR_E,    "You're too strained to do that."},
    {"handless",        [](Disarming &) { youmonst.data = &mons[PM_FLOATING_EYE]; }, DIR_E,  "And just how do you expect to do that?"},
    {"held",            [](Disarming &f) { u.ustuck = f.spawn(PM_GNOME, 16, 8); },  DIR_E,    "Your hands seem to be too busy for that."},
    {"welded",          [](Disarming &) { setuwep(carry(TWO_HANDED_SWORD, true)); }, DIR_E,   "Your hands seem to be too busy for that."},
    {"pit_edge",        [](Disarming &f) { f.known_trap(PIT, u.ux, u.uy); },        DIR_SELF, "You are already on the edge of the pit."},
    {"empty_pit",       [](Disarming &f) { f.known_trap(PIT, east_x, east_y); },    DIR_E,    "Try filling the pit instead."},
    {"teleport_there",  [](Disarming &f) { f.known_trap(TELEPORTATION_TRAP, east_x, east_y); }, DIR_E, "You cannot disable that trap."},
    {"magic_here",      [](Disarming &f) { f.known_trap(MAGIC_TRAP, u.ux, u.uy); }, DIR_SELF, "You cannot disable this trap."},
    {"nothing_there",   [](Disarming &) {},                                         DIR_E,    "You know of no traps there."},
    {"nothing_here",    [](Disarming &) {},                                         DIR_SELF, "You know of no traps here."},
    {"open_door",       [](Disarming &f) { f.door_at(east_x, east_y, D_ISOPEN); },  DIR_E,    "This door is safely open."},
    {"broken_door",     [](Disarming &f) { f.door_at(east_x, east_y, D_BROKEN); },  DIR_E,    "This door is broken."},
    {"doorway",         [](Disarming &f) { f.door_at(east_x, east_y, D_NODOOR); },  DIR_E,    "You see no door there."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, UntrapRefusals, ::testing::ValuesIn(refusal_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Traps

struct disarm_case {
    // Also becomes part of the test's name, so gtest allows only letters, digits and underscores
    // here.
    const char *name;
    int ttyp;
    int otyp;  // what the disarmed trap becomes
    const char *message;
    // Inclusive bounds on the number of objects left; only the arrow trap varies, from 11 to 60.
    int fewest, most;
};
// clang-format off
constexpr disarm_case disarm_cases[] = {
    // name        ttyp        otyp       message                       fewest most
    {"bear_trap",  BEAR_TRAP,  BEARTRAP,  "You disarm your bear trap.", 1,     1},
    {"land_mine",  LANDMINE,   LAND_MINE, "You disarm your land mine.", 1,     1},
    {"arrow_trap", ARROW_TRAP, ARROW,     "You disarm your trap.",      11,    60},
};
// clang-format on

class DisarmingSucceeds : public Disarming, public ::testing::WithParamInterface<disarm_case> {};

// A Ranger's own trap leaves a chance of 1 in 1.
TEST_P(DisarmingSucceeds, ARangerTurnsHerOwnTrapIntoObjects)
{
    const disarm_case &c = GetParam();
    become("Ranger", "human");
    known_trap(c.ttyp, east_x, east_y, true);
    // One try is enough, since untrap_prob() gives a Ranger certain success on a trap of her own.
    EXPECT_EQ(untrap_toward(DIR_E), 1);
    EXPECT_EQ(t_at(lev_, east_x, east_y), nullptr);
    const int count = count_of(c.otyp, east_x, east_y);
    EXPECT_GE(count, c.fewest);
    EXPECT_LE(count, c.most);
    EXPECT_THAT(client.messages(), Contains(c.message));
    // The hero's memory of the square must forget the trap too, or the map would go on showing it.
    EXPECT_EQ(lev_->locations[east_x][east_y].mem_trap, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisarmingSucceeds, ::testing::ValuesIn(disarm_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Tries to disarm the eastern trap of the kind until a try fumbles it, setting a new trap
// whenever one was disarmed; whether a try fumbled.
bool fumble_trap_east(Disarming &f, int ttyp)
{
    // The limit keeps a failure finite: if no try fumbles, the caller's ASSERT_TRUE reports it.
    for (int i = 0; i < 200; i++) {
        if (!t_at(level, east_x, east_y))
            f.known_trap(ttyp, east_x, east_y);
        // Forgotten before each try, so that "Whoops..." can only come from the current one.
        f.client.forget_calls();
        const zd_cmd_arg arg = Disarming::toward(DIR_E);
        EXPECT_EQ(untrap(&arg, false), 1) << "every try takes time";
        if (any_message_has(f.client.messages(), "Whoops..."))
            return true;
    }
    return false;
}

TEST_F(Disarming, AFumbledBearTrapCatchesTheHeroOnItsSquare)
{
    u.uintrinsic[FUMBLING] = 1000;  // with blindness a chance of 1 in 8; stunning would turn the direction
    u.uintrinsic[BLINDED] = 1000;
    ASSERT_TRUE(fumble_trap_east(*this, BEAR_TRAP));
    EXPECT_EQ(u.ux, east_x);
    // The fumble moves the hero east onto the trap, and the former position must record the square
    // it came from.
    EXPECT_EQ(u.ux0, east_x - 1);
    EXPECT_TRUE(u.utrap);
    EXPECT_EQ(u.utraptype, UTT_BEAR_TRAP);
}

TEST_F(Disarming, AFumbledLandMineBlowsUpUnderTheHero)
{
    u.uintrinsic[FUMBLING] = 1000;
    u.uintrinsic[BLINDED] = 1000;
    // Enough health to live through the blast, so that the state afterwards can be examined.
    u.uhp = u.uhpmax = 200;
    ASSERT_TRUE(fumble_trap_east(*this, LANDMINE));
    EXPECT_EQ(u.ux, east_x);
    EXPECT_LT(u.uhp, 200);
    // Looked up afresh, because the blast replaces the mine with another kind of trap.
    trap *left = t_at(lev_, east_x, east_y);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->ttyp, PIT) << "the mine leaves a pit";
}

TEST_F(Disarming, AnUnoiledSqueakyBoardNeverGivesWayButOilRepairsIt)
{
    // With a Ranger's own trap the chance is certain, so the failure with water can only come from
    // the lack of oil.
    become("Ranger", "human");
    trap *board = known_trap(SQUEAKY_BOARD, east_x, east_y, true);
    obj *water = carry(POT_WATER);
    // Queues the inventory letter as the answer to the question of what to use, so it must come
    // before the attempt.
    client.key(water->invlet);
    EXPECT_EQ(untrap_toward(DIR_E), 1);
    EXPECT_EQ(t_at(lev_, east_x, east_y), board) << "water cannot oil the hinges";
    if (u.ux != east_x) {  // not stumbled onto it
        obj *oil = carry(POT_OIL);
        client.key(oil->invlet);
        EXPECT_EQ(untrap_toward(DIR_E), 1);
        EXPECT_EQ(t_at(lev_, east_x, east_y), nullptr);
        EXPECT_THAT(client.messages(), Contains("You repair your squeaky board."));
        // Seeing the oil work identifies the potion.
        EXPECT_TRUE(objects[POT_OIL].oc_name_known);
    }
}

TEST_F(Disarming, AFreedMonsterMayBeGratefulAndALawfulHeroDidRight)
{
    become("Ranger", "human");
    u.ualign.type = A_LAWFUL;
    // Not the Ranger's own trap, so success is not certain and the loop below may need several
    // tries.
    trap *bear = known_trap(BEAR_TRAP, east_x, east_y, false);
    monst *gnome = spawn(PM_GNOME, east_x, east_y);
    gnome->mtrapped = 1;
    int successes = 0;
    for (int i = 0; i < 300 && !successes; i++) {
        // Keeps only the last try's messages, so that those checked below belong to the try that
        // freed the gnome.
        client.forget_calls();
        untrap_toward(DIR_E);
        successes = !gnome->mtrapped;
    }
    ASSERT_TRUE(successes);
    EXPECT_EQ(t_at(lev_, east_x, east_y), bear) << "the trap stays; only the gnome is freed";
    EXPECT_THAT(client.messages(), Contains("You remove the bear trap from the gnome."));
    EXPECT_THAT(client.messages(), Contains("You feel that you did the right thing."));
}

// Warming to the hero changes how the monster is drawn, at once as a redraw would show it:
// whether pulled out of the pit or too heavy to lift.
TEST_F(Disarming, AMonsterWarmedByTheHelpIsDrawnPeacefulAtOnce)
{
    struct warm_case {
        int pm;
        zd_direction dir;
        int x;
        const char *thanks;
    };
    // The two pits lie on either side of the hero, at 16 and 14. The gnome is light enough to be
    // pulled out, while the titanothere is thankful for the mere attempt.
    const warm_case cases[] = {
        {PM_GNOME, DIR_E, east_x, "The gnome is grateful."},
        {PM_TITANOTHERE, DIR_W, east_x - 2, "The titanothere thinks it was nice of you to try."}};
    u.uluck = 10;
    for (const warm_case &c : cases) {
        SCOPED_TRACE(c.thanks);
        known_trap(PIT, c.x, east_y);
        monst *mon = spawn(c.pm, c.x, east_y);
        // Draws the monster as hostile first, so that a missed update after it turns peaceful
        // would show.
        doredraw();
        client.forget_calls();
        for (int i = 0; i < 100 && !mon->mpeaceful; i++) {
            // Set again before each try: the gnome may be pulled out without becoming peaceful,
            // and a free monster would not be helped.
            mon->mtrapped = 1;
            untrap_toward(c.dir);
        }
        ASSERT_TRUE(mon->mpeaceful);
        EXPECT_THAT(client.messages(), Contains(c.thanks));
        EXPECT_EQ(square_unlike_redraw(), "");
    }
}

TEST_F(Disarming, AHeroPullsAGnomeOutOfAPitAndFillsItWithTheBoulderThere)
{
    known_trap(PIT, east_x, east_y);
    monst *gnome = spawn(PM_GNOME, east_x, east_y);
    gnome->mtrapped = 1;
    // The boulder shares the square with the trapped gnome and can fill the pit only once the
    // gnome is out.
    object_at(BOULDER, east_x, east_y);
    // Every try takes time, whether or not it frees the gnome.
    for (int i = 0; i < 100 && gnome->mtrapped; i++)
        EXPECT_EQ(untrap_toward(DIR_E), 1);
    ASSERT_FALSE(gnome->mtrapped);
    EXPECT_THAT(client.messages(), Contains("You pull the gnome out of the pit."));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("backs away skeptically.")));
    EXPECT_EQ(t_at(lev_, east_x, east_y), nullptr) << "the boulder filled the pit";
}

TEST_F(Disarming, GrabbingATrappedCockatriceBareHandedIsFatal)
{
    known_trap(PIT, east_x, east_y);
    monst *cockatrice = spawn(PM_COCKATRICE, east_x, east_y);
    cockatrice->mtrapped = 1;
    cockatrice->mcanmove = 0;  // cannot back away
    // Touching the cockatrice ends the game, so the call must not come back. returns() catches
    // that and lets the test look at the messages.
    EXPECT_FALSE(returns([&] { untrap_toward(DIR_E); }));
    EXPECT_THAT(client.messages(), Contains("You grab the trapped cockatrice using your bare hands."));
}

// ---- Boxes going off

struct outcome_case {
    const char *name;
    const char *message;  // a part of the outcome's first message
    // Null where the message alone settles the outcome; otherwise it examines the hero right after
    // the matching try.
    std::function<void(bool exploded)> check;
};

const outcome_case outcome_cases[] = {
    {"stunning_gas", "and your vision blurs...",
     [](bool) {
         // The mask keeps only the timer, as the same word also holds flags for other sources of
         // the property.
         EXPECT_GT(u.uintrinsic[STUNNED] & intrinsic_timeout_mask, 15u);
         EXPECT_GT(u.uintrinsic[HALLUC] & intrinsic_timeout_mask, 9u);
     }},
    {"paralysis", "Suddenly you are frozen in place!", [](bool) { EXPECT_TRUE(u_helpless(hm_all)); }},
    {"shock", "You are jolted by a surge of electricity!",
     [](bool) {
         // refresh_hero() set 100 points, so these bounds mean a loss of 4 to 16.
         EXPECT_LE(u.uhp, 96);
         EXPECT_GE(u.uhp, 84);
     }},
    {"fire", "A tower of flame bursts from the large box!", nullptr},
    {"needle", "You feel a needle prick your finger.", nullptr},
    {"poison_gas", "A cloud of noxious gas billows from the large box.", nullptr},
    {"explosion", "explodes!",
     [](bool exploded) {
         EXPECT_TRUE(exploded);
         EXPECT_EQ(level->objects[u.ux][u.uy], nullptr) << "the box and the pile underfoot go";
         // A loss of 6 to 36 from the same 100 points.
         EXPECT_LE(u.uhp, 94);
         EXPECT_GE(u.uhp, 64);
     }},
};

class BoxTrapOutcomes : public Disarming, public ::testing::WithParamInterface<outcome_case> {};

// At luck -13 neither luck nor the mechanism spares the hero and every outcome can come up.
TEST_P(BoxTrapOutcomes, HitTheHeroAsTheTableSays)
{
    const outcome_case &c = GetParam();
    u.uluck = -10;
    u.moreluck = -3;
    // Keeps the poisonous outcomes from killing the hero while the loop waits for the one it
    // wants.
    u.uintrinsic[POISON_RES] = 1000;
    bool seen = false, exploded = false;
    for (int i = 0; i < 400 && !seen; i++) {
        refresh_hero();
        // Clears what earlier tries left, so that an empty square after an explosion speaks for
        // this box and this rock.
        while (obj *o = lev_->objects[u.ux][u.uy]) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        obj *box = box_here(true);
        object_at(ROCK, u.ux, u.uy);
        exploded = chest_trap(box, PART_FINGER, false);
        EXPECT_THAT(client.messages(), Contains("You trigger a trap!"));
        // An explosion destroys the box, so the pointer may be read only when there was none. Any
        // other outcome uses up the trap.
        if (!exploded) {
            EXPECT_FALSE(box->otrapped);
        }
        seen = any_message_has(client.messages(), c.message);
    }
    ASSERT_TRUE(seen);
    // The loop stops at the matching try, so the hero's state still shows that outcome's effects
    // alone.
    if (c.check)
        c.check(exploded);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxTrapOutcomes, ::testing::ValuesIn(outcome_cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Disarming, GreatLuckMakesABoxTrapHarmless)
{
    u.uluck = 10;
    u.moreluck = 3;
    int harmless = 0;
    for (int i = 0; i < 40; i++) {
        refresh_hero();
        // The last argument says that a disarming attempt set the trap off. It changes the opening
        // message from "You trigger a trap!" to "You set it off!".
        chest_trap(box_here(true), PART_FINGER, true);
        EXPECT_THAT(client.messages(), Contains("You set it off!"));
        harmless += any_message_has(client.messages(), "But luckily the ");
    }
    // 40 tries at 18 in 26 make about 28 harmless ones, so the bound leaves some room for chance.
    EXPECT_GT(harmless, 20) << "18 draws in 26 are harmless";
}

// ---- Doors

TEST_F(Disarming, AForcedSearchFindsAndDisarmsADoorTrap)
{
    door_at(east_x, east_y, D_CLOSED | D_TRAPPED);
    client.yes_no('y');
    // Force makes both the search and the disarming certain, so one try and one answer are enough.
    EXPECT_EQ(untrap_toward(DIR_E, true), 1);
    EXPECT_THAT(client.messages(), Contains("You find a trap on the door!"));
    EXPECT_THAT(client.messages(), Contains("You disarm it!"));
    // Compares all the flags: only the trap bit may go, and the door must still be closed.
    EXPECT_EQ(lev_->locations[east_x][east_y].flags, D_CLOSED);
}

TEST_F(Disarming, AConfusedHeroSetsOffTheDoorTrapFound)
{
    u.uhp = u.uhpmax = 200;
    door_at(east_x, east_y, D_CLOSED | D_TRAPPED);
    bool found = false;
    // An unforced search can miss the trap, so it is repeated until it is found. The confusion is
    // renewed each time and an answer is queued for the prompt.
    for (int i = 0; i < 100 && !found; i++) {
        u.uintrinsic[CONFUSION] = 1000;
        client.forget_calls();
        client.yes_no('y');
        EXPECT_EQ(untrap_toward(DIR_E), 1);
        found = any_message_has(client.messages(), "You find a trap on the door!");
    }
    ASSERT_TRUE(found);
    EXPECT_THAT(client.messages(), Contains("You set it off!"));
    // The trap takes the door with it, leaving an empty doorway.
    EXPECT_EQ(lev_->locations[east_x][east_y].flags, D_NODOOR);
}

// ---- Boxes

TEST_F(Disarming, AConfusedHeroMayFindATrapThatIsNotThere)
{
    box_here(false);
    bool found = false;
    for (int i = 0; i < 100 && !found; i++) {
        u.uintrinsic[CONFUSION] = 1000;
        client.forget_calls();
        // The first yes agrees to check the box, the second to disarm what was found.
        client.yes_no('y').yes_no('y');
        untrap_toward(DIR_SELF);
        found = any_message_has(client.messages(), "You find a trap on");
    }
    ASSERT_TRUE(found);
    EXPECT_THAT(client.messages(), Contains("That large box was not trapped."));
}

TEST_F(Disarming, AHighLevelHeroAlwaysFindsABoxTrapAndForceDisarmsIt)
{
    // High enough that the search cannot miss, so the tests of this level need no loop.
    u.ulevel = 21;
    obj *box = box_here(true);
    client.yes_no('y').yes_no('y');
    EXPECT_EQ(untrap_toward(DIR_SELF, true), 1);
    EXPECT_FALSE(box->otrapped);
    EXPECT_THAT(client.messages(), Contains("You disarm it!"));

    // The same box is armed again, and this time the second answer is no. The trap was found but
    // left alone, so no time is taken and the box stays trapped.
    box->otrapped = 1;
    client.forget_calls();
    client.yes_no('y').yes_no('n');
    EXPECT_EQ(untrap_toward(DIR_SELF), 0) << "declining leaves nothing done";
    EXPECT_THAT(client.messages(), Contains("You find a trap on the large box!"));
    EXPECT_THAT(client.messages(), Contains("You find no other traps here."));
    EXPECT_TRUE(box->otrapped);
}

TEST_F(Disarming, AFumblingHeroSetsOffTheBoxTrap)
{
    u.ulevel = 21;
    // Makes the disarming fail, while the hero's level still guarantees that the trap is found.
    u.uintrinsic[FUMBLING] = 1000;
    u.uhp = u.uhpmax = 200;
    obj *box = box_here(true);
    client.yes_no('y').yes_no('y');
    EXPECT_EQ(untrap_toward(DIR_SELF), 1);
    EXPECT_THAT(client.messages(), Contains("You set it off!"));
    // The trap may have blown the box up, so the pointer is read only if a large box still lies
    // here.
    if (sobj_at(LARGE_BOX, lev_, u.ux, u.uy)) {
        EXPECT_FALSE(box->otrapped);
    }
}

}  // namespace
