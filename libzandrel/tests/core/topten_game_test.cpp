// A game played to its end through the scripted client writes every score file,
// the live log and the dump in their exact line forms, and the list handed to
// the client places it.

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <dirent.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encumbrance.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "mkobj.h"
#include "objclass.h"
#include "script_client.h"
#include "terrain.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Plays one short game to the hero's death before each test and then reads back what the engine
// left in the client's folder. The account name, the character name and the noted event carry a
// TAB or a comma, so the tests can see how each file treats a separator. Text flows from read
// through lines_of to fields_of and keys_of, which split it without changing it. The last test
// asks the still initialised library for the score list, once on the game's own record and once on
// a longer one written in its place.
constexpr uint32_t lava_trap = 3;

// Only text closed by a newline becomes a line. For "a\nb" the result is {"a"}, start stops at 2
// while the size is 3, and the expectation fails. Empty text gives an empty list and passes, so
// callers check the number of lines themselves.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "a line without its newline";
    return lines;
}

// A line with n tabs gives n + 1 fields, empty ones included, so positions can be compared with
// the key list.
std::vector<std::string> fields_of(const std::string &line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Cuts at the first '=' of a field, so a value may hold more of them; a field without one is kept
// whole.
std::vector<std::string> keys_of(const std::string &line)
{
    std::vector<std::string> keys;
    for (const std::string &field : fields_of(line))
        keys.push_back(field.substr(0, field.find('=')));
    return keys;
}

class ScoreFilesOfAGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("ZD4SERVERUSER", "account\tname", 1);
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts;
        opts.set_string("name", "Ann,Tab").set_enum("role", 1).set_enum("race", 0);
        opts.set_enum("gender", 1).set_enum("align", 0);
        // A failed assertion here ends SetUp and skips the test body, so the panic log is added to
        // the message while the folder still exists.
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << read("paniclog");
        // Before the first command a live event is noted, the hero takes up an
        // empty ice box and sinks into lava.
        client.on_command_request([] {
            addinv(mksobj(level, ICE_BOX, false, false, rng_main));
            historic_event(false, true, "stepped into\tthe lava.");
            level->locations[u.ux][u.uy].typ = LAVAPOOL;
            // The count works only together with the lava under the hero, since on plain floor it
            // would be dropped. At 1 it is so low that the single "wait" below ends the game.
            u.utrap = 1;
            u.utraptype = lava_trap;
        });
        client.command("wait");
        ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);
    }
    void TearDown() override
    {
        zd_lib_exit();
        // The variable belongs to the whole process and would otherwise reach the tests that run
        // after this one.
        unsetenv("ZD4SERVERUSER");
    }

    // A missing file reads as an empty string, which lines_of turns into no lines, so the size
    // checks of the tests report it.
    std::string read(const std::string &name) const
    {
        std::ifstream in(client.folder() + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names come in directory order, unsorted. A name equal to the suffix does not count, and
    // a folder that cannot be opened gives an empty list.
    std::vector<std::string> files_ending(const std::string &suffix) const
    {
        std::vector<std::string> names;
        DIR *dir = opendir(client.folder().c_str());
        while (dirent *e = dir ? readdir(dir) : nullptr) {
            std::string name = e->d_name;
            if (name.size() > suffix.size() && name.ends_with(suffix))
                names.push_back(name);
        }
        if (dir)
            closedir(dir);
        return names;
    }

    // Must stay ahead of file, which is built from it and destroyed before it.
    script_client client;
    game_file file{client};
};

// The pattern has to match the whole line. Points, hit points, dates and turns stay open because
// they vary with the run, and so does the alignment, while the dungeon, both levels and the name
// are fixed.
const char record_form[] =
    R"(3\.0\.4 -?[0-9]+ 0 1 1 -?[0-9]+ [0-9]+ 1 20[0-9]{6} 20[0-9]{6} 1 [0-9]+ 6 )"
    R"(Bar Hum Fem (Law|Neu|Cha) Ann_Tab,[^,\t]*molten lava)";

TEST_F(ScoreFilesOfAGame, RecordAndLogfileHoldTheSameLineWithTheCommaReplaced)
{
    std::vector<std::string> record = lines_of(read("record"));
    ASSERT_THAT(record, SizeIs(1));
    EXPECT_THAT(record[0], MatchesRegex(record_form));
    EXPECT_THAT(lines_of(read("logfile")), ElementsAre(record[0]));
}

TEST_F(ScoreFilesOfAGame, XlogfileHasEveryFieldInOrder)
{
    std::vector<std::string> lines = lines_of(read("xlogfile"));
    ASSERT_THAT(lines, SizeIs(1));
    // The indices below count from 0 in this list: rngseed is 13, dumplog 21, starttimeus 30,
    // gender0 34. A key added in the middle shifts those after it.
    EXPECT_THAT(keys_of(lines[0]),
                ElementsAre("version", "variant", "versionstring", "points", "deathdnum",
                            "deathlev", "maxlvl", "hp", "maxhp", "deaths", "deathdate", "birthdate",
                            "uid", "rngseed", "role", "race", "gender", "align", "name", "charname",
                            "death", "dumplog", "conduct", "birthoption", "extrinsic", "intrinsic",
                            "temporary", "turns", "event", "carried", "starttimeus", "endtimeus",
                            "starttime", "endtime", "gender0", "align0", "xplevel", "exp", "mode"));
    std::vector<std::string> f = fields_of(lines[0]);
    EXPECT_EQ(f[0], "version=3.0.4");
    EXPECT_EQ(f[2],
              "versionstring=Linux Zandrel Oskel tty version 4.3.0.4 (tarball) - last "
              "build Sat Apr 07 10:23:46 2018.");
    EXPECT_THAT(f[13], MatchesRegex("rngseed=[A-Za-z0-9+/_-]{16}"));
    EXPECT_EQ(f[18],
              "name=account_name"); // a TAB of the account name cannot split a field
    // The comma stays here, unlike in the record, because fields of this file are divided by tabs.
    EXPECT_EQ(f[19], "charname=Ann,Tab");
    EXPECT_THAT(f[20], MatchesRegex("death=.*molten lava"));
    EXPECT_THAT(f[21], MatchesRegex("dumplog=.*, Ann,Tab-Bar-Hum-Fem-[A-Z][a-z]{2}, died\\.txt"));
    EXPECT_THAT(f[24], MatchesRegex("extrinsic=0x[0-9a-f]{18}"));
    EXPECT_THAT(f[30], MatchesRegex("starttimeus=[0-9]{16,}"));
    EXPECT_EQ(f[34], "gender0=Fem");
    EXPECT_EQ(f.back(), "mode=normal");
}

TEST_F(ScoreFilesOfAGame, LivelogLineCarriesTheEventWithItsTabReplaced)
{
    std::vector<std::string> lines = lines_of(read("livelog"));
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(keys_of(lines[0]),
                ElementsAre("version", "variant", "player", "charname", "turns", "depth",
                            "historic_event", "eventdate", "uid", "role", "race", "gender", "align",
                            "birthdate", "starttime", "eventtime", "xplevel", "mode"));
    std::vector<std::string> f = fields_of(lines[0]);
    EXPECT_EQ(f[2], "player=account_name");
    // The event was noted before the first command was carried out, hence turn 1.
    EXPECT_EQ(f[4], "turns=1");
    EXPECT_EQ(f[6], "historic_event=stepped into_the lava.");
}

TEST_F(ScoreFilesOfAGame, DumpFileHasTheHeaderTheListsAndTheFinalStatus)
{
    std::vector<std::string> dumps = files_ending(", died.txt");
    ASSERT_THAT(dumps, SizeIs(1));
    EXPECT_THAT(dumps[0],
                MatchesRegex("20[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{2}_[0-9]{2}_[0-9]{2}, "
                             "Ann,Tab-Bar-Hum-Fem-[A-Z][a-z]{2}, died\\.txt"));
    std::vector<std::string> lines = lines_of(read(dumps[0]));
    ASSERT_GT(lines.size(), 40u);
    EXPECT_THAT(lines[0], MatchesRegex("Ann,Tab, (lawful|neutral|chaotic) female human Barbarian"));
    const std::string text = read(dumps[0]);
    EXPECT_THAT(text, HasSubstr("\n  Experience level: 1\n  Strength: "));
    // The match covers the whole dump, so the pattern needs a part on both sides that runs across
    // lines.
    EXPECT_THAT(text,
                MatchesRegex("(.|\n)*\nDungeon seed: [A-Za-z0-9+/_-]{16}\nGame ID: "
                             "Ann,Tab_[0-9]+\n\n(.|\n)*"));
    EXPECT_THAT(text, HasSubstr("\nLatest messages:\n"));
    EXPECT_THAT(text, HasSubstr("\nFinal status:\n"));
    // A Barbarian starts at Basic in bare-handed combat.
    EXPECT_THAT(text, MatchesRegex("(.|\n)*\nYour skills at the end:\n  Miscellaneous Skills\n"
                                   "   bare handed combat +\\[Basic\\]\n(.|\n)*"));
    EXPECT_THAT(text,
                HasSubstr("On T:1 you stepped into")); // the history, as a menu
    // An empty container is a line of the listing, told on the screen only by the
    // disclosure the player asked for; a list that asks for a choice leaves no
    // reminder.
    const size_t latest_at = text.find("\nLatest messages:\n");
    EXPECT_THAT(text.substr(0, latest_at), HasSubstr("\nThe ice box is empty.\n"));
    const std::string latest = text.substr(latest_at);
    // Equal first and last positions mean that the word occurs at most once; with no occurrence
    // both are npos and the check passes too.
    EXPECT_EQ(latest.find("empty"), latest.rfind("empty"));
    EXPECT_THAT(latest, Not(HasSubstr("<Dungeon overview")));
    EXPECT_THAT(client.messages(), Contains("The ice box is empty.").Times(1));
    // The diverted lists went into the file, not to the client.
    for (const callback_record *menu : client.calls_to(slot::display_menu))
        EXPECT_NE(menu->text, "History has recorded:");
}

TEST_F(ScoreFilesOfAGame, ListPlacesTheGameAndTheEntriesAroundIt)
{
    char status[128];
    int count = 0;
    zd_topten_entry *list = zd_get_topten(&count, status, nullptr, 10, 2, 0);
    // The only entry belongs both to the top ten and to the places around the game, yet it is
    // listed once.
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(status, "You made the top ten list!");
    EXPECT_TRUE(list[0].highlight);
    EXPECT_STREQ(list[0].plrole, "Barbarian");
    EXPECT_STREQ(list[0].plgend, "female");
    EXPECT_THAT(std::string(list[0].entrytxt),
                MatchesRegex("Ann_Tab Bar-Hum-Fem-[A-Z][a-z]{2} died in The Halls of Zaduzi on "
                             "level 1\\.  .*[Mm]olten lava\\."));

    // The game's line in 50th place among 59 others: places 1 to 10 and 48 to 52
    // are listed.
    const std::string own = lines_of(read("record"))[0];
    std::string record;
    for (int i = 0; i < 59; i++) {
        // Rows 0 to 48 get 100000 down to 99952 points and the last ten get 0. The game's line
        // follows row 48, so 49 rows stand above it.
        const int points = i < 49 ? 100000 - i : 0;
        record += "3.0.4 " + std::to_string(points) +
            " 0 3 3 0 10 0 20180101 20180101 1 50 0 Val Dwa Fem Law Other" + std::to_string(i) +
            ",killed by a newt\n";
        if (i == 48)
            record += own + "\n";
    }
    // The temporary stream is closed at the end of this statement, so the whole record is on disk
    // before the next call reads it.
    std::ofstream(client.folder() + "/record", std::ios::binary) << record;
    list = zd_get_topten(&count, status, nullptr, 10, 2, 0);
    std::vector<int> ranks;
    for (int i = 0; i < count; i++)
        ranks.push_back(list[i].rank);
    EXPECT_THAT(ranks, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 48, 49, 50, 51, 52));
    // Ten top places and ranks 48 and 49 come first, which puts rank 50 at index 12.
    EXPECT_TRUE(list[12].highlight);
    EXPECT_STREQ(status, "You reached the 50th place on the score list.");
}

} // namespace
