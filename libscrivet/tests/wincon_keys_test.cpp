// The console back end's decoder of terminal key sequences, byte strings in, key values
// and lengths out.
#include "wincon.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

constexpr int key(int code) { return KEY_BIAS + code; }

wincon_decoded decode(std::string_view bytes, bool complete)
{
    return wincon_decode_key(
        {reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()}, complete);
}

struct key_case {
    std::string_view bytes;
    int key;
    size_t length;
};

// Whole sequences, each followed by one more byte that must be left alone.
constexpr key_case complete_keys[] = {
    {"a", 'a', 1},
    {"\r", 13, 1},
    {"\t", 9, 1},
    {"\x03", 3, 1},
    {"\x08", 8, 1},
    {"\x7f", key(KEY_BACKSPACE), 1},
    {"\xc3\xa9", 0xE9, 2},
    {"\xe2\x82\xac", 0x20AC, 3},
    {"\xf0\x9f\x98\x80", 0x1F600, 4},
    {"\x1bx", key(KEY_ALT | 'x'), 2},
    {"\x1b[A", key(KEY_UP), 3},
    {"\x1bOB", key(KEY_DOWN), 3},
    {"\x1b[H", key(0x348), 3}, // the library remaps it to Home
    {"\x1b[2~", key(KEY_IC), 4},
    {"\x1b[6~", key(KEY_NPAGE), 4},
    {"\x1b[17~", key(KEY_F6), 5},
    {"\x1b[34~", key(KEY_F20), 5},
    {"\x1bOP", key(KEY_PF1), 3},
    {"\x1bOM", key(KEY_ENTER), 3},
    {"\x1bOx", key(KEY_A2), 3}, // keypad 8 in application mode
    {"\x1b[Z", key(KEY_BTAB), 3},
    {"\x1b[[A", key(KEY_F1), 4},
    {"\x1b[[E", key(KEY_F5), 4},
    {"\x1b[1;5A", key(KEY_CTRL | KEY_UP), 6},
    {"\x1b[1;2D", key(KEY_SHIFT | KEY_LEFT), 6},
    {"\x1b[1;3C", key(KEY_ALT | KEY_RIGHT), 6},
    {"\x1b[1;9C", key(KEY_ALT | KEY_RIGHT), 6}, // Meta shows as Alt
    {"\x1b[3;8~", key(KEY_SHIFT | KEY_ALT | KEY_CTRL | KEY_DC), 6},
    {"\x1b\x1b", key(KEY_ESCAPE), 1},   // Escape, then another key
    {"\x1b\r", key(KEY_ESCAPE), 1},
};

TEST(WinconKeys, DecodesWholeSequencesAndLeavesTheNextByte)
{
    for (const key_case &c : complete_keys) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const std::string bytes = std::string(c.bytes) + 'z';
        for (const bool complete : {false, true}) {
            const wincon_decoded decoded = decode(bytes, complete);
            EXPECT_EQ(decoded.key, c.key);
            EXPECT_EQ(decoded.length, c.length);
        }
    }
}

// Prefixes of longer sequences: waited for, then decoded as far as they go.
constexpr key_case cut_off_keys[] = {
    {"\x1b", key(KEY_ESCAPE), 1},
    {"\x1b[", key(KEY_ALT | '['), 2},
    {"\x1bO", key(KEY_ALT | 'O'), 2},
    {"\x1b[1;5", key(KEY_ALT | '['), 2},
    {"\x1b[[", key(KEY_ALT | '['), 2},
    {"\xe2\x82", key(KEY_INVALID), 2},
};

TEST(WinconKeys, CutOffSequencesWaitThenDecodeAsFarAsTheyGo)
{
    for (const key_case &c : cut_off_keys) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(decode(c.bytes, false).length, 0u);
        const wincon_decoded decoded = decode(c.bytes, true);
        EXPECT_EQ(decoded.key, c.key);
        EXPECT_EQ(decoded.length, c.length);
    }
}

// Bytes no key sends: one invalid key of the given length, never a wild value.
constexpr key_case invalid_keys[] = {
    {"\x80", key(KEY_INVALID), 1},         // a continuation byte first
    {"\xc0\xaf", key(KEY_INVALID), 1},     // overlong '/'
    {"\xe0\x80\xaf", key(KEY_INVALID), 1}, // overlong, three bytes
    {"\xed\xa0\x80", key(KEY_INVALID), 1}, // a surrogate
    {"\xf4\x90\x80\x80", key(KEY_INVALID), 1}, // above U+10FFFF
    {"\xff", key(KEY_INVALID), 1},
    {"\xc3z", key(KEY_INVALID), 1}, // the breaking byte is a key of its own
    {"\x1b[0~", key(KEY_INVALID), 4},
    {"\x1b[300~", key(KEY_INVALID), 6},
    {"\x1b[1;99A", key(KEY_INVALID), 7},
    {"\x1b[?1;2c", key(KEY_INVALID), 7}, // a terminal's answer, not a key
    {"\x1b[1;2;3;4;5A", key(KEY_INVALID), 12},
    {"\x1bO5~", key(KEY_INVALID), 4},
    {"\x1b[12\x03", key(KEY_INVALID), 4},
    {std::string_view("\0", 1), key(KEY_INVALID), 1}, // Ctrl-Space: no character
};

TEST(WinconKeys, NoiseBecomesInvalidKeysOfBoundedLength)
{
    for (const key_case &c : invalid_keys) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const wincon_decoded decoded = decode(c.bytes, true);
        EXPECT_EQ(decoded.key, c.key);
        EXPECT_EQ(decoded.length, c.length);
    }
    const std::string endless = "\x1b[" + std::string(100, '1');
    const wincon_decoded decoded = decode(endless, false);
    EXPECT_EQ(decoded.key, key(KEY_INVALID));
    EXPECT_EQ(decoded.length, 32u); // a sequence that never ends is cut
}

} // namespace
