/*
 * Checks the reversible scrambling that xcrypt applies to a line, through a helper that supplies
 * the output buffer. Exact outputs pin the mask sequence, and a pass over the nonzero byte values
 * checks that applying it twice restores the input.
 */
#include "xcrypt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string scramble(const std::string &line)
{
    // One extra byte for the terminator, which the resize below drops again.
    std::string out(line.size() + 1, '\x7f');
    EXPECT_EQ(xcrypt(line.c_str(), out.data()), out.data());
    out.resize(line.size());
    return out;
}

} // namespace

TEST(Xcrypt, MaskCyclesThroughFiveBits)
{
    // The packed data files depend on these exact bytes.
    EXPECT_EQ(scramble("aaaaaaa"), "`ceiq`c");
    // The masks 1, 2, 4, 8, 16 are XORed in turn: 'a' ^ 1 and 'b' ^ 2 both give '`', and 'c' ^ 4
    // gives 'g'.
    EXPECT_EQ(scramble("abc"), "``g");
    EXPECT_EQ(scramble(""), "");
}

TEST(Xcrypt, KeepsControlCharactersAndTheirPositionsInTheCycle)
{
    // The tab is copied as it is but still moves the mask on.
    EXPECT_EQ(scramble("a\tb\n"), std::string("`\tf\n"));
    EXPECT_EQ(scramble("\x80\x9f"), "\x80\x9f");
}

TEST(Xcrypt, IsItsOwnInverseAndNeverMakesControlsFromPrintables)
{
    std::string every_byte;
    // Starts at 1 because a zero byte would end the C string.
    for (int c = 1; c < 256; ++c)
        every_byte += static_cast<char>(c);
    std::string once = scramble(every_byte);
    EXPECT_EQ(scramble(once), every_byte);
    for (size_t i = 0; i < every_byte.size(); ++i) {
        auto before = static_cast<unsigned char>(every_byte[i]);
        auto after = static_cast<unsigned char>(once[i]);
        SCOPED_TRACE(static_cast<int>(before));
        EXPECT_EQ(before & 0x60, after & 0x60);
        EXPECT_NE(after, 0);
    }
}
