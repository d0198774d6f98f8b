// The end-of-game summary handed to the client with the tombstone: the farewell, where and
// how the game ended, the valuables of an escape sorted by count, and the closing lines.

#include <cstring>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "end.h"
#include "invent.h"
#include "objchain.h"
#include "object_fixture.h"
#include "role.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sets up a finished game with a known role, name, level, score and turn count, from which
// display_rip writes its lines. The tests then compare the single outrip call that the client
// recorded. game_running must be set, since display_rip sends nothing without it, and TearDown
// clears it again before the base fixture is taken down.
class Tombstone : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        open_game_log();
        u.initrole = str2role("Valkyrie");
        u.initrace = str2race("human");
        u.initgend = 1;
        u.initalign = str2align("neutral");
        // role_init works from the role, race, gender and alignment chosen above, so those come
        // first. The values set after it are the ones the summary shows.
        role_init();
        u.ufemale = 1;
        std::strcpy(u.uplname, "Tester");
        u.ulevel = 4;
        u.uhpmax = 31;
        u.urexp = 100;
        moves = 321;
        program_state.game_running = 1;
    }
    void TearDown() override
    {
        program_state.game_running = 0;
        object_fixture::TearDown();
    }

    const callback_record &only_rip() const
    {
        auto rips = client.calls_to(slot::outrip);
        EXPECT_EQ(rips.size(), 1u);
        // at() throws if there was no call at all, because the EXPECT above does not stop the
        // test. The elements are pointers, so the reference stays valid after the local list is
        // gone.
        return *rips.at(0);
    }
};

// u.uz names dungeon 0, level 2, which is the place given in the line about the death. A single
// gold piece takes the singular, "1 piece".
TEST_F(Tombstone, DeathShowsThePlaceAndTheTombstone)
{
    flags.tombstone = true;
    u.uz = {0, 2};
    display_rip(DIED, 1, "killed by a jackal");
    const callback_record &rip = only_rip();
    EXPECT_EQ(rip.text, "killed by a jackal");
    EXPECT_EQ(rip.values[0], 1);  // the tombstone is drawn for a death
    EXPECT_EQ(rip.values[1], 1);
    EXPECT_THAT(rip.items,
                ElementsAre("Farvel Tester the Valkyrie, killed by a jackal...", "",
                            "You died in Test dungeon 0 on dungeon level 2 with 100 points,",
                            "and 1 piece of gold, after 321 moves.",
                            "You were level 4 with a maximum of 31 hit points when you died.", ""));
}

// The objects are added with counts 3, 1 and 5 and must be listed as 5, 3, 1. Worthless glass
// appears without its colour or a price, while gems and amulets show count times base cost. Each
// count is right-aligned in eight columns. An escape names no dungeon level.
TEST_F(Tombstone, EscapeListsValuablesLargestCountFirst)
{
    flags.tombstone = true;
    addinv(save_roundtrip::new_object(RUBY, 3));
    addinv(save_roundtrip::new_object(AMULET_OF_ESP));
    addinv(save_roundtrip::new_object(WORTHLESS_BLUE_GLASS, 5));
    display_rip(ESCAPED, 42, "escaped");
    const callback_record &rip = only_rip();
    // The tombstone option is on in this test, so the 0 comes from the way the game ended.
    EXPECT_EQ(rip.values[0], 0);  // no tombstone for the living
    std::string rubies =
        "       3 rubies (worth " + std::to_string(3 * objects[RUBY].oc_cost) + " zorkmids),";
    std::string amulet = "       1 amulet of ESP (worth " +
                         std::to_string(objects[AMULET_OF_ESP].oc_cost) + " zorkmids),";
    EXPECT_THAT(rip.items,
                ElementsAre("Farvel Tester the Valkyrie, escaped...", "",
                            "You escaped from the dungeon with 100 points,",
                            "       5 worthless pieces of colored glass,", rubies, amulet,
                            "and 42 pieces of gold, after 321 moves.",
                            "You were level 4 with a maximum of 31 hit points when you escaped.",
                            ""));
}

// stopprint removes the list of valuables, but the summary itself is still sent: the three rubies
// are carried and not mentioned. The title changes to Demigoddess for an ascended female hero, and
// a score of 1 takes the singular "point".
TEST_F(Tombstone, StoppedOutputLeavesOutTheValuables)
{
    addinv(save_roundtrip::new_object(RUBY, 3));
    program_state.stopprint = 1;
    u.urexp = 1;
    display_rip(ASCENDED, 0, "ascended");
    EXPECT_THAT(only_rip().items,
                ElementsAre("Farvel Tester the Demigoddess, ascended...", "",
                            "You went to your reward with 1 point,",
                            "and 0 pieces of gold, after 321 moves.",
                            "You were level 4 with a maximum of 31 hit points when you ascended.",
                            ""));
}

TEST_F(Tombstone, NothingWithoutARunningGame)
{
    // The same call that gives a summary in the other tests must now leave the client untouched.
    program_state.game_running = 0;
    display_rip(DIED, 0, "killed");
    EXPECT_TRUE(client.calls_to(slot::outrip).empty());
}

// container_contents walks the inventory chain. A container with contents gives one object list
// titled with its name, and an empty one gives a message instead. The rubies are shown with their
// full name and curse state.
TEST_F(Tombstone, ContainerContentsAreListedAndEmptyOnesSaidSo)
{
    // Read before the sack exists, to compare at the end: naming the sack in the title must not
    // leave its type identified for the rest of the game.
    bool sack_known = objects[SACK].oc_name_known;
    obj *sack = addinv(save_roundtrip::new_object(SACK));
    add_to_container(sack, save_roundtrip::new_object(RUBY, 2));
    addinv(save_roundtrip::new_object(LARGE_BOX));
    container_contents(invent, true);
    auto lists = client.calls_to(slot::display_objects);
    // An ASSERT, because lists[0] is indexed next.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->text, "Contents of the sack:");
    EXPECT_THAT(lists[0]->items, ElementsAre(HasSubstr("2 uncursed rubies")));
    EXPECT_THAT(client.messages(), Contains("The large box is empty."));
    EXPECT_EQ(bool(objects[SACK].oc_name_known), sack_known);
}

}  // namespace
