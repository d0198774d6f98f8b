// Text output: byte, wide, cell and chtype strings, formatted output, echo, borders and
// lines.
#include "recording_backend.h"
#include "window.h"

#include <string>

namespace {

using TextOutput = recorded_screen;

// Checks what each kind of string output writes, where it stops and where it leaves the cursor.
// The tests write into small windows and compare whole rows through row_text, or single cells
// through window_cell when attributes or bindings matter. The families differ at the edges: byte
// strings stop when the window is full, wide strings go on rewriting the last cell, and cell and
// chtype strings end at the row's edge without moving the cursor. The formatted output and echo
// tests use stdscr instead, and echo is checked against the recorded updates.
TEST_F(TextOutput, ByteStringStopsWhenTheWindowIsFull)
{
    WINDOW *win = newwin(2, 5, 0, 0);
    wmove(win, 1, 0);
    ASSERT_EQ(waddstr(win, "abcdefg"), OK);
    EXPECT_EQ(row_text(win, 1), u"abcde");
    EXPECT_EQ(win->x, 4);

    scrollok(win, 1);
    werase(win);
    wmove(win, 1, 0);
    // After 'e' the text wraps and row 1 scrolls up to row 0, so 'f' and 'g' land on a fresh last
    // row.
    ASSERT_EQ(waddstr(win, "abcdefg"), OK);
    EXPECT_EQ(row_text(win, 0), u"abcde");
    EXPECT_EQ(row_text(win, 1), u"fg   ");

    scrollok(win, 0);
    werase(win);
    // The newline on the last row finds the window full, so "cd" is never written.
    mvwaddstr(win, 1, 0, "ab\ncd");
    EXPECT_EQ(row_text(win, 1), u"ab   ");
    // Bytes from 0x80 widen as signed values.
    mvwaddstr(win, 0, 0, "\xe9");
    // 0xE9 is -23 as a signed char, which is 0xFFE9 in 16 bits.
    EXPECT_EQ(window_cell(win, 0, 0).chars[0], 0xFFE9);
    delwin(win);
}

TEST_F(TextOutput, BoundedStringsStopAtTheCountOrTheWrap)
{
    WINDOW *win = newwin(2, 10, 0, 0);
    mvwaddnstr(win, 0, 0, "abcdef", 3);
    EXPECT_EQ(row_text(win, 0), u"abc       ");
    // -1 sets no limit, but only "abc" fits from column 7; output ends at the wrap, with the
    // cursor already on row 1.
    mvwaddnstr(win, 0, 7, "abcdef", -1);
    EXPECT_EQ(row_text(win, 0), u"abc    abc");
    EXPECT_EQ(row_text(win, 1), u"          ");
    EXPECT_EQ(win->y, 1);
    EXPECT_EQ(win->x, 0);
    // 'x' and 'y' fill columns 8 and 9, and 'z' is dropped at the wrap.
    mvwaddwnstr(win, 0, 8, L"xyz", -1);
    EXPECT_EQ(row_text(win, 0), u"abc    axy");
    EXPECT_EQ(row_text(win, 1), u"          ");
    // On the full last row there is no wrap to column 0, and a wide string goes on.
    mvwaddwnstr(win, 1, 8, L"xyz", -1);
    // 'y' went into column 9 first and 'z' then replaced it.
    EXPECT_EQ(row_text(win, 1), u"        xz");
    delwin(win);
}

TEST_F(TextOutput, WideStringRewritesTheLastCellAndNarrows)
{
    WINDOW *win = newwin(1, 3, 0, 0);
    const wchar_t text[] = {L'a', 0x0416, static_cast<wchar_t>(0x1F600), L'q', L'r', 0};
    ASSERT_EQ(waddwstr(win, text), OK);
    // The third character, 'q' and 'r' all go to the last column in turn, so only 'r' remains.
    EXPECT_EQ(row_text(win, 0), u"a\u0416r");
    mvwaddwstr(win, 0, 2, text + 2);
    EXPECT_EQ(window_cell(win, 0, 2).chars[0], 'r');
    // A count of 1 ends the string before 'q', which leaves the U+FFFD that the character above
    // U+FFFF was narrowed to.
    mvwaddwnstr(win, 0, 2, text + 2, 1);
    EXPECT_EQ(window_cell(win, 0, 2).chars[0], 0xFFFD);
    delwin(win);
}

TEST_F(TextOutput, CellStringsCopyToTheRowEndWithoutMoving)
{
    WINDOW *win = newwin(2, 10, 0, 0);
    wattrset(win, A_BOLD);
    // Twelve cells are filled and the thirteenth stays zero, which ends the string.
    cchar_t cells[13] = {};
    for (int i = 0; i < 12; ++i) {
        const wchar_t ch[] = {static_cast<wchar_t>('A' + i), 0};
        setcchar(&cells[i], ch, A_UNDERLINE, 0, nullptr);
        // A different binding in each cell shows below that cells are copied with their own
        // bindings, not the window's.
        cells[i].bindings[0] = i;
    }
    ASSERT_EQ(wadd_wchstr(win, cells), OK);
    // 'K' and 'L' find no room in the ten columns and do not wrap to row 1.
    EXPECT_EQ(row_text(win, 0), u"ABCDEFGHIJ");
    EXPECT_EQ(row_text(win, 1), u"          ");
    EXPECT_EQ(win->x, 0);
    EXPECT_EQ(window_cell(win, 0, 3).attr, A_UNDERLINE); // no merge with the window
    EXPECT_EQ(window_cell(win, 0, 3).bindings[0], 3);
    mvwadd_wchnstr(win, 1, 8, cells, 1);
    EXPECT_EQ(row_text(win, 1), u"        A ");
    delwin(win);
}

TEST_F(TextOutput, ChtypeStringsMergeAndStopAtTheEnd)
{
    WINDOW *win = newwin(1, 4, 0, 0);
    wattrset(win, A_BOLD);
    const chtype text[] = {'a', COLOR_PAIR(2) | 0xB3, 'c', 'd', 'e', 0};
    // From column 1 only three cells remain, so 'd' and 'e' are dropped although the count of 9
    // allows them.
    ASSERT_EQ(mvwaddchnstr(win, 0, 1, text, 9), OK);
    EXPECT_EQ(row_text(win, 0), u" a\u2502c");
    // The cell brings pair 2 and the window adds bold, unlike the wide cell strings, which are
    // copied unmerged.
    EXPECT_EQ(window_cell(win, 0, 2).attr, COLOR_PAIR(2) | A_BOLD);
    EXPECT_EQ(win->x, 1);
    // A count of 0 writes nothing and still succeeds.
    EXPECT_EQ(waddchnstr(win, text + 2, 0), OK);
    EXPECT_EQ(row_text(win, 0), u" a\u2502c");
    const chtype short_text[] = {'z', 0};
    mvwaddchnstr(win, 0, 0, short_text, 4); // stops at the 0, not after 4 reads
    EXPECT_EQ(row_text(win, 0), u"za\u2502c");
    delwin(win);
}

TEST_F(TextOutput, FormattedTextMayTakeHalfTheScreen)
{
    // The limit of 1920 is the 80 by 24 screen. 960 characters count as 2 * 960 + 1 = 1921 and are
    // refused, while 959 give 1919 and pass.
    const std::string long_text(960, 'x');
    EXPECT_EQ(printw("%s", long_text.c_str()), ERR); // 1921 > 1920
    EXPECT_EQ(stdscr->x, 0);
    EXPECT_EQ(stdscr->y, 0);
    EXPECT_EQ(printw("%s", long_text.c_str() + 1), OK);
    // 959 characters are 11 full rows of 80 and 79 more, hence row 11, column 79.
    EXPECT_EQ(stdscr->y, 11);
    EXPECT_EQ(stdscr->x, 79);
    // A text that cannot be formatted draws nothing (a wide character the C locale
    // cannot convert).
    const wchar_t unconvertible[] = {0x416, 0};
    EXPECT_EQ(mvprintw(0, 0, "%ls", unconvertible), ERR);
}

TEST_F(TextOutput, FormattedMvPrintsAtTheCursorWhenOutside)
{
    WINDOW *win = newwin(10, 10, 0, 0);
    wmove(win, 2, 3);
    // The move to (99, 99) fails, but the text is still printed at the old cursor (2, 3).
    ASSERT_EQ(mvwprintw(win, 99, 99, "%d%c", 7, 0xB3), OK);
    EXPECT_EQ(row_text(win, 2), u"   7\u2502     ");
    delwin(win);
}

TEST_F(TextOutput, EchoWritesAndRefreshes)
{
    ASSERT_EQ(echochar('e'), OK);
    // No refresh is called here, so the single recorded update must come from echochar itself.
    EXPECT_EQ(recorder.updates, (std::vector<cell_update>{{0, 0, 'e', 7}}));
}

TEST_F(TextOutput, BordersFrameTheWindowAndRestoreTheCursor)
{
    WINDOW *win = newwin(3, 3, 0, 0);
    mvwaddch(win, 1, 1, 'c');
    // A zero picks the default line or corner character for that place.
    ASSERT_EQ(wborder(win, 0, 0, 0, 0, 0, 0, 0, 0), OK);
    EXPECT_EQ(row_text(win, 0), u"\u250C\u2500\u2510");
    EXPECT_EQ(row_text(win, 1), u"\u2502c\u2502");
    EXPECT_EQ(row_text(win, 2), u"\u2514\u2500\u2518");
    // Back at (1, 2), where writing 'c' had left the cursor.
    EXPECT_EQ(win->y, 1);
    EXPECT_EQ(win->x, 2);

    // Null arguments fall back to the defaults, so just the left side, the bottom and the lower
    // right corner change.
    ASSERT_EQ(wborder_set(win, WACS_D_VLINE, nullptr, nullptr, WACS_T_HLINE, nullptr, nullptr,
                          nullptr, WACS_D_LRCORNER),
              OK);
    EXPECT_EQ(row_text(win, 1), u"\u2551c\u2502");
    EXPECT_EQ(row_text(win, 2), u"\u2514\u2501\u255D");
    EXPECT_EQ(win->x, 2);
    ASSERT_EQ(box(win, '|', '-'), OK);
    EXPECT_EQ(row_text(win, 0), u"\u250C-\u2510");
    delwin(win);
}

TEST_F(TextOutput, BordersAndLinesDoNotScrollAScrollingWindow)
{
    WINDOW *win = newwin(3, 3, 0, 0);
    scrollok(win, 1);
    // The lower right corner goes into the last cell, where an ordinary write would scroll the top
    // row away.
    ASSERT_EQ(box_set(win, nullptr, nullptr), OK);
    EXPECT_EQ(row_text(win, 0), u"\u250C\u2500\u2510");
    EXPECT_EQ(row_text(win, 2), u"\u2514\u2500\u2518");
    ASSERT_EQ(mvwhline_set(win, 2, 0, WACS_T_HLINE, 3), OK);
    // Drawn after the horizontal line, so the shared cell (2, 2) ends up as the vertical
    // character.
    ASSERT_EQ(mvwvline_set(win, 0, 2, WACS_D_VLINE, 3), OK);
    EXPECT_EQ(row_text(win, 0), u"\u250C\u2500\u2551");
    EXPECT_EQ(row_text(win, 2), u"\u2501\u2501\u2551");
    EXPECT_EQ(win->scrollok, 1) << "the window still scrolls";
    delwin(win);
}

TEST_F(TextOutput, LinesStopAtTheEdgeAndRefuseCursorCharacters)
{
    WINDOW *win = newwin(4, 10, 0, 0);
    ASSERT_EQ(mvwhline_set(win, 0, 0, WACS_HLINE, 1000), OK);
    EXPECT_EQ(row_text(win, 0), std::u16string(10, u'\u2500'));
    EXPECT_EQ(win->y, 0);
    EXPECT_EQ(win->x, 0);
    // Of the five cells asked for, rows 1 to 3 are all that fit.
    ASSERT_EQ(mvwvline(win, 1, 9, '#', 5), OK);
    EXPECT_EQ(window_cell(win, 3, 9).chars[0], '#');
    EXPECT_EQ(win->y, 1);
    // Tab and newline move the cursor rather than fill a cell, so neither can form a line.
    EXPECT_EQ(whline(win, '\t', 3), ERR);
    cchar_t newline{};
    setcchar(&newline, L"\n", 0, 0, nullptr);
    EXPECT_EQ(wvline_set(win, &newline, 2), ERR);
    delwin(win);
}

} // namespace
