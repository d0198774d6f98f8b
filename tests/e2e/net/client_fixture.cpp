// The steps of a visit to the test game server, as a player takes them at the keyboard.
#include "client_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

// Rows of the screen that show the game: below the message row, the map and the two status
// lines.
constexpr int first_game_row = 1;
// More --More-- prompts than any wait for a screen meets.
constexpr int max_more_prompts = 10;
// Shared by finish_keys(), which answers n and plays on, and save_game(), which answers y.
constexpr const char *stop_question = "Do you want to stop playing?";

bool shows_more(const terminal_session &t)
{
    return t.screen().find("--More--") != std::string::npos;
}

// Handles only prompts already on the screen or shown by the time it settles; read_until() is for
// those that may come late. The bound keeps a prompt that will not go away from looping forever.
void read_past_more(terminal_session &t)
{
    for (int tries = 0; tries < max_more_prompts && shows_more(t); tries++) {
        t.type("\x1b");
        t.settle();
    }
}

} // namespace

void NetworkClient::SetUp()
{
    char tmpl[] = "/tmp/net_e2e_XXXXXX";
    home_ = mkdtemp(tmpl);
    // start() sets XDG_CONFIG_HOME to home_/config, so this folder must lie below it. The closing
    // slash lets file names be appended directly.
    config_ = home_ + "/config/ZandrelOskel/";
    ASSERT_EQ(system(("mkdir -p '" + config_ + "'").c_str()), 0);
    // Without this the client opens with a question about announcements, and the steps that wait
    // for the main menu would not find it.
    write_ui_options("networkmotd=\"off\"\n");
}

void NetworkClient::TearDown() { EXPECT_EQ(system(("rm -rf '" + home_ + "'").c_str()), 0); }

void NetworkClient::write_ui_options(const std::string &more)
{
    // The text tileset in plain ASCII, so that the screen reads the same in any locale.
    std::ofstream(config_ + "ZDOUI.conf") << "tileset=\"textascii\"\n" << more;
}

void NetworkClient::write_game_options(const std::string &text)
{
    std::ofstream(config_ + "ZDOskel.conf") << text;
}

terminal_session NetworkClient::start(std::vector<std::string> switches)
{
    // The program's own name goes first, as in any argument list.
    switches.insert(switches.begin(), ZDOSKEL_PROGRAM);
    // Configuration and data both lie under home_, so tests share no settings and TearDown()
    // removes everything at once.
    return terminal_session(24, 80, switches,
                            {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                             "XDG_DATA_HOME=" + home_ + "/data", "ZANDRELDIR=" ZDOSKEL_DATADIR});
}

std::string NetworkClient::server_list() const
{
    std::ifstream in(config_ + "servers.conf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void NetworkClient::answer(terminal_session &t, const std::string &question,
                           const std::string &text)
{
    // A failed ASSERT leaves only this function, not the test. A caller that must not go on wraps
    // the step in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(t.wait_for(question)) << t.screen();
    t.type(text + "\r");
}

void NetworkClient::add_server(terminal_session &t, int port, const std::string &user,
                               const std::string &password, bool new_account)
{
    ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
    t.type("c");
    ASSERT_TRUE(t.wait_for("Connect to which server?")) << t.screen();
    t.type("!");
    answer(t, "Hostname or IP address:", "127.0.0.1");
    answer(t, "Port number (0 = use default):", std::to_string(port));
    answer(t, "Username (new or existing account):", user);
    answer(t, "Password: (beware - it is transmitted in plain text)", password);
    // Gives an echo of the password time to arrive; without the pause the check below could pass
    // too early.
    t.settle();
    EXPECT_EQ(t.screen().find(password), std::string::npos) << "typed without echo";
    if (new_account) {
        answer(t, "Confirm password:", password);
        ASSERT_TRUE(t.wait_for("will be created for you.")) << t.screen();
        t.type("\r");
        answer(t, "(Optional) You may give an email address", "");
    }
    ASSERT_TRUE(t.wait_for("Server version: 4.3.0.4")) << t.screen();
}

void NetworkClient::log_in(terminal_session &t)
{
    ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
    t.type("c");
    ASSERT_TRUE(t.wait_for("Connect to which server?")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("Server version: 4.3.0.4")) << t.screen();
}

void NetworkClient::new_game(terminal_session &t)
{
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
    t.type("n");
    // A seeded game does not enter the score list, and asks first.
    ASSERT_TRUE(t.wait_until([&t] {
        return t.screen().find("Continue?") != std::string::npos ||
               t.screen().find("What is your name?") != std::string::npos;
    })) << t.screen();
    // The wait ended on one of two screens, and only the seeded game's question needs a y before
    // the name is asked.
    if (t.screen().find("Continue?") != std::string::npos)
        t.type("y");
    answer(t, "What is your name?", "Tester");
    ASSERT_TRUE(t.wait_for("Go well, ")) << t.screen();
    t.type(" ");
    ASSERT_TRUE(t.wait_for("welcome to Zandrel!")) << t.screen();
    // A --More-- may follow the welcome, and read_past_more() sees it only once it is drawn.
    t.settle();
    read_past_more(t);
}

void NetworkClient::watch_first_game(terminal_session &t)
{
    t.type("v");
    ASSERT_TRUE(t.wait_for("Pick a current game to watch")) << t.screen();
    // The title alone does not prove that the entries are drawn; the key a needs the first one to
    // be there.
    ASSERT_TRUE(t.wait_for("Tester")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("Tester, ")) << t.screen();
}

void NetworkClient::load_game(terminal_session &t)
{
    t.type("l");
    ASSERT_TRUE(t.wait_for("saved games")) << t.screen();
    ASSERT_TRUE(t.wait_for("Tester")) << t.screen();
    t.type("a");
    ASSERT_TRUE(t.wait_for("welcome back to Zandrel!")) << t.screen();
    t.settle();
}

void NetworkClient::play(terminal_session &t, const std::string &keys)
{
    // Keys go one at a time because a --More-- in the middle of a string would swallow the key
    // after it.
    for (char key : keys) {
        t.type(std::string(1, key));
        t.settle();
        read_past_more(t);
    }
}

void NetworkClient::finish_keys(terminal_session &t)
{
    t.type("S");
    ASSERT_TRUE(t.wait_for(stop_question)) << t.screen();
    t.type("n");
    ASSERT_TRUE(t.wait_until([&t] { return t.screen().find(stop_question) == std::string::npos; }))
        << t.screen();
    // The rest of the game's screen comes in the same write as the box's end.
    t.settle();
}

bool NetworkClient::read_until(terminal_session &t, const std::function<bool()> &done)
{
    // Ten prompts can be passed, with the eleventh round left to see done() hold. An eleventh
    // prompt makes the result false.
    for (int prompts = 0; prompts <= max_more_prompts; prompts++) {
        if (!t.wait_until([&] { return shows_more(t) || done(); }))
            return false;
        // A prompt counts before done(): even when both hold, the --More-- is dismissed first and
        // the condition is tested again.
        if (!shows_more(t))
            return true;
        // One key for each prompt: a second would go to whatever follows it.
        const std::string prompt = t.screen();
        t.type("\x1b");
        // Until the screen changes, the next round would take the old prompt for a new one and
        // send a second key.
        if (!t.wait_until([&] { return t.screen() != prompt; }))
            return false;
    }
    return false;
}

void NetworkClient::save_game(terminal_session &t)
{
    t.type("S");
    ASSERT_TRUE(t.wait_for(stop_question)) << t.screen();
    t.type("y");
    ASSERT_TRUE(t.wait_for("new game")) << t.screen();
}

void NetworkClient::close_list(terminal_session &t)
{
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("view a game")) << t.screen();
}

void NetworkClient::leave(terminal_session &t)
{
    t.type("q");
    ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
    // Sent only once the main menu shows, so the first q leaves the network menu and this one ends
    // the program.
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

int NetworkClient::turn(const terminal_session &t)
{
    const std::string status = t.row(t.rows() - 1);
    const size_t at = status.find("T:");
    // atoi stops at the first character that is no digit, so "T:120 " gives 120.
    return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 2);
}

std::vector<std::string> NetworkClient::game_screen(const terminal_session &t)
{
    std::vector<std::string> rows;
    // Leaves out row 0, the message row, so screens can be compared whatever message shows: 24
    // rows give 23 strings.
    for (int y = first_game_row; y < t.rows(); y++)
        rows.push_back(t.row(y));
    return rows;
}
