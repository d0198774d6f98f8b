// Key names and printable character forms.
#include "scrivet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct name_case {
    int key;
    const char *name;
};

// The bits above the low byte choose the form. 0x1078 is Alt with 0x78, shown as 'x', but 0x1000 |
// 0x7f has no printable character and shows 127. With Ctrl the low byte is a number even when
// printable: 0x2078 gives 120. The last key is masked to 0x234, whose low byte 0x34 is 52.
constexpr name_case keyname_cases[] = {
    {0x1078, "KEY_ALT|'x'"},
    {0x2078, "KEY_CTRL|120"},
    {0x3341, "KEY_CTRL_ALT_UP"},
    {0x3E05, "KEY_MAX + 6"},
    {127, "M-?"},
    {0x81, "M-^A"},
    {'a', "a"},
    {1, "^A"},
    {KEY_F5, "KEY_F5"},
    {KEY_SHIFT | KEY_HOME, "KEY_SHIFT_HOME"},
    {KEY_HANGUP, "KEY_HANGUP"},
    {0x1000 | 0x7f, "KEY_ALT|127"},
    {0x36B, "KEY_KEYPAD|'k'"},
    {0x1234 & 0x7ff, "KEY_FUNCTION|52"},
};

TEST(KeyNames, KeynameBuildsCursesNames)
{
    for (const name_case &c : keyname_cases) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(keyname(c.key), c.name);
    }
    // key_name knows keys only, so a plain character gives null where keyname would give "a".
    EXPECT_EQ(key_name(L'a'), nullptr);
    EXPECT_STREQ(key_name(KEY_UP), "KEY_UP");
}

// A capital is spelled as Shift with the small letter, and 0x80 as Meta: 0xC2 is 0x80 + 'B', hence
// "Meta-Shift-b". Control codes add 64 instead and keep the capital: 27 + 64 is '['.
constexpr name_case friendly_cases[] = {
    {KEY_ALT | 'A', "Alt-Shift-a"},
    {KEY_CTRL | KEY_UP, "Ctrl-Up"},
    {0xC2, "Meta-Shift-b"},
    {KEY_SHIFT | KEY_F5, "Shift-F5"},
    {32, "Space"},
    {0x3E00, "User1"},
    {1, "Ctrl-A"},
    {27, "Ctrl-["},
    {'q', "q"},
    {KEY_B2, "Num5"},
    {KEY_ALT | 0xE1, "Alt-Meta-a"},
    {KEY_BTAB, "Shift-Tab"},
    {0x36B, "Unknown1071"},
    {0x444, "Unknown682"},
};

TEST(KeyNames, FriendlyNamesForThePlayer)
{
    for (const name_case &c : friendly_cases) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(friendly_keyname(c.key), c.name);
    }
}

TEST(KeyNames, UnctrlFormsOfEveryKindOfByte)
{
    EXPECT_STREQ(unctrl(1), "^A");
    EXPECT_STREQ(unctrl('~'), "~");
    EXPECT_STREQ(unctrl(127), "M-?");
    // As a signed char this is -1, so the byte must be read as unsigned before it is classed.
    EXPECT_STREQ(unctrl(static_cast<char>(255)), "M-?");
    EXPECT_STREQ(unctrl(static_cast<char>(129)), "M-^A");
    EXPECT_STREQ(unctrl(static_cast<char>(225)), "M-a");
    EXPECT_EQ(std::wstring(wunctrl(2)), L"^B");
    EXPECT_EQ(std::wstring(wunctrl(0x416)), L"\u0416");
}

} // namespace
