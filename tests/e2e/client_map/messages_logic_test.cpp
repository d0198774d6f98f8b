// The message layout and history without a screen (no message window: nothing waits), the
// channel colours and the word wrap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clientstate.h"
#include "messages.h"
#include "options.h"

namespace {

// The fixture starts each test with an empty history and a map width of 40, so the expected line
// breaks below are worked out for 40 columns unless a test sets another width.
class MessageLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        discard_message_history(0);
        ui_flags.mapwidth = 40;
        settings.msghistory = 200;
    }
    void TearDown() override { discard_message_history(0); }

    // Printing alone is not enough for the tests: the draw call lays the pending text out, and
    // lines() then reads the result from the history.
    static void say(const std::string &text)
    {
        curses_print_message(msgc_info, text.c_str());
        draw_messages_prekey(false);
    }
    // The history as text lines, each piece at its column.
    static std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        unsigned y = 0;
        // A chunk opens a new line when its row differs from the chunk before. The first chunk
        // needs the empty check, because its row may equal the starting value 0.
        for (const message_chunk &c : message_history()) {
            if (out.empty() || c.y != y)
                out.emplace_back();
            y = c.y;
            // Padding to the chunk's column brings back the gap between messages: "You see here a
            // ring." is 20 long, so a next chunk at column 22 gets two blanks before it.
            out.back().resize(c.x, ' ');
            out.back() += c.message;
        }
        return out;
    }
};

TEST_F(MessageLayout, ShortMessagesShareALineAndFullWidthOnesDoNot)
{
    say("You see here a ring.");
    say("It is dark.");
    // The first two messages take 20 + 2 + 11 = 33 columns together. This one fills all 40, so it
    // can share with nothing.
    say(std::string(40, 'w'));
    const std::vector<std::string> expected = {"You see here a ring.  It is dark.",
                                               std::string(40, 'w')};
    EXPECT_EQ(lines(), expected);
}

TEST_F(MessageLayout, LongTextBreaksAtBlanksAndLongWordsHard)
{
    say("The quick brown fox jumps over the lazy dog and keeps on running far away.");
    say(std::string(50, 'x'));
    // The first line is 39 columns; " dog" would make it 43. The 50 letters have no blank to break
    // at, so they are cut at 40 and leave 10.
    const std::vector<std::string> expected = {
        "The quick brown fox jumps over the lazy", "dog and keeps on running far away.",
        std::string(40, 'x'), std::string(10, 'x')};
    EXPECT_EQ(lines(), expected);
}

TEST_F(MessageLayout, HistoryKeepsTheNewestLineNumbers)
{
    // The number and its dots form one word of at least 31 characters. After "message number" it
    // would pass column 40, so it moves to a second line, and 30 messages give 60 lines.
    for (int i = 0; i < 30; i++)
        say("message number " + std::to_string(i) + std::string(30, '.'));
    discard_message_history(20);
    const std::vector<std::string> kept = lines();
    ASSERT_EQ(kept.size(), 20u);
    // Each message took two lines: the ten newest are kept whole.
    EXPECT_EQ(kept[0], "message number");
    // Searching backwards from position 0 tests for a prefix: 20 kept lines at two per message
    // begin with message 20.
    EXPECT_EQ(kept[1].rfind("20.", 0), 0u);
}

TEST_F(MessageLayout, NewLayoutForAnotherWidthKeepsTheText)
{
    const std::string text = "The quick brown fox jumps over the lazy dog and keeps on running.";
    say(text);
    say(std::string(50, 'x'));
    // Both texts were broken at 40. At 79 the 65 and 50 characters each fit on one line, but not
    // together, so the pieces must be joined again.
    ui_flags.mapwidth = 79;
    reconstruct_message_history(false);
    const std::vector<std::string> expected = {text, std::string(50, 'x')};
    EXPECT_EQ(lines(), expected);
    // With true the newest message comes first.
    reconstruct_message_history(true);
    const std::vector<std::string> reversed = {std::string(50, 'x'), text};
    EXPECT_EQ(lines(), reversed);
}

TEST_F(MessageLayout, TemporaryPromptsAreRemovedAgain)
{
    say("A lasting message.");
    curses_temp_message("In what direction?");
    draw_messages_prekey(false);
    curses_clear_temp_messages();
    const std::vector<std::string> expected = {"A lasting message."};
    EXPECT_EQ(lines(), expected);
}

TEST(ChannelColours, ColoursAndForcedPrompts)
{
    EXPECT_EQ(channel_color(msgc_emergency).colour, 12);
    EXPECT_TRUE(channel_color(msgc_fatal).force_tab);
    EXPECT_EQ(channel_color(msgc_fatal).colour, 13);
    EXPECT_TRUE(channel_color(msgc_fatalavoid).force_more);
    EXPECT_TRUE(channel_color(msgc_discoverportal).force_more);
    EXPECT_EQ(channel_color(msgc_discoverportal).colour, 14);
    EXPECT_FALSE(channel_color(msgc_info).force_more);
    EXPECT_EQ(channel_color(msgc_mute).colour, 0);
    EXPECT_EQ(channel_color(msgc_rumor).colour, 7);
    // Numbers without a channel name, above or below, get colour 0 like msgc_mute.
    EXPECT_EQ(channel_color(500).colour, 0);
    EXPECT_EQ(channel_color(-1).colour, 0);
}

TEST(WrapText, BreaksAtWhiteSpaceFromColumnTwentyOn)
{
    EXPECT_EQ(wrap_text(75, std::string(75, 'a')).size(), 1u);
    // The only blank is at column 10, before column 20, so it is passed over and the 76 characters
    // are cut hard at 75.
    const std::string blank_early = std::string(10, 'a') + " " + std::string(65, 'b');
    const std::vector<std::string> hard = wrap_text(75, blank_early);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0], blank_early.substr(0, 75));
    const std::vector<std::string> soft = wrap_text(30, std::string(25, 'a') + "   next words");
    // The line ends before the last blank that fits; the blanks before it stay.
    const std::vector<std::string> expected = {std::string(25, 'a') + "  ", "next words"};
    EXPECT_EQ(soft, expected);
    // Trailing blanks beyond the width open no second line, and the empty text below still gives
    // one line, not none.
    EXPECT_EQ(wrap_text(10, std::string(10, 'a') + "    ").size(), 1u);
    EXPECT_EQ(wrap_text(10, "").size(), 1u);
    // A column narrower than 20 breaks at any blank; only a word longer than it is cut.
    EXPECT_EQ(wrap_text(12, "stop autoexploring gecko"),
              (std::vector<std::string>{"stop", "autoexplorin", "g gecko"}));
    // "you stop exploring" and "exploring now" (13) are both wider than 12, so each break falls at
    // a blank and no word is cut.
    EXPECT_EQ(wrap_text(12, "you stop exploring now"),
              (std::vector<std::string>{"you stop", "exploring", "now"}));
}

} // namespace
