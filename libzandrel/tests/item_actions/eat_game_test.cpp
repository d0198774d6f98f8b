// Eating and hunger in a real game through the scripted client: a Valkyrie eats her food
// ration over several turns, is interrupted, resumes, and is stopped by a full stomach; and
// her hunger turns to Hungry and then Weak on the status line.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "botl.h"
#include "gamestate.h"
#include "hunger.h"
#include "objclass.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Passed to tester_options() as the role; the hunger message that names the Valkyrie depends on
// it.
constexpr int valkyrie = 11;

// Plays a created game with the script held in nested handlers. A handler runs when the game asks
// for a command, reads the live state, queues the next commands and installs the handler that
// follows them. Results are copied into locals, because the checks come after zd_play_game() has
// returned.
class EatingGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(valkyrie, 0, 1, 1, "EEEEEEEEEEEEEEEE");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log();
    }
    void TearDown() override { zd_lib_exit(); }

    // Added to failure messages; if no such file was written, the result is simply empty.
    std::string trouble_log() const
    {
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Null once no ration is left, which callers must allow for.
    static obj *ration()
    {
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == FOOD_RATION)
                return o;
        return nullptr;
    }

    static zd_cmd_arg letter_of(const obj *o)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ;
        // A missing ration gives letter 0 instead of a null access, so the failure shows up in the
        // later checks.
        arg.invlet = o ? o->invlet : 0;
        return arg;
    }

    static std::vector<std::string> status_words()
    {
        zd_player_info pi{};
        make_player_info(&pi);
        return {pi.statusitems, pi.statusitems + pi.nr_items};
    }

    // Must stay before the game file, which is built from it.
    script_client client;
    game_file file{client};
};

TEST_F(EatingGame, AMealIsInterruptedResumedAndStoppedByAFullStomach)
{
    uint32_t left_when_interrupted = 0;
    bool still_the_meal = false;
    uint32_t left_at_the_end = 0;
    std::vector<std::string> words;
    uint32_t full = 0, bite = 0;  // the object table goes with the game
    client.on_command_request([&] {
        full = objects[FOOD_RATION].oc_nutrition;
        bite = full / unsigned(objects[FOOD_RATION].oc_delay);
        u.uhunger = 900;
        // The first command takes one bite and the repeat a second; searching then breaks off the
        // meal. That is why two bites are missing below.
        client.command("eat", letter_of(ration())).command("repeat").command("search");
        client.on_command_request([&] {
            left_when_interrupted = ration() ? ration()->oeaten : 0;
            // Resuming depends on the game still tracking this very object.
            still_the_meal = ration() && u.utracked[tos_food] == ration();
            // Bites three and four. Starting from 900, the fourth fills the stomach enough to stop
            // the meal.
            client.command("eat", letter_of(ration())).command("repeat");
            client.on_command_request([&] {
                left_at_the_end = ration() ? ration()->oeaten : 0;
                words = status_words();
            });
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();

    ASSERT_GT(bite, 0u);
    EXPECT_EQ(left_when_interrupted, full - 2 * bite);
    EXPECT_TRUE(still_the_meal);
    EXPECT_THAT(client.messages(), Contains("You resume your meal."));
    EXPECT_THAT(client.messages(), Contains("You're having a hard time getting all of it down."));
    EXPECT_THAT(client.messages(), Not(Contains(testing::HasSubstr("You finish eating"))));
    EXPECT_EQ(left_at_the_end, full - 4 * bite)
        << "the full stomach stops the meal with the ration partly eaten";
    EXPECT_THAT(words, Contains("Bloated"));
}

TEST_F(EatingGame, HungerShowsOnTheStatusLine)
{
    std::vector<std::string> hungry_words, weak_words;
    uint32_t hungry_state = 0, weak_state = 0;
    client.on_command_request([&] {
        // Just above the point where hunger sets in, so four turns of searching are enough to
        // cross it.
        u.uhunger = 153;
        client.command("search").command("search").command("search").command("search");
        client.on_command_request([&] {
            hungry_state = u.uhs;
            hungry_words = status_words();
            // The same approach for the next stage, again a few points above the change.
            u.uhunger = 53;
            client.command("search").command("search").command("search").command("search");
            client.on_command_request([&] {
                weak_state = u.uhs;
                weak_words = status_words();
            });
        });
    });
    // Both handlers run inside this call.
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();
    EXPECT_EQ(hungry_state, hunger_hungry);
    EXPECT_THAT(hungry_words, Contains("Hungry"));
    EXPECT_EQ(weak_state, hunger_weak);
    EXPECT_THAT(weak_words, Contains("Weak"));
    EXPECT_THAT(client.messages(), Contains("You are beginning to feel hungry."));
    EXPECT_THAT(client.messages(), Contains("Valkyrie needs food, badly!"));
}

}  // namespace
