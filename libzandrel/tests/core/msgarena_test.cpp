// The per-turn string arena: what each builder gives, the faults it refuses, the copies the
// continuation callbacks make, and the arena's lifetime.

#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "core_fixture.h"
#include "messages.h"

namespace {

using ::testing::HasSubstr;

// The builders tested here return strings that hang on turnstate.message_chain and stay valid
// until abort_turnstate empties it. Most tests call a builder and compare its text, some of them
// from a table of cases. Misuse is looked for in trouble_log(), which stays empty when nothing was
// reported. The callback tests hand over data, change the original, and check that the engine's
// side still has the old values.
class Arena : public core_fixture {};

// A count of 0 or more keeps that many characters from the front; a negative count drops that many
// from the end.
struct chop_case {
    const char *text;
    int count;
    const char *result;
};
// For "abc", -1 drops the c and leaves "ab", and -3 drops exactly everything, which is still
// allowed. A count beyond the length, such as 50, keeps the whole text.
const chop_case chop_cases[] = {
    {"abc", -1, "ab"}, {"abc", -3, ""}, {"abc", 0, ""},  {"abc", 2, "ab"},
    {"abc", 3, "abc"}, {"abc", 50, "abc"}, {"", 4, ""},
};

TEST_F(Arena, ChopKeepsOrDropsCharacters)
{
    for (const chop_case &c : chop_cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.count);
        EXPECT_STREQ(msgchop(c.text, c.count), c.result);
    }
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Arena, ChopByMoreThanTheLengthIsReported)
{
    // Dropping 5 of 3 characters is 2 too many, the number the report gives.
    EXPECT_STREQ(msgchop("abc", -5), "");
    EXPECT_THAT(trouble_log(), HasSubstr("msgchop() called with overlength negative count: "
                                         "string 'abc', over by '2' chars"));
    // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow; the result
    // must still be an empty string.
    EXPECT_STREQ(msgchop("abc", INT32_MIN), "");
}

TEST_F(Arena, Concatenations)
{
    EXPECT_STREQ(msgcat("fire ", "ant"), "fire ant");
    // The null pointer ends the argument list and must be there; an empty string among the parts
    // does not end it.
    EXPECT_STREQ(msgcat_many("a", "", "bc", "d", nullptr), "abcd");
    EXPECT_STREQ(msgcat_many("only", nullptr), "only");
    EXPECT_STREQ(msgkitten("wand", 's'), "wands");
    EXPECT_STREQ(msgprintf("%d %s", 3, "rings"), "3 rings");
    const char source[] = "copy";
    const char *copy = msg_from_string(source);
    // This compares addresses, so handing back the source pointer would fail even though the text
    // is equal.
    EXPECT_NE(copy, source);
    EXPECT_STREQ(copy, "copy");
}

struct case_case {
    // A function pointer lets one table drive all the converters.
    const char *(*convert)(const char *);
    const char *in, *out;
};
const case_case case_cases[] = {
    {msgtitlecase, "the eye of the aethiopica", "The Eye Of The Aethiopica"},
    {msgtitlecase, "a  b", "A  B"},
    {msgupcasefirst, "the eye of it", "The eye of it"},
    {msglowercase, "The EYE of It", "the eye of it"},
    {msgtitlecase, "", ""},
};

TEST_F(Arena, CaseConversions)
{
    for (const case_case &c : case_cases) {
        SCOPED_TRACE(c.in);
        EXPECT_STREQ(c.convert(c.in), c.out);
    }
}

TEST_F(Arena, SpacesAreMunged)
{
    EXPECT_STREQ(msgmungspaces("  a \t  b  "), "a b");
}

TEST_F(Arena, TimeFormatting)
{
    struct tm t = {};
    // tm_year counts from 1900 and tm_mon from 0, so 118 and 3 come out as 2018 and 04.
    t.tm_year = 118;
    t.tm_mon = 3;
    t.tm_mday = 7;
    EXPECT_STREQ(msgstrftime("%Y-%m-%d", &t), "2018-04-07");
    EXPECT_STREQ(msgstrftime("", &t), "");
}

TEST_F(Arena, StringsLiveUntilTheTurnIsThrownAway)
{
    // The chain must start out empty, or the check after the next line would prove nothing about
    // msgprintf.
    ASSERT_EQ(turnstate.message_chain, nullptr);
    const char *kept = msgprintf("%s", "kept");
    EXPECT_NE(turnstate.message_chain, nullptr);
    pline(msgc_info, "%d", 1);  // messages format into the same arena
    EXPECT_STREQ(kept, "kept");
    // From here on kept points to freed memory and must not be read.
    abort_turnstate();
    EXPECT_EQ(turnstate.message_chain, nullptr);
}

TEST_F(Arena, CommandCallbackCopiesTextOnlyForTextArguments)
{
    std::string name = "engrave", text = "Elbereth";
    zd_cmd_and_arg given = {};
    given.cmd = name.c_str();
    given.arg.argtype = ARG_STR | ARG_DIR;
    given.arg.dir = DIR_E;
    given.arg.str = text.c_str();
    zd_cmd_and_arg filled = {};
    msg_request_command_callback(&given, &filled);
    // Both replacements have the length of the originals, so they overwrite the characters in
    // place and a pointer that was merely passed on would show x's.
    name.assign("xxxxxxx");
    text.assign("xxxxxxxx");
    EXPECT_STREQ(filled.cmd, "engrave");
    EXPECT_STREQ(filled.arg.str, "Elbereth");
    EXPECT_EQ(filled.arg.dir, DIR_E);
    EXPECT_EQ(filled.arg.argtype, unsigned{ARG_STR | ARG_DIR});

    given.arg.argtype = ARG_DIR;  // a stray pointer without the text bit is not kept
    // filled still holds the string of the first call, so the callback has to set str to null and
    // not just leave it alone.
    msg_request_command_callback(&given, &filled);
    EXPECT_EQ(filled.arg.str, nullptr);
}

TEST_F(Arena, AnswerCallbacksCopyWhatTheClientGave)
{
    std::string line = "a line";
    const char *got_line = nullptr;
    msg_getlin_callback(line.c_str(), &got_line);
    line.assign("gone!!");
    EXPECT_STREQ(got_line, "a line");

    int ids[] = {4, 9};
    display_menu_callback_data menu = {};
    msg_display_menu_callback(ids, 2, &menu);
    // Changing the caller's array afterwards shows that results is a copy: the first id must still
    // read 4.
    ids[0] = 0;
    ASSERT_EQ(menu.nresults, 2);
    EXPECT_EQ(menu.results[0], 4);
    EXPECT_EQ(menu.results[1], 9);
    // A negative count is passed through as it is, and results becomes null although ids is given
    // and menu still held the earlier array.
    msg_display_menu_callback(ids, -1, &menu);
    EXPECT_EQ(menu.nresults, -1);
    EXPECT_EQ(menu.results, nullptr);

    zd_objresult picks[] = {{12, 3}};
    display_objects_callback_data objects = {};
    msg_display_objects_callback(picks, 1, &objects);
    picks[0].count = 0;
    ASSERT_EQ(objects.nresults, 1);
    EXPECT_EQ(objects.results[0].id, 12);
    EXPECT_EQ(objects.results[0].count, 3);
    // With a negative count nothing is read from the list, so the client may pass null for it.
    msg_display_objects_callback(nullptr, -2, &objects);
    EXPECT_EQ(objects.nresults, -2);
    EXPECT_EQ(objects.results, nullptr);
}

}  // namespace
