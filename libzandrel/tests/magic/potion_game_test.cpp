// Drinking in a real game through the scripted client: a Healer quaffs a potion of healing
// from her starting kit, and the saved game knows it.

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "invent.h"
#include "objclass.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

// How many potions of healing the pack holds, and under which letter.
std::pair<char, int32_t> healing_potions()
{
    for (const obj *o = invent; o; o = o->nobj)
        if (o->otyp == POT_HEALING)
            return {o->invlet, o->quan};
    return {0, 0};
}

// The potion is drunk in a game loaded from the save of the first session.
TEST(DrinkGame, HealerQuaffsAPotionOfHealingFromHerKit)
{
    script_client client;
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(3, 0, 1, 1, "DDDDDDDDDDDDDDDD");
    game_file file(client);
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    std::pair<char, int32_t> before{}, after{};
    client.on_command_request([&] { before = healing_potions(); });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_NE(before.first, 0) << "the kit holds potions of healing";

    client.forget_calls();
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = before.first;
    client.command("drink", arg);
    client.on_command_request([&] { after = healing_potions(); });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_THAT(client.messages_on(msgc_statusheal), Contains("You feel better."));
    EXPECT_EQ(after.second, before.second - 1);
    zd_lib_exit();
}

}  // namespace
