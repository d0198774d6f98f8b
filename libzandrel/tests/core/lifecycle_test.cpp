// The engine's lifecycle calls through the scripted client: the banner, the copied callback
// table and paths, the invalid-argument results, and game creation.

#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// These tests call the library the way a client does: initialise it, create a game in a file,
// perhaps play it, then look at the result code, the file and the engine's globals. SetUp and
// TearDown pair zd_lib_init with zd_lib_exit around each test. hero() supplies options that
// creation accepts, and a test overrides single choices to reach a refusal. game_data_left() then
// tells whether creation, accepted or refused, has left game memory behind.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    // A human male lawful Barbarian.
    static game_options hero(const char *name = "Tester")
    {
        // A choice set again later replaces the earlier one, so a test can write
        // hero().set_enum("role", knight) without building the options anew.
        game_options opts;
        opts.set_string("name", name)
            .set_enum("role", barbarian)
            .set_enum("race", 0)
            .set_enum("gender", 0)
            .set_enum("align", 0);
        return opts;
    }

    static constexpr int barbarian = 1;
    static constexpr int knight = 4;
    static constexpr int valkyrie = 11;

    static bool game_data_left()
    {
        // One level still held in any slot is enough; the object table, the current level and the
        // turn's strings are looked at only when all the slots are empty.
        for (struct level *lev : levels)
            if (lev)
                return true;
        return objects != nullptr || level != nullptr || turnstate.message_chain != nullptr;
    }

    script_client client;
};

TEST_F(Lifecycle, BannerIsThreeLinesThenNull)
{
    const char *const *banner = zd_get_copyright_banner();
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(banner[i], nullptr);
        EXPECT_GT(std::strlen(banner[i]), 0u);
    }
    // The null ends the list, so a client can print lines until it meets it.
    EXPECT_EQ(banner[3], nullptr);
}

TEST_F(Lifecycle, CallbackTableAndPathsAreCopied)
{
    zd_window_procs mine = script_client::procs();
    // paths holds pointers into these strings, so texts must not grow or shrink after they are
    // collected.
    std::vector<std::string> texts(client.paths(), client.paths() + PREFIX_COUNT);
    std::vector<const char *> paths;
    for (const std::string &text : texts)
        paths.push_back(text.c_str());
    zd_lib_init(&mine, paths.data());
    // With the table zeroed, a library that had kept only its address would find no callbacks
    // during the game below.
    std::memset(&mine, 0, sizeof mine);
    std::string expected = texts[DUMPPREFIX];
    // Same length, so the characters are overwritten in place, and a kept pointer would now read a
    // row of x.
    texts[DUMPPREFIX].assign(texts[DUMPPREFIX].size(), 'x');

    EXPECT_EQ(fqn_prefix[DUMPPREFIX], expected);
    game_file file(client);
    ASSERT_EQ(zd_create_game(file.fd(), hero().get()), ZDCREATE_OK);
    // An unknown command makes the engine send a message, which can arrive only through the copied
    // table.
    client.command("frobnicate");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    // The slots reached the client although its own table was wiped.
    EXPECT_THAT(client.messages_on(msgc_mispaste), Contains("Unrecognised command 'frobnicate'"));
}

TEST_F(Lifecycle, InvalidArgumentsAreRefused)
{
    // An open file without a game in it: its descriptor is valid, so playing it fails as a bad
    // file and not as bad arguments.
    game_file empty(client);
    EXPECT_EQ(zd_create_game(-1, hero().get()), ZDCREATE_INVALID);
    EXPECT_EQ(zd_create_game(-2, hero().get()), ZDCREATE_INVALID);
    EXPECT_EQ(zd_play_game(-1, FM_PLAY), ERR_BAD_ARGS);
    EXPECT_EQ(zd_play_game(-7, FM_WATCH), ERR_BAD_ARGS);
    EXPECT_EQ(zd_play_game(empty.fd(), FM_PLAY), ERR_BAD_FILE);
    // With no game running the exit is caught by its own checkpoint.
    EXPECT_EQ(zd_exit_game(EXIT_SAVE), 1);
    EXPECT_EQ(zd_exit_game(99), 1);
    // A refused call must neither reach the client nor write to the file.
    EXPECT_TRUE(client.calls().empty());
    EXPECT_EQ(empty.contents(), "");
}

TEST_F(Lifecycle, CreationWritesHeaderAndOneSnapshotAndKeepsNothing)
{
    game_file file(client);
    EXPECT_EQ(zd_create_game(file.fd(), hero().get()), ZDCREATE_OK);
    std::string log = file.contents();
    // Three header lines and the first snapshot.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
    EXPECT_EQ(log.rfind("DIRURA save 00000001 3.000.004\n", 0), 0u);
    // The line after the break found here must open with '*'. Were there no such break, find would
    // give npos, npos + 1 would wrap to 0, and the check would fail on the 'D' of the header.
    EXPECT_EQ(log[log.find('\n', 110) + 1], '*');
    // Creation frees the game before it returns, so the status on the next line has to come from
    // the file.
    EXPECT_FALSE(game_data_left());
    EXPECT_EQ(zd_get_savegame_status(file.fd(), nullptr), LS_SAVED);
}

TEST_F(Lifecycle, RefusedCreationLeaksNothingAndTheNextOneWorks)
{
    struct refused_case {
        const char *what;
        game_options opts;
    };
    // Only the name is set; role, race, gender and alignment are left unchosen.
    game_options unchosen;
    unchosen.set_string("name", "Tester");
    refused_case cases[] = {
        {"no role chosen", unchosen},
        {"race the role refuses", hero().set_enum("role", knight).set_enum("race", 1)},
        {"gender the role refuses", hero().set_enum("role", valkyrie).set_enum("align", 1)},
        {"alignment the role refuses", hero().set_enum("role", knight).set_enum("align", 2)},
        {"no name", hero("")},
        {"seed text", hero().set_string("seed", "not a seed text!")},
    };
    for (refused_case &c : cases) {
        SCOPED_TRACE(c.what);
        game_file file(client);
        EXPECT_EQ(zd_create_game(file.fd(), c.opts.get()), ZDCREATE_INVALID);
        EXPECT_FALSE(game_data_left());
        // The file must still be empty, because the next creation uses the same one and has to
        // succeed.
        EXPECT_EQ(file.contents(), "");
        EXPECT_EQ(zd_create_game(file.fd(), hero().get()), ZDCREATE_OK);
        EXPECT_FALSE(game_data_left());
    }
}

TEST_F(Lifecycle, CallersOptionsWinOverDefaultsInOrder)
{
    game_file file(client);
    // Only a Valkyrie refuses a male hero.
    EXPECT_EQ(zd_create_game(file.fd(),
                             hero().set_enum("role", valkyrie).set_enum("role", knight).get()),
              ZDCREATE_OK);
    // The same two roles the other way round: now the Valkyrie is set last and wins, and the male
    // hero is refused.
    EXPECT_EQ(zd_create_game(file.fd(),
                             hero().set_enum("role", knight).set_enum("role", valkyrie).get()),
              ZDCREATE_INVALID);
}

TEST_F(Lifecycle, ModeNamesAnUnnamedHero)
{
    struct mode_case {
        int mode;
        const char *name;
        const char *expected;
    };
    // Wizard mode replaces whatever name was given, while explore mode only fills in a missing
    // one.
    constexpr mode_case cases[] = {
        {MODE_WIZARD, "", "wizard"},
        {MODE_WIZARD, "Someone", "wizard"},
        {MODE_EXPLORE, "", "explorer"},
        {MODE_EXPLORE, "Someone", "Someone"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.expected);
        game_file file(client);
        EXPECT_EQ(zd_create_game(file.fd(), hero(c.name).set_enum("mode", c.mode).get()),
                  ZDCREATE_OK);
        // The hero's name can still be read from the global record after creation has freed the
        // levels and objects.
        EXPECT_STREQ(u.uplname, c.expected);
    }
}

}  // namespace
