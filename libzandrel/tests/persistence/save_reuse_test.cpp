// Where each level's record lies in a snapshot, copying a record with its tags, and which
// levels two snapshots hold alike.

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "gamestate.h"
#include "memfile.h"
#include "objchain.h"
#include "object_fixture.h"
#include "save.h"
#include "save_reuse.h"

namespace {

// A game of three levels, the hero on ledger 1.
using LevelSpans = object_fixture;

TEST_F(LevelSpans, EachRecordStartsAtItsLedgerAndCopiesWithItsTags)
{
    // The rock adds an object record, with its tag, to ledger 2, so the copy below handles more
    // than bare levels.
    place_object(save_roundtrip::new_object(ROCK), levels[2], 4, 4);
    memfile snapshot;
    mnew(&snapshot, nullptr);
    savegame(&snapshot);
    const level_spans spans = find_level_spans(snapshot);

    memfile copy;
    mnew(&copy, nullptr);
    for (int ledger = 1; ledger <= 3; ledger++) {
        SCOPED_TRACE(ledger);
        const level_span &span = spans[size_t(ledger)];
        ASSERT_GE(span.begin, 0);
        EXPECT_EQ(snapshot.buf[size_t(span.begin)], ledger);
        EXPECT_EQ(snapshot.tag_list[span.first_tag].tagtype, MTAG_LEVELS);
        // Records lie back to back: one begins at the very byte where the one before it ends,
        // which is why the three copies together can be compared as one block.
        if (ledger > 1) {
            EXPECT_EQ(span.begin, spans[size_t(ledger - 1)].end);
        }
        copy_level_record(&copy, snapshot, span);
    }
    EXPECT_EQ(spans[4].begin, -1);
    // The levels end at the record magic of the game state.
    uint32_t magic = 0;
    // The bytes are copied out because a record may end at an address that is not aligned for a
    // 32-bit read.
    std::memcpy(&magic, snapshot.buf.get() + spans[3].end, sizeof magic);
    EXPECT_EQ(magic, mfmagic_stat);

    const int32_t first = spans[1].begin;
    ASSERT_EQ(copy.pos, spans[3].end - first);
    EXPECT_EQ(std::memcmp(copy.buf.get(), snapshot.buf.get() + first, size_t(copy.pos)), 0);
    ASSERT_EQ(copy.tag_list.size(), spans[3].end_tag - spans[1].first_tag);
    for (size_t i = 0; i < copy.tag_list.size(); i++) {
        const memfile_tag &was = snapshot.tag_list[spans[1].first_tag + i];
        EXPECT_EQ(copy.tag_list[i].tagdata, was.tagdata);
        EXPECT_EQ(copy.tag_list[i].tagtype, was.tagtype);
        // Tag positions are relative to their own memfile. The copy starts at 0, so each tag moves
        // down by the offset that ledger 1 had in the snapshot.
        EXPECT_EQ(copy.tag_list[i].pos, was.pos - first);
    }
}

TEST_F(LevelSpans, OnlyLevelsAwayFromTheHeroWithTheSameRecordAreUnchanged)
{
    memfile before;
    mnew(&before, nullptr);
    savegame(&before);
    // This is the sole change between the two snapshots, so ledger 2 differs by its record, while
    // ledger 1 is left out for holding the hero.
    place_object(save_roundtrip::new_object(ROCK), levels[2], 4, 4);
    memfile after;
    mnew(&after, nullptr);
    savegame(&after);

    const level_set unchanged = unchanged_levels(before, find_level_spans(before), after,
                                                 find_level_spans(after), level_set{});
    EXPECT_FALSE(unchanged[1]);  // the hero's
    EXPECT_FALSE(unchanged[2]);
    EXPECT_TRUE(unchanged[3]);
    EXPECT_EQ(unchanged.count(), 1u);
}

}  // namespace
