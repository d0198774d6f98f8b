// The play loop's answers to command requests and to the ways a play call ends, and the game
// log files of local games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "clientstate.h"
#include "cmdinput.h"
#include "keymap.h"
#include "options.h"
#include "play.h"
#include "play_files.h"
#include "test_commands.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the play loop without a real game, then checks the game files in a temporary folder.
// playgame calls through play_game_call, which leads to fake_play: it returns the statuses
// scripted in play_results one by one and requests one command per call, whose answer record
// appends to answers. The tests compare those answers and the modes collected in play_modes. The
// lists are globals, so SetUp clears answers and modes, and a test has to set its script before
// calling playgame.
std::vector<std::string> answers;
void record(const zd_cmd_and_arg *ca, void *) { answers.emplace_back(ca->cmd); }
int key_a() { return 'a'; }
// Returns the key without setting a count, so the fake player types a bare 'a', which the test
// commands map to apply.
int no_count(int) { return 'a'; }

// The statuses the fake play call returns, and the modes it was called in.
std::vector<zd_play_status> play_results;
std::vector<zd_followmode> play_modes;
// The script has to end with a status that makes playgame return, because front() on an empty
// vector is undefined.
int fake_play(int, zd_followmode mode)
{
    play_modes.push_back(mode);
    curses_request_command(false, true, false, nullptr, record);
    const zd_play_status s = play_results.front();
    play_results.erase(play_results.begin());
    return s;
}

// The first play call of a live game switches to replay, as the main menu's replay does.
int enter_replay_first(int, zd_followmode mode)
{
    // An empty play_modes marks the first call. That call still records the mode it was given; the
    // new one takes effect when playgame restarts the play call.
    if (play_modes.empty())
        ui_flags.current_followmode = FM_REPLAY;
    return fake_play(0, mode);
}

class PlayLoop : public testing::Test {
protected:
    void SetUp() override
    {
        load_test_commands();
        command_keys = {key_a, no_count, key_a};
        settings.animation = ANIM_INSTANT;
        // Set again for each test, because some of them switch to enter_replay_first.
        play_game_call = fake_play;
        answers.clear();
        play_modes.clear();
        repeats_remaining = 0;
    }
    void TearDown() override { free_keymap(); }
};

TEST_F(PlayLoop, FirstRequestIsWelcomeOnceAcrossRestarts)
{
    // Three play calls make three requests: the first is answered with welcome, the other two read
    // 'a' and give apply.
    play_results = {RESTART_PLAY, CLIENT_RESTART, GAME_DETACHED};
    EXPECT_EQ(playgame(3, FM_PLAY), GAME_DETACHED);
    EXPECT_EQ(answers, (std::vector<std::string>{"welcome", "apply", "apply"}));
    EXPECT_FALSE(game_is_running);
}

TEST_F(PlayLoop, CountedCommandRepeatsUntilTheCountIsUsed)
{
    play_results = {GAME_DETACHED};
    playgame(3, FM_PLAY); // welcomed
    answers.clear();
    // With a count of 3, two requests are answered with repeat; the third finds the count used up
    // and reads a key.
    repeats_remaining = 3;
    for (int i = 0; i < 3; i++)
        curses_request_command(false, true, false, nullptr, record);
    EXPECT_EQ(answers, (std::vector<std::string>{"repeat", "repeat", "apply"}));
    // A multi-turn action under way repeats without a count; an interruption asks anew.
    answers.clear();
    repeats_remaining = 0;
    // A false second argument stands for an action still under way, which repeats although the
    // count is 0. In the next request the true third argument is the interruption, and a key is
    // read despite the count of 5.
    curses_request_command(false, false, false, nullptr, record);
    repeats_remaining = 5;
    curses_request_command(false, false, true, nullptr, record);
    EXPECT_EQ(answers, (std::vector<std::string>{"repeat", "apply"}));
}

TEST_F(PlayLoop, NetworkErrorsEndAfterThreeInARow)
{
    // RESTART_PLAY in the middle resets the count of errors. Without that the loop would end at
    // the fourth call, on the third error in all, and not at the sixth.
    play_results = {ERR_NETWORK_ERROR, ERR_NETWORK_ERROR, RESTART_PLAY, ERR_NETWORK_ERROR,
                    ERR_NETWORK_ERROR, ERR_NETWORK_ERROR};
    EXPECT_EQ(playgame(7, FM_PLAY), ERR_NETWORK_ERROR);
    EXPECT_EQ(play_modes.size(), 6u);
}

TEST_F(PlayLoop, ReplayEndStaysInReplayOrCatchesUpLive)
{
    // A game opened as a replay is played as a replay again after its end, now with a message; the
    // detach is what leaves the loop.
    play_results = {REPLAY_FINISHED, GAME_DETACHED};
    EXPECT_EQ(playgame(1, FM_REPLAY), GAME_DETACHED);
    EXPECT_EQ(play_modes, (std::vector<zd_followmode>{FM_REPLAY, FM_REPLAY}));
    EXPECT_EQ(ui_flags.gameload_message, "That was the end of the replay.");

    // A replay entered from a live game (the main menu switches the mode and restarts the
    // play call) continues live at its end, and detaching from it returns to the live game.
    play_game_call = enter_replay_first;
    for (zd_play_status second : {REPLAY_FINISHED, GAME_DETACHED}) {
        SCOPED_TRACE(second);
        // enter_replay_first acts on an empty list, so clearing it is what sends the second round
        // into the replay too.
        play_modes.clear();
        ui_flags.gameload_message.clear();
        // The restart leads into the replay, second ends the replay, and the last detach ends the
        // live game. If detaching from the replay ended the loop, only two modes would be
        // recorded.
        play_results = {RESTART_PLAY, second, GAME_DETACHED};
        EXPECT_EQ(playgame(1, FM_PLAY), GAME_DETACHED);
        EXPECT_EQ(play_modes, (std::vector<zd_followmode>{FM_PLAY, FM_REPLAY, FM_PLAY}));
    }
}

TEST_F(PlayLoop, CaughtUpReplayTellsThePlayerItIsLive)
{
    play_game_call = enter_replay_first;
    play_results = {RESTART_PLAY, REPLAY_FINISHED, GAME_DETACHED};
    playgame(1, FM_PLAY);
    EXPECT_EQ(ui_flags.gameload_message, "The replay has caught up to the current situation of "
                                         "the game.  You are now playing live.");
}

// Gives each test its own save and log folder. Folder paths end in a slash, because file names are
// appended to them directly.
class GameFiles : public testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/zdoskel_play_XXXXXX";
        root_ = std::string(mkdtemp(tmpl)) + "/";
        ASSERT_EQ(mkdir((root_ + "save").c_str(), 0700), 0);
        ASSERT_EQ(mkdir((root_ + "log").c_str(), 0700), 0);
    }
    void TearDown() override { EXPECT_EQ(system(("rm -rf '" + root_ + "'").c_str()), 0); }
    std::string root_;
};

TEST_F(GameFiles, HeroNameCannotLeaveTheFolderOrReplaceAGame)
{
    const std::string save = root_ + "save/";
    new_game_file a = create_game_file(save, "../../evil/x", 1700000000);
    ASSERT_TRUE(a.fd);
    // One underscore separates time and name, and six more replace the characters of "../../", so
    // no slash from the name reaches the path.
    EXPECT_EQ(a.path, save + "1700000000_______evil_x.dirura");
    new_game_file b = create_game_file(save, "../../evil/x", 1700000000);
    ASSERT_TRUE(b.fd);
    // The same second and name meet an existing file, and the new one gets a number instead of
    // overwriting it.
    EXPECT_EQ(b.path, save + "1700000000_______evil_x-2.dirura");
    // An empty name still yields one underscore after the separator.
    EXPECT_EQ(create_game_file(save, "", 5).path, save + "5__.dirura");
}

TEST_F(GameFiles, FinishedGameNeverReplacesALoggedOne)
{
    const std::string save = root_ + "save/", log = root_ + "log/";
    std::ofstream(save + "1_a.dirura") << "new";
    std::ofstream(log + "1_a.dirura") << "old";
    EXPECT_FALSE(move_to_log_folder(save + "1_a.dirura", save, log));
    // A refused move has to leave the finished game where it was, or it would be lost.
    EXPECT_EQ(access((save + "1_a.dirura").c_str(), F_OK), 0);
    std::ofstream(save + "2_b.dirura") << "x";
    EXPECT_TRUE(move_to_log_folder(save + "2_b.dirura", save, log));
    EXPECT_EQ(access((log + "2_b.dirura").c_str(), F_OK), 0);
    EXPECT_FALSE(move_to_log_folder(root_ + "2_b.dirura", save, log)); // outside the save folder
}

TEST_F(GameFiles, ListSkipsShortAndForeignFiles)
{
    std::ofstream(root_ + "save/short.dirura") << "tiny";
    // 200 bytes, so that the content and not a tiny size has to rule this file out.
    std::ofstream(root_ + "save/junk.dirura") << std::string(200, 'x');
    EXPECT_TRUE(list_gamefiles(root_ + "save/").empty());
    EXPECT_TRUE(list_gamefiles(root_ + "missing/").empty());
}

// A saved game of another version stays in the list, saying why it cannot be loaded.
TEST_F(GameFiles, ListKeepsAGameOfAnotherVersionAndSaysSo)
{
    // ZANDREL_SAVES_DIR has to be a string literal, since the file name is joined to it at compile
    // time.
    std::ifstream in(ZANDREL_SAVES_DIR "/layout2_later.dirura", std::ios::binary);
    std::ofstream(root_ + "save/1_later.dirura", std::ios::binary) << in.rdbuf();
    const std::vector<std::string> files = list_gamefiles(root_ + "save/");
    ASSERT_EQ(files.size(), 1u);
    zd_game_info gi;
    // The summary is filled although the status is LS_INVALID; the caption below needs the name
    // and character from it.
    const zd_log_status status = read_game_summary(files[0], gi);
    EXPECT_EQ(status, LS_INVALID);
    EXPECT_TRUE(from_another_version(status, gi));
    EXPECT_EQ(describe_game(status, gi), "Tester\tBar-hum-mal-law\t(saved by another version)");
}

// mode is a plain int so that the table can hold a value the enumeration lacks.
struct caption_case {
    zd_log_status status;
    int mode;
    const char *caption;
};
// Only LS_SAVED shows the game's own state text; the other statuses here put a note in its place.
// MODE_NORMAL adds no mode field, and role, race, gender and alignment shrink to three letters.
const caption_case caption_cases[] = {
    {LS_SAVED, MODE_NORMAL, "Mira\tVal-Hum-Fem-Law\tlevel 3"},
    {LS_SAVED, MODE_EXPLORE, "Mira\tVal-Hum-Fem-Law\tlevel 3\t[explore]"},
    {LS_SAVED, MODE_WIZARD, "Mira\tVal-Hum-Fem-Law\tlevel 3\t[wizard]"},
    {LS_CRASHED, MODE_SETSEED, "Mira\tVal-Hum-Fem-Law\t(crashed)\t[set seed]"},
    {LS_IN_PROGRESS, 9,
     "Mira\tVal-Hum-Fem-Law\t(status unavailable)\t[unknown game mode]"},
    {LS_INVALID, MODE_NORMAL, "Mira\tVal-Hum-Fem-Law\t(saved by another version)"},
};

TEST(SavedGames, CaptionShowsCharacterStateAndMode)
{
    zd_game_info gi{};
    snprintf(gi.name, sizeof gi.name, "Mira");
    snprintf(gi.plrole, sizeof gi.plrole, "Valkyrie");
    snprintf(gi.plrace, sizeof gi.plrace, "Human");
    snprintf(gi.plgend, sizeof gi.plgend, "Female");
    snprintf(gi.plalign, sizeof gi.plalign, "Lawful");
    snprintf(gi.game_state, sizeof gi.game_state, "level 3");
    for (const caption_case &c : caption_cases) {
        // Copying the bytes avoids converting an out-of-range int to the enumeration, which can be
        // undefined. It relies on the enumeration being no wider than int.
        memcpy(&gi.playmode, &c.mode, sizeof gi.playmode); // 9 is outside the enumeration
        EXPECT_EQ(describe_game(c.status, gi), c.caption);
    }
}

} // namespace
