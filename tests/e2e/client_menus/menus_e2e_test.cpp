// The menus, prompts and line input on a real screen: the driver program opens them in a
// pseudo-terminal and writes their answers to a file; the options menu runs in zdoskel.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "terminal.h"

namespace {

// A file that cannot be opened gives an empty text, so the failure shows in the caller's check of
// the contents.
std::string read_file(const std::string &path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Each test gets a home folder of its own, holding the settings and the answers file. drive()
// starts the driver on a scenario; the test then types keys, waits for text on the screen and
// reads the answers back with last_answer().
class Menus : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/client_menus_XXXXXX";
        home_ = mkdtemp(tmpl);
        results_ = home_ + "/answers";
        // No message-of-the-day question before the client's main menu.
        const std::string config = home_ + "/config/ZandrelOskel/";
        // The folder must exist first: the stream below creates a file but no folders.
        ASSERT_EQ(system(("mkdir -p '" + config + "'").c_str()), 0);
        std::ofstream(config + "ZDOUI.conf") << "networkmotd=\"off\"\n";
    }
    void TearDown() override
    {
        const std::string cmd = "rm -rf '" + home_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    // Points the home and both XDG folders into the test's own folder, so a run neither reads nor
    // changes the settings of the user who starts it.
    std::vector<std::string> env() const
    {
        return {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                "XDG_DATA_HOME=" + home_ + "/data"};
    }
    // The results path is the same for each run within a test. The driver opens it for writing
    // from the start, so after a second drive() the answers count from 1 again.
    terminal_session drive(const std::string &scenario)
    {
        return terminal_session(24, 80, {MENUS_DRIVER, scenario, results_}, env());
    }
    // The answers so far, once there are at least count of them.
    std::vector<std::string> answers(size_t count) { return file_lines(results_, count); }
    // Gives the answer with this number, counted from 1, even if more have followed. When it does
    // not come, the returned text equals no expected answer and names the missing one in the
    // failure.
    std::string last_answer(size_t count)
    {
        const std::vector<std::string> lines = answers(count);
        return lines.size() >= count ? lines[count - 1] : "(no answer " + std::to_string(count) + ")";
    }

    std::string home_, results_;
};

// Looks at the screen as it is now, without waiting. Call it after a wait_for on text of the same
// screen, above all when checking that something is absent.
bool shows(const terminal_session &t, const std::string &text)
{
    return t.screen().find(text) != std::string::npos;
}

// On 24 rows a page holds 21 items, so the first ends at row 21 and the second at row 42.
TEST_F(Menus, LongMenuIsPagedSearchedAndAnsweredFromAnotherPage)
{
    terminal_session t = drive("long");
    ASSERT_TRUE(t.wait_for("row number 21")) << t.screen();
    EXPECT_TRUE(shows(t, "Pick a row"));
    EXPECT_TRUE(shows(t, "a - row number 1"));
    EXPECT_FALSE(shows(t, "row number 22"));
    t.type(">");
    ASSERT_TRUE(t.wait_for("row number 42")) << t.screen();
    // The blank after the number keeps a longer number from matching.
    EXPECT_FALSE(shows(t, "row number 21 "));
    t.type(":");
    ASSERT_TRUE(t.wait_for("Search:")) << t.screen();
    t.type("number 57\r");
    ASSERT_TRUE(t.wait_for("row number 57")) << t.screen();
    // a to z and A to Z cover rows 1 to 52. Row 53 is a again, which makes row 57 e.
    EXPECT_TRUE(shows(t, "e - row number 57")) << "letters start again after Z";
    t.type("^");
    // Without the blank at the end, rows 10 to 19 would match too.
    ASSERT_TRUE(t.wait_for("row number 1 ")) << t.screen();
    // Z belongs to row 52, which is not on the first page; 53 to 60 start again at a.
    t.type("Z");
    EXPECT_EQ(last_answer(1), "ids 1: 52");
    EXPECT_EQ(t.wait_exit(), 0);

    terminal_session again = drive("long");
    // Waiting for the menu also makes sure that the old answer is gone, because the driver empties
    // the file before it starts the screen.
    ASSERT_TRUE(again.wait_for("row number 21")) << again.screen();
    // The letter a belongs to rows 1 and 53; the one on the page in view is taken.
    again.type("a");
    EXPECT_EQ(last_answer(1), "ids 1: 1") << "a on the first page is the first row";
    EXPECT_EQ(again.wait_exit(), 0);
}

TEST_F(Menus, EmptyMenuOpensAndFinishesWithNoIds)
{
    terminal_session t = drive("empty");
    ASSERT_TRUE(t.wait_for("Nothing here")) << t.screen();
    // Enter ends the menu with nothing selected, which is an answer with no ids and not a missing
    // answer.
    t.type("\r");
    EXPECT_EQ(last_answer(1), "ids 0:");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Menus, PagedMenuShowsItsPageAndLinesUpColumns)
{
    terminal_session t = drive("paged");
    // 25 rows at 10 to a page make three pages.
    ASSERT_TRUE(t.wait_for("(1 of 3)")) << t.screen();
    int heading = -1, first = -1;
    for (int y = 0; y < t.rows(); y++) {
        if (t.row(y).find("colour") != std::string::npos)
            heading = y;
        // The blank keeps "fruit 10" and its like from being taken for the first fruit.
        if (t.row(y).find("fruit 1 ") != std::string::npos)
            first = y;
    }
    ASSERT_GE(heading, 0);
    ASSERT_GE(first, 0);
    // Both words follow a tab, so equal positions show that the heading and the items share their
    // column stops.
    EXPECT_EQ(t.row(heading).find("colour"), t.row(first).find("green")) << t.screen();
    // Jumps to the last page. The heading is row 1, so fruit n is row n + 1: page three holds rows
    // 21 to 25, which are fruits 20 to 24.
    t.type("|");
    ASSERT_TRUE(t.wait_for("(3 of 3)")) << t.screen();
    EXPECT_TRUE(shows(t, "fruit 24"));
    EXPECT_TRUE(shows(t, "fruit 20 "));
    EXPECT_FALSE(shows(t, "fruit 19 "));
    t.type("<");
    ASSERT_TRUE(t.wait_for("(2 of 3)")) << t.screen();
    // The dot is typed on page two but selects on the other pages as well; the heading adds no id,
    // so 24 come back.
    t.type(".\r");
    std::string all = "ids 24:";
    for (int i = 1; i <= 24; i++)
        all.append(" ").append(std::to_string(i));
    EXPECT_EQ(last_answer(1), all);
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Menus, ObjectMenuTakesCountsLettersAndGroups)
{
    terminal_session t = drive("objects");
    ASSERT_TRUE(t.wait_for("c - 2 apples")) << t.screen();
    EXPECT_TRUE(shows(t, "Weapons ')'"));
    // A number typed first is held as the count for the next letter. The row then shows # in place
    // of +, and the count line goes away.
    t.type("3");
    ASSERT_TRUE(t.wait_for("Count: 3")) << t.screen();
    t.type("b");
    ASSERT_TRUE(t.wait_for("b # 3 darts")) << t.screen();
    EXPECT_FALSE(shows(t, "Count:"));
    t.type("a");
    ASSERT_TRUE(t.wait_for("a + an elven dagger")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("a - an elven dagger")) << "a second press deselects";
    t.type("%");
    ASSERT_TRUE(t.wait_for("c + 2 apples")) << "the group letter selects its rows";
    t.type("\r");
    // Object 2 was picked with count 3 and object 3 by its group letter without a count, hence -1.
    // The dagger was selected and deselected, so it is missing.
    EXPECT_EQ(last_answer(1), "objects 2: 2x3 3x-1");
    EXPECT_EQ(t.wait_exit(), 0);
}

// Follows prompts() in the driver step by step. Each last_answer() waits until that answer is
// written, so the keys for the next prompt are not sent too early.
TEST_F(Menus, EachPromptIsAnsweredAndCancelled)
{
    terminal_session t = drive("prompts");
    ASSERT_TRUE(t.wait_for("Really attack? [ynq] (n)")) << t.screen();
    // Both keys are sent at once: x is not among the choices and is skipped, and y is taken by the
    // same prompt.
    t.type("xy");
    EXPECT_EQ(last_answer(1), "yn: y") << "x is no answer";
    t.type("\x1b");
    // Escape answers q here, although the default shown is n.
    EXPECT_EQ(last_answer(2), "yn: q");
    ASSERT_TRUE(t.wait_for("Continue? [yn]")) << t.screen();
    t.type(" ");
    EXPECT_EQ(last_answer(3), "yn code: 0") << "Space answers the missing default";

    ASSERT_TRUE(t.wait_for("What do you want to drop?")) << t.screen();
    t.type("12a");
    // 97 is the code of a; the digits before it became the count.
    EXPECT_EQ(last_answer(4), "key: 97 count 12");
    t.type("4\x1b");
    // Escape comes back as key 27, and the count typed before it is still reported.
    EXPECT_EQ(last_answer(5), "key: 27 count 4");

    ASSERT_TRUE(t.wait_for("In what direction?")) << t.screen();
    t.type("5");
    EXPECT_EQ(last_answer(6), "dir: 10");
    ASSERT_TRUE(t.wait_for("Kick where?")) << t.screen();
    t.type("\x1b");
    // A cancelled direction is -1.
    EXPECT_EQ(last_answer(7), "dir: -1");

    ASSERT_TRUE(t.wait_for("What do you want to call it?")) << t.screen();
    // The delete character removes the x before Enter sends the line.
    t.type("Bobx\x7f\r");
    EXPECT_EQ(last_answer(8), "line: Bob");
    // 80 characters in a field of 75: it scrolls so that the cursor stays after the text.
    std::string digits;
    for (int i = 0; i < 8; i++)
        digits += "0123456789";
    // The last 75 of the 80 characters are in view, from the sixth on, with a blank after them for
    // the cursor. Looking for 76 must therefore fail.
    t.type(digits);
    ASSERT_TRUE(t.wait_for(digits.substr(5) + " ")) << t.screen();
    EXPECT_FALSE(shows(t, digits.substr(4))) << "the first five are scrolled out";
    t.type("\x1b");
    // Escape drops the 80 characters and hands over only the cancel code, which the driver writes
    // as a word.
    EXPECT_EQ(last_answer(9), "line: <esc>");
    ASSERT_TRUE(t.wait_for("Password:")) << t.screen();
    t.type("secret");
    // One star for each of the six letters typed; the text itself reaches only the callback.
    ASSERT_TRUE(t.wait_for("******")) << t.screen();
    EXPECT_FALSE(shows(t, "secret"));
    t.type("\r");
    EXPECT_EQ(last_answer(10), "line: secret");

    // 100 characters on 80 columns: a box of 78 columns, lines of 74.
    ASSERT_TRUE(t.wait_for(std::string(74, 'n'))) << t.screen();
    EXPECT_FALSE(shows(t, std::string(75, 'n')));
    t.type("x");
    // Any key that closes the notice is its answer: 120 is the code of x.
    EXPECT_EQ(last_answer(11), "notice: 120");

    // Outside a game an inline prompt has no message window: the boxed query needs none.
    ASSERT_TRUE(t.wait_for("Which key?")) << t.screen();
    EXPECT_FALSE(shows(t, "Impossible state detected"));
    t.type("3b");
    // 98 is the code of b, with the 3 before it as its count.
    EXPECT_EQ(last_answer(12), "own key: 98 count 3");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Menus, ExtendedCommandsCompleteListAndRejectUnknownNames)
{
    terminal_session t = drive("extcmd");
    ASSERT_TRUE(t.wait_for("extended command: (? for help)")) << t.screen();
    // Two commands in the driver's table start with "pr". Only "pray" is offered, because
    // "printdungeon" is marked debug; were both offered, two letters would not settle it.
    t.type("pr");
    ASSERT_TRUE(t.wait_for("pray")) << "completed outside debug mode";
    t.type("\r");
    EXPECT_EQ(last_answer(1), "command: pray");

    ASSERT_TRUE(t.wait_for("extended command: (? for help)")) << t.screen();
    // The question mark shows the list and asks again inside the same call, so no answer is
    // written for it and the next one is still number 2.
    t.type("?\r");
    ASSERT_TRUE(t.wait_for("Extended Commands List")) << t.screen();
    EXPECT_TRUE(shows(t, "- pick up things."));
    EXPECT_TRUE(shows(t, "- get this list of extended commands."));
    EXPECT_FALSE(shows(t, "printdungeon")) << "debug commands are left out";
    t.type("\r");
    ASSERT_TRUE(t.wait_for("extended command: (? for help)")) << "asked again after the list";
    t.type("help\r"); // a command of the client's own is no extended command
    ASSERT_TRUE(t.wait_for("help: unknown extended command.")) << t.screen();
    // The message has to be closed first; the call then returns no command.
    t.type(" ");
    EXPECT_EQ(last_answer(2), "command: none");
    t.type("\x1b");
    // The third round is cancelled at once, which is recorded just like an unknown name.
    EXPECT_EQ(last_answer(3), "command: none");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Menus, ExtendedCommandsByMenuLetterByLetter)
{
    terminal_session t = drive("extmenu");
    ASSERT_TRUE(t.wait_for("Extended Command:")) << t.screen();
    EXPECT_TRUE(shows(t, "pray [pray to your god]"));
    // "pray" and "pickup" both start with p, so the menu stays open with that prefix.
    t.type("p");
    ASSERT_TRUE(t.wait_for("Extended Command: p")) << t.screen();
    // Now only "pickup" is left, and it is chosen without Enter.
    t.type("i");
    EXPECT_EQ(last_answer(1), "command: pickup");
    ASSERT_TRUE(t.wait_for("Extended Command:")) << t.screen();
    t.type("\x1b");
    EXPECT_EQ(last_answer(2), "command: none");
    // Cancelling with a prefix starts again from no prefix.
    ASSERT_TRUE(t.wait_for("Extended Command:")) << t.screen();
    t.type("p");
    ASSERT_TRUE(t.wait_for("Extended Command: p")) << t.screen();
    t.type("\x1b");
    // The title without a prefix is also part of the title with one, so waiting for it would
    // succeed too early. Settling lets the redraw finish before the check.
    t.settle();
    EXPECT_FALSE(shows(t, "Extended Command: p")) << t.screen();
    // The first Escape only cleared the prefix and wrote no answer; this one cancels the menu.
    t.type("\x1b");
    EXPECT_EQ(last_answer(3), "command: none");
    EXPECT_EQ(t.wait_exit(), 0);
}

#ifdef ZDOSKEL_PROGRAM
// The environment with the client's data folder.
std::vector<std::string> with_client_data(std::vector<std::string> environment)
{
    // The folder is a string literal set at build time and joined to the name by the compiler. The
    // list is taken by value, so the caller's own stays unchanged.
    environment.push_back("ZANDRELDIR=" ZDOSKEL_DATADIR);
    return environment;
}

// Opens the options menu from the client's main menu.
void open_options_menu(terminal_session &t)
{
    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
    // check HasFatalFailure() afterwards and return.
    ASSERT_TRUE(t.wait_for("set options")) << t.screen();
    t.type("o");
    ASSERT_TRUE(t.wait_for("Set what options?")) << t.screen();
}

// Searches the options menu for the row: from its letter on, or empty.
std::string find_option_row(terminal_session &t, const std::string &caption)
{
    t.type(":");
    if (!t.wait_for("Search:"))
        return {};
    t.type(caption + "\r");
    // The caption may already have been on the screen before the search, so there is no new text
    // to wait for.
    t.settle();
    for (int y = 0; y < t.rows(); y++) {
        const std::string row = t.row(y);
        // A row reads "a - caption". The result starts one character before the match, so its
        // first character is the key that opens the option; the check on the position makes sure
        // there is one.
        const size_t at = row.find(" - " + caption);
        if (at != std::string::npos && at > 0)
            return row.substr(at - 1);
    }
    return {};
}

TEST_F(Menus, OptionsMenuChangesAValueAndKeepsItInTheFile)
{
    terminal_session t(24, 80, {ZDOSKEL_PROGRAM}, with_client_data(env()));
    open_options_menu(t);
    if (HasFatalFailure())
        return;
    // The letter is read from the screen because it depends on where the row stands in the menu.
    // With no saved value the height shows as 8.
    const std::string before = find_option_row(t, "msgheight");
    ASSERT_NE(before.find("[8]"), std::string::npos) << t.screen();
    t.type(before.substr(0, 1));
    ASSERT_TRUE(t.wait_for("New value for msgheight (number from 1 to 40)")) << t.screen();
    // Hexadecimal input is accepted: 0x0c is 12, within the range 1 to 40.
    t.type("0x0c\r");
    ASSERT_TRUE(t.wait_for("Set what options?")) << t.screen();
    const std::string after = find_option_row(t, "msgheight");
    EXPECT_NE(after.find("[12]"), std::string::npos) << "the menu is built again:\n" << t.screen();
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
    const std::string file = read_file(home_ + "/config/ZandrelOskel/ZDOUI.conf");
    EXPECT_EQ(file.rfind("# note: this file is rewritten whenever options are\n", 0), 0u) << file;
    // The line breaks on both sides make this match the whole line, so 120 or a longer option name
    // would not pass.
    EXPECT_NE(file.find("\nmsgheight=12\n"), std::string::npos) << file;
}

// On the smallest screen a description too long for its column goes on in the row below, in
// either style that shows descriptions.
TEST_F(Menus, OptionsMenuShowsLongDescriptionsWhole)
{
    // For each style, the part of the description expected on the option's own row and the part
    // expected below it.
    struct style_case {
        const char *optstyle, *first_row, *next_row;
    };
    constexpr style_case cases[] = {
        {"name + description", "seed: blank; or 16 letters to", "play a set non-scoring dungeon"},
        {"description only", "seed: blank; or 16 letters to play a set", "non-scoring dungeon"},
    };
    for (const style_case &c : cases) {
        SCOPED_TRACE(c.optstyle);
        // Each pass writes the file anew, so the setting that keeps the start question away has to
        // be repeated along with the style.
        std::ofstream(home_ + "/config/ZandrelOskel/ZDOUI.conf")
            << "networkmotd=\"off\"\noptstyle=\"" << c.optstyle << "\"\n";
        terminal_session t(24, 80, {ZDOSKEL_PROGRAM}, with_client_data(env()));
        open_options_menu(t);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(find_option_row(t, "seed").empty()) << t.screen();
        int row = -1;
        for (int y = 0; y < t.rows(); y++)
            if (t.row(y).find(" - seed") != std::string::npos)
                row = y;
        ASSERT_GE(row, 0);
        const size_t column = t.row(row).find(c.first_row);
        ASSERT_NE(column, std::string::npos) << t.screen();
        // The rest must start in the same column as the description, not at the edge of the row or
        // under the option's name.
        EXPECT_EQ(t.row(row + 1).find(c.next_row), column) << t.screen();
        t.type("\x1b");
        ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
        t.type("q");
        EXPECT_EQ(t.wait_exit(), 0);
    }
}

// An open list of commands is laid out again for the new width of the screen: narrowed, a
// description goes on in the row below instead of being cut; widened, it is whole on one row.
TEST_F(Menus, AnOpenCommandListIsWrappedAgainAfterAResize)
{
    terminal_session t(24, 120, {ZDOSKEL_PROGRAM}, with_client_data(env()));
    open_options_menu(t);
    if (HasFatalFailure())
        return;
    const std::string keymap = find_option_row(t, "keymap");
    ASSERT_FALSE(keymap.empty()) << t.screen();
    t.type(keymap.substr(0, 1));
    ASSERT_TRUE(t.wait_for("Rebind game commands")) << t.screen();
    t.settle();
    // Takes the character just before the dash, which is the row's letter. The screen has to be
    // settled, since it is read twice in this line.
    const std::string game = t.screen().substr(t.screen().find(" - Rebind game commands") - 1, 1);
    t.type(game);
    ASSERT_TRUE(t.wait_for("Rebind keys: Game commands")) << t.screen();
    t.settle();
    const std::string description = "go down stairs or ladders or jump into holes";
    // Gives the first row holding the text, or -1. It reads the screen anew at each call, so it
    // can be used again after a resize.
    const auto row_with = [&t](const std::string &text) {
        for (int y = 0; y < t.rows(); y++)
            if (t.row(y).find(text) != std::string::npos)
                return y;
        return -1;
    };
    ASSERT_GE(row_with(description), 0) << t.screen();

    t.resize(24, 80);
    ASSERT_TRUE(t.wait_for("Rebind keys: Game commands")) << t.screen();
    // The title was on the screen before the resize as well, so the wait alone could be met by the
    // old picture.
    t.settle();
    const int down = row_with("go down stairs");
    ASSERT_GE(down, 0) << t.screen();
    // At 80 columns the end of the description leaves this row, and two lines on it must appear
    // below in the same column.
    EXPECT_EQ(t.row(down).find("holes"), std::string::npos) << t.screen();
    EXPECT_NE(t.row(down).find(">"), std::string::npos) << "the keys show whole\n" << t.screen();
    EXPECT_EQ(t.row(down + 1).find("into holes"), t.row(down).find("go down stairs")) << t.screen();

    t.resize(24, 120);
    ASSERT_TRUE(t.wait_for("Rebind keys: Game commands")) << t.screen();
    t.settle();
    const int whole = row_with(description);
    ASSERT_GE(whole, 0) << t.screen();
    // Widened again, the row below must not keep a leftover of the wrapped text.
    EXPECT_EQ(t.row(whole + 1).find("holes"), std::string::npos) << t.screen();
    // Three menus are open, one inside the other: the command list, the key map menu and the
    // options. Each Escape closes one, and settling between them lets the outer menu come back
    // before the next key.
    t.type("\x1b");
    t.settle();
    t.type("\x1b");
    t.settle();
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Menus, TilesetKeyMapAndAutopickupRowsOpenTheirOwnMenus)
{
    terminal_session t(24, 80, {ZDOSKEL_PROGRAM}, with_client_data(env()));
    open_options_menu(t);
    if (HasFatalFailure())
        return;
    // The tilesets of the data folder, by name and kind.
    std::string row = find_option_row(t, "tileset");
    ASSERT_FALSE(row.empty()) << t.screen();
    t.type(row.substr(0, 1));
    ASSERT_TRUE(t.wait_for("textascii (text-based)")) << t.screen();
    EXPECT_TRUE(t.wait_for("textunicode (text-based)")) << t.screen();
    // The first letter picks textascii, as the value shown in the options menu confirms.
    t.type("a");
    t.settle();
    EXPECT_NE(find_option_row(t, "tileset").find("[textascii]"), std::string::npos) << t.screen();

    // The row is searched again before each step, because the options menu was left for another
    // one and its letters may stand elsewhere.
    row = find_option_row(t, "keymap");
    ASSERT_FALSE(row.empty()) << t.screen();
    t.type(row.substr(0, 1));
    ASSERT_TRUE(t.wait_for("Mass rebind: hjklyubn movement")) << t.screen();
    t.type("\x1b");
    t.settle();

    row = find_option_row(t, "autopickup_rules");
    ASSERT_FALSE(row.empty()) << t.screen();
    t.type(row.substr(0, 1));
    ASSERT_TRUE(t.wait_for("Autopickup rules:")) << t.screen();
    // Adds a rule and opens it for editing at once. Leaving the editor with Escape keeps the new
    // rule, which the last check finds in the saved file.
    t.type("!");
    ASSERT_TRUE(t.wait_for("Edit rule:")) << t.screen();
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("everything:")) << "a new rule matches everything\n" << t.screen();
    t.type("\x1b");
    t.settle();
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
    // The files are read only after the program has ended, so whatever it writes on leaving is
    // included.
    EXPECT_NE(read_file(home_ + "/config/ZandrelOskel/ZDOUI.conf").find("\ntileset=\"textascii\"\n"),
              std::string::npos);
    EXPECT_NE(read_file(home_ + "/config/ZandrelOskel/keymap.conf").find("\n61 apply\n"),
              std::string::npos) << "the key map is written when its menu is left";
    EXPECT_NE(read_file(home_ + "/config/ZandrelOskel/ZDOskel.conf").find("(\"\",97,4,0);"),
              std::string::npos) << "the new rule is kept with the game options";
}
#endif

} // namespace
