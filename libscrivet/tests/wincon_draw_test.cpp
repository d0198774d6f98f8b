// The console back end's output: the library drives its drawing slots on a 4 by 10
// screen and the tests read the bytes a redraw would write to the terminal.
#include "wincon_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr wincon_size screen_size{4, 10};

class WinconDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_wincon_drawing(screen_size);
        ASSERT_NE(stdscr, nullptr);
        curs_set(1);
        refresh();
    }
    void TearDown() override { stop_wincon_drawing(); }
    static std::string redraw() { return compose_wincon_redraw(); }
};

TEST_F(WinconDraw, FirstRedrawPaintsEveryCellThenOnlyWhatChanged)
{
    std::string blank_screen;
    for (int row = 1; row <= screen_size.h; ++row)
        blank_screen += "\x1b[" + std::to_string(row) + ";1H" + (row == 1 ? "\x1b[0;37;40m" : "") +
                        std::string(screen_size.w, ' ');
    blank_screen += "\x1b[1;1H\x1b[?25h\x1b[4 q";
    EXPECT_EQ(redraw(), blank_screen);
    EXPECT_EQ(redraw(), "");

    mvaddch(1, 3, 'x');
    refresh();
    EXPECT_EQ(redraw(), "\x1b[2;4Hx"); // the cursor already stands after the cell

    mvaddstr(2, 8, "yz"); // the cursor wraps to the start of the next row
    refresh();
    EXPECT_EQ(redraw(), "\x1b[3;9Hyz\x1b[4;1H");
}

struct color_case {
    scrivet_color fg, bg;
    attr_t attr;
    const char *sgr;
};

constexpr color_case color_cases[] = {
    {1, 4, A_BOLD, "91;44"},
    {-1, -1, 0, "37;40"}, // the console's default grey on black
    {2, 12, 0, "32;104"},
    {15, 8, 0, "97;100"},
    {3, 0, A_UNDERLINE, "33;40"}, // underline is not shown
};

TEST_F(WinconDraw, ColourValuesBecomeAnsiColours)
{
    for (const color_case &c : color_cases) {
        SCOPED_TRACE(c.sgr);
        ASSERT_EQ(init_pair(1, c.fg, c.bg), OK);
        attrset(COLOR_PAIR(1) | c.attr);
        mvaddch(0, 0, 'c');
        refresh();
        wincon_draw_restart(screen_size); // nothing known: the colours are set in full
        const std::string expected = std::string("\x1b[1;1H\x1b[0;") + c.sgr + "mc";
        EXPECT_EQ(redraw().substr(0, expected.size()), expected);
    }
}

TEST_F(WinconDraw, OnlyTheColoursThatShowAreSent)
{
    redraw();
    init_pair(1, COLOR_RED, COLOR_BLACK);
    init_pair(2, COLOR_RED, COLOR_BLUE);
    attrset(COLOR_PAIR(1));
    mvaddch(0, 0, 'r');
    attrset(COLOR_PAIR(2));
    addch('b');
    init_pair(3, COLOR_GREEN, COLOR_BLACK);
    attrset(COLOR_PAIR(3));
    addch(' '); // a blank shows no foreground: the red one stays
    attrset(0);
    addch('w');
    refresh();
    // The cursor already stood at (0, 0) and ends after the last cell.
    EXPECT_EQ(redraw(), "\x1b[31mr\x1b[44mb\x1b[40m \x1b[37mw");
}

void put_cells(int y, std::initializer_list<uint16_t> chars)
{
    int x = 0;
    for (uint16_t ch : chars) {
        cchar_t cell{};
        cell.chars[0] = ch; // cell strings bypass the writer's "^X" rule
        mvadd_wchnstr(y, x++, &cell, 1);
    }
}

TEST_F(WinconDraw, ControlCharactersNeverReachTheTerminal)
{
    redraw();
    put_cells(0, {0x1B, 0x07, 0x00, 0x7F, 0x9B, 0xD800, 0x41});
    move(0, 7);
    refresh();
    EXPECT_EQ(redraw(), "\u2190\u2022 \u2302\uFFFD\uFFFDA");
}

TEST_F(WinconDraw, CombiningCharactersAreDroppedAndWideOnesReplaceTheCursor)
{
    redraw();
    cchar_t accented{};
    accented.chars[0] = 'e';
    accented.chars[1] = 0x301;
    mvadd_wchnstr(0, 0, &accented, 1);
    put_cells(1, {0x4E2D, 'a'});
    move(1, 2);
    refresh();
    EXPECT_EQ(redraw(), "e\x1b[2;1H\u4E2D\x1b[2;2Ha");
}

TEST_F(WinconDraw, ClearRepaintsEverythingWithColoursSetAgain)
{
    redraw();
    clear();
    refresh();
    std::string out = redraw();
    EXPECT_EQ(out.substr(0, 16), "\x1b[1;1H\x1b[0;37;40m");
    // The cursor is placed and shaped again too.
    constexpr std::string_view cursor_again = "\x1b[1;1H\x1b[?25h\x1b[4 q";
    ASSERT_TRUE(out.ends_with(cursor_again));
    out.resize(out.size() - cursor_again.size());
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), screen_size.h * screen_size.w);
    EXPECT_EQ(redraw(), "");
}

TEST_F(WinconDraw, CellsOutsideTheDrawnGridAreNeverTouched)
{
    redraw();
    // The library takes a larger size that the grid was never told of.
    scrivet_rhook_setsize(6, 20);
    mvaddstr(5, 15, "far");
    mvaddch(0, 0, 'n');
    refresh();
    // Every cell was sent again; those of the grid are painted, the others dropped.
    const std::string out = redraw();
    EXPECT_EQ(out.substr(0, 2), "n ");
    EXPECT_EQ(out.find("far"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[5;"), std::string::npos);
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), screen_size.h * screen_size.w - 1);
}

} // namespace
