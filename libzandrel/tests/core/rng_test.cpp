// The named random streams: the SHA-256 core, pinned draw sequences on seeded streams, seed
// texts, stream derivation, the derived draws and the checks on the stream named.

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "checkpoint.h"
#include "core_fixture.h"
#include "rng.h"
#include "sha256.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// ---- SHA-256

struct sha_case {
    // The limit is 55 because the 64-byte block must also hold the 0x80 marker and eight bytes of
    // length.
    const char *message;  // at most 55 bytes: one padded block
    // Held as state words, so the compression's result can be compared without turning it into
    // bytes.
    std::array<uint32_t, 8> digest;
};
// clang-format off
const sha_case sha_cases[] = {
    {"",    {0xe3b0c442, 0x98fc1c14, 0x9afbf4c8, 0x996fb924, 0x27ae41e4, 0x649b934c, 0xa495991b, 0x7852b855}},
    {"abc", {0xba7816bf, 0x8f01cfea, 0x414140de, 0x5dae2223, 0xb00361a3, 0x96177a9c, 0xb410ff61, 0xf20015ad}},
    {"The quick brown fox jumps over the lazy dog",
            {0xd7a8fbb3, 0x07d78094, 0x69ca9abc, 0xb0082e4f, 0x8d5651e4, 0x6d3cdb76, 0x2d02d0bf, 0x37c9e592}},
};
// clang-format on

std::array<unsigned char, 64> padded_block(const char *message)
{
    // The zero fill is part of the padding: the bytes between the 0x80 marker and the length must
    // be zero.
    std::array<unsigned char, 64> block{};
    const size_t length = std::strlen(message);
    std::memcpy(block.data(), message, length);
    block[length] = 0x80;
    const uint64_t bits = uint64_t{length} * 8;
    // The length is counted in bits and stored with its lowest byte last. For "abc" it is 24, so
    // block[63] becomes 0x18 and the seven bytes before it stay zero.
    for (int i = 0; i < 8; i++)
        block[63 - i] = static_cast<unsigned char>(bits >> (8 * i));
    return block;
}

// Each message fits one block, so a single compression from the initial state already gives the
// digest.
TEST(Sha256, BothCompressionsMatchTheStandardVectors)
{
    for (const sha_case &c : sha_cases) {
        SCOPED_TRACE(c.message);
        const auto block = padded_block(c.message);
        for (auto compress : {sha256_compress, sha256_compress_portable}) {
            sha256_state ss;
            sha256_init(&ss);
            compress(&ss, block.data());
            EXPECT_THAT(ss.state, ::testing::ElementsAreArray(c.digest));
        }
    }
}

TEST(Sha256, CompressionChainsFromTheGivenState)
{
    // A second block continues from the first one's state, as in a two-block message.
    const char *text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    std::array<unsigned char, 64> first{}, second{};
    std::memcpy(first.data(), text, 56);
    // The 56 message bytes and the marker leave 7 bytes free, too few for the 8-byte length, which
    // therefore moves to the end of a second block.
    first[56] = 0x80;
    second[62] = 0x01;  // 448 bits = 0x1c0
    second[63] = 0xc0;
    std::array<unsigned char, 64> one_block{};
    std::memcpy(one_block.data(), text, 56);
    one_block[56] = 0x80;
    for (auto compress : {sha256_compress, sha256_compress_portable}) {
        sha256_state ss;
        sha256_init(&ss);
        compress(&ss, first.data());
        // ss is not initialised again in between, since the second block has to start from the
        // state the first one left.
        compress(&ss, second.data());
        EXPECT_THAT(ss.state, ::testing::ElementsAre(0x248d6a61, 0xd20638b8, 0xe5c02693, 0x0c3e6039,
                                                     0xa33ce459, 0x64ff2167, 0xf6ecedd4, 0x19db06c1));
    }
}

TEST(Sha256, ManyBlocksSideBySideMatchOneAtATime)
{
    // Enough counts to cover every grouping of blocks, each block and state different.
    constexpr int most = 9;
    unsigned char blocks[most][sha256_block_bytes];
    for (int i = 0; i < most; i++)
        for (int b = 0; b < sha256_block_bytes; b++)
            blocks[i][b] = static_cast<unsigned char>(31 * i + 7 * b);
    for (int count = 1; count <= most; count++) {
        SCOPED_TRACE(count);
        sha256_state each[most], alone[most];
        for (int i = 0; i < count; i++) {
            sha256_init(&each[i]);
            // State 0 keeps the initial value. State 8 comes back to word 0 but changes it by 8,
            // so it still differs from state 0.
            each[i].state[i % 8] ^= static_cast<uint32_t>(i);
            alone[i] = each[i];
        }
        // The blocks lie end to end in one array, so a pointer to the first byte reaches them all.
        // States from count upwards are unset and must not be read.
        sha256_compress_each(each, &blocks[0][0], count);
        for (int i = 0; i < count; i++) {
            // The portable function, held to the standard vectors in an earlier test, is the
            // reference here.
            sha256_compress_portable(&alone[i], blocks[i]);
            EXPECT_THAT(each[i].state, ::testing::ElementsAreArray(alone[i].state)) << i;
        }
    }
}

// ---- Streams

class Rng : public core_fixture {};

// The values are kept in drawing order. A call moves the stream on by count draws, so the order of
// calls within a test matters.
std::vector<int> draws(int count, int range, rng stream)
{
    std::vector<int> out;
    for (int i = 0; i < count; i++)
        out.push_back(rn2_on_rng(range, stream));
    return out;
}

// The size of expected also sets how many draws are made.
struct sequence_case {
    const char *seed_text;
    rng stream;
    int range;
    std::vector<int> expected;
};

// Sequences computed from the generator's definition by an independent implementation.
const sequence_case sequence_cases[] = {
    {"0000000000000000", rng_main, 100, {20, 54, 13, 97, 11, 21, 40, 19}},
    {"0000000000000000", rng_main, INT_MAX, {437381105, 1168981028, 282836857, 2094695820}},
    {"0000000000000000", static_cast<rng>(88), 20, {4, 16, 13, 18, 3, 7, 14, 11}},
    {"Zandrel-Seed_042", rng_main, 6, {0, 1, 4, 2, 2, 0, 1, 2, 3, 2}},
    {"Zandrel-Seed_042", rng_wish_80, 1000, {104, 825, 935, 144, 286, 692}},
    {"Zandrel-Seed_042", static_cast<rng>(88), 1 << 30, {625262621, 53405339, 864159395, 787130176}},
};

TEST_F(Rng, SeededStreamsGivePinnedSequences)
{
    for (const sequence_case &c : sequence_cases) {
        SCOPED_TRACE(testing::Message() << c.seed_text << " stream " << c.stream);
        // Seeding again puts the stream back at its start, so a case does not depend on the draws
        // made by those before it.
        ASSERT_TRUE(seed_rng_from_base64(c.seed_text));
        EXPECT_EQ(draws(static_cast<int>(c.expected.size()), c.range, c.stream), c.expected);
    }
}

TEST_F(Rng, StreamsAreIndependentAndReplayFromTheSameSeed)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    const std::vector<int> main_alone = draws(6, 6, rng_main);
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    draws(50, 1000, rng_wish_80);  // another stream's draws leave the main stream alone
    EXPECT_EQ(draws(6, 6, rng_main), main_alone);
}

TEST_F(Rng, ARewoundStreamDrawsAgainWhatItDrew)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    const std::vector<int> first = draws(1, 1000, rng_main);
    const std::array<unsigned char, rng_state_bytes> after_one = std::to_array(flags.rngstate);
    const std::vector<int> next = draws(6, 1000, rng_main);
    // Copying the saved bytes back is all it takes to rewind the stream. A value worked out ahead
    // of time for the later state must not be handed out after this.
    std::copy(after_one.begin(), after_one.end(), flags.rngstate);
    EXPECT_EQ(draws(6, 1000, rng_main), next);
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    EXPECT_EQ(draws(1, 1000, rng_main), first);
}

TEST_F(Rng, TheSeedCounterCarriesThroughEveryByteAndWraps)
{
    using seed_bytes = std::array<unsigned char, rng_seed_bytes>;
    struct carry_case {
        seed_bytes before, after;
    };
    // The counter grows from byte 0 upwards. The first case has no carry, the second carries
    // through eight full bytes into byte 8 and leaves the 5 in byte 11 alone, and the third runs
    // off the end and starts again from zero.
    const carry_case cases[] = {
        {{0xfe, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0xff, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 5},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 5}},
        {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, {}},
    };
    unsigned char *seed = flags.rngstate + rng_seed_bytes * rng_main;
    for (const carry_case &c : cases) {
        SCOPED_TRACE(&c - cases);
        // The expected advanced seed is planted first to learn what it draws. Then the earlier
        // seed is planted: one draw must turn it into the advanced seed, and the next must give
        // the value just learned.
        std::copy(c.after.begin(), c.after.end(), seed);
        const int from_after = rn2_on_rng(1000, rng_main);
        std::copy(c.before.begin(), c.before.end(), seed);
        rn2_on_rng(1000, rng_main);
        EXPECT_TRUE(std::equal(c.after.begin(), c.after.end(), seed));
        // The second draw hashes the advanced seed, whether ahead of time or not.
        EXPECT_EQ(rn2_on_rng(1000, rng_main), from_after);
    }
}

// A range of one still uses up a draw, so a caller whose range shrinks to one does not shift the
// values that come later.
TEST_F(Rng, RangeOfOneGivesZeroButAdvancesTheStream)
{
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    EXPECT_EQ(rn2_on_rng(1, rng_main), 0);
    // The stream moved on by one draw: the pinned sequence continues from its second value.
    EXPECT_EQ(draws(3, 100, rng_main), (std::vector<int>{54, 13, 97}));
}

// Zero and negative ranges differ from a range of one: they are refused before the stream moves,
// so the next draw is still the first pinned value, 20.
TEST_F(Rng, EmptyRangeIsReportedAndGivesZero)
{
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    EXPECT_EQ(rn2_on_rng(0, rng_main), 0);
    EXPECT_EQ(rn2_on_rng(-3, rng_main), 0);
    EXPECT_THAT(trouble_log(), HasSubstr("RNG range has less than 1 value"));
    EXPECT_EQ(draws(1, 100, rng_main), std::vector<int>{20});  // nothing was drawn
}

TEST_F(Rng, InitialSeedAndMissingStreamsAreFatal)
{
    // The initial seed has its own message. The other two values lie just past the last stream and
    // below the first, and share the message about a nonexistent RNG.
    for (int stream : {static_cast<int>(rng_initialseed), last_drawable_rng + 1, -2}) {
        SCOPED_TRACE(stream);
        // Cleared before each case so that a panic in one pass does not affect how the next one is
        // handled.
        program_state.panicking = 0;
        int status = run_checkpointed(
            [&] {
                rn2_on_rng(10, static_cast<rng>(stream));
                return -1;
            },
            [](int s) { return s; });
        // -1 would mean that rn2_on_rng returned to its caller instead of ending the call.
        EXPECT_NE(status, -1);
    }
    EXPECT_THAT(trouble_log(), HasSubstr("Attempt to change the initial RNG seed using rn2_on_rng"));
    EXPECT_THAT(trouble_log(), HasSubstr("Random numbers are being read from nonexistent RNG"));
}

// The upper edge of the accepted range, one below the value that is fatal in the previous test.
TEST_F(Rng, LastLevelStreamCanBeDrawn)
{
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    EXPECT_LT(rn2_on_rng(10, static_cast<rng>(last_drawable_rng)), 10);
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Rng, ZeroTimeDrawIsReportedUnlessTheGameEnds)
{
    struct zero_time_case {
        bool gameover, bones, reported;
    };
    // Either flag, gameover or generating_bones, is enough to silence the report.
    const zero_time_case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const zero_time_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameover << c.bones);
        ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
        // Removes the report of the previous case, which would otherwise still be in the log when
        // the silent cases expect it empty.
        std::remove((client.folder() + "paniclog").c_str());
        program_state.in_zero_time_command = 1;
        program_state.gameover = c.gameover;
        turnstate.generating_bones = c.bones;
        // The draw still happens either way.
        EXPECT_EQ(rn2_on_rng(100, rng_main), 20);
        rn2_on_display_rng(10);
        if (c.reported)
            EXPECT_THAT(trouble_log(), HasSubstr("Zero-time command used main RNG"));
        else
            EXPECT_EQ(trouble_log(), "");
    }
}

TEST_F(Rng, DisplayStreamIgnoresTheSeedAndRunsOn)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    std::vector<int> first = draws(6, 1000, rng_display);
    const std::array<unsigned char, rng_state_bytes> saved = std::to_array(flags.rngstate);
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    // The same seed and the same saved bytes give two different runs, so the display stream's
    // position is kept outside flags.rngstate.
    EXPECT_NE(draws(6, 1000, rng_display), first);  // not restarted by the seed
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), flags.rngstate));  // nothing saved moved
}

// Play and its replay restart the display stream at the same points, so they must see the
// same draws from it; and those draws must not be the game's own coming ones.
TEST_F(Rng, DisplayStreamRestartsFromTheMainStreamAndMovesNothingSaved)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    restart_display_rng();
    const std::vector<int> first = draws(6, 1000, rng_display);
    const std::array<unsigned char, rng_state_bytes> saved = std::to_array(flags.rngstate);
    restart_display_rng();
    EXPECT_EQ(draws(6, 1000, rng_display), first);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), flags.rngstate));

    // This also moves the main stream on by six draws, which the last check needs: without them
    // the restart would give the same display draws again.
    EXPECT_NE(draws(6, 1000, rng_main), first);
    restart_display_rng();
    EXPECT_NE(draws(6, 1000, rng_display), first);  // the main stream has moved on
}

// ---- Seeds

TEST_F(Rng, SeedTextRoundTrips)
{
    // Sixteen characters of six bits make exactly the 96 bits of a 12-byte seed, so no bits are
    // left over and the text comes back unchanged. The last text takes the two signs and the ends
    // of the digit and letter ranges.
    for (const char *text : {"0000000000000000", "Zandrel-Seed_042", "________________",
                             "-_09AZaz-_09AZaz"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(seed_rng_from_base64(text));
        // Filled with zeros and one longer than the text, so the comparison finds a terminator in
        // any case.
        char back[seed_text_length + 1] = {};
        get_initial_rng_seed(back);
        EXPECT_STREQ(back, text);
    }
}

TEST_F(Rng, SeedTextDecodesLittleEndianGroups)
{
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    EXPECT_TRUE(std::all_of(flags.rngstate, flags.rngstate + rng_seed_bytes,
                            [](unsigned char b) { return b == 0; }));
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    // Four characters make three bytes, the first character in the lowest bits. Digits count from
    // 0, capitals from 10, small letters from 36, then '-' is 62 and '_' 63. "Zand" is 35, 36, 49,
    // 39, which packs to 0x9f1923 and is stored as 23 19 9f.
    const unsigned char expected[rng_seed_bytes] = {0x23, 0x19, 0x9f, 0x35, 0xfa, 0xfa,
                                                    0x1c, 0x8a, 0x9e, 0x3f, 0x40, 0x08};
    EXPECT_TRUE(std::equal(expected, expected + rng_seed_bytes, flags.rngstate));
}

// The streams share eleven bytes and differ in the last: stream 1 ends in 0x09 and stream 208 in
// 0xd8. The draw counter grows from the first byte, so the stream number sits at the far end of
// its carry.
TEST_F(Rng, StreamSeedsAreSeedZeroWithTheStreamAddedToTheLastByte)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    for (int k : {1, 87, 200, 208}) {
        const unsigned char *seed = flags.rngstate + rng_seed_bytes * k;
        EXPECT_TRUE(std::equal(seed, seed + rng_seed_bytes - 1, flags.rngstate)) << k;
        EXPECT_EQ(seed[rng_seed_bytes - 1], static_cast<unsigned char>(0x08 + k)) << k;
    }
}

TEST_F(Rng, BadSeedTextsAreRefusedWithoutChange)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    const std::array<unsigned char, rng_state_bytes> before = std::to_array(flags.rngstate);
    // The texts with a plus, a space or non-ASCII bytes are sixteen bytes long, so it is their
    // characters that are refused, not their length. Where the bad character comes last, fifteen
    // good ones precede it, and the state must still be untouched: nothing may be stored until the
    // whole text has passed.
    for (const char *text : {"+000000000000000", "000000000000000+", "0000000 00000000", "0000000",
                             "", "00000000000000\xc3\xa9"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(seed_rng_from_base64(text));
    }
    EXPECT_FALSE(seed_rng_from_base64(nullptr));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), flags.rngstate));
}

TEST_F(Rng, EntropySeedingDiffersEachTimeAndDerivesStreams)
{
    seed_rng_from_entropy();
    const std::array<unsigned char, rng_state_bytes> first = std::to_array(flags.rngstate);
    seed_rng_from_entropy();
    // Just the first seed is compared, since the others are derived from it. Two equal 96-bit
    // seeds in a row are too unlikely to upset the test.
    EXPECT_FALSE(std::equal(first.begin(), first.begin() + rng_seed_bytes, flags.rngstate));
    const unsigned char *stream5 = flags.rngstate + 5 * rng_seed_bytes;
    EXPECT_TRUE(std::equal(stream5, stream5 + rng_seed_bytes - 1, flags.rngstate));
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Rng, GameSeedNumberFollowsTheSeedText)
{
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    EXPECT_EQ(gameseed_long(), 5760);  // '0' (48) times the sum of 0 .. 15
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    // Each character code is multiplied by its position, counted from 0, and the products are
    // added: 'Z' adds nothing, 'a' adds 97, 'n' adds 220, and so on to the final '2' with 50 * 15
    // = 750.
    EXPECT_EQ(gameseed_long(), 9466);
}

// ---- Level streams

TEST_F(Rng, LevelStreamsRepeatEvery110Ledgers)
{
    // The second dungeon starts 110 ledgers after the first, so the first level of each lands on
    // stream 88, while one level further down gives 89.
    gamestate.dungeons[0].ledger_start = 0;
    gamestate.dungeons[1].ledger_start = 110;
    const d_level first = {0, 1}, repeat = {1, 1}, next = {0, 2};
    EXPECT_EQ(rng_for_level(&first), static_cast<rng>(88));
    EXPECT_EQ(rng_for_level(&repeat), static_cast<rng>(88));
    EXPECT_EQ(rng_for_level(&next), static_cast<rng>(89));

    struct level lev = {};
    // mklev_rn2 finds its stream from the level's own position, here stream 88, so the values must
    // be those pinned for that stream with range 20.
    lev.z = first;
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    std::vector<int> got;
    for (int i = 0; i < 4; i++)
        got.push_back(mklev_rn2(20, &lev));
    EXPECT_EQ(got, (std::vector<int>{4, 16, 13, 18}));
}

// ---- Derived draws

TEST_F(Rng, LuckShiftsRnlAndStaysInRange)
{
    struct luck_case {
        schar luck;
        int x;
        double low_mean, high_mean;  // bounds for the mean over the draws
    };
    const luck_case cases[] = {
        {0, 10, 4.0, 5.0},    // unshifted: uniform over 0 .. 9
        {10, 10, 1.0, 2.5},   // luck 10, small range: shifted by 3 (10 / 3)
        {-10, 10, 7.5, 9.0},  // bad luck below -5: shifted by the full 10, clamped at 9
        {10, 100, 38.0, 46.0},
    };
    for (const luck_case &c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.luck} << " " << c.x);
        ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
        u.uluck = c.luck;
        long sum = 0;
        for (int i = 0; i < 4000; i++) {
            const int r = rnl(c.x);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, c.x);
            sum += r;
        }
        // With luck 10 and range 10, shifting each draw by 3 would turn 0 .. 9 into 0, 0, 0, 0, 1
        // .. 6, a mean of 2.1. With range 100 an unshifted mean would be 49.5, so staying below 46
        // shows the shift.
        EXPECT_GT(sum / 4000.0, c.low_mean);
        // For luck -10 and range 10, a shift on every draw would clamp them all to 9 and give a
        // mean of exactly 9, which this strict bound refuses: some draws have to stay unshifted.
        EXPECT_LT(sum / 4000.0, c.high_mean);
    }
}

// Without luck a call must use a single main draw. A second, hidden draw would make the results
// skip values of the pinned sequence.
TEST_F(Rng, RnlWithoutLuckIsTheMainDraw)
{
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    std::vector<int> got;
    for (int i = 0; i < 4; i++)
        got.push_back(rnl(100));
    EXPECT_EQ(got, (std::vector<int>{20, 54, 13, 97}));
}

TEST_F(Rng, GeometricDrawStaysWithinOneToTen)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    int ones = 0;
    for (int i = 0; i < 4000; i++) {
        const int r = rat_rne(1, 2, rng_main);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 10);
        ones += r == 1;
    }
    // With a ratio of 1 in 2, about half of the 4000 draws stop at 1. The standard deviation is
    // near 32, so a margin of 200 around 2000 is more than six of them.
    EXPECT_GT(ones, 1800);
    EXPECT_LT(ones, 2200);
    for (int i = 0; i < 200; i++)
        ASSERT_LE(rat_rne(99, 100, rng_main), 10);  // nearly always grows: the cap holds
}

// The ratio must lie strictly between 0 and 1. Otherwise the draw falls back to 1, its lowest
// value, and reports the numerator, the denominator and the number of the stream.
TEST_F(Rng, GeometricDrawRefusesBadRatios)
{
    EXPECT_EQ(rat_rne(0, 3, rng_main), 1);
    EXPECT_EQ(rat_rne(3, 3, rng_wish_5), 1);
    EXPECT_THAT(trouble_log(), HasSubstr("Numerator too small in rat_rne(0,3,1)"));
    EXPECT_THAT(trouble_log(), HasSubstr("Numerator too large in rat_rne(3,3,50)"));
}

TEST_F(Rng, SpreadDrawScalesTheBase)
{
    ASSERT_TRUE(seed_rng_from_base64("Zandrel-Seed_042"));
    for (int i = 0; i < 500; i++) {
        const int32_t r = rnz(350);
        // t lies in 1000 .. 19990, so the result is 350 * t / 1000 or 350 * 1000 / t.
        ASSERT_GE(r, 350 * 1000 / 19990);
        // In whole numbers the bounds come to 17 and 6996.
        ASSERT_LE(r, 350 * 19990 / 1000);
    }
    EXPECT_THAT(trouble_log(), Not(HasSubstr("impossible")));
}

TEST_F(Rng, MainStreamShorthands)
{
    // The shorthands share one stream, so these lines depend on their order. They use up the
    // pinned values 20, 54, 13, 97 and 11: rnd adds 1 to its draw, rn1 adds its second argument,
    // and dice takes a draw per die and adds 1 to each, giving 110.
    ASSERT_TRUE(seed_rng_from_base64("0000000000000000"));
    EXPECT_EQ(rnd(100), 21);
    EXPECT_EQ(rn1(100, 1000), 1054);
    EXPECT_EQ(rn2(100), 13);
    EXPECT_EQ(dice(2, 100), 97 + 1 + 11 + 1);
}

}  // namespace
