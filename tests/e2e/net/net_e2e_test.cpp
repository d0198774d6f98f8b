// Logging in to the test game server: adding a server to the list, checking and registering
// an account, a wrong password asked again, and the list file with its sealed password. No
// password is ever shown or written anywhere in the clear.
#include "client_fixture.h"
#include "game_server.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace {

using ServerLogin = NetworkClient;

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files under folder that hold text.
std::vector<std::string> files_holding(const std::string &folder, const std::string &text)
{
    std::vector<std::string> found;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() &&
            read_file(entry.path()).find(text) != std::string::npos)
            found.push_back(entry.path());
    return found;
}

TEST_F(ServerLogin, ARegisteredAccountLogsInAgainWithItsPasswordSealed)
{
    game_server server;
    {
        terminal_session t = start();
        ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
        // The menu's title names the port as the server list does.
        EXPECT_TRUE(t.wait_for("zed on 127.0.0.1:" + std::to_string(server.port()) + ":"))
            << t.screen();
        EXPECT_NE(t.screen().find("account settings"), std::string::npos) << t.screen();
        t.type("q");
        // The listed server logs in with the password read back from the list.
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        t.type("c");
        ASSERT_TRUE(t.wait_for("zed on 127.0.0.1:" + std::to_string(server.port())))
            << t.screen();
        t.type("a");
        ASSERT_TRUE(t.wait_for("Server version: 4.3.0.4")) << t.screen();
        EXPECT_EQ(t.screen().find("s3cret"), std::string::npos) << t.screen();
        leave(t);
    }
    // The server registered the account with the password typed.
    EXPECT_NE(read_file(server.scratch() + "/accounts").find("zed\ts3cret\t"), std::string::npos);

    const std::string content = server_list();
    const std::string prefix = "127.0.0.1\t" + std::to_string(server.port()) + "\temVk\t!";
    EXPECT_EQ(content.rfind(prefix, 0), 0u) << content;
    struct stat st;
    ASSERT_EQ(stat((config_ + "servers.conf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Neither the password nor its plain base64 form is in any file of the player's, nor in
    // the trouble log.
    for (const char *form : {"s3cret", "czNjcmV0"}) {
        EXPECT_EQ(files_holding(home_, form), std::vector<std::string>()) << form;
        EXPECT_EQ(read_file(ZDOSKEL_DATADIR "/paniclog").find(form), std::string::npos);
    }
}

TEST_F(ServerLogin, AWrongPasswordIsAskedAgainAndTheNewOneKeptSealed)
{
    game_server server;
    std::ofstream(server.scratch() + "/accounts") << "zed\tnew\t\n";
    // A list written in the plain form: user "zed" and password "old" in base64.
    std::ofstream(config_ + "servers.conf") << "127.0.0.1\t" << server.port() << "\temVk\tb2xk\n";
    {
        terminal_session t = start();
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        t.type("c");
        ASSERT_TRUE(t.wait_for("zed on 127.0.0.1:" + std::to_string(server.port())))
            << t.screen();
        t.type("a");
        ASSERT_TRUE(t.wait_for("Authentication failed: Wrong password.")) << t.screen();
        t.type("\r");
        answer(t, "Password:", "new");
        ASSERT_TRUE(t.wait_for("Server version: 4.3.0.4")) << t.screen();
        leave(t);
    }
    const std::string content = server_list();
    EXPECT_EQ(content.rfind("127.0.0.1\t" + std::to_string(server.port()) + "\temVk\t!", 0), 0u)
        << content;
    EXPECT_EQ(content.find("bmV3"), std::string::npos) << "the new password is kept sealed";
}

TEST_F(ServerLogin, AChangedPasswordIsTheOneTheNextLoginUses)
{
    game_server server;
    {
        terminal_session t = start();
        ASSERT_NO_FATAL_FAILURE(add_server(t, server.port(), "zed", "s3cret", true));
        t.type("a");
        ASSERT_TRUE(t.wait_for("Account settings:")) << t.screen();
        t.type("p");
        answer(t, "Current password:", "s3cret");
        answer(t, "New password: (Beware - it is transmitted in plain text)", "n3wer");
        answer(t, "Confirm password:", "n3wer");
        ASSERT_TRUE(t.wait_for("Account settings:")) << t.screen();
        t.type("x");
        ASSERT_TRUE(t.wait_for("view a game")) << t.screen();
        leave(t);
    }
    EXPECT_NE(read_file(server.scratch() + "/accounts").find("zed\tn3wer\t"), std::string::npos);
    EXPECT_EQ(server_list().find("bjN3ZXI="), std::string::npos) << "kept sealed";
    terminal_session t = start();
    ASSERT_NO_FATAL_FAILURE(log_in(t));
    leave(t);
}

TEST_F(ServerLogin, TheMessageOfTheDayIsShownOnceAskedFor)
{
    write_ui_options("");
    {
        terminal_session t = start();
        ASSERT_TRUE(t.wait_for("Yes, I'd like announcements and gameplay tips")) << t.screen();
        EXPECT_NE(t.screen().find("There is no Message of the Day server available."),
                  std::string::npos)
            << t.screen();
        t.type("y");
        t.settle();
        EXPECT_NE(t.screen().find("There is no Message of the Day server available."),
                  std::string::npos)
            << t.screen();
        EXPECT_EQ(t.screen().find("Yes, I'd like"), std::string::npos) << t.screen();
        t.type("\x1b");
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        t.type("q");
        EXPECT_EQ(t.wait_exit(), 0);
    }
    // The answer was kept: the next start shows the message without asking.
    terminal_session t = start();
    ASSERT_TRUE(t.wait_for("There is no Message of the Day server available.")) << t.screen();
    EXPECT_EQ(t.screen().find("Yes, I'd like"), std::string::npos) << t.screen();
    t.type("\x1b");
    ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

} // namespace
