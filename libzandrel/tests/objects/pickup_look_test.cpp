// Looking at the hero's square: the location list the client gets (blind heroes see five
// objects), "lookhere" and "grope", the terrain feature texts, the container and monster
// menus, and what giving the hero an object does with artifacts and the quiver.

#include <string>

#include "dungeon.h"
#include "invent_look.h"
#include "level_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "pickup_fixture.h"
#include "shk.h"
#include "terrain.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Puts objects or terrain on the hero's square, runs a look command and reads what reached the
// recording client: list items, menus or messages. A look at the square can come out as a list
// sent on arrival, a single message or a window, and the tests pick the channel by the slot they
// query. Blindness and terrain are set straight in the game state, so they must be in place before
// the call under test.
class Look : public pickup_fixture {
protected:
    // Takes the latest list sent, because a test may update the square more than once. Without a
    // list the result is empty, so size checks fail cleanly instead of reading a missing record.
    std::vector<std::string> last_location_list() const
    {
        auto lists = client.calls_to(slot::list_items);
        return lists.empty() ? std::vector<std::string>{} : lists.back()->items;
    }
    static void blind() { u.uintrinsic[BLINDED] = 1; }
};

TEST_F(Look, BlindHeroHearsAboutMoreThanFiveObjects)
{
    blind();
    for (int i = 0; i < 7; i++)
        on_floor(ROCK)->spe = int8_t(i);  // separate stacks
    update_location(false);
    std::vector<std::string> items = last_location_list();
    // Seven stacks give five names and one closing line, six items together.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items.back(), "There are several other objects here.");

    while (floor_count() > 5) {
        obj *o = level->objects[u.ux][u.uy];
        // The object is unlinked from the pile before it is freed, so the next pass finds a valid
        // head.
        obj_extract_self(o);
        obfree(o, nullptr);
    }
    update_location(false);
    EXPECT_EQ(last_location_list().size(), 5u) << "exactly five: no extra line";
}

TEST_F(Look, LocationListNamesTheFeatureFirst)
{
    level->locations[u.ux][u.uy].typ = FOUNTAIN;
    on_floor(DAGGER);
    update_location(true);
    std::vector<std::string> items = last_location_list();
    // The three items are the feature, an empty separator and the dagger.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "There is a fountain here.");
    EXPECT_EQ(items[1], "");
    EXPECT_THAT(items[2], HasSubstr("dagger"));
}

TEST_F(Look, LookingTakesNoTimeAndGropingDoes)
{
    on_floor(DAGGER);
    // The return value tells whether the action used time: 0 for looking, 1 for feeling.
    EXPECT_EQ(dolook(nullptr), 0);
    EXPECT_TRUE(said_starting("You see here "));
    EXPECT_EQ(dofeel(nullptr), 1);
    EXPECT_TRUE(said("You try to feel what is lying here on the floor."));
    EXPECT_TRUE(said_starting("You feel here "));

    blind();
    // Blindness stops the look before it describes anything, and the refused command costs no time
    // either.
    EXPECT_EQ(dolook(nullptr), 0);
    EXPECT_TRUE(said("You can't see!  (You can feel around with 'grope', typically on ^G.)"));
}

TEST_F(Look, SeveralObjectsAreListedAndCountedAfterPickup)
{
    on_floor(DAGGER);
    on_floor(ROCK);
    on_floor(ARROW);
    look_here(0, false, false, false);
    const callback_record *list = client.calls_to(slot::display_objects).back();
    EXPECT_EQ(list->text, "Things that are here:");
    EXPECT_EQ(list->items.size(), 3u);
    // A first argument of 0 lists the objects in a window. Here 3 and true give just one line
    // saying that a few more remain, without naming them.
    look_here(3, true, false, false);
    EXPECT_TRUE(said("There are a few more objects here."));
}

TEST_F(Look, TerrainFeatures)
{
    struct feature_case {
        schar typ;
        unsigned flags;
        const char *text;
    };
    // A door is told apart by its flags: 0 is an empty doorway, 1 broken, 2 open and 4 closed.
    // Plain room floor has no feature, which is a null pointer and not an empty text.
    const feature_case cases[] = {
        {LAVAPOOL, 0, "molten lava"},        {ICE, 0, "ice"},
        {POOL, 0, "pool of water"},          {PUDDLE, 0, "pool of shallow water"},
        {IRONBARS, 0, "set of iron bars"},   {DOOR, 0, "doorway"},
        {DOOR, 2, "open door"},              {DOOR, 4, "closed door"},
        {DOOR, 1, "broken door"},            {ROOM, 0, nullptr},
    };
    for (const feature_case &c : cases) {
        level->locations[u.ux][u.uy].typ = c.typ;
        // The mask keeps the low five bits; the largest value in the table is 4, so none is
        // changed.
        level->locations[u.ux][u.uy].flags = c.flags & 0x1f;
        const char *text = dfeature_at(u.ux, u.uy);
        if (c.text)
            EXPECT_STREQ(text, c.text);
        else
            EXPECT_EQ(text, nullptr);
    }
    // Kept out of the table because only part of the altar's text is checked. The flags are
    // cleared since the loop left door bits in them, and 0 reads as unaligned.
    level->locations[u.ux][u.uy].typ = ALTAR;
    level->locations[u.ux][u.uy].flags = 0;
    EXPECT_THAT(dfeature_at(u.ux, u.uy), HasSubstr("(unaligned)"));
}

TEST_F(Look, EmptyContainerMenu)
{
    obj *sack = on_floor(SACK);
    // Nothing is returned for an empty sack, but the menu is still shown, with "(empty)" as its
    // third line.
    EXPECT_EQ(display_cinventory(sack), nullptr);
    const callback_record *menu = client.calls_to(slot::display_menu).back();
    ASSERT_EQ(menu->items.size(), 3u);
    EXPECT_THAT(menu->items[0], HasSubstr("Contents of "));
    EXPECT_EQ(menu->items[2], "(empty)");
}

TEST_F(Look, GivenMissilesGoToAnEmptyQuiver)
{
    // Without this option the quiver would not be filled on its own. The darts come first, so the
    // dagger meets a slot already in use.
    flags.autoquiver = true;
    obj *darts = hold_another_object(save_roundtrip::new_object(DART, 5), nullptr, nullptr, nullptr);
    EXPECT_EQ(which_armor(&youmonst, os_quiver), darts);
    obj *dagger = hold_another_object(save_roundtrip::new_object(DAGGER), nullptr, nullptr, nullptr);
    EXPECT_FALSE(dagger->owornmask) << "a dagger is no missile, and the quiver is full";
}

TEST_F(Look, CountgoldReportsTheWallet)
{
    carry(GOLD_PIECE, '$', 12);
    doprgold(nullptr);
    EXPECT_TRUE(said("Your wallet contains 12 zorkmids."));
}

}  // namespace
