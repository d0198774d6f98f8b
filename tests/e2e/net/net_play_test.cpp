// Games on the test game server: a new game played for a few dozen commands, saved and loaded
// again; a game watched while another connection plays it; a finished game replayed; and one
// game played locally and on the server to the same screens.
#include "client_fixture.h"
#include "game_server.h"

#include <chrono>

namespace {

using ServerGame = NetworkClient;

// The map rows of the screen, without the message row and the status lines.
std::vector<std::string> map_rows(const terminal_session &t)
{
    std::vector<std::string> rows;
    for (int y = 1; y < t.rows() - 2; y++)
        rows.push_back(t.row(y));
    return rows;
}

// Searching, walking in each direction and looking around: commands that take time and
// commands that take none.
constexpr const char *commands = "ssshhhjjjkkkllllsss:yyuubbnn.s:hjklsssss";

TEST_F(ServerGame, ANewGameIsPlayedSavedAndLoadedWithTheSameScreen)
{
    game_server server;
    write_game_options(seeded_character);
    terminal_session t = start();
    ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
    ASSERT_NO_FATAL_FAILURE(new_game(t));
    play(t, commands);
    const std::vector<std::string> before = game_screen(t);
    EXPECT_GT(turn(t), 20) << t.screen();
    ASSERT_NO_FATAL_FAILURE(save_game(t));
    ASSERT_NO_FATAL_FAILURE(load_game(t));
    EXPECT_EQ(game_screen(t), before) << t.screen();
    ASSERT_NO_FATAL_FAILURE(save_game(t));
    leave(t);
}

// A terminal closed in a game on a live server: the server saves the game and the client
// ends with the status of any hang-up in a game.
TEST_F(ServerGame, AHangUpInAGameSavesItAndEndsTheClientWithStatus1)
{
    game_server server;
    write_game_options(seeded_character);
    std::vector<std::string> before;
    {
        terminal_session t = start();
        ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
        ASSERT_NO_FATAL_FAILURE(new_game(t));
        play(t, "ssshhh");
        ASSERT_NO_FATAL_FAILURE(finish_keys(t));
        before = game_screen(t);
        t.hang_up();
        EXPECT_EQ(t.wait_exit(), 1);
    }
    terminal_session t = start();
    ASSERT_NO_FATAL_FAILURE(log_in(t));
    ASSERT_NO_FATAL_FAILURE(load_game(t));
    EXPECT_EQ(game_screen(t), before) << t.screen();
    ASSERT_NO_FATAL_FAILURE(save_game(t));
    leave(t);
}

TEST_F(ServerGame, AGameIsWatchedWhileAnotherConnectionPlaysIt)
{
    game_server server;
    write_game_options(seeded_character);
    terminal_session player = start();
    ASSERT_NO_FATAL_FAILURE(add_server(player, server.port(), "zed", "s3cret", true));
    ASSERT_NO_FATAL_FAILURE(new_game(player));
    play(player, "sss");
    ASSERT_NO_FATAL_FAILURE(finish_keys(player));

    terminal_session watcher = start();
    ASSERT_NO_FATAL_FAILURE(add_server(watcher, server.port(), "amy", "pw", true));
    ASSERT_NO_FATAL_FAILURE(watch_first_game(watcher));
    const std::function<bool()> shows_the_player = [&] {
        return turn(watcher) == turn(player) && map_rows(watcher) == map_rows(player);
    };
    EXPECT_TRUE(read_until(watcher, shows_the_player)) << watcher.screen() << player.screen();

    // The console watches no socket while it waits for a key, so the server's notice that the
    // game moved is read with the watcher's next command, which takes no time. The moves then
    // show as the watcher's engine reads them, with a --More-- wherever their messages fill
    // the message line: that prompt comes as late as the machine is busy.
    play(player, "hhhjjjlll");
    ASSERT_NO_FATAL_FAILURE(finish_keys(player));
    watcher.type(":");
    EXPECT_TRUE(read_until(watcher, shows_the_player)) << watcher.screen() << player.screen();

    // Leaving the game goes back to the list it was chosen from.
    watcher.type("S");
    ASSERT_TRUE(watcher.wait_for("Pick a current game to watch")) << watcher.screen();
    ASSERT_NO_FATAL_FAILURE(close_list(watcher));
    leave(watcher);
    ASSERT_NO_FATAL_FAILURE(save_game(player));
    leave(player);
}

TEST_F(ServerGame, AGameInPlayIsListedButCannotBeLoadedAgain)
{
    game_server server;
    write_game_options(seeded_character);
    terminal_session player = start();
    ASSERT_NO_FATAL_FAILURE(add_server(player, server.port(), "zed", "s3cret", true));
    ASSERT_NO_FATAL_FAILURE(new_game(player));

    // The same account on a second connection.
    terminal_session other = start();
    ASSERT_NO_FATAL_FAILURE(add_server(other, server.port(), "zed", "s3cret", false));
    other.type("l");
    ASSERT_TRUE(other.wait_for("saved games")) << other.screen();
    ASSERT_TRUE(other.wait_for("Tester")) << other.screen();
    other.settle();
    EXPECT_EQ(other.screen().find("a - Tester"), std::string::npos) << other.screen();
    ASSERT_NO_FATAL_FAILURE(close_list(other));
    leave(other);

    ASSERT_NO_FATAL_FAILURE(save_game(player));
    leave(player);
}

TEST_F(ServerGame, AFinishedGameIsReplayed)
{
    game_server server;
    write_game_options(seeded_character);
    terminal_session t = start();
    ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
    ASSERT_NO_FATAL_FAILURE(new_game(t));
    play(t, "ssshhh");
    t.type("S");
    ASSERT_TRUE(t.wait_for("Do you want to stop playing?")) << t.screen();
    t.type("!");
    ASSERT_TRUE(t.wait_for("Really delete the save file?")) << t.screen();
    t.type("y");
    ASSERT_TRUE(t.wait_for("Do you want your possessions identified?")) << t.screen();
    t.type("q");
    ASSERT_TRUE(t.wait_for("You quit in ")) << t.screen();
    ASSERT_TRUE(t.press_until("view a game", " ", 6)) << t.screen();

    // Not among the games to load, but among the completed ones.
    t.type("l");
    ASSERT_TRUE(t.wait_for("No saved games found.")) << t.screen();
    t.type("\r");
    t.type("v");
    ASSERT_TRUE(t.wait_for("Pick a current game to watch")) << t.screen();
    t.type("!");
    ASSERT_TRUE(t.wait_for("Your completed games")) << t.screen();
    ASSERT_TRUE(t.wait_for("Tester")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("Tester, ")) << t.screen();
    t.settle();
    EXPECT_GT(turn(t), 0) << t.screen();
    t.type("S");
    ASSERT_TRUE(t.wait_for("Replay your unfinished games")) << t.screen();
    ASSERT_NO_FATAL_FAILURE(close_list(t));
    leave(t);
}

// One seed and one list of commands give the same screens on the local engine and through
// the server.
TEST_F(ServerGame, AGamePlaysTheSameLocallyAndOnTheServer)
{
    write_game_options(seeded_character);
    std::vector<std::vector<std::string>> local, remote;
    {
        terminal_session t = start();
        ASSERT_NO_FATAL_FAILURE(new_game(t));
        for (char key : std::string(commands)) {
            play(t, std::string(1, key));
            local.push_back(game_screen(t));
        }
        ASSERT_NO_FATAL_FAILURE(save_game(t));
        t.type("q");
        EXPECT_EQ(t.wait_exit(), 0);
    }
    game_server server;
    terminal_session t = start();
    ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
    ASSERT_NO_FATAL_FAILURE(new_game(t));
    for (char key : std::string(commands)) {
        play(t, std::string(1, key));
        remote.push_back(game_screen(t));
    }
    ASSERT_EQ(remote.size(), local.size());
    for (size_t i = 0; i < local.size(); i++)
        EXPECT_EQ(remote[i], local[i]) << "after command " << i << " '" << commands[i] << "'";
    ASSERT_NO_FATAL_FAILURE(save_game(t));
    leave(t);
}

} // namespace
