// Leaving a game and loading it again shows nothing twice. A game left in the middle of an
// action loads from the snapshot before that action and replays its recorded input, whose
// lines the player saw before leaving. The hero puts on a ring of levitation on the Plane of
// Air, alone or as the first step of a longer change of equipment, and leaves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "do_wear.h"
#include "dungeon.h"
#include "flag.h"
#include "game_stages.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "mkobj.h"
#include "objclass.h"
#include "read.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr const char *control = "You gain control over your movements.";
constexpr int run_plan = 18;

obj *carry(int otyp)
{
    obj *made = mksobj(level, otyp, false, false, rng_main);
    made->cursed = made->blessed = 0;
    return addinv(made);
}

// The Amulet opens the way and is then given up, and the level emptied, so that no one
// harasses the hero or interrupts what she does.
void go_to_the_plane_of_air()
{
    obj *amulet = carry(AMULET_OF_ZADUZI);
    d_level earth = gamestate.topology.d_earth_level, air = gamestate.topology.d_air_level;
    goto_level(&earth, false, false, false);
    goto_level(&air, false, false, false);
    useupall(amulet);
    do_level_genocide();
}

struct leaving_case {
    const char *what;
    bool with_plate_mail;  // the ring is the first step of a change that goes on
};

class LoadCatchUp : public game_stages, public ::testing::WithParamInterface<leaving_case> {};

TEST_P(LoadCatchUp, TheLinesShownBeforeLeavingAreNotShownAgain)
{
    const leaving_case &c = GetParam();
    start("Valkyrie", "human", "female", "neutral", "CatchUpSeedAAAAA");
    auto letters = std::make_shared<std::pair<char, char>>();
    // The setting up ends with a turn, so that the snapshot after it holds the setup.
    stage([this, letters] {
        go_to_the_plane_of_air();
        letters->first = carry(RIN_LEVITATION)->invlet;
        letters->second = carry(PLATE_MAIL)->invlet;
        client.command("search");
    });
    stage([this, letters, c] {
        if (!c.with_plate_mail) {
            zd_cmd_arg ring{};
            ring.argtype = ARG_OBJ;
            ring.invlet = letters->first;
            client.command("wear", ring);
            return;
        }
        client.command("equip")
            .menu({os_ringl + 1})
            .key(letters->first)
            .menu({os_arm + 1})
            .key(letters->second)
            .menu({run_plan});
    });
    stage([c] {
        ASSERT_NE(which_armor(&youmonst, os_ringl), nullptr);
        EXPECT_EQ(bool(flags.incomplete), c.with_plate_mail) << "left in the middle of the change";
    });
    play();
    const std::vector<std::string> before = client.messages();
    ASSERT_EQ(std::count(before.begin(), before.end(), control), 1);

    client.forget_calls();
    client.repeat_unfinished(20);
    client.command("search");
    bool ring_kept = false, mail_on = false;
    client.on_command_request([&] {
        ring_kept = which_armor(&youmonst, os_ringl) != nullptr;
        mail_on = which_armor(&youmonst, os_arm) != nullptr &&
                  which_armor(&youmonst, os_arm)->otyp == PLATE_MAIL;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    const std::vector<std::string> after = client.messages();
    EXPECT_THAT(after, Not(Contains(control)));
    EXPECT_THAT(after, Not(Contains("You start equipping yourself.")));
    EXPECT_TRUE(ring_kept);
    if (c.with_plate_mail) {
        // The change goes on after the load, and what it does now is told.
        EXPECT_TRUE(mail_on);
        EXPECT_THAT(after, Contains("You are now wearing a plate mail."));
    }
}

INSTANTIATE_TEST_SUITE_P(, LoadCatchUp,
                         ::testing::Values(leaving_case{"AtATurnBoundary", false},
                                           leaving_case{"InTheMiddleOfAnAction", true}),
                         [](const auto &info) { return std::string(info.param.what); });

}  // namespace
