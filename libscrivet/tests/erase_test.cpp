// Erasing, inserting and deleting rows and cells, and scrolling.
#include "recording_backend.h"
#include "window.h"

#include <climits>
#include <string>

namespace {

using Erasing = recorded_screen;

// Row y is filled with the digit y, so a row's text tells where it came from after a move. That
// holds for at most ten rows, since '0' + 10 is no digit. The caller deletes the window.
WINDOW *numbered_rows(int rows, int cols)
{
    WINDOW *win = newwin(rows, cols, 0, 0);
    for (int y = 0; y < rows; ++y)
        mvwaddnstr(win, y, 0,
                   std::string(static_cast<size_t>(cols), static_cast<char>('0' + y)).c_str(),
                   cols);
    return win;
}

TEST_F(Erasing, InsertingRowsPushesWholeRowsDown)
{
    WINDOW *win = numbered_rows(10, 4);
    wmove(win, 3, 2);
    // Old rows 3 to 7 land on 5 to 9, and old rows 8 and 9 fall off the bottom. The cursor stays
    // in column 2 although whole rows move.
    ASSERT_EQ(winsdelln(win, 2), OK);
    EXPECT_EQ(row_text(win, 2), u"2222");
    EXPECT_EQ(row_text(win, 3), u"    ");
    EXPECT_EQ(row_text(win, 4), u"    ");
    EXPECT_EQ(row_text(win, 5), u"3333");
    EXPECT_EQ(row_text(win, 9), u"7777");
    EXPECT_EQ(win->y, 3);
    EXPECT_EQ(win->x, 2);
    delwin(win);
}

TEST_F(Erasing, DeletingRowsPullsRowsUpAndBlanksTheBottom)
{
    WINDOW *win = numbered_rows(5, 3);
    wmove(win, 1, 0);
    ASSERT_EQ(wdeleteln(win), OK);
    EXPECT_EQ(row_text(win, 1), u"222");
    EXPECT_EQ(row_text(win, 3), u"444");
    EXPECT_EQ(row_text(win, 4), u"   ");
    // Counts beyond the window's height blank everything below the cursor, no further.
    ASSERT_EQ(winsdelln(win, INT_MIN), OK);
    EXPECT_EQ(row_text(win, 0), u"000");
    EXPECT_EQ(row_text(win, 1), u"   ");
    delwin(win);
}

TEST_F(Erasing, ScrollingNeedsScrollok)
{
    WINDOW *win = numbered_rows(3, 2);
    // Without scrollok the call still answers OK, but no row moves.
    ASSERT_EQ(wscrl(win, 1), OK);
    EXPECT_EQ(row_text(win, 0), u"00");
    scrollok(win, 1);
    ASSERT_EQ(wscrl(win, 1), OK);
    EXPECT_EQ(row_text(win, 0), u"11");
    EXPECT_EQ(row_text(win, 2), u"  ");
    // The rows are now "11", "22" and blank. Scrolling back by two puts "11" in row 2 and loses
    // the others.
    ASSERT_EQ(wscrl(win, -2), OK);
    EXPECT_EQ(row_text(win, 2), u"11");
    // INT_MIN has no positive counterpart in an int, so the count must be limited before its sign
    // is changed.
    EXPECT_EQ(wscrl(win, INT_MIN), OK);
    EXPECT_EQ(row_text(win, 0), u"  ");
    delwin(win);
}

TEST_F(Erasing, BlanksCarryTheWindowAttributesAndBindings)
{
    WINDOW *win = numbered_rows(2, 4);
    wattrset(win, A_UNDERLINE);
    wset_mouse_event(win, scrivet_mbutton_left, 'q', OK);
    // Clearing starts at the cursor, so the first two cells of row 0 keep their digits.
    wmove(win, 0, 2);
    ASSERT_EQ(wclrtobot(win), OK);
    EXPECT_EQ(row_text(win, 0), u"00  ");
    EXPECT_EQ(row_text(win, 1), u"    ");
    const cchar_t &blank = window_cell(win, 1, 0);
    EXPECT_EQ(blank.attr, A_UNDERLINE);
    EXPECT_EQ(blank.bindings[scrivet_mbutton_left], 'q');
    EXPECT_EQ(blank.color_on_screen, 7 | 1024); // pair 0 is 7 on 0, underlined

    ASSERT_EQ(wclear(win), OK);
    // wclear only notes the full redraw here; the next refresh carries it out.
    EXPECT_EQ(win->clear_on_refresh, 1);
    EXPECT_EQ(win->y, 0);
    delwin(win);
}

TEST_F(Erasing, DeletingACharacterPullsTheRowLeft)
{
    WINDOW *win = newwin(1, 5, 0, 0);
    mvwaddstr(win, 0, 0, "abcd");
    ASSERT_EQ(mvwdelch(win, 0, 1), OK);
    EXPECT_EQ(row_text(win, 0), u"acd  ");
    // Column 5 is one past the last, so the move fails and nothing is deleted.
    EXPECT_EQ(mvwdelch(win, 0, 5), ERR);
    delwin(win);
}

} // namespace
