// Tile regions through the recording back end: the placeholder path of a back end that
// draws no tiles, what a back end that does receives, and how regions travel through
// the screen copies.
#include "recording_backend.h"

#include <string>

namespace {

using TileRegions = recorded_screen;

// Checks tile regions in two set-ups: TileRegions leaves the tile slots null, so the calls must
// work without a tile back end, and TileBackEnd fills them with lambdas that log to the global
// tiles. The tests set, replace or delete regions, often refresh, and then compare the results,
// the region pointers and the recorded updates or calls. The last test puts a second back end on
// the hook list to check that font and palette calls reach both.
TEST_F(TileRegions, WithoutTileBackEndEveryCallSucceedsAndShowsNothing)
{
    int h = 0, w = 0;
    get_tile_dimensions(21, 79, &h, &w);
    EXPECT_EQ(h, 21);
    EXPECT_EQ(w, 79);
    EXPECT_EQ(set_tiles_region(21, 79, 1, 0, 21, 79, 1, 0), OK);
    ASSERT_NE(stdscr->region, nullptr);
    EXPECT_EQ(mvset_tiles_tile(5, 5, 12), OK);
    EXPECT_EQ(stdscr->y, 5); // the cursor stays where the tile went
    EXPECT_EQ(mvset_tiles_tile(24, 0, 12), ERR);
    set_tiles_tile_file(nullptr, 0, 0);
    refresh();
    EXPECT_EQ(scrivet_rhook_region_at(1, 0), stdscr->region);
    EXPECT_EQ(scrivet_rhook_region_at(0, 0), nullptr);
    EXPECT_EQ(delete_tiles_region(), OK);
    EXPECT_EQ(stdscr->region, nullptr);
    EXPECT_EQ(set_tiles_tile(1), ERR);
}

// The tiles_ fields give the area in window cells and the char_ fields the grid of tiles, each as
// height, width, top, left. Both must fit the window: in "grid past the bottom", 3 rows from row 4
// end at 7, past the 6 rows there are. In "sums overflow", 5 + 0x7fffffff does not fit an int, so
// a check that simply adds could wrap and accept it.
struct region_case {
    const char *what;
    int tiles_h, tiles_w, tiles_t, tiles_l, char_h, char_w, char_t, char_l;
};

// A 6 by 10 window; each case breaks one rule.
constexpr region_case bad_regions[] = {
    {"area one row too tall", 6, 10, 1, 0, 2, 2, 0, 0},
    {"area one column too wide", 2, 11, 0, 0, 2, 2, 0, 0},
    {"grid past the bottom", 2, 2, 0, 0, 3, 2, 4, 0},
    {"empty area", 0, 2, 0, 0, 2, 2, 0, 0},
    {"empty grid", 2, 2, 0, 0, 2, 0, 0, 0},
    {"negative offset", 2, 2, -1, 0, 2, 2, 0, 0},
    {"sums overflow", 2, 0x7fffffff, 0, 5, 2, 2, 0, 0},
};

TEST_F(TileRegions, RectanglesOutsideTheWindowAreRefusedAndTheOldRegionStays)
{
    WINDOW *win = newwin(6, 10, 0, 0);
    // Area and grid fill the window exactly, the largest that is accepted, so the cases one row or
    // column larger test the very edge.
    ASSERT_EQ(wset_tiles_region(win, 6, 10, 0, 0, 6, 10, 0, 0), OK);
    void *const old = win->region;
    for (const region_case &c : bad_regions) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wset_tiles_region(win, c.tiles_h, c.tiles_w, c.tiles_t, c.tiles_l, c.char_h,
                                    c.char_w, c.char_t, c.char_l),
                  ERR);
        EXPECT_EQ(win->region, old);
    }
    delwin(win);
}

TEST_F(TileRegions, DeletingRedrawsTheCoveredCellsOnly)
{
    mvaddstr(0, 0, "abc");
    // The area covers columns 1 and 2 of row 0, under "b" and "c"; "a" lies outside and must not
    // be redrawn.
    ASSERT_EQ(set_tiles_region(1, 2, 0, 1, 1, 2, 0, 1), OK);
    refresh();
    // Leaves out the first drawing, so that only updates caused by the deletion are compared.
    recorder.clear_log();
    delete_tiles_region();
    refresh();
    const std::vector<cell_update> expected = {{0, 1, 'b', 7}, {0, 2, 'c', 7}};
    EXPECT_EQ(recorder.updates, expected);
}

TEST_F(TileRegions, ANewRegionGivesTheOldAreaBackToText)
{
    ASSERT_EQ(set_tiles_region(2, 2, 0, 0, 2, 2, 0, 0), OK);
    refresh();
    recorder.clear_log();
    ASSERT_EQ(set_tiles_region(1, 1, 0, 0, 1, 1, 0, 0), OK);
    refresh();
    // The kept cell moves to the new region; the three others leave tiles for text.
    ASSERT_EQ(recorder.updates.size(), 4u);
    EXPECT_EQ(scrivet_rhook_region_at(0, 0), stdscr->region);
    for (const auto &[y, x] : {std::pair{0, 1}, {1, 0}, {1, 1}})
        EXPECT_EQ(scrivet_rhook_region_at(y, x), nullptr);
}

// A back end that makes regions, recording what it is asked.
struct tile_log {
    std::vector<std::string> calls;
    int region = 0; // the address handed out as the region
    bool refuse = false;
};
tile_log tiles;

// Puts a space before every number, so the result can follow a word directly: "draw" +
// numbers({42, 2, 4}) is "draw 42 2 4".
std::string numbers(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text.append(" ").append(std::to_string(v));
    return text;
}

class TileBackEnd : public recorded_screen {
protected:
    void SetUp() override
    {
        // Must run first: it replaces the recorder's whole table, and slots filled in earlier
        // would be lost. The same replacement keeps these slots from leaking into later tests.
        recorded_screen::SetUp();
        tiles = tile_log{};
        recorder.table.allocate_tiles_region = [](int down, int across, int h, int w, int t,
                                                  int l) -> void * {
            tiles.calls.push_back("allocate" + numbers({down, across, h, w, t, l}));
            return tiles.refuse ? nullptr : &tiles.region;
        };
        recorder.table.deallocate_tiles_region = [](void *region) {
            // A pointer other than the one handed out is logged as "deallocate?", which makes the
            // comparison of calls fail.
            tiles.calls.push_back(region == &tiles.region ? "deallocate ours" : "deallocate?");
        };
        recorder.table.draw_tile_at = [](int tile, void *, int y, int x) {
            tiles.calls.push_back("draw" + numbers({tile, y, x}));
        };
        // The two factors differ, so swapped height and width would show: 21 and 79 give 42 and
        // 237.
        recorder.table.get_tile_dimensions = [](int down, int across, int *h, int *w) {
            *h = down * 2;
            *w = across * 3;
        };
    }
};

TEST_F(TileBackEnd, ReceivesGridThenAreaOnScreenAndTilePositions)
{
    int h = 0, w = 0;
    get_tile_dimensions(21, 79, &h, &w);
    EXPECT_EQ(h, 42);
    EXPECT_EQ(w, 237);
    WINDOW *win = newwin(10, 20, 3, 4);
    // An area of 4 by 6 cells at (2, 1) shows a grid of 3 by 5 tiles from (1, 2).
    ASSERT_EQ(wset_tiles_region(win, 4, 6, 2, 1, 3, 5, 1, 2), OK);
    // Grid positions reach the back end relative to the grid's corner: (3, 6) less (1, 2) is (2,
    // 4). The area goes out in screen cells: the window at (3, 4) plus (2, 1) is (5, 5).
    EXPECT_EQ(mvwset_tiles_tile(win, 3, 6, 42), OK);
    // The window is deleted with its region still set, so the deallocate call has to come from
    // delwin.
    ASSERT_EQ(delwin(win), OK);
    const std::vector<std::string> expected = {"allocate 3 5 4 6 5 5", "draw 42 2 4",
                                               "deallocate ours"};
    EXPECT_EQ(tiles.calls, expected);
}

// A null from the allocate slot is an error, unlike a null slot, with which setting a region
// succeeds.
TEST_F(TileBackEnd, ARefusedRegionLeavesTheWindowWithout)
{
    tiles.refuse = true;
    EXPECT_EQ(set_tiles_region(2, 2, 0, 0, 2, 2, 0, 0), ERR);
    EXPECT_EQ(stdscr->region, nullptr);
    EXPECT_EQ(set_tiles_tile(3), ERR);
    EXPECT_EQ(scrivet_rhook_region_at(0, 0), nullptr);
}

struct look_log {
    std::vector<std::string> calls;
    const scrivet_palette16 *palette = nullptr;
};
look_log looks;

TEST_F(TileRegions, FontAndPaletteReachEveryBackEndThatTakesThem)
{
    looks = look_log{};
    recorder.table.set_faketerm_font_file = [](const char *file) {
        looks.calls.push_back(std::string("font ") + file);
    };
    recorder.table.setpalette16 = [](const scrivet_palette16 *p) {
        looks.calls.push_back("palette");
        looks.palette = p;
    };
    recorder.table.resetpalette16 = [] { looks.calls.push_back("reset"); };
    // Copied after the slots are filled, so both tables share the same lambdas and a call that
    // reaches both is logged twice.
    scrivet_hooks second = recorder.table;
    second.hook_type = scrivet_hook_type_recording;
    second.next_hook = scrivet_hook_list;
    second.used = 1;
    scrivet_hook_list = &second;

    const scrivet_palette16 palette{};
    set_faketerm_font_file("font14.png");
    scrivet_set_palette16(&palette);
    // A null palette must reach no back end: the expected list has just the two "palette" entries
    // of the call before.
    scrivet_set_palette16(nullptr);
    scrivet_reset_palette16();
    // second lives on this test's stack, so it has to leave the list before TearDown resets the
    // library.
    scrivet_hook_list = second.next_hook;
    const std::vector<std::string> expected = {"font font14.png", "font font14.png", "palette",
                                               "palette", "reset", "reset"};
    EXPECT_EQ(looks.calls, expected);
    EXPECT_EQ(looks.palette, &palette);
}

} // namespace
