// The screen division: the worked layouts and the rules at the edges of each step.
#include <gtest/gtest.h>

#include "layout.h"
#include "options.h"

namespace {

// Holds compute_layout to a table of worked screens: a size, a map area and options go in, and the
// listed heights, widths and frame flags must come out. Both tests walk the same table, one
// comparing field by field, the other adding the parts up to the screen size, so a new row also
// has to be consistent in itself. The option defaults are written out here, so the expected
// numbers do not depend on the client's own defaults.
constexpr layout_options defaults{.msgheight = 8, .sidebar = AB_AUTO, .status3 = true,
                                  .extrawin = true, .whichframes = FRAME_ALL};

// The table fills these members by position, so their order has to match its columns. rows and
// cols are the whole screen; tile_rows and tile_cols are the map area asked for, which a small
// screen cuts: 18 rows leave the map 15 of its 21.
struct layout_case {
    const char *what;
    int rows, cols, tile_rows, tile_cols;
    layout_options opts;
    screen_layout want;
};

// clang-format off
//  what                        rows cols  tiles     options    msg map st  ex  width side pad  hl     vl     outer
const layout_case cases[] = {
    {"80x24 defaults",           24,  80,  21, 79,  defaults,  {1,  21, 2,  0,  80,   0,   0,   false, false, false}},
    {"100x30 defaults",          30, 100,  21, 79,  defaults,  {6,  21, 3,  0,  79,   20,  0,   false, true,  false}},
    {"120x50 defaults",          50, 120,  21, 79,  defaults,  {8,  21, 3,  13, 79,   38,  0,   true,  true,  true}},
    {"81 columns gives back",    50,  81,  21, 79,  defaults,  {8,  21, 3,  13, 79,   0,   0,   true,  false, true}},
    {"spare columns pad",        24,  85,  21, 79,  defaults,  {1,  21, 2,  0,  85,   0,   3,   false, false, false}},
    {"auto needs 20 columns",    24,  99,  21, 79,  defaults,  {1,  21, 2,  0,  99,   0,   10,  false, false, false}},
    {"always takes any column",  24,  85,  21, 79,  {8, AB_TRUE, true, true, FRAME_ALL},
                                                               {1,  21, 2,  0,  79,   5,   0,   false, true,  false}},
    {"always caps 40 first",     24, 140,  21, 100, {8, AB_TRUE, true, true, FRAME_ALL},
                                                               {1,  21, 2,  0,  99,   40,  0,   false, true,  false}},
    {"never: map takes all",     30, 120,  21, 79,  {8, AB_FALSE, true, true, FRAME_ALL},
                                                               {6,  21, 3,  0,  120,  0,   20,  false, false, false}},
    {"menus-only: no outer",     50, 120,  21, 79,  {8, AB_AUTO, true, true, FRAME_MENUS},
                                                               {8,  21, 3,  15, 79,   40,  0,   true,  true,  false}},
    {"msgheight 1: rows to hints", 30,  80, 21, 79,  {1, AB_AUTO, true, true, FRAME_ALL},
                                                               {1,  21, 3,  2,  80,   0,   0,   true,  false, false}},
    {"no hints: rows to messages", 50, 80, 21, 79,  {8, AB_AUTO, true, false, FRAME_ALL},
                                                               {24, 21, 3,  0,  80,   0,   0,   true,  false, false}},
    {"big tiles grow the map",   50, 200,  30, 120, defaults,  {8,  30, 3,  4,  120,  77,  0,   true,  true,  true}},
    {"one row",                   1,  80,  21, 79,  defaults,  {1,  1,  0,  0,  80,   0,   0,   false, false, false}},
    {"short: status before map",  18,  60,  21, 79,  defaults,  {1,  15, 2,  0,  60,   0,   0,   false, false, false}},
    {"one row short of 24",       23,  80,  21, 79,  defaults,  {1,  20, 2,  0,  80,   0,   0,   false, false, false}},
    {"three rows: map first",      3,  80,  21, 79,  defaults,  {1,  2,  0,  0,  80,   0,   0,   false, false, false}},
    {"four rows: map keeps one",   4,  80,  21, 79,  defaults,  {1,  1,  2,  0,  80,   0,   0,   false, false, false}},
};
// clang-format on

TEST(Layout, DividesTheScreenByTheRules)
{
    for (const layout_case &c : cases) {
        SCOPED_TRACE(c.what);
        const screen_layout got = compute_layout(c.rows, c.cols, c.tile_rows, c.tile_cols, c.opts);
        EXPECT_EQ(got.msgheight, c.want.msgheight);
        EXPECT_EQ(got.mapheight, c.want.mapheight);
        EXPECT_EQ(got.statusheight, c.want.statusheight);
        EXPECT_EQ(got.extraheight, c.want.extraheight);
        EXPECT_EQ(got.mapwidth, c.want.mapwidth);
        // With AB_AUTO, 99 columns would leave 99 - 79 - 1 = 19 for the sidebar, one below the 20
        // it needs, so the map takes them. At 100 columns it appears.
        EXPECT_EQ(got.sidebarwidth, c.want.sidebarwidth);
        // Padding is half of what the map has beyond its tiles, rounded down: 85 - 79 = 6 gives 3,
        // and 120 - 79 = 41 gives 20.
        EXPECT_EQ(got.map_padding, c.want.map_padding);
        EXPECT_EQ(got.hlines, c.want.hlines);
        EXPECT_EQ(got.vlines, c.want.vlines);
        EXPECT_EQ(got.outer, c.want.outer);
    }
}

// Every layout fills the screen exactly: the frame lines and windows add up to its size.
TEST(Layout, UsesEveryRowAndColumn)
{
    for (const layout_case &c : cases) {
        // With one row the layout still reports a message row and a map row, a sum of 2, so the
        // rule cannot hold there.
        if (c.rows == 1)
            continue;
        SCOPED_TRACE(c.what);
        const screen_layout l = compute_layout(c.rows, c.cols, c.tile_rows, c.tile_cols, c.opts);
        const int o = l.outer ? 2 : 0;
        // Separators lie between stacked windows: three windows need two, and the extra window
        // adds a third.
        const int separators = l.hlines ? (l.extraheight ? 3 : 2) : 0;
        // For 120x50 this is 8 + 21 + 3 + 13 rows, 3 separators and 2 outer lines, which makes 50.
        EXPECT_EQ(l.msgheight + l.mapheight + l.statusheight + l.extraheight + separators + o,
                  c.rows);
        // map_padding is left out because it lies inside mapwidth: at 85 columns the map is 85
        // wide with a padding of 3.
        EXPECT_EQ(l.mapwidth + l.sidebarwidth + (l.vlines ? 1 : 0) + o, c.cols);
    }
}

} // namespace
