// Doors and locks: opening and closing doors (stuck, locked, broken, blocked, posing
// mimics), unlocking a door and a box over several turns with resumption and giving up, the
// chances of the three tools, and forcing a chest with a blade or a blunt weapon.

#include "lock.h"

#include <string>

#include "cmd.h"
#include "invent.h"
#include "objclass.h"
#include "prop_internal.h"
#include "display.h"
#include "drawing.h"
#include "door_fixture.h"
#include "map_fixture.h"
#include "mon_death.h"
#include "worn.h"
#include "wield.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The square directly east of where SetUp puts the hero, (20, 7), which is why the tests aim at
// DIR_E.
constexpr int door_x = 21, door_y = 7;

// Puts the hero next to a door square whose state each test chooses. The commands doopen, doclose,
// pick_lock and doforce are called directly and return 1 when they take the turn and 0 when they
// don't. Actions that last longer are driven by calling picklock or forcelock through finish().
class Locks : public door_fixture {
protected:
    void SetUp() override
    {
        door_fixture::SetUp();
        hero_at(20, 7);
    }

    // Returns the live map square, so later reads through the reference see what the tested code
    // did to it. The mem_door_l bit is left as it was; tests that depend on it set it themselves.
    rm &door(unsigned state)
    {
        rm &d = lev_->locations[door_x][door_y];
        d.typ = DOOR;
        d.flags = state;
        return d;
    }

    // Curses change a tool's chances, so both curse and blessing are cleared before the object
    // joins the inventory. Use the returned pointer, which is the one addinv gives back.
    obj *carried(int otyp)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        o->cursed = o->blessed = 0;
        return addinv(o);
    }

    // The broken and trapped bits are cleared so that only the lock state passed in decides how
    // the box behaves.
    obj *box_here(int otyp, bool locked)
    {
        obj *box = object_at(otyp, u.ux, u.uy);
        box->olocked = locked;
        box->obroken = box->otrapped = 0;
        return box;
    }

    // Turns of the lock action after its first, until it ends; how many were taken.
    static int finish(int (*turn)(), int limit = 100)
    {
        int turns = 0;
        // A turn function returns non-zero while the action goes on, and the turn that ends it is
        // not counted: results of 1, 1, 0 give 2. The limit keeps an action that never ends from
        // hanging the test.
        while (turns < limit && turn())
            turns++;
        return turns;
    }

    unsigned state_of_door() const
    {
        // Keeps the low four bits, so a test can compare the state alone, without what the higher
        // bits hold.
        return lev_->locations[door_x][door_y].flags & 0x0f;
    }
};

TEST_F(Locks, AStrongHeroOpensAndClosesADoor)
{
    set_attributes(25);  // (25 + 25 + 25) / 3 beats every rnl(20) and rn2(25)
    rm &d = door(D_CLOSED);
    const zd_cmd_arg east = toward(DIR_E);
    EXPECT_EQ(doopen(&east), 1);
    EXPECT_EQ(d.flags, D_ISOPEN);
    EXPECT_EQ(doopen(&east), 1) << "opening an open door closes it";
    EXPECT_EQ(d.flags, D_CLOSED);
    EXPECT_TRUE(d.mem_door_l);
    EXPECT_THAT(client.messages(), Contains("The door opens."));
    EXPECT_THAT(client.messages(), Contains("The door closes."));
}

TEST_F(Locks, AWeakHeroMeetsAStuckDoorAndTimePasses)
{
    set_attributes(3);
    door(D_CLOSED);
    const zd_cmd_arg east = toward(DIR_E);
    int tries = 0;
    // With attributes of 3 the threshold is (3 + 3 + 3) / 3 = 3 against rnl(20), so most tries
    // fail. The bound of 200 is ample for one to succeed and stops the loop if none does.
    while (state_of_door() == D_CLOSED && tries < 200) {
        EXPECT_EQ(doopen(&east), 1) << "a resisting door still takes the turn";
        tries++;
    }
    EXPECT_THAT(client.messages(), Contains("The door resists!"));
    EXPECT_EQ(state_of_door(), D_ISOPEN) << "it gives way in the end";
}

TEST_F(Locks, ATrappedDoorExplodesWhenOpened)
{
    set_attributes(25);
    rm &d = door(D_CLOSED | D_TRAPPED);
    const zd_cmd_arg east = toward(DIR_E);
    EXPECT_EQ(doopen(&east), 1);
    // The whole flags value is compared, so the trap bit has to be gone along with the door.
    EXPECT_EQ(d.flags, D_NODOOR);
}

// A door state that both commands refuse, with the message each gives. The two differ only for a
// locked door, which counts as already closed to doclose.
struct refusal_case {
    unsigned state;
    const char *open_text;
    const char *close_text;
};
constexpr refusal_case refusals[] = {
    {D_LOCKED, "This door is locked.", "This door is already closed."},
    {D_BROKEN, "This door is broken.", "This door is broken."},
    {D_NODOOR, "This doorway has no door.", "This doorway has no door."},
};

TEST_F(Locks, DoorsThatCannotBeOpenedOrClosedTakeNoTime)
{
    const zd_cmd_arg east = toward(DIR_E);
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.open_text);
        rm &d = door(c.state);
        // The cases share one square and door() leaves this bit alone. Without the reset, the
        // locked case, which comes first, would leave its lock known for the broken and empty
        // doorways after it.
        d.mem_door_l = 0;
        // Drops the messages of the previous case, which could otherwise satisfy the checks of
        // this one.
        client.forget_calls();
        EXPECT_EQ(doopen(&east), 0);
        EXPECT_EQ(doclose(&east), 0);
        EXPECT_THAT(client.messages(), Contains(c.open_text));
        EXPECT_THAT(client.messages(), Contains(c.close_text));
        EXPECT_EQ(d.flags, c.state);
        EXPECT_EQ(bool(d.mem_door_l), c.state == D_LOCKED) << "only a lock becomes known";
    }
}

TEST_F(Locks, CommandsWithoutADoorOrHandsAreRefused)
{
    const zd_cmd_arg west = toward(DIR_W), here = toward(DIR_SELF);
    EXPECT_EQ(doopen(&west), 0);
    EXPECT_THAT(client.messages(), Contains("You see no door there."));
    // Aiming at the hero's own square is free for doopen, but doclose takes the turn there.
    EXPECT_EQ(doopen(&here), 0);
    EXPECT_EQ(doclose(&here), 1);
    EXPECT_THAT(client.messages(), Contains("You are in the way!"));

    // The hero's form is held both as a monster number and as a data pointer, and the two have to
    // agree.
    u.umonnum = PM_FLOATING_EYE;
    youmonst.data = &mons[PM_FLOATING_EYE];
    EXPECT_EQ(doopen(&west), 0);
    EXPECT_THAT(client.messages(),
                Contains("You can't open, close, or unlock anything -- you have no hands!"));
}

TEST_F(Locks, SomethingInTheDoorwayKeepsItOpen)
{
    // Attributes this high rule out a failed strength roll, so the rock alone accounts for the
    // door staying open.
    set_attributes(25);
    rm &d = door(D_ISOPEN);
    object_at(ROCK, door_x, door_y);
    const zd_cmd_arg east = toward(DIR_E);
    EXPECT_EQ(doclose(&east), 0);
    EXPECT_THAT(client.messages(), Contains("Something's in the way."));
    EXPECT_EQ(d.flags, D_ISOPEN);
}

// Learning a door's lock redraws the doorway with all it holds, as a reload draws it: a
// creature that walks through doors stays in view, and so does an object lying there.
TEST_F(Locks, ADoorwayWhoseLockBecomesKnownStillShowsWhatIsInIt)
{
    struct learning {
        const char *what;
        // A plain function pointer, so the lambdas below can't capture anything and use the global
        // level instead of the fixture's lev_.
        bool (*learn)();
        bool past_a_creature;  // a key is not put to a door with a creature in it
    };
    set_attributes(25);  // the key's every turn succeeds
    const learning ways[] = {
        {"open finds it locked",
         [] {
             const zd_cmd_arg east = toward(DIR_E);
             // The refusal is the success here: doopen returns 0 for a locked door, and that
             // refusal is what makes the lock known.
             return doopen(&east) == 0;
         },
         true},
        {"opening magic unlocks it",
         [] {
             obj *wand = mksobj(level, WAN_OPENING, false, false, rng_main);
             const bool unlocked = doorlock(wand, door_x, door_y);
             // The wand never entered the inventory or the map, so the test has to free it.
             dealloc_obj(wand);
             return unlocked;
         },
         true},
        {"a key unlocks it",
         [] {
             obj *key = addinv(mksobj(level, SKELETON_KEY, false, false, rng_main));
             const zd_cmd_arg east = toward(DIR_E);
             // pick_lock itself takes the first turn; finish() then runs whatever turns remain.
             pick_lock(key, &east);
             finish(picklock);
             return (level->locations[door_x][door_y].flags & D_STATE_MASK) == D_CLOSED;
         },
         false},
    };
    for (const learning &way : ways)
        for (bool creature : {true, false}) {
            if (creature && !way.past_a_creature)
                continue;
            SCOPED_TRACE(std::string(way.what) + (creature ? ", a xorn in it" : ", a rock in it"));
            // Each way starts from a lock the hero doesn't know, or there would be nothing to
            // learn.
            door(D_LOCKED).mem_door_l = 0;
            monst *xorn = creature ? spawn(PM_XORN, door_x, door_y) : nullptr;
            if (!creature)
                object_at(ROCK, door_x, door_y);
            // Draws the doorway with its occupant first. The comparison has to pass before the
            // lock is learned, so that a difference found afterwards comes from the learning.
            doredraw();
            ASSERT_EQ(square_unlike_redraw(), "");
            EXPECT_TRUE(way.learn());
            EXPECT_TRUE(lev_->locations[door_x][door_y].mem_door_l);
            EXPECT_EQ(square_unlike_redraw(), "");
            // The next round uses the same doorway, so both the creature and any objects are
            // cleared from it.
            if (xorn)
                mongone(xorn);
            delallobj(door_x, door_y);
        }
}

TEST_F(Locks, AMimicPosingAsADoorIsStumbledOnto)
{
    door(D_NODOOR);
    monst *mimic = spawn(PM_GIANT_MIMIC, door_x, door_y);
    // The disguise takes two fields: the kind of thing imitated and which one it is. The real
    // terrain underneath is a doorway without a door, so only the mimic can make it look like one.
    mimic->m_ap_type = M_AP_FURNITURE;
    mimic->mappearance = S_vcdoor;
    const zd_cmd_arg east = toward(DIR_E);
    EXPECT_EQ(doopen(&east), 1);
    EXPECT_NE(mimic->m_ap_type, M_AP_FURNITURE) << "the mimic is revealed";
}

// The lock becomes known on the map, and what stands in the doorway stays drawn over it.
TEST_F(Locks, LearningALockRedrawsTheDoorwayWithWhatStandsInIt)
{
    door(D_LOCKED).mem_door_l = 0;
    spawn(PM_NEWT, door_x, door_y);
    newsym(door_x, door_y);
    // The display buffer holds the monster's number plus one, hence the + 1 here and in the checks
    // below.
    ASSERT_EQ(dbuf_get_mon(door_x, door_y), PM_NEWT + 1);
    const zd_cmd_arg east = toward(DIR_E);
    EXPECT_EQ(doopen(&east), 0);
    EXPECT_EQ(dbuf_get_mon(door_x, door_y), PM_NEWT + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
    // The lock mark and the newt have to be in the buffer together: learning the lock must add the
    // one without wiping out the other.
    EXPECT_TRUE(dbuf_branding(lev_, door_x, door_y) & BRANDING_LOCKED);
}

// A blind telepath trying a doorway feels the couatl standing in it, and the square shows it
// as a redraw draws it: known by telepathy, so marked as detected.
TEST_F(Locks, ABlindTelepathTryingADoorwayShowsTheMonsterInItDetected)
{
    door(D_NODOOR);
    // Blindness is set as a count of turns, telepathy as a bit naming its source. Vision is
    // recalculated before the redraw so that the display starts from what a blind hero perceives.
    u.uintrinsic[BLINDED] = 50;
    u.uintrinsic[TELEPAT] |= reason_bit(os_outside);
    vision_recalc(0);
    spawn(PM_COUATL, door_x, door_y);
    doredraw();
    const zd_cmd_arg east = toward(DIR_E);
    // Both commands probe the square and are refused without taking time, since there is no door.
    // The second runs on the display the first has left, which has to be right after each.
    for (int (*command)(const zd_cmd_arg *) : {doopen, doclose}) {
        EXPECT_EQ(command(&east), 0);
        EXPECT_EQ(dbuf_get_mon(door_x, door_y), PM_COUATL + 1);
        EXPECT_EQ(square_unlike_redraw(), "");
    }
    u.uintrinsic[BLINDED] = 0;
}

TEST_F(Locks, ASkeletonKeyUnlocksADoorOverSeveralTurnsAndResumes)
{
    set_attributes(3);  // 70 + 3: most turns succeed, but not all
    door(D_LOCKED);
    obj *key = carried(SKELETON_KEY);
    const zd_cmd_arg east = toward(DIR_E);
    // Find a draw where the first turn does not finish, so that resuming shows.
    int first = 0;
    // A first turn fails to finish about 27 times in 100, so fifty attempts without one such turn
    // are less likely than one in a million.
    for (int attempt = 0; attempt < 50 && !first; attempt++) {
        door(D_LOCKED);
        // Clearing the tracked target and the count makes pick_lock start afresh; otherwise it
        // could take the door for the one already in progress and resume.
        u.utracked[tos_lock] = nullptr;
        u.uoccupation_progress[tos_lock] = 0;
        EXPECT_EQ(pick_lock(key, &east), 1);
        if (state_of_door() == D_LOCKED)
            first = 1;
    }
    ASSERT_EQ(first, 1);
    // &zeroobj stands for a door, which is not an object, and the progress counts turns spent, the
    // first included.
    EXPECT_EQ(u.utracked[tos_lock], &zeroobj);
    EXPECT_EQ(u.uoccupation_progress[tos_lock], 1);
    EXPECT_STREQ(lock_action(), "unlocking the door");

    EXPECT_EQ(pick_lock(key, &east), 1) << "the same door resumes";
    EXPECT_THAT(client.messages(), Contains("You resume your attempt at unlocking the door."));
    finish(picklock);
    EXPECT_EQ(state_of_door(), D_CLOSED);
    EXPECT_THAT(client.messages(), Contains("You succeed in unlocking the door."));
    // Success clears the target, so a later attempt can't resume a finished one. The key is
    // stamped with the current move, and a non-zero stamp is what lets "open" pick that tool by
    // itself.
    EXPECT_EQ(u.utracked[tos_lock], nullptr);
    EXPECT_EQ(key->lastused, int32_t(moves));
}

TEST_F(Locks, OpenOnAKnownLockedDoorUsesTheLastTool)
{
    set_attributes(25);
    rm &d = door(D_LOCKED);
    const zd_cmd_arg east = toward(DIR_E);
    // The command function is called directly, so the record of the last command, which the game
    // would otherwise keep, is set by hand.
    flags.last_cmd = get_command_idx("open");
    EXPECT_EQ(doopen(&east), 0);
    EXPECT_THAT(client.messages(), Contains("This door is locked."));
    EXPECT_TRUE(d.mem_door_l);
    // With the lock known, the refusal names what is missing.
    EXPECT_EQ(doopen(&east), 0);
    EXPECT_THAT(client.messages(), Contains("You have nothing to unlock that with."));
    carried(SKELETON_KEY);
    client.forget_calls();
    // The key's lastused is still zero, so "open" won't choose it even though it is the one tool
    // that would fit.
    EXPECT_EQ(doopen(&east), 0);
    EXPECT_THAT(client.messages(),
                Contains("Use an unlocking tool manually so I know which one you want to use."));
    // Once a key was applied, "open" picks the lock with it.
    obj *key = invent;
    key->lastused = 1;
    EXPECT_EQ(doopen(&east), 1);
    // At 70 + 25 in 100 the first turn usually unlocks the door and ends the tracking; otherwise
    // the door is still tracked. Both outcomes show that the key was used.
    EXPECT_TRUE(u.utracked[tos_lock] == &zeroobj || state_of_door() == D_CLOSED)
        << "the key is at work on the door, or has already unlocked it";
}

TEST_F(Locks, APickRefusesDoorsItCannotWork)
{
    obj *card = carried(CREDIT_CARD);
    const zd_cmd_arg east = toward(DIR_E);
    // A closed door that isn't locked can only be locked, which a card can't do. The open door,
    // the direction up and the bare floor are refused for reasons of their own, and none of the
    // four takes time.
    door(D_CLOSED);
    EXPECT_EQ(pick_lock(card, &east), 0);
    EXPECT_THAT(client.messages(), Contains("You can't lock a door with a credit card."));
    door(D_ISOPEN);
    EXPECT_EQ(pick_lock(card, &east), 0);
    EXPECT_THAT(client.messages(), Contains("You cannot lock an open door."));
    const zd_cmd_arg up = toward(DIR_UP);
    EXPECT_EQ(pick_lock(card, &up), 0);
    EXPECT_THAT(client.messages(), Contains("There isn't any sort of lock up there."));
    const zd_cmd_arg here = toward(DIR_SELF);
    EXPECT_EQ(pick_lock(card, &here), 0);
    EXPECT_THAT(client.messages(), Contains("There doesn't seem to be any sort of lock here."));
}

TEST_F(Locks, AnAttemptGivesUpOnItsFiftyFirstTurn)
{
    set_attributes(3);
    obj *pick = carried(LOCK_PICK);
    pick->cursed = 1;  // 3 x 3 / 2 = 4 in 100
    box_here(CHEST, true);
    client.yes_no('y');
    const zd_cmd_arg here = toward(DIR_SELF);
    ASSERT_EQ(pick_lock(pick, &here), 1);
    // The count is set instead of played: at 4 in 100 a turn, fifty failures in a row would come
    // about only some 13 times in 100.
    u.uoccupation_progress[tos_lock] = 50;
    EXPECT_EQ(picklock(), 0);
    EXPECT_THAT(client.messages(), Contains("You give up your attempt at picking the lock."));
    EXPECT_EQ(u.utracked[tos_lock], nullptr);
}

TEST_F(Locks, ToolChancesFollowDexterityRoleAndCurses)
{
    // A tool, the hero using it, and the share of single turns expected to open the lock.
    struct chance_case {
        int otyp;
        int dex;
        bool rogue;
        bool cursed;
        double expected;
    };
    // The lock pick gives 3 x 18 = 54, with 30 more for a Rogue: 84 in 100, which a curse halves
    // to 42. The key gives 70 + 10 = 80 and the card 2 x 10 = 20.
    const chance_case cases[] = {
        {LOCK_PICK, 18, true, false, 0.84},
        {LOCK_PICK, 18, true, true, 0.42},
        {SKELETON_KEY, 10, false, false, 0.80},
        {CREDIT_CARD, 10, false, false, 0.20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.otyp);
        become(c.rogue ? "Rogue" : "Valkyrie", "human");
        set_attributes(c.dex);
        // Empties the inventory so that the tool on trial is the only one carried, and clears the
        // head so that it doesn't point at freed objects.
        free_objchn(invent);
        invent = nullptr;
        obj *tool = carried(c.otyp);
        tool->cursed = c.cursed;
        int done = 0;
        constexpr int trials = 2000;
        for (int i = 0; i < trials; i++) {
            obj *box = box_here(CHEST, true);
            // Sets up the state of an attempt already under way on this box, which lets picklock
            // be called without pick_lock and its question.
            u.utracked[tos_lock] = box;
            u.uoccupation_progress[tos_lock] = 0;
            // picklock returns 0 when the attempt ends. With the count at zero it can't be giving
            // up, so an end here means the lock opened.
            done += picklock() == 0;
            obj_extract_self(box);
            dealloc_obj(box);
        }
        // Over 2000 trials the standard deviation is at most about 0.011, so a margin of 0.04 is
        // more than three of them.
        EXPECT_NEAR(double(done) / trials, c.expected, 0.04);
    }
}

TEST_F(Locks, UnlockingABoxFlipsItsLock)
{
    set_attributes(25);  // 70 + 25: nearly every turn
    obj *key = carried(SKELETON_KEY);
    obj *box = box_here(LARGE_BOX, true);
    client.yes_no('y');
    const zd_cmd_arg here = toward(DIR_SELF);
    EXPECT_EQ(pick_lock(key, &here), 1);
    finish(picklock);
    EXPECT_FALSE(box->olocked);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("You succeed in unlocking the box.")));
    // The answer now refuses the same box: the zero result shows that no turn was spent, and the
    // lock stays as the first pass left it.
    client.yes_no('n');
    EXPECT_EQ(pick_lock(key, &here), 0) << "declining every box does nothing";
    EXPECT_FALSE(box->olocked);
}

TEST_F(Locks, ForcingNeedsAProperWeapon)
{
    box_here(CHEST, true);
    const zd_cmd_arg none{};
    EXPECT_EQ(doforce(&none), 0);
    EXPECT_THAT(client.messages(), Contains("You can't force anything without a weapon."));
    // A flail is a weapon, but neither a blade to pry with nor one accepted for bashing, so the
    // refusal differs from the one for empty hands.
    obj *flail = carried(FLAIL);
    setuwep(flail);
    EXPECT_EQ(doforce(&none), 0);
    EXPECT_THAT(client.messages(),
                Contains("You can't force anything without a proper weapon."));
}

TEST_F(Locks, APriedChestKeepsItsContents)
{
    obj *dagger = carried(DAGGER);
    dagger->spe = 0;
    setuwep(dagger);
    obj *box = box_here(CHEST, true);
    obj *potion = mksobj(lev_, POT_WATER, false, false, rng_main);
    // From here the box owns the potion. The pointer is kept to show later that the very same
    // object is still inside.
    add_to_container(box, potion);
    client.yes_no('y');
    const zd_cmd_arg none{};
    EXPECT_EQ(doforce(&none), 1);
    EXPECT_THAT(client.messages(), Contains("You force your dagger into a crack and pry."));
    // doforce has taken the first turn. The limit is raised to 200 to give the prying time to end
    // by itself.
    finish(forcelock, 200);
    // A dagger may snap while prying; when it held, the chest opened with its potion inside.
    if (which_armor(&youmonst, os_wep)) {
        // Forcing both unlocks the box and marks its lock as broken, while the contents stay
        // linked to it.
        EXPECT_FALSE(box->olocked);
        EXPECT_TRUE(box->obroken);
        EXPECT_EQ(box->cobj, potion);
    } else {
        EXPECT_THAT(client.messages(), Contains("You can't exactly force that lock now."));
    }
}

TEST_F(Locks, BashedBoxesAreSometimesDestroyedWithEveryPotion)
{
    obj *mace = carried(MACE);
    setuwep(mace);
    int destroyed = 0;
    // Whether a bashed box survives is a matter of chance, so thirty are tried and the checks at
    // the end require both outcomes.
    for (int i = 0; i < 30; i++) {
        obj *box = box_here(LARGE_BOX, true);
        add_to_container(box, mksobj(lev_, POT_WATER, false, false, rng_main));
        client.yes_no('y');
        const zd_cmd_arg none{};
        ASSERT_EQ(doforce(&none), 1);
        finish(forcelock, 200);
        // A destroyed box may already be freed, so its pointer is only compared with the objects
        // lying here. Its fields are read only once it has been found among them.
        obj *left = lev_->objects[u.ux][u.uy];
        bool box_left = false, potion_left = false;
        for (obj *o = left; o; o = o->nexthere) {
            box_left = box_left || o == box;
            potion_left = potion_left || o->otyp == POT_WATER;
        }
        if (!box_left) {
            destroyed++;
            EXPECT_FALSE(potion_left) << "a potion always shatters with its box";
        } else {
            EXPECT_TRUE(box->obroken);
            // A surviving box is removed with its potion, contents first, so that neither is
            // mistaken for the next round's. The link is cleared before the box is freed because
            // the potion it pointed to is gone.
            obj_extract_self(box);
            free_objchn(box->cobj);
            box->cobj = nullptr;
            dealloc_obj(box);
        }
    }
    EXPECT_GT(destroyed, 0);
    EXPECT_LT(destroyed, 30);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("In fact, you've totally destroyed")));
}

TEST_F(Locks, ForcingAnOpenBoxIsRefused)
{
    obj *dagger = carried(DAGGER);
    setuwep(dagger);
    box_here(CHEST, false);
    const zd_cmd_arg none{};
    // An unlocked chest is named and passed over without a question, so no answer is scripted
    // here.
    EXPECT_EQ(doforce(&none), 0);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("but its lock is already unlocked.")));
    EXPECT_THAT(client.messages(), Contains("You decide not to force the issue."));
}

// One spell or wand used on a door square, with the terrain and state before and after. The result
// is what doorlock returns: true in these rows when the square changed, false when it stayed as it
// was. Locking an open door, for example, goes from D_ISOPEN to D_LOCKED in one step.
struct door_magic_case {
    const char *what;
    schar typ;
    unsigned before;
    int magic;
    bool result;
    schar typ_after;
    unsigned after;
};
// clang-format off
//   what                         terrain before               magic            result typ    after
constexpr door_magic_case door_magic[] = {
    {"opening unlocks",           DOOR,  D_LOCKED,             WAN_OPENING,     true,  DOOR,  D_CLOSED},
    {"opening a closed door",     DOOR,  D_CLOSED,             SPE_KNOCK,       false, DOOR,  D_CLOSED},
    {"striking breaks",           DOOR,  D_CLOSED,             WAN_STRIKING,    true,  DOOR,  D_BROKEN},
    {"striking an open door",     DOOR,  D_ISOPEN,             SPE_FORCE_BOLT,  false, DOOR,  D_ISOPEN},
    {"striking a trapped door",   DOOR,  D_CLOSED | D_TRAPPED, SPE_FORCE_BOLT,  true,  DOOR,  D_NODOOR},
    {"locking an open door",      DOOR,  D_ISOPEN,             SPE_WIZARD_LOCK, true,  DOOR,  D_LOCKED},
    {"locking a doorway",         DOOR,  D_NODOOR,             SPE_WIZARD_LOCK, true,  DOOR,  D_LOCKED},
    {"locking a locked door",     DOOR,  D_LOCKED,             SPE_WIZARD_LOCK, false, DOOR,  D_LOCKED},
    {"knock finds a secret door", SDOOR, D_LOCKED,             SPE_KNOCK,       true,  DOOR,  D_CLOSED},
    {"force bolt breaks one",     SDOOR, D_LOCKED,             SPE_FORCE_BOLT,  true,  DOOR,  D_BROKEN},
    {"locking ignores one",       SDOOR, D_CLOSED,             SPE_WIZARD_LOCK, false, SDOOR, D_CLOSED},
};
// clang-format on

TEST_F(Locks, MagicOpensLocksAndBreaksDoors)
{
    for (const auto &c : door_magic) {
        SCOPED_TRACE(c.what);
        rm &d = door(c.before);
        // door() has just made the square a DOOR, so the secret door cases can only set their
        // terrain after it.
        d.typ = c.typ;
        obj *magic = mksobj(lev_, c.magic, false, false, rng_main);
        EXPECT_EQ(doorlock(magic, door_x, door_y), c.result);
        EXPECT_EQ(d.typ, c.typ_after);
        // The exact flags are compared, so striking the trapped door has to clear its trap bit as
        // well.
        EXPECT_EQ(d.flags, c.after);
        dealloc_obj(magic);
    }
}

// A known lock that magic changes shows its new state at once, seen or not, as a reload would.
TEST_F(Locks, MagicOnAKnownLockRedrawsTheDoor)
{
    const struct {
        int magic;
        unsigned before;
    } cases[] = {{WAN_OPENING, D_LOCKED}, {WAN_LOCKING, D_CLOSED}};
    for (const auto &c : cases)
        for (bool in_sight : {true, false}) {
            SCOPED_TRACE(testing::Message() << (c.magic == WAN_OPENING ? "opening" : "locking")
                                            << (in_sight ? ", in sight" : ", blind"));
            // The lock is known beforehand, so the map already shows the old state and has to be
            // changed by the magic.
            door(c.before).mem_door_l = 1;
            u.uintrinsic[BLINDED] = in_sight ? 0 : 50;
            // Applies the blindness, or its absence, before the redraw that serves as the starting
            // point.
            vision_recalc(0);
            doredraw();
            obj *magic = mksobj(lev_, c.magic, false, false, rng_main);
            EXPECT_TRUE(doorlock(magic, door_x, door_y));
            dealloc_obj(magic);
            // Makes sure the magic worked; if the door had stayed the same, the comparison with a
            // redraw would prove nothing.
            EXPECT_NE(state_of_door(), c.before);
            EXPECT_EQ(square_unlike_redraw(), "");
        }
    u.uintrinsic[BLINDED] = 0;
}

TEST_F(Locks, TheProtectedLevelKeepsItsDoors)
{
    // Makes the current level the one whose doors artifact_door protects.
    gamestate.topology.d_advcal_level = u.uz;
    EXPECT_TRUE(artifact_door(lev_, door_x, door_y));
    obj *knock = mksobj(lev_, SPE_KNOCK, false, false, rng_main);
    obj *bolt = mksobj(lev_, SPE_FORCE_BOLT, false, false, rng_main);
    obj *lock = mksobj(lev_, SPE_WIZARD_LOCK, false, false, rng_main);
    rm &d = door(D_LOCKED);
    // True here doesn't mean the door changed: knock is stopped by it and the lock holds, while
    // force bolt below returns false with the door just as intact.
    EXPECT_TRUE(doorlock(knock, door_x, door_y)) << "the beam stops at the door";
    EXPECT_EQ(d.flags, D_LOCKED);
    EXPECT_FALSE(doorlock(bolt, door_x, door_y));
    EXPECT_EQ(d.flags, D_LOCKED);
    // Sets the door open by hand, since the magic tried so far has left it locked.
    d.flags = D_ISOPEN;
    EXPECT_TRUE(doorlock(lock, door_x, door_y));
    EXPECT_EQ(d.flags, D_CLOSED) << "the door closes but never locks";
    for (obj *o : {knock, bolt, lock})
        dealloc_obj(o);
}

TEST_F(Locks, MagicOnABoxFlipsOnlyTheMatchingLock)
{
    obj *box = box_here(CHEST, true);
    obj *knock = mksobj(lev_, SPE_KNOCK, false, false, rng_main);
    obj *lock = mksobj(lev_, WAN_LOCKING, false, false, rng_main);
    // Locking a locked chest does nothing and returns false; knock then unlocks it and returns
    // true.
    EXPECT_FALSE(boxlock(box, lock));
    EXPECT_TRUE(boxlock(box, knock));
    EXPECT_FALSE(box->olocked);
    // On a box that is already unlocked, knock clears the broken bit yet returns false, so the
    // result tells whether the lock turned and not whether the box changed. With the bit cleared,
    // the locking magic can work again.
    box->obroken = 1;
    EXPECT_FALSE(boxlock(box, knock)) << "an open box only has its lock mended";
    EXPECT_FALSE(box->obroken);
    EXPECT_TRUE(boxlock(box, lock));
    EXPECT_TRUE(box->olocked);
    EXPECT_THAT(client.messages(), Contains("Klick!"));
    EXPECT_THAT(client.messages(), Contains("Klunk!"));
    dealloc_obj(knock);
    dealloc_obj(lock);
}

}  // namespace
