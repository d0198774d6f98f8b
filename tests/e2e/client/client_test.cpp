// zdoskel end to end: the real program in a pseudo-terminal, on the build's data folder and
// a home of its own, read as the screen shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "terminal.h"
#include "zandrel.h"

namespace {

// Runs the real client against a throwaway home folder and checks what a user would see, what it
// leaves on disk and how it exits. The fixture makes the home and a settings file before each test
// and deletes them after it; start() then launches the program in a terminal_session, while
// run_plain() runs it through a shell without a terminal. A typical test waits for a menu text,
// types or resizes, reads rows of the modelled screen and ends with wait_exit(). Settings have to
// be written before start(), since the program is launched there.
bool is_folder(const std::string &path)
{
    struct stat st;
    // The mode is looked at only when stat succeeded, so a missing path gives false and st is not
    // read unfilled.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string read_file(const std::string &path)
{
    std::ostringstream text;
    // The temporary stream lives until the end of this statement, which covers the whole copy. A
    // missing file gives an empty string, so a later search in the text fails rather than this
    // function.
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// A home folder of the test's own, removed afterwards.
class Client : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the X characters in place, so the template must be a
        // writable array and not a pointer to a literal.
        char tmpl[] = "/tmp/zdoskel_e2e_XXXXXX";
        home_ = mkdtemp(tmpl);
        // The trailing slash matters: write_config and the tests append bare file names to this
        // path.
        config_ = home_ + "/config/ZandrelOskel/";
        // A first start asks about the message of the day before the main menu.
        write_config("ZDOUI.conf", no_motd_question);
    }
    void TearDown() override
    {
        const std::string cmd = "rm -rf '" + home_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    std::vector<std::string> env() const
    {
        // These entries point the program's home, settings and data at the test's folder, so a
        // developer's own settings can neither change a result nor be overwritten. ZANDRELDIR is
        // joined with the macro at compile time, so ZDOSKEL_DATADIR must be a string literal.
        return {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                "XDG_DATA_HOME=" + home_ + "/data", "ZANDRELDIR=" ZDOSKEL_DATADIR};
    }
    terminal_session start(int rows, int cols, std::vector<std::string> args = {})
    {
        // args comes by value, so the program path can be put in front as argv[0] without changing
        // the caller's list.
        args.insert(args.begin(), ZDOSKEL_PROGRAM);
        // A session cannot be copied. Returned as an unnamed temporary, it is built directly in
        // the caller's variable, so its destructor runs once, at the end of the test.
        return terminal_session(rows, cols, args, env());
    }
    // The output and exit status of a run without a terminal.
    std::pair<std::string, int> run_plain(const std::string &switches)
    {
        // Only HOME is replaced here; the rest of the environment is inherited. run_command
        // appends 2>&1, so anything written to standard error also lands in the text that is
        // compared.
        return run_command("env HOME='" + home_ + "' " ZDOSKEL_PROGRAM " " + switches +
                           " </dev/null");
    }
    // A playfield folder for -H: it replaces the data folder, so it gets the default tileset.
    std::string make_playfield()
    {
        const std::string playfield = home_ + "/playfield";
        EXPECT_EQ(mkdir(playfield.c_str(), 0700), 0);
        std::ifstream tileset(ZDOSKEL_DATADIR "/textunicode.zd4ct", std::ios::binary);
        std::ofstream copy(playfield + "/textunicode.zd4ct", std::ios::binary);
        copy << tileset.rdbuf();
        // Inserting a stream buffer that yields no characters sets the fail bit, so this also
        // catches a tileset that is missing or empty.
        EXPECT_TRUE(copy.good());
        return playfield;
    }
    // Replaces the whole file, so a test that writes ZDOUI.conf again must repeat no_motd_question
    // or the client asks before the menu. It returns void because ASSERT_EQ can only be used in a
    // function that does.
    void write_config(const char *name, const std::string &text)
    {
        const std::string cmd = "mkdir -p '" + config_ + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a program started next reads it.
        std::ofstream(config_ + name) << text;
    }

    static constexpr const char *no_motd_question = "networkmotd=\"off\"\n";
    std::string home_, config_;
};

TEST_F(Client, HelpAndVersionPrintExactly)
{
    const auto [help, help_status] = run_plain("--help");
    EXPECT_EQ(help_status, 0);
    EXPECT_EQ(help, "Usage: zdoskel [--interface PLUGIN] [OPTIONS]\n"
                    "\n"
                    "-k          connection-only mode\n"
                    "-D          start games in wizard mode\n"
                    "-X          start games in explore mode\n"
                    "-u name     specify player name\n"
                    "-p role     specify role\n"
                    "-r race     specify race\n"
                    "-@          specify a random character\n"
                    "-H dir      override the playfield location\n"
                    "-U dir      override the user directory\n"
                    "-Z          disable suspending the process\n"
                    "\n"
                    "PLUGIN can be any libscrivet plugin that is installed\n"
                    "on your system; examples may include 'tty' and 'sdl'.\n");
    // The version is printed even though another switch comes first.
    const auto [version, version_status] = run_plain("-D --version");
    EXPECT_EQ(version_status, 0);
    EXPECT_EQ(version, "Zandrel Oskel version 3.0.4\n");
}

TEST_F(Client, TitleScreenOn80By24)
{
    terminal_session t = start(24, 80);
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.settle();
    EXPECT_NE(t.row(1).find("Z A N D R E L"), std::string::npos) << "the small picture";
    // The picture is 25 columns wide and centred: (80 - 25) / 2 is 27 in integer division, and its
    // first underscore stands one column further, at 28.
    EXPECT_EQ(t.row(0).find('_'), static_cast<size_t>((80 - 25) / 2 + 1));
    const char *const *banner = zd_get_copyright_banner();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(t.row(21 + i).rfind(banner[i], 0), 0u) << t.row(21 + i);
    // The version is 15 characters long and flush right, so 65 spaces come before it and the whole
    // row must match.
    EXPECT_EQ(t.row(20), std::string(80 - 15, ' ') + "Version 4.3.0.4");
    for (const char *choice : {"new game", "load game", "view replay", "set options", "quit",
                               "connect to server"})
        EXPECT_NE(t.screen().find(choice), std::string::npos) << choice;
    for (int y = 0; y < 5; y++)
        EXPECT_EQ(t.row(y).find("new game"), std::string::npos) << "the menu starts at row 5";
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Client, LargePictureFrom30RowsAndNoServerWithPlayfield)
{
    const std::string playfield = make_playfield();
    terminal_session t = start(30, 100, {"-H", playfield});
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.settle();
    EXPECT_NE(t.row(8).find("O S K E L"), std::string::npos) << t.screen();
    // Here the picture is 29 columns wide: (100 - 29) / 2 is 35, and the dashes start 17 columns
    // into it, at column 52.
    EXPECT_EQ(t.row(13).find("---------"), static_cast<size_t>((100 - 29) / 2 + 17));
    // With -H the menu leaves out the server entry that the plain start on 80 by 24 shows.
    EXPECT_EQ(t.screen().find("connect to server"), std::string::npos);
    for (int y = 0; y < 13; y++)
        EXPECT_EQ(t.row(y).find("new game"), std::string::npos) << "the menu starts at row 13";
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Client, TooSmallScreenWaitsForAResize)
{
    terminal_session t = start(20, 60);
    ASSERT_TRUE(t.wait_for("Size your terminal larger, or press 'q' to quit.")) << t.screen();
    EXPECT_EQ(t.row(0).rfind("Your terminal is too small for Zandrel 4.", 0), 0u);
    EXPECT_EQ(t.row(1).rfind("Current size: (60, 20)", 0), 0u);
    EXPECT_EQ(t.row(2).rfind("Minimum size: (80, 24)", 0), 0u);
    // One column short of the minimum, so the message must stay and only its numbers change.
    // resize takes rows first, while the message prints columns first.
    t.resize(24, 79);
    ASSERT_TRUE(t.wait_for("Current size: (79, 24)")) << t.screen();
    t.resize(24, 80);
    EXPECT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Client, QuitOnTheTooSmallScreenEndsWithStatus1)
{
    terminal_session t = start(20, 60);
    ASSERT_TRUE(t.wait_for("press 'q' to quit")) << t.screen();
    t.type("q");
    // Leaving before the main menu was ever shown gives status 1; the same key on the size message
    // reached from the menu gives 0.
    EXPECT_EQ(t.wait_exit(), 1);
}

TEST_F(Client, MenuFollowsAResize)
{
    terminal_session t = start(24, 80);
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    // resize blanks the modelled screen, so the next wait can only be met by text drawn after it,
    // not by the old menu.
    t.resize(40, 120);
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.settle();
    bool wide = false;
    for (int y = 0; y < t.rows(); y++)
        wide = wide || t.row(y).find("new game") > 40;
    EXPECT_TRUE(wide) << "the menu is laid out on the wider screen:\n" << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

// Shrinks the screen under the open main menu and leaves the menu with Escape.
void shrink_at_the_menu(terminal_session &t, int rows, int cols)
{
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.resize(rows, cols);
    t.settle();
    t.type("\x1b");
    // This minimum differs from the (80, 24) of the start-up check, so the text proves that the
    // message comes from the menu's own check.
    ASSERT_TRUE(t.wait_for("Minimum size: (79, 21)")) << t.screen();
}

TEST_F(Client, ScreenTooSmallForTheMenuWaitsQuietlyUntilItGrowsOrHangsUp)
{
    terminal_session t = start(24, 80);
    shrink_at_the_menu(t, 18, 60);
    EXPECT_EQ(t.row(1).rfind("Current size: (60, 18)", 0), 0u) << t.screen();
    // The escape ends at 'o', which is no hexadecimal digit, so this types two keys: Escape and
    // the letter o.
    t.type("\x1bo");
    t.settle();
    // Measured after settle, so the work of handling the two keys is not counted. A loop that
    // polled without blocking would use close to 1000 ms of processor time in the second that
    // follows; the limit is 200.
    const auto before = t.cpu_time();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT((t.cpu_time() - before).count(), 200) << "the menu waits for a key";
    EXPECT_NE(t.screen().find("Minimum size: (79, 21)"), std::string::npos) << t.screen();

    // Grown again, the whole title screen is laid out for the new size.
    t.resize(30, 100);
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.settle();
    EXPECT_NE(t.row(8).find("O S K E L"), std::string::npos) << t.screen();
    // The version stays four rows above the bottom edge: row 20 of 24, and row 26 of 30.
    EXPECT_EQ(t.row(26), std::string(100 - 15, ' ') + "Version 4.3.0.4") << t.screen();

    shrink_at_the_menu(t, 18, 60);
    t.hang_up();
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Client, QuitOnTheMenuSizeMessageEndsTheClient)
{
    terminal_session t = start(24, 80);
    shrink_at_the_menu(t, 20, 70);
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Client, RawPrintBoxKeepsItsBordersAcrossLineEnds)
{
    // Names a tileset that does not exist, so that the client prints an error in a box before the
    // menu.
    write_config("ZDOUI.conf", std::string("tileset=\"nosuch\"\n") + no_motd_question);
    terminal_session t = start(24, 80);
    ASSERT_TRUE(t.wait_for("No such file or directory")) << t.screen();
    t.settle();
    int top = 0;
    while (top < t.rows() && t.row(top).find("┌") == std::string::npos)
        top++;
    ASSERT_LT(top, t.rows()) << t.screen();
    // Every text row of the box ends with the border in the same column as the top corner.
    const std::string corner = "┐ ";
    // Rows are compared from their end because the line characters take three bytes each, so byte
    // offsets from the left differ between rows. The corner and one space put the box's edge in
    // the last column but one.
    ASSERT_EQ(t.row(top).substr(t.row(top).size() - corner.size()), corner) << t.screen();
    const std::string border = "│ ";
    // y is declared outside the loop because its final value, the row of the bottom border, is
    // needed below: the row above it must hold the end of the message.
    int y = top + 1;
    for (; y < t.rows() && t.row(y).find("└") == std::string::npos; y++) {
        const std::string row = t.row(y);
        EXPECT_EQ(row.substr(row.size() - border.size()), border) << "row " << y << "\n"
                                                                  << t.screen();
    }
    EXPECT_NE(t.row(y - 1).find("No such file or directory"), std::string::npos) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Client, ScoreListClearsTheScreenBehindIt)
{
    const std::string playfield = make_playfield();
    // The score list is read from the playfield, so the entry has to be there before the program
    // starts.
    std::ofstream(playfield + "/record")
        << "4.3.0 1234 0 3 3 0 15 1 20261227 20261227 1000 500 1 Bar Hum Mal Neu "
           "Tester,killed by a newt\n";
    terminal_session t = start(24, 80, {"-H", playfield});
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("s");
    ASSERT_TRUE(t.wait_for("Top scores:")) << t.screen();
    t.settle();
    EXPECT_NE(t.screen().find("Tester"), std::string::npos) << t.screen();
    EXPECT_EQ(t.screen().find("Z A N D R E L"), std::string::npos) << t.screen();
    EXPECT_EQ(t.screen().find("You made the top ten list!"), std::string::npos) << t.screen();
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST_F(Client, CreatesTheUserFolders)
{
    terminal_session t = start(24, 80);
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    EXPECT_TRUE(is_folder(home_ + "/data/ZandrelOskel/dumps"));
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);

    const std::string user = home_ + "/user";
    // With -U the settings come from the given folder, so it needs its own answer to the message
    // of the day question.
    ASSERT_EQ(system(("mkdir -p '" + user + "'").c_str()), 0);
    std::ofstream(user + "/ZDOUI.conf") << no_motd_question;
    terminal_session u = start(24, 80, {"-U", user});
    ASSERT_TRUE(u.wait_for("show score list")) << u.screen();
    EXPECT_TRUE(is_folder(user + "/dumps"));
    u.type("q");
    EXPECT_EQ(u.wait_exit(), 0);
}

TEST_F(Client, OptionFilesAreReadAndRewritten)
{
    // Each line tries one leniency of the reader: spaces and a trailing comment, an unquoted value
    // with a space, and an unknown name. The rewritten file holds msgheight=12, the animation in
    // quotes and no bogus.
    write_config("ZDOUI.conf", std::string("msgheight = 12 # rows\nanimation=animate slowly\nbogus=1\n") +
                                   no_motd_question);
    write_config("ZDOskel.conf", "autodig=true\nfruit=\"kumquat\"\n");
    terminal_session t = start(24, 80);
    ASSERT_TRUE(t.wait_for("set options")) << t.screen();
    t.type("o");
    ASSERT_TRUE(t.wait_for("Set what options?")) << t.screen();
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    ASSERT_EQ(t.wait_exit(), 0) << t.screen();

    // Read only after the program has ended, so its rewriting of the files is complete.
    const std::string ui = read_file(config_ + "ZDOUI.conf");
    EXPECT_EQ(ui.rfind("# note: this file is rewritten whenever options are\n"
                       "# changed and a game is not running\n", 0), 0u) << ui;
    EXPECT_NE(ui.find("\nmsgheight=12\n"), std::string::npos) << ui;
    EXPECT_NE(ui.find("\nanimation=\"animate slowly\"\n"), std::string::npos) << ui;
    EXPECT_EQ(ui.find("bogus"), std::string::npos);
    const std::string game = read_file(config_ + "ZDOskel.conf");
    EXPECT_NE(game.find("\nautodig=true\n"), std::string::npos) << game;
    EXPECT_NE(game.find("\nfruit=\"kumquat\"\n"), std::string::npos) << game;
}

TEST_F(Client, HangUpOutsideAGameEndsTheClient)
{
    terminal_session t = start(24, 80);
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.hang_up();
    // Status 0 shows that the client handled the hang-up itself: death by SIGHUP, signal 1, would
    // be reported as 129.
    EXPECT_EQ(t.wait_exit(), 0);
}

} // namespace
