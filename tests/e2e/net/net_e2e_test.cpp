// The client on a game server: adding a server to the list, checking the account, logging
// in, the network menu, and the list file with its protected password. The loopback server
// answers the client's queries with the local engine's own commands and symbols.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "terminal.h"
#include "test_server.h"
#include "common_options.h"
#include "zandrel.h"

namespace {

json_t *symdefs(const zd_symdef *table, int count)
{
    json_t *array = json_array();
    for (int i = 0; table && i < count; i++)
        json_array_append_new(array, json_pack("[s,i,i]", table[i].symname ? table[i].symname : "",
                                               table[i].ch, table[i].color));
    return array;
}

// The engine's drawing information as the server sends it.
json_ref drawing_reply()
{
    const zd_drawing_info *d = zd_get_drawing_info();
    return json_ref(json_pack(
        "{s:{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o}}",
        "get_drawing_info", "num_bgelements", d->num_bgelements, "num_traps", d->num_traps,
        "num_objects", d->num_objects, "num_monsters", d->num_monsters, "num_warnings",
        d->num_warnings, "num_expltypes", d->num_expltypes, "num_zaptypes", d->num_zaptypes,
        "num_effects", d->num_effects, "feature_offset", d->bg_feature_offset, "bgelements",
        symdefs(d->bgelements, d->num_bgelements), "traps", symdefs(d->traps, d->num_traps),
        "objects", symdefs(d->objects, d->num_objects), "monsters",
        symdefs(d->monsters, d->num_monsters), "warnings", symdefs(d->warnings, d->num_warnings),
        "expltypes", symdefs(d->expltypes, d->num_expltypes), "zaptypes",
        symdefs(d->zaptypes, d->num_zaptypes), "effects", symdefs(d->effects, d->num_effects),
        "explsyms", symdefs(d->explsyms, 9), "zapsyms", symdefs(d->zapsyms, 4), "swallowsyms",
        symdefs(d->swallowsyms, 8), "invis", symdefs(d->invis, 1)));
}

json_ref commands_reply()
{
    int count = 0;
    const zd_cmd_desc *cmds = zd_get_commands(&count);
    json_t *list = json_array();
    for (int i = 0; i < count; i++)
        json_array_append_new(list, json_pack("{s:s,s:s,s:i,s:i,s:i}", "name", cmds[i].name,
                                              "desc", cmds[i].desc, "def", cmds[i].defkey,
                                              "alt", cmds[i].altkey, "flags", cmds[i].flags));
    return json_ref(json_pack("{s:{s:o}}", "get_commands", "cmdlist", list));
}

json_t *choices(const zd_listitem *items, int count)
{
    json_t *array = json_array();
    for (int i = 0; items && i < count; i++)
        json_array_append_new(array, json_pack("{s:i,s:s}", "id", items[i].id, "txt",
                                               items[i].caption));
    return array;
}

// The value and limits of one option in the server's form.
void option_value(const zd_option_desc &o, json_t **value, json_t **desc)
{
    switch (o.type) {
    case OPTTYPE_BOOL:
        *value = json_integer(o.value.b);
        *desc = json_object();
        return;
    case OPTTYPE_INT:
        *value = json_integer(o.value.i);
        *desc = json_pack("{s:i,s:i}", "max", o.i.max, "min", o.i.min);
        return;
    case OPTTYPE_ENUM:
        *value = json_integer(o.value.e);
        *desc = choices(o.e.choices, o.e.numchoices);
        return;
    case OPTTYPE_STRING:
        *value = json_string(o.value.s ? o.value.s : "");
        *desc = json_integer(o.s.maxlen);
        return;
    case OPTTYPE_AUTOPICKUP_RULES:
        *value = json_array(); // the engine starts without rules
        *desc = choices(o.a.classes, o.a.numclasses);
        return;
    }
}

// The engine's game options as the server sends them.
json_ref options_reply()
{
    zd_option_desc *options = zd_get_options();
    json_t *list = json_array();
    for (const zd_option_desc *o = options; o && o->name; o++) {
        json_t *value = nullptr, *desc = nullptr;
        option_value(*o, &value, &desc);
        json_array_append_new(list, json_pack("{s:s,s:s,s:s,s:i,s:o,s:o,s:i}", "name", o->name,
                                              "group", o->group, "helptxt", o->helptxt, "type",
                                              o->type, "value", value, "desc", desc, "birth",
                                              o->birth_option));
    }
    zdlib_free_optlist(options);
    return json_ref(json_pack("{s:{s:o}}", "get_options", "options", list));
}

// Serves connections until stopped: the connection test is refused as an unknown account, the
// password "old" as a wrong one, every other login succeeds, and queries get the engine's
// answers.
void serve(test_server &s, const std::atomic<bool> &stop, std::vector<json_ref> &logins)
{
    const json_ref drawing = drawing_reply(), commands = commands_reply(),
                   options = options_reply();
    while (!stop) {
        if (!s.incoming(100) || !s.accept())
            continue;
        std::string name;
        while (json_ref value = s.receive(name)) {
            if (name == "auth" || name == "register") {
                const char *user = json_string_value(json_object_get(value.get(), "username"));
                const char *pass = json_string_value(json_object_get(value.get(), "password"));
                const int result = !user || !user[0] ? 1 : pass && !strcmp(pass, "old") ? 2 : 3;
                logins.push_back(std::move(value));
                s.send(json_ref(json_pack("{s:{s:i,s:[i,i,i]}}", name.c_str(), "return", result,
                                          "version", 4, 3, 2)));
            } else if (name == "shutdown") {
                s.send("{'shutdown': {}}");
                break;
            } else if (name == "get_drawing_info") {
                s.send(drawing);
            } else if (name == "get_commands") {
                s.send(commands);
            } else if (name == "get_options") {
                s.send(options);
            } else {
                ADD_FAILURE() << "unexpected request " << name;
                break;
            }
        }
        s.drop();
    }
}

class NetworkGame : public testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/net_e2e_XXXXXX";
        home_ = mkdtemp(tmpl);
        config_ = home_ + "/config/ZandrelOskel/";
        ASSERT_EQ(system(("mkdir -p '" + config_ + "'").c_str()), 0);
        write_ui_options("networkmotd=\"off\"\n");
    }
    void write_ui_options(const std::string &more)
    {
        std::ofstream(config_ + "ZDOUI.conf") << "tileset=\"textascii\"\n" << more;
    }
    void TearDown() override { EXPECT_EQ(system(("rm -rf '" + home_ + "'").c_str()), 0); }

    terminal_session start()
    {
        return terminal_session(24, 80, {ZDOSKEL_PROGRAM},
                                {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                                 "XDG_DATA_HOME=" + home_ + "/data",
                                 "ZANDRELDIR=" ZDOSKEL_DATADIR});
    }

    void answer(terminal_session &t, const char *question, const std::string &text)
    {
        ASSERT_TRUE(t.wait_for(question)) << t.screen();
        t.type(text + "\r");
    }

    // Leaves the network menu and then the program from the main menu.
    static void leave(terminal_session &t)
    {
        t.type("q");
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        t.type("q");
        EXPECT_EQ(t.wait_exit(), 0);
    }

    std::string server_list() const
    {
        std::ifstream in(config_ + "servers.conf", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string home_, config_;
};

TEST_F(NetworkGame, AnAddedServerIsLoggedInToAndKeptWithItsPasswordProtected)
{
    test_server server;
    std::atomic<bool> stop = false;
    std::vector<json_ref> logins;
    server.run([&](test_server &s) { serve(s, stop, logins); });
    {
        terminal_session t = start();
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        t.type("c");
        ASSERT_TRUE(t.wait_for("Connect to which server?")) << t.screen();
        t.type("!");
        answer(t, "Hostname or IP address:", "127.0.0.1");
        answer(t, "Port number (0 = use default):", std::to_string(server.port()));
        answer(t, "Username (new or existing account):", "zed");
        answer(t, "Password: (beware - it is transmitted in plain text)", "s3cret");
        ASSERT_TRUE(t.wait_for("zed on 127.0.0.1:")) << t.screen();
        EXPECT_TRUE(t.wait_for("Server version: 4.4.3.2")) << t.screen();
        EXPECT_NE(t.screen().find("account settings"), std::string::npos) << t.screen();
        t.type("q");
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        // The listed server logs in with the password read back from the list.
        t.type("c");
        ASSERT_TRUE(t.wait_for("zed on 127.0.0.1:" + std::to_string(server.port()))) << t.screen();
        t.type("a");
        ASSERT_TRUE(t.wait_for("Server version: 4.4.3.2")) << t.screen();
        leave(t);
    }
    stop = true;
    server.finish();

    // The connection test (no account), the account check, the login and the second login.
    ASSERT_EQ(logins.size(), 4u);
    EXPECT_STREQ(json_string_value(json_object_get(logins[0].get(), "username")), "");
    for (size_t i = 1; i < logins.size(); i++) {
        EXPECT_STREQ(json_string_value(json_object_get(logins[i].get(), "username")), "zed");
        EXPECT_STREQ(json_string_value(json_object_get(logins[i].get(), "password")), "s3cret");
    }

    const std::string path = config_ + "servers.conf";
    const std::string content = server_list();
    const std::string prefix = "127.0.0.1\t" + std::to_string(server.port()) + "\temVk\t!";
    EXPECT_EQ(content.rfind(prefix, 0), 0u) << content;
    EXPECT_EQ(content.find("czNjcmV0"), std::string::npos) << "the password is not stored plain";
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(NetworkGame, AWrongPasswordIsAskedAgainAndTheNewOneKeptProtected)
{
    test_server server;
    std::atomic<bool> stop = false;
    std::vector<json_ref> logins;
    server.run([&](test_server &s) { serve(s, stop, logins); });
    // A list written in the plain form: user "zed" and password "old" in base64.
    const std::string path = config_ + "servers.conf";
    std::ofstream(path) << "127.0.0.1\t" << server.port() << "\temVk\tb2xk\n";
    {
        terminal_session t = start();
        ASSERT_TRUE(t.wait_for("connect to server")) << t.screen();
        t.type("c");
        ASSERT_TRUE(t.wait_for("zed on 127.0.0.1:" + std::to_string(server.port()))) << t.screen();
        t.type("a");
        ASSERT_TRUE(t.wait_for("Authentication failed: Wrong password.")) << t.screen();
        t.type("\r");
        answer(t, "Password:", "new");
        ASSERT_TRUE(t.wait_for("Server version: 4.4.3.2")) << t.screen();
        leave(t);
    }
    stop = true;
    server.finish();
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_STREQ(json_string_value(json_object_get(logins[0].get(), "password")), "old");
    EXPECT_STREQ(json_string_value(json_object_get(logins[1].get(), "password")), "new");
    const std::string content = server_list();
    EXPECT_EQ(content.rfind("127.0.0.1\t" + std::to_string(server.port()) + "\temVk\t!", 0), 0u)
        << content;
    EXPECT_EQ(content.find("bmV3"), std::string::npos) << "the new password is kept protected";
}

TEST_F(NetworkGame, TheMessageOfTheDayIsShownOnceAskedFor)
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
