// Memory files: integer and text round trips, growth, reads bounded by the data, record
// magics, tag buckets, cloning, writing out, and the difference descriptions of mequal.

#include "memfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "checkpoint.h"
#include "memfile_fixture.h"

namespace {

// Checks memory files mostly by writing values, setting pos back by hand and reading or comparing
// what is there. The fixture gives each test one file without a base, and the derived fixtures add
// a second: one to compare it with, or one to serve as the base it is written against. pos is the
// cursor for both reads and writes, while the end of the data is kept apart from it, so rewinding
// loses nothing. Tags go in at the current pos without writing a byte, and mequal uses them to say
// where two files part.
class Memfile : public memfile_fixture {
protected:
    void SetUp() override
    {
        memfile_fixture::SetUp();
        mnew(&mf, nullptr);
    }

    memfile mf;
};

TEST_F(Memfile, IntegersOfEveryWidthRoundTripLittleEndian)
{
    mwrite8(&mf, -128);
    mwrite16(&mf, int16_t(0x8001));
    mwrite32(&mf, 0x01020304);
    mwrite64(&mf, INT64_MIN + 5);
    mwrite8(&mf, 127);
    mwrite16(&mf, -1);
    mwrite32(&mf, INT32_MIN);
    mwrite64(&mf, 0x1122334455667788);
    // sizeof counts the zero inside and the one at the end, 19 bytes in all, so a write that
    // stopped at the first zero would fail the memcmp below.
    const char text[] = "a name\0with a zero";
    mwrite(&mf, text, sizeof text);

    // The first four writes take 1 + 2 + 4 + 8 = 15 bytes, lowest byte first: 0x8001 appears as 01
    // 80, and INT64_MIN + 5 as 05, six zeros and 80.
    const std::vector<uint8_t> head = {0x80, 0x01, 0x80, 0x04, 0x03, 0x02, 0x01, 0x05,
                                       0,    0,    0,    0,    0,    0,    0x80};
    EXPECT_EQ(std::vector<uint8_t>(mf.buf.get(), mf.buf.get() + head.size()), head);

    mf.pos = 0;
    EXPECT_EQ(mread8(&mf), -128);
    EXPECT_EQ(mread16(&mf), int16_t(0x8001));
    EXPECT_EQ(mread32(&mf), 0x01020304);
    EXPECT_EQ(mread64(&mf), INT64_MIN + 5);
    EXPECT_EQ(mread8(&mf), 127);
    EXPECT_EQ(mread16(&mf), -1);
    EXPECT_EQ(mread32(&mf), INT32_MIN);
    EXPECT_EQ(mread64(&mf), 0x1122334455667788);
    char back[sizeof text];
    mread(&mf, back, sizeof back);
    EXPECT_EQ(std::memcmp(back, text, sizeof text), 0);
}

TEST_F(Memfile, GrowsToTheMultipleOf4096AboveWhatIsNeeded)
{
    std::vector<uint8_t> block(4096, 7);
    mwrite(&mf, block.data(), 4095);
    EXPECT_EQ(mf.len, 4096);
    mwrite8(&mf, 7);
    EXPECT_EQ(mf.len, 4096) << "an allocation that holds the data exactly is kept";
    mwrite8(&mf, 7);
    // Byte 4097 no longer fits, so the allocation grows to the next multiple.
    EXPECT_EQ(mf.len, 8192);

    memfile fresh;
    mnew(&fresh, nullptr);
    mwrite(&fresh, block.data(), block.size());
    // Growing always goes to a multiple above the need, never equal to it: 4096 bytes asked of an
    // empty file give 8192, though the same amount fits a 4096 allocation that is already there.
    EXPECT_EQ(fresh.len, 8192);
    EXPECT_EQ(fresh.pos, 4096);
}

TEST_F(Memfile, ReadingUpToTheDataSucceedsAndOneByteMorePanics)
{
    mwrite32(&mf, 42);
    mf.pos = 0;
    EXPECT_EQ(mread32(&mf), 42);

    // The allocation is 4096 bytes; the data only 4. A truncated snapshot must not read the
    // space beyond its data.
    mf.pos = 1;
    // The nines show which bytes the failed read touched. 42 is stored as 2a 00 00 00, so the
    // three bytes from position 1 are zeros, and the last 9 must survive.
    uint8_t got[4] = {9, 9, 9, 9};
    EXPECT_TRUE(panics_with([&] { mread(&mf, got, 4); }, "Error reading game data."));
    EXPECT_EQ(mf.pos, 4);
    const uint8_t expected[4] = {0, 0, 0, 9};  // only the three bytes that remain are copied
    EXPECT_EQ(std::memcmp(got, expected, 4), 0);
}

TEST_F(Memfile, MappedBytesCountAsDataAndMovePosOnlyForward)
{
    // The arguments are a length and then an offset from the start of the file: 8 bytes at 100 end
    // at 108. The second mapping ends at 14, below pos, and so leaves pos alone.
    uint8_t *at = mmmap(&mf, 8, 100);
    EXPECT_EQ(mf.pos, 108);
    std::memcpy(at, "snapshot", 8);
    mmmap(&mf, 4, 10);
    EXPECT_EQ(mf.pos, 108);

    mf.pos = 100;
    char back[8];
    mread(&mf, back, 8);
    EXPECT_EQ(std::memcmp(back, "snapshot", 8), 0);
    mf.pos = 0;
    EXPECT_EQ(mread32(&mf), 0) << "unfilled bytes read as zero";
}

TEST_F(Memfile, MagicsSpellTheirNames)
{
    // Read from the lowest byte up, 4F 42 4A 00 is "OBJ" and a zero; a name of three letters is
    // filled up to four bytes this way.
    EXPECT_EQ(mfmagic_obj, 0x004A424Fu);
    EXPECT_EQ(mfmagic_regi, 0x49474552u);
    EXPECT_EQ(mfmagic_engr, 0x52474E45u);
    EXPECT_EQ(mfmagic_ocll, 0x4C4C434Fu);
}

TEST_F(Memfile, MagicIsPaddedOnlyBelowPosition4)
{
    struct magic_case {
        int lead;  // bytes written before the magic
        int size;  // file size afterwards
    };
    // The padding is four zero bytes, whatever the lead: 2 gives 2 + 4 + 4 = 10, while 4 gives
    // only 4 + 4 = 8.
    for (magic_case c : {magic_case{0, 8}, {2, 10}, {3, 11}, {4, 8}, {9, 13}}) {
        SCOPED_TRACE(c.lead);
        memfile file;
        mnew(&file, nullptr);
        for (int i = 0; i < c.lead; i++)
            mwrite8(&file, 1);
        mfmagic_set(&file, mfmagic_levl);
        ASSERT_EQ(file.pos, c.size);
        EXPECT_EQ(std::memcmp(file.buf.get() + c.size - 4, "LEVL", 4), 0);
        if (c.lead < 4) {
            EXPECT_EQ(std::memcmp(file.buf.get() + c.lead, "\0\0\0\0", 4), 0);
        }

        // mfmagic_check must start from the same position as mfmagic_set did, since that position
        // decides whether there is padding to step over.
        file.pos = 0;
        for (int i = 0; i < c.lead; i++)
            mread8(&file);
        mfmagic_check(&file, mfmagic_levl);
        EXPECT_EQ(file.pos, c.size);
    }
}

TEST_F(Memfile, WrongMagicEndsTheCallWithRestoreFailed)
{
    mfmagic_set(&mf, mfmagic_mon);
    mf.pos = 0;
    int status = run_checkpointed(
        [&] {
            // The check does not return on a mismatch, so the -1 after it would reach status only
            // if the wrong magic were accepted.
            mfmagic_check(&mf, mfmagic_obj);
            return -1;
        },
        [](int s) { return s; });
    EXPECT_EQ(status, ERR_RESTORE_FAILED);
}

TEST_F(Memfile, TagBucketsWrapIn32BitsAndAreNeverNegative)
{
    struct bucket_case {
        int32_t data;
        memfile_tagtype type;
        int32_t bucket;
    };
    // The sum is type + 619 * data, wrapped to a signed 32-bit value, and a negative remainder has
    // 1009 added. For INT32_MIN the sum wraps to -2147483628, whose remainder is -676, and -676 +
    // 1009 = 333. Unsigned arithmetic would give 716 instead.
    const bucket_case cases[] = {
        {0, MTAG_SPELLBOOK, 42},
        {1, MTAG_REGION, 624},              // 5 + 619
        {-1, MTAG_START, 390},              // -619 mod 1009
        {1 + 1009, MTAG_REGION, 624},       // collides with {1, MTAG_REGION}
        {INT32_MAX, MTAG_OBJ, 93},          // 16 + 619 * (2^31 - 1), wrapped to 32 bits
        {INT32_MIN, MTAG_MON, 333},         // 20 + 619 * -2^31, wrapped
        {0x40000000, MTAG_LOCATIONS, 697},  // 36 + 619 * 2^30, wrapped
    };
    for (bucket_case c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(mtag_bucket(c.data, c.type), c.bucket);
    }
}

TEST_F(Memfile, EqualFilesAndLengthDifferences)
{
    memfile other;
    mnew(&other, nullptr);
    for (memfile *file : {&mf, &other})
        mwrite32(file, 0x12345678);
    const char *reason = nullptr;
    EXPECT_TRUE(mequal(&mf, &other, &reason));
    EXPECT_STREQ(reason, "files are equal");
    EXPECT_TRUE(mequal(&mf, &other, nullptr));

    mwrite8(&other, 0);
    EXPECT_FALSE(mequal(&mf, &other, nullptr));
    EXPECT_FALSE(mequal(&mf, &other, &reason));
    // "was" is the first argument and "is" the second. The lengths are those of the data, as both
    // allocations are still 4096 bytes.
    EXPECT_STREQ(reason, "lengths differ (was 4 is 5)");
}

// Two files of `size` zero bytes that differ only at `at`; tags are set on the second.
class MemfileDifference : public Memfile {
protected:
    void SetUp() override
    {
        Memfile::SetUp();
        mnew(&other, nullptr);
    }

    // Differing only by the 0xab at `at`, the files yield "was 00 is ab". `at` must be below size.
    // The check inside is an EXPECT because gtest's ASSERT macros return without a value and
    // cannot be used in a function that returns one.
    const char *describe(int32_t size, int32_t at)
    {
        std::vector<uint8_t> zeros(size_t(size), 0);
        mwrite(&mf, zeros.data(), zeros.size());
        zeros[size_t(at)] = 0xab;
        // tag_at leaves pos at the last tag, and the data has to start at 0 for the tag positions
        // to match it.
        other.pos = 0;
        mwrite(&other, zeros.data(), zeros.size());
        const char *reason = nullptr;
        EXPECT_FALSE(mequal(&mf, &other, &reason));
        return reason;
    }

    // The position need not hold data yet, so tags can be laid out before describe fills the file.
    void tag_at(int32_t pos, int32_t data, memfile_tagtype type)
    {
        other.pos = pos;
        mtag(&other, data, type);
    }

    memfile other;
};

TEST_F(MemfileDifference, UntaggedDifference)
{
    // A tag one byte past the difference does not count, which leaves the byte untagged.
    tag_at(50, 0, MTAG_YOU);
    EXPECT_STREQ(describe(100, 49), "desync at 49 (untagged), was 00 is ab");
}

TEST_F(MemfileDifference, NamesTheNearestTagAtOrBefore)
{
    tag_at(10, 0x2a, MTAG_OBJ);
    tag_at(20, -1, MTAG_MON);
    tag_at(40, 7, MTAG_TRAP);  // past the difference
    // The 20 before the colon is the number of MTAG_MON, not the tag's position, which happens to
    // be 20 as well. The tag's data follows in hex, so -1 shows as ffffffff.
    EXPECT_STREQ(describe(100, 22), "desync at 22 (20:ffffffff + 2 bytes), was 00 is ab");
    EXPECT_STREQ(describe(100, 11), "desync at 11 (16:2a + 1 byte), was 00 is ab");
    EXPECT_STREQ(describe(100, 20), "desync at 20 (20:ffffffff + 0 bytes), was 00 is ab");
}

TEST_F(MemfileDifference, MapSquaresAreNamedByColumnAndRow)
{
    tag_at(4, 3, MTAG_LOCATIONS);
    // 170 bytes in: square 21 of the columns of 21 squares of 8 bytes, byte 2.
    EXPECT_STREQ(describe(400, 174), "desync at 174 ((1, 0) + 2 bytes), was 00 is ab");
    // Squares run down a column first: square 22 is column 22 / 21 = 1 and row 22 % 21 = 1. The
    // tag's own data, 3, does not appear in the text.
    EXPECT_STREQ(describe(400, 4 + 8 * 22 + 1), "desync at 181 ((1, 1) + 1 byte), was 00 is ab");
}

TEST_F(MemfileDifference, TagsAtTheSamePositionGoByBucketOrder)
{
    // MTAG_TRAP data 0 lands in bucket 30, MTAG_YOU data 0 in bucket 6: bucket 6 is met first.
    tag_at(8, 0, MTAG_TRAP);
    tag_at(8, 0, MTAG_YOU);
    EXPECT_STREQ(describe(16, 9), "desync at 9 (6:0 + 1 byte), was 00 is ab");
}

TEST_F(Memfile, CloneIsIndependentAndKeepsTagsAndDiffState)
{
    memfile base;
    mnew(&base, nullptr);
    std::vector<uint8_t> data(300, 5);
    mtag(&base, 1, MTAG_OBJ);
    mwrite(&base, data.data(), data.size());

    // From here mf is written against base, so its writes also feed a diff.
    mnew(&mf, &base);
    mwrite(&mf, data.data(), 100);
    mtag(&mf, 9, MTAG_MON);
    mwrite8(&mf, 1);

    memfile copy;
    mclone(&copy, &mf);
    // The same writes and flush on both sides give equal diffs only if the clone took over the
    // diff state as it stood midway.
    for (memfile *file : {&mf, &copy}) {
        mwrite(file, data.data(), 150);
        mdiffflush(file, true);
    }
    ASSERT_EQ(copy.diffpos, mf.diffpos);
    EXPECT_EQ(std::memcmp(copy.diffbuf.get(), mf.diffbuf.get(), size_t(mf.diffpos)), 0);
    EXPECT_TRUE(mequal(&mf, &copy, nullptr));

    copy.buf[100] = 2;
    EXPECT_EQ(mf.buf[100], 1);
    const char *reason = nullptr;
    EXPECT_FALSE(mequal(&mf, &copy, &reason));
    // The position is described from the tags of the second file, so naming the tag with data 9
    // also shows that the clone has it.
    EXPECT_STREQ(reason, "desync at 100 (20:9 + 0 bytes), was 01 is 02");
}

// A base of three 4-byte records tagged as objects 1 to 3, and mf written against it: a tag
// of its own, the base's three records copied as one run, and another tag of its own.
class MemfileTagKinds : public Memfile {
protected:
    // Two tags are of one kind when both data and type match; sharing a bucket is not enough.
    struct kind {
        int32_t data;
        memfile_tagtype type;
    };

    void SetUp() override
    {
        Memfile::SetUp();
        mnew(&base, nullptr);
        for (int32_t id = 1; id <= 3; id++) {
            mtag(&base, id, MTAG_OBJ);
            mwrite32(&base, id);
        }
    }

    // The run is copied where the diff stands in the base: true when it was, as one run.
    bool write_around_run(kind before, kind after)
    {
        mnew(&mf, &base);
        mtag(&mf, before.data, before.type);
        // The run starts at 0 in the base, so the position it lands on in mf is also the distance
        // its tags move.
        const int32_t shift = mf.pos;
        const bool in_one_run = mtag_copied_run(&mf, base, 0, 3, shift);
        mwrite_from_base(&mf, 0, size_t(base.pos));
        mtag(&mf, after.data, after.type);
        mwrite8(&mf, 0);
        return in_one_run;
    }

    memfile base;
};

TEST_F(MemfileTagKinds, DistinctKeysAreNotedOnlyWhenNoTwoTagsShareAKind)
{
    struct distinct_case {
        const char *name;
        kind before, after;
        bool distinct;
    };
    // A shared kind has to be found in each pairing: an own tag before the run, an own tag after
    // it, and two own tags with each other. Data 2 + 1009 falls in the bucket of object 2 but is
    // another kind, so it must not count.
    const distinct_case cases[] = {
        {"all of their own kinds", {1, MTAG_MON}, {2, MTAG_MON}, true},
        {"the same bucket, another kind", {2 + 1009, MTAG_OBJ}, {0, MTAG_YOU}, true},
        {"the first tag of a copied kind", {2, MTAG_OBJ}, {0, MTAG_YOU}, false},
        {"the last tag of a copied kind", {0, MTAG_YOU}, {3, MTAG_OBJ}, false},
        {"two tags of their own of one kind", {5, MTAG_MON}, {5, MTAG_MON}, false},
    };
    for (const distinct_case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_around_run(c.before, c.after));
        mtag_note_distinct_keys(&mf);
        EXPECT_EQ(mf.distinct_tag_keys, c.distinct);
    }
    // A tag entered afterwards may share a kind: the file no longer knows.
    ASSERT_TRUE(write_around_run({1, MTAG_MON}, {2, MTAG_MON}));
    mtag_note_distinct_keys(&mf);
    mtag(&mf, 1, MTAG_MON);
    EXPECT_FALSE(mf.distinct_tag_keys);
}

TEST_F(MemfileTagKinds, ARunWhoseTagHasANewerOfItsKindIsNotCopiedInOne)
{
    // Object 2 again, newer: a save of the run would seek there.
    mtag(&base, 2, MTAG_OBJ);
    mwrite32(&base, 2);
    EXPECT_FALSE(write_around_run({1, MTAG_MON}, {2, MTAG_MON}));
    // Only the two tags entered by mtag are there: a refused run leaves none of its tags behind.
    EXPECT_EQ(mf.tag_list.size(), 2u);
    EXPECT_TRUE(mf.copied_tag_runs.empty());
}

TEST_F(MemfileTagKinds, ABaseWronglyNotedDistinctStopsTheCopyInTheTestBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the release build trusts the note";
#endif
    mtag(&base, 2, MTAG_OBJ);
    // Set by hand although object 2 is now tagged twice, and only after mtag, which clears the
    // note.
    base.distinct_tag_keys = true;
    EXPECT_TRUE(panics_with([&] { write_around_run({1, MTAG_MON}, {2, MTAG_MON}); },
                            "tags copied from a file of distinct tag keys would seek"));
}

TEST_F(Memfile, StoreWritesThePositionAndEmptiesTheFile)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    mwrite32(&mf, 0x64636261);
    mwrite8(&mf, 'e');
    EXPECT_TRUE(store_mf(fds[1], &mf));
    // With the write end closed, the read below returns 0 instead of blocking if nothing was
    // stored.
    close(fds[1]);
    char back[8] = {};
    EXPECT_EQ(read(fds[0], back, sizeof back), 5);
    close(fds[0]);
    EXPECT_STREQ(back, "abcde");
    EXPECT_EQ(mf.pos, 0);
    EXPECT_EQ(mf.buf, nullptr);
    EXPECT_EQ(mf.relativeto, nullptr);
}

TEST_F(Memfile, StoreReportsAFailedWrite)
{
    // A descriptor opened for reading only makes every write to it fail. The file is still
    // emptied, so its contents cannot be stored a second time.
    int fd = open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    mwrite32(&mf, 1);
    EXPECT_FALSE(store_mf(fd, &mf));
    close(fd);
    EXPECT_EQ(mf.pos, 0);
}

}  // namespace
