// Colour pairs, the colour value of an attribute word and the fixed colours.
#include "color.h"
#include "recording_backend.h"

namespace {

using ColourPairs = recorded_screen;

struct pair_colours {
    scrivet_color fg, bg;
};

// The -9 start values match no expected colour, so a pair_content that answers OK without writing
// its results fails the caller's comparison.
pair_colours pair_of(scrivet_color pair)
{
    pair_colours got{-9, -9};
    EXPECT_EQ(pair_content(pair, &got.fg, &got.bg), OK);
    return got;
}

TEST_F(ColourPairs, TableGrowsWithPairZeroColours)
{
    EXPECT_EQ(pair_of(0).fg, 7);
    // No pair has been set yet, so pair 5 already reads as pair 0, which is 7 on 0.
    EXPECT_EQ(pair_of(5).bg, 0);
    ASSERT_EQ(init_pair(1, 1, 0), OK);
    ASSERT_EQ(init_pair(2, 2, 0), OK);
    // Setting pair 5 skips 3 and 4. The table has to fill that gap with pair 0's colours, as the
    // next checks read.
    ASSERT_EQ(init_pair(5, 3, 4), OK);
    EXPECT_EQ(pair_of(1).fg, 1);
    EXPECT_EQ(pair_of(2).fg, 2);
    EXPECT_EQ(pair_of(3).fg, 7);
    EXPECT_EQ(pair_of(4).bg, 0);
    EXPECT_EQ(pair_of(5).fg, 3);
    EXPECT_EQ(pair_of(5).bg, 4);
    EXPECT_EQ(pair_of(9).fg, 7); // above the table: pair 0
    scrivet_color fg = 0, bg = 0;
    EXPECT_EQ(pair_content(-1, &fg, &bg), ERR);
}

TEST_F(ColourPairs, RefusesPairZeroAndColoursOutsideTheSixteen)
{
    EXPECT_EQ(init_pair(0, 1, 1), ERR);
    EXPECT_EQ(init_pair(-3, 1, 1), ERR);
    // 16 would read back as "default foreground" in the colour value.
    EXPECT_EQ(init_pair(1, 16, 0), ERR);
    EXPECT_EQ(init_pair(1, 0, -2), ERR);
    // -1 is the default colour and 15 the highest one, so both ends of the range are accepted.
    EXPECT_EQ(init_pair(1, -1, 15), OK);
    EXPECT_EQ(use_default_colors(), OK);
    EXPECT_EQ(pair_of(0).fg, 7);
}

struct colour_case {
    attr_t attr;
    int value;
};

TEST_F(ColourPairs, ColourValueFollowsReverseBoldInvisAndUnderline)
{
    ASSERT_EQ(init_pair(1, 2, -1), OK);
    ASSERT_EQ(init_pair(2, -1, 4), OK);
    ASSERT_EQ(init_pair(3, 6, 1), OK);
    // The foreground sits in the low five bits, the background five bits higher, and underline
    // adds 1024. A default colour counts as 16, so pair 1 in bold is 2 + 8 for the foreground and
    // 16 << 5 = 512 for the background. Reverse swaps before bold brightens: pair 3 (6 on 1)
    // becomes 1 + 8 = 9 on 6.
    const colour_case cases[] = {
        {COLOR_PAIR(1) | A_REVERSE, 16 + (2 << 5)},
        {COLOR_PAIR(1) | A_BOLD, 10 + 512},
        {COLOR_PAIR(2) | A_BOLD, 16 + (4 << 5)}, // a default foreground stays default
        {COLOR_PAIR(3) | A_INVIS, 1 + (1 << 5)},
        {COLOR_PAIR(3) | A_UNDERLINE | 0x1000, 6 + (1 << 5) + 1024},
        {COLOR_PAIR(3) | A_REVERSE | A_BOLD, 9 + (6 << 5)},
        {0, 7},
    };
    for (const colour_case &c : cases) {
        SCOPED_TRACE(c.attr);
        EXPECT_EQ(color_on_screen_for_attr(c.attr), c.value);
    }
}

struct content_case {
    scrivet_color color, r, g, b;
};

TEST(Colours, FixedColourContents)
{
    const content_case cases[] = {
        {0, 0, 0, 0},       {1, 500, 0, 0},   {6, 0, 500, 500},       {7, 750, 750, 750},
        {8, 500, 500, 500}, {12, 0, 0, 1000}, {15, 1000, 1000, 1000},
    };
    for (const content_case &c : cases) {
        SCOPED_TRACE(c.color);
        // Reset for each case, so that values left from the case before cannot pass.
        scrivet_color r = -1, g = -1, b = -1;
        ASSERT_EQ(color_content(c.color, &r, &g, &b), OK);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    scrivet_color r, g, b;
    EXPECT_EQ(color_content(16, &r, &g, &b), ERR);
    EXPECT_EQ(color_content(-1, &r, &g, &b), ERR);
}

} // namespace
