// What the player sees across a reload: a game left and loaded again shows the same map cells
// and the same status as it showed when it was left.

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "map_fixture.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

class ReloadView : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_window_procs procs = script_client::procs();
        procs.win_update_screen = record_update_screen;
        zd_lib_init(&procs, client.paths());
        game_options opts = tester_options(1, 0, 0, 0, "ReloadSeedAAAAAA");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }
    void TearDown() override { zd_lib_exit(); }

    // The last flush and the last status of a game call.
    struct view {
        recorded_flush screen;
        std::vector<int> status;
    };

    view play(const std::vector<zd_direction> &steps)
    {
        recorded_flushes().clear();
        client.forget_calls();
        for (zd_direction dir : steps)
            client.command_dir("move", dir);
        zd_play_game(file.fd(), FM_PLAY);
        EXPECT_FALSE(recorded_flushes().empty());
        const auto statuses = client.calls_to(slot::update_status);
        EXPECT_FALSE(statuses.empty());
        if (recorded_flushes().empty() || statuses.empty())
            return {};
        return {recorded_flushes().back(), statuses.back()->values};
    }

    script_client client;
    game_file file{client};
};

// The game is left on a square the hero has just stepped on for the first time: the loaded
// game draws it from memory, stepped on.
TEST_F(ReloadView, ALoadedGameShowsWhatTheLeftGameShowed)
{
    const view left = play({DIR_E, DIR_E});
    const view loaded = play({});
    ASSERT_EQ(loaded.screen.ux, left.screen.ux);
    ASSERT_EQ(loaded.screen.uy, left.screen.uy);
    EXPECT_EQ(loaded.status, left.status);
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++) {
            const zd_dbuf_entry &was = left.screen.cells[y][x], &is = loaded.screen.cells[y][x];
            EXPECT_EQ(std::memcmp(&was, &is, sizeof was), 0)
                << "square " << x << "," << y << ": branding " << was.branding << " became "
                << is.branding << ", monster " << was.mon << " became " << is.mon;
        }
}

}  // namespace
