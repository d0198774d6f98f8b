// Reading through the command: what can be read, what a reading uses up, and the effects of
// the armour, weapon, remove curse, mapping and teleportation scrolls on a small level.

#include <string>

#include "read_fixture.h"

#include "detect.h"
#include "display.h"
#include "drawing.h"
#include "level.h"
#include "objclass.h"
#include "rng.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"

namespace {

// Reads objects by inventory letter and checks what the hero keeps, learns and is told, and how
// the squares of the level change. A test puts an object in the pack, sets up what the reading
// depends on, such as confusion, blindness or worn armour, and calls read_letter, which gives 1
// for a reading that took place and 0 for a refused one. The flooding tests skip the scroll and
// call do_scroll_water directly. Hero, level, object knowledge and message log are shared state,
// so later steps in a test see what earlier ones left behind.
class Read : public read_fixture {};

TEST_F(Read, BlankPaperIsKeptAndOtherScrollsAreUsedUp)
{
    obj *blank = carry_known(SCR_BLANK_PAPER, 'a');
    EXPECT_EQ(read_letter('a'), 1);
    EXPECT_TRUE(in_pack(blank));
    // A scroll that outlives its reading must not stay marked as in use.
    EXPECT_FALSE(blank->in_use);
    EXPECT_TRUE(said("This scroll seems to be blank."));
    EXPECT_EQ(u.uconduct[conduct_illiterate], 0) << "blank paper keeps the hero illiterate";

    // Letter 'b' is needed because the blank scroll still occupies 'a'.
    carry_known(SCR_LIGHT, 'b');
    EXPECT_EQ(read_letter('b'), 1);
    EXPECT_EQ(invent_with_letter('b'), nullptr);
    EXPECT_TRUE(said("As you read the scroll, it disappears."));
    EXPECT_GT(u.uconduct[conduct_illiterate], 0);
}

TEST_F(Read, SillyThingsTShirtsAndCookies)
{
    carry_known(DAGGER, 'a');
    EXPECT_EQ(read_letter('a'), 0);
    EXPECT_TRUE(said("That is a silly thing to read."));

    obj *shirt = carry_known(T_SHIRT, 'b');
    // The id is 81, and 81 mod 68 is 13, so entry 13 of the slogans is expected.
    shirt->o_id = 68 + 13;
    EXPECT_EQ(read_letter('b'), 1);
    EXPECT_TRUE(said("\"Don't Panic\"")) << "the slogan is entry o_id mod 68";
    EXPECT_TRUE(in_pack(shirt));

    // Blindness is set only now, so the same shirt that was just read is refused for want of sight
    // alone.
    set_timeout(BLINDED, 50);
    EXPECT_EQ(read_letter('b'), 0);
    EXPECT_TRUE(said("You can't feel any Braille writing."));
}

TEST_F(Read, BlindHeroReadsOnlyScrollsSeenBefore)
{
    set_timeout(BLINDED, 50);
    obj *unseen = carry(SCR_BLANK_PAPER, 'a');
    // With dknown cleared the hero has never seen this scroll, which is what makes the blind
    // reading fail. The same kind of scroll under 'c' has been seen and can be read.
    unseen->dknown = 0;
    EXPECT_EQ(read_letter('a'), 0);
    EXPECT_TRUE(said("Being blind, you cannot read the formula on the scroll."));
    // For a spellbook, having seen it before does not help: it is refused even though it comes
    // from carry_known.
    carry_known(SPE_LIGHT, 'b');
    EXPECT_EQ(read_letter('b'), 0);
    EXPECT_TRUE(said("Being blind, you cannot read the mystic runes."));
    carry_known(SCR_BLANK_PAPER, 'c');
    EXPECT_EQ(read_letter('c'), 1);
    EXPECT_TRUE(said("You don't remember there being any magic words on this scroll."));
}

TEST_F(Read, EnchantArmorRaisesWornArmourAndIdentifiesTheScroll)
{
    obj *armor = wear(LEATHER_ARMOR, 'a', os_arm, 1);
    carry_known(SCR_ENCHANT_ARMOR, 'b');
    EXPECT_EQ(read_letter('b'), 1);
    EXPECT_EQ(armor->spe, 2);
    EXPECT_TRUE(objects[SCR_ENCHANT_ARMOR].oc_name_known);
    EXPECT_TRUE(said_starting("Your leather armor glows"));
}

TEST_F(Read, ConfusedEnchantArmorProofsAndRepairs)
{
    obj *armor = wear(LEATHER_ARMOR, 'a', os_arm);
    armor->oeroded = 2;
    set_timeout(CONFUSION, 20);
    carry_known(SCR_ENCHANT_ARMOR, 'b');
    read_letter('b');
    // The armour starts at +0 and must stay there: confusion replaces the enchantment with
    // proofing and repair instead of adding to it.
    EXPECT_EQ(armor->spe, 0);
    EXPECT_TRUE(armor->oerodeproof);
    EXPECT_EQ(armor->oeroded, 0u);
    EXPECT_TRUE(said("Your leather armor looks as good as new!"));
}

// Over-enchanted armour: ordinary armour above +3 may evaporate, special armour only above
// +5. Over several seeds, +4 ordinary armour both survives and evaporates at times, and +5
// special armour always survives.
TEST_F(Read, EnchantArmorSafeLimitsDependOnTheArmour)
{
    constexpr const char *seeds[] = {"AAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBB", "CCCCCCCCCCCCCCCC",
                                     "DDDDDDDDDDDDDDDD", "EEEEEEEEEEEEEEEE", "FFFFFFFFFFFFFFFF",
                                     "GGGGGGGGGGGGGGGG", "HHHHHHHHHHHHHHHH"};
    // Neither outcome is required of a particular seed, only that each turns up at least once in
    // the eight. A change in the random draws made before the armour's fate is decided can shift
    // the outcomes, and the totals after the loop would then show it.
    int evaporated = 0, survived = 0;
    for (const char *seed : seeds) {
        SCOPED_TRACE(seed);
        reseed(seed);
        // +4 is above the ordinary limit of 3, so this piece may evaporate. If it survives, it
        // goes to +5.
        obj *plain = wear(LEATHER_ARMOR, 'a', os_arm, 4);
        carry_known(SCR_ENCHANT_ARMOR, 'b');
        read_letter('b');
        // The armour may no longer exist after the reading, so its fields are used only once it
        // has been found in the pack.
        if (in_pack(plain)) {
            survived++;
            EXPECT_EQ(plain->spe, 5);
            // Taken off before it is used up, which leaves the slot and the letter 'a' free for
            // the next seed's armour.
            setnotworn(plain);
            useupall(plain);
        } else {
            evaporated++;
        }
        // The body armour is gone by now in either case, so the cloak is the only piece this test
        // has left for the scroll to act on. At +5 it is not above its limit of 5, so it must
        // reach +6 with every seed.
        obj *elven = wear(ELVEN_CLOAK, 'c', os_armc, 5);
        carry_known(SCR_ENCHANT_ARMOR, 'd');
        read_letter('d');
        // An assertion rather than an expectation, because the lines below use the cloak and must
        // not run if it has evaporated.
        ASSERT_TRUE(in_pack(elven)) << "special armour at +5 is within its limit";
        EXPECT_EQ(elven->spe, 6);
        setnotworn(elven);
        useupall(elven);
    }
    EXPECT_GT(evaporated, 0);
    EXPECT_GT(survived, 0);
}

TEST_F(Read, EnchantWeaponWithoutAWeaponFeelsStrange)
{
    carry_known(SCR_ENCHANT_WEAPON, 'a');
    EXPECT_EQ(read_letter('a'), 1);
    // The scroll becomes known even though there was no weapon for it to work on.
    EXPECT_TRUE(objects[SCR_ENCHANT_WEAPON].oc_name_known);
}

// The hero's own crysknife is dulled without a word of the shop's bill.
TEST_F(Read, CursedEnchantWeaponDullsAWieldedCrysknife)
{
    obj *knife = wear(CRYSKNIFE, 'a', os_wep);
    carry_known(SCR_ENCHANT_WEAPON, 'b', -1);
    EXPECT_EQ(read_letter('b'), 1);
    // The knife changes type in place, so the pointer taken before the reading still refers to it.
    EXPECT_EQ(knife->otyp, WORM_TOOTH);
    EXPECT_TRUE(said("Your weapon seems duller now."));
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
}

TEST_F(Read, EnchantArmorWithoutArmourFeelsStrangeEvenCursed)
{
    // the strange feeling uses the scroll up before the exercise reads its curse
    obj *scroll = carry_known(SCR_ENCHANT_ARMOR, 'a');
    scroll->cursed = 1;
    EXPECT_EQ(read_letter('a'), 1);
    EXPECT_EQ(invent_with_letter('a'), nullptr);
    EXPECT_TRUE(said("Your skin glows then fades."));
}

TEST_F(Read, AStinkingCloudWhosePlaceIsNotChosenIsNeverMinded)
{
    // No position is queued for the client, so the getpos prompt ends as a cancel.
    carry_known(SCR_STINKING_CLOUD, 'a');
    EXPECT_EQ(read_letter('a'), 1);
    EXPECT_EQ(client.calls_to(slot::getpos).size(), 1u) << "a cancel is not asked again";
    EXPECT_TRUE(said("Never mind."));
}

TEST_F(Read, RemoveCurseReachesOnlyWhatIsInUseUnlessBlessed)
{
    obj *helmet = wear(HELMET, 'a', os_armh);
    helmet->cursed = 1;
    obj *spare = carry_known(DAGGER, 'b');
    spare->cursed = 1;
    // The dagger sits in the alternate weapon slot while two-weapon fighting is off, so it is worn
    // in the slot sense yet not in use.
    setworn(spare, slot_bit(os_swapwep));
    obj *loose = carry_known(DAGGER, 'c');
    loose->cursed = 1;
    carry_known(SCR_REMOVE_CURSE, 'd');
    read_letter('d');
    EXPECT_FALSE(helmet->cursed);
    EXPECT_TRUE(spare->cursed) << "the alternate weapon counts only when fighting with two";
    EXPECT_TRUE(loose->cursed);
    EXPECT_TRUE(said("You feel like someone is helping you."));

    // Nothing but this flag changes for the second scroll, so the spare dagger's lifted curse is
    // due to it. The loose dagger has no slot and stays cursed.
    u.twoweap = true;
    carry_known(SCR_REMOVE_CURSE, 'e');
    read_letter('e');
    EXPECT_FALSE(spare->cursed);
    EXPECT_TRUE(loose->cursed);
    u.twoweap = false;

    // A blessed scroll reaches the whole pack, including the dagger that two uncursed ones passed
    // over.
    carry_known(SCR_REMOVE_CURSE, 'f', 1);
    read_letter('f');
    EXPECT_FALSE(loose->cursed);
}

TEST_F(Read, CursedRemoveCurseDisintegrates)
{
    obj *helmet = wear(HELMET, 'a', os_armh);
    helmet->cursed = 1;
    carry_known(SCR_REMOVE_CURSE, 'b', -1);
    read_letter('b');
    EXPECT_TRUE(helmet->cursed);
    EXPECT_TRUE(said("The scroll disintegrates."));
}

TEST_F(Read, MagicMappingRemembersTheLevelUnlessItCannotBeMapped)
{
    // The corridor is written straight into the level, and its middle square at x 35 is sampled
    // later. A remembered background of 0 there would mean it was not mapped.
    for (int x = 30; x <= 40; x++)
        level->locations[x][3].typ = CORR;
    carry_known(SCR_MAGIC_MAPPING, 'a');
    read_letter('a');
    EXPECT_TRUE(said("A map coalesces in your mind!"));
    EXPECT_NE(level->locations[35][3].mem_bg, 0u) << "the far corridor is remembered";

    // Set only after the first scroll has worked, so the second reading differs from it by this
    // flag.
    level->flags.nommap = 1;
    carry_known(SCR_MAGIC_MAPPING, 'b');
    read_letter('b');
    EXPECT_TRUE(said("Your mind is filled with crazy lines!"));
    // The mask keeps just the countdown part of the property, so a lasting source of confusion
    // could not satisfy the check.
    EXPECT_GT(u.uintrinsic[CONFUSION] & intrinsic_timeout_mask, 0u);
}

TEST_F(Read, ConfusedBlessedMappingShowsTheSecretDoorsItOpensInSight)
{
    // A wall of secret doors along the room's top edge, seen from inside as a wall.
    for (int x = 5; x <= 15; x++) {
        rm &loc = level->locations[x][4];
        loc.typ = SDOOR;
        loc.horizontal = 1;
        loc.lit = 1;
    }
    // The doors were written directly into the squares, so the sight tables have to be rebuilt
    // before the view is recalculated from them.
    vision_reset();
    vision_recalc(0);
    // Proves that the hero remembers a wall here beforehand. Without it, the door symbols found
    // later could not be put down to the reading.
    ASSERT_EQ(level->locations[10][4].mem_bg, unsigned(S_hwall));
    set_timeout(CONFUSION, 20);
    carry_known(SCR_MAGIC_MAPPING, 'a', 1);
    read_letter('a');

    // The first pass looks at what the reading itself displayed. The redraw at its end then sets
    // up the second pass, which checks that a full redraw agrees.
    for (const char *when : {"read", "redrawn"}) {
        for (int x = 5; x <= 15; x++)
            EXPECT_EQ(level->locations[x][4].mem_bg, unsigned(S_hcdoor))
                << "the door at x " << x << ", " << when;
        doredraw();
    }
}

TEST_F(Read, TeleportationMovesTheHero)
{
    // Floor everywhere inside the map's border gives the hero a wide choice of squares to land on.
    for (int x = 1; x < map_cols - 1; x++)
        for (int y = 1; y < map_rows - 1; y++)
            level->locations[x][y].typ = ROOM;
    carry_known(SCR_TELEPORTATION, 'a');
    // Saved before the reading because u.ux and u.uy are overwritten by the move. The old column
    // must then be found in u.ux0.
    const int x0 = u.ux, y0 = u.uy;
    read_letter('a');
    EXPECT_TRUE(u.ux != x0 || u.uy != y0);
    EXPECT_EQ(u.ux0, x0);
}

TEST_F(Read, ConfusedIdentifySaysSoAndIdentifiesNothing)
{
    set_timeout(CONFUSION, 20);
    obj *ring = carry(RIN_ADORNMENT, 'b');
    carry_known(SCR_IDENTIFY, 'a');
    EXPECT_EQ(read_letter('a'), 1);
    EXPECT_TRUE(said("You identify this as an identify scroll."));
    EXPECT_FALSE(ring->known);
    EXPECT_TRUE(objects[SCR_IDENTIFY].oc_name_known);
}

// What a reading costs and teaches, scroll by scroll, with its telling message.
struct reading_case {
    const char *name;
    // bcs is -1 for cursed, 0 for uncursed and 1 for blessed, as carry_known takes it.
    int otyp, bcs;
    // confused is part of the setup, while used_up and discovered are the expected results.
    bool confused, used_up, discovered;
    const char *message;
};
// clang-format off
constexpr reading_case reading_cases[] = {
//   name                   otyp                 bcs conf   used   disc   message
    {"light",               SCR_LIGHT,            0, false, true,  true,  "A lit field surrounds you!"},
    {"blank paper",         SCR_BLANK_PAPER,      0, false, false, true,  "This scroll seems to be blank."},
    {"scare monster",       SCR_SCARE_MONSTER,    0, false, true,  false, "You hear maniacal laughter in the distance."},
    {"blessed punishment",  SCR_PUNISHMENT,       1, false, true,  true,  "You feel guilty."},
    {"cursed wishing",      SCR_WISHING,         -1, false, true,  true,  "You finish reading the scroll, but nothing happens."},
    {"confused charging",   SCR_CHARGING,         0, true,  true,  false, "You feel charged up!"},
    {"confused fire",       SCR_FIRE,             0, true,  true,  true,  "The scroll catches fire and you burn your hands."},
    {"confuse monster",     SCR_CONFUSE_MONSTER,  0, false, true,  false, "Your hands begin to glow red."},
};
// clang-format on

TEST_F(Read, EachScrollCostsAndTeachesAsItShould)
{
    char letter = 'a';
    for (const reading_case &c : reading_cases) {
        SCOPED_TRACE(c.name);
        // Forgotten for each row, so that knowledge found afterwards comes from this reading.
        objects[c.otyp].oc_name_known = 0;
        // The 0 matters as much as the 20: the "confuse monster" row follows a confused one and
        // would otherwise inherit its confusion.
        set_timeout(CONFUSION, c.confused ? 20 : 0);
        obj *scroll = carry_known(c.otyp, letter, c.bcs);
        // Old messages are dropped so that a line from an earlier row cannot satisfy this one.
        client.forget_calls();
        EXPECT_EQ(read_letter(letter), 1);
        EXPECT_EQ(!in_pack(scroll), c.used_up);
        EXPECT_EQ(bool(objects[c.otyp].oc_name_known), c.discovered);
        EXPECT_TRUE(said(c.message));
        // The letter has to move on because a scroll may be kept: the blank paper stays at 'b'
        // while the later rows are read.
        letter++;
    }
}

TEST_F(Read, LightLightsTheAreaAroundTheHero)
{
    // The area is darkened first, so any lit square found afterwards was lit by the scroll.
    for (int x = 5; x <= 15; x++)
        for (int y = 5; y <= 15; y++)
            level->locations[x][y].lit = 0;
    carry_known(SCR_LIGHT, 'a');
    read_letter('a');
    EXPECT_TRUE(level->locations[u.ux + 3][u.uy].lit);
    // Five across and five down is about 7 squares away, so it stays dark, while the square 3 to
    // the side is within reach.
    EXPECT_FALSE(level->locations[u.ux + 5][u.uy + 5].lit) << "beyond the radius of 5";
    carry_known(SCR_LIGHT, 'b', -1);
    read_letter('b');
    EXPECT_TRUE(said("You are surrounded by darkness!"));
    EXPECT_FALSE(level->locations[u.ux + 3][u.uy].lit);
}

struct flood_case {
    const char *name;
    // terrain and trap describe the square beforehand, with NO_TRAP for none, and newterrain is
    // what is poured onto it.
    int terrain, trap, newterrain;
    int after;
    // Null means that the message is not checked, not that silence is required.
    const char *message;
};
// clang-format off
constexpr flood_case flood_cases[] = {
//   name                    terrain    trap            new        after      message
    {"polymorph trap",       ROOM,      POLYMORPH_TRAP, POOL,      LAVAPOOL,  "The water changes into lava!"},
    {"pit fills",            ROOM,      PIT,            POOL,      POOL,      "The water fills the pit."},
    {"floor takes lava",     ROOM,      NO_TRAP,        LAVAPOOL,  LAVAPOOL,  nullptr},
    {"ice freezes water",    ICE,       NO_TRAP,        POOL,      ICE,       "The water freezes."},
    {"bars rust away",       IRONBARS,  NO_TRAP,        POOL,      POOL,      "The iron bars rust away."},
    {"pool boils to lava",   POOL,      NO_TRAP,        LAVAPOOL,  LAVAPOOL,  "The water boils away, revealing a pool of lava!"},
    {"fountain stays",       FOUNTAIN,  NO_TRAP,        FOUNTAIN,  FOUNTAIN,  nullptr},
};
// clang-format on

TEST_F(Read, FloodingASquareFollowsItsTrapAndTerrain)
{
    constexpr int x = 7, y = 12;
    for (const flood_case &c : flood_cases) {
        SCOPED_TRACE(c.name);
        client.forget_calls();
        // All rows share one square, so its terrain is set anew each time. For example, the lava
        // left by the first row would otherwise be there when the pit row starts.
        level->locations[x][y].typ = schar(c.terrain);
        if (c.trap != NO_TRAP)
            maketrap(level, x, y, c.trap, rng_main);
        do_scroll_water(x, y, 0, c.newterrain);
        EXPECT_EQ(level->locations[x][y].typ, c.after);
        // A trap laid for the row must be gone after the flooding, which also leaves the square
        // free for the next row.
        EXPECT_EQ(t_at(level, x, y), nullptr);
        if (c.message) {
            EXPECT_TRUE(said(c.message));
        }
    }
}

// Water that fills a secret door is seen through at once, as the sight table built afresh at a
// load has it.
TEST_F(Read, AFloodedSecretDoorStopsBlockingSight)
{
    constexpr int x = 7, y = 12;
    level->locations[x][y].typ = SDOOR;
    // Writing the type directly does not update the sight table, so the square is marked as
    // blocking by hand. Otherwise the path below could be clear without the flooding having done
    // anything.
    block_point(x, y);
    do_scroll_water(x, y, 0, POOL);
    EXPECT_TRUE(said("Water flows into a space you didn't see before."));
    EXPECT_EQ(level->locations[x][y].typ, POOL);
    // The path runs from x 6 to x 8 and crosses the flooded square at x 7.
    EXPECT_TRUE(clear_path(x - 1, y, x + 1, y, nullptr));
}

TEST_F(Read, FloodNearTheCornerStaysOnTheMap)
{
    // Centred on the very corner, so part of the surroundings falls outside the map and must not
    // be written to.
    do_scroll_water(0, 0, 1, POOL);
    EXPECT_EQ(level->locations[0][0].typ, STONE) << "every draw failed: the centre, untouched";
}

}  // namespace
