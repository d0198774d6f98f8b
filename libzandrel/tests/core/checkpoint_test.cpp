// The checkpoint: unwinding from any depth to the outermost checkpointed call with the
// status given, nested calls arming nothing, stray exceptions and the panic path.

#include "checkpoint.h"

#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "checkpoint_probe.h"
#include "gamestate.h"

namespace {

// The fixture's tests end a run_checkpointed call by terminate, panic, a plain return or an
// exception, and compare the value that comes back. The recursion here supplies the stack depth,
// and checkpointed_call adds a second callable that hands the status back unchanged. Global game
// data is set up afresh before and after each fixture test, while the death test runs with neither
// fixture nor checkpoint.
[[noreturn]] void terminate_at_depth(int depth, int status)
{
    if (depth == 0)
        terminate(status);
    // Counts down to 0, so depth 2 runs as 2, 1, 0 and the last call terminates; depth must not be
    // negative.
    terminate_at_depth(depth - 1, status);
}

int checkpointed_call(int depth, int status)
{
    // The return type is spelled out because the body yields no value and would be deduced as
    // void, while the unwound status is an int.
    return run_checkpointed([&]() -> int { terminate_at_depth(depth, status); },
                            [](int unwound) { return unwound; });
}

class Checkpoint : public ::testing::Test {
protected:
    void SetUp() override { init_data(true); }
    void TearDown() override { init_data(true); }
};

TEST_F(Checkpoint, ReturnsTheStatusFromAnyDepth)
{
    struct unwind_case {
        int depth;
        int status;
    };
    constexpr unwind_case cases[] = {
        {0, GAME_DETACHED}, {1, GAME_OVER}, {7, RESTART_PLAY}, {200, REPLAY_FINISHED},
        {3, ERR_RECOVER_REFUSED}, {50, GAME_CREATED},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(checkpointed_call(c.depth, c.status), c.status);
        // Checked after each case, so a checkpoint left armed is reported against the depth that
        // left it.
        EXPECT_TRUE(no_checkpointed_call_running());
    }
}

TEST_F(Checkpoint, NestedCallArmsNothing)
{
    bool inner_caught = false;
    int result = run_checkpointed(
        [&]() -> int {
            run_checkpointed([] { terminate(CLIENT_RESTART); }, [&](int) { inner_caught = true; });
            // Reached only if the status stopped at the inner call instead of going on to the
            // outer one.
            ADD_FAILURE() << "the nested call returned";
            return -1;
        },
        [](int status) { return status; });
    EXPECT_EQ(result, CLIENT_RESTART);
    EXPECT_FALSE(inner_caught);
    EXPECT_TRUE(no_checkpointed_call_running());
}

TEST_F(Checkpoint, NormalReturnLeavesNothingArmed)
{
    EXPECT_EQ(run_checkpointed([] { return 42; }, [](int) { return -1; }), 42);
    EXPECT_TRUE(no_checkpointed_call_running());
}

TEST_F(Checkpoint, StrayExceptionTakesThePanicPath)
{
    auto throw_bad_alloc = []() -> int { throw std::bad_alloc(); };
    auto throw_runtime = []() -> int { throw std::runtime_error("lost"); };
    // Without a game log to recover from, recovery ends the call as refused.
    EXPECT_EQ(run_checkpointed(throw_bad_alloc, [](int s) { return s; }), ERR_RECOVER_REFUSED);
    EXPECT_EQ(program_state.panicking, 0);
    EXPECT_EQ(turnstate.message_chain, nullptr);  // the game data went with the call
    EXPECT_EQ(run_checkpointed(throw_runtime, [](int s) { return s; }), ERR_RECOVER_REFUSED);
    EXPECT_TRUE(no_checkpointed_call_running());
}

TEST_F(Checkpoint, PanicDuringPanicDetaches)
{
    // Setting the counter by hand makes the next panic count as the second: it rises to 2 and the
    // call ends as detached, not as a refused recovery.
    program_state.panicking = 1;
    int result = run_checkpointed([]() -> int { panic("again %d", 2); }, [](int s) { return s; });
    EXPECT_EQ(result, GAME_DETACHED);
    EXPECT_EQ(program_state.panicking, 2);
}

TEST(CheckpointDeathTest, TerminateWithoutCheckpointAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(terminate(GAME_DETACHED), "");
}

}  // namespace
