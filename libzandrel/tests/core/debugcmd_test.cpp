// The informational and debug commands through the dispatcher and the scripted client: the
// switches, hit points, experience level, the "Your Statistics" menu and the debug grids.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar.h"
#include "cmd.h"
#include "core_fixture.h"
#include "debugcmd.h"
#include "gamestate.h"
#include "level.h"
#include "log.h"
#include "permonst.h"
#include "role.h"
#include "save.h"
#include "script_client.h"
#include "terrain.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds a bare hero and level by hand, runs commands by name through do_command, and checks what
// reached the scripted client and what changed in the globals. The switches and setters answer
// with messages, while the statistics and grids arrive as menus that last_menu returns line by
// line. Set-up fills the hero's place in the dungeon before the level is allocated for it, and
// tear-down closes the log and frees the level before the base class finishes.
class DebugCommands : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        flags.debug = true;
        urole = roles[0];
        urace = races[0];
        // Depends on the race chosen above, and the next line uses the result as an index into
        // mons.
        u.umonster = u.umonnum = urace.malenum;
        youmonst.data = &mons[u.umonnum];
        u.uz = {0, 1};
        u.ux = 10;
        u.uy = 5;
        u.uhp = u.uhpmax = 20;
        for (schar &a : u.acurr.a)
            a = 10;
        level = levels[ledger_no(&u.uz)] = alloc_level(&u.uz);
        // Prompts and turn boundaries read and write the game log.
        log_init(log_file.fd());
        log_newgame(utc_time());
    }

    void TearDown() override
    {
        log_uninit();
        level = nullptr;
        // The ledger number is still worked out from u.uz, so this has to come before the base
        // tear-down.
        freelev(ledger_no(&u.uz));
        core_fixture::TearDown();
    }

    // Built from client, which belongs to the base class and therefore already exists when this
    // member is constructed.
    game_file log_file{client};

    int run(const char *name, zd_cmd_arg arg = {})
    {
        return do_command(get_command_idx(name), &arg);
    }

    // The captions of the last menu shown.
    std::vector<std::string> last_menu() const
    {
        // The client keeps every menu since its calls were last forgotten, so the newest is at the
        // back; with none shown the result is empty.
        auto menus = client.calls_to(slot::display_menu);
        return menus.empty() ? std::vector<std::string>{} : menus.back()->items;
    }
};

TEST_F(DebugCommands, RefusedOutsideDebugModeByTheDispatcher)
{
    flags.debug = false;
    bool generation = flags.mon_generation;
    EXPECT_EQ(run("togglegen"), DOCMD_DEBUG_ONLY);
    EXPECT_EQ(flags.mon_generation, generation);
    // "attributes" is no debug command, so the same dispatcher still runs it with the mode off.
    EXPECT_EQ(run("attributes"), DOCMD_NO_TIME);
}

TEST_F(DebugCommands, TogglesReportTheNewState)
{
    flags.mon_generation = true;
    run("togglegen");
    run("togglegen");
    run("monpolycontrol");
    EXPECT_THAT(client.messages(),
                ElementsAre("Monster generation is off.", "Monster generation is on.",
                            "Monster polymorph control is on."));
}

TEST_F(DebugCommands, HpsetClampsToOneAndToTheMaximum)
{
    // with_count separates no count from a count of 0: the first heals to the maximum of 20, the
    // second is raised to 1.
    struct hpset_case {
        bool with_count;
        int count;
        int32_t hp;
        const char *message;
    };
    constexpr hpset_case cases[] = {
        {false, 0, 20, "You feel entirely healed."},
        {true, 0, 1, "You feel very precisely wounded."},
        {true, -4, 1, "You feel very precisely wounded."},
        {true, 7, 7, "You feel very precisely wounded."},
        {true, 50, 20, "You feel entirely healed."},
    };
    for (const hpset_case &c : cases) {
        SCOPED_TRACE(c.count);
        client.forget_calls();
        // Starts from 5, which no case expects, so each result must have been set by the command.
        u.uhp = 5;
        zd_cmd_arg arg{};
        if (c.with_count) {
            arg.argtype = ARG_LIMIT;
            arg.limit = c.count;
        }
        EXPECT_EQ(run("hpset", arg), DOCMD_NO_TIME);
        EXPECT_EQ(u.uhp, c.hp);
        EXPECT_EQ(u.uhpmax, 20);
        EXPECT_THAT(client.messages(), ElementsAre(c.message));
    }
}

TEST_F(DebugCommands, LevelchangeClampsAndSetsTheHighestLevel)
{
    // A number out of range is clamped before it is compared with the present level: "40" from 10
    // gives 30, while "31" at 30 changes nothing. Asking for the level already held, 7, still
    // brings the highest level down from 12 to 7, but the refusals at 1 and 30 leave it at 12.
    struct level_case {
        int from;
        const char *answer;
        int to;
        int levelmax;         // from 12 before
        const char *message;  // null for none
    };
    const level_case cases[] = {
        {5, "0", 1, 1, nullptr},
        {10, " 40 ", 30, 30, nullptr},
        {7, "7", 7, 7, "You are already that experienced."},
        {1, "-3", 1, 12, "You are already as inexperienced as you can get."},
        {30, "31", 30, 12, "You are already as experienced as you can get."},
        {4, "fish", 4, 12, "Never mind."},
        {4, "\033", 4, 12, "Never mind."},
    };
    for (const level_case &c : cases) {
        SCOPED_TRACE(c.answer);
        client.forget_calls();
        u.ulevel = c.from;
        u.ulevelmax = 12;
        // The answer must be queued before the command runs, as the prompt is answered during the
        // call.
        client.line(c.answer);
        run("levelchange");
        EXPECT_EQ(u.ulevel, c.to);
        EXPECT_EQ(u.ulevelmax, c.levelmax);
        if (c.message)
            EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre(c.message));
        else
            EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre());
    }
}

TEST_F(DebugCommands, AttributesShowStrengthDeitiesAndOptionalItems)
{
    struct strength_case {
        int strength;
        const char *shown;
    };
    constexpr strength_case cases[] = {{16, "St:16 "}, {19, "St:18/01 "}, {118, "St:18/** "},
                                       {125, "St:25 "}};
    u.ualign.type = u.ualignbase[1] = A_NEUTRAL;
    for (const strength_case &c : cases) {
        SCOPED_TRACE(c.strength);
        u.acurr.a[A_STR] = schar(c.strength);
        // Debug mode is off for the first case alone, so the spoiler heading is expected zero
        // times there and once in the other three.
        flags.debug = c.strength != 16;  // the command itself is no debug command
        run("attributes");
        std::vector<std::string> menu = last_menu();
        EXPECT_THAT(menu, Contains(HasSubstr(std::string("abilities : ") + c.shown)));
        int both = 0, other_marks = 0;
        for (const std::string &line : menu) {
            // The joint mark " (s,c)" contains neither single mark, so a line is never counted in
            // both totals.
            both += line.find(" (s,c)") != std::string::npos;
            other_marks += line.find(" (s)") != std::string::npos ||
                           line.find(" (c)") != std::string::npos;
        }
        EXPECT_EQ(both, 1);
        EXPECT_EQ(other_marks, 0);
        EXPECT_THAT(menu, Not(Contains("Vanquished creatures")));
        EXPECT_EQ(std::count(menu.begin(), menu.end(), "Debug/explore mode spoilers"),
                  flags.debug ? 1 : 0);
    }
    EXPECT_EQ(client.calls_to(slot::display_menu).back()->text, "Your Statistics");
}

TEST_F(DebugCommands, SeenvWindowFollowsTheHero)
{
    struct window_case {
        int hero_x;
        int first, last;  // the columns shown
    };
    // The windows are 38, 38 and 28 columns wide; the last is cut short at column 78.
    constexpr window_case cases[] = {{10, 1, 38}, {30, 12, 49}, {70, 51, 78}};
    for (auto &column : level->locations)
        for (rm &loc : column)
            loc.seenv = 0xff;
    // Column 40 lies only in the second window, 12 to 49, so the blank is checked in that case
    // alone, at offset 2 * (40 - 12) = 56.
    level->locations[40][0].seenv = 0;
    for (const window_case &c : cases) {
        SCOPED_TRACE(c.hero_x);
        u.ux = xchar(c.hero_x);
        run("seenv");
        std::vector<std::string> rows = last_menu();
        ASSERT_EQ(rows.size(), size_t(map_rows));
        int width = c.last - c.first + 1;
        // Each square takes two characters, 0xff printing as "ff". Row 1 is used because row 0 has
        // the unseen square and row 5 the hero.
        EXPECT_EQ(rows[1], std::string(2 * size_t(width), 'f'));
        EXPECT_EQ(rows[u.uy].substr(2 * size_t(c.hero_x - c.first), 2), "@@");
        // An unseen square inside the window is blank.
        if (c.first <= 40 && 40 <= c.last) {
            EXPECT_EQ(rows[0].substr(2 * size_t(40 - c.first), 2), "  ");
        }
    }
}

TEST_F(DebugCommands, WallModeGridMarksTerrainKinds)
{
    level->locations[0][0].typ = HWALL;
    level->locations[0][0].flags = 3;
    level->locations[1][0].typ = CORR;
    level->locations[2][0].typ = ROOM;
    level->locations[3][0].typ = DOOR;
    level->locations[4][0].typ = STONE;
    level->locations[5][0].typ = SDOOR;
    u.ux = 6;
    u.uy = 0;
    run("wmode");
    std::vector<std::string> rows = last_menu();
    ASSERT_EQ(rows.size(), size_t(map_rows));
    // One character per column from 0: the wall shows its flags value 3, the corridor #, room and
    // door a dot each, stone x, the secret door its 0, and the hero @ in column 6.
    EXPECT_EQ(rows[0].substr(0, 7), "3#..x0@");
    EXPECT_EQ(rows[0].size(), size_t(map_cols));
}

TEST_F(DebugCommands, VisionGridSkipsColumnZeroAndTrims)
{
    // Lit like the square in column 5, but it must not appear, since this grid starts at column 1.
    level->locations[0][3].lit = 1;
    level->locations[5][3].lit = 1;
    run("vision");
    std::vector<std::string> rows = last_menu();
    ASSERT_EQ(rows.size(), size_t(map_rows + 2));
    EXPECT_EQ(rows[0], "Flags: 0x1 could see, 0x2 in sight, 0x4 temp lit, 0x8 tile lit");
    // The first two rows are headings, so map row 3 is menu row 5. Four blanks stand for columns 1
    // to 4 and the 8 for column 5, with nothing after it.
    EXPECT_EQ(rows[2 + 3], "    8");
    EXPECT_EQ(rows[2 + 5], std::string(9, ' ') + "@");
    EXPECT_EQ(rows[2 + 0], "");
}

TEST_F(DebugCommands, StatsWithEmptyInventoryShowsZeroRows)
{
    run("stats");
    std::vector<std::string> rows = last_menu();
    // Contains compares the whole line, so the column widths count as well as the zeros.
    EXPECT_THAT(rows, Contains("invent                0       0"));
    EXPECT_THAT(rows, Contains("contained             0       0"));
    EXPECT_THAT(rows, Contains("------------------ -----  ------"));
}

}  // namespace
