// Binary save diffs: the encodings of the worked examples, round trips on edge and random file
// pairs (diff then apply gives the newer file), seeks by tag, the two older formats, and
// damaged streams refused with their messages.

#include "memfile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "memfile_fixture.h"

namespace {

using bytes = std::vector<uint8_t>;

// Carries the decoder's message out of mdiffapply as an exception, so that a refused stream can be
// told apart by its exact text.
struct diff_error {
    std::string message;
};

// Leaves the decoder by throwing, since an error function that returns ends in a panic, as
// AnErrorFunctionThatReturnsStillEndsInAPanic checks. The second argument is ignored.
void throw_diff_error(const char *message, const void *) { throw diff_error{message}; }

// '0' and '1' characters to bytes, blanks ignored.
bytes from_bits(const std::string &text)
{
    bytes out;
    int count = 0;
    for (char c : text) {
        if (c == ' ')
            continue;
        // A new zero byte starts at every eighth digit, and digits fill it from the top bit down:
        // "01000101" gives 0x45.
        if (count % 8 == 0)
            out.push_back(0);
        if (c == '1')
            out.back() |= uint8_t(0x80 >> (count % 8));
        count++;
    }
    // The digits must fill whole bytes. The final checksum command does: 6 bits of code, 32 of
    // checksum and 18 of length make 56 bits, 7 bytes.
    EXPECT_EQ(count % 8, 0) << text;
    return out;
}

// Writes the low `count` bits of value, highest first. A negative number cast to uint64_t comes
// out in two's complement: -2047 in 12 bits is 100000000001.
std::string bits(uint64_t value, int count)
{
    std::string text;
    for (int i = count - 1; i >= 0; i--)
        text += (value >> i & 1) ? '1' : '0';
    return text;
}

uint32_t crc_of(const bytes &data)
{
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), data.data(), uInt(data.size())));
}

// Takes the left side by value and appends to that copy, so chains such as header + erase +
// checksum leave the named constants alone.
bytes operator+(bytes a, const bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The two bytes that open each bit-packed diff expected here. Tests that look at the commands
// alone skip them with begin() + 2.
const bytes header = {0x01, 0x43};

// The valid bytes end at pos, and those of the diff at diffpos, so both helpers copy by position
// and ignore whatever the buffers hold beyond it.
bytes contents(const memfile &mf) { return {mf.buf.get(), mf.buf.get() + mf.pos}; }
bytes diff_of(const memfile &mf) { return {mf.diffbuf.get(), mf.diffbuf.get() + mf.diffpos}; }

// Streams made of chosen commands, encoded by the library's own command writer.
class stream_builder {
public:
    stream_builder() { mnew(&mf_, nullptr); }
    // A command instance has room for two arguments but none for literal bytes, so the literals
    // are put into the file first, where the writer can take them from. The arguments count
    // literals less one: edit with arg1 3 and copyedit with arg2 3 both go with four bytes.
    // Returning *this lets a stream be written as one chain.
    stream_builder &cmd(mdiff_command command, int64_t arg1 = 0, uint64_t arg2 = 0,
                        const bytes &literals = {})
    {
        mwrite(&mf_, literals.data(), literals.size());
        const mdiff_command_instance mdci = {command, arg1, arg2};
        mdiffwritecmd(&mf_, &mdci);
        return *this;
    }
    bytes result() const { return diff_of(mf_); }

private:
    // One memfile serves the whole stream because the order of recently used commands lives in it,
    // and that order decides the code of each following command.
    memfile mf_;
};

// Base and next are the older and newer file of a pair. A test sets the base, writes next against
// it and applies the resulting diff to the same base, so the base must stay unchanged between
// diff_to and apply.
class MemfileDiff : public memfile_fixture {
protected:
    void set_base(const bytes &data)
    {
        mnew(&base, nullptr);
        mwrite(&base, data.data(), data.size());
    }

    // Writes data as a new file against the base and ends the diff.
    bytes diff_to(const bytes &data)
    {
        // The base must be given before the first write. The diff may be read only after the
        // flush, which ends it with the checksum command.
        mnew(&next, &base);
        mwrite(&next, data.data(), data.size());
        mdiffflush(&next, true);
        return diff_of(next);
    }

    bytes apply(const bytes &diff)
    {
        memfile out;
        mnew(&out, nullptr);
        mdiffapply(diff.data(), int32_t(diff.size()), &base, &out, throw_diff_error);
        return contents(out);
    }

    // Turns a refusal into its message and a success into a marker text, so both outcomes can be
    // compared as strings. Only diff_error is caught; any other exception still fails the test.
    std::string apply_error(const bytes &diff)
    {
        try {
            apply(diff);
        } catch (const diff_error &e) {
            return e.message;
        }
        return "(decoded without error)";
    }

    memfile base, next;
};

// ---- Encodings

TEST_F(MemfileDiff, IdenticalFileIsOneChecksumCommand)
{
    const bytes data = {'a', 'b', 'c', 'd', 'e'};
    set_base(data);
    const bytes diff = diff_to(data);
    // No copy command appears: a copied run that reaches the end of the file goes into the
    // checksum command, here as the 5 in its 18-bit length.
    EXPECT_EQ(diff, header + from_bits("110100" + bits(crc_of(data), 32) + bits(5, 18)));
    EXPECT_EQ(apply(diff), data);
}

// The writer's own check compares the decoded bytes with the file it wrote, whose checksum
// stands for the output's: the stream must carry that value, and a single byte that decodes
// differently makes the check fail.
TEST_F(MemfileDiff, DecodingComparedWithTheWrittenFile)
{
    // Against "abcde" this changes the third byte and adds a sixth, so the stream has both copied
    // and literal bytes.
    const bytes data = {'a', 'b', 'x', 'd', 'e', 'f'};
    set_base({'a', 'b', 'c', 'd', 'e'});
    const bytes diff = diff_to(data);
    EXPECT_EQ(next.diffcrc, crc_of(data));
    struct compared_case {
        bytes written;
        uint32_t crc;
        bool decodes_to;
        const char *error;
    };
    // The second row keeps the right bytes but flips a checksum bit, so decoding throws. The last
    // three keep the right checksum but differ in the last byte, lack one byte or have one too
    // many: nothing is thrown there, and just the comparison of bytes and length can return false.
    const compared_case cases[] = {
        {data, crc_of(data), true, "(decoded without error)"},
        {data, crc_of(data) ^ 1, false, "diff produced output with wrong checksum"},
        {{'a', 'b', 'x', 'd', 'e', 'g'}, crc_of(data), false, "(decoded without error)"},
        {{'a', 'b', 'x', 'd', 'e'}, crc_of(data), false, "(decoded without error)"},
        {{'a', 'b', 'x', 'd', 'e', 'f', 'g'}, crc_of(data), false, "(decoded without error)"},
    };
    for (const compared_case &c : cases) {
        SCOPED_TRACE(std::string(c.written.begin(), c.written.end()));
        memfile written;
        mnew(&written, nullptr);
        mwrite(&written, c.written.data(), c.written.size());
        // Replaces the field by hand because the stream's checksum is held against it and not
        // against a sum of the written bytes.
        written.diffcrc = c.crc;
        std::string error = "(decoded without error)";
        bool decodes_to = false;
        try {
            decodes_to = mdiff_decodes_to(diff.data(), int32_t(diff.size()), &base, &written,
                                          throw_diff_error);
        } catch (const diff_error &e) {
            error = e.message;
        }
        EXPECT_EQ(decodes_to, c.decodes_to);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(MemfileDiff, CommandsWidenOnlyWhenTheArgumentNeedsIt)
{
    struct width_case {
        mdiff_command command;
        int64_t arg1;
        uint64_t arg2;
        bytes encoded;  // with a fresh command order
    };
    // A copy in its short form has 6 bits, so 63 is the last length that fits in one byte. A seek
    // is signed and has 12 bits, so 2047 fits and 2048 needs a wider prefix. The last four rows do
    // nothing (no bytes, no distance, an edit of zero literals, a number past the last command)
    // and must leave the bare header.
    const width_case cases[] = {
        {mdiff_copy, 5, 0, {0x45}},
        {mdiff_copy, 63, 0, {0x7f}},
        // wider 1010, then copy 1000 (behind the wider now), then 16 bits of argument
        {mdiff_copy, 64, 0, {0xa8, 0x00, 0x40}},
        {mdiff_copy, 100, 0, {0xa8, 0x00, 0x64}},
        {mdiff_seek, 2047, 0, from_bits("1001" + bits(2047, 12))},
        {mdiff_seek, -2047, 0, from_bits("1001" + bits(uint64_t(-2047), 12))},
        {mdiff_seek, 2048, 0, from_bits("1010 1010" + bits(2048, 16))},
        {mdiff_copy, 0, 0, {}},
        {mdiff_seek, 0, 0, {}},
        {mdiff_edit, -1, 0, {}},
        {mdiff_command_count, 9, 9, {}},
    };
    for (const width_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.arg1);
        memfile mf;
        mnew(&mf, nullptr);
        const mdiff_command_instance mdci = {c.command, c.arg1, c.arg2};
        mdiffwritecmd(&mf, &mdci);
        EXPECT_EQ(diff_of(mf), header + c.encoded);
    }
}

TEST_F(MemfileDiff, ZerosAfterCopiesAreAnErase)
{
    set_base(bytes(14, 0x11));
    const bytes data = bytes(10, 0x11) + bytes(4, 0);
    const bytes diff = diff_to(data);
    // erase(10, 1) in two bytes, then the checksum with arg1 0
    const bytes erase = from_bits("110001 001 0001010");
    // The copy of ten and the four zeros are one command, and no bytes are left to copy after it,
    // hence the length 0 in the checksum command.
    EXPECT_EQ(diff, header + erase + from_bits("110100" + bits(crc_of(data), 32) + bits(0, 18)));
    EXPECT_EQ(apply(diff), data);
}

// One monster step from (5, 7) in a 20-byte file whose other bytes stay the same, with the exact
// commands it should cost.
struct coord_case {
    const char *name;
    uint8_t x, y;  // were 5 and 7
    bool hinted;
    bytes head;  // the commands before the final checksum
};

class MemfileDiffCoord : public MemfileDiff, public testing::WithParamInterface<coord_case> {};

TEST_P(MemfileDiffCoord, MonsterStepsNeedNoLiteralWhenAnnounced)
{
    bytes old_file(20);
    // Gives the bytes 1, 4, 7 and so on up to 58, all different, so nothing but the two coordinate
    // bytes can be taken for a change or a zero run.
    for (size_t i = 0; i < old_file.size(); i++)
        old_file[i] = uint8_t(3 * i + 1);
    old_file[10] = 5;
    old_file[11] = 7;
    set_base(old_file);

    const coord_case &c = GetParam();
    bytes data = old_file;
    data[10] = c.x;
    data[11] = c.y;
    mnew(&next, &base);
    // Stops right before the x byte at offset 10, because the hint speaks of the position where
    // the next write begins.
    mwrite(&next, data.data(), 10);
    if (c.hinted)
        mhint_mon_coordinates(&next);
    mwrite8(&next, int8_t(c.x));
    mwrite8(&next, int8_t(c.y));
    mwrite(&next, data.data() + 12, 8);
    mdiffflush(&next, true);

    const bytes diff = diff_of(next);
    // 2 bytes of header and 7 of final checksum surround the tested commands. The eight equal
    // bytes after the coordinates need no command of their own; their length is in the checksum
    // command.
    ASSERT_EQ(diff.size(), 2 + c.head.size() + 7);
    EXPECT_EQ(bytes(diff.begin() + 2, diff.begin() + 2 + long(c.head.size())), c.head);
    EXPECT_EQ(apply(diff), data);
}

// copy(10) is 0x4a; coord(0, d) is 110000, d in 3 bits, seven zero bits.
const coord_case coord_cases[] = {
    {"EastAtTheHint", 6, 7, true, {0x4a, 0xc2, 0x00}},
    {"NorthEastChangesBothBytes", 6, 6, true, {0x4a, 0xc1, 0x80}},
    {"NorthTakesTheCopiedX", 5, 6, true, {0x4a, 0xc1, 0x00}},
    // Without the hint one literal byte is cheaper: copyedit1(10) and the byte.
    {"EastWithoutHint", 6, 7, false, {0xcc, 0x0a, 0x06}},
};

INSTANTIATE_TEST_SUITE_P(Moves, MemfileDiffCoord, testing::ValuesIn(coord_cases),
                         [](const testing::TestParamInfo<coord_case> &info) {
                             return std::string(info.param.name);
                         });

// The pair lies at offset 85, a full stride from the start, so a coord command can reach it in two
// bytes with no copy before it. Its y byte, 9 in both files, is taken along unchanged.
TEST_F(MemfileDiff, CoordinateOnTheStrideNeedsNoHint)
{
    bytes old_file(100, 9);
    old_file[85] = 5;
    set_base(old_file);
    bytes data = old_file;
    data[85] = 6;
    const bytes diff = diff_to(data);
    // coord(1, east): one stride of 85 copied bytes, then x + 1
    EXPECT_EQ(bytes(diff.begin() + 2, diff.begin() + 4), (bytes{0xc2, 0x01}));
    EXPECT_EQ(apply(diff), data);
}

TEST_F(MemfileDiff, EncoderFaultsPanic)
{
    memfile mf;
    mnew(&mf, nullptr);
    // The arg2 of copyedit has two bits, so 3 is the largest value. Unlike arg1 it is not widened,
    // and a 4 is a fault of the caller.
    const mdiff_command_instance too_wide = {mdiff_copyedit, 0, 4};
    EXPECT_TRUE(
        panics_with([&] { mdiffwritecmd(&mf, &too_wide); }, "arg2 too large in mdiffwritecmd"));
    int usedbits = 0;
    // The same number given to mdiffwritecmd is skipped silently, as the width cases show; looking
    // up its place in the command order panics.
    EXPECT_TRUE(panics_with([&] { mdiffcmd_mru(&mf, mdiff_command_count, 0, &usedbits); },
                            "bad mdiff_command 12"));
}

// ---- Round trips

struct pair_case {
    const char *name;
    bytes old_file, new_file;
};

// The same seed gives the same bytes again, so two calls with equal arguments make an equal run,
// and two seeds make unrelated data.
bytes pattern(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    bytes out(n);
    for (auto &b : out)
        b = uint8_t(rng());
    return out;
}

TEST_F(MemfileDiff, EdgePairsRoundTrip)
{
    const bytes text = pattern(3000, 1);
    const bytes other = pattern(3000, 2);
    bytes one_changed = text;
    one_changed.back() ^= 0x40;
    // Runs of 1 to 12 zeros, each behind five 0xff bytes. Against a base of 0xff alone, each run
    // is a change of its own after a short copy.
    bytes zero_runs;
    for (size_t run = 1; run <= 12; run++)
        zero_runs = zero_runs + bytes(5, 0xff) + bytes(run, 0);
    // The two long runs, 300000 and 70000 bytes, exceed 65535, the most that 16 bits can count, so
    // one step of widening is not enough for them.
    const pair_case cases[] = {
        {"both empty", {}, {}},
        {"from empty", {}, text},
        {"to empty", text, {}},
        {"identical", text, text},
        {"grown", text, text + other},
        {"shrunk", text, bytes(text.begin(), text.begin() + 1000)},
        {"all different", text, other},
        {"last byte changed", text, one_changed},
        {"long equal run", pattern(300000, 3), pattern(300000, 3) + bytes(1, 0)},
        {"long edit run", bytes(100, 0), bytes(70000, 0xee)},
        {"zero runs of every length", bytes(zero_runs.size(), 0xff), zero_runs},
    };
    for (const pair_case &c : cases) {
        SCOPED_TRACE(c.name);
        set_base(c.old_file);
        EXPECT_EQ(apply(diff_to(c.new_file)), c.new_file);
    }
}

// A file pair as a save writes it: tagged records, written in pieces of every width, with
// monster hints, where the newer file moves, drops, adds and edits records.
class pair_generator {
public:
    explicit pair_generator(uint32_t seed) : rng_(seed) {}

    struct record {
        memfile_tagtype type;
        int32_t data;
        bytes body;
    };

    // May return no records at all, which makes an empty file. The tag numbers come from 0 to 30,
    // so two records can share a tag.
    std::vector<record> records()
    {
        std::vector<record> out(pick(0, 12));
        for (auto &r : out)
            r = {pick(0, 1) ? MTAG_OBJ : MTAG_MON, int32_t(pick(0, 30)),
                 random_bytes(pick(0, 400))};
        return out;
    }

    // Works on its own copy, so the caller can still write the older file from the same list.
    // About one time in four a record is dropped, one in four another is added, and one in three
    // two trade places; then each record gets up to four edits.
    std::vector<record> evolve(std::vector<record> recs)
    {
        if (!recs.empty() && pick(0, 3) == 0)
            recs.erase(recs.begin() + long(pick(0, recs.size() - 1)));
        if (pick(0, 3) == 0)
            recs.insert(recs.begin() + long(pick(0, recs.size())),
                        {MTAG_MON, int32_t(pick(0, 30)), random_bytes(pick(0, 200))});
        if (recs.size() > 1 && pick(0, 2) == 0)
            std::swap(recs[pick(0, recs.size() - 1)], recs[pick(0, recs.size() - 1)]);
        for (auto &r : recs)
            for (int n = int(pick(0, 4)); n > 0 && !r.body.empty(); n--)
                edit(r.body);
        return recs;
    }

    void write(memfile *mf, const std::vector<record> &recs)
    {
        for (const record &r : recs) {
            mtag(mf, r.data, r.type);
            write_in_pieces(mf, r.body);
        }
    }

private:
    // Both bounds are included. The distribution's results differ between standard libraries, so a
    // failing seed names the same file pair only where the same library is used.
    size_t pick(size_t lo, size_t hi)
    {
        return std::uniform_int_distribution<size_t>(lo, hi)(rng_);
    }

    bytes random_bytes(size_t n)
    {
        bytes out(n);
        // About a third of the bytes are zero, more than chance would give, so that zero runs turn
        // up often.
        for (auto &b : out)
            b = pick(0, 2) ? uint8_t(pick(0, 255)) : 0;
        return out;
    }

    // The changes of one turn: a counter, a step, a zeroed field, a new value, a resize.
    void edit(bytes &body)
    {
        size_t at = pick(0, body.size() - 1);
        switch (pick(0, 5)) {
        case 0:
            body[at]++;
            break;
        case 1:
            // Moves this byte and the next by -1, 0 or 1 each, the pattern of a monster step. At
            // the last byte only the first half is done.
            body[at] = uint8_t(body[at] + int(pick(0, 2)) - 1);
            if (at + 1 < body.size())
                body[at + 1] = uint8_t(body[at + 1] + int(pick(0, 2)) - 1);
            break;
        case 2:
            std::fill(body.begin() + long(at),
                      body.begin() + long(std::min(body.size(), at + pick(1, 12))), 0);
            break;
        case 3:
            body[at] = uint8_t(pick(0, 255));
            break;
        case 4:
            body.insert(body.begin() + long(at), pick(1, 40), uint8_t(pick(0, 255)));
            break;
        default:
            body.erase(body.begin() + long(at),
                       body.begin() + long(std::min(body.size(), at + pick(1, 40))));
            break;
        }
    }

    void write_in_pieces(memfile *mf, const bytes &body)
    {
        size_t at = 0;
        while (at < body.size()) {
            // Hints fall at random places that need not hold coordinates. A hint may change how
            // the diff is encoded, but the decoded bytes must stay the same.
            if (pick(0, 9) == 0)
                mhint_mon_coordinates(mf);
            size_t left = body.size() - at;
            // One, two, four or eight bytes, cut to what is left of the body, so memcpy stays
            // inside it. Near the end the width can become 3, 5, 6 or 7.
            size_t width = std::min<size_t>(left, size_t(1) << pick(0, 3));
            int64_t value = 0;
            std::memcpy(&value, body.data() + at, width);
            // Half the time, and for a width that no integer writer matches, control goes to the
            // default case, which picks a new length of up to 100 bytes for mwrite.
            switch (pick(0, 1) ? width : 0) {
            case 1:
                mwrite8(mf, int8_t(value));
                break;
            case 2:
                mwrite16(mf, int16_t(value));
                break;
            case 4:
                mwrite32(mf, int32_t(value));
                break;
            case 8:
                mwrite64(mf, value);
                break;
            default:
                width = std::min(left, pick(1, 100));
                mwrite(mf, body.data() + at, width);
                break;
            }
            at += width;
        }
    }

    std::mt19937 rng_;
};

TEST_F(MemfileDiff, RandomSavesRoundTrip)
{
    // The trace names the seed, and the seed alone determines both files, so a failure can be
    // repeated by running the loop for that one value.
    for (uint32_t seed = 1; seed <= 300; seed++) {
        SCOPED_TRACE(seed);
        pair_generator gen(seed);
        auto old_records = gen.records();
        mnew(&base, nullptr);
        gen.write(&base, old_records);
        mnew(&next, &base);
        gen.write(&next, gen.evolve(old_records));
        mdiffflush(&next, true);

        memfile out;
        mnew(&out, nullptr);
        const bytes diff = diff_of(next);
        mdiffapply(diff.data(), int32_t(diff.size()), &base, &out, throw_diff_error);
        const char *reason = nullptr;
        // Compares the decoded file with the one that was written, not with the record list, and
        // lets mequal say where they part.
        ASSERT_TRUE(mequal(&next, &out, &reason)) << reason;
    }
}

// ---- Seeks by tag

// Two records of random bytes under the tags given; in the newer file they swap places
// behind a new head.
class MemfileDiffTags : public MemfileDiff {
protected:
    size_t swapped_diff_size(int32_t first, int32_t second)
    {
        const bytes one = pattern(400, 11), two = pattern(400, 12), head = pattern(30, 13);
        mnew(&base, nullptr);
        mtag(&base, first, MTAG_OBJ);
        mwrite(&base, one.data(), one.size());
        mtag(&base, second, MTAG_OBJ);
        mwrite(&base, two.data(), two.size());

        mnew(&next, &base);
        mwrite(&next, head.data(), head.size());
        mtag(&next, second, MTAG_OBJ);
        mwrite(&next, two.data(), two.size());
        mtag(&next, first, MTAG_OBJ);
        mwrite(&next, one.data(), one.size());
        mdiffflush(&next, true);
        // The expected output has no bytes for the tags: they guide the writer's search in the
        // base and are not part of the file.
        EXPECT_EQ(apply(diff_of(next)), head + two + one);
        return size_t(next.diffpos);
    }
};

TEST_F(MemfileDiffTags, MovedRecordsCostASeekNotAnEdit)
{
    // The 30 new bytes and a few commands; without the seeks every byte would be an edit.
    EXPECT_LT(swapped_diff_size(1, 2), 60u);
}

TEST_F(MemfileDiffTags, CollidingTagsFindTheirOwnRecord)
{
    // Guards the premise: if the bucket function changed so that these two tags no longer met, the
    // size check would pass without testing a collision. Finding the right record here takes a
    // comparison of the whole tag, not just its bucket.
    ASSERT_EQ(mtag_bucket(1, MTAG_OBJ), mtag_bucket(1 + 1009, MTAG_OBJ));
    EXPECT_LT(swapped_diff_size(1, 1 + 1009), 60u);
}

// ---- Damaged streams

struct damaged_case {
    const char *name;
    bytes diff;
    const char *message;
};

// Eight bytes, so a copy of 9 is the shortest that runs past the end.
const bytes base_text = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};

class MemfileDiffDamaged : public MemfileDiff {
protected:
    // Each stream, applied to base_text, fails with its message.
    void expect_refused(std::span<const damaged_case> cases)
    {
        set_base(base_text);
        for (const damaged_case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(apply_error(c.diff), c.message);
        }
    }
};

// Cuts bytes, not bits, from the end; drop must not exceed the size of the diff.
bytes truncated(const bytes &diff, size_t drop)
{
    return bytes(diff.begin(), diff.end() - std::ptrdiff_t(drop));
}

TEST_F(MemfileDiffDamaged, BitPackedStreamsAreRefused)
{
    const uint32_t crc = crc_of(base_text);
    // A positive seek goes back in the base, so seek 1 at the start leaves the position before the
    // first byte. Codes name places in the command order: 00 and 01 are places 0 and 1, 1000 to
    // 1011 are 2 to 5, and 110000 onwards are 6 and up. 0xd8 starts with 110110, place 12, one
    // past the last command. A coord touches two bytes, so after copy 7 its second byte is past
    // the end.
    const damaged_case cases[] = {
        {"header only", header, "diff ends in command header"},
        {"no end", stream_builder().cmd(mdiff_copy, 3).result(), "diff ends in command header"},
        {"position 12", header + bytes{0xd8}, "diff contains unknown command"},
        {"three ones", header + bytes{0xe0}, "diff contains unknown command"},
        {"copy past the end", stream_builder().cmd(mdiff_copy, 9).result(),
         "diff copies from after the end of file"},
        {"copy before the start", stream_builder().cmd(mdiff_seek, 1).cmd(mdiff_copy, 1).result(),
         "diff copies from before the start of file"},
        {"short edit", truncated(stream_builder().cmd(mdiff_edit, 3, 0, {1, 2, 3, 4}).result(), 2),
         "diff ends during edit/copyedit data"},
        {"short copyedit",
         truncated(stream_builder().cmd(mdiff_copyedit, 0, 3, {1, 2, 3, 4}).result(), 1),
         "diff ends during edit/copyedit data"},
        {"short argument", truncated(stream_builder().cmd(mdiff_copy, 100).result(), 1),
         "diff ends inside flexible argument"},
        {"wrong checksum",
         stream_builder().cmd(mdiff_copy, 8).cmd(mdiff_eof_crc32, 0, crc ^ 1).result(),
         "diff produced output with wrong checksum"},
        {"rle", stream_builder().cmd(mdiff_rle, 1).result(), "TODO: mdiff_rle unimplemented"},
        {"increment past the end",
         stream_builder().cmd(mdiff_copy, 8).cmd(mdiff_increment).result(),
         "diff adjustment after the end of file"},
        {"increment before the start",
         stream_builder().cmd(mdiff_seek, 1).cmd(mdiff_increment).result(),
         "diff adjustment before the start of file"},
        {"coordinate past the end",
         stream_builder().cmd(mdiff_copy, 7).cmd(mdiff_coord, 0, 3).result(),
         "diff adjustment after the end of file"},
        {"coordinate before the start",
         stream_builder().cmd(mdiff_seek, 1).cmd(mdiff_coord, 0, 4).result(),
         "diff adjustment before the start of file"},
        // wider 1010, then wider at the front: 00 six more times
        {"too many prefixes", header + bytes{0xa0, 0x00}, "diff contains too many wider prefixes"},
    };
    expect_refused(cases);
}

TEST_F(MemfileDiff, EveryTruncationAndCorruptionFailsCleanly)
{
    pair_generator gen(77);
    auto old_records = gen.records();
    mnew(&base, nullptr);
    gen.write(&base, old_records);
    mnew(&next, &base);
    gen.write(&next, gen.evolve(gen.evolve(old_records)));
    mdiffflush(&next, true);
    const bytes diff = diff_of(next), expected = contents(next);

    // Each proper prefix must fail, the empty one and those that cut into the header included,
    // since a whole stream ends with its checksum command.
    for (size_t len = 0; len < diff.size(); len++) {
        SCOPED_TRACE(len);
        EXPECT_NE(apply_error(bytes(diff.begin(), diff.begin() + long(len))),
                  "(decoded without error)");
    }
    std::mt19937 rng(5);
    for (int trial = 0; trial < 2000; trial++) {
        bytes damaged = diff;
        // The header is spared because it selects the format, and the streams of the older formats
        // carry no checksum. The value xored in is 1 to 255, so the byte really changes.
        damaged[2 + rng() % (damaged.size() - 2)] ^= uint8_t(1 + rng() % 255);
        try {
            // Refusing the stream is fine, and so is decoding it to the right bytes, as different
            // commands can describe the same file. Wrong bytes without an error are the failure.
            EXPECT_EQ(apply(damaged), expected) << "a damaged stream decoded to other bytes";
        } catch (const diff_error &) {
        }
    }
}

TEST_F(MemfileDiff, OutputIsCappedWhenAStreamCopiesWithoutEnd)
{
    set_base(pattern(4096, 4));
    stream_builder repeat;
    // Each seek goes back over the bytes just copied, so every single copy is in range and only
    // the total, 600 times 4096 or 2457600 bytes, can stop the stream.
    for (int i = 0; i < 600; i++)
        repeat.cmd(mdiff_copy, 4096).cmd(mdiff_seek, 4096);
    EXPECT_EQ(apply_error(repeat.result()), "diff produced output that is too large");
}

TEST_F(MemfileDiff, SeeksThatOverflowAreRefused)
{
    set_base(base_text);
    stream_builder far;
    // 2^17 seeks of 2^46 add up to 2^63, which a negative int64_t can still hold; the one extra
    // seek takes the sum out of range in either direction.
    for (int i = 0; i < (1 << 17) + 1; i++)
        far.cmd(mdiff_seek, int64_t(1) << 46);
    EXPECT_EQ(apply_error(far.result()), "diff seeks out of range");
}

// Breaks the rule that an error function must not return, to show that decoding does not carry on
// after a reported error.
void returning_errfunction(const char *, const void *) {}

TEST_F(MemfileDiff, AnErrorFunctionThatReturnsStillEndsInAPanic)
{
    set_base(base_text);
    EXPECT_TRUE(panics_with(
        [&] {
            memfile out;
            mnew(&out, nullptr);
            mdiffapply(header.data(), 2, &base, &out, returning_errfunction);
        },
        "diff error function returned: diff ends in command header"));
}

// ---- Older formats

TEST_F(MemfileDiff, OlderFormatsDecode)
{
    // An edit also moves the position in the base on by its length. In the second stream, copy 3
    // and edit "xy" reach offset 5, so seeking back 5 returns to the start and copy 2 gives "AB"
    // again. Its words have the command in the top two bits and the count in the rest: the bytes
    // 0x03 0xc0 are 0xc003, copy 3.
    const pair_case cases[] = {
        // copy 3 + edit "xy"; copy 3; seek back 8; edit "z"; seek forward 1; copy 2 + edit "w"
        {"big-endian words",
         {0x01, 0x40, 0x20, 0x03, 'x',  'y',  0x80, 0,    0,    0x03, 0xe0, 0x08, 0xa0,
          0,    0,    0x01, 'z',  0xdf, 0xff, 0xff, 0xff, 0x00, 0x02, 'w',  0,    0},
         {'A', 'B', 'C', 'x', 'y', 'F', 'G', 'H', 'z', 'C', 'D', 'w'}},
        // copy 3; edit "xy"; seek back 5; copy 2
        {"little-endian words",
         {0x03, 0xc0, 0x02, 0x80, 'x', 'y', 0x05, 0x00, 0x02, 0xc0, 0, 0},
         {'A', 'B', 'C', 'x', 'y', 'A', 'B'}},
    };
    set_base(base_text);
    for (const pair_case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(apply(c.old_file), c.new_file);
    }
}

TEST_F(MemfileDiffDamaged, OlderStreamsAreRefused)
{
    // The first two bytes choose the decoder, and with it the wording of the message: 0x01 0x40
    // opens the big-endian format, while the oldest has no header and starts with a command. There
    // the bytes 0x00 0x40 are the word 0x4000, whose top bits 01 stand for no command. The empty
    // stream is also handled as the oldest format.
    const damaged_case cases[] = {
        {"words: no end", {0x01, 0x40}, "new-style binary diff ends unexpectedly: parsing 2 bytes"},
        {"words: half a long word",
         {0x01, 0x40, 0x80, 0x00},
         "new-style binary diff ends unexpectedly: parsing 4 bytes"},
        {"words: copy past the end",
         {0x01, 0x40, 0x00, 0x09, 'q'},
         "new-style binary diff reads past EOF"},
        {"words: copy before the start",
         {0x01, 0x40, 0xe0, 0x01, 0x00, 0x01, 'q'},
         "new-style binary diff reads past EOF"},
        {"words: short edit",
         {0x01, 0x40, 0x20, 0x00, 'x'},
         "new-style binary diff ends unexpectedly: edit data"},
        {"oldest: unknown command", {0x00, 0x40}, "unknown command in binary diff\n"},
        {"oldest: seek before the start", {0x01, 0x00}, "binary diff seeks past start of file\n"},
        {"oldest: short edit", {0x03, 0x80, 'x'}, "binary diff ends unexpectedly\n"},
        {"oldest: copy past the end", {0x09, 0xc0}, "binary diff reads past EOF\n"},
        {"oldest: no end", {0x03, 0xc0}, "binary diff ends unexpectedly\n"},
        {"oldest: odd byte", {0x03, 0xc0, 0x00}, "binary diff ends unexpectedly\n"},
        {"oldest: empty", {}, "binary diff ends unexpectedly\n"},
    };
    expect_refused(cases);
}

}  // namespace
