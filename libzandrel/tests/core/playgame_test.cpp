// Playing a game through the scripted client: how each exit ends the call, the zero-time
// rule, the onlooker filter, replay navigation, the go-to-turn prompt, and the statuses that
// reach the checkpoint.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "checkpoint.h"
#include "checkpoint_probe.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "memfile.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "playgame.h"
#include "prop.h"
#include "replay.h"
#include "rng.h"
#include "save.h"
#include "teleport_pos.h"
#include "script_client.h"
#include "vision.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The command lines of a game log, in order: those that start with a lower-case letter.
std::vector<std::string> recorded_commands(const std::string &log)
{
    // Lines are kept whole, with their arguments, so a step east comes back as "move D4". Lines
    // that begin with a capital, a digit or a sign are passed over.
    std::vector<std::string> names;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] >= 'a' && line[0] <= 'z')
            names.push_back(line);
    return names;
}

class PlayGame : public ::testing::Test {
protected:
    // Leaves a created game in the file that has not been played yet; each test loads it by
    // calling zd_play_game itself.
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(1, 0, 0, 0);
        // A fixed dungeon: monsters that come into view must not decide what is recorded.
        opts.set_string("seed", "PlayGameSeed0000");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }
    void TearDown() override { zd_lib_exit(); }

    std::string paniclog() const
    {
        // A log that does not exist reads as an empty string, so comparing with "" means that
        // nothing was logged.
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The client is declared before the file because the file is built from it; members are
    // constructed in this order and destroyed in reverse.
    script_client client;
    game_file file{client};
};

TEST_F(PlayGame, EachExitEndsTheCallWithItsStatus)
{
    struct exit_case {
        int exit_type;
        zd_play_status status;
    };
    constexpr exit_case cases[] = {
        {EXIT_SAVE, GAME_DETACHED},
        {EXIT_RESTART, CLIENT_RESTART},
        {EXIT_PANIC, GAME_DETACHED},
    };
    // The three cases play the same file one after another, so each exit must also leave the game
    // fit to be loaded again.
    for (auto c : cases) {
        SCOPED_TRACE(c.exit_type);
        client.exit_when_done(c.exit_type);
        EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), c.status);
        // The status alone does not show that the engine let go: a game still marked as running,
        // or a checkpoint still open, would upset the next call.
        EXPECT_EQ(program_state.game_running, 0);
        EXPECT_TRUE(no_checkpointed_call_running());
    }
    // The panic exit returns the same status as a save and is told apart by this line in the log.
    EXPECT_THAT(paniclog(), HasSubstr("ui_problem Unspecified UI problem."));
}

TEST_F(PlayGame, LeavingTheGameSummarisesItsTurnCount)
{
    zd_game_info info{};
    ASSERT_EQ(zd_get_savegame_status(file.fd(), &info), LS_SAVED);
    EXPECT_THAT(info.game_state, StartsWith("Exp:1, 1 turn, on ")) << "one turn, not turns";
    // Each turn's save brings the summary up to date, should the program end without leaving.
    int left_at = 0;
    std::string while_playing;
    // The callback runs at the fourth request, after the three waits, while the game is still
    // being played. It takes the second line of the log, from behind the first line break up to
    // the next one.
    client.command("wait").command("wait").command("wait").on_command_request([&] {
        left_at = int(moves);
        const std::string log = file.contents();
        const size_t line2 = log.find('\n') + 1;
        while_playing = log.substr(line2, log.find('\n', line2) - line2);
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    // Above 1 the summary uses the plural, which the expected text is built with.
    ASSERT_GT(left_at, 1);
    const std::string turns = "Exp:1, " + std::to_string(left_at) + " turns, on ";
    EXPECT_THAT(while_playing, HasSubstr(turns));
    ASSERT_EQ(zd_get_savegame_status(file.fd(), &info), LS_SAVED);
    EXPECT_THAT(info.game_state, StartsWith(turns));
}

// An object beside the hero that his memory has not caught up with: the redraw of a load or
// of a replay's stop shows it, but the game goes on as its snapshot holds it, as play did
// where it made no stop; else the replay's hero heads for what the player's never knew.
TEST_F(PlayGame, RedrawAtTheSnapshotLeavesTheGameAsTheSnapshotHoldsIt)
{
    // A negative x means that no square has been found yet; both loops test it and stop at the
    // first match.
    int x = -1, y = -1;
    bool stale = false, remembered_after = true, as_snapshot = false;
    client.on_command_request([&] {
        // The square must be a neighbour and not the hero's own, open to walk on, in sight and
        // empty. Only then could a redraw show the dagger and change what is remembered there.
        for (int dx = -1; dx <= 1 && x < 0; dx++)
            for (int dy = -1; dy <= 1 && x < 0; dy++)
                if ((dx || dy) && accessible_terrain(level->locations[u.ux + dx][u.uy + dy].typ) &&
                    cansee(u.ux + dx, u.uy + dy) && !level->objects[u.ux + dx][u.uy + dy]) {
                    x = u.ux + dx;
                    y = u.uy + dy;
                }
        ASSERT_GE(x, 0) << "a free square in sight beside the hero";
        // The dagger is put on the level directly, without telling the hero's memory, which
        // produces the gap that the next callback looks for.
        place_object(mksobj(level, DAGGER, false, false, rng_main), level, x, y);
    });
    client.command("wait").on_command_request([&] {
        // Read before the redraw: if the wait had already updated the memory, the rest would prove
        // nothing. The ASSERT after the game checks it.
        stale = level->locations[x][y].mem_obj == 0;
        redraw_game();
        remembered_after = level->locations[x][y].mem_obj != 0;
        // Saves the game afresh and compares it with the snapshot held by the engine, so a change
        // made by the redraw anywhere in the saved state counts, not just one at this square.
        memfile now;
        mnew(&now, nullptr);
        savegame(&now);
        const char *difference = nullptr;
        as_snapshot = mequal(&now, &program_state.binary_save, &difference);
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(stale) << "the wait left the memory behind";
    EXPECT_FALSE(remembered_after);
    EXPECT_TRUE(as_snapshot);
}

TEST_F(PlayGame, UnknownExitTypeReturnsFalseAndPlayGoesOn)
{
    // Starts at 1 because the expected answer is 0. The recorded wait then shows that control came
    // back to the client and the game took another command.
    zd_bool answer = 1;
    client.on_command_request([&] { answer = zd_exit_game(42); }).command("wait");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_EQ(answer, 0);
    EXPECT_THAT(recorded_commands(file.contents()), ElementsAre("wait"));
}

TEST_F(PlayGame, QuitEndsTheGameAndAFinishedGameLoadsAsReplay)
{
    client.exit_when_done(EXIT_QUIT);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);
    EXPECT_EQ(zd_get_savegame_status(file.fd(), nullptr), LS_DONE);

    // The same file is loaded a second time. Without this, messages from the first play would be
    // mixed with those compared below.
    client.forget_calls();
    client.exit_when_done(EXIT_QUIT);
    // A quit while replaying only detaches.
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_THAT(client.messages_on(msgc_saveload),
                ElementsAre("This game ended while you were loading it.",
                            "Loading in replay mode instead."));
}

TEST_F(PlayGame, QuitWhileWatchingDetaches)
{
    // The same exit under FM_PLAY ends the game with GAME_OVER. Here the file must still count as
    // saved, since an onlooker may not finish another's game.
    client.exit_when_done(EXIT_QUIT);
    EXPECT_EQ(zd_play_game(file.fd(), FM_WATCH), GAME_DETACHED);
    EXPECT_EQ(zd_get_savegame_status(file.fd(), nullptr), LS_SAVED);
}

TEST_F(PlayGame, ZeroTimeCommandAfterAnActionIsPrecededByInterrupt)
{
    // The first inventory follows a wait and gets an interrupt; redraw follows that interrupt and
    // needs none. The second wait is an action again, so the inventory after it brings the second
    // interrupt.
    client.command("wait").command("inventory").command("redraw").command("wait").command(
        "inventory");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    // Zero-time commands are not recorded; right after "interrupt" none is needed again.
    EXPECT_THAT(recorded_commands(file.contents()),
                ElementsAre("wait", "interrupt", "wait", "interrupt"));
}

// The view is redrawn after a load and at every replay stop, outside any command: a
// hallucinating hero's looks there must come from the display stream, or the game would go
// on with other random numbers than its log replays.
TEST_F(PlayGame, RedrawingTheGameNeverDrawsFromTheGamesStreams)
{
    bool pet_in_sight = false;
    bool streams_kept = false;
    client.on_command_request([&] {
        // Set only around the redraw and put back to 0, so the hero does not leave the callback
        // hallucinating.
        u.uintrinsic[HALLUC] = 100;
        // The check needs a creature in view whose looks could be drawn at random; the starting
        // pet serves for that. With none in sight the streams would stay still for the wrong
        // reason.
        for (monst *mon = level->monlist; mon; mon = mon->nmon)
            pet_in_sight |= mon->mtame && cansee(mon->mx, mon->my);
        std::vector<unsigned char> before(std::begin(flags.rngstate), std::end(flags.rngstate));
        redraw_game();
        streams_kept = std::equal(before.begin(), before.end(), std::begin(flags.rngstate));
        u.uintrinsic[HALLUC] = 0;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_TRUE(pet_in_sight) << "nothing hallucinated to draw";
    EXPECT_TRUE(streams_kept);
    EXPECT_EQ(paniclog(), "");
}

TEST_F(PlayGame, FirstRequestTellsTheClientTheLastActionCompleted)
{
    client.command("wait");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    // There are two requests for one command: the first is answered with the wait, and at the
    // second the script is used up and the client leaves.
    auto requests = client.calls_to(slot::request_command);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0]->values, ElementsAre(0, 1, 0));  // debug, completed, interrupted
}

TEST_F(PlayGame, OnlookersCanOnlyRunZeroTimeCommands)
{
    // Of the four commands only the wait would take game time, so it alone is answered with a
    // message, and the other three pass.
    client.command("wait").command("inventory").command("welcome").command("repeat");
    EXPECT_EQ(zd_play_game(file.fd(), FM_WATCH), GAME_DETACHED);
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("Command 'wait' is unavailable while watching."));
    EXPECT_THAT(recorded_commands(file.contents()), ElementsAre());

    client.forget_calls();
    client.command("wait");
    // The same command is refused in replay mode too, with a text that names the other mode.
    EXPECT_EQ(zd_play_game(file.fd(), FM_REPLAY), GAME_DETACHED);
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("Command 'wait' is unavailable while replaying."));
}

TEST_F(PlayGame, NestedCheckpointedCallUnwindsToPlay)
{
    // The library is initialised again from inside a running game, which opens and closes a
    // checkpoint within the one of zd_play_game. The exit that follows must still find the outer
    // one; returning to the client would reach the ADD_FAILURE.
    client.on_command_request([&] { zd_lib_init(&script_client::procs(), client.paths()); })
        .on_command_request([] {
            zd_exit_game(EXIT_RESTART);
            ADD_FAILURE() << "zd_exit_game returned into the client";
        });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), CLIENT_RESTART);
    EXPECT_TRUE(no_checkpointed_call_running());
}

TEST_F(PlayGame, StatusesOutsideTheGameRangeAreImpossibleTerminations)
{
    struct status_case {
        int thrown;
        zd_play_status returned;
        bool impossible;
    };
    // A status meant for a game's end is handed back as it is. One that belongs elsewhere, such as
    // GAME_CREATED, becomes GAME_DETACHED with an emergency line.
    constexpr status_case cases[] = {
        {GAME_OVER, GAME_OVER, false},
        {ERR_RECOVER_REFUSED, ERR_RECOVER_REFUSED, false},
        {ERR_NETWORK_ERROR, GAME_DETACHED, true},
        {GAME_CREATED, GAME_DETACHED, true},
        {-1, GAME_DETACHED, true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.thrown);
        // Clears the calls before each case, which is also why the check after the loop sees one
        // line, from the last case, and not three.
        client.forget_calls();
        client.on_command_request([&] { terminate(c.thrown); });
        EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), c.returned);
        // Emergency messages reach the client as raw lines.
        EXPECT_EQ(client.calls_to(slot::raw_print).size(), c.impossible ? 1u : 0u);
    }
    EXPECT_THAT(client.texts_of(slot::raw_print),
                ElementsAre("Internal error: program terminated in an impossible way."));
    EXPECT_THAT(paniclog(), HasSubstr("panic impossible program termination"));
}

TEST_F(PlayGame, AnInternalErrorNamesTheEngineSourceFileAndLine)
{
    // A random number below 0 cannot exist, so this makes the engine report an internal error in
    // the file that holds the function.
    client.on_command_request([] { rn2_on_rng(0, rng_main); }).command("wait");
    zd_play_game(file.fd(), FM_PLAY);
    std::vector<std::string> shown;
    // Gathers the items of every menu shown, so the test does not depend on which menu or row
    // carries the location.
    for (const callback_record *menu : client.calls_to(slot::display_menu))
        shown.insert(shown.end(), menu->items.begin(), menu->items.end());
    EXPECT_THAT(shown, Contains(StartsWith("Location: libzandrel/src/core/rng.cpp:")));
}

TEST_F(PlayGame, RecoverQuitWithoutRecordedCommandsGivesUp)
{
    // The new game has no recorded commands to replay, so recovery ends before the client is asked
    // for one.
    EXPECT_EQ(zd_play_game(file.fd(), FM_RECOVERQUIT), GAME_ALREADY_OVER);
    EXPECT_TRUE(client.calls_to(slot::request_command).empty());
    EXPECT_THAT(client.texts_of(slot::raw_print),
                ElementsAre("Could not recover this game; the game over sequence did not "
                            "replay correctly."));
    EXPECT_THAT(paniclog(), HasSubstr("recoverquit FM_RECOVERQUIT needed a command"));
}

TEST_F(PlayGame, DirectionOutsideTheTableIsNoDirection)
{
    // A client can send any number where a direction belongs.
    zd_cmd_arg wild{};
    wild.argtype = ARG_DIR;
    // The bytes are copied in because 42 is no direction of the table; this is the raw number as a
    // client could send it.
    const int forty_two = 42;
    std::memcpy(&wild.dir, &forty_two, sizeof forty_two);
    client.command("move", wild)
        .command_dir("move", DIR_SERVERCANCEL)
        .command_dir("move", DIR_E);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    // Both unusable directions are logged as a bare "move", so a replay reads what the game acted
    // on. Only east gets an argument.
    EXPECT_THAT(recorded_commands(file.contents()), ElementsAre("move", "move", "move D4"));
}

// Adds a first play of three waits, so that the log holds three commands to step through. The
// recorded calls are dropped afterwards and the tests see their own only.
class Replay : public PlayGame {
protected:
    void SetUp() override
    {
        PlayGame::SetUp();
        client.command("wait").command("wait").command("wait");
        ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
        client.forget_calls();
    }
};

TEST_F(Replay, EastStepsOneRecordedCommandAndTheEndFinishes)
{
    uint32_t turn_seen = 0;
    // The step east carries out one recorded wait, so the callback sees turn 2. Up has no meaning
    // and costs a message but the replay goes on; the last step east, after the move southwest,
    // ends it with REPLAY_FINISHED.
    client.command_dir("move", DIR_NW)
        .command_dir("move", DIR_E)
        .on_command_request([&] { turn_seen = moves; })
        .command_dir("move", DIR_UP)
        .command_dir("move", DIR_SW)
        .command_dir("move", DIR_E);
    EXPECT_EQ(zd_play_game(file.fd(), FM_REPLAY), REPLAY_FINISHED);
    EXPECT_EQ(turn_seen, 2u);
    EXPECT_THAT(client.messages_on(msgc_mispaste),
                ElementsAre("That direction has no meaning while replaying."));
    // Replaying records nothing.
    EXPECT_EQ(recorded_commands(file.contents()).size(), 3u);
}

TEST_F(Replay, GotoTurnPromptAddsTheHintAndGivesUpAfterTenPrompts)
{
    // The first command takes three prompts: "abc" and "0" are no turns and "120" is accepted. The
    // second gets ten useless answers and gives up, which makes 13 prompts in all.
    client.command("grope").command("grope");
    client.line("abc").line("0").line("120");
    for (int i = 0; i < 10; i++)
        client.line("never a turn");
    EXPECT_EQ(zd_play_game(file.fd(), FM_REPLAY), GAME_DETACHED);
    auto prompts = client.calls_to(slot::getlin);
    ASSERT_EQ(prompts.size(), 13u);
    EXPECT_EQ(prompts[0]->text, "To what turn would you like to go to?");
    EXPECT_EQ(prompts[1]->text,
              "To what turn would you like to go to? [type a number above 0]");
}

TEST(GotoTurn, AnswerNamesATurnByItsLeadingDigits)
{
    struct answer_case {
        const char *answer;
        uint32_t turn;
    };
    // Zero stands for no turn. 4294967295 is the largest number a uint32_t holds, and the next one
    // gives 0. The number with twenty digits does not fit 64 bits either and must also give 0, not
    // a remainder that looks like a turn.
    constexpr answer_case cases[] = {
        {"120", 120},   {"12 turns", 12}, {"7x", 7},       {"0", 0},
        {"abc", 0},     {"", 0},          {"-5", 0},       {"4294967295", 4294967295u},
        {"4294967296", 0}, {"99999999999999999999", 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(parse_goto_turn(c.answer), c.turn);
    }
}

}  // namespace
