// Score entries and files: the record line and its reading, the place of a new
// entry, the list's entry texts, writers in two processes, an unwritable score
// folder, and names after high scores that a replay draws exactly as the game
// did.

#include "game_free.h"
#include "topten.h"

#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "checkpoint.h"
#include "files.h"
#include "log.h"
#include "mkobj.h"
#include "object_fixture.h"
#include "prefix_fixture.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Checks score entries first as plain values and then through the files and the engine. Entries
// come mostly from entry_of, which fills a fixed, valid game and cuts a name or death that is too
// long for its field. The value tests turn them into text with topten_line, read them back with
// parse_topten and place them with topten_insert. The fixtures go on from there: one writes a
// record and asks for the list, one lets a started game enter its scores, and one names statues
// from the record, then rewinds the random state and the log to replay the naming.
toptenentry entry_of(int points, const char *name, const char *death = "killed by a newt")
{
    toptenentry e{};
    e.ver_major = 3;
    e.patchlevel = 4;
    e.points = points;
    e.deathlev = 3;
    e.maxlvl = 5;
    e.hp = -2;
    e.maxhp = 20;
    e.deathdate = 20181007;
    e.birthdate = 20181001;
    e.uid = 1;
    e.moves = 345;
    std::strcpy(e.plrole, "Val");
    std::strcpy(e.plrace, "Dwa");
    std::strcpy(e.plgend, "Fem");
    std::strcpy(e.plalign, "Law");
    std::snprintf(e.name, sizeof e.name, "%s", name);
    std::snprintf(e.death, sizeof e.death, "%s", death);
    return e;
}

TEST(ToptenLine, HasTheRecordFormAndReadsBack)
{
    EXPECT_EQ(topten_line(entry_of(100, "Ann")),
              "3.0.4 100 0 3 5 -2 20 0 20181007 20181001 1 345 0 Val Dwa Fem Law "
              "Ann,killed by a newt\n");
    struct field_case {
        const char *name, *death, *name_read, *death_read;
    };
    // A character that would end a field or a line is written as '_'.
    const field_case cases[] = {
        {"Ann", "killed by a newt", "Ann", "killed by a newt"},
        {"a,b", "killed by a newt, while asleep", "a_b", "killed by a newt, while asleep"},
        {"tab\there", "slain\tby\nsomething", "tab_here", "slain_by_something"},
        {"line\nfeed", "x", "line_feed", "x"},
        {" \t ", "x", "_", "x"},
    };
    for (const field_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = topten_line(entry_of(7, c.name, c.death));
        // The first newline found is also the last character, so the line holds exactly one.
        ASSERT_EQ(line.find('\n'), line.size() - 1);
        // Reading the line twice in a row shows that the first read stops exactly at its end;
        // leftover text would spoil the second entry.
        std::vector<toptenentry> read = parse_topten(line + line, 10);
        ASSERT_THAT(read, SizeIs(2));
        EXPECT_STREQ(read[0].name, c.name_read);
        EXPECT_STREQ(read[0].death, c.death_read);
        EXPECT_EQ(read[1].points, 7);
        // The entry built here still has "a,b" where the one read back has "a_b". The two must
        // count as the same game, or a game could not be recognised by its written entry.
        EXPECT_TRUE(topten_same_game(read[0], entry_of(7, c.name, c.death)));
    }
}

TEST(ToptenLine, AnXlogFieldCopyIsCutToSizeAndKeepsNoSeparator)
{
    struct munge_case {
        const char *src;
        int n;
        const char *dest;
    };
    // The size counts the terminating zero: 4 leaves room for "abc" and 1 for the empty string.
    // With a size of 0 or below the destination is not touched, not even to end it.
    const munge_case cases[] = {
        {"a\tb\nc", 8, "a_b_c"},
        {"abcdefghij", 4, "abc"},
        {"x", 1, ""},
        {"x", 0, "kept"},
        {"x", -3, "kept"},
    };
    for (const munge_case &c : cases) {
        SCOPED_TRACE(c.n);
        char dest[8] = "kept";
        munge_xlstring(dest, c.src, c.n);
        EXPECT_STREQ(dest, c.dest);
    }
}

TEST(ToptenLine, UnreadableLineEndsTheList)
{
    const std::string good = topten_line(entry_of(50, "Ann"));
    // One defect each: an empty death, a name too long for its field, points that are no number,
    // points too large for an int, and a missing field. They are spelled out because entry_of
    // would cut the long name.
    const char *damaged[] = {
        "3.0.4 100 0 3 5 -2 20 0 20181007 20181001 1 345 0 Val Dwa Fem Law "
        "Ann,\n",
        "3.0.4 100 0 3 5 -2 20 0 20181007 20181001 1 345 0 Val Dwa Fem Law "
        "Annnnnnnnnnnnnnnn,x\n",
        "3.0.4 x 0 3 5 -2 20 0 20181007 20181001 1 345 0 Val Dwa Fem Law Ann,x\n",
        "3.0.4 99999999999 0 3 5 -2 20 0 20181007 20181001 1 345 0 Val Dwa Fem "
        "Law Ann,x\n",
        "3.0.4 100 0 3 5 -2 20 0 20181007 20181001 1 345 0 Val Dwa Fem Ann,x\n",
    };
    for (const char *line : damaged) {
        SCOPED_TRACE(line);
        // Only the good line before the damaged one is read. If the damaged line were merely
        // skipped, the count would be 2.
        EXPECT_THAT(parse_topten(good + line + good, 10), SizeIs(1));
    }
    EXPECT_THAT(parse_topten(good + good + good, 2), SizeIs(2));
}

TEST(ToptenInsert, EqualPointsGoBelowAndTheLimitsDropTheRightEntry)
{
    std::vector<toptenentry> list = {entry_of(300, "A"), entry_of(200, "B"), entry_of(100, "C")};
    // The result is an index from 0. With 300, 200 and 100 in the list, a new 200 goes behind the
    // older 200, at index 2.
    EXPECT_EQ(topten_insert(list, entry_of(200, "New")), 2);
    EXPECT_STREQ(list[2].name, "New");
    EXPECT_THAT(list, SizeIs(4));

    std::vector<toptenentry> full(topten_max_entries, entry_of(10, "Other"));
    full.back() = entry_of(1, "Last");
    EXPECT_EQ(topten_insert(full, entry_of(50, "New")), 0);
    EXPECT_THAT(full, SizeIs(topten_max_entries));
    EXPECT_STREQ(full.back().name, "Other"); // the 10000th entry is gone
    // The remaining entries all have at least 10 points, so 1 point would come after the last
    // allowed place. The result is -1, for an entry that is not taken in.
    EXPECT_EQ(topten_insert(full, entry_of(1, "New")), -1);

    // A name with 1000 entries above the place gets none; one below loses its
    // lowest.
    std::vector<toptenentry> own(topten_max_per_name, entry_of(500, "Me"));
    EXPECT_EQ(topten_insert(own, entry_of(400, "Me")), -1);
    own.push_back(entry_of(100, "Other"));
    // The list holds 1000 entries of "Me" and one of "Other". The new one goes on top and a 500 of
    // the same name drops out, so the size stays at 1001 and "Other" keeps the last place although
    // it has the fewest points.
    EXPECT_EQ(topten_insert(own, entry_of(600, "Me")), 0);
    EXPECT_THAT(own, SizeIs(topten_max_per_name + 1));
    EXPECT_STREQ(own.back().name, "Other");
}

class ToptenList : public prefix_fixture {
protected:
    void SetUp() override
    {
        prefix_fixture::SetUp();
        set_prefix(DATAPREFIX, client.paths()[DATAPREFIX]);
    }
    // Takes the way a client would: the entries go into the record file and come back through the
    // exported call. They are written in the order given, so the caller lists them from high to
    // low points. The texts are copied into strings before returning.
    std::vector<std::string> texts_of(const std::vector<toptenentry> &entries)
    {
        std::string record;
        for (const toptenentry &e : entries)
            record += topten_line(e);
        write_file("record", record);
        int count = 0;
        char status[128];
        zd_topten_entry *list = zd_get_topten(&count, status, "", -1, 0, 0);
        std::vector<std::string> texts;
        for (int i = 0; i < count; i++)
            texts.push_back(list[i].entrytxt);
        return texts;
    }
};

TEST_F(ToptenList, EntryTextTellsTheOutcomeAndThePlace)
{
    // The maximum is told only where it adds something: level 3 with maximum 3 gives no note,
    // while 3 with maximum 5 gives "[max 5]". The death is repeated as a sentence unless the
    // outcome already says it, as with "quit". "her" and "demigoddess" follow from the gender set
    // by entry_of.
    struct text_case {
        const char *death;
        int deathdnum, deathlev, maxlvl;
        const char *text;
    };
    // Dungeon 0 is the main dungeon of the game's description, 8 the end game.
    const text_case cases[] = {
        {"killed by a newt", 0, 3, 3,
         "Ann Val-Dwa-Fem-Law died in The Halls of Zaduzi on level 3.  Killed by "
         "a newt."},
        {"quit", 0, 3, 5, "Ann Val-Dwa-Fem-Law quit in The Halls of Zaduzi on level 3 [max 5]."},
        {"choked on a lichen", 0, 1, 1,
         "Ann Val-Dwa-Fem-Law choked on her food in The Halls of Zaduzi on level "
         "1.  Choked on "
         "a lichen."},
        {"escaped (with a fake Amulet)", 0, 1, 9,
         "Ann Val-Dwa-Fem-Law escaped the dungeon with a fake Amulet [max level "
         "9]."},
        {"ascended", 8, -5, 50, "Ann Val-Dwa-Fem-Law ascended to demigoddess-hood [max 50]."},
        {"petrified by a cockatrice", 8, -3, 48,
         "Ann Val-Dwa-Fem-Law turned to stone on the Plane of Fire [max 48].  "
         "Petrified by a "
         "cockatrice."},
    };
    for (const text_case &c : cases) {
        SCOPED_TRACE(c.death);
        toptenentry e = entry_of(10, "Ann", c.death);
        e.deathdnum = c.deathdnum;
        e.deathlev = c.deathlev;
        e.maxlvl = c.maxlvl;
        EXPECT_THAT(texts_of({e}), testing::ElementsAre(c.text));
    }
}

TEST_F(ToptenList, MissingRecordIsReportedAndUnknownCodesLeaveTheEntryEmpty)
{
    // Starts at -1 so that the 0 checked below must have been written by the call.
    int count = -1;
    char status[128];
    EXPECT_EQ(zd_get_topten(&count, status, "", -1, 0, 0), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(status, "Cannot open record file!");

    toptenentry odd = entry_of(10, "Odd");
    // A role code that the game does not know. The entry still takes its place in the list, so the
    // entries keep their positions, but its text is empty.
    std::strcpy(odd.plrole, "Xyz");
    std::vector<std::string> texts = texts_of({entry_of(20, "Ann"), odd});
    ASSERT_THAT(texts, SizeIs(2));
    EXPECT_EQ(texts[1], "");
}

class ScoreFiles : public prefix_fixture {
protected:
    void SetUp() override
    {
        prefix_fixture::SetUp();
        save_roundtrip::start_game(1);
        std::snprintf(u.uplname, sizeof u.uplname, "Writer");
        u.urexp = 10;
        u.ubirthday = 1538352000000000;
        flags.polyinit_mnum = -1; // an ordinary game, which enters the record
    }
    void TearDown() override
    {
        freedynamicdata();
        prefix_fixture::TearDown();
    }
};

TEST_F(ScoreFiles, WritersInTwoProcessesNeverSplitALine)
{
    constexpr int games_each = 40;
    pid_t children[2];
    for (pid_t &child : children) {
        // Each child gets its own copy of the game state, so the score files are what the two
        // writers share.
        child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int i = 0; i < games_each; i++) {
                // The points run from 100 to 139. They keep three digits, so the log lines are
                // equally long, which the size check on the log relies on.
                u.urexp = 100 + i;
                update_topten(0, "killed by a very long and winding description of a newt", 0, "");
            }
            // Leaves at once, so the child neither goes on with the parent's checks and teardown
            // nor writes out buffers inherited from it.
            _exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Every line of each file is whole; a writer that found a lock held skipped
    // its line.
    const std::string logfile = read_file("logfile");
    const std::vector<toptenentry> logged = parse_topten(logfile, 1000);
    EXPECT_THAT(logged.size(), testing::AllOf(testing::Ge(1u), testing::Le(2u * games_each)));
    // Lines of equal length make the file exactly the length of one line times the number read. A
    // torn line would end the reading early, and the product would fall short.
    EXPECT_EQ(topten_line(logged.back()).size() * logged.size(), logfile.size());
    const std::string record = read_file("record");
    const std::vector<toptenentry> ranked = parse_topten(record, topten_max_entries);
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().points, 100 + games_each - 1);
    // Reading stops at the first damaged line, so writing the entries out again gives the same
    // bytes only if each line of the record was whole.
    std::string rewritten;
    for (const toptenentry &e : ranked)
        rewritten += topten_line(e);
    EXPECT_EQ(rewritten, record);
    const std::string xlog = read_file("xlogfile");
    EXPECT_EQ(xlog.back(), '\n');
    // Looks at the start of each line: the 8 characters compared are the length of "version=", the
    // first key.
    for (size_t start = 0, end; (end = xlog.find('\n', start)) != std::string::npos;
         start = end + 1)
        EXPECT_EQ(xlog.compare(start, 8, "version="), 0) << "a split line at " << start;
}

TEST_F(ScoreFiles, UnwritableScoreFolderIsReportedAndTheGameGoesOn)
{
    // The folder does not exist, so none of the three files can be opened. Each failure is
    // reported by itself, which shows that the first one does not stop the later writes.
    set_prefix(SCOREPREFIX, path("no such folder/"));
    update_topten(0, "killed by a newt", 0, "");
    EXPECT_THAT(paniclog_text(), HasSubstr("score Failed to write logfile. Is it writable?"));
    EXPECT_THAT(paniclog_text(), HasSubstr("score Failed to write xlogfile. Is it writable?"));
    EXPECT_THAT(paniclog_text(), HasSubstr("score Failed to write record. Is it writable?"));
    EXPECT_THAT(client.messages(), Contains("Failed to write record. Is it writable?"));
}

class ToptenName : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        folder_ = client.folder() + "/";
        // The prefix points into the buffer of folder_, so that string must not change while the
        // prefix is set. It ends in a slash because file names are appended to it directly.
        fqn_prefix[SCOREPREFIX] = folder_.data();
        open_game_log();
    }
    void TearDown() override
    {
        // Taken back before the fixture and its string are destroyed, or the global would point to
        // freed memory.
        fqn_prefix[SCOREPREFIX] = nullptr;
        object_fixture::TearDown();
    }
    void write_record(const std::vector<toptenentry> &entries) const
    {
        std::string text;
        for (const toptenentry &e : entries)
            text += topten_line(e);
        std::ofstream(folder_ + "record", std::ios::binary) << text;
    }
    struct naming {
        std::string name;
        int32_t species;
        // A number drawn right after the naming. If it is equal in two runs, the naming used up
        // the same amount of random numbers in both.
        int next_draw;
    };
    naming name_a_statue()
    {
        // The checks use the object that tt_oname returns, not the one handed in.
        obj *statue = tt_oname(save_roundtrip::new_object(STATUE));
        EXPECT_NE(statue, nullptr);
        naming n{"", -1, rn2(1000000)};
        // The name lies in the extra data behind the first oxlth bytes. It is copied into a
        // string, and an object without a name leaves the empty name and species -1.
        if (statue && statue->onamelth)
            n = {reinterpret_cast<char *>(obj_extra(statue) + statue->oxlth), statue->corpsenm,
                 n.next_draw};
        return n;
    }

    std::string folder_;
};

// Two statues in a row: each replayed read of the record is followed by its record call.
TEST_F(ToptenName, ReplayDrawsOnTheRecordAsTheGameLogHoldsIt)
{
    write_record({entry_of(300, "Alpha"), entry_of(200, "Beta"), entry_of(100, "Gamma")});
    // The random state and the log position are both noted before the first statue, since the
    // replay has to start from the same point in each.
    unsigned char streams[sizeof flags.rngstate];
    std::memcpy(streams, flags.rngstate, sizeof streams);
    const int64_t before = program_state.end_of_gamestate_location;
    const naming played = name_a_statue();
    const naming played_next = name_a_statue();
    EXPECT_THAT(played.name, testing::AnyOf("Alpha", "Beta", "Gamma"));

    // Other games end and the record changes; the replay still names the statue
    // the same.
    write_record({entry_of(900, "Other"), entry_of(800, "Names")});
    // Both are put back before replay mode is switched on. The names now in the record differ from
    // the three of the game, so a replay that drew from the file could not give the same name.
    std::memcpy(flags.rngstate, streams, sizeof streams);
    program_state.end_of_gamestate_location = int32_t(before);
    program_state.followmode = FM_REPLAY;
    const naming replayed = name_a_statue();
    const naming replayed_next = name_a_statue();
    program_state.followmode = FM_PLAY;
    EXPECT_EQ(replayed.name, played.name);
    EXPECT_EQ(replayed.species, played.species);
    EXPECT_EQ(replayed.next_draw, played.next_draw);
    // The second statue comes out the same only if the first replayed naming left both the log
    // position and the random state where the game had them.
    EXPECT_EQ(replayed_next.name, played_next.name);
    EXPECT_EQ(replayed_next.next_draw, played_next.next_draw);
}

} // namespace
