// A monster form in a real game through the scripted client: a hero who starts as a giant
// spider uses the form's ability through the "monster" command.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "permonst.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

TEST(PolyselfGame, ASpiderFormSpinsThroughTheMonsterCommand)
{
    script_client client;
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(3, 0, 1, 1, "KKKKKKKKKKKKKKKK");
    opts.set_enum("polyinit", PM_GIANT_SPIDER);
    game_file file(client);
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    int form = NON_PM;
    client.command("monster");
    client.on_command_request([&] { form = u.umonnum; });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_EQ(form, PM_GIANT_SPIDER);
    // The hero starts on the up stairs, which a web cannot block.
    EXPECT_THAT(client.messages(), Contains("Your web fails to impede access to the stairs."));
    zd_lib_exit();
}

}  // namespace
