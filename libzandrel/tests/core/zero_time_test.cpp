// Commands that take no time, in a real game: whatever state the hero is in, they leave the
// game's random streams and its saved state as they were.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "potion.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

// A stunned or confused hero asked for a direction gets a random one; a look at a trap is
// not an act, and must not draw on the game's streams for it.
TEST(ZeroTime, IdentifyingATrapWhileStunnedDrawsNothing)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(1, 0, 0, 0, "ZeroTimeSeedAAAA");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    client.on_command_request([] {
        make_stunned(50, false);
        make_confused(50, false);
    });
    client.command("wait");
    for (zd_direction dir : {DIR_E, DIR_W, DIR_N, DIR_S, DIR_NE, DIR_SW})
        client.command_dir("idtrap", dir);
    zd_play_game(file.fd(), FM_PLAY);
    zd_lib_exit();
    std::ifstream in(client.folder() + "paniclog");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "");
}

}  // namespace
