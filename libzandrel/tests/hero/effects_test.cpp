// Temporary symbols: beams and moving symbols drawn over the map only where the hero sees,
// every drawn square restored at the end, the effect encoders and the sparkle.

#include <gtest/gtest.h>

#include "display_effects.h"
#include "map_fixture.h"
#include "object_fixture.h"

namespace {

// Checks the temporary symbols drawn over the map by reading the cells of recorded screen flushes.
// A symbol is opened with a style, placed square by square, possibly changed in between, and
// ended, which restores what it covered; its saved list shows which squares it currently holds.
// Tests of drawing share a lit room with the hero inside, while the encoders are checked by value
// alone and fatal misuse has a fixture of its own.
class Effects : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        room(10, 5, 30, 12, true);
        hero_at(12, 8);
        doredraw();
        flush_screen();
        // Drops the flushes made by the setup, so that tests can count from zero.
        recorded_flushes().clear();
    }

    void TearDown() override
    {
        // Frees symbols still open when a failed assertion leaves a test before its tmpsym_end.
        tmpsym_freeall();
        map_fixture::TearDown();
    }

    // The effect field of (x, y) in the last flush.
    static int32_t effect_at(int x, int y) { return recorded_flushes().back().cells[y][x].effect; }
};

// The effect kind sits above the low 16 bits, which hold type * 4 + orientation, here 1 * 4 + 1 =
// 5. One is added to the whole so that 0 can mean no effect.
constexpr int32_t fire_beam = 1 + ((E_ZAP << 16) | (1 * 4 + 1));

TEST_F(Effects, BeamDrawsAndRestoresOnlySquaresInSight)
{
    tmp_sym *beam = tmpsym_init(DISP_BEAM, fire_beam);
    // From the room, through the east wall, into the rock beyond: out of sight after x = 31.
    for (int x = 13; x <= 40; x++)
        tmpsym_at(beam, x, 8);
    EXPECT_EQ(beam->saved.size(), 19u);  // 13..31
    EXPECT_EQ(effect_at(20, 8), fire_beam);
    EXPECT_EQ(effect_at(31, 8), fire_beam);
    EXPECT_EQ(effect_at(35, 8), 0);
    tmpsym_end(beam);
    // effect_at reads the last flush, so the restored squares are flushed before they are checked.
    flush_screen();
    for (int x = 13; x <= 40; x++)
        EXPECT_EQ(effect_at(x, 8), 0) << x;
}

TEST_F(Effects, LongBouncingBeamKeepsEverySquare)
{
    tmp_sym *beam = tmpsym_init(DISP_BEAM, fire_beam);
    // Odd bounces run backwards, as 41 - x turns 11..30 into 30..11, and the rows cycle through 6,
    // 7 and 8.
    for (int bounce = 0; bounce < 10; bounce++)
        for (int x = 11; x <= 30; x++)
            tmpsym_at(beam, bounce % 2 ? 41 - x : x, 6 + bounce % 3);
    // Ten passes of 20 squares make 200 entries over only 60 distinct squares: a square crossed
    // again is saved again, and undoing them all must still leave no beam behind.
    EXPECT_EQ(beam->saved.size(), 200u);
    tmpsym_end(beam);
    flush_screen();
    for (int y = 6; y <= 8; y++)
        for (int x = 11; x <= 30; x++)
            ASSERT_EQ(effect_at(x, y), 0) << x << "," << y;
}

TEST_F(Effects, ExplosionSquaresKeepTheirOwnPiece)
{
    tmp_sym *blast = tmpsym_init(DISP_BEAM, 0);
    for (int i = 0; i < 9; i++) {
        // Changing the symbol affects only squares placed afterwards: i = 4 puts 23 at (20, 8),
        // and the later pieces leave it alone.
        tmpsym_change(blast, 1 + (2 * 9 + i));
        tmpsym_at(blast, 19 + i % 3, 7 + i / 3);
    }
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(effect_at(19 + i % 3, 7 + i / 3), 1 + (2 * 9 + i));
    tmpsym_end(blast);
}

TEST_F(Effects, FlashMovesAndDisappearsOutOfSight)
{
    tmp_sym *flash = tmpsym_init(DISP_FLASH, fire_beam);
    tmpsym_at(flash, 20, 8);
    tmpsym_at(flash, 21, 8);
    EXPECT_EQ(effect_at(20, 8), 0);
    EXPECT_EQ(effect_at(21, 8), fire_beam);
    const size_t flushes = recorded_flushes().size();
    tmpsym_at(flash, 40, 8);  // in the rock: restored, nothing drawn, no flush
    EXPECT_TRUE(flash->saved.empty());
    EXPECT_EQ(recorded_flushes().size(), flushes);
    tmpsym_at(flash, 22, 8);
    // The move into the rock restored this square without a flush, so the change first shows in
    // the flush for (22, 8).
    EXPECT_EQ(effect_at(21, 8), 0);
    EXPECT_EQ(effect_at(22, 8), fire_beam);
    tmpsym_end(flash);

    // Unlike DISP_FLASH, this style also draws where the hero cannot see.
    tmp_sym *always = tmpsym_init(DISP_ALWAYS, fire_beam);
    tmpsym_at(always, 40, 8);
    EXPECT_EQ(always->saved.size(), 1u);
    EXPECT_EQ(effect_at(40, 8), fire_beam);
    tmpsym_end(always);
}

TEST_F(Effects, FlyingObjectShowsItsAppearance)
{
    obj dagger{};
    dagger.otyp = DAGGER;
    dagger.corpsenm = -1;
    tmp_sym *flying = tmpsym_initobj(&dagger);
    tmpsym_at(flying, 20, 8);
    // A flying object is sent by its appearance number, as one lying on the floor is.
    EXPECT_EQ(recorded_flushes().back().cells[8][20].obj, obfuscate_object(DAGGER + 1));
    tmpsym_end(flying);
}

TEST(EffectEncoding, ZapDirectionOrientation)
{
    struct zap_case {
        int dx, dy, orientation;
    };
    // Opposite directions share an orientation: 0 for vertical, 1 for horizontal, 2 where dx
    // equals dy, standing still included, and 3 for the other diagonal. With type 5, (1, -1) gives
    // 5 * 4 + 3 = 23 in the low bits.
    constexpr zap_case cases[] = {{0, 0, 2}, {1, 1, 2}, {1, -1, 3}, {-1, 1, 3},
                                  {0, 1, 0}, {0, -1, 0}, {1, 0, 1},  {-1, 0, 1}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(zapdir_to_effect(c.dx, c.dy, 5), 1 + (E_ZAP << 16 | (5 * 4 + c.orientation)));
    }
    // Each species takes eight consecutive values, one for each piece of the engulfed view.
    EXPECT_EQ(swallow_to_effect(PM_GHOST, 3), 1 + (E_SWALLOW << 16 | (PM_GHOST * 8 + 3)));
}

TEST_F(Effects, IllegalBeamTypeIsReportedAndUsesType0)
{
    // Type 8 is replaced by 0, while the horizontal orientation still counts: 0 * 4 + 1 = 1.
    EXPECT_EQ(zapdir_to_effect(1, 0, 8), 1 + (E_ZAP << 16 | 1));
    EXPECT_NE(trouble_log().find("zapdir_to_effect:  illegal beam type"), std::string::npos);
}

TEST_F(Effects, SparkleRunsItsSequenceOnlyWithTheOption)
{
    flags.sparkle = false;
    shieldeff(20, 8);
    EXPECT_TRUE(recorded_flushes().empty());
    EXPECT_TRUE(client.calls_to(slot::delay).empty());

    flags.sparkle = true;
    shieldeff(20, 8);
    // Each of the 21 steps makes one flush and one delay.
    ASSERT_EQ(recorded_flushes().size(), 21u);
    EXPECT_EQ(client.calls_to(slot::delay).size(), 21u);
    EXPECT_EQ(recorded_flushes()[0].cells[8][20].effect, 1 + (E_MISC << 16 | 4));
    EXPECT_EQ(recorded_flushes()[6].cells[8][20].effect, 1 + (E_MISC << 16 | 7));
    flush_screen();
    EXPECT_EQ(effect_at(20, 8), 0);
    shieldeff(40, 8);  // out of sight
    // The delay calls add up over the test, so an unchanged 21 means the unseen square caused
    // none.
    EXPECT_EQ(client.calls_to(slot::delay).size(), 21u);
}

class EffectMisuse : public object_fixture {};

TEST_F(EffectMisuse, ObjectStyleMisuseIsFatal)
{
    EXPECT_TRUE(panics([] { tmpsym_init(DISP_OBJECT, 1); }));
    // The game is started afresh after the first panic before more symbols are made.
    restart_game();
    obj dagger{};
    dagger.otyp = DAGGER;
    tmp_sym *flying = tmpsym_initobj(&dagger);
    EXPECT_TRUE(panics([flying] { tmpsym_change(flying, 3); }));
    // The panic left this symbol open, and this fixture lacks the teardown that frees symbols in
    // Effects.
    tmpsym_freeall();
}

}  // namespace
