// The spoiler pages and the chat-bot species file: what a few species and objects look like
// on them, the game's own appearances, attacks as text, and files that are locked, stale or
// cannot be written.

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "files.h"
#include "messages.h"
#include "object_fixture.h"
#include "permonst.h"
#include "spoiler.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// These tests run the whole spoiler generator into a scratch folder, then read the written files
// back and compare fragments of their text. The fixture points the score prefix at that folder and
// turns on debug mode; the generator reports through debug messages, which the tests read from the
// recording client. Later tests disturb the output first, with a lock, an old long file or a
// folder that does not exist, and check which pages and messages still appear. One test bypasses
// the files and formats single attacks directly.
class spoilers : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        flags.debug = true;  // the pages are a debug-mode command
        folder_ = client.folder();
        // The prefix table stores a raw pointer into folder_, so the string must not be changed or
        // destroyed while the entry is set. The teardown clears the entry before the fixture and
        // its string go away.
        fqn_prefix[SCOREPREFIX] = folder_.data();
    }
    void TearDown() override
    {
        fqn_prefix[SCOREPREFIX] = nullptr;
        object_fixture::TearDown();
    }

    // A file that cannot be opened yields an empty string, the same as an empty file, so a test
    // that expects "" cannot tell the two apart.
    std::string page(const std::string &name) const
    {
        std::ifstream in(folder_ + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> debug_lines() const { return client.messages_on(msgc_debug); }

    // The search resumes one character after each hit, so overlapping matches count separately:
    // "aa" occurs twice in "aaa".
    static size_t count(const std::string &text, const std::string &what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            n++;
        return n;
    }

    std::string folder_;
};

TEST_F(spoilers, EveryFileIsWrittenAndReported)
{
    makespoilers();
    for (const char *name :
         {"weapon-spoiler.html", "armor-spoiler.html", "artifact-spoiler.html",
          "objects-spoiler.html", "monster-spoiler.html", "players.html", "index.html"}) {
        // Names the file in a failure message, since the loop runs the same checks on each page.
        SCOPED_TRACE(name);
        const std::string text = page(name);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test that does not scan the whole page.
        EXPECT_EQ(text.rfind("<html><head><title>Zandrel Oskel ", 0), 0u);
        EXPECT_THAT(text, HasSubstr("<span class=\"versionnumber\">4.3.0.4</span>"));
    }
    EXPECT_THAT(debug_lines(), Contains("Spoiler HTML files generated."));
    EXPECT_THAT(debug_lines(), Contains("YAML for Pinobot generated: Pinobot_zk_Oskel.yaml"));
    EXPECT_THAT(page("index.html"), HasSubstr("<a href=\"players.html#role\">Roles</a>"));
}

TEST_F(spoilers, TheGiantAntInTheChatBotFile)
{
    makespoilers();
    const std::string yaml = page("Pinobot_zk_Oskel.yaml");
    EXPECT_EQ(yaml.rfind("variant: \"Oskel\"\nprefix: \"zk\"\n\nmonsters:\n", 0), 0u);
    const std::string ant = " - name: \"giant ant\"\n"
                            "   symbol: \"a\"\n"
                            "   base-level: 2\n"
                            "   difficulty: 4\n"
                            "   speed: 18\n"
                            "   ac: 3\n"
                            "   mr: 0\n"
                            "   alignment: 0\n"
                            "   generates:\n"
                            "    - zuvizade\n"
                            "    - dungeons\n"
                            "   leaves-corpse: Yes\n"
                            "   not-generated-normally: No\n"
                            "   appears-in-small-groups: Yes\n"
                            "   appears-in-large-groups: No\n"
                            "   genocidable: Yes\n"
                            "   attacks: [[AtBite, AdPhys, 1, 4]]\n"
                            "   skills: []\n"
                            "   weight: 10\n"
                            "   nutrition: 10\n"
                            "   size: tiny\n"
                            "   resistances:\n"
                            "   conferred:\n"
                            // A tiny species passes iron bars.
                            "   flags: [FlNoHands, FlAnimal, FlOviparous, FlCarnivore, FlHostile, "
                            "FlPassesBars]\n"
                            "   color: Brown\n"
                            "\n - name: \"killer bee\"\n";
    // Putting the list heading in front of the ant pins it as the first species, and the killer
    // bee line at the end of the text pins that nothing more follows the colour.
    EXPECT_THAT(yaml, HasSubstr("monsters:\n" + ant));
    // A unique species names only that; the list of names closes the file.
    const size_t rider = yaml.find(" - name: \"Death\"\n");
    // Without this stop a missing entry would make substr throw on npos instead of giving a
    // readable failure.
    ASSERT_NE(rider, std::string::npos);
    // The window of 400 characters keeps the match near the start of this entry, so another unique
    // species further on cannot satisfy it.
    EXPECT_THAT(yaml.substr(rider, 400),
                HasSubstr("   generates:\n    - unique\n   leaves-corpse:"));
    const std::string last = std::string("\"") + mons[num_species - 1].mname + "\"]\n\n";
    // The sizes are unsigned, so subtracting from a shorter text would wrap to a huge offset. The
    // same guard stands before the other checks on a file's ending.
    ASSERT_GT(yaml.size(), last.size());
    EXPECT_EQ(yaml.substr(yaml.size() - last.size()), last);
}

// The expected header count uses integer division: 17 species give 1 + 16 / 17 = 1, and an
// eighteenth gives 1 + 17 / 17 = 2. The ant's ac is 7 on this page but 3 in the chat-bot file, so
// the two formats need separate expected values.
TEST_F(spoilers, MonsterRowsAndTheRepeatedHeader)
{
    makespoilers();
    const std::string text = page("monster-spoiler.html");
    EXPECT_THAT(text,
                HasSubstr("<td class=\"monster\">giant ant</td><td class=\"numeric level\">2</td>"
                          "<td class=\"numeric monstr\">4</td><td class=\"numeric speed\">18</td>"
                          "<td class=\"numeric ac\">7</td>"));
    EXPECT_THAT(
        text, HasSubstr("<span class=\"attacks\"><span class=\"attack\">1d4 <span class=\"aatyp\">"
                        "bite</span> <span type=\"adtype\">physical</span></span></span>"));
    // Once at the top, then before species 17, 34, ...
    EXPECT_EQ(count(text, "<th class=\"monster\">monster</th>"),
              size_t(1 + (num_species - 1) / 17));
    EXPECT_THAT(text, HasSubstr("<a href=\"#monst0\">a</a> "));
    const std::string end = "\n</tbody></table>\n</html>\n";
    ASSERT_GT(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST_F(spoilers, ObjectsShowThisGamesAppearancesAndWeaponsTheirArtifacts)
{
    makespoilers();
    const std::string weapons = page("weapon-spoiler.html");
    const size_t sword = weapons.find("<td colspan=\"2\" class=\"object\">long sword</td>");
    ASSERT_NE(sword, std::string::npos);
    // Each table row ends in a newline, so the character after the first newline past the sword
    // starts the next row. That row must be the artifact's, with an empty object cell.
    const size_t next_row = weapons.find('\n', sword);
    ASSERT_NE(next_row, std::string::npos);
    const std::string artifact_row =
        "<tr><td class=\"object\"></td><td class=\"artifact\">Excalibur</td>";
    EXPECT_EQ(weapons.substr(next_row + 1, artifact_row.size()), artifact_row);
    // The description is looked up through oc_descr_idx, not through the object number, so the
    // expected text follows whatever appearance this game gave the potion.
    const char *appearance = obj_descr[objects[POT_HEALING].oc_descr_idx].oc_descr;
    EXPECT_THAT(page("objects-spoiler.html"),
                HasSubstr(std::string("id=\"obj") + std::to_string(POT_HEALING) +
                          "\">healing <span class=\"appearance\">(" + appearance + ")</span>"));
    EXPECT_THAT(page("armor-spoiler.html"), HasSubstr("<span class=\"range\">"));
}

TEST_F(spoilers, OneAttackAsPlainText)
{
    // The cases cover the branches of the text: 1 and 4 print as 1d4, zero dice with six sides
    // print as (level+1)d6, and no dice at all print no damage roll. Type 250 has no name and
    // falls back to a general wording, and the all-zero entry gives a null pointer instead of
    // text.
    const attack bite{AtBite, AdPhys, 1, 4}, spit{AtSpit, AdBlind, 0, 6}, gaze{AtGaze, 250, 0, 0},
        end{0, 0, 0, 0};
    EXPECT_STREQ(oneattack(&bite), "1d4 bite physical");
    EXPECT_STREQ(oneattack(&spit), "(level+1)d6 spit blinding");
    EXPECT_STREQ(oneattack(&gaze), "gaze unknown damage");
    EXPECT_EQ(oneattack(&end), nullptr);
}

TEST_F(spoilers, ALockedPageIsSkippedAndTheRunNotReportedAsDone)
{
    const int holder = open((folder_ + "armor-spoiler.html").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(holder, 0);
    // The lock is taken through a descriptor of the test's own, in the same process as the
    // generator, and is expected to keep the generator out all the same.
    ASSERT_TRUE(change_fd_lock(holder, false, LT_WRITE, 0));
    makespoilers();
    // The file was created empty just above, so empty text here means the generator wrote nothing
    // into it.
    EXPECT_EQ(page("armor-spoiler.html"), "");
    EXPECT_THAT(page("players.html"), HasSubstr("Playable Races"));
    EXPECT_THAT(debug_lines(),
                Contains("armor-spoiler.html is in use elsewhere; it was not written."));
    EXPECT_THAT(debug_lines(), Not(Contains("Spoiler HTML files generated.")));
    change_fd_lock(holder, false, LT_NONE, 0);
    close(holder);
}

TEST_F(spoilers, AnOldLongerPageLeavesNoTail)
{
    {
        // The inner block closes the stream, which flushes all 100000 characters to disk before
        // the generator opens the same file.
        std::ofstream old(folder_ + "index.html");
        old << std::string(100000, '#');
    }
    makespoilers();
    const std::string text = page("index.html");
    EXPECT_EQ(text.find("####"), std::string::npos);
    ASSERT_GT(text.size(), 8u);
    // The closing tag and its newline are exactly eight characters, so this compares the true end
    // of the file.
    EXPECT_EQ(text.substr(text.size() - 8), "</html>\n");
}

TEST_F(spoilers, AnUnwritableFolderStopsThePagesButNotTheChatBotAttempt)
{
    std::string missing = folder_ + "no-such-folder/";
    // The entry now points into a local string, so it has to be set back to folder_ before this
    // test returns.
    fqn_prefix[SCOREPREFIX] = missing.data();
    makespoilers();
    EXPECT_THAT(debug_lines(), Contains("Failed to write weapon spoiler.  Is it writable?"));
    // The first page that cannot be written ends the run of pages, so armor is never tried and
    // reports no failure, while the chat-bot file is still attempted and reports its own.
    EXPECT_THAT(debug_lines(), Not(Contains("Failed to write armor spoiler.  Is it writable?")));
    EXPECT_THAT(debug_lines(),
                Contains("Failed to write monster .yaml for Pinobot.  Is it writeable?"));
    fqn_prefix[SCOREPREFIX] = folder_.data();
}

}  // namespace
