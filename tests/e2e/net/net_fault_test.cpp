// A game server that fails in the middle of a game: it closes the connection, sends
// garbage, stalls or answers out of sequence. The client says what went wrong, as far as the
// protocol lets it tell, finds its way back into the game, and loses nothing the server saved.
#include "client_fixture.h"
#include "game_server.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct fault_case {
    const char *name;
    std::vector<std::string> shown; // the notices, in order, each closed with a key
    bool reconnects;                // the client gets back into the game by itself
};

void PrintTo(const fault_case &c, std::ostream *os) { *os << c.name; }

class ServerFault : public NetworkClient, public testing::WithParamInterface<fault_case> {
protected:
    std::vector<std::string> before_saving_;
};

// The fault replaces the server's fifth command request: the first answers itself, the next
// three are searches.
constexpr const char *fault_at = "5";
// The client gives up on a stalled server only after seconds of waiting, and then connects
// again: slow in a sanitizer build on a busy machine.
constexpr std::chrono::seconds fault_noticed{90};

TEST_P(ServerFault, TheGameGoesOnFromWhatTheServerSaved)
{
    game_server server({"--fault", GetParam().name, fault_at});
    write_game_options(seeded_character);
    terminal_session t = start();
    ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
    ASSERT_NO_FATAL_FAILURE(new_game(t));
    play(t, "sss");
    const int before = turn(t);
    t.type("s");
    // Each notice shows; the client writes it to its error output, on the terminal, before
    // its box, and a box left standing waits for a key.
    for (const std::string &text : GetParam().shown) {
        ASSERT_TRUE(t.wait_for(text, fault_noticed)) << text << "\n" << t.screen();
        t.settle();
        if (t.screen().find("| " + text) != std::string::npos)
            t.type("\r");
    }
    if (GetParam().reconnects) {
        // Back in the game, with the command before the fault kept.
        const std::string next_turn = "T:" + std::to_string(before + 1) + " ";
        ASSERT_TRUE(t.wait_for(next_turn, fault_noticed)) << t.screen();
        t.settle();
        play(t, "ss");
        before_saving_ = game_screen(t);
        ASSERT_NO_FATAL_FAILURE(save_game(t));
    } else {
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        ASSERT_NO_FATAL_FAILURE(log_in(t));
    }

    // The game as the server saved it.
    ASSERT_NO_FATAL_FAILURE(load_game(t));
    EXPECT_GE(turn(t), before) << t.screen();
    if (GetParam().reconnects) {
        EXPECT_EQ(game_screen(t), before_saving_) << t.screen();
    }
    ASSERT_NO_FATAL_FAILURE(save_game(t));
    leave(t);
}

// A closed connection and a stalled server are re-established quietly and the game entered
// again; garbage is reported. A reply that nobody asked for ends the connection (the
// library's notice of the unknown reply is overwritten at once by the client's), and the
// player logs in again.
INSTANTIATE_TEST_SUITE_P(
    Faults, ServerFault,
    testing::Values(fault_case{"close", {}, true},
                    fault_case{"garbage",
                               {"Broken response received from server", "Empty return object.",
                                "Incorrect return object in zdnet_play_game"},
                               true},
                    fault_case{"stall", {}, true},
                    fault_case{"sequence",
                               {"Error: Could not re-establish connection to server."}, false}),
    [](const testing::TestParamInfo<fault_case> &info) { return std::string(info.param.name); });

// Closes the notice boxes until the main menu shows; returns every screen on the way.
std::string screens_up_to_main_menu(terminal_session &t)
{
    std::string shown;
    for (int box = 0; box < 20; box++) {
        t.settle();
        const std::string screen = t.screen();
        shown += screen;
        if (screen.find("connect to server") != std::string::npos)
            break;
        if (screen.find("| ") != std::string::npos)
            t.type("\r");
    }
    return shown;
}

// The regular files below folder.
std::vector<std::string> files_below(const std::string &folder)
{
    std::vector<std::string> found;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found.push_back(entry.path());
    return found;
}

// A server killed mid-game cannot be reached again: the player and a watcher are told so
// after their attempts to reach it, each at their next command, and the visit ends: both are
// back at the main menu, the watcher without a stop in the dead server's empty game lists.
// The server's game id is never taken for a local game log: no file appears in the players'
// state folder.
TEST_F(NetworkClient, AKilledServerEndsTheVisitOfPlayerAndWatcher)
{
    game_server server;
    write_game_options(seeded_character);
    terminal_session player = start();
    ASSERT_NO_FATAL_FAILURE(add_server(player, server.port(), "zed", "s3cret", true));
    ASSERT_NO_FATAL_FAILURE(new_game(player));
    play(player, "ss");
    terminal_session watcher = start();
    ASSERT_NO_FATAL_FAILURE(add_server(watcher, server.port(), "amy", "pw", true));
    ASSERT_NO_FATAL_FAILURE(watch_first_game(watcher));

    server.kill();
    player.type("s");
    watcher.type(":");
    for (terminal_session *t : {&player, &watcher}) {
        const std::string shown = screens_up_to_main_menu(*t);
        EXPECT_NE(shown.find("Error: Could not re-establish connection to server."),
                  std::string::npos)
            << shown;
        EXPECT_EQ(shown.find("does not look like"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("(No games in this list)"), std::string::npos) << shown;
        ASSERT_TRUE(t->wait_for("connect to server")) << t->screen();
        t->type("q");
        EXPECT_EQ(t->wait_exit(), 0);
    }
    EXPECT_EQ(files_below(home_ + "/data"), std::vector<std::string>());
}

// A terminal closed after the server died mid-game: the client's last attempt to save the
// game finds no server, and the client ends at once as after any hang-up in a game, with no
// box waiting for a key that can never come. The server, started again, has the game at the
// turn it saved last.
TEST_F(NetworkClient, ATerminalClosedAfterTheServerDiedEndsTheClient)
{
    game_server server;
    write_game_options(seeded_character);
    std::vector<std::string> last_saved;
    {
        terminal_session t = start();
        ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
        ASSERT_NO_FATAL_FAILURE(new_game(t));
        play(t, "sss");
        ASSERT_NO_FATAL_FAILURE(finish_keys(t));
        last_saved = game_screen(t);
        server.kill();
        t.hang_up();
        EXPECT_EQ(t.wait_exit(), 1);
    }
    server.restart();
    terminal_session t = start();
    ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", false));
    ASSERT_NO_FATAL_FAILURE(load_game(t));
    EXPECT_EQ(game_screen(t), last_saved) << t.screen();
    ASSERT_NO_FATAL_FAILURE(save_game(t));
    leave(t);
}

} // namespace
