// The switches, read with the engine's own role and race names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clientstate.h"
#include "cmdline.h"
#include "zandrel.h"

namespace {

// The index of the first role (race) whose name begins with the prefix, found independently
// of the code under test.
int first_named(const char *const *names, int count, const std::string &prefix)
{
    for (int i = 0; i < count; i++) {
        // A copy is lowered, ASCII letters alone, so the prefix must be given in lower case.
        std::string lower = names[i];
        for (char &c : lower)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        // rfind from position 0 can match at the start and nowhere else, which makes it a "begins
        // with" test.
        if (lower.rfind(prefix, 0) == 0)
            return i;
    }
    return -1;
}

struct parsed {
    std::string name;
    int role, race, playmode;
    bool random;
    std::string hackdir;
};

// Resets the globals that the switches write, runs process_args on the arguments and returns the
// results as copies. connection_only is not among the fields it resets.
parsed parse(std::vector<std::string> args)
{
    cmdline = {.name = {}, .role = -1, .race = -1, .gend = -1, .align = -1,
               .random_player = false, .hackdir = nullptr, .userdir = nullptr};
    ui_flags.playmode = MODE_NORMAL;
    // argv[0] is the program's name, so the switches have to start at index 1.
    args.insert(args.begin(), "zdoskel");
    std::vector<char *> argv;
    // The pointers lead into the strings of args, so args must not grow or be changed from here
    // until the results are copied out.
    for (std::string &a : args)
        argv.push_back(a.data());
    process_args(static_cast<int>(argv.size()), argv.data());
    // The strings are copied while args is still alive; a null hackdir becomes "" so that it can
    // be compared.
    return {cmdline.name, cmdline.role, cmdline.race, ui_flags.playmode, cmdline.random_player,
            cmdline.hackdir ? cmdline.hackdir : ""};
}

TEST(CommandLine, ReadsSwitchesUntilTheFirstPlainArgument)
{
    const zd_roles_info *ri = zd_get_roles();
    ASSERT_NE(ri, nullptr);
    const int wizard = first_named(ri->rolenames_m, ri->num_roles, "wiz");
    const int elf = first_named(ri->racenames, ri->num_races, "el");
    // A prefix that is not found would give -1, the same value as "no role chosen", and the row
    // with -pWIZ would then prove nothing.
    ASSERT_GE(wizard, 0);
    ASSERT_GE(elf, 0);

    struct row {
        std::vector<std::string> args;
        parsed want;
    };
    // A value may be joined to its switch or follow it, and case does not matter for roles and
    // races. An unknown role is still used up as the value of -p, so -@ after it is read. An
    // unknown switch is passed over. "foo" is a plain argument and stops the reading, so the -X
    // after it does not turn MODE_WIZARD into MODE_EXPLORE.
    const row rows[] = {
        {{"-uName"}, {"Name", -1, -1, MODE_NORMAL, false, ""}},
        {{"-u", "Other", "-X"}, {"Other", -1, -1, MODE_EXPLORE, false, ""}},
        {{"-pWIZ", "-r", "El"}, {"", wizard, elf, MODE_NORMAL, false, ""}},
        {{"-p", "nosuchrole", "-@"}, {"", -1, -1, MODE_NORMAL, true, ""}},
        {{"-D", "foo", "-X"}, {"", -1, -1, MODE_WIZARD, false, ""}},
        {{"--helpme", "-H", "/play"}, {"", -1, -1, MODE_NORMAL, false, "/play"}},
        {{"-p"}, {"", -1, -1, MODE_NORMAL, false, ""}},
        {{"-H", "/h", "-D"}, {"", -1, -1, MODE_WIZARD, false, "/h"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.args.front());
        const parsed got = parse(r.args);
        EXPECT_EQ(got.name, r.want.name);
        EXPECT_EQ(got.role, r.want.role);
        EXPECT_EQ(got.race, r.want.race);
        EXPECT_EQ(got.playmode, r.want.playmode);
        EXPECT_EQ(got.random, r.want.random);
        EXPECT_EQ(got.hackdir, r.want.hackdir);
    }
}

TEST(CommandLine, MissingNameIsReportedAndEndsTheReading)
{
    // The message goes to standard output, so the capture must begin before the switches are read.
    testing::internal::CaptureStdout();
    const parsed got = parse({"-k", "-u"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Player name expected after -u");
    EXPECT_EQ(got.name, "");
    EXPECT_EQ(ui_flags.connection_only, 1);
    // parse leaves this flag alone, so it is put back by hand for the tests that follow.
    ui_flags.connection_only = 0;
}

TEST(CommandLine, LongNamesAreCut)
{
    // 300 letters go in and the first 255 are kept.
    const parsed got = parse({"-u" + std::string(300, 'n')});
    EXPECT_EQ(got.name, std::string(255, 'n'));
}

TEST(CommandLine, RoleAndRaceMatchAFemaleNameToo)
{
    const zd_roles_info *ri = zd_get_roles();
    for (int i = 0; i < ri->num_roles; i++) {
        // The whole list of female names, or a single entry in it, may be null, and there is then
        // nothing to look up.
        if (!ri->rolenames_f || !ri->rolenames_f[i])
            continue;
        // The first role matching the female name's whole text is this one or an earlier one.
        const int found = str2role(ri, ri->rolenames_f[i]);
        // An earlier role may match the same text first, so the index may be lower than i but not
        // higher.
        EXPECT_GE(found, 0);
        EXPECT_LE(found, i);
    }
    EXPECT_EQ(str2race(ri, "zzz"), -1);
}

} // namespace
