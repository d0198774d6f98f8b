// The water level's bubbles: their creation, the moves that keep them inside their box and
// carry what they hold, the save record's round trip and the damaged records it refuses,
// and the turbulence that turns the hero's steps in water.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "display.h"
#include "drawing.h"
#include "game_free.h"
#include "gamestate.h"
#include "level.h"
#include "makemon.h"
#include "map_fixture.h"
#include "memfile.h"
#include "memfile_fixture.h"
#include "mhitu.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "prop.h"
#include "rng.h"
#include "save.h"
#include "save_roundtrip.h"
#include "trap.h"
#include "vision.h"
#include "water.h"

namespace {

constexpr int shape_width[] = {2, 3, 4, 5, 6, 7, 8};
constexpr int shape_height[] = {1, 2, 3, 3, 4, 4, 4};
constexpr uint8_t shape_rows[7][4] = {{3},           {7, 7},           {6, 15, 6},
                                      {14, 31, 14},  {30, 63, 63, 30}, {62, 127, 127, 62},
                                      {126, 255, 255, 126}};

// One bubble as the save record holds it: corner, direction and shape index.
struct bubble_record {
    xchar x, y;
    schar dx, dy;
    int shape;
    friend bool operator==(const bubble_record &, const bubble_record &) = default;
};

bool in_shape(const bubble_record &b, int x, int y)
{
    const int i = x - b.x, j = y - b.y;
    return i >= 0 && j >= 0 && i < shape_width[b.shape] && j < shape_height[b.shape] &&
           (shape_rows[b.shape][j] & (1 << i));
}

// A save record as the level's save stream holds it, built byte by byte.
std::vector<uint8_t> record_of(const std::vector<bubble_record> &bubbles, bool up)
{
    std::vector<uint8_t> bytes;
    const auto n = uint32_t(bubbles.size());
    for (int i = 0; i < 4; i++)
        bytes.push_back(uint8_t(n >> (8 * i)));
    bytes.push_back(up);
    for (const bubble_record &b : bubbles)
        bytes.insert(bytes.end(), {uint8_t(b.x), uint8_t(b.y), uint8_t(b.dx), uint8_t(b.dy),
                                   uint8_t(b.shape)});
    return bytes;
}

class Water : public memfile_fixture {
protected:
    void SetUp() override
    {
        memfile_fixture::SetUp();
        start_water_level();
        mnew(&mf, nullptr);
    }
    void TearDown() override
    {
        mfree(&mf);
        freedynamicdata();
        memfile_fixture::TearDown();
    }

    // A game whose only level is the water level, flooded, with its portal.
    static void start_water_level()
    {
        save_roundtrip::start_game();
        gamestate.topology.d_water_level = u.uz;
        for (int x = 3; x <= 78; x++)
            for (int y = 1; y <= 20; y++)
                level->locations[x][y].typ = WATER;
        // Outside the bubbles' box, where no bubble ever moves it.
        maketrap(level, 3, 1, MAGIC_PORTAL, rng_main);
        u.ux = 3, u.uy = 20;
        vision_init();
        vision_reset();
        cls();  // nothing of an earlier test's screen
    }

    // Replaces the bubbles with the given ones through the save record.
    void restore(const std::vector<bubble_record> &bubbles, bool up = false)
    {
        const std::vector<uint8_t> bytes = record_of(bubbles, up);
        mnew(&mf, nullptr);
        mwrite(&mf, bytes.data(), bytes.size());
        mf.pos = 0;
        restore_waterlevel(&mf, level);
    }

    // The bubbles in list order, read back from the level's save record.
    static std::vector<bubble_record> bubbles()
    {
        memfile saved;
        mnew(&saved, nullptr);
        save_waterlevel(&saved);
        saved.pos = 0;
        std::vector<bubble_record> list(size_t(mread32(&saved)));
        mread8(&saved);  // the direction flag
        for (bubble_record &b : list) {
            b.x = mread8(&saved), b.y = mread8(&saved);
            b.dx = mread8(&saved), b.dy = mread8(&saved);
            b.shape = mread8(&saved);
        }
        mfree(&saved);
        return list;
    }

    // Every bubble inside its box, its squares air, and every other square water.
    static void expect_consistent_map()
    {
        const std::vector<bubble_record> list = bubbles();
        for (const bubble_record &b : list) {
            EXPECT_GE(b.x, 4);
            EXPECT_LE(b.x + shape_width[b.shape] - 1, 77);
            EXPECT_GE(b.y, 2);
            EXPECT_LE(b.y + shape_height[b.shape] - 1, 19);
            EXPECT_TRUE(b.dx >= -1 && b.dx <= 1 && b.dy >= -1 && b.dy <= 1);
        }
        for (int x = 3; x <= 78; x++)
            for (int y = 1; y <= 20; y++) {
                bool inside = false;
                for (const bubble_record &b : list)
                    inside |= in_shape(b, x, y);
                const rm &loc = level->locations[x][y];
                EXPECT_EQ(loc.typ, inside ? AIR : WATER) << x << "," << y;
                EXPECT_TRUE(!inside || loc.lit) << x << "," << y;
            }
    }

    memfile mf;
};

TEST_F(Water, SetupFillsTheBoxWithBubblesOfAir)
{
    setup_waterlevel(level);
    EXPECT_TRUE(was_waterlevel);
    const std::vector<bubble_record> made = bubbles();
    ASSERT_GE(made.size(), 4u);
    // The first spot is the box's corner; a bubble there is never moved by its creation.
    EXPECT_EQ(made[0].x, 4);
    EXPECT_EQ(made[0].y, 2);
    expect_consistent_map();
    EXPECT_EQ(level->locations[40][1].mem_bg, S_water);
    free_waterlevel();
    EXPECT_FALSE(was_waterlevel);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(Water, BubblesStayInsideTheirBoxTurnAfterTurn)
{
    setup_waterlevel(level);
    for (int turn = 0; turn < 200; turn++) {
        SCOPED_TRACE(turn);
        movebubbles();
        const std::vector<bubble_record> list = bubbles();
        for (const bubble_record &b : list)
            ASSERT_TRUE(b.x >= 4 && b.x + shape_width[b.shape] <= 78 && b.y >= 2 &&
                        b.y + shape_height[b.shape] <= 20);
    }
    expect_consistent_map();
}

TEST_F(Water, ABubbleAtTheLeftBorderBouncesEast)
{
    for (int trial = 0; trial < 20; trial++) {
        SCOPED_TRACE(trial);
        restore({{4, 10, -1, 0, 0}});
        movebubbles();
        const bubble_record b = bubbles().at(0);
        EXPECT_TRUE(b.x == 4 || b.x == 5) << int(b.x);
        EXPECT_EQ(b.dx, 1);
    }
}

TEST_F(Water, ABubbleCarriesTheHeroObjectsAndTraps)
{
    // Moving east, away from every border: the step east is certain.
    restore({{30, 8, 1, 0, 6}});
    movebubbles();  // the first move makes the bubble's squares air
    const bubble_record before = bubbles().at(0);
    u.ux = xchar(before.x + 3), u.uy = xchar(before.y + 1);
    obj *rock = save_roundtrip::new_object(ROCK);
    place_object(rock, level, before.x + 4, before.y + 2);
    trap *board = maketrap(level, before.x + 2, before.y + 1, SQUEAKY_BOARD, rng_main);
    ASSERT_NE(board, nullptr);

    movebubbles();
    const bubble_record after = bubbles().at(0);
    const int dx = after.x - before.x, dy = after.y - before.y;
    EXPECT_EQ(dx, 1);
    EXPECT_EQ(u.ux, before.x + 3 + dx);
    EXPECT_EQ(u.uy, before.y + 1 + dy);
    EXPECT_EQ(rock->ox, before.x + 4 + dx);
    EXPECT_EQ(rock->oy, before.y + 2 + dy);
    EXPECT_EQ(level->objects[rock->ox][rock->oy], rock);
    EXPECT_EQ(board->tx, before.x + 2 + dx);
    EXPECT_EQ(board->ty, before.y + 1 + dy);
    expect_consistent_map();
}

// The hero inside an engulfer rides along with it, and the engulfed view is drawn around the
// new square as a redraw draws it.
TEST_F(Water, ABubbleCarriesTheEngulferWithTheHeroInside)
{
    restore({{30, 8, 1, 0, 6}});
    movebubbles();
    const bubble_record before = bubbles().at(0);
    monst *cloud = makemon(&mons[PM_FOG_CLOUD], level, before.x + 3, before.y + 1,
                           MKMON_EMPTY_HANDED | MKMON_UNCOUNTED);
    ASSERT_NE(cloud, nullptr);
    u.ux = cloud->mx, u.uy = cloud->my;
    u.uswallow = 1;
    u.ustuck = cloud;
    swallowed(1);

    movebubbles();
    EXPECT_EQ(cloud->mx, before.x + 4);
    EXPECT_EQ(u.ux, cloud->mx);
    EXPECT_EQ(u.uy, cloud->my);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uswallow = 0;
    u.ustuck = nullptr;
}

// A square a bubble leaves behind, out of the hero's sight after the move, shows the plain
// water a redraw shows, not the lit air it was seen as.
TEST_F(Water, ASquareLeftBehindOutOfSightIsRedrawnAsWater)
{
    // A row of lit air from a small bubble at its west end to the hero at its east end; the
    // bubble moves south-east (a step east and south is certain), and its old west square
    // then lies behind the water of its old east square.
    for (int x = 34; x <= 40; x++) {
        level->locations[x][10].typ = AIR;
        level->locations[x][10].lit = 1;
        unblock_point(x, 10);
    }
    restore({{34, 10, 1, 1, 0}});
    u.ux = 40, u.uy = 10;
    vision_recalc(0);
    ASSERT_TRUE(level->locations[34][10].waslit);

    movebubbles();
    vision_recalc(0);
    ASSERT_EQ(bubbles().at(0).x, 35);
    ASSERT_FALSE(couldsee(34, 10));
    EXPECT_EQ(square_unlike_redraw(), "");
}

// The water level keeps no memory: an unseen monster's marker shows for the moment over what
// its square shows, in the hero's bubble or out of sight, and a redraw, as a load or a replay
// draws the level, shows none.
TEST_F(Water, AnUnseenMonsterMarkerShowsForTheMomentOnly)
{
    level->flags.hero_memory = 0;
    restore({{30, 8, 1, 0, 6}});
    movebubbles();
    const bubble_record bubble = bubbles().at(0);
    u.ux = xchar(bubble.x + 3), u.uy = xchar(bubble.y + 1);
    u.uhp = u.uhpmax = 100;
    const int beside_x = u.ux + 1, beside_y = u.uy;
    ASSERT_EQ(level->locations[beside_x][beside_y].typ, AIR);
    // Whether the screen before the redraw (flush 0) or after it (flush 1) shows the marker.
    const auto marker = [](int flush, int x, int y) {
        return bool(recorded_flushes().at(size_t(flush)).cells[y][x].invis);
    };

    vision_recalc(0);
    doredraw();
    ASSERT_TRUE(cansee(beside_x, beside_y));
    ASSERT_FALSE(cansee(60, 18));
    map_invisible(beside_x, beside_y);
    map_invisible(60, 18);
    EXPECT_FALSE(level->locations[beside_x][beside_y].mem_invis);
    EXPECT_EQ(square_unlike_redraw(), "");
    for (const auto &[x, y] : {std::pair{beside_x, beside_y}, std::pair{60, 18}}) {
        EXPECT_TRUE(marker(0, x, y)) << x << "," << y;
        EXPECT_FALSE(marker(1, x, y)) << x << "," << y;
    }

    // A blind hero bitten by a monster it cannot sense.
    u.uintrinsic[BLINDED] = 50;
    vision_recalc(0);
    doredraw();
    monst *jackal = makemon(&mons[PM_JACKAL], level, beside_x, beside_y,
                            MKMON_EMPTY_HANDED | MKMON_UNCOUNTED);
    ASSERT_NE(jackal, nullptr);
    const attack bite{AtBite, AdPhys, 1, 1};
    EXPECT_EQ(hitmu(jackal, &bite), 1);
    EXPECT_EQ(square_unlike_redraw(), "");
    EXPECT_TRUE(marker(0, beside_x, beside_y));
    EXPECT_FALSE(marker(1, beside_x, beside_y));
    u.uintrinsic[BLINDED] = 0;
}

TEST_F(Water, TheSaveRecordSurvivesARoundTrip)
{
    setup_waterlevel(level);
    movebubbles();
    const std::vector<bubble_record> before = bubbles();
    const auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    EXPECT_TRUE(was_waterlevel);
    EXPECT_EQ(bubbles(), before);
}

TEST_F(Water, NoRecordIsWrittenAwayFromTheWaterLevel)
{
    setup_waterlevel(level);
    gamestate.topology.d_water_level = {0, 2};
    save_waterlevel(&mf);
    EXPECT_EQ(mf.pos, 0);
}

TEST_F(Water, DamagedRecordsAreRefused)
{
    struct damage_case {
        const char *name;
        std::vector<uint8_t> bytes;
        const char *panic_text;
    };
    auto one = [](bubble_record b) { return record_of({b}, false); };
    std::vector<uint8_t> too_many = record_of(std::vector<bubble_record>(41, {4, 2, 0, 0, 0}), 0);
    std::vector<uint8_t> negative = record_of({}, false);
    negative[3] = 0x80;
    std::vector<uint8_t> truncated = one({4, 2, 0, 0, 0});
    truncated.pop_back();
    std::vector<uint8_t> bad_up = one({4, 2, 0, 0, 0});
    bad_up[4] = 2;
    const damage_case cases[] = {
        {"too many bubbles", too_many, "Damaged game record: bubble count"},
        {"negative count", negative, "Damaged game record: bubble count"},
        {"count beyond the data", truncated, "Damaged game record: bubble count"},
        {"direction flag", bad_up, "Damaged game record: bubble direction"},
        {"step east too long", one({4, 2, 2, 0, 0}), "Damaged game record: bubble dx"},
        {"step north too long", one({4, 2, 0, -2, 0}), "Damaged game record: bubble dy"},
        {"shape index", one({4, 2, 0, 0, 7}), "Damaged game record: bubble shape"},
        {"left of the box", one({3, 2, 0, 0, 0}), "Damaged game record: bubble x"},
        {"right of the box", one({71, 2, 0, 0, 6}), "Damaged game record: bubble x"},
        {"above the box", one({4, 1, 0, 0, 0}), "Damaged game record: bubble y"},
        {"below the box", one({4, 17, 0, 0, 6}), "Damaged game record: bubble y"},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.name);
        mnew(&mf, nullptr);
        mwrite(&mf, c.bytes.data(), c.bytes.size());
        mf.pos = 0;
        EXPECT_TRUE(panics_with([&] { restore_waterlevel(&mf, level); }, c.panic_text));
        start_water_level();
    }
    // The largest bubble against the far corner is still good.
    restore({{70, 16, 1, 1, 6}});
    EXPECT_EQ(bubbles().at(0).x, 70);
}

TEST_F(Water, TurbulenceTurnsSomeStepsAlongTheWater)
{
    u.ux = 40, u.uy = 10;
    int turned = 0;
    constexpr int trials = 600;
    for (int i = 0; i < trials; i++) {
        schar dx = 1, dy = 0;
        water_friction(&dx, &dy);
        if (dx == 1 && dy == 0)
            continue;
        turned++;
        EXPECT_EQ(dx, 0);
        EXPECT_TRUE(dy >= -1 && dy <= 1);
    }
    // One step in three along a row is turned.
    EXPECT_GT(turned, trials / 3 - 60);
    EXPECT_LT(turned, trials / 3 + 60);
    EXPECT_EQ(client.messages_on(msgc_substitute).size(), size_t(turned));
}

}  // namespace
