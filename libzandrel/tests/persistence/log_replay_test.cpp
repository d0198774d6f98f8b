// Loading, replaying and recovering games through the scripted client: a closed game loads
// to the state it was left in, a log cut anywhere in its last record loses no earlier turn,
// foreign and damaged files are refused, and another process is noticed.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "log.h"
#include "log_internal.h"
#include "memfile.h"
#include "plat.h"
#include "save.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

std::vector<uint8_t> snapshot_of_game()
{
    memfile mf;
    mnew(&mf, nullptr);
    savegame(&mf);
    return {mf.buf.get(), mf.buf.get() + mf.pos};
}

void replace_contents(int fd, const std::string &text)
{
    ASSERT_EQ(ftruncate(fd, 0), 0);
    ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), ssize_t(text.size()));
}

// The log with the "*" line that starts at `at` holding a snapshot whose turn counter, the
// first record after the version stamp, is 0: a damaged record.
std::string with_damaged_backup(const std::string &log, size_t at)
{
    const size_t end = log.find('\n', at);
    std::vector<uint8_t> snapshot;
    EXPECT_EQ(decode_payload(std::string_view(log).substr(at + 10, end - at - 10), SIZE_MAX,
                             snapshot),
              payload_error::none);
    EXPECT_GT(snapshot.size(), 16u);
    std::fill_n(snapshot.begin() + 12, 4, 0);
    return log.substr(0, at + 10) + encode_payload(snapshot.data(), snapshot.size()) +
           log.substr(end);
}

class GameLogReplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        // A fixed dungeon: in a random one a monster beside the start can end the game
        // before the waits do.
        game_options opts = tester_options(1, 0, 0, 0, "ReplaySeedAAAAAA");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }
    void TearDown() override { zd_lib_exit(); }

    // Plays the waits and leaves; the log is then closed as a player saving leaves it.
    void play_waits(int count)
    {
        for (int i = 0; i < count; i++)
            client.command("wait");
        ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    }
    // Loads the game in fd and notes the turn counter and the state once it waits for input;
    // a restart that the load asks for is followed, as the client does.
    zd_play_status load(int fd, uint32_t *turn = nullptr, std::vector<uint8_t> *state = nullptr)
    {
        client.forget_calls();
        client.on_command_request([=] {
            if (turn)
                *turn = moves;
            if (state)
                *state = snapshot_of_game();
        });
        zd_play_status status = zd_play_game(fd, FM_PLAY);
        for (int restarts = 0; status == RESTART_PLAY && restarts < 3; restarts++) {
            client.on_command_request([=] {
                if (turn)
                    *turn = moves;
            });
            status = zd_play_game(fd, FM_PLAY);
        }
        return status;
    }

    script_client client;
    game_file file{client};
};

TEST_F(GameLogReplay, GamePlayedClosedAndLoadedHasTheSameState)
{
    std::vector<uint8_t> left;
    for (int i = 0; i < 6; i++)
        client.command("wait");
    client.on_command_request([&] { left = snapshot_of_game(); });
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);

    std::vector<uint8_t> loaded;
    uint32_t turn = 0;
    EXPECT_EQ(load(file.fd(), &turn, &loaded), GAME_DETACHED);
    EXPECT_EQ(turn, 7u);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(loaded, left);
}

TEST_F(GameLogReplay, LogCutAnywhereInItsLastRecordLosesNoEarlierTurn)
{
    play_waits(4);
    std::string whole = file.contents();
    size_t last_start = whole.rfind('\n', whole.size() - 2) + 1;
    ASSERT_EQ(whole[last_start], '~');

    for (size_t cut = last_start; cut < whole.size(); cut++) {
        SCOPED_TRACE(cut);
        game_file damaged(client, "cut.log");
        replace_contents(damaged.fd(), whole.substr(0, cut));
        client.menu({1});  // recover when asked
        uint32_t turn = 0;
        EXPECT_EQ(load(damaged.fd(), &turn), GAME_DETACHED);
        // The last turn's input lies before its snapshot line, so the turn is replayed.
        EXPECT_EQ(turn, 5u);
        EXPECT_EQ(zd_get_savegame_status(damaged.fd(), nullptr), LS_SAVED);
    }
}

TEST_F(GameLogReplay, BackupLineGoesBeforeTheNextRecordAndTheLogWithoutItLoads)
{
    // The boundary of the first wait writes a full backup instead of a diff.
    client.on_command_request([] { program_state.ok_to_diff = false; }).command("wait");
    int64_t backup_at = 0;
    std::string before_line;  // the log as a crash before the line was written leaves it
    client.on_command_request([&] {
        backup_at = program_state.binary_save_location;
        before_line = file.contents();
    }).command("wait");
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);

    const std::string log = file.contents();
    ASSERT_EQ(int64_t(before_line.size()), backup_at);
    // Only the summary and line 4's pointer are rewritten in place; what follows line 4's
    // head is as it was, then the backup line, then the second wait.
    const size_t line4 = log.find('\n', 110) + 1, after_head = line4 + 9;
    EXPECT_EQ(log.compare(after_head, before_line.size() - after_head, before_line, after_head), 0);
    ASSERT_EQ(log[size_t(backup_at)], '*');
    const size_t next_line = log.find('\n', size_t(backup_at)) + 1;
    EXPECT_EQ(log.compare(next_line, 5, "wait\n"), 0);
    char newest[16];
    std::snprintf(newest, sizeof newest, "%08x", unsigned(backup_at));
    EXPECT_EQ(log.substr(line4 + 1, 8), newest);

    game_file crashed(client, "crashed.log");
    replace_contents(crashed.fd(), before_line);
    uint32_t turn = 0;
    EXPECT_EQ(load(crashed.fd(), &turn), GAME_DETACHED);
    EXPECT_EQ(turn, 2u);  // the first wait is replayed from its record
}

TEST_F(GameLogReplay, ForeignFileIsRefused)
{
    game_file foreign(client, "foreign.txt");
    replace_contents(foreign.fd(), "DIRURA is not a word anyone else writes\nhello\n");
    EXPECT_EQ(zd_get_savegame_status(foreign.fd(), nullptr), LS_INVALID);
    EXPECT_EQ(zd_play_game(foreign.fd(), FM_PLAY), ERR_BAD_FILE);
    EXPECT_EQ(foreign.contents(), "DIRURA is not a word anyone else writes\nhello\n");
}

TEST_F(GameLogReplay, SecondProcessIsRefusedWhileTheLogIsLocked)
{
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    std::string path = client.folder() + "game.log";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int fd = open(path.c_str(), O_RDWR);
        char byte = plat_lock(fd, plat_lock_kind::exclusive, 0) ? 1 : 0;
        (void)!write(ready[1], &byte, 1);
        (void)!read(release[0], &byte, 1);
        _exit(0);
    }
    char locked = 0;
    ASSERT_EQ(read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 1);
    EXPECT_EQ(zd_get_savegame_status(file.fd(), nullptr), LS_IN_PROGRESS);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), ERR_IN_PROGRESS);
    ASSERT_EQ(write(release[1], &locked, 1), 1);
    int status;
    waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        close(fd);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
}

TEST_F(GameLogReplay, DamagedNewestBackupFallsBackToLineFour)
{
    play_waits(2);
    std::string log = file.contents();
    size_t line4 = log.find('\n', 110) + 1;
    log.replace(line4 + 1, 8, "0000000a");  // points into line 1: no backup there
    replace_contents(file.fd(), log);
    uint32_t turn = 0;
    EXPECT_EQ(load(file.fd(), &turn), GAME_DETACHED);
    EXPECT_EQ(turn, 3u);
}

TEST_F(GameLogReplay, ForgedPayloadLengthFailsTheLoad)
{
    play_waits(2);
    std::string log = file.contents();
    size_t last = log.rfind('\n', log.size() - 2) + 1;
    log = log.substr(0, last) + "~$1999999999$eJwDAAAAAAE=\n";
    replace_contents(file.fd(), log);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), ERR_RESTORE_FAILED);
    EXPECT_THAT(client.texts_of(slot::raw_print),
                Contains(HasSubstr("Compressed base64 data was too long at")));
}

TEST_F(GameLogReplay, RecoveryByAnotherProcessRestartsPlay)
{
    client.command("wait");
    client.on_command_request([&] {
        // Another process recovered the file: line 1 holds a recovery count of 2.
        ASSERT_EQ(pwrite(file.fd(), "00000002", 8, 12), 8);
    });
    client.command("wait");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), RESTART_PLAY);
    client.forget_calls();
    uint32_t turn = 0;
    EXPECT_EQ(load(file.fd(), &turn), GAME_DETACHED);
    EXPECT_EQ(turn, 2u);
}

TEST_F(GameLogReplay, ReplayMovesToTurnOneAndForwardToTheEnd)
{
    play_waits(3);
    std::string before = file.contents();
    client.forget_calls();
    std::vector<uint32_t> turns;
    auto note_turn = [&] { turns.push_back(moves); };
    client.on_command_request(note_turn).command_dir("move", DIR_NW);
    for (int i = 0; i < 6; i++)
        client.on_command_request(note_turn).command_dir("move", DIR_E);
    EXPECT_EQ(zd_play_game(file.fd(), FM_REPLAY), REPLAY_FINISHED);
    ASSERT_GE(turns.size(), 5u);
    EXPECT_EQ(turns[0], 4u);  // a replay opens at the end
    EXPECT_EQ(turns[1], 1u);
    EXPECT_EQ(turns[2], 2u);  // each step replays one recorded command
    EXPECT_EQ(turns[4], 4u);
    EXPECT_EQ(file.contents(), before);  // a replay writes nothing
}

// A snapshot that does not restore is the damage: recovering drops it with the turn that led
// to it, and the game goes on from the snapshot before, once; the error is shown only once.
TEST_F(GameLogReplay, RecoveryFromADamagedSnapshotGivesThePlayableGameBeforeIt)
{
    // Both waits end in a full backup; the second one is damaged.
    client.on_command_request([] { program_state.ok_to_diff = false; }).command("wait");
    int64_t first_backup = 0;
    client.on_command_request([&] {
        first_backup = program_state.binary_save_location;
        program_state.ok_to_diff = false;
    }).command("wait");
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    const std::string log = file.contents();
    const size_t second_wait = log.find('\n', size_t(first_backup)) + 1;
    const size_t newest = log.rfind("\n*") + 1;
    ASSERT_GT(newest, second_wait);
    replace_contents(file.fd(), with_damaged_backup(log, newest));

    client.menu({1});  // "Automatically recover the save file"
    uint32_t turn = 0;
    EXPECT_EQ(load(file.fd(), &turn), GAME_DETACHED);
    EXPECT_EQ(turn, 2u);  // the first wait's snapshot
    const std::vector<std::string> titles = client.texts_of(slot::display_menu);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "The following error has occurred:"), 1);
    // Cut where the second wait began, under a new recovery count.
    const std::string recovered = file.contents();
    EXPECT_EQ(recovered.substr(12, 8), "00000002");
    EXPECT_TRUE(recovered.substr(log_line3_offset) ==
                log.substr(log_line3_offset, second_wait - size_t(log_line3_offset)))
        << "cut at " << recovered.size() << ", the second wait began at " << second_wait;

    // The recovered game plays on and loads again.
    client.command("wait");
    EXPECT_EQ(load(file.fd()), GAME_DETACHED);
    EXPECT_EQ(load(file.fd(), &turn), GAME_DETACHED);
    EXPECT_EQ(turn, 3u);
}

// With no snapshot before the damaged one there is nothing to recover to: the load says so,
// offers nothing and leaves the file as it was.
TEST_F(GameLogReplay, DamagedFirstSnapshotIsRefusedAndLeftAsItWas)
{
    const std::string log = with_damaged_backup(file.contents(), file.contents().find("\n*") + 1);
    replace_contents(file.fd(), log);
    client.forget_calls();
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), ERR_RESTORE_FAILED);
    EXPECT_THAT(client.texts_of(slot::raw_print),
                Contains(HasSubstr("no earlier save to recover from")));
    EXPECT_TRUE(client.calls_to(slot::display_menu).empty());
    EXPECT_EQ(file.contents(), log);
}

// A recorded command the table lacks, here one that lost its line end, is damage reported as
// such, also when another command line follows it.
TEST_F(GameLogReplay, AnUnknownRecordedCommandIsReportedAsDamage)
{
    play_waits(1);
    replace_contents(file.fd(), file.contents() + "wait+0\nwait\n+0\n");
    client.menu({2});  // leave the save file
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), ERR_RECOVER_REFUSED);
    const std::vector<const callback_record *> menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_THAT(menus[0]->items,
                Contains("Error: Invalid command 'wait+0' replayed from save file"));
}

// A game kept from a build that took in a bones level whose long worm was marked buried: its
// snapshots hold the monster, which has come to stand unseen on the hero's square. The load
// names the damage and offers recovery; it never reaches the save that would meet the
// monster, and leaving the file for later keeps it as it was.
TEST_F(GameLogReplay, AKeptGameWithABuriedMonsterIsRefusedAsDamage)
{
    std::ifstream in(ZANDREL_SAVES_DIR "/bones_two_bytes_muxy.dirura", std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(kept.empty());
    replace_contents(file.fd(), kept);
    client.forget_calls();
    client.menu({2});  // leave the save file
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), ERR_RECOVER_REFUSED);
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    const std::vector<const callback_record *> menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_THAT(menus[0]->items, Contains("Error: Damaged game record: buried monster (1)."));
    EXPECT_TRUE(file.contents() == kept);
}

// Where the log holds an answer of another kind than the prompt asks for, the log is out of
// step: the prompt does not ask the one who replays or loads the game instead.
TEST_F(GameLogReplay, AnAnswerOfAnotherKindIsADesyncNotAQuestion)
{
    client.command("pray").yes_no('y');
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    std::string log = file.contents();
    const size_t answer = log.find("\nYy\n");
    ASSERT_NE(answer, std::string::npos);
    log[answer + 1] = 'Z';
    replace_contents(file.fd(), log);

    client.forget_calls();
    client.command_dir("move", DIR_NW);
    for (int i = 0; i < 10; i++)
        client.command_dir("move", DIR_E);
    zd_play_game(file.fd(), FM_REPLAY);
    EXPECT_TRUE(client.calls_to(slot::yn_function).empty());
    EXPECT_THAT(client.texts_of(slot::raw_print),
                Contains(HasSubstr("Desync in save file: found 'Z' expected 'Y'")));
}

TEST_F(GameLogReplay, RecoverQuitDropsTheFinalQuit)
{
    play_waits(1);
    std::string log = file.contents();
    ASSERT_EQ(pwrite(file.fd(), "Q\n", 2, off_t(log.size())), 2);
    client.forget_calls();
    EXPECT_EQ(zd_play_game(file.fd(), FM_RECOVERQUIT), GAME_ALREADY_OVER);
    EXPECT_EQ(file.contents().substr(31), log.substr(31));  // only the recovery count moved
    EXPECT_EQ(file.contents().substr(12, 8), "00000002");
}

}  // namespace
