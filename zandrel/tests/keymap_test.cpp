// The default key map, direction keys and the key map file's lines.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialog.h"
#include "keymap.h"
#include "keymap_file.h"
#include "scrivet.h"
#include "test_commands.h"

namespace {

class Keymap : public testing::Test {
protected:
    void SetUp() override
    {
        load_test_commands();
    }
    void TearDown() override { free_keymap(); }
};

struct binding_case {
    int key;
    const char *command; // null: unbound
};
// Ctrl codes are the low five bits of the letter: 'L' is 0x4c and gives 0x0c.
constexpr int ctrl(char c) { return c & 0x1f; }
// clang-format off
constexpr binding_case default_bindings[] = {
    {'l', "east"},           {'L', "run_east"},       {ctrl('L'), "go_east"},   {'<', "up"},
    {'a', "apply"},          {'S', "save"},           {'!', "mainmenu"},        {ctrl('C'), "mainmenu"},
    {'1', "repeatcount"},    {'9', "repeatcount"},    {'0', nullptr},           {' ', "(nothing)"},
    {KEY_UP, "north"},       {KEY_A1, "north_west"},  {KEY_B2, "go"},           {KEY_D1, "inventory"},
    {KEY_NPAGE, "south_east"}, {0xE1, "adjust"},      {0x1000 + 'a', "adjust"}, {'T', "takeoff"},
    {'R', "takeoff"},        {KEY_BACKSPACE, nullptr},
};
// clang-format on

TEST_F(Keymap, DefaultsBindFixedEngineAndClientKeys)
{
    for (const binding_case &c : default_bindings) {
        SCOPED_TRACE(c.key);
        const zd_cmd_desc *cmd = bound_command(c.key);
        // EXPECT_STREQ takes null on both sides and counts two nulls as equal, so an unbound key
        // can be compared without a special case.
        EXPECT_STREQ(cmd ? cmd->name : nullptr, c.command);
    }
}

TEST_F(Keymap, EngineListIsSearchedBeforeClientCommands)
{
    // find_command returns a pointer into the list it searched. An address from data() up to, but
    // not including, data() + size() therefore proves that the engine's entry was found.
    EXPECT_GE(find_command("go"), engine_commands().data());
    EXPECT_LT(find_command("go"), engine_commands().data() + engine_commands().size());
    // Names are compared with case.
    EXPECT_EQ(find_command("Go"), nullptr);
    EXPECT_NE(find_command("(nothing)"), nullptr);
}

struct dir_case {
    int key;
    zd_direction dir;
    // How far the key's command goes: 1 for a step, 4 for go, 8 for run, and 0 for the hero's own
    // square or for a key with no direction.
    int range;
};
constexpr dir_case dir_cases[] = {
    {'l', DIR_E, 1},    {'L', DIR_E, 8},    {ctrl('L'), DIR_E, 4}, {'.', DIR_SELF, 0},
    {'s', DIR_SELF, 0}, {'a', DIR_NONE, 0}, {0, DIR_NONE, 0},      {0x3e10, DIR_NONE, 0},
    {'>', DIR_DOWN, 1},
};

TEST_F(Keymap, KeyToDirFollowsCommandKindAndRange)
{
    for (const dir_case &c : dir_cases) {
        SCOPED_TRACE(c.key);
        // Set anew for each row, so a range from the row before cannot make a later one pass.
        int range = 0;
        EXPECT_EQ(key_to_dir(c.key, range), c.dir);
        EXPECT_EQ(range, c.range);
    }
}

struct prompt_case {
    int key;
    zd_direction dir;
    bool ignored; // the prompt reads on
};
// The prompt accepts more than key_to_dir: '5' and KEY_B2 mean the hero's own square here,
// although KEY_B2 is bound to go. Escape is an answer, DIR_NONE, and ends the prompt, while 'x'
// and 'a' are ignored and the prompt waits on.
constexpr prompt_case direction_prompt_cases[] = {
    {'l', DIR_E, false},         {'L', DIR_E, false},        {ctrl('L'), DIR_E, false},
    {KEY_RIGHT, DIR_E, false},   {'y', DIR_NW, false},       {'<', DIR_UP, false},
    {'>', DIR_DOWN, false},      {'.', DIR_SELF, false},     {'s', DIR_SELF, false},
    {'5', DIR_SELF, false},      {KEY_B2, DIR_SELF, false},  {27, DIR_NONE, false},
    {KEY_ESCAPE, DIR_NONE, false}, {KEY_SIGNAL, DIR_SERVERCANCEL, false},
    {'x', DIR_NONE, true},       {'a', DIR_NONE, true},      {0x3e10, DIR_NONE, true},
};

// The direction prompt answers every key that names a direction or the hero's own square;
// its answers are shifted so that DIR_NONE cannot read as "keep waiting" (-1).
TEST_F(Keymap, DirectionPromptAnswersMoveRunGoWaitSearchAndFive)
{
    for (const prompt_case &c : direction_prompt_cases) {
        SCOPED_TRACE(c.key);
        // An answer is the direction plus 2 and an ignored key is -1, so a test for a direction
        // has to take the 2 off again.
        EXPECT_EQ(getdir_validator(c.key, nullptr), c.ignored ? -1 : c.dir + 2);
    }
}

TEST_F(Keymap, FileLinesBindKeysMarkCommandsAndKeepUnknownOnes)
{
    // Lines hold a hexadecimal key code and a command name, so 61 is 'a'. The text also mixes in a
    // Windows line end, an empty line, EXT and NOEXT marks, and a command that this engine does
    // not have; none of these may stop the reading.
    const std::string text = "61 search\r\n341 north\nEXT apply\n\nNOEXT adjust\n"
                             "fff othergame\nEXT othergame\n4000 apply\n";
    ASSERT_EQ(apply_keymap_text(text), keymap_text_result::read);
    EXPECT_STREQ(bound_command('a')->name, "search");
    EXPECT_STREQ(bound_command(0x341)->name, "north");
    EXPECT_TRUE(find_command("apply")->flags & CMDF_EXT);
    EXPECT_FALSE(find_command("adjust")->flags & CMDF_EXT);
    EXPECT_EQ(bound_command(0xfff), nullptr); // unknown commands bind nothing in play

    const std::string out = format_keymap_text();
    EXPECT_NE(out.find("61 search\n"), std::string::npos);
    // The unknown command is written back with its key and its EXT mark, so saving the map here
    // does not lose the settings of another game that uses the file.
    EXPECT_NE(out.find("fff othergame\n"), std::string::npos);
    EXPECT_NE(out.find("EXT apply\n"), std::string::npos);
    EXPECT_NE(out.find("NOEXT adjust\n"), std::string::npos);
    EXPECT_NE(out.find("EXT othergame\n"), std::string::npos);
    // 6c is 'l', which the text above did not mention: the whole map is written and not just the
    // changes.
    EXPECT_NE(out.find("6c east\n"), std::string::npos);
    EXPECT_EQ(out.find("EXT east"), std::string::npos); // client commands have no EXT lines
}

TEST_F(Keymap, WrittenFileReadsBackToTheSameMap)
{
    ASSERT_EQ(apply_keymap_text("62 apply\nEXT search\n"), keymap_text_result::read);
    const std::string first = format_keymap_text();
    // Puts the default bindings back, so apply on 'b' below must have come from the written text
    // and not from the first reading.
    init_keymap();
    ASSERT_EQ(apply_keymap_text(first), keymap_text_result::read);
    EXPECT_EQ(format_keymap_text(), first);
    EXPECT_STREQ(bound_command('b')->name, "apply");
}

TEST_F(Keymap, OldAndDamagedFilesAreRecognised)
{
    // A lone "-" in place of a command marks the old format. It is told apart from damage even
    // though the line before it is valid.
    EXPECT_EQ(apply_keymap_text("61 apply\n62 -\n"), keymap_text_result::old_format);
    EXPECT_EQ(apply_keymap_text("61 apply\nzz apply\n"), keymap_text_result::damaged);
    // Key 0 is refused as damage, just like a code that is not hexadecimal.
    EXPECT_EQ(apply_keymap_text("0 apply\n"), keymap_text_result::damaged);
    // Twenty hexadecimal digits do not fit into 64 bits. A code out of range does not make the
    // file damaged, so the rest of it can still be used.
    EXPECT_EQ(apply_keymap_text("ffffffffffffffffffff apply\n"), keymap_text_result::read);
}

} // namespace
