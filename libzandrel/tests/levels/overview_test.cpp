// The dungeon overview, level annotations and the tree listing, on a small tree made by hand:
// the feature lines, headings and labels shown to the scripted client, viewing a level, the
// annotation command and the level-teleport menu's letters and answers.
#include "overview.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "map_fixture.h"
#include "drawing.h"
#include "gamestate.h"
#include "level.h"
#include "menulist.h"
#include "role.h"
#include "save.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::Not;

// Builds a small dungeon tree in the global game state and compares the menus, prompts and maps
// that the overview commands send to a scripted client. Dungeons have to be set up in index order,
// since each one's ledger numbers continue from the one before it. Levels exist only where a test
// allocates them, and the overview lists just those, while the tree listing reads the dungeon
// records. A test scripts the client's answer, runs a command and then reads back the recorded
// calls.
void set_dungeon(int i, const char *name, int levels, int entry, int reached, int depth_start)
{
    dungeon &d = gamestate.dungeons[i];
    d = dungeon{};
    std::strcpy(d.dname, name);
    d.num_dunlevs = static_cast<xchar>(levels);
    d.entry_lev = static_cast<xchar>(entry);
    d.dunlev_ureached = static_cast<xchar>(reached);
    d.depth_start = depth_start;
    // Ten levels in dungeon 0 make dungeon 1 start at ledger 10, so no level of one shares a slot
    // in levels with a level of the other.
    d.ledger_start = i == 0 ? 0 : gamestate.dungeons[i - 1].ledger_start +
                                      gamestate.dungeons[i - 1].num_dunlevs;
}

branch *add_branch(int type, d_level end1, d_level end2)
{
    // The id is taken from the game's own counter, which moves on with each branch, so no two made
    // here share one.
    auto *br = new branch{nullptr, gamestate.unique_ids.branch++, type, end1, end2, 0};
    insert_branch(br, false);
    return br;
}

// Two dungeons: "The Halls" (10 levels, entered at 1, reached to 4) and the mines below its
// level 2 (8 levels from depth 3, just entered), with the castle as the only special level.
class Overview : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        n_dgns = 2;
        set_dungeon(0, "The Halls", 10, 1, 4, 1);
        set_dungeon(1, "The Radodev Irevi", 8, 1, 1, 3);
        // Level 2 of the first dungeon leads to level 1 of the second, which lies at depth 3,
        // matching that dungeon's depth_start.
        add_branch(BRANCH_STAIR, {0, 2}, {1, 1});
        auto *castle = new s_level{};
        castle->dlevel = {0, 10};
        std::strcpy(castle->proto, "castle");
        gamestate.sp_levchn = castle;
        // The castle is recorded twice, in the chain of special levels and in the topology; both
        // must name the same place, and the listing shows the tune beside it.
        gamestate.topology.d_stronghold_level = castle->dlevel;
        std::strcpy(gamestate.castle_tune, "ABCDE");
        urole.lgod = "Lugh";
        // The leading underscore is not part of the displayed name: altar lines expect plain
        // Brigit.
        urole.ngod = "_Brigit";
        urole.cgod = "Manannan Mac Lir";
        u.uz = {0, 1};
        level = make_level({0, 1});
        open_game_log();
    }
    void TearDown() override
    {
        // Goes over every ledger slot, so tests need not free the levels they leave behind.
        for (int i = 0; i < max_ledgers; i++)
            freelev(i);
        // This pointed at one of the levels just freed.
        level = nullptr;
        free_dungeon();
        std::free(flags.last_str_buf);  // the annotation answers kept for "repeat"
        flags.last_str_buf = nullptr;
        core_fixture::TearDown();
    }

    // The slot is overwritten without freeing what it held, so a test that makes the same level
    // again must free the old one first.
    static struct level *make_level(d_level z)
    {
        int ledger = ledger_no(&z);
        levels[ledger] = alloc_level(&z);
        return levels[ledger];
    }

    // The captions of the last menu the client was shown.
    std::vector<std::string> last_menu() const
    {
        auto menus = client.calls_to(slot::display_menu);
        // With no menu recorded the result is empty, so a comparison fails cleanly instead of
        // calling back() on an empty list.
        return menus.empty() ? std::vector<std::string>{} : menus.back()->items;
    }
};

// Records what the hero remembers, not what is there: typ stays untouched. The overview works from
// this memory, which is why the case that sets only typ to FOUNTAIN expects no line.
void see(struct level *lev, int x, int y, int symbol, unsigned flags = 0, unsigned roomno = 0)
{
    rm &square = lev->locations[x][y];
    square.seenv = 0xff;
    square.mem_bg = symbol;
    square.flags = flags;
    square.roomno = roomno;
}

// A shop room of kind offset kind as room number 3 + index.
void add_shop(struct level *lev, int index, int kind, int x)
{
    // Kind 0 is the general store. The square's roomno is the room's index plus 3, and that number
    // ties the remembered floor to this room's type.
    lev->rooms[index].rtype = static_cast<schar>(RTYPE_SHOP + kind);
    see(lev, x, 2, S_room, 0, 3 + index);
    see(lev, x + 1, 2, S_room, 0, 3 + index);  // a second square of the same shop
}

struct feature_case {
    const char *what;
    std::function<void(struct level *)> setup;
    std::vector<std::string> lines;  // after the level's own line
};

// The wording changes with the count: one gets an article, two or three are "some", four or more
// "many". Altar flags 4, 2, 1 and 0 stand for the lawful, neutral and chaotic gods and Moloch, and
// the gods are named in that order. Bit 16 marks a sanctum altar, which gives no line on its own.
std::vector<feature_case> feature_cases()
{
    return {
        {"one general store", [](struct level *l) { add_shop(l, 0, 0, 10); },
         {"      a general store"}},
        {"three shops", [](struct level *l) { for (int i = 0; i < 3; i++) add_shop(l, i, i, 10 + 3 * i); },
         {"      some shops"}},
        {"four shops", [](struct level *l) { for (int i = 0; i < 4; i++) add_shop(l, i, i, 10 + 3 * i); },
         {"      many shops"}},
        {"altars of every alignment",
         [](struct level *l) { for (unsigned a : {4u, 2u, 1u, 0u}) see(l, 5 + int(a), 4, S_altar, a); },
         {"      many altars to Lugh, Brigit, Manannan Mac Lir, and Moloch"}},
        {"two gods", [](struct level *l) { see(l, 5, 4, S_altar, 4); see(l, 6, 4, S_altar, 1); },
         {"      some altars to Lugh and Manannan Mac Lir"}},
        {"a temple",
         [](struct level *l) { l->rooms[0].rtype = RTYPE_TEMPLE; see(l, 5, 4, S_altar, 2, 3); },
         {"      a temple to Brigit"}},
        {"two benches", [](struct level *l) { see(l, 5, 4, S_bench); see(l, 6, 4, S_bench); },
         {"      some benchs"}},
        {"sanctum altar alone", [](struct level *l) { see(l, 5, 4, S_altar, 16 | 4); }, {}},
        {"fountain, sink and tree",
         [](struct level *l) { see(l, 5, 4, S_fountain); see(l, 6, 4, S_sink); see(l, 7, 4, S_tree); },
         {"      a fountain, a sink, a tree"}},
        {"unseen fountain", [](struct level *l) { l->locations[5][4].typ = FOUNTAIN; }, {}},
        {"branch stairs", [](struct level *l) {
             // The stairs' target names the other dungeon, and its name is what the line shows.
             l->sstairs = {20, 5, {1, 1}, 0};
             see(l, 20, 5, S_dnsstair);
         }, {"      stairs to The Radodev Irevi"}},
    };
}

TEST_F(Overview, FeatureLinesDescribeWhatWasSeen)
{
    for (const feature_case &c : feature_cases()) {
        SCOPED_TRACE(c.what);
        struct level *lev = make_level({0, 2});
        c.setup(lev);
        if (std::strcmp(c.what, "branch stairs") == 0)
            make_level({1, 1});
        // Drops the menus of earlier cases, so that last_menu can only return this one's.
        client.forget_calls();
        EXPECT_EQ(dooverview(nullptr), 0);
        std::vector<std::string> expected = {"Select a level to view it", "", "The Halls: levels 1 to 4",
                                             "Level 1 <- You are here", "Level 2"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        std::vector<std::string> shown = last_menu();
        // The branch case also has a level in the second dungeon, whose heading follows below;
        // only the lines up to the expected ones are compared. A menu that is too short stays
        // short and fails.
        shown.resize(std::min(shown.size(), expected.size()));
        EXPECT_EQ(shown, expected);
        // Both slots must be empty before the next case allocates its levels. The second level
        // exists only after the branch case.
        for (d_level z : {d_level{0, 2}, d_level{1, 1}})
            freelev(ledger_no(&z));
    }
}

TEST_F(Overview, HeadingsLabelsAndTheEndOfTheGame)
{
    struct level *mines = make_level({1, 1});
    std::strcpy(mines->levname, "gnome town");
    EXPECT_EQ(dooverview(nullptr), 0);
    // The first dungeon was reached down to level 4, so its heading has a range; the second was
    // reached only at its first level and has none. Levels are numbered by depth, hence Level 3
    // for the first level of the mines.
    EXPECT_THAT(last_menu(), ElementsAre("Select a level to view it", "", "The Halls: levels 1 to 4",
                                         "Level 1 <- You are here", "", "The Radodev Irevi:",
                                         "Level 3 (gnome town)"));
    EXPECT_EQ(client.calls_to(slot::display_menu).back()->text, "Dungeon overview:");

    // Once the game is over there is nothing to select, so the two opening lines go and the marker
    // turns to the past tense.
    program_state.gameover = 1;
    EXPECT_EQ(dooverview(nullptr), 0);
    EXPECT_THAT(last_menu(), ElementsAre("The Halls: levels 1 to 4", "Level 1 <- You were here", "",
                                         "The Radodev Irevi:", "Level 3 (gnome town)"));
    // The flag is global and would otherwise stay set after this test.
    program_state.gameover = 0;
}

TEST_F(Overview, ChoosingALevelShowsItsRememberedMapUntilAKeyIsPressed)
{
    struct level *viewed = make_level({0, 3});
    viewed->locations[5][4].mem_bg = S_fountain;
    // Puts a recorder in place of the client's map update, so that each map sent can be looked at
    // later.
    windowprocs.win_update_screen = record_update_screen;
    recorded_flushes().clear();
    client.menu({1});  // the hero's own level: nothing is shown
    EXPECT_EQ(dooverview(nullptr), 0);
    EXPECT_TRUE(client.calls_to(slot::pause).empty());
    EXPECT_TRUE(recorded_flushes().empty());

    // The id belongs to the level, not to its position among those listed: level 2 was never made,
    // yet level 3 still answers to 3.
    client.menu({3});
    EXPECT_EQ(dooverview(nullptr), 0);
    EXPECT_THAT(client.messages(), Contains("Now viewing Level 3.  Press any key to return."));
    ASSERT_EQ(client.calls_to(slot::pause).size(), 1u);
    EXPECT_EQ(client.calls_to(slot::pause)[0]->values[0], P_MAP);
    // The map sent before the pause is the viewed level's memory, not the hero's level.
    ASSERT_FALSE(recorded_flushes().empty());
    // The cells are indexed by row and then column, the reverse of locations[x][y].
    EXPECT_EQ(recorded_flushes().front().cells[4][5].bg, S_fountain);
}

TEST_F(Overview, AnnotationIsCutAndCanBeRemoved)
{
    const zd_cmd_arg none{};
    client.line(std::string(70, 'x'));
    EXPECT_EQ(donamelevel(&none), 0);
    // The 70 characters are cut to 63, leaving room for the terminator in 64 bytes.
    EXPECT_EQ(std::string(level->levname), std::string(63, 'x'));
    EXPECT_EQ(client.calls_to(slot::getlin).back()->text,
              "What do you want to call this dungeon level?");

    client.line("\033");
    EXPECT_EQ(donamelevel(&none), 0);
    EXPECT_EQ(std::strlen(level->levname), 63u) << "escape changes nothing";
    EXPECT_EQ(client.calls_to(slot::getlin).back()->text,
              "Replace previous name \"" + std::string(63, 'x') + "\" with?");

    client.line("");
    EXPECT_EQ(donamelevel(&none), 0);
    EXPECT_EQ(level->levname[0], '\0');
}

TEST_F(Overview, DungeonListingShowsLevelsBranchesAndFloatingOnes)
{
    // The second dungeon has eight levels, so entering at 8 means entering at the bottom, and the
    // heading says so.
    gamestate.dungeons[1].entry_lev = 8;
    // The dungeon number n_dgns is one past the last real index. The branch therefore starts in no
    // dungeon and is listed as floating, by its other end.
    add_branch(BRANCH_PORTAL, {static_cast<xchar>(n_dgns), 5}, {1, 3});
    EXPECT_EQ(print_dungeon(false, nullptr, nullptr), 0);
    // Unlike the overview, this listing gives the full extent whatever was reached: eight levels
    // from depth 3 end at 3 + 8 - 1 = 10.
    EXPECT_THAT(last_menu(),
                ElementsAre("The Halls: levels 1 to 10", "   stair to The Radodev Irevi: 2",
                            "   castle: 10 (tune ABCDE)", "The Radodev Irevi: levels 3 to 10, entrance from below",
                            "", "Floating branches", "   portal to The Radodev Irevi"));
    EXPECT_EQ(client.calls_to(slot::display_menu).back()->text, "Dungeon overview:")
        << "a listing to read offers no teleport";
}

TEST_F(Overview, TeleportMenuLettersWrapAndAnswersComeBack)
{
    // Sixty portals on levels 1 to 9 join the stair from SetUp, making 61 branches, more than the
    // 52 letters available.
    for (int i = 0; i < 60; i++)
        add_branch(BRANCH_PORTAL, {0, static_cast<xchar>(1 + i % 9)}, {1, 1});
    zd_menulist menu;
    init_menulist(&menu);
    lchoice choices{};
    choices.menuletter = 'a';
    // The bounds 0 and 32 take in every level used here, so all 61 branches become choices.
    print_branch(&menu, 0, 0, 32, true, &choices);
    ASSERT_EQ(choices.idx, 61);
    EXPECT_EQ(menu.items[0].accel, 'a');
    EXPECT_EQ(menu.items[25].accel, 'z');
    EXPECT_EQ(menu.items[26].accel, 'A');
    EXPECT_EQ(menu.items[51].accel, 'Z');
    EXPECT_EQ(menu.items[52].accel, 'a');
    // Ids are the index plus one. The castle, following the 61 branches, therefore has id 62.
    EXPECT_EQ(menu.items[3].id, 4);
    dealloc_menulist(&menu);

    // The castle is the last item of the listing: its depth, level and dungeon come back.
    client.menu({62});
    schar lev = 0;
    // Starts at an impossible value, so the 0 expected below must have been written by the call.
    xchar dgn = -1;
    EXPECT_EQ(print_dungeon(true, &lev, &dgn), 10);
    EXPECT_EQ(lev, 10);
    EXPECT_EQ(dgn, 0);
    // The one scripted answer is used up, so this menu closes without a choice.
    EXPECT_EQ(print_dungeon(true, &lev, &dgn), 0) << "nothing chosen";
}

TEST(OverviewWords, CountsAndBranchTypes)
{
    // The article follows the word's first letter, so the caller passes the bare noun.
    EXPECT_STREQ(seen_string(1, "altar"), "an");
    EXPECT_STREQ(seen_string(1, "sink"), "a");
    EXPECT_STREQ(seen_string(3, "sink"), "some");
    EXPECT_STREQ(seen_string(4, "sink"), "many");
    EXPECT_STREQ(br_string(BRANCH_ONE_WAY), "one way stair");
    // A type outside the known ones still gives a printable string, with its leading space.
    EXPECT_STREQ(br_string(7), " (unknown)");
}

}  // namespace
