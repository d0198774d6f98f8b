// Command input: counts, bindings and direction keys turned into the engine's commands.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "clientstate.h"
#include "cmdinput.h"
#include "keymap.h"
#include "map.h"
#include "scrivet.h"
#include "test_commands.h"

namespace {

// The keys the scripted player presses, and the counts the prompt showed.
std::vector<int> script;
size_t next_key;
std::vector<int> shown_counts;

int scripted_key()
{
    // A script that has run out answers KEY_SIGNAL, so a reader that asks for too many keys ends
    // in "servercancel" and a wrong command name, not in a read past the vector.
    return next_key < script.size() ? script[next_key++] : KEY_SIGNAL;
}
int scripted_count_key(int count)
{
    // The count is stored before the key is read, so the list holds what the prompt showed while
    // it waited, including the wait for the key that ends the count.
    shown_counts.push_back(count);
    return scripted_key();
}

struct answer {
    std::string cmd;
    zd_cmd_arg arg;
    int calls = 0;
};
void record(const zd_cmd_and_arg *ca, void *arg)
{
    auto *a = static_cast<answer *>(arg);
    // The name is copied into a std::string, so the answer does not depend on how long the
    // engine's pointer stays valid.
    a->cmd = ca->cmd;
    a->arg = ca->arg;
    a->calls++;
}

class CommandInput : public testing::Test {
protected:
    void SetUp() override
    {
        load_test_commands();
        command_keys = {scripted_key, scripted_count_key, scripted_key};
        // repeats_remaining and shown_counts are globals that outlive a test, so a count left by
        // one test would otherwise leak into the next.
        repeats_remaining = 0;
        shown_counts.clear();
    }
    void TearDown() override { free_keymap(); }
    // Plays the keys through get_command and returns the recorded answer. The callback must come
    // exactly once and no key may be left over. It resets neither repeats_remaining nor
    // shown_counts, so a test can carry them from one run to the next.
    answer run(std::vector<int> keys)
    {
        script = std::move(keys);
        next_key = 0;
        answer a;
        get_command(&a, record, false);
        EXPECT_EQ(a.calls, 1);
        EXPECT_EQ(next_key, script.size()) << "every key is used";
        return a;
    }
};

// Keeps the low five bits, as a terminal does for Ctrl: 'L' is 0x4c and becomes 0x0c.
constexpr int ctrl(char c) { return c & 0x1f; }

struct command_case {
    std::vector<int> keys;
    const char *cmd;
    unsigned argtype;
    // Compared just when argtype has ARG_DIR; in the other rows DIR_W is a filler. The limit is
    // tied to ARG_LIMIT in the same way.
    zd_direction dir;
    int limit;
    // What repeats_remaining holds afterwards. A count goes either here or into limit: "3a" leaves
    // 3 repeats, while "5s" gives a limit of 5 and no repeats.
    int repeats;
};
const command_case command_cases[] = {
    {{'3', 'a'}, "apply", 0, DIR_W, 0, 3},
    {{'1', '2', '3', 'j'}, "move", ARG_DIR | ARG_LIMIT, DIR_S, 123, 0},
    {{'5', 's'}, "search", ARG_LIMIT, DIR_W, 5, 0},
    {{'m', 'l'}, "moveonly", ARG_DIR, DIR_E, 0, 0},
    {{'F'}, "fight", 0, DIR_W, 0, 0},
    {{'L'}, "run", ARG_DIR, DIR_E, 0, 0},
    {{ctrl('L')}, "go", ARG_DIR, DIR_E, 0, 0},
    {{'<'}, "move", ARG_DIR, DIR_UP, 0, 0},
    {{KEY_UP}, "move", ARG_DIR, DIR_N, 0, 0},
    {{'g', 27}, "go", 0, DIR_W, 0, 0},
    {{27, KEY_ESCAPE, ' ', 'i'}, "inventory", 0, DIR_W, 0, 0},
    {{KEY_SIGNAL}, "servercancel", 0, DIR_W, 0, 0},
    {{'m', KEY_SIGNAL}, "servercancel", 0, DIR_W, 0, 0},
    {{'7', '0', '0', '0', '0', 'a'}, "apply", 0, DIR_W, 0, 7000},
    {{'1', KEY_BACKSPACE, '4', 'a'}, "apply", 0, DIR_W, 0, 4},
    // Bad keys and bad direction keys start a new round; map clicks are ignored.
    {{'x', 0x3e90, 'a'}, "apply", 0, DIR_W, 0, 0},
    {{'m', 'L', 'm', 'x', 'F'}, "fight", 0, DIR_W, 0, 0},
    {{map_click_key(3, 4), '<'}, "move", ARG_DIR, DIR_UP, 0, 0},
    {{'1', KEY_BACKSPACE, KEY_BACKSPACE, 'a'}, "apply", 0, DIR_W, 0, 0},
};

TEST_F(CommandInput, KeysBecomeCommandsWithCountsAndDirections)
{
    for (const command_case &c : command_cases) {
        SCOPED_TRACE(c.cmd + std::string(" after ") + std::to_string(c.keys.size()) + " keys");
        // The rows share one fixture, and the first one already leaves 3 behind.
        repeats_remaining = 0;
        const answer a = run(c.keys);
        EXPECT_EQ(a.cmd, c.cmd);
        EXPECT_EQ(a.arg.argtype, c.argtype);
        if (c.argtype & ARG_DIR) {
            EXPECT_EQ(a.arg.dir, c.dir);
        }
        if (c.argtype & ARG_LIMIT) {
            EXPECT_EQ(a.arg.limit, c.limit);
        }
        EXPECT_EQ(repeats_remaining, c.repeats);
    }
}

TEST_F(CommandInput, CountPromptShowsEachStepAndDropsDigitsPastTheLimit)
{
    run({'7', '0', '0', '0', '0', 'a'});
    // The fifth digit would make 70000, so it is dropped and the prompt shows 7000 again while it
    // waits for 'a'.
    EXPECT_EQ(shown_counts, (std::vector<int>{7, 70, 700, 7000, 7000}));
    shown_counts.clear();
    run({'1', KEY_BACKSPACE, '2', 'a'});
    // Backspace takes 1 back to 0 and the prompt stays open, so the 2 starts a fresh count.
    EXPECT_EQ(shown_counts, (std::vector<int>{1, 0, 2}));
}

TEST_F(CommandInput, RepeatKeepsTheCountThatWasLeft)
{
    repeats_remaining = 4;
    EXPECT_EQ(run({ctrl('A')}).cmd, "repeat");
    EXPECT_EQ(repeats_remaining, 4);
    repeats_remaining = 4;
    // A command other than repeat, given without a count, clears the 4 that was left.
    run({'a'});
    EXPECT_EQ(repeats_remaining, 0);
}

TEST_F(CommandInput, QueuedCommandIsAnsweredWithoutAKey)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = 'c';
    set_next_command("apply", arg);
    // With an empty script a key read would give "servercancel", so "apply" proves that the queue
    // was used.
    const answer a = run({});
    EXPECT_EQ(a.cmd, "apply");
    EXPECT_EQ(a.arg.invlet, 'c');
    EXPECT_EQ(run({'i'}).cmd, "inventory"); // consumed once
}

TEST_F(CommandInput, ZeroTimeCommandsAreMarked)
{
    run({'i'});
    EXPECT_TRUE(ui_flags.in_zero_time_command);
    // The order matters: the flag is still set from 'i', so this shows that a command which takes
    // time clears it.
    run({'a'});
    EXPECT_FALSE(ui_flags.in_zero_time_command);
}

} // namespace
