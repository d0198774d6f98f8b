// The command table and its dispatcher: the rows the save and the clients rely on, lookup,
// the list the client sees, dispatch results, the last command kept for "repeat", refused
// indexes, and the argument and direction helpers.

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "cmd.h"
#include "core_fixture.h"
#include "dungeon.h"
#include "gamestate.h"
#include "getobj.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "save.h"
#include "terrain.h"
#include "zandrel.h"
#include "zandrel_types.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The table tests read cmdlist directly and compare it with fixed rows, with lookup by name and
// with the list given to clients. The Dispatch tests run commands by name through get_command_idx
// and do_command, with the scripted client answering prompts and recording messages. What "repeat"
// needs passes from one command to the next in flags.last_cmd and flags.last_arg, so the order of
// calls within a test matters.
struct telling_row {
    int idx;
    const char *name;
    unsigned char defkey, altkey;
    bool buried;
    unsigned int flags;
};
// clang-format off
constexpr telling_row telling_rows[] = {
    {0,   "adjust",      'a' | 0x80, 0,          true,  ARG_OBJ | CMDF_EXT},
    {3,   "attributes",  0x18,       0,          true,  CMDF_NOTIME | CMDF_MAINMENU},
    {11,  "discoveries", '\\',       0,          true,  CMDF_NOTIME | CMDF_MAINMENU},
    {18,  "equip",       'A',        '*',        false, CMDF_MAINMENU},
    {50,  "repeat",      0x01,       0,          true,  0},
    {70,  "twoweapon",   '2' | 0x80, 'X',        false, CMDF_EXT},
    {78,  "whatis",      '/',        0,          true,  ARG_POS | ARG_OBJ | ARG_STR | CMDF_HELP | CMDF_NOTIME},
    {86,  "servercancel", 0,         0,          true,  CMDF_NOTIME | CMDF_INTERNAL},
    {110, "wmode",       0,          0,          true,  CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
};
// clang-format on

TEST(CommandTable, TellingRowsStandWhereTheSaveExpectsThem)
{
    for (const telling_row &row : telling_rows) {
        SCOPED_TRACE(row.name);
        // Reads by fixed position, not by name, so a row inserted or removed earlier in the table
        // shows up as a mismatch here.
        const cmd_desc &cmd = cmdlist[row.idx];
        EXPECT_STREQ(cmd.name, row.name);
        EXPECT_EQ(cmd.defkey, row.defkey);
        EXPECT_EQ(cmd.altkey, row.altkey);
        EXPECT_EQ(cmd.can_if_buried, row.buried);
        EXPECT_EQ(cmd.flags, row.flags);
    }
    // num_commands does not count the closing row, whose name and handler are both null.
    EXPECT_EQ(cmdlist[num_commands].name, nullptr);
    EXPECT_EQ(cmdlist[num_commands].func, nullptr);
}

TEST(CommandTable, RowsKeepTheirRules)
{
    std::set<std::string> names;
    std::vector<int> internal, without_handler;
    for (int i = 0; i < num_commands; i++) {
        const cmd_desc &cmd = cmdlist[i];
        SCOPED_TRACE(cmd.name);
        // insert reports false in its second member when the name is already in the set, so a
        // duplicate fails at its second row.
        EXPECT_TRUE(names.insert(cmd.name).second);
        // strlen leaves out the terminating null, so the longest name allowed has 19 characters
        // and the longest description 79.
        EXPECT_LT(std::strlen(cmd.name), 20u);
        EXPECT_LT(std::strlen(cmd.desc), 80u);
        // The rule runs one way only: a "(DEBUG)" description requires the flag, but a flagged row
        // may be described differently.
        if (std::strncmp(cmd.desc, "(DEBUG)", 7) == 0) {
            EXPECT_TRUE(cmd.flags & CMDF_DEBUG);
        }
        if (cmd.flags & CMDF_INTERNAL)
            internal.push_back(i);
        if (!cmd.func)
            without_handler.push_back(i);
    }
    EXPECT_THAT(internal, ElementsAre(84, 85, 86));
    // Row 50 is "repeat", which has no action of its own and runs the stored command instead.
    EXPECT_THAT(without_handler, ElementsAre(50));
}

TEST(CommandTable, LookupIsExactAndFirstMatch)
{
    struct lookup_case {
        const char *name;
        int idx;
    };
    // Neither a different case ("Wait") nor a prefix ("wai") matches, and a null name gives -1
    // like an unknown one.
    constexpr lookup_case cases[] = {
        {"adjust", 0}, {"wmode", 110}, {"offer", 40}, {"sacrifice", 53},
        {"Wait", -1},  {"wai", -1},    {"", -1},      {nullptr, -1},
    };
    for (lookup_case c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(get_command_idx(c.name), c.idx);
    }
}

TEST(CommandTable, ClientSeesEveryCommandButTheInternalOnes)
{
    int count = -1;
    const zd_cmd_desc *list = zd_get_commands(&count);
    ASSERT_EQ(count, 108);
    // row walks the full table while i walks the client's list. Up to 83 they agree; at i = 84 row
    // skips the internal rows 84 to 86, so list[84] is compared with cmdlist[87] and the last
    // entry, 107, with row 110.
    int row = 0;
    for (int i = 0; i < count; i++, row++) {
        while (cmdlist[row].flags & CMDF_INTERNAL)
            row++;
        SCOPED_TRACE(cmdlist[row].name);
        EXPECT_STREQ(list[i].name, cmdlist[row].name);
        EXPECT_STREQ(list[i].desc, cmdlist[row].desc);
        EXPECT_EQ(list[i].defkey, cmdlist[row].defkey);
        EXPECT_EQ(list[i].altkey, cmdlist[row].altkey);
        EXPECT_EQ(list[i].flags, cmdlist[row].flags);
    }
    // After row 110 the loop leaves row at 111, which shows that no table row remains unvisited.
    EXPECT_EQ(row, num_commands);
    zd_lib_exit();  // frees the list (checked by the sanitizer)
}

class Dispatch : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        open_game_log();
    }
    // The string has to be freed before the base class runs, while flags still holds the pointer
    // to it.
    void TearDown() override
    {
        std::free(flags.last_str_buf);  // the fixture's reset of flags does not free it
        flags.last_str_buf = nullptr;
        core_fixture::TearDown();
    }
    // Takes the argument by value, so do_command gets the address of a copy that is gone after the
    // return; a later "repeat" depends on what was stored in flags. An unknown name becomes index
    // -1 and is refused as a bad index.
    static int run(const char *name, zd_cmd_arg arg = {})
    {
        return do_command(get_command_idx(name), &arg);
    }
};

TEST_F(Dispatch, ResultsTellWhatHappened)
{
    struct dispatch_case {
        int idx;
        int result;
    };
    const dispatch_case cases[] = {
        {get_command_idx("wait"), DOCMD_TOOK_TIME},
        {get_command_idx("inventory"), DOCMD_NO_TIME},
        {get_command_idx("quit"), DOCMD_NO_TIME},
        {get_command_idx("wish"), DOCMD_DEBUG_ONLY},
        {num_commands, DOCMD_BAD_INDEX},  // the terminator row
        {-1, DOCMD_BAD_INDEX},
        {1000, DOCMD_BAD_INDEX},
    };
    for (dispatch_case c : cases) {
        SCOPED_TRACE(c.idx);
        zd_cmd_arg arg{};
        EXPECT_EQ(do_command(c.idx, &arg), c.result);
    }
    // The cases share one client, so the messages appear in case order: "inventory", then "quit".
    // Waiting and the refused commands add none.
    EXPECT_THAT(client.messages(),
                ElementsAre("You are not carrying anything.",
                            "To quit the game, use the 'save' command (typically on 'S')."));
    flags.debug = true;
    EXPECT_EQ(run("monpolycontrol"), DOCMD_NO_TIME);
}

TEST_F(Dispatch, RepeatRunsTheLastTimedCommandWithItsArgument)
{
    // "move" steps on and "annotate" names the hero's level, so the hero needs one.
    const int ledger = 1;
    levels[ledger] = alloc_level(&u.uz);
    level = levels[ledger];
    u.ux = 10;
    u.uy = 5;
    // Floor from column 5 to 19 on the hero's row leaves space to go east from column 10 more than
    // once.
    for (int x = 5; x < 20; x++)
        level->locations[x][u.uy].typ = ROOM;
    flags.last_cmd = -1;  // as a new game starts
    EXPECT_EQ(run("repeat"), DOCMD_BAD_INDEX);
    EXPECT_EQ(flags.last_cmd, -1);

    zd_cmd_arg move{};
    move.argtype = ARG_DIR | ARG_POS | ARG_LIMIT;
    move.dir = DIR_E;
    move.pos = {12, 7};
    move.limit = 3;
    run("move", move);
    // Takes no time, so it must not replace "move" as the command to repeat.
    run("inventory");
    EXPECT_TRUE(last_command_was("move"));
    // The position is dropped: "move" does not accept one.
    EXPECT_EQ(flags.last_arg.argtype, unsigned{ARG_DIR | ARG_LIMIT});
    EXPECT_EQ(flags.last_arg.pos.x, 0);
    EXPECT_EQ(flags.last_arg.limit, 3);
    EXPECT_EQ(run("repeat"), DOCMD_TOOK_TIME);
    // "repeat" does not store itself; the command it ran stays the last one, so it can be repeated
    // again.
    EXPECT_TRUE(last_command_was("move"));
    EXPECT_EQ(flags.last_arg.dir, DIR_E);

    zd_cmd_arg named{};
    named.argtype = ARG_STR;
    named.str = "Home";
    run("annotate", named);
    // Compares addresses, not text: equal pointers would mean the caller's string had been kept.
    EXPECT_NE(flags.last_arg.str, named.str);  // an owned copy
    // The argument now comes from the stored copy itself, and its text must survive being used and
    // kept again.
    run("repeat");
    EXPECT_STREQ(flags.last_arg.str, "Home");
    EXPECT_STREQ(level->levname, "Home");
    // Cleared first, so that the global does not go on pointing at a level that has been freed.
    level = nullptr;
    freelev(ledger);
}

TEST_F(Dispatch, RepeatRefusesALastCommandFromADamagedSave)
{
    // One past the last row, a negative index, and "repeat" itself, which would otherwise refer
    // back to itself.
    for (int stored : {num_commands, -7, get_command_idx("repeat")}) {
        SCOPED_TRACE(stored);
        flags.last_cmd = stored;
        EXPECT_EQ(run("repeat"), DOCMD_BAD_INDEX);
    }
}

TEST_F(Dispatch, BuriedHeroCanOnlyUseWhatWorksBuried)
{
    u.uburied = 1;
    EXPECT_EQ(run("apply"), DOCMD_NO_TIME);
    EXPECT_EQ(run("wait"), DOCMD_TOOK_TIME);
    // A single message shows that only "apply" was refused; "wait" ran normally.
    EXPECT_THAT(client.messages(), ElementsAre("You can't do that while you are buried!"));
    EXPECT_TRUE(flags.interrupted);  // counts as completed
}

TEST(Directions, TablesAndHelpers)
{
    schar dx, dy, dz;
    for (int bad : {-2, -1, 11, 1000})
        EXPECT_FALSE(dir_to_delta(static_cast<zd_direction>(bad), &dx, &dy, &dz));
    // ASSERT rather than EXPECT, because the deltas have no value until a call has succeeded.
    ASSERT_TRUE(dir_to_delta(DIR_UP, &dx, &dy, &dz));
    EXPECT_EQ(dz, -1);
    ASSERT_TRUE(dir_to_delta(DIR_SW, &dx, &dy, &dz));
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, 1);

    struct delta_case {
        schar dx, dy, dz;
        zd_direction dir;
    };
    // The last case, (5, 5, 0), is no direction at all: the argument is still marked as carrying
    // one, but its value is DIR_NONE.
    constexpr delta_case deltas[] = {
        {1, 0, 0, DIR_E}, {0, 0, 1, DIR_DOWN}, {0, 0, 0, DIR_SELF}, {5, 5, 0, DIR_NONE}};
    for (delta_case c : deltas) {
        zd_cmd_arg arg{};
        arg_from_delta(c.dx, c.dy, c.dz, &arg);
        EXPECT_EQ(arg.argtype, unsigned{ARG_DIR});
        EXPECT_EQ(arg.dir, c.dir);
    }
    // y grows southwards, so -1 is north. Standing still has no compass index and gives -1 here,
    // although arg_from_delta turns it into DIR_SELF.
    EXPECT_EQ(xytod(0, -1), DIR_N);
    EXPECT_EQ(xytod(0, 0), -1);
    coord cc;
    dtoxy(&cc, DIR_NE);
    EXPECT_EQ(cc.x, 1);
    EXPECT_EQ(cc.y, -1);
    for (int not_compass : {-1, int(DIR_UP), int(DIR_DOWN)}) {
        // Preset to non-zero values so that the zeros below must have been written by dtoxy.
        cc = {5, 5};
        dtoxy(&cc, not_compass);
        EXPECT_EQ(cc.x, 0) << not_compass;
        EXPECT_EQ(cc.y, 0) << not_compass;
    }
}

TEST_F(Dispatch, ArgumentHelpersAskOnlyWhenThePartIsMissingOrBad)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_DIR | ARG_POS | ARG_OBJ | ARG_STR;
    arg.dir = DIR_S;
    arg.pos = {10, 4};
    arg.invlet = '-';
    arg.str = "words";
    schar dx, dy, dz;
    EXPECT_EQ(getargdir(&arg, nullptr, &dx, &dy, &dz), 1);
    EXPECT_EQ(dy, 1);
    coord cc = {0, 0};
    EXPECT_EQ(getargpos(&arg, &cc, false, "a spot"), ZDCR_ACCEPTED);
    EXPECT_EQ(cc.x, 10);
    // The letter '-' means no object; with GETOBJ_NONE in the list it is accepted and comes back
    // as the address of zeroobj, not as null.
    const char nothing_allowed[] = {GETOBJ_NONE, 0};
    EXPECT_EQ(getargobj(&arg, nothing_allowed, "drop"), &zeroobj);
    EXPECT_STREQ(getarglin(&arg, "What?"), "words");
    EXPECT_THAT(client.calls(), IsEmpty());

    // A direction, position or text the argument carries but that is not usable.
    arg.dir = static_cast<zd_direction>(-2);
    arg.pos = {79, 4};
    arg.str = "\033";
    // One answer is queued for each helper. They differ from the argument's own values, so the
    // results below show which source was used.
    client.direction(DIR_W).position(1, 2).line("asked");
    EXPECT_EQ(getargdir(&arg, nullptr, &dx, &dy, &dz), 1);
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(getargpos(&arg, &cc, false, "a spot"), ZDCR_ACCEPTED);
    EXPECT_EQ(cc.x, 1);
    EXPECT_STREQ(getarglin(&arg, "What?"), "asked");
}

TEST_F(Dispatch, TravelCancelTakesNoTime)
{
    flags.travelcc = {-1, -1};
    EXPECT_EQ(run("travel"), DOCMD_NO_TIME);
    // No position is scripted here, and the command treats the unanswered prompt as a cancel.
    EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre("Never mind."));
    EXPECT_EQ(client.calls_to(slot::getpos).at(0)->text, "the desired destination");
}

}  // namespace
