// The cell writer: control characters, tab, newline, wrapping, scrolling, the attribute
// merge and building cells.
#include "addch.h"
#include "recording_backend.h"
#include "window.h"

#include <string>

namespace {

using CellWriter = recorded_screen;

// Checks how single characters become cells and where the cursor ends up. The window tests write
// through waddch, its relatives or add_wch_core into a small window, then read back the cells and
// the cursor. add_wch_core reports writer_full where the public calls still return OK, so both are
// used at the last cell. The final test packs and unpacks a cell without any window.
TEST_F(CellWriter, LastCellWithoutScrollingStaysPut)
{
    WINDOW *win = newwin(2, 5, 0, 0);
    ASSERT_EQ(mvwaddch(win, 1, 4, 'z'), OK);
    EXPECT_EQ(char_at(win, 1, 4), 'z');
    EXPECT_EQ(win->y, 1);
    EXPECT_EQ(win->x, 4);
    EXPECT_EQ(add_wch_core(win, cell_of_char('w', 0)), writer_full);
    EXPECT_EQ(char_at(win, 1, 4), 'w');

    scrollok(win, 1);
    mvwaddch(win, 0, 0, 'a');
    // The 'y' replaces the 'w' in the last cell, then the wrap scrolls row 1 up to row 0 and
    // leaves the cursor at the start of row 1.
    ASSERT_EQ(mvwaddch(win, 1, 4, 'y'), OK);
    EXPECT_EQ(char_at(win, 0, 0), ' '); // row 0 scrolled away
    EXPECT_EQ(char_at(win, 0, 4), 'y');
    EXPECT_EQ(win->y, 1);
    EXPECT_EQ(win->x, 0);
    delwin(win);
}

struct control_case {
    chtype byte;
    uint16_t first, second; // second 0: a single cell
};
// Control bytes show as '^' and the byte plus 0x40: 0x01 gives 'A' and 0x7f gives 0xbf. 0xb3
// becomes a single box-drawing character.
constexpr control_case control_cases[] = {
    {0x01, '^', 'A'}, {0x1b, '^', '['}, {0x7f, '^', 0x00bf}, {0xb3, 0x2502, 0}, {'k', 'k', 0},
};

TEST_F(CellWriter, ControlBytesShowAsCaretPairs)
{
    WINDOW *win = newwin(1, 10, 0, 0);
    for (const control_case &c : control_cases) {
        SCOPED_TRACE(c.byte);
        // Blanks the row and homes the cursor, so x counts only this case's cells.
        werase(win);
        ASSERT_EQ(waddch(win, c.byte), OK);
        EXPECT_EQ(char_at(win, 0, 0), c.first);
        EXPECT_EQ(char_at(win, 0, 1), c.second ? c.second : ' ');
        EXPECT_EQ(win->x, c.second ? 2 : 1);
    }
    delwin(win);
}

TEST_F(CellWriter, TabBackspaceAndNewlineOnlyMoveTheCursor)
{
    WINDOW *win = newwin(3, 80, 0, 0);
    // The next tab stop after 75 is 80, outside the window, so the cursor stops at column 79; from
    // column 3 it reaches 8.
    wmove(win, 0, 75);
    waddch(win, '\t');
    EXPECT_EQ(win->x, 79);
    EXPECT_EQ(char_at(win, 0, 76), ' ');
    wmove(win, 0, 3);
    waddch(win, '\t');
    EXPECT_EQ(win->x, 8);
    waddch(win, '\b');
    EXPECT_EQ(win->x, 7);
    wmove(win, 0, 0);
    // In column 0 a backspace has nowhere to go and does not climb to another row.
    waddch(win, '\b');
    EXPECT_EQ(win->x, 0);

    mvwaddstr(win, 1, 0, "abc");
    wmove(win, 1, 1);
    ASSERT_EQ(waddch(win, '\n'), OK);
    EXPECT_EQ(char_at(win, 1, 0), 'a');
    EXPECT_EQ(char_at(win, 1, 1), ' '); // the rest of the row was blanked
    EXPECT_EQ(win->y, 2);
    EXPECT_EQ(win->x, 0);
    // On the last row without scrolling a newline changes nothing.
    mvwaddstr(win, 2, 0, "xy");
    wmove(win, 2, 1);
    EXPECT_EQ(add_wch_core(win, cell_of_char('\n', 0)), writer_full);
    EXPECT_EQ(char_at(win, 2, 1), 'y');
    EXPECT_EQ(win->x, 1);
    delwin(win);
}

TEST_F(CellWriter, CellColourPairWinsTheMerge)
{
    WINDOW *win = newwin(1, 5, 0, 0);
    // Pair 4 is 0x8000 and bold is 0x0400.
    wattrset(win, COLOR_PAIR(4) | A_BOLD); // 0x8400
    waddch(win, 'x');
    EXPECT_EQ(window_cell(win, 0, 0).attr, 0x8400u);
    const chtype pair2_x = COLOR_PAIR(2) | 'x';
    // The cell's pair 2 (0x4000) replaces the window's pair and bold is added, giving 0x4400. The
    // cursor does not move, so the next waddch hits the same cell.
    waddchnstr(win, &pair2_x, 1);
    EXPECT_EQ(window_cell(win, 0, 1).attr, 0x4400u);
    // waddch ORs the whole attribute word before the merge.
    waddch(win, pair2_x);
    // 0x4000 | 0x8000 | 0x0400: the two pairs' bits mix into pair 6.
    EXPECT_EQ(window_cell(win, 0, 1).attr, 0xC400u);
    delwin(win);
}

TEST_F(CellWriter, WrittenCellsTakeTheWindowBindings)
{
    WINDOW *win = newwin(1, 5, 0, 0);
    wset_mouse_event(win, scrivet_mbutton_right, KEY_ESCAPE, KEY_CODE_YES);
    cchar_t cell = cell_of_char('b', 0);
    // The cell's own binding must lose to the window's, so 99 may not show up below.
    cell.bindings[scrivet_mbutton_right] = 99;
    wadd_wch(win, &cell);
    EXPECT_EQ(window_cell(win, 0, 0).bindings[scrivet_mbutton_right], KEY_BIAS + KEY_ESCAPE);
    EXPECT_EQ(window_cell(win, 0, 0).bindings[scrivet_mbutton_left], -1);
    delwin(win);
}

TEST_F(CellWriter, OutsideTheWindowIsAnError)
{
    // Row 2 is the first one past the last row, and column -1 lies just before the first.
    WINDOW *win = newwin(2, 2, 0, 0);
    EXPECT_EQ(mvwaddch(win, 2, 0, 'a'), ERR);
    EXPECT_EQ(mvwaddch(win, 0, -1, 'a'), ERR);
    EXPECT_EQ(waddch(nullptr, 'a'), ERR);
    EXPECT_EQ(wadd_wch(win, nullptr), ERR);
    delwin(win);
}

TEST(Cells, SetccharNarrowsAndGetccharCounts)
{
    cchar_t cell{};
    const wchar_t text[] = {L'e', 0x0301, static_cast<wchar_t>(0x1F600), 0};
    // The pair argument 3 replaces the pair 9 carried in the attributes.
    ASSERT_EQ(setcchar(&cell, text, A_BOLD | COLOR_PAIR(9), 3, nullptr), OK);
    EXPECT_EQ(cell.chars[0], L'e');
    EXPECT_EQ(cell.chars[1], 0x0301);
    EXPECT_EQ(cell.chars[2], 0xFFFD); // above U+FFFF a cell stores U+FFFD
    EXPECT_EQ(cell.chars[3], 0);
    EXPECT_EQ(cell.attr, A_BOLD | COLOR_PAIR(3));
    // Without an output buffer getcchar returns the number of characters instead of OK.
    EXPECT_EQ(getcchar(&cell, nullptr, nullptr, nullptr, nullptr), 3);

    const wchar_t accent[] = {L'e', 0x0301, 0};
    // Reuses a cell that held three characters; a count of 2 shows that the third was cleared.
    setcchar(&cell, accent, 0, 0, nullptr);
    EXPECT_EQ(getcchar(&cell, nullptr, nullptr, nullptr, nullptr), 2);
    // Filled with ones, like attr and pair, so the checks pass only if getcchar writes the
    // terminator and both values.
    wchar_t out[6] = {1, 1, 1, 1, 1, 1};
    attr_t attr = 1;
    scrivet_color pair = 1;
    ASSERT_EQ(getcchar(&cell, out, &attr, &pair, nullptr), OK);
    EXPECT_EQ(std::wstring(out), L"e\u0301");
    EXPECT_EQ(attr, 0u);
    EXPECT_EQ(pair, 0);

    const wchar_t five[] = L"abcdefg";
    // Seven letters are given, but a cell keeps only the first five.
    setcchar(&cell, five, 0, 0, nullptr);
    EXPECT_EQ(getcchar(&cell, nullptr, nullptr, nullptr, nullptr), 5);
    setcchar(&cell, L"", 0, 0, nullptr);
    EXPECT_EQ(getcchar(&cell, nullptr, nullptr, nullptr, nullptr), 0);
}

} // namespace
