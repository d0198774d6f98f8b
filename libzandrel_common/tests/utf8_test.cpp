// UTF-8 decoding, encoding and whole-string conversion.
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One input and what decoding its first character yields. consumed is how far the pointer moves,
// which for a broken sequence is where the next decode would resume.
struct decode_case {
    const char *bytes;
    uint32_t code_point;
    size_t consumed;
};

// clang-format off
constexpr decode_case decode_cases[] = {
//   bytes                 code point      consumed
    {"A",                  0x41,           1},
    {"\xC3\xA9",           0xE9,           2},
    {"\xC0\xAF",           0x2F,           2},  // overlong slash is accepted
    {"\xF0\x9F\x98\x80",   0x1F600,        4},
    {"\xED\xA0\x80",       utf8_invalid,   3},  // surrogate
    {"\xEF\xBF\xBF",       utf8_invalid,   3},  // U+FFFF
    {"\xEF\xBF\xBE",       utf8_invalid,   3},  // U+FFFE
    {"\xF4\x90\x80\x80",   utf8_invalid,   4},  // 0x110000
    {"\x80",               utf8_invalid,   1},  // lone continuation byte
    {"\xFE\x80",           utf8_invalid,   1},  // seven leading ones
    {"\xC3\x41",           utf8_invalid,   1},  // stays on the byte that broke the sequence
    {"\xE2\x82",           utf8_invalid,   2},  // the terminator stops a truncated sequence
};
// clang-format on

TEST(Utf8, DecodesOneCharacterAndStopsAtBrokenSequences)
{
    for (const auto &c : decode_cases) {
        SCOPED_TRACE(c.bytes);
        // The decoder advances this copy, so the distance from c.bytes gives the bytes consumed;
        // utf8towc takes the string without moving anything.
        const char *p = c.bytes;
        EXPECT_EQ(decode_one_utf8_character(&p), c.code_point);
        EXPECT_EQ(static_cast<size_t>(p - c.bytes), c.consumed);
        EXPECT_EQ(utf8towc(c.bytes), c.code_point);
    }
}

TEST(Utf8, EncodingRoundTripsThroughDecoding)
{
    // Mostly pairs on either side of a change in length: 0x7F and 0x80, 0x7FF and 0x800, then
    // 0x10000 as the first of four bytes and 0x10FFFF as the last code point.
    constexpr uint32_t samples[] = {0x1, 0x7F, 0x80, 0xE9, 0x7FF, 0x800, 0x2500, 0xFFFD,
                                    0x10000, 0x1F600, 0x10FFFF};
    for (uint32_t cp : samples) {
        SCOPED_TRACE(cp);
        // Room for the longest form, six bytes, and its terminator.
        char out[7];
        wctoutf8(cp, out);
        EXPECT_EQ(utf8towc(out), cp);
    }
    char out[7];
    wctoutf8(0x7F, out);
    EXPECT_EQ(std::string(out), "\x7F");
    wctoutf8(0xE9, out);
    EXPECT_EQ(std::string(out), "\xC3\xA9");
}

TEST(Utf8, EncodesLongFormsAndRejectsTheTopBit)
{
    char out[7];
    // 0x4000000 is bit 26, the first value needing six bytes. The second byte carries bits 24 to
    // 29, so the bit appears there as 4, giving 0x84.
    wctoutf8(0x4000000, out);
    EXPECT_EQ(std::string(out), "\xFC\x84\x80\x80\x80\x80");
    wctoutf8(0x200000, out);
    EXPECT_EQ(std::string(out), "\xF8\x88\x80\x80\x80");
    // Six bytes hold 31 bits, so a value with bit 31 set has no encoding and leaves an empty
    // string.
    wctoutf8(0x80000000u, out);
    EXPECT_EQ(std::string(out), "");
}

TEST(Utf8, MbstowcsNarrowsAstralCharactersAndCounts)
{
    wchar_t wide[8];
    // The literal is split because a hex escape takes as many hex digits as follow, and 'b' is
    // one. The count excludes the terminator.
    EXPECT_EQ(utf8_mbstowcs(wide, "a\xF0\x9F\x98\x80" "b", 8), 3u);
    EXPECT_EQ(wide[0], L'a');
    EXPECT_EQ(wide[1], static_cast<wchar_t>(0xFFFD));
    EXPECT_EQ(wide[2], L'b');
    EXPECT_EQ(wide[3], L'\0');
    // With a null destination the size is ignored and the characters are only counted.
    EXPECT_EQ(utf8_mbstowcs(nullptr, "\xC3\xA9\xC3\xA9", 0), 2u);
    EXPECT_EQ(utf8_mbstowcs(wide, "a\x80", 8), static_cast<size_t>(-1));
}

TEST(Utf8, MbstowcsCutsToTheBufferAndNeverWritesBeforeIt)
{
    wchar_t wide[4] = {L'x', L'x', L'x', L'x'};
    // Size 3 leaves room for two characters and the terminator, yet the result is the full length
    // 6, so a caller can detect the cut.
    EXPECT_EQ(utf8_mbstowcs(wide, "abcdef", 3), 6u);
    EXPECT_EQ(wide[0], L'a');
    EXPECT_EQ(wide[1], L'b');
    EXPECT_EQ(wide[2], L'\0');
    EXPECT_EQ(wide[3], L'x');

    // Size 0: nothing is stored, not even a terminator.
    wchar_t guard[2] = {L'g', L'g'};
    // Passing guard + 1 makes guard[0] the element just before the buffer, where a terminator
    // stored at index size - 1 would land.
    EXPECT_EQ(utf8_mbstowcs(guard + 1, "abc", 0), 3u);
    EXPECT_EQ(guard[0], L'g');
    EXPECT_EQ(guard[1], L'g');
}

TEST(Utf8, WcswidthCountsUpToTheMaximum)
{
    EXPECT_EQ(utf8_wcswidth("abcdefghij", 4), 4);
    // The last two bytes form one character, so the width is 3, not 4.
    EXPECT_EQ(utf8_wcswidth("ab\xC3\xA9", 10), 3);
    EXPECT_EQ(utf8_wcswidth("\xC3", 10), -1);
    EXPECT_EQ(utf8_wcswidth("", 10), 0);
}

} // namespace
