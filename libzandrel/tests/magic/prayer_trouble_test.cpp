// The hero's troubles: the order of priority, being walled in, the cursed item a god frees
// first, and the cures.

#include "prayer_trouble.h"

#include "prayer_fixture.h"

#include "do_wear.h"
#include "mkobj.h"
#include "objchain.h"
#include "polyself.h"
#include "trap.h"
#include "wield.h"

namespace {

// Gives the hero a trouble by writing the global state directly, then checks what in_trouble
// reports and what fix_worst_trouble does about it. in_trouble names only the worst trouble, so a
// test with several sees the next one after the first is cured or changed. For cursed items
// worst_cursed_item tells which one the god would free, and the cure acts on that item. The
// parameter table covers finding a trouble; the named tests cover the order and the cures.
class PrayerTrouble : public prayer_fixture {
protected:
    // Every neighbouring square becomes solid rock.
    static void wall_in()
    {
        // The neighbours are not checked against the map's bounds, so the hero must stand at least
        // one square inside the edge. The hero's own square is left as it is.
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (dx || dy)
                    level->locations[u.ux + dx][u.uy + dy].typ = STONE;
    }
};

struct trouble_case {
    // Becomes part of the test's name in the parameter table, so there it must be unique and hold
    // only letters, digits and underscores.
    const char *name;
    void (*cause)();
    pray_trouble expected;
};

// Puts a new object in the inventory, wears it in the slot and curses it last. The inventory owns
// the object; the returned pointer is for the checks.
obj *cursed_worn(int otyp, objslot slot)
{
    obj *o = addinv(save_roundtrip::new_object(otyp));
    setworn(o, slot_bit(slot));
    o->cursed = 1;
    return o;
}

void punished()
{
    obj *ball = save_roundtrip::new_object(HEAVY_IRON_BALL);
    place_object(ball, level, u.ux, u.uy);
    // The tracked ball is what marks the hero as punished. No chain is made, as finding the
    // trouble does not need one.
    u.utracked[tos_ball] = ball;
}

// clang-format off
const trouble_case found_troubles[] = {
    {"stoning",        [] { u.uintrinsic[STONED] = 5; },                ptr_stoned},
    {"lava",           [] { u.utrap = 2; u.utraptype = UTT_LAVA; },     ptr_lava},
    {"weak",           [] { u.uhs = 3; },                               ptr_starving},
    {"five_hp",        [] { u.uhp = 5; },                               ptr_hit},
    {"seventh_of_max", [] { u.uhpmax = 70; u.uhp = 10; },               ptr_hit},
    {"lycanthropy",    [] { u.ulycn = PM_WEREWOLF; },                   ptr_lycanthrope},
    {"levitation",     [] { cursed_worn(LEVITATION_BOOTS, os_armf); },  ptr_levitation},
    {"punished",       punished,                                        ptr_punished},
    {"fumble_boots",   [] { cursed_worn(FUMBLE_BOOTS, os_armf); },      ptr_fumbling},
    {"cursed_cloak",   [] { cursed_worn(ELVEN_CLOAK, os_armc); },       ptr_cursed},
    {"blind",          [] { u.uintrinsic[BLINDED] = 5; },               ptr_blind},
    {"lost_point",     [] { u.acurr.a[A_DEX] = 9; },                    ptr_poisoned},
    {"hungry",         [] { u.uhs = 2; },                               ptr_hungry},
    {"confused",       [] { u.uintrinsic[CONFUSION] = 3; },             ptr_confused},
    {"nothing",        [] {},                                           ptr_invalid},
};
// clang-format on

class FoundTrouble : public prayer_fixture, public ::testing::WithParamInterface<trouble_case> {};

// Each row gets a fresh hero, so no trouble is left from another one. Two rows reach low hit
// points by different rules: 5 is low for itself, while 10 is above that but is a seventh of 70.
TEST_P(FoundTrouble, IsTheWorstTrouble)
{
    GetParam().cause();
    EXPECT_EQ(in_trouble(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PrayerTrouble, FoundTrouble, ::testing::ValuesIn(found_troubles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrayerTrouble, WorseTroubleComesFirst)
{
    u.uintrinsic[CONFUSION] = 3;
    u.uhs = 2;
    // The worst trouble is set last, and it is reported although the two minor ones are there too,
    // so the order of setting does not matter.
    u.uhp = 3;
    EXPECT_EQ(in_trouble(), ptr_hit);
    EXPECT_TRUE(is_major_trouble(ptr_hit));
    EXPECT_FALSE(is_major_trouble(ptr_hungry));
}

TEST_F(PrayerTrouble, WalledInHeroIsStuckUnlessBouldersCanMove)
{
    wall_in();
    EXPECT_EQ(in_trouble(), ptr_stuck);

    // One boulder with room behind it can be pushed; two never can.
    level->locations[u.ux + 1][u.uy].typ = ROOM;
    // The opened square is the hero's only way out. wall_in filled just the nearest ring, so the
    // square beyond the boulder was left as it was.
    mksobj_at(BOULDER, level, u.ux + 1, u.uy, false, false, rng_main);
    EXPECT_EQ(in_trouble(), ptr_invalid);
    // A second boulder on the same square blocks the way again, though the ground there is still
    // open.
    mksobj_at(BOULDER, level, u.ux + 1, u.uy, false, false, rng_main);
    EXPECT_EQ(in_trouble(), ptr_stuck);

    // A giant's form throws boulders aside.
    u.umonnum = PM_HILL_GIANT;
    // Both the form's number and its data are set, with hit points for the form, so that the hero
    // counts as changed into a giant. The two boulders are still in place.
    youmonst.data = &mons[PM_HILL_GIANT];
    u.mh = u.mhmax = 30;
    EXPECT_EQ(in_trouble(), ptr_invalid);
}

TEST_F(PrayerTrouble, FindingATroubleLearnsNothing)
{
    obj *sword = carried(LONG_SWORD);
    setuwep(sword);
    sword->cursed = 1;
    sword->bknown = 0;
    // The ring is cursed too, but it sits under the welded sword and cannot come off before it.
    // That is why the sword is reported first.
    cursed_worn(RIN_ADORNMENT, os_ringr);
    EXPECT_EQ(in_trouble(), ptr_cursed);
    EXPECT_EQ(worst_cursed_item(), sword) << "a welded weapon with a ring on that hand";
    EXPECT_EQ(sword->bknown, 0u) << "enlightenment asks too, and must not learn the curse";
}

TEST_F(PrayerTrouble, WornItemsAreFreedInSlotOrder)
{
    obj *cloak = cursed_worn(ELVEN_CLOAK, os_armc);
    EXPECT_EQ(worst_cursed_item(), cloak);
    obj *gloves = cursed_worn(LEATHER_GLOVES, os_armg);
    // The gloves were put on later but come before the cloak, so the slot decides and not the
    // order of wearing.
    EXPECT_EQ(worst_cursed_item(), gloves);

    // One call frees one item. The gloves lose their curse, which the hero now knows of, and the
    // cloak is next in line.
    fix_worst_trouble(ptr_cursed);
    EXPECT_FALSE(gloves->cursed);
    EXPECT_TRUE(gloves->bknown);
    EXPECT_TRUE(said("softly glow"));
    EXPECT_TRUE(said("amber"));
    EXPECT_EQ(worst_cursed_item(), cloak);
}

TEST_F(PrayerTrouble, CursedLuckItemsComeLast)
{
    // Only carried and not worn: a cursed luck item is a trouble from the pack, too.
    obj *stone = carried(LUCKSTONE);
    stone->cursed = 1;
    EXPECT_EQ(worst_cursed_item(), stone);
    obj *helmet = cursed_worn(ORCISH_HELM, os_armh);
    EXPECT_EQ(worst_cursed_item(), helmet);
}

TEST_F(PrayerTrouble, LowHitPointsAreRestoredToAtLeastSix)
{
    u.uhp = 1;
    // Below the least maximum of six, so the cure must raise the maximum before it fills the hit
    // points.
    u.uhpmax = 3;
    fix_worst_trouble(in_trouble());
    EXPECT_TRUE(said("You feel much better."));
    EXPECT_GE(u.uhpmax, 6);
    EXPECT_EQ(u.uhp, u.uhpmax);
}

TEST_F(PrayerTrouble, CuresEndTheirTrouble)
{
    const trouble_case cases[] = {
        {"stoning", [] { u.uintrinsic[STONED] = 5; }, ptr_stoned},
        {"sliming", [] { u.uintrinsic[SLIMED] = 5; }, ptr_slimed},
        {"starving", [] { u.uhs = 4; u.uhunger = 0; }, ptr_starving},
        {"blind", [] { u.uintrinsic[BLINDED] = 9; }, ptr_blind},
        {"drained", [] { u.acurr.a[A_CHA] = 4; }, ptr_poisoned},
        {"stunned", [] { u.uintrinsic[STUNNED] = 4; }, ptr_stunned},
        {"hallucinating", [] { u.uintrinsic[HALLUC] = 4; }, ptr_hallucinating},
    };
    // The rows share one hero. The check at the end of each round also makes sure that the next
    // row starts without trouble.
    for (const trouble_case &c : cases) {
        SCOPED_TRACE(c.name);
        c.cause();
        // Stops the test if the cause did not work, since a cure of a trouble that is not there
        // would prove nothing.
        ASSERT_EQ(in_trouble(), c.expected);
        fix_worst_trouble(c.expected);
        EXPECT_EQ(in_trouble(), ptr_invalid);
    }
}

TEST_F(PrayerTrouble, AWornAmuletOfStrangulationVanishes)
{
    // The amulet and the running count are set separately, because wearing it this way does not
    // start the strangling. The cure has to remove both.
    carried(AMULET_OF_STRANGULATION, os_amul);
    u.uintrinsic[STRANGLED] = 5;
    fix_worst_trouble(ptr_strangled);
    EXPECT_TRUE(said("Your amulet vanishes!"));
    EXPECT_TRUE(said("You can breathe again."));
    EXPECT_EQ(carried_count(AMULET_OF_STRANGULATION), 0);
    EXPECT_EQ(u.uintrinsic[STRANGLED], 0u);
}

TEST_F(PrayerTrouble, AHandlessFormKeptByACursedAmuletHasTheAmuletFreed)
{
    ASSERT_TRUE(polymon(PM_JACKAL, false));
    // Plenty of hit points for the small form, so that low health is not the trouble found.
    u.mh = u.mhmax = 50;
    // Put on only after the change of form, which the amulet would have prevented.
    obj *amulet = cursed_worn(AMULET_OF_UNCHANGING, os_amul);
    ASSERT_EQ(in_trouble(), ptr_hands);
    fix_worst_trouble(ptr_hands);
    // The curse is the obstacle here. The god lifts it and leaves the form alone, so the hero can
    // take off the amulet later.
    EXPECT_FALSE(amulet->cursed);
    EXPECT_EQ(u.umonnum, PM_JACKAL) << "the amulet still keeps the form";
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
}

TEST_F(PrayerTrouble, UnknownTroubleIsAnInternalError)
{
    // 99 matches no trouble. The call does not return normally, and the number must appear in the
    // log so that the bad value can be found.
    EXPECT_TRUE(panics([] { fix_worst_trouble(99); })) << "the game is recovered from its log";
    EXPECT_NE(trouble_log().find("Invalid trouble in fix_worst_trouble: 99"), std::string::npos);
}

}  // namespace
