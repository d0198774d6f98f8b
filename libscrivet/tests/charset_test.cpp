// Code page 437 for the graphical back end's font: every character the shipped text tilesets
// draw has a byte of its own or a stand-in, so none shows as the font's unknown mark.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "charset.h"

namespace {

// The one character of a UTF-8 text, or -1 when it holds another number of characters.
int only_character(const std::string &text)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() == 1 && byte(0) < 0x80)
        return byte(0);
    if (text.size() == 2 && (byte(0) & 0xe0) == 0xc0)
        return (byte(0) & 0x1f) << 6 | (byte(1) & 0x3f);
    if (text.size() == 3 && (byte(0) & 0xf0) == 0xe0)
        return (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
    return -1;
}

TEST(Cp437, EveryCharacterOfTheShippedTextTilesetsIsDrawable)
{
    for (const char *tileset : {"textascii.txt", "textunicode.txt"}) {
        std::ifstream in(std::string(TEXT_TILESETS "/") + tileset);
        ASSERT_TRUE(in) << tileset;
        int characters = 0;
        for (std::string line; std::getline(in, line);) {
            // A tile's line ends in its character between single quotes.
            const size_t close = line.rfind('\'');
            const size_t open = close == std::string::npos || close < 2
                                    ? std::string::npos
                                    : line.rfind(" '", close - 2);
            if (line.empty() || line[0] == '!' || line[0] == '#' || open == std::string::npos)
                continue;
            const int ch = only_character(line.substr(open + 2, close - open - 2));
            ASSERT_GE(ch, 0) << tileset << ": " << line;
            characters++;
            EXPECT_GE(cp437_byte(static_cast<uint16_t>(ch)), 0) << tileset << ": " << line;
        }
        EXPECT_GT(characters, 100) << tileset;
    }
}

TEST(Cp437, StandInsAreBytesOfTheCodePage)
{
    EXPECT_EQ(cp437_byte(0x2502), 179);  // a wall of the code page itself
    EXPECT_EQ(cp437_byte('@'), '@');
    EXPECT_EQ(cp437_byte(0x2663), '#');  // the tree
    EXPECT_EQ(cp437_byte(0x2572), '\\'); // a diagonal zap
    EXPECT_EQ(cp437_byte(0x4E00), -1);   // nothing the tilesets draw
}

} // namespace
