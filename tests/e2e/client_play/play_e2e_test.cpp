// Playing a local game in the real client on the built data: a new game, the hero's name,
// walking with the default keys, saving, loading it again and stepping through its replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include "terminal.h"

namespace {

struct position {
    int x, y;
    bool operator==(const position &) const = default;
};

struct step_key {
    char key;
    int dx, dy;
};
constexpr step_key orthogonal_steps[] = {{'h', -1, 0}, {'j', 0, 1}, {'k', 0, -1}, {'l', 1, 0}};

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The map rows of the screen: below the message row, above the two status lines.
constexpr int first_map_row = 1;

class LocalGame : public testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/client_play_XXXXXX";
        home_ = mkdtemp(tmpl);
        save_ = home_ + "/data/ZandrelOskel/save/";
        config_ = home_ + "/config/ZandrelOskel/";
        // The text tileset in plain ASCII, so that the screen reads the same in any locale,
        // and no message-of-the-day question before the main menu.
        ASSERT_EQ(system(("mkdir -p '" + config_ + "'").c_str()), 0);
        std::ofstream(config_ + "ZDOUI.conf") << "tileset=\"textascii\"\nnetworkmotd=\"off\"\n";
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
    static std::vector<std::string> map_rows(const terminal_session &t)
    {
        std::vector<std::string> rows;
        for (int y = first_map_row; y < t.rows() - 2; y++)
            rows.push_back(t.row(y));
        return rows;
    }
    // Where the hero's "@" is on the map, if it shows exactly once.
    static std::optional<position> hero_at(const terminal_session &t)
    {
        std::optional<position> found;
        const std::vector<std::string> rows = map_rows(t);
        for (size_t y = 0; y < rows.size(); y++)
            for (size_t x = rows[y].find('@'); x != std::string::npos;
                 x = rows[y].find('@', x + 1)) {
                if (found)
                    return std::nullopt;
                found = position{static_cast<int>(x), static_cast<int>(y)};
            }
        return found;
    }
    // How many creatures drawn as '@' the map shows, the hero included.
    static int humans_on_map(const terminal_session &t)
    {
        int count = 0;
        for (const std::string &row : map_rows(t))
            count += static_cast<int>(std::count(row.begin(), row.end(), '@'));
        return count;
    }
    static char map_cell(const terminal_session &t, position p)
    {
        const std::string row = t.row(first_map_row + p.y);
        return p.x >= 0 && p.x < static_cast<int>(row.size()) ? row[p.x] : ' ';
    }
    // The turn counter "T:%d" of the bottom status line.
    static int turn(const terminal_session &t)
    {
        const std::string status = t.row(t.rows() - 1);
        const size_t at = status.find("T:");
        return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 2);
    }
    // Where the hero can step from at: the first square of floor, corridor, stairs or gold
    // next to it that does not lead back to from, else back to from.
    static std::optional<step_key> next_step(const terminal_session &t, position at,
                                             std::optional<position> from)
    {
        std::optional<step_key> back;
        for (const step_key &s : orthogonal_steps) {
            const position target{at.x + s.dx, at.y + s.dy};
            if (std::string_view(".#<>$").find(map_cell(t, target)) == std::string_view::npos)
                continue;
            if (from && target == *from)
                back = s;
            else
                return s;
        }
        return back;
    }
    // Walks steps steps with the default direction keys, each taking the hero one square and
    // one turn. The path walked, the start included.
    // A square can tell something on arrival (an engraving, say): reads past it.
    static void read_past_more(terminal_session &t)
    {
        while (t.screen().find("--More--") != std::string::npos) {
            t.type("\x1b");
            t.settle();
        }
    }

    std::vector<position> walk(terminal_session &t, int steps)
    {
        std::vector<position> path;
        std::optional<position> at = hero_at(t);
        if (!at) {
            ADD_FAILURE() << "no hero on the map:\n" << t.screen();
            return path;
        }
        path.push_back(*at);
        for (int i = 0; i < steps; i++) {
            std::optional<position> from;
            if (path.size() > 1)
                from = path[path.size() - 2];
            const std::optional<step_key> s = next_step(t, *at, from);
            if (!s) {
                ADD_FAILURE() << "nowhere to walk\n" << t.screen();
                return path;
            }
            const position target{at->x + s->dx, at->y + s->dy};
            const int before = turn(t);
            t.type(std::string(1, s->key));
            t.settle();
            read_past_more(t);
            at = hero_at(t);
            EXPECT_EQ(turn(t), before + 1) << "key " << s->key << "\n" << t.screen();
            if (!at || !(*at == target)) {
                ADD_FAILURE() << "key " << s->key << " did not move the hero\n" << t.screen();
                return path;
            }
            path.push_back(*at);
        }
        return path;
    }
    // A new game opens with the legend of the Amulet in a window; a key closes it and the
    // welcome follows.
    static void pass_the_legend(terminal_session &t)
    {
        ASSERT_TRUE(t.wait_for("Go well, ")) << t.screen();
        t.type(" ");
        ASSERT_TRUE(t.wait_for("welcome to Zandrel!")) << t.screen();
    }
    // Starts a new game with the character of the command line, up to the game's first
    // screen: gender and alignment picked at random, named Tester. A debug-mode game needs
    // no name and asks instead whether to go on without a place on the score list; so does a
    // game on a fixed seed, before the usual questions.
    enum class game_mode { normal, seeded, debug };
    void new_game(terminal_session &t, game_mode m = game_mode::normal)
    {
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
        t.type("n");
        if (m == game_mode::seeded) {
            ASSERT_TRUE(t.wait_for("seed mode. Continue?")) << t.screen();
            t.type("y");
        }
        if (m == game_mode::debug) {
            ASSERT_TRUE(t.wait_for("debug mode. Continue?")) << t.screen();
            t.type("y");
        } else {
            ASSERT_TRUE(t.wait_for("Shall I pick")) << t.screen();
            t.type("y");
            ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
            t.type("Tester\r");
        }
        pass_the_legend(t);
        t.settle();
    }
    // Leaves the game through the save menu, back at the main menu. A long welcome (a random
    // character's) can still wait at --More--, which would take the key.
    void save_and_leave(terminal_session &t)
    {
        read_past_more(t);
        t.type("S");
        ASSERT_TRUE(t.wait_for("Do you want to stop playing?")) << t.screen();
        t.type("y");
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
    }
    // Leaves the game saved and opens its replay from the main menu, once it shows.
    void replay_saved_game(terminal_session &t, const char *shown)
    {
        save_and_leave(t);
        if (HasFatalFailure())
            return;
        t.type("v");
        ASSERT_TRUE(t.wait_for("There are no completed games to replay.")) << t.screen();
        t.type(" ");
        ASSERT_TRUE(t.wait_for("Pick a current game to view")) << t.screen();
        t.type("a");
        ASSERT_TRUE(t.wait_for(shown)) << t.screen();
        t.settle();
    }
    // Ends the game through the save menu's abandon choice, up to the end questions.
    static void abandon(terminal_session &t)
    {
        t.type("S");
        ASSERT_TRUE(t.wait_for("Do you want to stop playing?")) << t.screen();
        t.type("!");
        ASSERT_TRUE(t.wait_for("Really delete the save file?")) << t.screen();
        t.type("y");
    }
    // A Barbarian starts with nothing that changes its speed, so every step takes one turn.
    terminal_session start_barbarian() { return start({"-p", "Bar", "-r", "hum"}); }
    // The same on a fixed seed, for the tests that walk: a random game now and then starts
    // the hero boxed in by monsters, with nowhere to step.
    terminal_session start_seeded_barbarian(int rows = 24, int cols = 80)
    {
        std::ofstream(config_ + "ZDOskel.conf") << "seed=\"QUJDREVGR0hJSktM\"\n";
        return start({"-p", "Bar", "-r", "hum"}, rows, cols);
    }
    terminal_session start(const std::vector<std::string> &switches, int rows = 24, int cols = 80)
    {
        std::vector<std::string> args = {ZDOSKEL_PROGRAM};
        args.insert(args.end(), switches.begin(), switches.end());
        return terminal_session(rows, cols, args,
                                {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                                 "XDG_DATA_HOME=" + home_ + "/data",
                                 "ZANDRELDIR=" ZDOSKEL_DATADIR});
    }

    std::string home_, save_, config_;
};

// A Valkyrie's quest guardian, made beside her in debug mode, is drawn in either shipped
// tileset: the game keeps its own record of that species.
TEST_F(LocalGame, TheHerosQuestGuardianIsDrawnInBothTextTilesets)
{
    for (const char *tileset : {"textascii", "textunicode"}) {
        SCOPED_TRACE(tileset);
        std::ofstream(config_ + "ZDOUI.conf")
            << "tileset=\"" << tileset << "\"\nnetworkmotd=\"off\"\n";
        // A fixed game, so that the new guardian always has a free square in view.
        std::ofstream(config_ + "ZDOskel.conf") << "seed=\"QUJDREVGR0hJSktM\"\n";
        terminal_session t = start({"-D", "-p", "Val", "-r", "hum"});
        new_game(t, game_mode::debug);
        if (HasFatalFailure())
            return;
        read_past_more(t);
        const int before = humans_on_map(t);
        t.type("#genesis\r");
        ASSERT_TRUE(t.wait_for("Create what kind of monster?")) << t.screen();
        // A hostile one stays beside the hero to fight.
        t.type("hostile warrior\r");
        ASSERT_TRUE(t.wait_for("Created a monster at")) << t.screen();
        t.settle();
        read_past_more(t);
        EXPECT_EQ(humans_on_map(t), before + 1) << t.screen();
        save_and_leave(t);
    }
}

TEST_F(LocalGame, WalkedGameIsSavedAndLoadsWithTheSameScreen)
{
    std::vector<std::string> before;
    std::string status_before;
    {
        terminal_session t = start_seeded_barbarian();
        new_game(t, game_mode::seeded);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(turn(t), 1) << t.screen();
        // The default key map: a count prompt, then an unbound key, neither taking time.
        t.type("12");
        ASSERT_TRUE(t.wait_for("Count: 12")) << t.screen();
        t.type("\x1b");
        t.settle();
        t.type("0");
        ASSERT_TRUE(t.wait_for("Bad command: '0'.")) << t.screen();
        EXPECT_EQ(turn(t), 1) << t.screen();
        const std::vector<position> path = walk(t, 3);
        if (HasFailure())
            return;
        before = map_rows(t);
        status_before = t.row(t.rows() - 2) + "\n" + t.row(t.rows() - 1);
        save_and_leave(t);
        const std::vector<std::string> games = saved_games();
        ASSERT_EQ(games.size(), 1u);
        EXPECT_TRUE(games[0].ends_with("_Tester.dirura")) << games[0];
        t.type("q");
        EXPECT_EQ(t.wait_exit(), 0);
    }
    terminal_session t = start_barbarian();
    ASSERT_TRUE(t.wait_for("load game")) << t.screen();
    t.type("l");
    ASSERT_TRUE(t.wait_for("saved games")) << t.screen();
    ASSERT_TRUE(t.wait_for("a - Tester")) << t.screen();
    EXPECT_TRUE(t.wait_for("Bar-hum-")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("welcome back to Zandrel!")) << t.screen();
    t.settle();
    EXPECT_EQ(map_rows(t), before) << t.screen();
    EXPECT_EQ(t.row(t.rows() - 2) + "\n" + t.row(t.rows() - 1), status_before) << t.screen();
    EXPECT_EQ(turn(t), 4);
    save_and_leave(t);
    EXPECT_EQ(saved_games().size(), 1u);
}

// A terminal closed in a game: the game is saved where it stood and the client ends with
// status 1.
TEST_F(LocalGame, AHangUpInAGameSavesItAndEndsTheClientWithStatus1)
{
    std::vector<std::string> before;
    {
        terminal_session t = start_seeded_barbarian();
        new_game(t, game_mode::seeded);
        if (HasFatalFailure())
            return;
        walk(t, 2);
        if (HasFailure())
            return;
        before = map_rows(t);
        t.hang_up();
        EXPECT_EQ(t.wait_exit(), 1);
    }
    ASSERT_EQ(saved_games().size(), 1u);
    terminal_session t = start_barbarian();
    ASSERT_TRUE(t.wait_for("load game")) << t.screen();
    t.type("l");
    ASSERT_TRUE(t.wait_for("a - Tester")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("welcome back to Zandrel!")) << t.screen();
    t.settle();
    EXPECT_EQ(map_rows(t), before) << t.screen();
    EXPECT_EQ(turn(t), 3);
    save_and_leave(t);
}

// The options menu stays open in a game after an interface option changed, and a resize lays
// it out again from what it shows now: the new value stays, a description too long for the
// narrower screen goes on in the row below, broken between words, and a screen too small for
// any menu shows the size message until it grows back.
TEST_F(LocalGame, AnOpenOptionsMenuKeepsAChangedValueThroughResizes)
{
    terminal_session t = start_seeded_barbarian(24, 100);
    new_game(t, game_mode::seeded);
    if (HasFatalFailure())
        return;
    read_past_more(t);
    t.type("O");
    ASSERT_TRUE(t.wait_for("Set what options?")) << t.screen();
    t.type(":");
    ASSERT_TRUE(t.wait_for("Search:")) << t.screen();
    t.type("invweight\r");
    t.settle();
    const auto row_with = [&t](const std::string &text) {
        for (int y = 0; y < t.rows(); y++)
            if (t.row(y).find(text) != std::string::npos)
                return y;
        return -1;
    };
    const int weights = row_with(" - invweight");
    ASSERT_GE(weights, 0) << t.screen();
    EXPECT_NE(t.row(weights).find("[true]"), std::string::npos) << t.screen();
    t.type(t.row(weights).substr(t.row(weights).find(" - invweight") - 1, 1));
    ASSERT_TRUE(t.wait_for("true (set)")) << t.screen();
    t.type("f");
    ASSERT_TRUE(t.wait_for("Set what options?")) << t.screen();
    t.settle();
    ASSERT_NE(t.row(row_with(" - invweight")).find("[false]"), std::string::npos) << t.screen();
    const std::string description = "no game effect, used to prove your ID in tournaments";
    ASSERT_GE(row_with(description), 0) << "whole at 100 columns\n" << t.screen();

    // Laid out again for a width, the menu shows the option's row with the changed value.
    const auto option_row_at = [&t, &row_with](int cols) {
        t.resize(24, cols);
        EXPECT_TRUE(t.wait_for("Set what options?")) << t.screen();
        t.settle();
        const int row = row_with(" - invweight");
        EXPECT_NE(row < 0 ? std::string::npos : t.row(row).find("[false]"), std::string::npos)
            << t.screen();
        return row;
    };
    ASSERT_GE(option_row_at(80), 0) << t.screen();
    const int comment = row_with("no game effect");
    ASSERT_GE(comment, 0) << t.screen();
    EXPECT_EQ(t.row(comment).find("tournaments"), std::string::npos) << t.screen();
    EXPECT_NE(t.row(comment + 1).find("tournaments"), std::string::npos) << t.screen();
    // Every word of the description shows whole on one row or the next.
    for (const std::string word : {"effect,", "prove", "your", "tournaments"})
        EXPECT_TRUE(t.row(comment).find(" " + word) != std::string::npos ||
                    t.row(comment + 1).find(" " + word) != std::string::npos)
            << word << "\n" << t.screen();

    // Below the room a menu needs the screen says so, and grown back it shows the menu again.
    t.resize(24, 60);
    ASSERT_TRUE(t.wait_for("Current size: (60, 24)")) << t.screen();
    EXPECT_NE(t.screen().find("Minimum size: (79, 21)"), std::string::npos) << t.screen();
    EXPECT_EQ(row_with(" - invweight"), -1) << t.screen();
    ASSERT_GE(option_row_at(100), 0) << t.screen();
    EXPECT_GE(row_with(description), 0) << "whole again at 100 columns\n" << t.screen();
    t.type("\x1b");
    t.settle();
    save_and_leave(t);
}

// On a screen with room for several message rows, a count typed digit by digit leaves no
// empty row behind: the next message follows the one before it.
TEST_F(LocalGame, ACountLeavesNoEmptyRowInTheMessageWindow)
{
    terminal_session t = start_seeded_barbarian(40, 120);
    new_game(t, game_mode::seeded);
    if (HasFatalFailure())
        return;
    read_past_more(t);
    auto row_of = [&t](const std::string &text) {
        for (int y = 0; y < t.rows(); y++)
            if (t.row(y).find(text) != std::string::npos)
                return y;
        return -1;
    };
    ASSERT_GE(row_of("welcome to Zandrel!"), 0) << t.screen();
    t.type("20");
    ASSERT_TRUE(t.wait_for("Count: 20")) << t.screen();
    t.type("s");
    ASSERT_TRUE(t.wait_for("searching.")) << t.screen();
    t.settle();
    // Whatever happened while searching, the rows from the welcome down are all written.
    for (int y = row_of("welcome to Zandrel!"); y >= 0 && y <= row_of("searching."); y++)
        EXPECT_NE(t.row(y).substr(1, 79).find_first_not_of(' '), std::string::npos)
            << "row " << y << "\n" << t.screen();
    save_and_leave(t);
}

// The message history holds what was said, with no empty row for a count typed before a
// command or for an extended command's name: each dialog in the one-row message window
// reuses the blank line that the one before it left.
TEST_F(LocalGame, MessageHistoryHasNoEmptyRowForACountOrAnExtendedCommand)
{
    std::ofstream(config_ + "ZDOUI.conf", std::ios::app) << "msg_window=\"full\"\n";
    terminal_session t = start_seeded_barbarian();
    new_game(t, game_mode::seeded);
    if (HasFatalFailure())
        return;
    read_past_more(t);
    t.type("12s");
    t.settle();
    read_past_more(t);
    t.type("#pray\r");
    ASSERT_TRUE(t.wait_for("Are you sure you want to pray?")) << t.screen();
    t.type("n");
    t.settle();
    read_past_more(t);
    t.type(":");
    t.settle();
    t.type("\x10");
    ASSERT_TRUE(t.wait_for("Previous messages")) << t.screen();
    t.settle();
    int y = 0;
    while (y < t.rows() && t.row(y).find("Previous messages") == std::string::npos)
        y++;
    int rows = 0;
    for (y++; y < t.rows() && t.row(y).rfind("|", 0) == 0; y++, rows++)
        EXPECT_NE(t.row(y).find_first_not_of(" |"), std::string::npos)
            << "row " << y << "\n" << t.screen();
    EXPECT_GE(rows, 3) << t.screen();
    t.type("\x1b");
    t.settle();
    save_and_leave(t);
}

TEST_F(LocalGame, ReplayStepsBackAndForthThroughTheTurnsWalked)
{
    terminal_session t = start_seeded_barbarian();
    new_game(t, game_mode::seeded);
    if (HasFatalFailure())
        return;
    const std::vector<position> path = walk(t, 3);
    if (HasFailure())
        return;
    replay_saved_game(t, "Tester, ");
    if (HasFatalFailure())
        return;
    // The replay opens where the game was left; west steps back one recorded command, east
    // one forward.
    EXPECT_EQ(hero_at(t), path.back()) << t.screen();
    for (int i = static_cast<int>(path.size()) - 2; i >= 0; i--) {
        t.type("h");
        t.settle();
        read_past_more(t);
        EXPECT_EQ(hero_at(t), path[i]) << "step back to " << i << "\n" << t.screen();
        EXPECT_EQ(turn(t), i + 1) << t.screen();
    }
    for (size_t i = 1; i < path.size(); i++) {
        t.type("l");
        t.settle();
        read_past_more(t);
        EXPECT_EQ(hero_at(t), path[i]) << "step forward to " << i << "\n" << t.screen();
        EXPECT_EQ(turn(t), static_cast<int>(i) + 1) << t.screen();
    }
    t.type("S");
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
}

// A jump in the replay shows in the sidebar what lies where the hero stands after it: back at
// turn 1 on the up staircase where the game began.
TEST_F(LocalGame, ReplayJumpShowsWhatIsHereInTheSidebar)
{
    terminal_session t = start_seeded_barbarian(30, 130);
    new_game(t, game_mode::seeded);
    if (HasFatalFailure())
        return;
    walk(t, 3);
    if (HasFailure())
        return;
    replay_saved_game(t, "Inventory (");
    if (HasFatalFailure())
        return;
    const auto sidebar_says = [&t](const std::string &text) {
        for (int y = 0; y < t.rows(); y++)
            if (t.row(y).find(text, 80) != std::string::npos)
                return true;
        return false;
    };
    ASSERT_FALSE(sidebar_says("staircase up here")) << t.screen();
    t.type("y");
    t.settle();
    read_past_more(t);
    EXPECT_EQ(turn(t), 1) << t.screen();
    EXPECT_TRUE(sidebar_says("Things that are here:")) << t.screen();
    EXPECT_TRUE(sidebar_says("staircase up here.")) << t.screen();
    t.type("S");
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
}

TEST_F(LocalGame, RandomCharactersStartOnTheirFirstLevel)
{
    // Every role and race begins with a level to show; a few random picks in a row.
    terminal_session t = start({});
    for (int game = 0; game < 4; game++) {
        SCOPED_TRACE(game);
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
        t.type("n");
        ASSERT_TRUE(t.wait_for("Shall I pick")) << t.screen();
        t.type("y");
        ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
        t.type("Tester\r");
        pass_the_legend(t);
        t.settle();
        EXPECT_TRUE(hero_at(t)) << t.screen();
        EXPECT_EQ(turn(t), 1) << t.screen();
        save_and_leave(t);
    }
    EXPECT_EQ(saved_games().size(), 4u);
}

TEST_F(LocalGame, ReplayOffersCurrentGamesWhenNoneIsFinished)
{
    {
        terminal_session t = start_barbarian();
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
    terminal_session t = start_barbarian();
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
    t.type("n");
    ASSERT_TRUE(t.wait_for("Shall I pick")) << t.screen();
    t.type("y");
    ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
    t.type(std::string(32, 'x') + "\r");
    ASSERT_TRUE(t.wait_for("That name is too long.")) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
    t.type("../a b\r");
    pass_the_legend(t);
    save_and_leave(t);
    const std::vector<std::string> games = saved_games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].ends_with("____a_b.dirura")) << games[0];
}

TEST_F(LocalGame, KeyMapFileBindsKeysAndKeepsUnknownCommandsWhenRewritten)
{
    std::ofstream(config_ + "keymap.conf") << "2f00 frobnicate\n68 search\n";
    terminal_session t = start_barbarian();
    new_game(t);
    if (HasFatalFailure())
        return;
    t.type("&h");
    ASSERT_TRUE(t.wait_for("'h': search - search for hidden doors and traps")) << t.screen();
    t.type(" ");
    t.settle();
    // The help menu's list of game commands; leaving it writes the file.
    t.type("?a");
    ASSERT_TRUE(t.wait_for("Rebind keys: All commands")) << t.screen();
    EXPECT_TRUE(t.wait_for("Game Command")) << t.screen();
    t.type("\x1b");
    t.settle();
    save_and_leave(t);
    const std::string text = read_file(config_ + "keymap.conf");
    for (const char *line : {"61 apply\n", "68 search\n", "2f00 frobnicate\n", "NOEXT frobnicate\n",
                             "EXT adjust\n", "NOEXT apply\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_EQ(text.find("EXT west"), std::string::npos) << "client commands have no such lines";
}

TEST_F(LocalGame, ActionChosenForAnInventoryItemIsTheNextCommand)
{
    terminal_session t = start_barbarian();
    new_game(t);
    if (HasFatalFailure())
        return;
    t.type("i");
    ASSERT_TRUE(t.wait_for("Inventory:")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("Drop this")) << t.screen();
    t.type("d");
    t.settle();
    save_and_leave(t);
    const std::vector<std::string> games = saved_games();
    ASSERT_EQ(games.size(), 1u);
    const std::string log = read_file(save_ + games[0]);
    EXPECT_NE(log.find("\ndrop Ia\n"), std::string::npos) << "the item's letter goes with it";
}

// The direction prompt takes the keys of "wait" and "search" for the hero's own square, and the
// run and go keys for their direction, as well as the plain ones.
TEST_F(LocalGame, DirectionPromptAnswersTheWaitSearchRunAndGoKeys)
{
    terminal_session t = start_seeded_barbarian();
    new_game(t, game_mode::seeded);
    if (HasFatalFailure())
        return;
    read_past_more(t);
    struct answer {
        const char *key, *name;
        bool self;
    };
    for (const answer &a : {answer{".", "full stop", true}, answer{"s", "s", true},
                            answer{"L", "L", false}, answer{"\x0c", "Ctrl-L", false}}) {
        SCOPED_TRACE(a.name);
        t.type("\x04"); // kick
        ASSERT_TRUE(t.wait_for("| In what direction?")) << t.screen();
        t.type(a.key);
        t.settle();
        if (a.self) {
            EXPECT_NE(t.row(0).find("<In what direction?: self>"), std::string::npos) << t.screen();
        }
        if (t.screen().find("| In what direction?") != std::string::npos) {
            ADD_FAILURE() << "the prompt still waits\n" << t.screen();
            t.type("\x1b");
            t.settle();
        }
        read_past_more(t);
    }
    save_and_leave(t);
}

// A container's menu belongs over the sidebar, but one wider than the sidebar reaches out of
// it whole instead of losing its right-hand columns.
TEST_F(LocalGame, ContainerMenuWiderThanTheSidebarShowsWhole)
{
    std::ofstream(config_ + "ZDOskel.conf") << "seed=\"QUJDREVGR0hJSktM\"\n";
    terminal_session t = start({"-D", "-p", "Val", "-r", "hum"}, 30, 100);
    new_game(t, game_mode::debug);
    if (HasFatalFailure())
        return;
    read_past_more(t);
    // The inventory letter of what a wish just gave, from the message "x - a ... <last word>."
    // (a wand shows by its appearance).
    auto wish = [&t](const std::string &what, const std::string &last_word) {
        t.type("\x17");
        EXPECT_TRUE(t.wait_for("For what do you wish?")) << t.screen();
        t.type(what + "\r");
        EXPECT_TRUE(t.wait_for(" " + last_word + ".")) << t.screen();
        for (int y = t.rows() - 1; y >= 0; y--) {
            const std::string messages = t.row(y).substr(0, 79);
            const size_t at = messages.find(" - a ");
            if (at != std::string::npos && at > 0 && messages.find(last_word + ".", at) != std::string::npos)
                return messages[at - 1];
        }
        ADD_FAILURE() << "no letter for " << what << "\n" << t.screen();
        return '?';
    };
    const char chest = wish("chest", "chest");
    t.type(std::string("d") + chest);
    ASSERT_TRUE(t.wait_for("You drop a chest.")) << t.screen();
    read_past_more(t);
    // It may be locked: the wand opens it where it lies.
    const char wand = wish("wand of opening", "wand");
    t.type(std::string("z") + wand + ">");
    t.settle();
    read_past_more(t);
    t.type("#loot\r");
    ASSERT_TRUE(t.wait_for("You carefully open the chest...")) << t.screen();
    t.settle();
    read_past_more(t);
    ASSERT_TRUE(t.wait_for("Do what?")) << t.screen();
    for (const char *row : {"o - Take something out of the chest",
                            "i - Put something into the chest", "b - Both of the above"})
        EXPECT_NE(t.screen().find(row), std::string::npos) << row << "\n" << t.screen();
    t.type("\x1b");
    t.settle();
    save_and_leave(t);
}

TEST_F(LocalGame, AbandonedGameMovesToTheLogFolderAndReplays)
{
    terminal_session t = start_barbarian();
    new_game(t);
    if (HasFatalFailure())
        return;
    abandon(t);
    if (HasFatalFailure())
        return;
    // The game is over: the disclosure questions come first ("q" declines them all), then
    // the score list (or its notice), then the main menu.
    ASSERT_TRUE(t.wait_for("Do you want your possessions identified?")) << t.screen();
    t.type("q");
    ASSERT_TRUE(t.wait_for("You quit in ")) << t.screen();
    // The summary, and a notice when the build's score folder cannot be written, each wait
    // for a key.
    ASSERT_TRUE(t.press_until("scores", " ", 4)) << t.screen();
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


// Abandoning a game with a score folder that takes the score: after the end questions the
// summary of the game waits for a key, then the score list shows the hero's entry.
TEST_F(LocalGame, QuittingShowsTheEndSummaryThenTheScoreList)
{
    // A playfield of its own (-H) holds the scores, which the build's folders do not take.
    const std::string playfield = home_ + "/playfield";
    ASSERT_EQ(system(("mkdir '" + playfield + "' && cp '" ZDOSKEL_DATADIR "/zddat' '" ZDOSKEL_DATADIR
                      "/textascii.zd4ct' '" + playfield + "'")
                         .c_str()),
              0);
    terminal_session t = start({"-p", "Bar", "-r", "hum", "-H", playfield});
    new_game(t);
    if (HasFatalFailure())
        return;
    abandon(t);
    if (HasFatalFailure())
        return;
    // Every question declined, each on its own.
    for (const char *question :
         {"Do you want your possessions identified?", "Do you want to see your attributes?",
          "Do you want to see your conduct?", "Do you want to see a breakdown of your score?"}) {
        ASSERT_TRUE(t.wait_for(question)) << t.screen();
        t.type("n");
    }
    ASSERT_TRUE(t.wait_for("Goodbye Tester the Barbarian, quit...")) << t.screen();
    EXPECT_TRUE(t.wait_for("You quit in ")) << t.screen();
    EXPECT_TRUE(t.wait_for("You were level 1 with a maximum of ")) << t.screen();
    EXPECT_EQ(t.row(t.rows() - 1).rfind("--More--", 0), 0u) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("Top scores:")) << t.screen();
    EXPECT_TRUE(t.wait_for("Tester Bar-Hum-")) << t.screen();
    EXPECT_TRUE(t.wait_for("quit in The Halls of")) << t.screen();
    t.type(" ");
    EXPECT_TRUE(t.wait_for("new game")) << t.screen();
}

// At 80 columns the help's lists of commands and of options have no room for every
// description on one row: a long description goes on in the row below, under its first part,
// and the keys show whole.
TEST_F(LocalGame, HelpListsShowWholeDescriptionsAndKeysOnANarrowScreen)
{
    terminal_session t = start_barbarian();
    new_game(t);
    if (HasFatalFailure())
        return;
    read_past_more(t);
    t.type("?a");
    ASSERT_TRUE(t.wait_for("Rebind keys: All commands")) << t.screen();
    ASSERT_TRUE(t.wait_for("#adjust")) << t.screen();
    t.settle();
    struct row_case {
        const char *command, *first_row, *next_row, *keys;
    };
    constexpr row_case cases[] = {
        {"(nothing)", "bind keys to this command to suppress", "\"Bad command\"", "Ctrl-M Space"},
        {"repeatcount", "enter a number of turns to perform a", "command", "1 2 3 4 5 6 7 8 9"},
        {"#adjust", "adjust inventory letters", nullptr, "Meta-a Alt-a"},
    };
    for (const row_case &c : cases) {
        SCOPED_TRACE(c.command);
        int y = 0;
        while (y + 1 < t.rows() && t.row(y).find(std::string(c.command) + " ") == std::string::npos)
            y++;
        const size_t column = t.row(y).find(c.first_row);
        ASSERT_NE(column, std::string::npos) << t.screen();
        EXPECT_NE(t.row(y).find(c.keys), std::string::npos) << t.screen();
        if (c.next_row) {
            EXPECT_EQ(t.row(y + 1).find(c.next_row), column) << t.screen();
        }
    }
    t.type("\x1b");
    t.settle();

    t.type("?c");
    ASSERT_TRUE(t.wait_for("Available options:")) << t.screen();
    t.settle();
    int y = 0;
    while (y + 1 < t.rows() && t.row(y).find("seed: blank;") == std::string::npos)
        y++;
    const size_t column = t.row(y).find("seed: blank;");
    ASSERT_NE(column, std::string::npos) << t.screen();
    EXPECT_EQ(t.row(y + 1).find("dungeon"), column) << t.screen();
    t.type("\x1b");
    t.settle();
    save_and_leave(t);
}

// A screen shorter than the game's keeps the status lines and cuts the map. The size message
// of a prompt says that q quits and that the game stays saved: q closes it, and it loads again
// as it was.
TEST_F(LocalGame, ShortScreenKeepsTheStatusAndQuittingAtItsSizeMessageKeepsTheGame)
{
    terminal_session t = start_seeded_barbarian();
    new_game(t, game_mode::seeded);
    if (HasFatalFailure())
        return;
    walk(t, 1);
    const int turn_walked = turn(t);
    t.resize(18, 60);
    t.settle();
    EXPECT_NE(t.row(16).find("HP:["), std::string::npos) << t.screen();
    EXPECT_EQ(turn(t), turn_walked) << t.screen();
    t.type("i");
    ASSERT_TRUE(t.wait_for("Current size: (60, 18)")) << t.screen();
    for (const char *line : {"Size your terminal larger, or press 'q' to quit.",
                             "Your save file will remain stored on disk, and",
                             "you can resume the game later."})
        EXPECT_NE(t.screen().find(line), std::string::npos) << line << "\n" << t.screen();
    t.type("q");
    t.settle();
    t.resize(24, 80);
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
    ASSERT_EQ(saved_games().size(), 1u);
    t.type("l");
    ASSERT_TRUE(t.wait_for("a - Tester")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("welcome back to Zandrel!")) << t.screen();
    t.settle();
    EXPECT_EQ(turn(t), turn_walked) << t.screen();
    save_and_leave(t);
}

} // namespace
