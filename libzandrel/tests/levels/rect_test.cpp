// Free rectangles: the whole map at the start, lookup, and splitting around a room.

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "rect.h"
#include "rng.h"

namespace {

// Checks the list of free rectangles that room placement draws from. init_rect resets the list to
// the whole map and sets the random stream used for picks; add_rect, remove_rect and split_rects
// then change that one shared list, so each test starts with init_rect. Bounds are inclusive.
// Results are read by emptying the list, and are compared without regard to order because the
// picks are random.
constexpr zdrect whole_map = {0, 0, 78, 20};

// Every listed rectangle, taken out of the list the way the room makers take one.
std::vector<zdrect> take_all()
{
    // Emptying the list is also what ends the loop: rnd_rect gives null once nothing is left.
    // Removal goes by coordinates, so a copy serves as well as the listed entry.
    std::vector<zdrect> out;
    while (const zdrect *r = rnd_rect()) {
        out.push_back(*r);
        remove_rect(&out.back());
    }
    return out;
}

bool same(const zdrect &a, const zdrect &b)
{
    return a.lx == b.lx && a.ly == b.ly && a.hx == b.hx && a.hy == b.hy;
}

// An ASSERT needs a function returning void, and a failure here leaves only this helper, not the
// calling test.
void seed_streams() { ASSERT_TRUE(seed_rng_from_base64("RectSeedAAAAAAAA")); }

TEST(Rect, StartsWithTheWholeMapAndDrawsOnceForIt)
{
    seed_streams();
    init_rect(rng_dungeon_gen);
    zdrect *r = rnd_rect();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(same(*r, whole_map));
    const int after_pick = rn2_on_rng(1000000, rng_dungeon_gen);

    seed_streams();
    // One draw from the same seed must bring the stream to the same point, so picking costs
    // exactly one draw even with a single candidate.
    rn2_on_rng(1, rng_dungeon_gen);
    EXPECT_EQ(rn2_on_rng(1000000, rng_dungeon_gen), after_pick);
}

TEST(Rect, EmptyListOffersNothingWithoutADraw)
{
    seed_streams();
    init_rect(rng_dungeon_gen);
    remove_rect(&whole_map);
    EXPECT_EQ(rnd_rect(), nullptr);
    const int next = rn2_on_rng(1000000, rng_dungeon_gen);
    seed_streams();
    EXPECT_EQ(rn2_on_rng(1000000, rng_dungeon_gen), next);
}

TEST(Rect, SplittingTheMapAroundAMiddleRoomLeavesFourStrips)
{
    init_rect(rng_dungeon_gen);
    const zdrect room = {30, 10, 40, 10};
    split_rects(get_rect(&room), &room);
    // Each strip stops two short of the room, as in 10 - 2 = 8 and 40 + 2 = 42, and otherwise
    // spans the full map, so strips overlap at the corners.
    const zdrect expected[] = {{0, 0, 78, 8}, {0, 0, 28, 20}, {0, 12, 78, 20}, {42, 0, 78, 20}};
    const auto got = take_all();
    ASSERT_EQ(got.size(), std::size(expected));
    for (const zdrect &e : expected) {
        bool found = false;
        for (const zdrect &g : got)
            found = found || same(g, e);
        EXPECT_TRUE(found) << e.lx << "," << e.ly << "," << e.hx << "," << e.hy;
    }
}

TEST(Rect, NarrowStripsAtTheMapEdgeAreDropped)
{
    init_rect(rng_dungeon_gen);
    // Eight free rows above and below are not more than the edge threshold of 8.
    const zdrect room = {30, 9, 40, 11};
    split_rects(get_rect(&room), &room);
    const auto got = take_all();
    ASSERT_EQ(got.size(), 2u);
    for (const zdrect &g : got)
        EXPECT_TRUE(g.hy == 20 && g.ly == 0);
}

TEST(Rect, AStripInsideAListedRectangleIsNotAdded)
{
    init_rect(rng_dungeon_gen);
    const zdrect inner = {5, 5, 10, 10};
    add_rect(&inner);
    EXPECT_TRUE(same(*get_rect(&inner), whole_map));
    // get_rect finds a rectangle that contains the given one, while get_rect_ind needs an exact
    // match.
    EXPECT_EQ(get_rect_ind(&inner), -1);
    EXPECT_EQ(take_all().size(), 1u);
}

TEST(Rect, SplitsEveryRectangleTheRoomOverlaps)
{
    init_rect(rng_dungeon_gen);
    // While the whole map is listed, both halves would lie inside it and not be added.
    remove_rect(&whole_map);
    const zdrect left = {0, 0, 50, 20}, right = {30, 0, 78, 20};
    add_rect(&left);
    add_rect(&right);
    const zdrect room = {35, 2, 45, 18};
    // Only the left rectangle is passed, yet the right one also covers the room and must be split
    // too.
    split_rects(get_rect(&left), &room);
    const auto got = take_all();
    EXPECT_FALSE(got.empty());
    for (const zdrect &g : got) {
        SCOPED_TRACE(testing::Message() << g.lx << "," << g.ly << "," << g.hx << "," << g.hy);
        const bool overlaps = !(g.lx > room.hx || g.hx < room.lx || g.ly > room.hy || g.hy < room.ly);
        EXPECT_FALSE(overlaps);
    }
}

}  // namespace
