// The colour pairs and the colour attribute every part of the client draws with.
#include <gtest/gtest.h>

#include "options.h"
#include "screen.h"

namespace {

// Reads colour pairs back from scrivet and compares them, and the attributes built on them, with
// worked numbers. A normal pair is 8 * background + foreground + 1, so yellow (3) on yellow is
// pair 28; pair 64 + n holds hue n in bright on itself.
std::pair<int, int> pair_colours(int pair)
{
    scrivet_color fg = -1, bg = -1;
    pair_content(static_cast<scrivet_color>(pair), &fg, &bg);
    return {fg, bg};
}

TEST(Colours, PairsFollowTheDarkGrayOption)
{
    settings.darkgray = 1;
    init_zdcolors();
    EXPECT_EQ(pair_colours(1), std::make_pair(8, 0)) << "black shows dark grey";
    EXPECT_EQ(pair_colours(8 * 3 + 3 + 1), std::make_pair(0, 3)) << "yellow on yellow";
    EXPECT_EQ(pair_colours(8 * 2 + 5 + 1), std::make_pair(5, 2));
    EXPECT_EQ(pair_colours(64 + 4), std::make_pair(12, 4)) << "bright on its own hue";
    EXPECT_EQ(pair_colours(72), std::make_pair(7, 0)) << "the main frame";

    settings.darkgray = 0;
    set_darkgray();
    EXPECT_EQ(pair_colours(1), std::make_pair(4, 0)) << "black shows blue";
    // Without dark grey, black is drawn as blue, which would vanish on blue, so this pair keeps
    // colour 0.
    EXPECT_EQ(pair_colours(8 * 4 + 1), std::make_pair(0, 4)) << "blue on blue stays readable";
    // settings outlives the test, so the option is put back.
    settings.darkgray = 1;
}

TEST(Colours, AttributeOfColourOnBackground)
{
    struct row {
        int colour, background;
        attr_t want;
    };
    // Colours from 8 up are the lower eight made bright: 9 gives the pair of 1 with A_BOLD, while
    // 12 on 4 meets its own hue and takes pair 68 without bold.
    const row rows[] = {
        {0, 0, COLOR_PAIR(1)},
        {7, 2, COLOR_PAIR(8 * 2 + 7 + 1)},
        {8, 0, COLOR_PAIR(1)},                  // dark grey: no bold
        {9, 0, COLOR_PAIR(2) | A_BOLD},
        {12, 4, COLOR_PAIR(64 + 4)},            // bright blue on blue
        {15, 3, COLOR_PAIR(8 * 3 + 7 + 1) | A_BOLD},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.colour);
        EXPECT_EQ(curses_color_attr(r.colour, r.background), r.want);
    }
}

} // namespace
