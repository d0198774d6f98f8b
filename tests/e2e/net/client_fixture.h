#pragma once
// The client on the test game server: zdoskel in a pseudo-terminal with a home of its own,
// and the steps of a visit to the server that several tests take.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "terminal.h"

// A neutral male human Barbarian on a fixed seed, in the game options: every game of the
// character starts alike.
inline constexpr const char *seeded_character =
    "seed=\"QUJDREVGR0hJSktM\"\nrole=\"Barbarian\"\nrace=\"human\"\ngender=\"male\"\n"
    "align=\"neutral\"\n";

class NetworkClient : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the interface options; "networkmotd" is off unless more sets it.
    void write_ui_options(const std::string &more);
    // The game options, such as a fixed seed.
    void write_game_options(const std::string &text);
    terminal_session start(std::vector<std::string> switches = {});
    std::string server_list() const;

    static void answer(terminal_session &t, const std::string &question, const std::string &text);
    // From the main menu: adds the server on port, checks the account (registering it when
    // new) and logs in, up to the network menu.
    static void add_server(terminal_session &t, int port, const std::string &user,
                           const std::string &password, bool new_account);
    // From the main menu: logs in to the first server of the list, up to the network menu.
    static void log_in(terminal_session &t);
    // From the main menu or the network menu: a new game of the character of the game
    // options, named Tester, up to its first screen.
    static void new_game(terminal_session &t);
    // From the network menu: watches the first of the other players' current games, up to
    // its screen.
    static void watch_first_game(terminal_session &t);
    // From the network menu: loads the first of the saved games, up to its screen.
    static void load_game(terminal_session &t);
    // Types each key and waits for the screen to settle, reading past any --More--.
    static void play(terminal_session &t, const std::string &keys);
    // In a game played: waits until every key typed so far has been handled. The quiet that
    // play() waits for proves nothing on a busy machine; the save question shows only after
    // those keys, and closing it again leaves the game as it was.
    static void finish_keys(terminal_session &t);
    // Reads output until done() holds and no --More-- shows, reading past each --More--
    // however late it comes; false after the time-out.
    static bool read_until(terminal_session &t, const std::function<bool()> &done);
    // Leaves the game through the save menu, back at the menu it was started from.
    static void save_game(terminal_session &t);
    // Closes a game list, back at the network menu.
    static void close_list(terminal_session &t);
    // Leaves the network menu and then the program.
    static void leave(terminal_session &t);
    // The turn counter "T:%d" of the bottom status line, -1 when none shows.
    static int turn(const terminal_session &t);
    // The map and both status lines, as shown.
    static std::vector<std::string> game_screen(const terminal_session &t);

    std::string home_, config_;
};
