// The quest texts: every escape and modifier and both ways of delivery on a small quest text
// file compiled by the data packer (pager.txt of the quest end-to-end tests, QUEST_FIXTURE_DIR),
// damaged files refused while the game goes on, the quest's species and artifact, and the
// built "quest.dat" holding every message the game delivers for every role.
#include "quest_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "botl.h"
#include "checkpoint.h"
#include "dlb.h"
#include "gamestate.h"
#include "god_names.h"
#include "makemon_fixture.h"
#include "messagechannel.h"
#include "prefix_fixture.h"
#include "prop.h"
#include "quest_format.h"
#include "role.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Reads in binary mode so that offsets into the returned string equal offsets in the file. A file
// that won't open records a failure and gives an empty string; the test runs on. The folder macro
// is joined to the name as it stands, so it has to end in a separator.
std::string fixture_file(const std::string &name)
{
    std::ifstream in(std::string(QUEST_FIXTURE_DIR) + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An unknown code records a failure and falls back to index 0, so the result can index roles[]
// whatever was asked for.
int role_index(const char *filecode)
{
    for (int i = 0; i < num_roles; i++)
        if (std::strcmp(roles[i].filecode, filecode) == 0)
            return i;
    ADD_FAILURE() << filecode;
    return 0;
}

// A female Archeologist, chaotic now but lawful at birth, in a temporary data folder that
// holds an empty archive; each test puts a quest text file of its own there.
class QuestText : public prefix_fixture {
protected:
    void SetUp() override
    {
        prefix_fixture::SetUp();
        urole = roles[role_index("Arc")];
        std::strcpy(u.uplname, "Quill");
        u.ufemale = 1;
        u.ulevel = 1;
        u.ualign.type = A_CHAOTIC;
        // The birth alignment differs from the current one on purpose: a text that took one for
        // the other would show up as a wrong word in message 1, whose second line starts
        // "chaotic/lawful".
        u.ualignbase[0] = u.ualignbase[1] = A_LAWFUL;
        std::strcpy(gamestate.dungeons[0].dname, "The Halls of Zaduzi");
        // The archive has to be in the folder before dlb_init looks for it; quest.dat itself comes
        // later, from load or load_panics.
        write_file("zddat", fixture_file("empty/zddat"));
        ASSERT_TRUE(dlb_init());
    }
    void TearDown() override
    {
        unload_qtlist();
        prefix_fixture::TearDown();
    }

    void load(const std::string &quest_dat)
    {
        write_file("quest.dat", quest_dat);
        load_qtlist();
    }
    // The status of a panic in load_qtlist, 0 when it returned.
    int load_panics(const std::string &quest_dat)
    {
        // The damaged bytes go to disk first because the lambda captures nothing and load_qtlist
        // takes no arguments: the file is the way the data gets in.
        write_file("quest.dat", quest_dat);
        return run_checkpointed(
            [] {
                load_qtlist();
                return 0;
            },
            [](int status) { return status; });
    }
    std::vector<std::string> common_lines(int msgnum)
    {
        // Drops what earlier deliveries recorded, so the result holds this message's lines alone.
        // Text shown in a window is not among them; such messages need
        // texts_of(slot::display_buffer).
        client.forget_calls();
        com_pager(msgnum);
        return client.messages();
    }

    // A member initialiser, so the file is read before SetUp runs. Tests that need damaged bytes
    // cut or change a copy.
    const std::string fixture = fixture_file("quest.dat");
};

TEST_F(QuestText, EveryEscapeNamesTheHeroRoleGodsAndQuest)
{
    load(fixture);
    // The expected god names and title are all those of the lawful god, although the hero is
    // chaotic now: these escapes go by a lawful value of ualignbase, not by ualign.type.
    const std::string gods = std::string(align_gname(A_LAWFUL)) + "|" + align_gname(A_LAWFUL) +
                             "|" + align_gtitle(A_LAWFUL);
    // Ranks at levels 1 and 14, with true for a female hero. The hero is at level 1, so the second
    // rank can't come from her current level.
    const std::string ranks = std::string(rank_of(1, urole.malenum, true)) + "|" +
                              rank_of(14, urole.malenum, true);
    EXPECT_THAT(common_lines(1),
                ElementsAre("Quill the Archeologist; sister, daughter",
                            "chaotic/lawful; chaotic lawful neutral", gods,
                            "the College of Archeology|the Tomb of the Toltec Kings", ranks,
                            "Lord Carnarvon|the Minion of Huhetotl|student",
                            "see|The Halls of Zaduzi", "100% sure;  gone; ends with %"));
    EXPECT_THAT(paniclog_text(), IsEmpty());

    // No reload between the two deliveries: escapes are expanded when a message is delivered, not
    // when the file is loaded, so blindness turns "see" into "sense" at once. Index 6 is the
    // seventh of the eight lines above.
    u.uintrinsic[BLINDED] = 5;
    EXPECT_EQ(common_lines(1).at(6), "sense|The Halls of Zaduzi");
}

TEST_F(QuestText, ModifiersChangeThePhraseTheyFollow)
{
    load(fixture);
    // One name is asked for bare, with "the" and capitalised, so a modifier that leaks into the
    // next escape would spoil its neighbour. The last line shows that a "%C" with no phrase before
    // it stays as plain text.
    EXPECT_THAT(common_lines(2),
                ElementsAre("Lord Carnarvon|Minion of Huhetotl|The Minion of Huhetotl|"
                            "The College of Archeology|College of Archeology",
                            "a student|A student|students|Students|student's|Student's|"
                            "The Minion of Huhetotl's",
                            "% not a modifier: %C"));
}

TEST_F(QuestText, EachLineOfALinesMessageIsAnNpcVoiceMessage)
{
    load(fixture);
    client.forget_calls();
    com_pager(4);
    // Checked on the channel and not just by text, since the same words sent on another channel
    // would be wrong too. The window check after it rules out a second delivery.
    EXPECT_THAT(client.messages_on(msgc_npcvoice), ElementsAre("One.", "Two.", "Three."));
    EXPECT_THAT(client.texts_of(slot::display_buffer), IsEmpty());
}

TEST_F(QuestText, WindowJoinsLinesIntoParagraphs)
{
    load(fixture);
    client.forget_calls();
    com_pager(3);
    // The whole window arrives as one string. An indented line starts a new line and keeps its
    // leading space, and the gap between paragraphs is a line holding a single space.
    EXPECT_THAT(client.texts_of(slot::display_buffer),
                ElementsAre("First line\n indented line continued\n \nSecond paragraph."));
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(QuestText, ReplaySkipsWindowsButNotMessageLines)
{
    load(fixture);
    // Set after loading, so the mode is seen to matter at delivery. Common message 3 and role
    // message 7 are window texts and vanish; common message 4 still gives its three lines.
    program_state.followmode = FM_REPLAY;
    client.forget_calls();
    com_pager(3);
    qt_pager(7);
    com_pager(4);
    EXPECT_THAT(client.texts_of(slot::display_buffer), IsEmpty());
    EXPECT_THAT(client.messages(), ElementsAre("One.", "Two.", "Three."));
}

TEST_F(QuestText, RoleMessagesComeFromTheHeroRolesClass)
{
    load(fixture);
    client.forget_calls();
    // Role and common messages are numbered separately: number 1 here is the leader's line, while
    // com_pager(1) gives the eight lines of escapes.
    qt_pager(1);
    qt_pager(7);
    EXPECT_THAT(client.messages(), ElementsAre("The leader is Lord Carnarvon."));
    EXPECT_THAT(client.texts_of(slot::display_buffer), ElementsAre("Only in a window."));
}

TEST_F(QuestText, UnknownNumberIsReportedAndShowsNothing)
{
    load(fixture);
    client.forget_calls();
    qt_pager(99);
    com_pager(2000);
    EXPECT_THAT(client.calls_to(slot::print_message), IsEmpty());
    // The function name in each report tells which of the two tables was searched.
    EXPECT_THAT(paniclog_text(), HasSubstr("qt_pager: message 99 not found."));
    EXPECT_THAT(paniclog_text(), HasSubstr("com_pager: message 2000 not found."));
}

TEST_F(QuestText, FileWithoutTheRolesClassIsReportedAndCommonTextStillShows)
{
    // The role must change before load, because load_qtlist picks the class to read by the current
    // role. The fixture has a class for "Arc" but none for "Wiz".
    urole = roles[role_index("Wiz")];
    load(fixture);
    EXPECT_THAT(paniclog_text(), HasSubstr("load_qtlist: cannot load quest text."));
    EXPECT_THAT(common_lines(4), ElementsAre("One.", "Two.", "Three."));
}

// Writes the lowest byte first whatever the host's own order, as the file stores its numbers.
// Going through uint32_t keeps the sign out of the shift: -3 becomes the bytes fd ff ff ff.
// Nothing checks the bounds, so at + 4 must not pass the end of bytes.
void put_int32(std::string &bytes, size_t at, int32_t value)
{
    for (int i = 0; i < 4; i++)
        bytes[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i) & 0xff);
}

// The fixture's layout: two classes, "-" then "Arc"; the common table right after the
// class list, at 18, with its first record at 22.
constexpr size_t class_count = 0, common_table_offset = 10, common_count = 18;
// The offsets add up from the front: a 4-byte class count, two 3-byte class names (4 to 9), two
// 4-byte table offsets (10 to 17), then the common table's 4-byte count at 18, which puts its
// first record at 22. A changed fixture with more classes would move all but the first.
constexpr size_t first_record = 22;

// One case overwrites a single 32-bit field of an otherwise sound file, so a refusal can be put
// down to that field.
struct damage_case {
    const char *what;
    size_t at;
    int32_t value;
    bool role_loads;  // the role's class is still read
};
// clang-format off
//                                       what                    at                     value       role_loads
constexpr damage_case damage_cases[] = {{"no classes",           class_count,           0,          false},
                                        {"17 classes",           class_count,           17,         false},
                                        {"negative class count", class_count,           -3,         false},
                                        {"table past the end",   common_table_offset,   0x7fffffff, true},
                                        {"negative table",       common_table_offset,   -18,        true},
                                        {"negative count",       common_count,          -1,         true},
                                        {"count past the end",   common_count,          1000000,    true},
                                        {"overflowing count",    common_count,          0x7fffffff, true},
                                        {"text past the end",
                                         first_record + quest_format::record_offset,    0x7ffffff0, true},
                                        {"negative text",
                                         first_record + quest_format::record_offset,    -5,         true},
                                        {"text size past the end",
                                         first_record + quest_format::record_text_size, 0x7fffffff, true}};
// clang-format on

TEST_F(QuestText, DamagedCountsOffsetsAndSizesAreRefusedAndTheGameGoesOn)
{
    for (const damage_case &c : damage_cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = fixture;
        put_int32(damaged, c.at, c.value);
        // Emptied for each case; otherwise the report of an earlier case would satisfy the checks
        // below.
        write_file("paniclog", "");
        load(damaged);
        EXPECT_THAT(paniclog_text(), HasSubstr("load_qtlist: cannot load quest text."));
        EXPECT_THAT(common_lines(1), IsEmpty());
        EXPECT_THAT(paniclog_text(), HasSubstr("com_pager: message 1 not found."));
        client.forget_calls();
        qt_pager(1);
        // Role message 1 is a single line. Damage to the class count costs the role its text as
        // well, while damage inside the common table leaves the role's class readable.
        EXPECT_EQ(client.messages().size(), c.role_loads ? 1u : 0u);
    }
}

TEST_F(QuestText, MissingOrTruncatedFileIsFatal)
{
    EXPECT_NE(load_panics(fixture.substr(0, 2)), 0);
    EXPECT_THAT(paniclog_text(),
                HasSubstr("PREMATURE EOF ON QUEST TEXT FILE! Expected 4 bytes, got 2"));
    ASSERT_TRUE(dlb_init());
    // Twelve bytes hold the count (4) and both names (6), which leaves 2 of the 8 bytes of table
    // offsets.
    EXPECT_NE(load_panics(fixture.substr(0, 12)), 0);
    EXPECT_THAT(paniclog_text(),
                HasSubstr("PREMATURE EOF ON QUEST TEXT FILE! Expected 8 bytes, got 2"));

    // load_panics can't be used here, since it would write the file again before loading.
    std::remove(path("quest.dat").c_str());
    ASSERT_TRUE(dlb_init());
    EXPECT_NE(run_checkpointed(
                  [] {
                      load_qtlist();
                      return 0;
                  },
                  [](int status) { return status; }),
              0);
    EXPECT_THAT(paniclog_text(), HasSubstr("CANNOT OPEN QUEST TEXT FILE quest.dat."));
}

TEST_F(QuestText, QuestInfoNamesTheRolesArtifactAndSpecies)
{
    EXPECT_EQ(quest_info(0), urole.questarti);
    EXPECT_EQ(quest_info(MsLeader), PM_LORD_CARNARVON);
    EXPECT_EQ(quest_info(MsNemesis), PM_MINION_OF_HUHETOTL);
    EXPECT_EQ(quest_info(MsGuardian), PM_STUDENT);
    // A number that stands for nothing known gives 0 and a report, not a panic.
    EXPECT_EQ(quest_info(7), 0);
    EXPECT_THAT(paniclog_text(), HasSubstr("quest_info(7)"));

    obj plain{}, artifact{};
    artifact.oartifact = static_cast<char>(urole.questarti);
    EXPECT_TRUE(is_quest_artifact(&artifact));
    EXPECT_FALSE(is_quest_artifact(&plain));
    // An ordinary object has oartifact 0, so a plain comparison with an empty role's questarti of
    // 0 would wrongly match it.
    urole = Role{};  // no role: no artifact is the quest's, and no species its leader
    EXPECT_FALSE(is_quest_artifact(&plain));
    EXPECT_EQ(quest_info(MsLeader), NON_PM);
}

// Quest enemies drawn on a seeded level: the role's own species 4 in 5 times when it has one
// (16 in 25 of all draws for the first kind), else one of its class, or none when no species
// of the class fits the level.
class QuestEnemies : public makemon_fixture {};

TEST_F(QuestEnemies, ComeFromTheRolesTwoEnemyKinds)
{
    constexpr int draws = 500;
    urole = roles[role_index("Bar")];
    int first = 0, second = 0;
    for (int i = 0; i < draws; i++) {
        const permonst *pm = qt_montype(&level->z, rng_main);
        if (!pm)
            continue;  // no species of the class fits the level
        // Compares addresses within mons[], so a draw from the class that happens to give the
        // role's own species counts as well.
        first += pm == &mons[urole.enemy1num];
        second += pm == &mons[urole.enemy2num];
        EXPECT_TRUE(pm->mlet == urole.enemy1sym || pm->mlet == urole.enemy2sym) << pm->mname;
    }
    // The first kind comes up 4/5 of the time and its own species 4/5 of that: 500 * 16 / 25 =
    // 320. The second is 1/5 * 4/5, or 80. The margin of 50 allows for chance; multiplying before
    // dividing keeps the integers exact.
    EXPECT_NEAR(first, draws * 16 / 25, draws / 10);
    EXPECT_NEAR(second, draws * 4 / 25, draws / 10);

    // Without a species of its own the first kind is always one of its class.
    urole = roles[role_index("Arc")];
    // Counts the draws that gave a species: if all 50 gave none, the loop would check nothing and
    // still pass.
    int found = 0;
    for (int i = 0; i < 50; i++) {
        const permonst *pm = qt_montype(&level->z, rng_main);
        if (!pm)
            continue;
        found++;
        EXPECT_TRUE(pm->mlet == urole.enemy1sym || pm->mlet == urole.enemy2sym) << pm->mname;
    }
    EXPECT_GT(found, 0);
}

// The game's own quest.dat, from the build's data folder.
class BuiltQuestText : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        // Has to precede dlb_init, which needs the data folder. The pointer is borrowed from the
        // client, so TearDown clears it once the archive is closed.
        fqn_prefix[DATAPREFIX] = const_cast<char *>(client.paths()[DATAPREFIX]);
        std::strcpy(u.uplname, "Quill");
        u.ulevel = 1;
        ASSERT_TRUE(dlb_init());
    }
    void TearDown() override
    {
        unload_qtlist();
        dlb_cleanup();
        fqn_prefix[DATAPREFIX] = nullptr;
        core_fixture::TearDown();
    }

    // Delivers every number of the ranges through pager; the numbers that showed nothing.
    template <size_t N>
    std::vector<int> silent_numbers(void (*pager)(int),
                                    const quest_format::number_range (&ranges)[N])
    {
        std::vector<int> silent;
        for (const quest_format::number_range &range : ranges)
            for (int n = range.first; n <= range.last; n++) {
                client.forget_calls();
                pager(n);
                // Either way of delivery counts as shown, because a message may come as lines or
                // as a window.
                if (client.messages().empty() && client.texts_of(slot::display_buffer).empty())
                    silent.push_back(n);
            }
        return silent;
    }
};

TEST_F(BuiltQuestText, EveryRoleHasEveryMessageTheGameDelivers)
{
    for (int r = 0; r < num_roles; r++) {
        SCOPED_TRACE(roles[r].filecode);
        urole = roles[r];
        load_qtlist();
        EXPECT_THAT(silent_numbers(qt_pager, quest_format::role_messages), IsEmpty());
        EXPECT_THAT(silent_numbers(com_pager, quest_format::common_messages), IsEmpty());
    }
    // Catches reports that go with text still being shown, which the lists of silent numbers would
    // miss.
    EXPECT_THAT(trouble_log(), IsEmpty());
}

// The tables are kept from one load to the next; a hero of another role must get its own.
TEST_F(BuiltQuestText, EachRoleGetsItsOwnTextsWhenRolesTakeTurns)
{
    auto first_role_text = [this](const char *filecode) {
        urole = roles[role_index(filecode)];
        load_qtlist();
        client.forget_calls();
        qt_pager(quest_format::role_messages[0].first);
        std::vector<std::string> shown = client.messages();
        for (const std::string &text : client.texts_of(slot::display_buffer))
            shown.push_back(text);
        // Lines first, then window texts, so roles may deliver this message in different ways and
        // still be compared.
        return shown;
    };
    const std::vector<std::string> archeologist = first_role_text("Arc");
    const std::vector<std::string> valkyrie = first_role_text("Val");
    // Without this, an Archeologist with no text at all would pass both comparisons below as long
    // as the Valkyrie had some.
    ASSERT_THAT(archeologist, Not(IsEmpty()));
    EXPECT_NE(valkyrie, archeologist);
    // Going back to the first role shows that tables kept from the Valkyrie's load are not reused
    // for her successor.
    EXPECT_EQ(first_role_text("Arc"), archeologist);
}

}  // namespace
