// The hero's track: the ring keeps the last 50 squares, followers find the newest square next
// to them, and the saved ring is checked when it is read back.

#include <vector>

#include <gtest/gtest.h>

#include "gamestate.h"
#include "memfile.h"
#include "memfile_fixture.h"
#include "save.h"
#include "track.h"

namespace {

// Each test starts with an empty track. saved() and restore() go through a memory file, so the
// tests can alter the saved bytes.
class Track : public memfile_fixture {
protected:
    void SetUp() override
    {
        memfile_fixture::SetUp();
        initrack();
    }

    static void step_to(int x, int y)
    {
        u.ux = xchar(x);
        u.uy = xchar(y);
        settrack();
    }

    static std::vector<uint8_t> saved()
    {
        memfile mf;
        mnew(&mf, nullptr);
        save_track(&mf);
        // After writing, pos is the number of bytes written. They are copied out before mfree()
        // releases the buffer.
        std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
        mfree(&mf);
        return bytes;
    }

    void restore(const std::vector<uint8_t> &bytes)
    {
        memfile mf;
        mnew(&mf, nullptr);
        mwrite(&mf, bytes.data(), bytes.size());
        // Rewinds the file, since writing left the position at the end.
        mf.pos = 0;
        restore_track(&mf);
        mfree(&mf);
    }
};

TEST_F(Track, OnlyTheLastFiftySquaresAreKept)
{
    // Columns 1 to 60 are visited and 11 to 60 survive. A search from column 9 reaches only 8 to
    // 10, all gone; one from column 10 still reaches 11.
    for (int i = 0; i < 60; i++)
        step_to(1 + i, 10);
    EXPECT_EQ(gettrack(9, 11), nullptr) << "only overwritten squares were that close";
    const coord *c = gettrack(10, 11);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 11) << "the oldest square still kept";
    EXPECT_EQ(c->y, 10);
}

TEST_F(Track, NewestCloseSquareDecides)
{
    step_to(10, 10);
    step_to(11, 10);
    step_to(12, 10);
    // All three squares touch (11, 11), so only their age can decide.
    const coord *c = gettrack(11, 11);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 12) << "the newest adjacent square";
    EXPECT_EQ(gettrack(12, 10), nullptr) << "stood on more recently than next to it";
    EXPECT_EQ(gettrack(30, 3), nullptr);
    initrack();
    EXPECT_EQ(gettrack(11, 11), nullptr) << "a level change empties the track";
}

TEST_F(Track, SavedRingRoundTripsAndDamageIsRefused)
{
    // More than 50 steps, so that the ring wraps before it is saved.
    for (int i = 0; i < 55; i++)
        step_to(5 + i % 40, 3 + i % 15);
    const std::vector<uint8_t> bytes = saved();
    initrack();
    restore(bytes);
    EXPECT_EQ(saved(), bytes);

    std::vector<uint8_t> bad_count = bytes;
    // The counts fill the last 8 bytes, with the ring of two bytes per square just before them. A
    // length of 51 is one more than the ring holds.
    const size_t counts = bad_count.size() - 8;
    bad_count[counts] = 51;
    EXPECT_TRUE(panics_with([&] { restore(bad_count); }, "Damaged game record: track length"));

    // After 55 steps the newest entry is in slot 4; moved off the map it is refused.
    std::vector<uint8_t> bad_square = bytes;
    const size_t ring = bytes.size() - 8 - 2 * track_length;
    bad_square[ring + 2 * 4] = uint8_t(map_cols + 3);
    EXPECT_TRUE(panics_with([&] { restore(bad_square); }, "Damaged game record: track square"));
}

}  // namespace
