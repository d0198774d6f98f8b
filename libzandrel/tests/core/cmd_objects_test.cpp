// The commands offered for one inventory object, read from a real starting inventory while
// the game runs: which entries appear, in which order, and with which descriptions.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "invent.h"
#include "objclass.h"
#include "objchain.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The tests play a real game up to its first command request and, inside that callback, ask for
// the commands of one inventory letter. letter_of turns an object type into its letter, and
// commands_for copies the returned list into these two vectors, which share an index. Since the
// checks run inside the callback, its last step sets a local flag that is tested after the game
// returns, which exposes a callback that never ran or stopped at an ASSERT.
struct offered {
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
};

class ObjectCommands : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    // Plays a lawful male human Knight (long sword wielded, lance carried, ring mail worn) and
    // runs check once the first command is asked for.
    void play_knight(std::function<void()> check)
    {
        game_options opts = tester_options(4, 0, 0, 0, "AAAAAAAAAAAAAAAA");
        game_file file(client);
        // A failed ASSERT leaves only this helper, not the test that called it; the caller's flag
        // then stays false and reports that nothing was checked.
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
        // Must be registered before zd_play_game, because the command request arrives while that
        // call is running.
        client.on_command_request(std::move(check));
        zd_play_game(file.fd(), FM_PLAY);
    }

    static char letter_of(int otyp)
    {
        // The first object of the type wins; 0 means none is carried, so callers assert on it
        // before using the letter.
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == otyp)
                return o->invlet;
        return 0;
    }

    // Copies the strings, so an earlier result can still be compared after the list is asked for
    // again. A null list gives two empty vectors.
    static offered commands_for(char invlet)
    {
        offered result;
        int count = -1;
        const zd_cmd_desc *list = zd_get_object_commands(&count, invlet);
        for (int i = 0; list && i < count; i++) {
            result.names.emplace_back(list[i].name);
            result.descriptions.emplace_back(list[i].desc);
        }
        return result;
    }

    script_client client;
};

TEST_F(ObjectCommands, WieldedSwordOffersNoWieldWearOrQuiver)
{
    bool checked = false;
    play_knight([&] {
        const char sword = letter_of(LONG_SWORD);
        ASSERT_NE(sword, 0);
        // The type must count as identified for "whatis" to be offered; with the mark cleared
        // further down, the same sword loses exactly that entry.
        objects[LONG_SWORD].oc_name_known = 1;
        const offered known = commands_for(sword);
        // "eat" stands for the forms that eat metal, as the list offers whatever some form could.
        EXPECT_THAT(known.names,
                    ElementsAre("whatis", "drop", "eat", "engrave", "throw", "swapweapon",
                                "nameitem"));
        // Index 0 is "whatis" and index 5 "swapweapon", as fixed by the order checked just above.
        EXPECT_THAT(known.descriptions[0], StartsWith("Get information about this "));
        EXPECT_THAT(known.descriptions[5], StartsWith("Move this "));
        EXPECT_THAT(known.descriptions[5], HasSubstr("long sword to your offhand"));

        objects[LONG_SWORD].oc_name_known = 0;
        EXPECT_THAT(commands_for(sword).names,
                    ElementsAre("drop", "eat", "engrave", "throw", "swapweapon", "nameitem"));
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(ObjectCommands, WornArmourCanBeTakenOffButNotThrownOrWorn)
{
    bool checked = false;
    play_knight([&] {
        const char armour = letter_of(RING_MAIL);
        ASSERT_NE(armour, 0);
        const offered got = commands_for(armour);
        EXPECT_THAT(got.names, ::testing::Contains("takeoff"));
        EXPECT_THAT(got.names, ::testing::Not(::testing::Contains("throw")));
        EXPECT_THAT(got.names, ::testing::Not(::testing::Contains("wear")));
        EXPECT_THAT(got.names, ::testing::Not(::testing::Contains("wield")));
        // Armour is not a weapon, so it can be named as a type.
        EXPECT_EQ(got.names.back(), "nametype");
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(ObjectCommands, CarriedLanceStrikesAtADistanceAndAStackThrowsOne)
{
    bool checked = false;
    play_knight([&] {
        const char lance = letter_of(LANCE);
        ASSERT_NE(lance, 0);
        // The object itself is needed, not just its letter, because its quantity is changed later.
        obj *carried = nullptr;
        for (obj *o = invent; o; o = o->nobj)
            if (o->invlet == lance)
                carried = o;
        offered got = commands_for(lance);
        EXPECT_THAT(got.names, ::testing::IsSupersetOf({"apply", "quiver", "wield"}));
        const auto apply = std::find(got.names.begin(), got.names.end(), "apply");
        ASSERT_NE(apply, got.names.end());
        // The distance of the found name from the start of names is also the index of its
        // description.
        EXPECT_THAT(got.descriptions[apply - got.names.begin()],
                    StartsWith("Strike at a distance with this "));
        EXPECT_THAT(got.names, ::testing::Not(::testing::Contains("wear")));

        // Changing the quantity on the live object makes it a stack of three; the list must be
        // fetched again, as the earlier copy keeps the old texts.
        carried->quan = 3;
        got = commands_for(lance);
        const auto at = std::find(got.names.begin(), got.names.end(), "throw");
        ASSERT_NE(at, got.names.end());
        EXPECT_THAT(got.descriptions[at - got.names.begin()], StartsWith("Throw one of these "));
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(ObjectCommands, NothingForAnUnusedLetterOrOutsidePlay)
{
    // Starts at -1 so that the expected 0 proves the call wrote the count even though no game is
    // running.
    int count = -1;
    EXPECT_EQ(zd_get_object_commands(&count, 'a'), nullptr);
    EXPECT_EQ(count, 0);
    bool checked = false;
    play_knight([&] {
        EXPECT_TRUE(commands_for('Z').names.empty());
        checked = true;
    });
    EXPECT_TRUE(checked);
}

}  // namespace
