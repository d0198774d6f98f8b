// Choosing the back end and loading plug-ins. Two plug-in libraries are built beside
// this program: libscrivet_testplug.so registers "testplug", libscrivet_wrongname.so
// registers a table under another name.
#include "libscrivet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Names come in list order. The tests compare the whole vector, so a second back end in use by
// mistake fails them too.
std::vector<std::string> used_names()
{
    std::vector<std::string> names;
    for (const scrivet_hooks *t = scrivet_hook_list; t != nullptr; t = t->next_hook)
        if (t->used)
            names.push_back(t->hook_name);
    return names;
}

bool registered(const char *name)
{
    for (const scrivet_hooks *t = scrivet_hook_list; t != nullptr; t = t->next_hook)
        if (std::strcmp(t->hook_name, name) == 0)
            return true;
    return false;
}

// An argument vector that initialize_scrivet may rewrite.
class arguments {
public:
    // argv_ points into the strings of text_, so text_ must be complete before the first pointer
    // is taken and may not change afterwards. The closing null matches the argv that main receives
    // and is not counted in argc_.
    explicit arguments(const std::vector<const char *> &args) : text_(args.begin(), args.end())
    {
        for (std::string &arg : text_)
            argv_.push_back(arg.data());
        argv_.push_back(nullptr);
        argc_ = static_cast<int>(text_.size());
    }
    int *argc() { return &argc_; }
    char **argv() { return argv_.data(); }
    // Removing a switch must move the null along with the arguments, so the entry at the new count
    // is checked before the remaining ones are copied.
    std::vector<std::string> left() const
    {
        EXPECT_EQ(argv_[argc_], nullptr);
        return {argv_.begin(), argv_.begin() + argc_};
    }

private:
    std::vector<std::string> text_;
    std::vector<char *> argv_;
    int argc_;
};

class BackEndChoice : public ::testing::Test {
protected:
    // The choice lives in the library, not in the fixture. Without the reset the next test's
    // initialize_scrivet would change nothing.
    void TearDown() override { scrivet_reset(); }
};

struct choice_case {
    std::vector<const char *> args;
    std::vector<std::string> left;
    const char *chosen;
};

// Both spellings of the switch are removed from the arguments, while a last "--interface" without
// a name stays. Otherwise the program name decides: what follows the hyphen, without ".exe", and
// only in the last part of the path, so "my-games" chooses nothing. A switch beats the program
// name, and with neither the result is wincon.
const choice_case choice_cases[] = {
    {{"prog", "--interface=testplug", "-u", "name"}, {"prog", "-u", "name"}, "testplug"},
    {{"prog", "--interface", "testplug"}, {"prog"}, "testplug"},
    {{"prog", "-x", "--interface", "testplug", "-y"}, {"prog", "-x", "-y"}, "testplug"},
    {{"prog", "--interface"}, {"prog", "--interface"}, "wincon"},
    {{"prog", "--interface=testplug", "--interface", "wincon"}, {"prog"}, "wincon"},
    {{"prog", "--interface=wincon"}, {"prog"}, "wincon"},
    {{"/usr/games/zdoskel-testplug.exe"}, {"/usr/games/zdoskel-testplug.exe"}, "testplug"},
    {{"C:\\my-games\\zdoskel"}, {"C:\\my-games\\zdoskel"}, "wincon"},
    {{"/opt/my-games/zdoskel"}, {"/opt/my-games/zdoskel"}, "wincon"},
    {{"zdoskel-testplug", "--interface=wincon"}, {"zdoskel-testplug"}, "wincon"},
};

TEST_F(BackEndChoice, SwitchesProgramNameAndPriorityChooseOneBackEnd)
{
    for (const choice_case &c : choice_cases) {
        SCOPED_TRACE(testing::PrintToString(c.left));
        arguments args(c.args);
        initialize_scrivet(args.argc(), args.argv());
        EXPECT_EQ(args.left(), c.left);
        EXPECT_EQ(used_names(), std::vector<std::string>{c.chosen});
        // TearDown runs only after the whole loop, so each row needs its own reset to be able to
        // choose again.
        scrivet_reset();
    }
}

TEST_F(BackEndChoice, ASecondCallChangesNothing)
{
    arguments first({"prog"});
    initialize_scrivet(first.argc(), first.argv());
    arguments second({"prog", "--interface=testplug"});
    initialize_scrivet(second.argc(), second.argv());
    // The switch is still there: the second call does not even take it out of the arguments.
    EXPECT_EQ(second.left(), (std::vector<std::string>{"prog", "--interface=testplug"}));
    EXPECT_EQ(used_names(), std::vector<std::string>{"wincon"});
}

// Meant for EXPECT_EXIT, which runs it in a child process, so neither the lost stdin nor the
// choice made here reaches the other tests.
void start_with(const std::vector<const char *> &list)
{
    arguments args(list);
    // The failure waits for one character first; there is none to wait for.
    std::freopen("/dev/null", "r", stdin);
    initialize_scrivet(args.argc(), args.argv());
}

// Googletest runs suites whose name ends in DeathTest before the others.
TEST(BackEndChoiceDeathTest, FatalChoicesEndWithStatusFive)
{
    // The anchors fix the whole output: two switches with '=' end without the "Press <return>"
    // prompt that a plug-in not found gives.
    EXPECT_EXIT(start_with({"prog", "--interface=testplug", "--interface=wincon"}),
                testing::ExitedWithCode(5),
                "^Error initializing rendering library: more than one input plugin specified\n$");
    EXPECT_EXIT(start_with({"prog-x.exe"}), testing::ExitedWithCode(5),
                "^Error initializing rendering library: could not find plugin 'x'\n"
                "Press <return> to end.\n$");
    EXPECT_EXIT(start_with({"prog", "--interface=../libscrivet_testplug"}),
                testing::ExitedWithCode(5), "could not find plugin '../libscrivet_testplug'");
}

TEST_F(BackEndChoice, LoaderUsesAPluginThatRegistersItsName)
{
    EXPECT_EQ(scrivet_load_plugin("testplug"), 1);
    EXPECT_EQ(used_names(), std::vector<std::string>{"testplug"});
    // Once registered, the name is found without loading anything.
    scrivet_reset();
    EXPECT_EQ(scrivet_load_plugin("testplug"), 1);
    EXPECT_EQ(used_names(), std::vector<std::string>{"testplug"});
}

TEST_F(BackEndChoice, ALibraryWithoutTheNamedTableIsLetGoWithItsTables)
{
    // The table of a plug-in lies in the memory of its library. Once that is unloaded, a list
    // still pointing there would break the next walk, so the head must be back at its old value.
    const scrivet_hooks *head = scrivet_hook_list;
    EXPECT_EQ(scrivet_load_plugin("wrongname"), 0);
    EXPECT_EQ(scrivet_hook_list, head);
    EXPECT_FALSE(registered("another_name"));
    EXPECT_TRUE(used_names().empty());
}

TEST_F(BackEndChoice, NamesThatAreNotAWordLoadNothing)
{
    // "nosuch" is a proper word without a library; path parts, a space or a suffix must be refused
    // even though a testplug library exists.
    for (const char *name : {"", "nosuch", "../tests/testplug", "test plug", "testplug.so",
                             "testplug/"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(scrivet_load_plugin(name), 0);
    }
    EXPECT_TRUE(used_names().empty());
}

TEST_F(BackEndChoice, AnyRegisteredKindIsUsedByName)
{
    // The slots get empty functions because a table lacking a mandatory one ends the program when
    // it is marked as used.
    scrivet_hooks recorder{};
    recorder.init = [](int *, int *, const char *) {};
    recorder.exit = recorder.beep = recorder.flush = recorder.fullredraw = [] {};
    recorder.setcursorsize = [](int) {};
    recorder.positioncursor = recorder.update = [](int, int) {};
    recorder.recordkeyorcodepoint = [](int) {};
    recorder.resized = [](int, int) {};
    recorder.hook_type = scrivet_hook_type_recording;
    recorder.hook_name = "keylog";
    recorder.next_hook = scrivet_hook_list;
    scrivet_hook_list = &recorder;
    EXPECT_EQ(scrivet_load_plugin("keylog"), 1);
    EXPECT_EQ(recorder.used, 1);
    // The table is a local variable, so it has to leave the list before the test returns; TearDown
    // and later tests would otherwise find a dead object at the head.
    scrivet_hook_list = recorder.next_hook;
}

} // namespace
