// Dropping: the multidrop menu and its counts, the refusals of letting go, the sink, the
// altar, the crysknife, and boulders filling pits, water and lava.

#include <string>

#include "do_drop.h"
#include "level_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "pickup.h"
#include "pickup_fixture.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "trap.h"
#include "worn.h"

namespace {

using ::testing::HasSubstr;

// Objects come from carry() or on_floor(), or are made loose by new_object(), and each test then
// reads where and quan to see what became of them. Where the outcome is random, a loop counts
// results and compares them with wide bounds, so those limits are not exact rates.
class Drop : public pickup_fixture {};

TEST_F(Drop, MultidropSplitsByCountAndSkipsCountsBelowOne)
{
    obj *arrows = carry(ARROW, 'a', 10);
    obj *dagger = carry(DAGGER, 'b');
    // Sorted by class only, in letter order: the arrows are item 1, the dagger item 2.
    client.objects({{1, 4}, {2, 0}});
    // Each menu answer is an item and a count. Dropping 4 of 10 arrows splits the stack: the
    // original keeps its place in the inventory with 6, and a new object of 4 lands on the hero's
    // square.
    EXPECT_EQ(doddrop(nullptr), 1);
    EXPECT_EQ(arrows->quan, 6);
    EXPECT_EQ(arrows->where, OBJ_INVENT);
    EXPECT_EQ(dagger->where, OBJ_INVENT) << "a count of 0 drops nothing";
    obj *dropped = level->objects[u.ux][u.uy];
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->quan, 4);
    EXPECT_TRUE(dropped->was_dropped);
    EXPECT_TRUE(said("You drop 4 arrows."));

    client.objects({{1, -3}});
    EXPECT_EQ(doddrop(nullptr), 0) << "a negative count from the client drops nothing";
    EXPECT_EQ(arrows->quan, 6);
}

TEST_F(Drop, FullMenusChooseAllDropsEverythingAtOnce)
{
    flags.menu_style = 3;
    carry(ARROW, 'a', 10);
    carry(SCR_LIGHT, 'b');
    client.menu({'A'});
    EXPECT_EQ(doddrop(nullptr), 2);
    EXPECT_EQ(invent, nullptr);
    // Counts objects, not pieces: the ten arrows are one stack and the scroll is the other.
    EXPECT_EQ(floor_count(), 2);
    EXPECT_TRUE(client.calls_to(slot::display_objects).empty()) << "no second menu";
}

TEST_F(Drop, LettingGoIsRefusedForWornCursedAndTiedObjects)
{
    obj *helmet = carry(HELMET, 'a');
    setworn(helmet, slot_bit(os_armh));
    obj *stones = carry(LOADSTONE, 'b', 3);
    stones->cursed = 1;
    obj *leash = carry(LEASH, 'c');
    leash->leashmon = 5;
    EXPECT_FALSE(canletgo(helmet, "drop"));
    EXPECT_TRUE(said("You cannot drop something you are wearing."));
    EXPECT_FALSE(canletgo(leash, "drop"));
    EXPECT_TRUE(said_starting("The leash is tied around your "));
    // This call has to come before the one with a verb, which makes the curse known and would hide
    // a wrong change here.
    EXPECT_FALSE(canletgo(stones, ""));
    EXPECT_FALSE(stones->bknown) << "no verb: no message and nothing learnt";

    stones->corpsenm = 1;  // a count of one was chosen in the menu
    EXPECT_FALSE(canletgo(stones, "drop"));
    EXPECT_TRUE(said("For some reason, you cannot drop any of the stones!"));
    EXPECT_TRUE(stones->bknown);
    // corpsenm only carries the chosen count into the check. It must be cleared even on a refusal,
    // or the stones would keep a stale value.
    EXPECT_EQ(stones->corpsenm, 0);
    // drop() goes through the same check: it returns 0 for no time used and leaves the helmet
    // where it was.
    EXPECT_EQ(drop(helmet), 0);
    EXPECT_EQ(helmet->where, OBJ_INVENT);
}

TEST_F(Drop, CursedLoadstonesFromTheMenuKeepTheirStack)
{
    obj *stones = carry(LOADSTONE, 'a', 3);
    stones->cursed = 1;
    // One stone of three is chosen. Splitting before the curse check would leave two entries, 2
    // and 1, after the refusal.
    client.objects({{1, 1}});
    EXPECT_EQ(doddrop(nullptr), 0);
    EXPECT_EQ(stones->quan, 3);
    EXPECT_EQ(count_in(invent), 1) << "the stack was not split";
    EXPECT_TRUE(said("For some reason, you cannot drop any of the stones!"));
}

TEST_F(Drop, RingOfSearchingComesBackFromTheSink)
{
    level->locations[u.ux][u.uy].typ = SINK;
    obj *ring = carry(RIN_SEARCHING, 'a');
    EXPECT_EQ(drop(ring), 1);
    EXPECT_EQ(ring->where, OBJ_FLOOR);
    // The ring's return gives its type away, so the whole type becomes known and not just this
    // ring.
    EXPECT_TRUE(objects[RIN_SEARCHING].oc_name_known);
    EXPECT_TRUE(said_starting("You thought your "));
}

TEST_F(Drop, OtherRingsGoDownTheDrainOrBackUp)
{
    level->locations[u.ux][u.uy].typ = SINK;
    int buried = 0, backed_up = 0;
    // At nineteen in twenty, about 38 of the 40 rings are buried and 2 come back. The bound of 30
    // leaves room for chance.
    for (int i = 0; i < 40; i++) {
        obj *ring = carry(RIN_ADORNMENT, 'a');
        drop(ring);
        if (ring->where == OBJ_BURIED)
            buried++;
        else if (ring->where == OBJ_FLOOR)
            backed_up++;
        // The ring sits on the buried or the floor chain and must be unlinked before it is freed,
        // or that chain would point at freed memory.
        obj_extract_self(ring);
        obfree(ring, nullptr);
    }
    EXPECT_EQ(buried + backed_up, 40);
    EXPECT_GT(buried, 30) << "nineteen times in twenty";
    EXPECT_TRUE(said("The faucets flash brightly for a moment."));
    EXPECT_TRUE(objects[RIN_ADORNMENT].oc_name_known);
}

TEST_F(Drop, AltarShowsTheCurseState)
{
    level->locations[u.ux][u.uy].typ = ALTAR;
    obj *dagger = carry(DAGGER, 'a');
    dagger->blessed = 1;
    obj *rock = carry(ROCK, 'b');
    EXPECT_EQ(drop(dagger), 1);
    EXPECT_TRUE(dagger->bknown);
    // The blessed dagger flashes, while the rock below gets the plain landing message. Both end
    // with bknown set, as the lack of a flash is informative too.
    EXPECT_TRUE(said_starting("There is an amber flash as "));
    EXPECT_EQ(drop(rock), 1);
    EXPECT_TRUE(rock->bknown);
    EXPECT_THAT(client.messages().back(), HasSubstr("on the altar."));
}

// Unable to feel the floor, the hero remembers what it let go of, also when it joins a stack.
TEST_F(Drop, ABlindLevitatingHeroRemembersTheStackItsDropJoined)
{
    u.uintrinsic[BLINDED] = 100;
    u.uintrinsic[LEVITATION] = 100;
    obj *lying = on_floor(DAGGER);
    obj *dagger = carry(DAGGER, 'a');
    // Objects about which the hero knows different things do not stack, so the flags are copied to
    // make the merge certain.
    dagger->known = lying->known;
    dagger->dknown = lying->dknown;
    dagger->bknown = lying->bknown;
    dropx(dagger);
    // The object already on the floor survives the merge, so only lying is looked at from here on,
    // not dagger.
    EXPECT_EQ(level->objects[u.ux][u.uy], lying);
    EXPECT_EQ(lying->quan, 2);
    // The remembered object is stored as its type plus one.
    EXPECT_EQ(level->locations[u.ux][u.uy].mem_obj, uint32_t(DAGGER + 1));
    u.uintrinsic[BLINDED] = 0;
    u.uintrinsic[LEVITATION] = 0;
}

TEST_F(Drop, CrysknifeRevertsOneTimeInFive)
{
    int reverted = 0;
    // One in five means about 20 of 100, and the limits of 5 and 40 allow for chance.
    for (int i = 0; i < 100; i++) {
        obj *knife = save_roundtrip::new_object(CRYSKNIFE);
        obj_no_longer_held(knife);
        reverted += knife->otyp == WORM_TOOTH;
        obfree(knife, nullptr);
    }
    EXPECT_GT(reverted, 5);
    EXPECT_LT(reverted, 40);
    obj *fixed = save_roundtrip::new_object(CRYSKNIFE);
    fixed->oerodeproof = 1;
    // At one in five, an unprotected knife would come through 30 calls unchanged only about once
    // in 800 tries.
    for (int i = 0; i < 30; i++)
        obj_no_longer_held(fixed);
    EXPECT_EQ(fixed->otyp, CRYSKNIFE);
}

TEST_F(Drop, BoulderFillsAnEmptyPit)
{
    const int x = u.ux + 1, y = u.uy;
    trap *pit = maketrap(level, x, y, PIT, rng_main);
    ASSERT_NE(pit, nullptr);
    pit->tseen = 1;
    obj *dagger = save_roundtrip::new_object(DAGGER);
    place_object(dagger, level, x, y);
    obj *boulder = save_roundtrip::new_object(BOULDER);
    // The boulder is passed loose, on no chain, as flooreffects() requires. True means it was used
    // up, so the pointer is not touched afterwards.
    EXPECT_TRUE(flooreffects(boulder, x, y, "drop"));
    EXPECT_EQ(t_at(level, x, y), nullptr);
    EXPECT_EQ(dagger->where, OBJ_BURIED) << "what lay in the pit is buried";
    EXPECT_TRUE(said("The boulder fills a pit."));
}

TEST_F(Drop, BoulderFillsWaterMostlyAndLavaRarely)
{
    const int x = u.ux + 2, y = u.uy;
    int water_fills = 0, lava_fills = 0;
    for (int i = 0; i < 60; i++) {
        for (auto [typ, fills] : {std::pair{POOL, &water_fills}, std::pair{LAVAPOOL, &lava_fills}}) {
            // Set anew every time, because a successful fill turns the square into ROOM and the
            // next boulder would then meet dry floor.
            level->locations[x][y].typ = typ;
            // True means the boulder is gone, whether or not it filled the square, so the fill is
            // read from the terrain instead.
            EXPECT_TRUE(boulder_hits_pool(save_roundtrip::new_object(BOULDER), x, y, false));
            *fills += level->locations[x][y].typ == ROOM;
        }
    }
    EXPECT_GT(water_fills, 45);
    EXPECT_LT(lava_fills, 15);
    obj *dry = save_roundtrip::new_object(BOULDER);
    EXPECT_FALSE(boulder_hits_pool(dry, u.ux, u.uy, false)) << "dry floor: the boulder stays";
    // After false the boulder still belongs to the caller, who has to free it.
    obfree(dry, nullptr);
}

TEST_F(Drop, FloorEffectsOnAnObjectOnAChainIsFatal)
{
    obj *rock = on_floor(ROCK);
    // on_floor() has linked the rock into the floor chain, and only a loose object may be passed
    // in.
    EXPECT_TRUE(panics([&] { flooreffects(rock, u.ux, u.uy, ""); }));
}

}  // namespace
