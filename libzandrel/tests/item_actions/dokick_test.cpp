// Kicking: the refusals, walls that hurt, doors that give way or hold, objects sent along a
// corridor, boxes jarred open, monsters kicked, and fragile contents broken by a jolt.

#include "dokick.h"

#include "invent.h"
#include "move.h"
#include "objchain.h"
#include "objclass.h"
#include "door_fixture.h"
#include "worn.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;

// The room's east wall at x 21 has a doorway onto a corridor running east along y 7.
constexpr int door_x = 21, row = 7;

// Fixture that stands the hero at x 20, directly west of the doorway at x 21, with a corridor from
// x 22 to x 39 beyond it. A kick to the east therefore meets whatever a test puts in the doorway,
// and a kicked object has a straight run along the row. Tests that need a wall, a box or a monster
// move the hero into the room first.
class Kicking : public door_fixture {
protected:
    void SetUp() override
    {
        door_fixture::SetUp();
        put(door_x, row, DOOR);
        // The doorway starts empty so that objects can pass through. Tests about doors overwrite
        // these flags before every kick.
        lev_->locations[door_x][row].flags = D_NODOOR;
        for (int x = door_x + 1; x < 40; x++) {
            put(x, row, CORR);
            lev_->locations[x][row].lit = 1;
        }
        hero_at(door_x - 1, row);
    }

    // Gives what dokick returned: 0 for a refusal that takes no time, 1 for a kick that used the
    // turn. The starting -1 matches neither, so a call that never delivered a result cannot pass
    // for one.
    int kick(zd_direction dir)
    {
        const zd_cmd_arg arg = toward(dir);
        int result = -1;
        EXPECT_TRUE(returns([&] { result = dokick(&arg); }));
        return result;
    }

    void wear_kicking_boots()
    {
        // The boots are put straight into the foot slot, so no turns are spent on wearing them.
        obj *boots = addinv(mksobj(lev_, KICKING_BOOTS, false, false, rng_main));
        setworn(boots, 1 << os_armf);
    }

    // Scans from the west and looks only at this row, so it gives the westernmost match. The -1
    // for none also fails the lower bound of the test that uses it.
    int column_of(int otyp) const
    {
        for (int x = 0; x < map_cols; x++)
            for (const obj *o = lev_->objects[x][row]; o; o = o->nexthere)
                if (o->otyp == otyp)
                    return x;
        return -1;
    }
};

TEST_F(Kicking, RefusalsTakeNoTime)
{
    EXPECT_EQ(kick(DIR_SELF), 0);

    // The form is recorded both in umonnum and in the hero's monster data, so both are changed and
    // both put back. Otherwise the wounded-leg checks below would be answered by the missing
    // limbs.
    u.umonnum = PM_FLOATING_EYE;  // no limbs
    youmonst.data = &mons[PM_FLOATING_EYE];
    EXPECT_EQ(kick(DIR_E), 0);
    EXPECT_THAT(client.messages(), Contains("You have no legs to kick with."));
    u.umonnum = PM_HUMAN;
    youmonst.data = &mons[PM_HUMAN];

    set_wounded_legs(LEFT_SIDE, 10);
    EXPECT_EQ(kick(DIR_E), 0);
    EXPECT_THAT(client.messages(), Contains("Your left leg is in no shape for kicking."));
    // The left leg is still wounded, so the right one adds to it and the message changes from one
    // leg to both.
    set_wounded_legs(RIGHT_SIDE, 10);
    EXPECT_EQ(kick(DIR_E), 0);
    EXPECT_THAT(client.messages(), Contains("Your legs are in no shape for kicking."));
}

TEST_F(Kicking, AWallHurts)
{
    hero_at(15, 5);  // the room's top wall is at y 4
    const int hp = u.uhp;
    EXPECT_EQ(kick(DIR_N), 1);
    EXPECT_THAT(client.messages(), Contains("Ouch!  That hurts!"));
    // The wall costs between 1 and 5 hit points: the first check rules out no damage, the second
    // anything above 5.
    EXPECT_LT(u.uhp, hp);
    EXPECT_GE(u.uhp, hp - 5);
}

TEST_F(Kicking, EmptySpaceIsKickedAtOrStrainsAMuscle)
{
    hero_at(15, 7);
    EXPECT_EQ(kick(DIR_W), 1);
    // Chance picks between the two outcomes, so either message is accepted. Both use up the turn.
    EXPECT_THAT(client.messages(), Contains(AnyOf("You kick at empty space.",
                                                  "Dumb move!  You strain a muscle.")));
}

TEST_F(Kicking, KickingBootsAlwaysBreakALockedDoor)
{
    wear_kicking_boots();
    // Repeated because a single success could be luck. The door is locked again each time, since a
    // broken one would leave nothing to kick open.
    for (int i = 0; i < 10; i++) {
        lev_->locations[door_x][row].flags = D_LOCKED;
        EXPECT_EQ(kick(DIR_E), 1);
        const unsigned state = lev_->locations[door_x][row].flags;
        // The kick may leave a broken door or no door at all; both count as giving way.
        EXPECT_TRUE(state == D_BROKEN || state == D_NODOOR) << state;
    }
    EXPECT_THAT(client.messages(), Contains("As you kick the door, it crashes open!"));
}

TEST_F(Kicking, AWeakKickBouncesOffALockedDoor)
{
    set_attributes(3);
    int whams = 0;
    for (int i = 0; i < 20; i++) {
        lev_->locations[door_x][row].flags = D_LOCKED;
        // Hit points are refilled before each kick so that injuries cannot add up over the twenty
        // tries.
        u.uhp = u.uhpmax;
        EXPECT_EQ(kick(DIR_E), 1);
        whams += lev_->locations[door_x][row].flags == D_LOCKED;
    }
    // A weak kick can still succeed now and then, so the test asks for more than half of the
    // twenty to fail, not for all of them.
    EXPECT_GT(whams, 10);
    EXPECT_THAT(client.messages(), Contains("WHAMMM!!!"));
}

TEST_F(Kicking, ARockFliesAlongTheCorridor)
{
    object_at(ROCK, door_x, row);
    EXPECT_EQ(kick(DIR_E), 1);
    const int landed = column_of(ROCK);
    // The rock starts in the doorway at x 21, so it has to land from x 23 to x 30: at least two
    // squares on, at most nine.
    EXPECT_GT(landed, door_x + 1) << "16 Strength sends a rock several squares";
    EXPECT_LE(landed, door_x + 1 + 8);
}

TEST_F(Kicking, ARockAgainstAWallDoesNotFly)
{
    hero_at(15, 6);
    object_at(ROCK, 15, 5);  // the wall at y 4 is just beyond it
    EXPECT_EQ(kick(DIR_N), 1);
    EXPECT_THAT(client.messages(), Contains("Thump!"));
    ASSERT_NE(lev_->objects[15][5], nullptr);
    EXPECT_EQ(lev_->objects[15][5]->otyp, ROCK);
}

TEST_F(Kicking, AKickedLockedBoxBurstsOpenInTheEnd)
{
    hero_at(15, 6);
    obj *box = object_at(LARGE_BOX, 15, 5);
    box->olocked = 1;
    // With the trap removed, the lock is the only thing the kicks can set off.
    box->otrapped = 0;
    // Each kick has only a chance of breaking the lock, so it is tried up to 40 times and stops as
    // soon as the box is open.
    for (int i = 0; i < 40 && box->olocked; i++)
        EXPECT_EQ(kick(DIR_N), 1);
    EXPECT_FALSE(box->olocked);
    // The broken flag shows that the lock was forced and not merely undone.
    EXPECT_TRUE(box->obroken);
    EXPECT_THAT(client.messages(), Contains("You break open the lock!"));
}

TEST_F(Kicking, AKickedMonsterIsHurt)
{
    hero_at(15, 7);
    monst *target = spawn(PM_JACKAL, 16, 7);
    // With 200 hit points the jackal outlives the first kick that hurts it, so it can still be
    // examined afterwards.
    target->mhp = target->mhpmax = 200;
    target->mcanmove = 0;  // held still: no evasion
    int kicks = 0;
    for (int i = 0; i < 10 && target->mhp == 200; i++, kicks++)
        EXPECT_EQ(kick(DIR_E), 1);
    EXPECT_LT(target->mhp, 200);
    EXPECT_THAT(client.messages(), Contains("You kick the jackal."));
}

// The level becomes a town.
void make_town(const struct level *lev)
{
    s_level *town = new s_level{};
    // The entry is tied to the level by its position, copied from lev->z, and goes in front of the
    // existing chain, which stays reachable behind it.
    town->dlevel = lev->z;
    town->flags.town = 1;
    town->next = gamestate.sp_levchn;
    gamestate.sp_levchn = town;
}

TEST_F(Kicking, TheWatchWarnsOfAKickedDoorAndThenArrestsTheVandal)
{
    set_attributes(3);
    make_town(lev_);
    monst *watchman = spawn(PM_WATCHMAN, 15, 5, true);
    int whams = 0;
    for (int i = 0; i < 40 && whams < 2; i++) {
        lev_->locations[door_x][row].flags = D_LOCKED;
        u.uhp = u.uhpmax;
        client.forget_calls();
        EXPECT_EQ(kick(DIR_E), 1);
        // If the door gives way there is no warning to check, so the loop stops and the count of
        // two at the end reports the failure.
        if (lev_->locations[door_x][row].flags != D_LOCKED)
            break;
        const auto messages = client.messages();
        ASSERT_THAT(messages, Contains("The watchman yells:"));
        EXPECT_THAT(messages, Contains(whams == 0 ? "\"Hey, stop damaging that door!\""
                                                  : "\"Halt, vandal!  You're under arrest!\""));
        // He stays peaceful through the warning, when whams is still 0, and turns hostile with the
        // arrest on the second failed kick.
        EXPECT_EQ(watchman->mpeaceful, whams == 0);
        whams++;
    }
    EXPECT_EQ(whams, 2);
}

// The watch warns about each door once, whoever warned and whatever else was warned about.
class WatchedKicking : public Kicking {
protected:
    void SetUp() override
    {
        Kicking::SetUp();
        set_attributes(3);
        u.uluck = -10;  // no door gives way
        make_town(lev_);
        // A second door directly below the first lets a test tell a warning about one door from a
        // warning about the other. Its lock is set by kick_door_of_row just before each kick.
        put(door_x, row + 1, DOOR);
    }

    // Kicks the locked door of the given row, which holds, and returns what was said.
    std::vector<std::string> kick_door_of_row(int y)
    {
        lev_->locations[door_x][y].flags = D_LOCKED;
        hero_at(door_x - 1, y);
        client.forget_calls();
        EXPECT_EQ(kick(DIR_E), 1);
        // A door that broke would bring a different reaction from the watch, so this is checked
        // before the messages are handed back for comparison.
        EXPECT_EQ(lev_->locations[door_x][y].flags, unsigned(D_LOCKED)) << "the door gave way";
        return client.messages();
    }

    static constexpr const char *warning = "\"Hey, stop damaging that door!\"";
    static constexpr const char *arrest = "\"Halt, vandal!  You're under arrest!\"";
};

TEST_F(WatchedKicking, EachDoorIsWarnedAboutOnItsOwn)
{
    monst *watchman = spawn(PM_WATCHMAN, 15, 5, true);
    EXPECT_THAT(kick_door_of_row(row), Contains(warning));
    // The second door gets a warning of its own although the first has just had one. Only the
    // repeated kick at the same door leads to the arrest.
    EXPECT_THAT(kick_door_of_row(row + 1), Contains(warning));
    EXPECT_TRUE(watchman->mpeaceful);
    EXPECT_THAT(kick_door_of_row(row + 1), Contains(arrest));
    EXPECT_FALSE(watchman->mpeaceful);
}

TEST_F(WatchedKicking, AWarningAboutDiggingIsNoWarningAboutADoor)
{
    monst *watchman = spawn(PM_WATCHMAN, 15, 5, true);
    // Suspicion already raised over something else must not count against the door, so its first
    // kick still brings only a warning.
    watchman->msuspicious = 1;
    EXPECT_THAT(kick_door_of_row(row), Contains(warning));
    EXPECT_TRUE(watchman->mpeaceful);
}

TEST_F(WatchedKicking, AnotherMemberOfTheWatchKnowsTheDoorWasWarnedAbout)
{
    spawn(PM_WATCHMAN, 15, 5, true);
    EXPECT_THAT(kick_door_of_row(row), Contains(warning));
    spawn(PM_WATCH_CAPTAIN, 16, 5, true);
    // The captain arrives after the watchman's warning and has given none himself, yet he arrests
    // at once: the warning belongs to the door, not to the one who spoke it.
    const auto said = kick_door_of_row(row);
    EXPECT_THAT(said, Contains("The watch captain yells:"));
    EXPECT_THAT(said, Contains(arrest));
}

TEST_F(Kicking, TheWatchArrestsTheThiefWhoBreaksADoor)
{
    wear_kicking_boots();
    make_town(lev_);
    monst *watchman = spawn(PM_WATCHMAN, 15, 5, true);
    lev_->locations[door_x][row].flags = D_LOCKED;
    EXPECT_EQ(kick(DIR_E), 1);
    // A door that breaks brings an arrest for theft on the first kick, with no warning before it,
    // unlike a door that holds.
    EXPECT_THAT(client.messages(), Contains("\"Halt, thief!  You're under arrest!\""));
    EXPECT_FALSE(watchman->mpeaceful);
}

TEST_F(Kicking, AJoltBreaksGlassButNotGems)
{
    obj *box = object_at(CHEST, 15, 7);
    obj *potions = mksobj(lev_, POT_WATER, false, false, rng_main);
    potions->quan = 20;
    // The weight depends on the quantity, so it is worked out again before the stack goes into the
    // chest.
    potions->owt = uint32_t(weight(potions));
    add_to_container(box, potions);
    add_to_container(box, mksobj(lev_, RUBY, false, false, rng_main));
    constexpr int jolts = 10;
    for (int i = 0; i < jolts; i++)
        container_impact_dmg(box, 15, 7);
    int32_t potions_left = 0, rubies = 0;
    for (obj *o = box->cobj; o; o = o->nobj) {
        // Quantities are added up instead of objects, because the potions share one object. After
        // ten jolts that each break at most one, between 10 and 19 must be left.
        potions_left += o->otyp == POT_WATER ? o->quan : 0;
        rubies += o->otyp == RUBY;
    }
    EXPECT_LT(potions_left, 20);
    EXPECT_GE(potions_left, 20 - jolts) << "a jolt breaks at most one of a stack";
    EXPECT_EQ(rubies, 1);
    EXPECT_THAT(client.messages(), Contains("You hear a muffled shatter."));
}

// Terrain and flags of the doorway square before the kick, and what both must be afterwards. A
// locked secret door is only uncovered and stays locked, while an unlocked one ends up open.
struct hidden_case {
    schar typ;
    unsigned flags;
    const char *text;
    schar typ_after;
    unsigned flags_after;
};
// clang-format off
//   terrain flags      message                                      after  flags after
constexpr hidden_case hidden_passages[] = {
    {SDOOR, 0,        "Crash!  You kick open a secret door!",        DOOR, D_ISOPEN},
    {SDOOR, D_LOCKED, "Crash!  Your kick uncovers a secret door!",   DOOR, D_LOCKED},
    {SCORR, 0,        "Crash!  You kick open a secret passage!",     CORR, 0},
};
// clang-format on

TEST_F(Kicking, KickingBootsAlwaysOpenSecretDoorsAndPassages)
{
    wear_kicking_boots();
    for (const auto &c : hidden_passages) {
        SCOPED_TRACE(c.text);
        rm &loc = lev_->locations[door_x][row];
        loc.typ = c.typ;
        loc.flags = c.flags;
        EXPECT_EQ(kick(DIR_E), 1);
        EXPECT_THAT(client.messages(), Contains(c.text));
        EXPECT_EQ(loc.typ, c.typ_after);
        EXPECT_EQ(loc.flags, c.flags_after);
    }
}

TEST_F(Kicking, GoldIsKeptByAPriestAndMissesAJackal)
{
    hero_at(15, 7);
    monst *priest = spawn(PM_ALIGNED_PRIEST, 16, 7, true);
    priest->ispriest = 1;
    obj *offering = mksobj(lev_, GOLD_PIECE, false, false, rng_main);
    offering->quan = 50;
    // True means that the monster kept the gold, which then hangs in its inventory. False leaves
    // the coins with the caller, which is why the jackal's are freed at the end of the test.
    EXPECT_TRUE(ghitm(priest, offering));
    EXPECT_EQ(priest->minvent, offering);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("Thank you for your contribution.")));

    monst *jackal = spawn(PM_JACKAL, 14, 7);
    jackal->msleeping = 1;
    obj *coins = mksobj(lev_, GOLD_PIECE, false, false, rng_main);
    EXPECT_FALSE(ghitm(jackal, coins));
    EXPECT_FALSE(jackal->msleeping) << "the coins wake it";
    EXPECT_EQ(jackal->minvent, nullptr);
    dealloc_obj(coins);
}

}  // namespace
