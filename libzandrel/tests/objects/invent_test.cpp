// The inventory chain: letters kept, avoided and rotated, the sort order, which stacks merge
// and what a merge keeps, the bookkeeping of objects leaving, and the list the client gets.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_free.h"
#include "gamestate.h"
#include "invent.h"
#include "log.h"
#include "objchain.h"
#include "objclass.h"
#include "object_fixture.h"
#include "wield.h"
#include "worn.h"

namespace {

using save_roundtrip::new_object;
using ::testing::ElementsAre;

// Checks the inventory chain against small packs built by hand. carry() links objects in directly,
// so a test can fix letters and keep like stacks apart, while addinv() takes the full path that
// picks a letter, merges and tells the client. The plain fixture covers letters, order, merging
// and removal; the derived one opens a game log around displays and the adjust command. All of
// them work on the global chain `invent`, so a test that loops over cases has to start a fresh
// game for each.
class Invent : public object_fixture {
protected:
    // An inventory object with the letter given, put in place without merging.
    static obj *carry(int otyp, char letter, int32_t quan = 1)
    {
        obj *o = new_object(otyp, quan);
        o->invlet = letter;
        // The new object starts on the floating chain; this moves it to `invent` and sets the
        // matching `where` in one step. No merge is tried, so like stacks can sit under separate
        // letters.
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        reorder_invent();
        return o;
    }
    // Fills every letter but those in `free_letters`.
    static void fill_letters_except(const std::string &free_letters)
    {
        // The inner loop takes a letter and its capital: for 'c', 'c' - 'a' + 'A' gives 'C'. With
        // `free_letters` empty this carries 52 separate rocks, which works only because carry()
        // does not merge them.
        for (char c = 'a'; c <= 'z'; c++)
            for (char l : {c, char(c - 'a' + 'A')})
                if (free_letters.find(l) == std::string::npos)
                    carry(ROCK, l);
    }
    static std::string letters()
    {
        // The string follows the links, so it shows order as well as use: "ab" means exactly two
        // objects with 'a' first.
        std::string s;
        for (obj *o = invent; o; o = o->nobj)
            s += o->invlet;
        return s;
    }
};

TEST_F(Invent, PotionSkipsAvoidedLettersWhileOthersAreFree)
{
    u.lastinvnr = 15;  // the rotation would reach 'q' next
    // Position 15 is 'p', so a plain rotation would offer 'q', 'y', 'N' and 'Y' before wrapping
    // round to 'b'. Getting 'b' shows that the five avoided letters are passed over while another
    // one is free.
    fill_letters_except("qnyNYb");
    obj *potion = addinv(new_object(POT_WATER));
    EXPECT_EQ(potion->invlet, 'b');
}

TEST_F(Invent, LetterChoiceFollowsClassAndRotation)
{
    struct letter_case {
        int otyp;
        int lastinvnr;
        std::string free_letters;
        char expected;
    };
    // Positions 0 to 25 are a to z and 26 to 51 are A to Z. From 40 a plain rotation would wrap to
    // 'a', so the helmet's 'e' can only come from the preference of its class.
    const letter_case cases[] = {
        {HELMET, 40, "eabc", 'e'},               // armour takes "enqryzNY" first
        {SCR_LIGHT, 0, "a", 'a'},                // the last-used position itself, last of all
        {POT_WATER, 3, "q", 'q'},                // an avoided letter when nothing else is free
        {SCR_LIGHT, 60, "bc", 'b'},              // a stored position above 51 counts as 0
        {SCR_LIGHT, 5, "", '#'},                 // no letter at all
    };
    for (const letter_case &c : cases) {
        // Each case fills nearly the whole alphabet, so the pack of the case before must go first.
        // The restart comes before `lastinvnr` is set, so that the case's own value is the one in
        // force.
        freedynamicdata();
        restart_game();
        u.lastinvnr = c.lastinvnr;
        fill_letters_except(c.free_letters);
        obj *o = addinv(new_object(c.otyp));
        EXPECT_EQ(o->invlet, c.expected) << c.free_letters;
        // The '#' case starts at position 5, so 6 shows that the stored position moves on by one
        // even when no letter was found.
        if (c.expected == '#') {
            EXPECT_EQ(u.lastinvnr, 6);
        }
    }
}

TEST_F(Invent, ObjectComingBackKeepsItsFreeLetterAndSortsIn)
{
    carry(ROCK, 'a');
    carry(FLINT, 'Z');
    obj *dagger = new_object(DAGGER);
    dagger->invlet = 'k';
    addinv(dagger);
    addinv(new_object(GOLD_PIECE, 20));
    obj *taken = new_object(ARROW);
    taken->invlet = 'a';  // held by the rock: a new letter
    addinv(taken);
    EXPECT_EQ(dagger->invlet, 'k');
    EXPECT_NE(taken->invlet, 'a');
    // Lower case sorts ahead of capitals here, the reverse of the character codes, where 'Z' is 90
    // and 'k' is 107. Coins come before both.
    std::string order = letters();
    EXPECT_EQ(order.front(), '$');
    EXPECT_EQ(order.back(), 'Z');
    EXPECT_LT(order.find('k'), order.find('Z'));
}

TEST_F(Invent, StacksMergeOnlyWhenTheirStateAgrees)
{
    obj *a = new_object(ARROW, 5), *b = new_object(ARROW, 3);
    a->rknown = 1;
    EXPECT_FALSE(mergable(a, b));
    b->rknown = 1;
    EXPECT_TRUE(mergable(a, b));

    // Candle ages agree in blocks of 25 turns: 24 / 25 is 0 and 26 / 25 is 1, which keeps them
    // apart, while 25 and 49 both give 1 although they differ by 24.
    obj *young = new_object(TALLOW_CANDLE), *old = new_object(TALLOW_CANDLE);
    young->age = 24;
    old->age = 26;
    EXPECT_FALSE(mergable(young, old));
    young->age = 25;
    old->age = 49;
    EXPECT_TRUE(mergable(young, old));

    obj *huge = new_object(ARROW, INT32_MAX), *one = new_object(ARROW);
    // Both get the same `rknown`, so that the quantity, INT32_MAX + 1, is what refuses the merge.
    huge->rknown = one->rknown = 1;
    EXPECT_FALSE(mergable(huge, one)) << "the quantity would overflow";
}

TEST_F(Invent, AddedStackMergesWithWeightedAgeAndKnowledge)
{
    obj *held = new_object(ARROW, 3);
    held->age = 10;
    obj *stack = addinv(held);
    obj *more = new_object(ARROW, 1);
    more->age = 50;
    more->bknown = 1;
    obj *result = addinv(more);
    EXPECT_EQ(result, stack);
    EXPECT_EQ(result->quan, 4);
    // The age is weighted by quantity: (3 * 10 + 1 * 50) / 4 = 20. Knowledge of the added arrow
    // passes to the whole stack, and addinv() returns the stack that took it in, so a caller must
    // go on with the returned pointer.
    EXPECT_EQ(result->age, 20);
    EXPECT_EQ(result->owt, 4u);
    EXPECT_TRUE(result->bknown);
    EXPECT_EQ(invent->nobj, nullptr);
}

TEST_F(Invent, MergedWeaponAndQuiverStacksKeepTheWeaponSlot)
{
    obj *quivered = carry(DAGGER, 'b', 2);
    obj *wielded = carry(DAGGER, 'a', 1);
    setworn(quivered, slot_bit(os_quiver));
    setworn(wielded, slot_bit(os_wep));
    // The stack to be absorbed leaves the chain before merged() is called. Its quiver slot must
    // not survive beside the weapon slot, or one stack would fill two slots at once.
    obj_extract_self(quivered);
    obj *into = wielded;
    ASSERT_EQ(merged(&into, &quivered), 1);
    EXPECT_EQ(into->owornmask, slot_bit(os_wep));
    EXPECT_EQ(into->quan, 3);
    EXPECT_EQ(which_armor(&youmonst, os_quiver), nullptr);
}

TEST_F(Invent, LeavingTheInventoryCursesALoadstone)
{
    obj *stone = carry(LOADSTONE, 'a');
    // freeinv() unlinks the object without freeing it, so the stone can still be read below.
    freeinv(stone);
    EXPECT_EQ(stone->where, OBJ_FREE);
    EXPECT_TRUE(stone->cursed);
    EXPECT_EQ(invent, nullptr);
}

TEST_F(Invent, UsingUpTakesOneThenTheStackAndItsSlots)
{
    obj *arrows = carry(ARROW, 'a', 2);
    setworn(arrows, slot_bit(os_quiver));
    useup(arrows);
    EXPECT_EQ(arrows->quan, 1);
    EXPECT_EQ(arrows->owt, 1u);
    // This uses up the last arrow, so `arrows` is not read again; the checks go through the chain
    // and the slot lookup instead.
    useup(arrows);
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(which_armor(&youmonst, os_quiver), nullptr);
}

TEST_F(Invent, DeletingSparesTheAmulet)
{
    obj *amulet = carry(AMULET_OF_ZADUZI, 'a');
    delobj(amulet);
    EXPECT_EQ(invent, amulet);
    obj *rock = carry(ROCK, 'b');
    delobj(rock);
    EXPECT_EQ(invent->nobj, nullptr);
}

TEST_F(Invent, AddingAnObjectOnAChainPanics)
{
    obj *o = new_object(ROCK);
    // Placing the rock on the floor links it to the level. addinv() accepts only an object that is
    // on no chain.
    place_object(o, level, 3, 3);
    EXPECT_TRUE(panics([&] { addinv(o); }));
}

TEST_F(Invent, ClientReceivesTheSortedListWithClassHeadings)
{
    flags.sortpack = true;
    addinv(new_object(RIN_ADORNMENT));
    addinv(new_object(DAGGER));
    auto lists = client.calls_to(slot::list_items);
    ASSERT_FALSE(lists.empty());
    // The last list sent holds both objects in four rows: heading, dagger, heading, ring. The ring
    // was added first and still comes second, so the order follows the class.
    const callback_record &last = *lists.back();
    EXPECT_EQ(last.values, std::vector<int>{1});  // the inventory list
    ASSERT_EQ(last.items.size(), 4u);
    EXPECT_EQ(last.items[0], "Weapons");
    EXPECT_THAT(last.items[1], ::testing::HasSubstr("dagger"));
    EXPECT_EQ(last.items[2], "Rings");
}

TEST_F(Invent, CarriedAlignmentStaysWithinZeroToTen)
{
    u.umonnum = PM_HILL_GIANT;  // a giant form counts its coins
    youmonst.data = &mons[PM_HILL_GIANT];
    carry(GOLD_PIECE, '$', 10);
    EXPECT_EQ(carried_alignment(), 0) << "few coins must not lower the bonus";
}

TEST_F(Invent, ClassHeadingsAndCurrency)
{
    EXPECT_STREQ(let_to_name(OCLASS_WEAPON, false), "Weapons");
    EXPECT_STREQ(let_to_name(OCLASS_LARGE_STONE, true), "Unpaid Boulders/Statues");
    EXPECT_STREQ(let_to_name('>', false), "Bagged/Boxed items");
    // A class without a heading gives a null pointer, which a caller has to test before printing.
    EXPECT_EQ(let_to_name(0, false), nullptr);
    EXPECT_STREQ(currency(1), "zorkmid");
    EXPECT_STREQ(currency(0), "zorkmids");
}

// The displays and the adjust command, whose prompts are recorded in a game log.
class InventDisplay : public Invent {
protected:
    void SetUp() override
    {
        Invent::SetUp();
        log_init(file.fd());
        log_newgame(0);
    }
    void TearDown() override
    {
        // The log closes before the base fixture ends the game, the reverse of SetUp().
        log_uninit();
        Invent::TearDown();
    }
    game_file file{client};
};

TEST_F(InventDisplay, ZeroTimeListingLeavesObjectsUnexamined)
{
    obj *potion = carry(POT_WATER, 'a');
    // The flag is up for this one call only; update_inventory() below has to run with it down to
    // examine the potion.
    program_state.in_zero_time_command = true;
    ddoinv(nullptr);
    program_state.in_zero_time_command = false;
    EXPECT_FALSE(potion->dknown) << "showing must not teach";
    ASSERT_FALSE(client.calls_to(slot::display_objects).empty());
    EXPECT_EQ(client.calls_to(slot::display_objects).back()->text, "Inventory:");
    update_inventory();  // a timed change does examine it
    EXPECT_TRUE(potion->dknown);
}

TEST_F(InventDisplay, OneLetterListPrintsItsLine)
{
    carry(DAGGER, 'a');
    // Starting at 0 shows that the -1 was written by the call. A single letter gives a message
    // line, not a menu.
    int count = 0;
    EXPECT_EQ(display_pickinv("a", false, &count, "Inventory:"), 0);
    EXPECT_EQ(count, -1);
    EXPECT_THAT(client.messages().back(), ::testing::StartsWith("a - "));
    EXPECT_THAT(client.messages().back(), ::testing::EndsWith("."));
}

TEST_F(InventDisplay, AdjustSwapsAndMerges)
{
    obj *dagger = carry(DAGGER, 'a');
    obj *rock = carry(ROCK, 'b');
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = 'a';
    client.key('b');
    doorganize(&arg);
    EXPECT_EQ(dagger->invlet, 'b');
    EXPECT_EQ(rock->invlet, 'a');
    auto info = client.messages_on(msgc_info);
    ASSERT_GE(info.size(), 2u);
    EXPECT_THAT(info[info.size() - 2], ::testing::StartsWith("Swapping: b - "));
    EXPECT_THAT(info.back(), ::testing::StartsWith("a - "));

    carry(ROCK, 'c')->dknown = rock->dknown;  // seen alike, so the two stack
    // The rock now holds 'a' after the swap. Moving it to its own letter gathers the like stack
    // from 'c', giving 1 + 1 = 2.
    arg.invlet = 'a';
    client.key('a');
    doorganize(&arg);
    EXPECT_EQ(rock->quan, 2) << "adjusting to its own letter merges like stacks";
    EXPECT_EQ(letters(), "ab");
    EXPECT_THAT(client.messages_on(msgc_info).back(), ::testing::StartsWith("Merging: a - "));
}

TEST_F(InventDisplay, AdjustMergingTheWieldedStackKeepsItWielded)
{
    obj *wielded = carry(DAGGER, 'a', 3);
    obj *split = carry(DAGGER, 'b', 2);
    split->dknown = wielded->dknown;
    setuwep(wielded);
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = 'b';
    // Stack 'b' is the one that stays: it takes in the three daggers of 'a' to make five and must
    // take over the weapon slot too. `wielded` is not read after this.
    client.key('b');
    doorganize(&arg);
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    EXPECT_EQ(letters(), "b");
    EXPECT_EQ(split->quan, 5);
    EXPECT_EQ(split->owornmask, slot_bit(os_wep));
    EXPECT_EQ(which_armor(&youmonst, os_wep), split);
}

}  // namespace
