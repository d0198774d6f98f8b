// The object prompt: the letters it offers for a verb, the list shortening, "nothing",
// counts and splits, the throw rule, the judge's ratings and checking a named object.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "log.h"
#include "object_fixture.h"
#include "objchain.h"
#include "worn.h"

namespace {

using save_roundtrip::new_object;

// The prompts record their answers in a game log, so the fixture keeps one open.
class GetObj : public object_fixture {
protected:
    // The base fixture comes first, then the log is bound to the file and begun, since a prompt
    // answered without an open log could not be recorded.
    void SetUp() override
    {
        object_fixture::SetUp();
        log_init(file.fd());
        log_newgame(0);
    }
    // Undoes SetUp() in reverse: the log is closed while the game state still exists.
    void TearDown() override
    {
        log_uninit();
        object_fixture::TearDown();
    }
    // The letter has to be set before reorder_invent(), which sorts the chain by it.
    static obj *carry(int otyp, char letter, int32_t quan = 1)
    {
        obj *o = new_object(otyp, quan);
        o->invlet = letter;
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        reorder_invent();
        return o;
    }
    // Valid only after a key prompt has been shown, because back() needs at least one recorded
    // text.
    std::string last_query() const { return client.texts_of(slot::query_key).back(); }

    game_file file{client};
};

// The closing 0 ends the list, as in all class lists passed to getobj().
constexpr char wear_classes[] = {OCLASS_RING, OCLASS_AMULET, OCLASS_ARMOR, 0};

TEST_F(GetObj, OffersTheSuggestedLettersOfTheVerb)
{
    carry(HELMET, 'a');
    carry(DAGGER, 'b');
    carry(RIN_ADORNMENT, 'c');
    setworn(carry(RIN_PROTECTION, 'd'), slot_bit(os_ringl));
    client.key('a');
    obj *chosen = getobj(wear_classes, "wear", false);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->invlet, 'a');
    // The worn ring is possible but not suggested; the dagger is of another class.
    EXPECT_EQ(last_query(), "What do you want to wear? [ac or ?*]");
}

// The menus of '?' and '*' ask the prompt's question as their title.
TEST_F(GetObj, LetterMenusAreTitledWithTheQuestion)
{
    carry(HELMET, 'a');
    carry(RIN_ADORNMENT, 'c');
    for (const char menu_key : {'?', '*'}) {
        SCOPED_TRACE(menu_key);
        // The first key opens the menu and the menu then supplies the letter. The helmet is there
        // so that 'c' is a real choice and not the only item.
        client.key(menu_key).objects({{'c', -1}});
        obj *chosen = getobj(wear_classes, "wear", false);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->invlet, 'c');
        EXPECT_EQ(client.calls_to(slot::display_objects).back()->text, "What do you want to wear?");
    }
}

TEST_F(GetObj, NothingLetterAndEmptyInventory)
{
    const char none_any[] = {GETOBJ_NONE, 0};
    client.key('-');
    // Choosing "nothing" returns &zeroobj, not null, so callers can tell it from a cancelled
    // prompt. It also keeps the prompt open to a hero who carries nothing.
    EXPECT_EQ(getobj(none_any, "wield", false), &zeroobj);
    EXPECT_EQ(last_query(), "What do you want to wield? [- or ?*]");

    carry(DAGGER, 'a');
    client.key('-');
    EXPECT_EQ(getobj("", "wield", false), nullptr);
    EXPECT_TRUE(client.messages_on(msgc_cancelled).empty()) << "'-' without \"nothing\" is silent";
    EXPECT_TRUE(client.messages_on(msgc_mispaste).empty());

    const char rings[] = {OCLASS_RING, 0};
    // Only a dagger is carried and the list has no GETOBJ_NONE, so the function gives up before
    // asking; no key is scripted for this call.
    EXPECT_EQ(getobj(rings, "put on", false), nullptr);
    EXPECT_EQ(client.messages().back(), "You don't have anything to put on.");
}

TEST_F(GetObj, LongListsAreShortened)
{
    // A run of three or more consecutive characters shrinks to its ends. In the mixed case "abc"
    // and "xyz" shrink to "a-c" and "x-z", while the pair "AB" stays as it is.
    EXPECT_STREQ(compactify("abcdef"), "a-f");
    EXPECT_STREQ(compactify("abcde"), "a-e");
    EXPECT_STREQ(compactify("abdfhj"), "abdfhj");
    EXPECT_STREQ(compactify("- abcxyzAB"), "- a-cx-zAB");
    EXPECT_STREQ(compactify("###"), "#-#");

    for (char c = 'a'; c <= 'f'; c++)
        carry(ARROW + (c - 'a'), c);
    // Key 27 cancels the prompt, which returns null and says so, unlike the silent '-' above.
    client.key(27);
    EXPECT_EQ(getobj("", "fire", false), nullptr);
    EXPECT_EQ(last_query(), "What do you want to fire? [a-f or ?*]");
    EXPECT_EQ(client.messages().back(), "Never mind.");
}

TEST_F(GetObj, CountsSplitOrAreRefused)
{
    obj *arrows = carry(ARROW, 'a', 2);
    const char counted[] = {GETOBJ_COUNT, GETOBJ_SPLIT, 0};
    // Two answers are needed: 3 is more than the stack of 2, so the prompt complains and asks
    // again, and the count of 1 then splits the stack into 1 and 1.
    client.key('a', 3).key('a', 1);
    obj *part = getobj(counted, "drop", false);
    EXPECT_THAT(client.messages(),
                ::testing::Contains("You don't have that many!  You have only 2."));
    ASSERT_NE(part, nullptr);
    EXPECT_NE(part, arrows);
    EXPECT_EQ(part->quan, 1);
    EXPECT_EQ(arrows->quan, 1);
    EXPECT_NE(part->invlet, 'a') << "a split part gets a letter of its own";
}

TEST_F(GetObj, ThrowingTakesOneAtATimeAndTheWholeStack)
{
    obj *daggers = carry(DAGGER, 'a', 5);
    const char counted[] = {GETOBJ_COUNT, 0};
    client.key('a', 2).key('a', 1);
    // A count of 2 is refused for this verb. A count of 1 is accepted but returns the whole stack
    // of 5, so separating one dagger is left to the caller.
    EXPECT_EQ(getobj(counted, "throw", false), daggers);
    EXPECT_EQ(daggers->quan, 5);
    EXPECT_THAT(client.messages(), ::testing::Contains("You can only throw one item at a time."));
}

TEST_F(GetObj, ChoiceIsRecordedForRepeating)
{
    carry(DAGGER, 'a');
    client.key('a');
    // Cleared first, so that a recorded letter can only come from the call with its last argument
    // true.
    flags.last_arg = {};
    getobj("", "wield", true);
    EXPECT_TRUE(flags.last_arg.argtype & ARG_OBJ);
    EXPECT_EQ(flags.last_arg.invlet, 'a');

    program_state.in_zero_time_command = true;
    flags.last_arg = {};
    client.key('a');
    getobj("", "wield", true);
    // Reset before the check, because program_state is global and would otherwise carry over into
    // later prompts.
    program_state.in_zero_time_command = false;
    EXPECT_FALSE(flags.last_arg.argtype & ARG_OBJ) << "a zero-time command changes nothing";
}

TEST_F(GetObj, JudgeAndValidation)
{
    obj *ring = carry(RIN_ADORNMENT, 'a');
    obj *sword = carry(LONG_SWORD, 'b');
    setworn(ring, slot_bit(os_ringl));
    // Three ratings for one verb table: a worn ring could be worn but makes no sense now, a sword
    // can never be worn, and a verb without a rule accepts everything.
    EXPECT_EQ(object_selection_checks(ring, "wear"), NONSENSIBLE_USE);
    EXPECT_EQ(object_selection_checks(sword, "wear"), IMPOSSIBLE_USE);
    EXPECT_EQ(object_selection_checks(sword, "frobnicate"), OBJECT_USABLE);

    obj *cursed = carry(HELMET, 'c');
    setworn(cursed, slot_bit(os_armh));
    cursed->cursed = 1;
    cursed->bknown = 1;  // with cblock only a known curse keeps an item on
    flags.cblock = true;
    const char armor[] = {OCLASS_ARMOR, 0};
    const char any_armor[] = {GETOBJ_ANYCLASS, OCLASS_ARMOR, 0};
    EXPECT_EQ(object_selection_checks(cursed, "take off"), CURRENTLY_NOT_USABLE);
    // The helmet's class matches, but its rating still turns it down. Adding GETOBJ_ANYCLASS lets
    // the same object through, and a null class list sets no class limit.
    EXPECT_FALSE(validate_object(cursed, armor, "take off"));
    EXPECT_EQ(client.messages().back(), "That is a silly thing to take off.");
    EXPECT_TRUE(validate_object(cursed, any_armor, "take off"));
    EXPECT_TRUE(validate_object(sword, nullptr, "wield"));
}

TEST_F(GetObj, BadClassByteIsFatal)
{
    // A byte that is neither an object class nor one of the GETOBJ markers is treated as a
    // programming error and panics, rather than being skipped.
    const char bad[] = {30, 0};
    EXPECT_TRUE(panics([&] { getobj(bad, "wield", false); }));
}

}  // namespace
