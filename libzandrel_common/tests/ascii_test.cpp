/*
 * Pins the ASCII character helpers at the edges of their ranges, and checks that bytes outside
 * ASCII belong to no tested class and keep their value.
 */
#include "ascii.h"

#include <gtest/gtest.h>

TEST(Ascii, ClassesIgnoreBytesAboveAscii)
{
    // Bytes of UTF-8 sequences arrive as negative chars or values above 127.
    for (int c : {-61, -1, 0x80, 0xc3, 0xe9, 0xff}) {
        EXPECT_FALSE(ascii_isalpha(c)) << c;
        EXPECT_FALSE(ascii_isspace(c)) << c;
        EXPECT_FALSE(ascii_isprint(c)) << c;
        EXPECT_EQ(ascii_tolower(c), c);
        EXPECT_EQ(ascii_toupper(c), c);
    }
}

TEST(Ascii, CaseMappingAndClasses)
{
    EXPECT_EQ(ascii_tolower('Q'), 'q');
    EXPECT_EQ(ascii_toupper('q'), 'Q');
    // '[' directly follows 'Z', so an upper bound one too high would change it.
    EXPECT_EQ(ascii_tolower('['), '[');
    EXPECT_TRUE(ascii_isspace('\v'));
    EXPECT_FALSE(ascii_isspace('\0'));
    EXPECT_TRUE(ascii_isxdigit('F'));
    EXPECT_FALSE(ascii_isxdigit('g'));
    EXPECT_FALSE(ascii_isprint(0x7f));
}
