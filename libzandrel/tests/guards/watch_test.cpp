// The town watch in whole games driven through the exported calls: the hero goes down to the
// mine town of a seeded dungeon. Which squares count as the town, and a watch that first
// warns a hero digging into a town wall and then turns on the vandal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dungeon.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "level.h"
#include "mkroom.h"
#include "mon_react.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "role.h"
#include "script_client.h"
#include "teleport.h"
#include "terrain.h"
#include "zandrel.h"

namespace {

constexpr const char *seed = "KKKKKKKKKKKKKKKK";
constexpr microseconds fixed_start_time = 1767225600LL * 1000000;  // 2026-01-01 00:00 UTC

bool go_to_town()
{
    const s_level *town = find_level("minetn");
    if (!town)
        return false;
    d_level there = town->dlevel;
    goto_level(&there, false, false, false);
    return on_level(&u.uz, &there);
}

std::vector<monst *> watch_members()
{
    std::vector<monst *> watch;
    for (monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster &&
            (m->data == &mons[PM_WATCHMAN] || m->data == &mons[PM_WATCH_CAPTAIN]))
            watch.push_back(m);
    return watch;
}

// A side wall square of a building that is not a shop, with open ground beside it where the
// hero can stand: the wall's square into *wall and the hero's into *stand.
bool town_wall(coord *wall, coord *stand)
{
    for (int i = 0; i < level->nroom; i++) {
        const mkroom &r = level->rooms[i];
        if (r.rtype >= RTYPE_SHOP)
            continue;
        const int y = (r.ly + r.hy) / 2;
        for (int side : {-1, 1}) {
            const int wx = side < 0 ? r.lx - 1 : r.hx + 1, sx = wx + side;
            if (!isok_position(sx, y) || !is_wall_terrain(level->locations[wx][y].typ) ||
                level->locations[sx][y].typ != ROOM || level->monsters[sx][y])
                continue;
            *wall = {xchar(wx), xchar(y)};
            *stand = {xchar(sx), xchar(y)};
            return true;
        }
    }
    return false;
}

class TownWatch : public ::testing::Test {
protected:
    void start(const char *role, const char *gender)
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(str2role(role), str2race("human"), str2gend(gender),
                                           str2align("neutral"), seed);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }

    void TearDown() override { zd_lib_exit(); }

    script_client client;
    game_file file{client};
};

TEST_F(TownWatch, TheTownIsTheMineTownAndNoOtherLevel)
{
    start("Valkyrie", "female");
    bool first_level = true, reached = false, town_at_stairs = false;
    bool inside = false, outside = true;
    client.on_command_request([&] {
        first_level = in_town(u.ux, u.uy);
        reached = go_to_town();
        if (!reached)
            return;
        town_at_stairs = in_town(u.ux, u.uy);
        // With a room holding subrooms, only that room is the town.
        mkroom &r = level->rooms[0];
        const schar kept = r.nsubrooms;
        r.nsubrooms = 1;
        inside = in_town(r.lx, r.ly);
        outside = in_town(0, 0) || inside_room(&r, 0, 0);
        r.nsubrooms = kept;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(reached);
    EXPECT_FALSE(first_level);
    EXPECT_TRUE(town_at_stairs) << "no room of the town has subrooms: all of it is the town";
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
}

TEST_F(TownWatch, AWatchmanWarnsADiggerAndThenTheWatchArrestsTheVandal)
{
    start("Archeologist", "male");
    coord wall{}, stand{};
    bool reached = false, placed = false;
    int watch_size = 0, watch_after = 0, hostile_after = 0, swings = 0;
    constexpr int max_swings = 20;
    const std::string arrest_text = "\"Halt, vandal!  You're under arrest!\"";
    std::function<void()> swing;
    client.on_command_request([&] {
        // The town's shopkeepers are named from the game's start time, and the names decide
        // draws on the main stream. A fixed start keeps the same town and the same watch
        // moves whatever second the game was created in: in some, three watchmen each warn
        // once and the wall gives way before any of them sees the digging again.
        u.ubirthday = fixed_start_time;
        reached = go_to_town();
        if (!reached || !town_wall(&wall, &stand))
            return;
        u.uhp = u.uhpmax = 500;
        teleds(stand.x, stand.y, false);
        // The whole watch gathers round the hero, so the digging cannot go unseen for long.
        const std::vector<monst *> watch = watch_members();
        watch_size = int(watch.size());
        for (monst *m : watch)
            mnexto(m);
        placed = true;
        zd_cmd_arg dig{};
        dig.argtype = ARG_OBJ | ARG_DIR;
        const obj *pick = carrying(PICK_AXE);
        if (!pick)
            return;
        dig.invlet = pick->invlet;
        dig.dir = wall.x < stand.x ? DIR_W : DIR_E;
        // The hero swings until the watch arrests him (the watch's own moves decide how soon),
        // then the watch is counted among those still alive.
        swing = [&, dig] {
            const std::vector<std::string> said = client.messages();
            if (swings == max_swings ||
                std::find(said.begin(), said.end(), arrest_text) != said.end()) {
                for (const monst *m : watch_members()) {
                    watch_after++;
                    hostile_after += !m->mpeaceful;
                }
                return;
            }
            swings++;
            client.command("apply", dig);
            client.on_command_request(swing);
        };
        swing();
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(reached);
    ASSERT_TRUE(placed) << "a building wall with open ground beside it";
    ASSERT_GT(watch_size, 0);
    const std::vector<std::string> said = client.messages();
    const auto yelled = std::find_if(said.begin(), said.end(), [](const std::string &s) {
        return s.find("sees what you're doing, and yells at you.") != s.npos;
    });
    const auto arrest = std::find(said.begin(), said.end(), arrest_text);
    ASSERT_NE(yelled, said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "\"Hey, stop messing with that wall!\""),
              said.end());
    ASSERT_NE(arrest, said.end());
    EXPECT_LT(yelled - said.begin(), arrest - said.begin()) << "a warning comes first";
    ASSERT_GT(watch_after, 0);
    EXPECT_EQ(hostile_after, watch_after);
}

}  // namespace
