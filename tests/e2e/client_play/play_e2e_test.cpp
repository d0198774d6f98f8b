// Playing a local game in the real client on the built data: a new game, the hero's name,
// saving, loading it again and opening its replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include "terminal.h"

namespace {

class LocalGame : public testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/client_play_XXXXXX";
        home_ = mkdtemp(tmpl);
        save_ = home_ + "/data/ZandrelOskel/save/";
        // The text tileset in plain ASCII, so that the screen reads the same in any locale.
        const std::string config = home_ + "/config/ZandrelOskel/";
        ASSERT_EQ(system(("mkdir -p '" + config + "'").c_str()), 0);
        std::ofstream(config + "ZDOUI.conf") << "tileset=\"textascii\"\n";
    }
    void TearDown() override
    {
        const std::string cmd = "rm -rf '" + home_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    std::vector<std::string> saved_games() const
    {
        std::vector<std::string> names;
        if (DIR *d = opendir(save_.c_str())) {
            while (const dirent *e = readdir(d))
                if (std::string(e->d_name).ends_with(".dirura"))
                    names.emplace_back(e->d_name);
            closedir(d);
        }
        return names;
    }
    // The map rows of the screen (below the message rows, above the status lines).
    static std::vector<std::string> map_rows(const terminal_session &t)
    {
        std::vector<std::string> rows;
        for (int y = 1; y < t.rows() - 2; y++)
            rows.push_back(t.row(y));
        return rows;
    }
    // Starts a new game as a human Valkyrie (every other choice follows) named Tester, up to
    // the game's first screen.
    void new_game(terminal_session &t)
    {
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
        t.type("n");
        ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
        t.type("Tester\r");
        ASSERT_TRUE(t.wait_for("welcome to Zandrel!")) << t.screen();
        t.settle();
    }
    // Leaves the game through the save menu, back at the main menu.
    void save_and_leave(terminal_session &t)
    {
        t.type("S");
        ASSERT_TRUE(t.wait_for("Do you want to stop playing?")) << t.screen();
        t.type("y");
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
    }
    terminal_session start_valkyrie() { return start({"-p", "Val", "-r", "hum"}); }
    terminal_session start(const std::vector<std::string> &switches)
    {
        std::vector<std::string> args = {ZDOSKEL_PROGRAM};
        args.insert(args.end(), switches.begin(), switches.end());
        return terminal_session(24, 80, args,
                                {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                                 "XDG_DATA_HOME=" + home_ + "/data",
                                 "ZANDRELDIR=" ZDOSKEL_DATADIR});
    }

    std::string home_, save_;
};

TEST_F(LocalGame, NewGameIsSavedAndLoadsWithTheSameScreen)
{
    std::vector<std::string> before;
    std::string status_before;
    {
        terminal_session t = start_valkyrie();
        new_game(t);
        if (HasFatalFailure())
            return;
        before = map_rows(t);
        status_before = t.row(t.rows() - 2);
        // The default key map: a count prompt, then an unbound key.
        t.type("12");
        ASSERT_TRUE(t.wait_for("Count: 12")) << t.screen();
        t.type("\x1b");
        t.settle();
        t.type("0");
        ASSERT_TRUE(t.wait_for("Bad command: '0'.")) << t.screen();
        save_and_leave(t);
        const std::vector<std::string> games = saved_games();
        ASSERT_EQ(games.size(), 1u);
        EXPECT_TRUE(games[0].ends_with("_Tester.dirura")) << games[0];
        t.type("q");
        EXPECT_EQ(t.wait_exit(), 0);
    }
    terminal_session t = start_valkyrie();
    ASSERT_TRUE(t.wait_for("load game")) << t.screen();
    t.type("l");
    ASSERT_TRUE(t.wait_for("saved games")) << t.screen();
    ASSERT_TRUE(t.wait_for("a - Tester")) << t.screen();
    EXPECT_TRUE(t.wait_for("Val-hum-fem-")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("welcome back to Zandrel!")) << t.screen();
    t.settle();
    EXPECT_EQ(map_rows(t), before) << t.screen();
    EXPECT_EQ(t.row(t.rows() - 2), status_before) << t.screen();
    save_and_leave(t);
    EXPECT_EQ(saved_games().size(), 1u);
}

TEST_F(LocalGame, ReplayOffersCurrentGamesWhenNoneIsFinished)
{
    {
        terminal_session t = start_valkyrie();
        new_game(t);
        if (HasFatalFailure())
            return;
        save_and_leave(t);
        t.type("v");
        ASSERT_TRUE(t.wait_for("There are no completed games to replay.")) << t.screen();
        t.type(" ");
        ASSERT_TRUE(t.wait_for("Pick a current game to view")) << t.screen();
        EXPECT_EQ(t.screen().find("View completed games instead"), std::string::npos);
        t.type("a");
        ASSERT_TRUE(t.wait_for("Tester, ")) << t.screen(); // the status line of the game
        t.settle();
        // Leaving a replay needs no question.
        t.type("S");
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
        EXPECT_EQ(t.screen().find("Do you want to stop playing?"), std::string::npos);
    }
    EXPECT_EQ(saved_games().size(), 1u);
}

TEST_F(LocalGame, OverlongNameIsAskedAgainAndTheNameCannotLeaveTheSaveFolder)
{
    terminal_session t = start_valkyrie();
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
    t.type("n");
    ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
    t.type(std::string(32, 'x') + "\r");
    ASSERT_TRUE(t.wait_for("That name is too long.")) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
    t.type("../a b\r");
    ASSERT_TRUE(t.wait_for("welcome to Zandrel!")) << t.screen();
    save_and_leave(t);
    const std::vector<std::string> games = saved_games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].ends_with("____a_b.dirura")) << games[0];
}

TEST_F(LocalGame, AbandonedGameMovesToTheLogFolderAndReplays)
{
    terminal_session t = start_valkyrie();
    new_game(t);
    if (HasFatalFailure())
        return;
    t.type("S");
    ASSERT_TRUE(t.wait_for("Do you want to stop playing?")) << t.screen();
    t.type("!");
    ASSERT_TRUE(t.wait_for("Really delete the save file?")) << t.screen();
    t.type("y");
    // The game is over: the score list (or its notice) follows, then the main menu.
    ASSERT_TRUE(t.wait_for("scores")) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
    EXPECT_TRUE(saved_games().empty());
    const std::string log = home_ + "/data/ZandrelOskel/log/";
    ASSERT_EQ(system(("ls '" + log + "' | grep -q '_Tester.dirura$'").c_str()), 0);

    t.type("v");
    ASSERT_TRUE(t.wait_for("Pick a completed game to view")) << t.screen();
    EXPECT_TRUE(t.wait_for("View current games instead")) << t.screen();
    ASSERT_TRUE(t.wait_for("a - Tester")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("Tester, ")) << t.screen();
    t.settle();
    t.type("S");
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
}

} // namespace
