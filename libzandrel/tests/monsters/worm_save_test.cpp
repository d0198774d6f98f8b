// The saved form of a level's long-worm bodies: the round trip, the empty record, and damaged
// records refused.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "level.h"
#include "memfile_fixture.h"
#include "save.h"
#include "worm.h"

namespace {

// Builds worm bodies by hand on one level, turns them into bytes with save_worm and reads those
// bytes into a second level with rest_worm. chain fills saved_, bytes_of gives its saved form, and
// holding puts bytes into mf_ and rewinds it for reading. The damage test changes a good record
// one way at a time and expects the reader to panic with an exact text.
class WormSave : public memfile_fixture {
protected:
    void SetUp() override
    {
        memfile_fixture::SetUp();
        const d_level where{0, 1};
        saved_ = alloc_level(&where);
        restored_ = alloc_level(&where);
    }

    void TearDown() override
    {
        mfree(&mf_);
        for (struct level *lev : {saved_, restored_}) {
            // free_worm finds the segments through the level's own arrays, so it has to run before
            // the level is deleted.
            free_worm(lev);
            delete lev;
        }
        memfile_fixture::TearDown();
    }

    // Gives worm wnum of lev a chain through the squares, tail first.
    static void chain(struct level *lev, int wnum, std::vector<std::pair<int, int>> squares,
                      int32_t growtime)
    {
        for (const auto &[x, y] : squares) {
            wseg *seg = new wseg{nullptr, xchar(x), xchar(y)};
            // nseg points toward the head, so a new segment is linked from the old head. Squares
            // {10, 5}, {11, 5}, {12, 6} leave the tail at column 10 and the head at column 12.
            if (lev->wheads[wnum])
                lev->wheads[wnum]->nseg = seg;
            else
                lev->wtails[wnum] = seg;
            // Set for the first square too, so a body of one square has the same segment as tail
            // and head.
            lev->wheads[wnum] = seg;
        }
        lev->wgrowtime[wnum] = growtime;
    }

    static std::vector<uint8_t> bytes_of(struct level *lev)
    {
        memfile mf;
        mnew(&mf, nullptr);
        save_worm(&mf, lev);
        // pos counts the bytes written so far and so marks the record's end. The copy is taken
        // before mfree gives up the buffer.
        std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
        mfree(&mf);
        return bytes;
    }

    // The bytes as the memory file the restored level is read from.
    memfile &holding(const std::vector<uint8_t> &bytes)
    {
        mfree(&mf_);
        mnew(&mf_, nullptr);
        mwrite(&mf_, bytes.data(), bytes.size());
        // Writing leaves pos at the end of the data, and reading goes on from pos.
        mf_.pos = 0;
        return mf_;
    }

    // Reads bytes into the restored level as a game call; true when it panicked with text.
    bool restore_panics(const std::vector<uint8_t> &bytes, const std::string &text)
    {
        memfile &mf = holding(bytes);
        return panics_with([&] { rest_worm(&mf, restored_); }, text);
    }

    memfile mf_;
    struct level *saved_ = nullptr;
    struct level *restored_ = nullptr;
};

TEST_F(WormSave, ALevelWithoutWormsWritesThirtyOneEmptyCounts)
{
    const std::vector<uint8_t> bytes = bytes_of(saved_);
    EXPECT_EQ(bytes, std::vector<uint8_t>(31 * 4, 0));
}

TEST_F(WormSave, ChainsSurviveTheRoundTripInTheirOrder)
{
    chain(saved_, 1, {{10, 5}, {11, 5}, {12, 6}}, 1234);
    chain(saved_, 7, {{40, 12}}, 0);
    // Number 31 is the last one saved, and (78, 20) is the last column and row the reader takes:
    // 79 and 21 are refused below.
    chain(saved_, 31, {{78, 20}, {77, 20}}, -5);
    const std::vector<uint8_t> bytes = bytes_of(saved_);
    // 31 counts, 6 segments of two bytes and three growth times.
    EXPECT_EQ(bytes.size(), size_t(31 * 4 + 6 * 2 + 3 * 4));
    memfile &mf = holding(bytes);
    rest_worm(&mf, restored_);
    // The reader must stop exactly at the end, after 124 + 12 + 12 = 148 bytes, or whatever
    // followed would be read shifted.
    EXPECT_EQ(mf.pos, int32_t(bytes.size()));
    EXPECT_EQ(bytes_of(restored_), bytes);
    EXPECT_EQ(restored_->wtails[1]->wx, 10);
    EXPECT_EQ(restored_->wheads[1]->wx, 12);
    EXPECT_EQ(restored_->wheads[1]->wy, 6);
    EXPECT_EQ(restored_->wgrowtime[1], 1234);
    EXPECT_EQ(restored_->wtails[7], restored_->wheads[7]);
    EXPECT_EQ(restored_->wheads[2], nullptr);
    EXPECT_EQ(restored_->wgrowtime[31], -5);
}

// Freeing leaves a level that saves as one without worms (the segments themselves are the
// sanitizer's to count).
TEST_F(WormSave, FreeingEmptiesEveryChainAndGrowthTime)
{
    chain(saved_, 1, {{10, 5}, {11, 5}}, 1234);
    chain(saved_, 31, {{78, 20}}, -5);
    // TearDown frees this level's worms again, so free_worm must also cope with chains already
    // emptied.
    free_worm(saved_);
    EXPECT_EQ(saved_->wtails[1], nullptr);
    EXPECT_EQ(saved_->wheads[31], nullptr);
    EXPECT_EQ(saved_->wgrowtime[1], 0);
    EXPECT_EQ(bytes_of(saved_), std::vector<uint8_t>(31 * 4, 0));
}

TEST_F(WormSave, DamagedRecordsAreRefused)
{
    chain(saved_, 1, {{10, 5}, {11, 5}}, 99);
    // Worm 1's count fills bytes 0 to 3 and its two segments bytes 4 to 7, so byte 4 is a column
    // and byte 7 a row.
    const std::vector<uint8_t> good = bytes_of(saved_);
    struct damage_case {
        const char *name;
        std::function<void(std::vector<uint8_t> &)> damage;
        const char *panic_text;
    };
    auto put32 = [](std::vector<uint8_t> &b, size_t at, int32_t v) {
        std::memcpy(&b[at], &v, 4);
    };
    const damage_case cases[] = {
        {"negative count", [&](auto &b) { put32(b, 0, -1); },
         "Damaged game record: worm segment count (-1)."},
        {"count beyond the data", [&](auto &b) { put32(b, 0, 1000); },
         "Damaged game record: worm segment count (1000)."},
        {"column off the map", [](auto &b) { b[4] = 79; },
         "Damaged game record: worm segment column (79)."},
        {"row off the map", [](auto &b) { b[7] = 21; },
         "Damaged game record: worm segment row (21)."},
        {"cut short", [](auto &b) { b.resize(b.size() - 3); }, "Error reading game data."},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        EXPECT_TRUE(restore_panics(bytes, c.panic_text));
        // A panic can come after some segments were already linked in, so the level is emptied
        // before the next case.
        free_worm(restored_);
    }
}

}  // namespace
