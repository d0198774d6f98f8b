// The message pipeline: channel routing, repeats and the history, the hearing and quoting
// variants, raw output, and internal errors.

#include <gmock/gmock.h>

#include <string>

#include "checkpoint.h"
#include "core_fixture.h"
#include "messages.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Turns the client's callback records into plain lists, so a test can compare the whole sequence
// at once and notice extra or missing output.
class Messages : public core_fixture {
protected:
    // The texts that reached win_raw_print.
    std::vector<std::string> raw_lines() const
    {
        std::vector<std::string> lines;
        for (const callback_record *rec : client.calls_to(slot::raw_print))
            lines.push_back(rec->text);
        return lines;
    }
    // The channel of every win_print_message, in order.
    std::vector<int> channels() const
    {
        std::vector<int> out;
        for (const callback_record *rec : client.calls_to(slot::print_message))
            out.push_back(rec->values.at(0));
        return out;
    }
};

// One row of the routing table: what is sent, under which mode and hero alignment, and where it
// should end up.
struct route_case {
    msg_channel sent;
    bool debug_mode;
    aligntyp alignment;
    int shown_on;  // -1: not shown in the message window
    bool in_history;
};

// The same channel appears in several rows where the outcome depends on the state. For example,
// msgc_alignchaos turns into msgc_alignbad for a lawful hero but stays as it is for a chaotic one,
// and msgc_debug reaches the window and the history in debug mode alone.
const route_case route_cases[] = {
    {msgc_info, false, A_NEUTRAL, msgc_info, true},
    {msgc_debug, false, A_NEUTRAL, -1, false},
    {msgc_debug, true, A_NEUTRAL, msgc_debug, true},
    {msgc_noidea, false, A_NEUTRAL, msgc_nospoil, true},
    {msgc_alignchaos, false, A_LAWFUL, msgc_alignbad, true},
    {msgc_alignchaos, false, A_CHAOTIC, msgc_alignchaos, true},
    {msgc_mute, true, A_NEUTRAL, -1, false},
    {msgc_offlevel, true, A_NEUTRAL, -1, false},
    {msgc_emergency, true, A_NEUTRAL, -1, false},
    {msgc_impossible, true, A_NEUTRAL, msgc_debug, true},
    {msgc_impossible, false, A_NEUTRAL, -1, false},
    {msgc_mail, false, A_NEUTRAL, msgc_mail, true},
};

TEST_F(Messages, ChannelsAreRoutedAsTheEngineTreatsThem)
{
    for (const route_case &c : route_cases) {
        SCOPED_TRACE(testing::Message() << c.sent << " debug " << c.debug_mode);
        // Rows share one client and one history. Without both resets, a row that expects nothing
        // would find the line left by the row before it.
        clear_message_history();
        client.forget_calls();
        flags.debug = c.debug_mode;
        u.ualign.type = c.alignment;
        pline(c.sent, "routed %d", 7);
        if (c.shown_on < 0)
            EXPECT_THAT(channels(), IsEmpty());
        else
            EXPECT_THAT(channels(), ElementsAre(c.shown_on));
        EXPECT_EQ(message_history_line(0, nullptr) != nullptr, c.in_history);
    }
}

TEST_F(Messages, SpecialChannelsHaveTheirSideEffects)
{
    // An emergency message bypasses the message window and goes out through the raw print
    // callback, with its format arguments already filled in.
    pline(msgc_emergency, "the %s", "sky falls");
    EXPECT_THAT(raw_lines(), ElementsAre("the sky falls"));

    pline(msgc_offlevel, "far away");
    pline(msgc_impossible, "odd");
    EXPECT_THAT(trouble_log(), HasSubstr("Offlevel pline in a single-player game?"));
    EXPECT_THAT(trouble_log(), HasSubstr("Message in bad context: 'odd'"));

    // Checked before the call as well, so that the change can be put down to the
    // msgc_fatal_predone message.
    EXPECT_FALSE(turnstate.force_more_pending_until_done);
    pline(msgc_fatal_predone, "You die...");
    EXPECT_TRUE(turnstate.force_more_pending_until_done);
}

TEST_F(Messages, TabsBecomeBlanksAndEmptyFormatsShowNothing)
{
    // Tabs are replaced after formatting: the ones in the format and the one brought in by the
    // argument all become single blanks.
    pline(msgc_info, "a\tb\t%s", "c\td");
    pline(msgc_info, "%s", "");  // an empty line is still shown: only the format is tested
    const char *no_format = nullptr, *empty_format = "";
    // Formats that are not literals are the point here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
    pline(msgc_info, empty_format);
    pline(msgc_info, no_format);
#pragma GCC diagnostic pop
    // Two entries for four calls: the empty and null formats add nothing, not even a blank line.
    EXPECT_THAT(client.messages(), ElementsAre("a b c d", ""));
}

TEST_F(Messages, RepeatsAreCountedAndPlineOnceDropsThem)
{
    pline(msgc_info, "Hello.");
    pline(msgc_info, "Hello.");
    // The line equals the newest one in the history, so it is neither shown nor counted. That is
    // why the count below is 2 after three calls.
    pline_once(msgc_info, "Hello.");
    EXPECT_THAT(client.messages(), ElementsAre("Hello.", "Hello."));
    int count = 0;
    EXPECT_STREQ(message_history_line(0, &count), "Hello.");
    EXPECT_EQ(count, 2);
    // Repeats share one history entry, so there is no second line to find.
    EXPECT_EQ(message_history_line(1, nullptr), nullptr);

    // A text that differs from the newest line goes through pline_once normally and starts its own
    // entry with a count of 1.
    pline_once(msgc_info, "Other.");
    EXPECT_STREQ(message_history_line(0, &count), "Other.");
    EXPECT_EQ(count, 1);
}

TEST_F(Messages, HistoryKeepsTheLastThirtyLines)
{
    for (int i = 1; i <= 31; i++)
        pline(msgc_info, "line %d", i);
    EXPECT_STREQ(message_history_line(0, nullptr), "line 31");
    EXPECT_STREQ(message_history_line(29, nullptr), "line 2");  // line 1 was overwritten
    EXPECT_EQ(message_history_line(30, nullptr), nullptr);
    EXPECT_EQ(message_history_line(-1, nullptr), nullptr);
    clear_message_history();
    EXPECT_EQ(message_history_line(0, nullptr), nullptr);
}

TEST_F(Messages, LongLinesAreShownWholeAndKeptCut)
{
    const std::string long_line(400, 'x');
    pline(msgc_info, "%s", long_line.c_str());
    EXPECT_THAT(client.messages(), ElementsAre(long_line));
    const std::string kept = message_history_line(0, nullptr);
    // The history keeps one character less than message_history_width, while the window received
    // all 400.
    EXPECT_EQ(kept, long_line.substr(0, message_history_width - 1));

    // Lines equal in their kept form count as a repeat.
    pline_once(msgc_info, "%sy", long_line.c_str());
    // The added y is character 401, beyond the cut, so the kept forms are equal and pline_once
    // drops the line. The count stays 1 until the plain pline below raises it to 2.
    EXPECT_EQ(client.messages().size(), 1u);
    int count = 0;
    message_history_line(0, &count);
    EXPECT_EQ(count, 1);
    pline(msgc_info, "%sy", long_line.c_str());
    message_history_line(0, &count);
    EXPECT_EQ(count, 2);
}

TEST_F(Messages, ImpliedMessagesFollowTheAbbreviationOption)
{
    pline_implied(msgc_info, "You see here %s.", "a rock");
    // The first call ran with the option still off, so one test covers both settings.
    flags.hide_implied = 1;
    pline_implied(msgc_info, "hidden");
    EXPECT_THAT(client.messages(), ElementsAre("You see here a rock."));
}

TEST_F(Messages, HearingAndSpeech)
{
    You_hear(msgc_levelsound, "a %s.", "door open");
    verbalize(msgc_npcvoice, "Halt, %s!", "thief");
    // The hero stays in the water for the rest of the test, which changes the wording to "barely
    // hear".
    u.uinwater = 1;
    You_hear(msgc_levelsound, "bubbles.");
    // A non-empty cause marks the hero as asleep. From here neither sounds nor speech get through,
    // so the last two calls leave no message.
    std::snprintf(turnstate.helpless_causes[hr_asleep], 256, "sleeping");
    You_hear(msgc_levelsound, "nothing.");
    verbalize(msgc_npcvoice, "unheard");
    EXPECT_THAT(client.messages(),
                ElementsAre("You hear a door open.", "\"Halt, thief!\"", "You barely hear bubbles."));
}

TEST_F(Messages, RawOutputIsPassedWhole)
{
    // Longer than the 400 characters used for the history test, to show that raw output is not
    // cut. Raw lines also stay out of the message window and the history.
    const std::string long_text(1000, 'r');
    raw_printf("100%% sure");
    raw_printf("%s", long_text.c_str());
    raw_printf("plain text without a format");
    EXPECT_THAT(raw_lines(), ElementsAre("100% sure", long_text, "plain text without a format"));
    EXPECT_THAT(client.messages(), IsEmpty());
    EXPECT_EQ(message_history_line(0, nullptr), nullptr);
}

TEST_F(Messages, ImpossibleIsLoggedAndTheGameGoesOn)
{
    impossible_core("libzandrel/src/test", 12, "bad count %d", 3);
    EXPECT_THAT(trouble_log(), HasSubstr("bad count 3"));
    // The marker must be back at 0 on return, or the next internal error would be taken for a
    // nested one.
    EXPECT_EQ(program_state.in_impossible, 0);
}

TEST_F(Messages, ImpossibleWithinImpossibleIsFatal)
{
    // Setting the marker by hand imitates an error raised while another is being reported.
    program_state.in_impossible = 1;
    const int status = run_checkpointed(
        [] {
            impossible_core("libzandrel/src/test", 1, "inner");
            // Reached only if impossible_core returns. The second callback hands the status back
            // unchanged, so any value other than -1 shows that the call left by the fatal route.
            return -1;
        },
        [](int s) { return s; });
    EXPECT_NE(status, -1);
    EXPECT_THAT(trouble_log(), HasSubstr("impossible called impossible"));
}

}  // namespace
