// What the player sees across a reload: a game left and loaded again shows the same map cells
// and the same status as it showed when it was left.

#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "map_fixture.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

// The last flush and the last status of a game call.
struct view {
    recorded_flush screen;
    std::vector<int> status;
};

view play(script_client &client, game_file &file, const std::function<void()> &script)
{
    recorded_flushes().clear();
    client.forget_calls();
    script();
    zd_play_game(file.fd(), FM_PLAY);
    const auto statuses = client.calls_to(slot::update_status);
    EXPECT_FALSE(recorded_flushes().empty());
    EXPECT_FALSE(statuses.empty());
    if (recorded_flushes().empty() || statuses.empty())
        return {};
    return {recorded_flushes().back(), statuses.back()->values};
}

struct left_game {
    const char *what;
    std::function<void(script_client &)> script;
};

// With this seed the hero steps east twice onto squares never stepped on, and the kitten
// picks up the lamp it stands on while the hero prays.
TEST(ReloadView, ALoadedGameShowsWhatTheLeftGameShowed)
{
    const left_game cases[] = {
        {"just stepped on a new square",
         [](script_client &c) { c.command_dir("move", DIR_E).command_dir("move", DIR_E); }},
        {"the pet picked up what it stood on", [](script_client &c) { c.command("pray").yes_no('y'); }},
    };
    for (const left_game &c : cases) {
        SCOPED_TRACE(c.what);
        script_client client;
        game_file file{client};
        zd_window_procs procs = script_client::procs();
        procs.win_update_screen = record_update_screen;
        zd_lib_init(&procs, client.paths());
        game_options opts = tester_options(1, 0, 0, 0, "ReloadSeedAAAAAA");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);

        const view left = play(client, file, [&] { c.script(client); });
        const view loaded = play(client, file, [] {});
        zd_lib_exit();
        EXPECT_EQ(loaded.screen.ux, left.screen.ux);
        EXPECT_EQ(loaded.screen.uy, left.screen.uy);
        EXPECT_EQ(loaded.status, left.status);
        for (int y = 0; y < map_rows; y++)
            for (int x = 0; x < map_cols; x++) {
                const zd_dbuf_entry &was = left.screen.cells[y][x], &is = loaded.screen.cells[y][x];
                EXPECT_EQ(std::memcmp(&was, &is, sizeof was), 0)
                    << "square " << x << "," << y << ": branding " << was.branding << " became "
                    << is.branding << ", object " << was.obj << " became " << is.obj;
            }
    }
}

}  // namespace
