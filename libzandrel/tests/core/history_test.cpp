// The history: the command during play and at the end, hidden entries, the
// search, level phrases, the save record and its refusal of damaged counts and
// lengths; and the live log's event lines.

#include "history.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "memfile.h"
#include "object_fixture.h"
#include "save.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// These tests record events with historic_event and read them back through the menus of dohistory,
// through historysearch, through the saved bytes or from the livelog file. SetUp points the score
// prefix at the client's folder, sets turn 1, opens the log and records the starting entry. That
// entry takes index 0 of histevents, so a test's own first entry is at index 1. The prefix is a
// bare pointer into folder_, which must therefore stay unchanged until TearDown clears it.
class History : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        folder_ = client.folder() + "/";
        fqn_prefix[SCOREPREFIX] = folder_.data();
        moves = 1;
        u.ubirthday = utc_time();
        open_game_log();
        // The first flag hides an entry from the player during play, the second also sends it to
        // the live log. Both are off here.
        historic_event(false, false, "entered the dungeon!");
    }
    void TearDown() override
    {
        // Cleared first, so that the global does not keep pointing into folder_ once the fixture
        // is destroyed.
        fqn_prefix[SCOREPREFIX] = nullptr;
        object_fixture::TearDown();
    }
    // The lines of the history menus shown since the last call.
    std::vector<std::string> history_shown()
    {
        // Stays empty when no history menu was shown; if there were several, the last one wins.
        std::vector<std::string> lines;
        for (const callback_record *menu : client.calls_to(slot::display_menu))
            if (menu->text == "History has recorded:")
                lines = menu->items;
        // This drops the recorded messages as well as the menus, so a test must check messages()
        // before it calls history_shown().
        client.forget_calls();
        return lines;
    }
    std::string livelog() const
    {
        std::ifstream in(folder_ + "livelog");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder_;
};

TEST_F(History, OnlyTheStartingEntryShowsNothing)
{
    zd_cmd_arg none{};
    dohistory(&none);
    EXPECT_THAT(client.messages(), Contains("History has not recorded anything about you."));
    EXPECT_THAT(history_shown(), IsEmpty());
    // Once the game is over, a history with nothing but the starting entry is passed over without
    // even the message.
    program_state.gameover = 1;
    client.forget_calls();
    dohistory(&none);
    EXPECT_THAT(client.messages(), IsEmpty());
    EXPECT_THAT(history_shown(), IsEmpty());
    program_state.gameover = 0;
}

TEST_F(History, HiddenEntriesShowInDebugModeAndAtTheEndOnly)
{
    // Three entries at turns 1, 40 and 52, of which only the one at 40 is hidden. During normal
    // play the list goes straight from 1 to 52.
    moves = 40;
    historic_event(true, false, "made a secret deal.");
    moves = 52;
    historic_event(false, false, "killed %s.", "a newt");
    zd_cmd_arg none{};
    dohistory(&none);
    EXPECT_THAT(history_shown(),
                ElementsAre("On T:1 you entered the dungeon!", "On T:52 you killed a newt."));
    const std::vector<std::string> all = {"On T:1 you entered the dungeon!",
                                          "On T:40 you made a secret deal.",
                                          "On T:52 you killed a newt."};
    flags.debug = 1;
    dohistory(&none);
    EXPECT_EQ(history_shown(), all);
    flags.debug = 0;
    program_state.gameover = 1;
    dohistory(&none);
    EXPECT_EQ(history_shown(), all);
    program_state.gameover = 0;

    // The search returns the turn of the matching entry, or 0 for no match, and its flag admits
    // hidden entries. "secret" occurs only in the hidden entry, so it gives 0 without the flag and
    // 40 with it.
    EXPECT_EQ(historysearch("secret", false), 0);
    EXPECT_EQ(historysearch("secret", true), 40);
    EXPECT_EQ(historysearch("newt", false), 52);
}

TEST_F(History, LongEventTextIsCutTo255Characters)
{
    // 400 characters go in through the format and 255 come out, not counting the terminator.
    historic_event(false, false, "%s", std::string(400, 'x').c_str());
    EXPECT_EQ(std::string(histevents[1].what), std::string(255, 'x'));
}

TEST_F(History, LevelPhraseNamesTheLevelWithinItsDungeon)
{
    // Only the level number is changed, so the phrase must name the dungeon the hero is in.
    d_level third = u.uz;
    third.dlevel = 3;
    const std::string name = gamestate.dungeons[third.dnum].dname;
    // The flag puts the preposition in front: "on" for a numbered level, "in" for a level with a
    // name of its own.
    EXPECT_EQ(hist_lev_name(&third, true), "on level 3 of " + name);
    EXPECT_EQ(hist_lev_name(&third, false), "level 3 of " + name);
    // Making the same level the stronghold replaces number and dungeon with a fixed name.
    gamestate.topology.d_stronghold_level = third;
    EXPECT_STREQ(hist_lev_name(&third, true), "in The Castle");
    EXPECT_STREQ(hist_lev_name(&third, false), "The Castle");
}

std::vector<uint8_t> saved_history()
{
    // The bytes up to pos are what save_history wrote; they are copied out before mfree gives up
    // the buffer.
    memfile mf;
    mnew(&mf, nullptr);
    save_history(&mf);
    std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
    mfree(&mf);
    return bytes;
}

TEST_F(History, SaveRecordRoundTrips)
{
    historic_event(true, false, "found a %s.", "key");
    // Enough entries that the array grows many times while both recording and restoring.
    for (int i = 0; i < 300; i++)
        historic_event(false, false, "refused to die %d times.", i);
    const std::vector<uint8_t> first = saved_history();
    free_history();
    memfile mf;
    mnew(&mf, nullptr);
    mwrite(&mf, first.data(), first.size());
    // Writing has moved pos to the end, so it must go back to 0 before restore_history can read.
    mf.pos = 0;
    restore_history(&mf);
    mfree(&mf);
    // Saving the restored history again and comparing all bytes also covers fields that are not
    // checked by name below.
    EXPECT_EQ(saved_history(), first);
    // One starting entry, one hidden entry and 300 from the loop make 302. The last index is
    // therefore 301, and its text carries the loop's last number, 299.
    ASSERT_EQ(histcount, 302u);
    EXPECT_STREQ(histevents[1].what, "found a key.");
    EXPECT_EQ(histevents[1].hidden, 1u);
    EXPECT_STREQ(histevents[301].what, "refused to die 299 times.");
    EXPECT_EQ(histevents[301].hidden, 0u);
}

// A record of one entry as save_history writes it, with the count and length
// given.
memfile history_record(int32_t count, int32_t length, const std::string &text)
{
    memfile mf;
    mnew(&mf, nullptr);
    mfmagic_set(&mf, mfmagic_hist);
    mtag(&mf, 0, MTAG_HISTORY);
    mwrite32(&mf, count);
    // The fields of the entry follow the count in this order: the turn (7), the hidden flag (0),
    // the text length with its terminator, and the text.
    mwrite32(&mf, 7);
    mwrite32(&mf, 0);
    mwrite32(&mf, length);
    mwrite(&mf, text.data(), text.size());
    // data_end marks where the record stops, which gives the reader a limit to hold counts and
    // lengths against.
    mf.data_end = mf.pos;
    mf.pos = 0;
    return mf;
}

TEST_F(History, RestoreRefusesCountsAndLengthsBeyondTheRecord)
{
    // 16 letters and spaces, 300 dots and the terminator make a length of 317, more than an entry
    // keeps.
    const std::string text = "read a long book" + std::string(300, '.') + '\0';
    memfile good = history_record(1, int32_t(text.size()), text);
    // The sound record must pass first; otherwise a panic below could come from the helper's
    // layout instead of the bad number.
    ASSERT_FALSE(panics([&] { restore_history(&good); }));
    ASSERT_EQ(histcount, 1u);
    EXPECT_EQ(std::string(histevents[0].what).size(),
              255u); // all bytes read, 255 kept
    EXPECT_EQ(good.pos, good.data_end);
    mfree(&good);

    // In turn: more entries than the record has bytes for, a negative count, a text running past
    // the end, and a length of 0, which leaves no room even for the terminator.
    const int32_t bad[][2] = {{1000000, int32_t(text.size())}, {-1, 1}, {1, 100000}, {1, 0}};
    for (const auto &[count, length] : bad) {
        SCOPED_TRACE(count);
        memfile mf = history_record(count, length, text);
        EXPECT_TRUE(panics([&] { restore_history(&mf); }));
        mfree(&mf);
        // A panic can leave a half-restored history, so each case starts from a new game.
        restart_game();
    }
}

// A search goes on from where the last one of the same text stopped, so it must see the
// entries added since, and nothing of a history that was freed or restored in between.
TEST_F(History, SearchFollowsTheHistoryAsItGrowsAndIsReplaced)
{
    // The failed search matters too: the same text must be found once an entry with it is added.
    EXPECT_EQ(historysearch("newt", true), 0);
    moves = 10;
    historic_event(true, false, "killed a newt.");
    EXPECT_EQ(historysearch("newt", false), 0);
    EXPECT_EQ(historysearch("newt", true), 10);
    moves = 20;
    historic_event(false, false, "killed another newt.");
    // The visible search skips the hidden entry of turn 10 and gives 20; the full search gives the
    // earlier one, 10.
    EXPECT_EQ(historysearch("newt", false), 20);
    EXPECT_EQ(historysearch("newt", true), 10);

    // The same search once more on a shorter history whose match lies elsewhere.
    const std::string text = "met a newt.";
    memfile mf = history_record(1, int32_t(text.size() + 1), text + '\0');
    restore_history(&mf);
    mfree(&mf);
    // The restored record's only entry is from turn 7 and is not hidden, so both searches give 7
    // and nothing of turns 10 or 20 remains.
    EXPECT_EQ(historysearch("newt", true), 7);
    EXPECT_EQ(historysearch("newt", false), 7);
    free_history();
    EXPECT_EQ(historysearch("newt", true), 0);
}

TEST_F(History, LiveEventLinesCarryTheirFieldsWithTabsReplaced)
{
    // Tabs separate the fields of a line, so a tab inside a text would split it; it becomes an
    // underscore.
    historic_event(false, true, "reached\tthe bottom.");
    livelog_wish("blessed +2\tgray dragon scale mail");
    const std::string lines = livelog();
    EXPECT_THAT(lines, HasSubstr("\tturns=1\tdepth=1\thistoric_event=reached_the bottom.\t"));
    EXPECT_THAT(lines,
                HasSubstr("\ttype=wish\twish_count=1\twish=blessed +2_gray dragon scale "
                          "mail\teventdate="));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines.rfind("version=3.0.4\tvariant=Oskel\tplayer=", 0), 0u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);

    program_state.followmode = FM_REPLAY; // watching or replaying writes nothing
    historic_event(false, true, "again.");
    program_state.followmode = FM_PLAY;
    EXPECT_EQ(livelog(), lines);
}

} // namespace
