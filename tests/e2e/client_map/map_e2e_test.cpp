// The map, the status lines, a long message run and a menu over it on a real screen: the
// driver program draws a scripted display buffer, status record, message run or menu through
// the compiled ASCII tileset in a pseudo-terminal and writes the position prompt's answers to
// a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "terminal.h"

namespace {

class MapScreen : public testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/client_map_XXXXXX";
        home_ = mkdtemp(tmpl);
        results_ = home_ + "/answers";
    }
    void TearDown() override
    {
        const std::string cmd = "rm -rf '" + home_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    terminal_session drive(const std::string &scenario, int rows = 24, int cols = 80)
    {
        return terminal_session(rows, cols, {MAP_DRIVER, scenario, results_, ZDOSKEL_DATADIR},
                                {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                                 "XDG_DATA_HOME=" + home_ + "/data"});
    }
    // The answers so far, once there are at least count of them.
    std::vector<std::string> answers(size_t count) { return file_lines(results_, count); }

    std::string home_, results_;
};

// The screen row holding text, or -1.
int row_of(const terminal_session &t, const std::string &text)
{
    for (int y = 0; y < t.rows(); y++)
        if (t.row(y).find(text) != std::string::npos)
            return y;
    return -1;
}

TEST_F(MapScreen, KnownBufferDrawsItsCellsAndThePromptPicksSquares)
{
    terminal_session t = drive("map");
    ASSERT_TRUE(t.wait_for("|.<.^.d...")) << t.screen();
    t.settle();
    const int middle = row_of(t, "|.<.^.d...");
    ASSERT_GT(middle, 1);
    const std::string row = t.row(middle);
    const size_t left = row.find("|.<.^.d...");
    // The doorway and corridor follow the room; the cell whose background lies outside the
    // table draws nothing over its start character.
    EXPECT_EQ(row.substr(left, 21), "|.<.^.d....#####    ?") << t.screen();
    EXPECT_EQ(t.row(middle - 2).substr(left, 11), "-----------") << t.screen();
    EXPECT_EQ(t.row(middle - 1).substr(left, 11), "|.........|") << t.screen();
    EXPECT_EQ(t.row(middle + 2).substr(left, 11), "-----------") << t.screen();

    // "m" goes to the nearest monster (the jackal), "." picks it.
    ASSERT_EQ(answers(1).size(), 1u);
    t.type("m.");
    std::vector<std::string> got = answers(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], "getpos 0 16 4");

    // "<" finds the staircase, "," answers with it; an unknown symbol is told first.
    t.type("Q");
    ASSERT_TRUE(t.wait_for("Unknown targeting key (ESC to abort).")) << t.screen();
    t.type(" <,");
    got = answers(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], "getpos 2 12 4");

    // The run keys move the cursor 8 squares and the go keys 4; a step that would leave the
    // map keeps the cursor at the edge.
    t.type("LLLLLLLL");
    t.type("L");
    t.type("H\x02J."); // Ctrl-B: south-west by 4
    got = answers(4);
    ASSERT_EQ(got.size(), 4u) << t.screen();
    EXPECT_EQ(got[3], "getpos 0 63 15") << t.screen();
    EXPECT_EQ(t.wait_exit(), 0);
}

// The power line's status items end at the right edge, the first one last.
void expect_items_at_the_end(const std::string &power)
{
    const size_t end = power.find_last_not_of(' ');
    ASSERT_NE(end, std::string::npos);
    ASSERT_GE(end, 11u);
    EXPECT_EQ(power.substr(end - 11, 12), "Blind Hungry") << power;
}

TEST_F(MapScreen, StatusLinesForAKnownRecordOnThreeRows)
{
    // A taller screen leaves room for the third status row.
    terminal_session t = drive("status", 30);
    ASSERT_TRUE(t.wait_for("Tester the Lawful Stripling")) << t.screen();
    t.settle();
    const int name = row_of(t, "Tester the Lawful Stripling");
    EXPECT_NE(t.row(name).find("Dx:14 Co:15 St:18/**"), std::string::npos) << t.screen();
    EXPECT_NE(t.row(name + 1).find("HP:[    7 / 50   ] Def:6 Xp:3(50) Dlvl:3"), std::string::npos)
        << t.screen();
    EXPECT_NE(t.row(name + 1).find("In:9  Wi:10 Ch:11"), std::string::npos) << t.screen();
    const std::string power = t.row(name + 2);
    EXPECT_EQ(power.find("Pw:[    5 / 10   ] $42 M:12 T:1234"), 0u) << t.screen();
    expect_items_at_the_end(power);
    t.type(" ");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, StatusLinesForAKnownRecordOnTwoRows)
{
    terminal_session t = drive("status", 24);
    ASSERT_TRUE(t.wait_for("Tester, Stripling")) << t.screen();
    t.settle();
    const int hp = row_of(t, "HP:[");
    ASSERT_GE(hp, 0) << t.screen();
    const std::string hp_row = t.row(hp);
    EXPECT_EQ(hp_row.find("HP:[    7 / 50   ] Def:6 Xp:3 Dlvl:3"), 0u) << t.screen();
    EXPECT_EQ(hp_row.substr(hp_row.find_last_not_of(' ') - 16, 17), "Tester, Stripling");
    expect_items_at_the_end(t.row(hp + 1));
    t.type(" ");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, LongMessageRunWaitsAtMoreUntilEscapeSkipsTheRest)
{
    terminal_session t = drive("messages");
    ASSERT_TRUE(t.wait_for("--More--")) << t.screen();
    ASSERT_TRUE(t.wait_for("Message 1 of the long run")) << t.screen();
    EXPECT_EQ(row_of(t, "Message 12 "), -1) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("Message 2 of the long run")) << t.screen();
    t.type("x"); // not a key that continues
    t.settle();
    EXPECT_NE(row_of(t, "Message 2 of the long run"), -1) << t.screen();
    t.type("\033");
    ASSERT_TRUE(t.wait_for("Message 12 of the long run")) << t.screen();
    t.settle();
    EXPECT_EQ(row_of(t, "--More--"), -1) << t.screen();
    EXPECT_EQ(answers(1).size(), 1u);
    t.type(" ");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, AMenuShowsThePendingMessagesBeforeItCoversThem)
{
    terminal_session t = drive("menu");
    ASSERT_TRUE(t.wait_for("--More--")) << t.screen();
    t.settle();
    EXPECT_EQ(row_of(t, "A covering menu"), -1) << t.screen();
    t.type("\033");
    ASSERT_TRUE(t.wait_for("A covering menu")) << t.screen();
    EXPECT_NE(row_of(t, "The only line"), -1) << t.screen();
    t.type("\033");
    EXPECT_EQ(answers(1), std::vector<std::string>{"menu closed"});
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, ADialogFinishesThePendingMessageLineFirst)
{
    // The message is shown and read before the box takes the rows below it.
    terminal_session t = drive("dialog");
    ASSERT_TRUE(t.wait_for("--More--")) << t.screen();
    EXPECT_NE(row_of(t, "Hello there."), -1) << t.screen();
    EXPECT_EQ(row_of(t, "Continue?"), -1) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("Continue?")) << t.screen();
    t.type("y");
    EXPECT_EQ(answers(1), std::vector<std::string>{"answer y"});
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, ReminderOfAPositionNeedsNoMoreOfItsOwn)
{
    terminal_session t = drive("reminder");
    ASSERT_TRUE(t.wait_for("A message long enough")) << t.screen();
    t.type(".");
    ASSERT_TRUE(t.wait_for("<position: (11, 3)>")) << t.screen();
    t.settle();
    EXPECT_EQ(row_of(t, "--More--"), -1) << t.screen();
    EXPECT_EQ(answers(2).size(), 2u);
    t.type(" ");
    EXPECT_EQ(t.wait_exit(), 0);
}

// The message on the window has been read once a key answers the position cursor: a key the
// cursor does not know is told about at once, with no --More-- for that message first.
TEST_F(MapScreen, UnknownKeyAtThePositionCursorIsToldAtOnce)
{
    terminal_session t = drive("reminder");
    ASSERT_TRUE(t.wait_for("A message long enough")) << t.screen();
    t.type("Q");
    ASSERT_TRUE(t.wait_for("Unknown targeting key (ESC to abort).")) << t.screen();
    EXPECT_EQ(row_of(t, "--More--"), -1) << t.screen();
    t.type(" ");
    t.settle();
    t.type(".");
    ASSERT_TRUE(t.wait_for("<position: (11, 3)>")) << t.screen();
    EXPECT_EQ(answers(2).size(), 2u);
    t.type(" ");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, ReminderOfASaleLiesBetweenTheOfferAndTheSale)
{
    terminal_session t = drive("sale");
    ASSERT_TRUE(t.wait_for("You drop a +0 long sword.")) << t.screen();
    // The drop is read before the box covers the rows below it.
    ASSERT_TRUE(t.wait_for("--More--")) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("Sell it? [ynaq] (y)")) << t.screen();
    t.type("y");
    ASSERT_TRUE(t.wait_for("Previous messages")) << t.screen();
    t.settle();
    EXPECT_EQ(answers(2), (std::vector<std::string>{"answer y", "sale shown"}));
    // The history's rows, below its title: the message window above shows the sale too.
    const int title = row_of(t, "Previous messages");
    ASSERT_GE(title, 0) << t.screen();
    const auto history_row = [&](const std::string &text) {
        for (int y = title + 1; y < t.rows(); y++)
            if (t.row(y).find(text) != std::string::npos)
                return y;
        return -1;
    };
    const int drop = history_row("You drop a +0 long sword.");
    const int reminder = history_row("<Ninum offers 10 gold pieces for your long sword.");
    const int sale = history_row("You sold a +0 long sword");
    EXPECT_GT(drop, title) << t.screen();
    EXPECT_GT(reminder, drop) << t.screen();
    EXPECT_GT(sale, reminder) << t.screen();
    t.type("\033");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, MessageHistoryPopupIsAsWideAsTheMessageWindowAndWrapsAgainWhenNarrowed)
{
    // 100 columns: a 79-column map and message window beside a sidebar.
    terminal_session t = drive("history", 30, 100);
    ASSERT_TRUE(t.wait_for("Previous messages")) << t.screen();
    t.settle();
    const int title = row_of(t, "Previous messages");
    ASSERT_GE(title, 0) << t.screen();
    const std::string row = t.row(title + 1);
    ASSERT_NE(row.find("Hello."), std::string::npos) << t.screen();
    // Its text rows are the message window's 79 columns, between the frame's borders.
    EXPECT_EQ(row.rfind('|') - row.find('|'), 79u + 3) << t.screen();

    // Narrowed, the screen has no room for that frame: the rows are wrapped again.
    t.resize(30, 80);
    ASSERT_TRUE(t.wait_for("Previous messages")) << t.screen();
    t.settle();
    const int kept = row_of(t, "| The history keeps this line");
    ASSERT_GE(kept, 0) << t.screen();
    EXPECT_NE(t.row(kept).find("allows, up to its "), std::string::npos) << t.screen();
    EXPECT_EQ(t.row(kept + 1).find("| rim. "), 0u) << "broken between words\n" << t.screen();
    t.type("\033");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, MessageHistoryPopupWrapsLinesWiderThanItsFrame)
{
    // 80 columns: the history newest first holds a line of all 80, wider than the frame's
    // inside. Each --More-- of the one-row window is answered until the popup shows.
    terminal_session t = drive("history_reverse", 24, 80);
    for (t.settle(); t.screen().find("Previous messages") == std::string::npos; t.settle()) {
        ASSERT_NE(t.screen().find("--More--"), std::string::npos) << t.screen();
        t.type("\r");
    }
    const int start = row_of(t, "The history keeps this line");
    ASSERT_GE(start, 0) << t.screen();
    EXPECT_EQ(t.row(start).find("rim."), std::string::npos) << t.screen();
    EXPECT_NE(t.row(start + 1).find("rim."), std::string::npos) << t.screen();
    t.type("\033");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, SidebarSharesItsRowsAndCountsWhatItLeavesOut)
{
    terminal_session t = drive("sidebar", 24, 130);
    ASSERT_TRUE(t.wait_for("Things that are here:")) << t.screen();
    t.settle();
    const int heading = row_of(t, "Inventory (30, 300):");
    ASSERT_GE(heading, 0) << t.screen();
    const int floor = row_of(t, "Things that are here:");
    EXPECT_GT(floor, heading);
    EXPECT_NE(row_of(t, "pebble 1"), -1) << t.screen();
    EXPECT_EQ(row_of(t, "pebble 30"), -1) << t.screen();
    const int omitted = row_of(t, "more omitted)");
    ASSERT_GT(omitted, heading) << t.screen();
    EXPECT_LT(omitted, floor);
    const int shown = omitted - heading - 1;
    EXPECT_NE(t.row(omitted).find("(" + std::to_string(30 - shown) + " more omitted)"),
              std::string::npos)
        << t.screen();
    EXPECT_NE(t.row(omitted - 1).find("pebble " + std::to_string(shown)), std::string::npos)
        << t.screen();
    for (const char *leaf : {"leaf 1", "leaf 2", "leaf 3"})
        EXPECT_GT(row_of(t, leaf), floor) << leaf << "\n" << t.screen();
    t.type(" ");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(MapScreen, FatalMessageContinuesOnlyWithTab)
{
    terminal_session t = drive("fatal");
    ASSERT_TRUE(t.wait_for("--Tab!--")) << t.screen();
    EXPECT_NE(row_of(t, "You die..."), -1) << t.screen();
    t.type(" ");
    t.type("\033");
    t.settle();
    EXPECT_EQ(answers(1).size(), 1u);
    EXPECT_NE(row_of(t, "--Tab!--"), -1) << t.screen();
    t.type("\t");
    EXPECT_EQ(answers(2).size(), 2u);
    t.type(" ");
    EXPECT_EQ(t.wait_exit(), 0);
}

} // namespace
