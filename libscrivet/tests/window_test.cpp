// Window management: sizes, subwindows inside their parents, moving, resizing, copying.
#include "recording_backend.h"
#include "window.h"

#include <climits>

namespace {

using WindowManagement = recorded_screen;

TEST_F(WindowManagement, NewWindowIsBlankWithDefaults)
{
    WINDOW *win = newwin(3, 4, 2, 5);
    ASSERT_NE(win, nullptr);
    // maxy and maxx are the last valid indices, one less than the size: 3 rows give 2.
    EXPECT_EQ(win->maxy, 2);
    EXPECT_EQ(win->maxx, 3);
    EXPECT_EQ(win->stride, 4);
    EXPECT_EQ(win->timeout, -1);
    EXPECT_EQ(win->current_bindings[scrivet_mbutton_hover], -1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(char_at(win, y, x), ' ');
            EXPECT_EQ(window_cell(win, y, x).bindings[0], -1);
            EXPECT_EQ(window_region(win, y, x), nullptr);
        }
    delwin(win);

    // A size of 0 reaches from the origin to the screen's edge, here the whole screen.
    WINDOW *full = newwin(0, 0, 0, 0);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->maxy, LINES - 1);
    EXPECT_EQ(full->maxx, COLS - 1);
    delwin(full);
}

// The last case asks for 1073741823 * 4 = 4294967292 cells, about twice INT_MAX.
TEST_F(WindowManagement, ImpossibleSizesGiveNoWindow)
{
    EXPECT_EQ(newwin(-1, 5, 0, 0), nullptr);
    EXPECT_EQ(newwin(5, -1, 0, 0), nullptr);
    // The cell count would overflow the index arithmetic.
    EXPECT_EQ(newwin(INT_MAX / 2, 4, 0, 0), nullptr);
}

TEST_F(WindowManagement, SubwindowsShareCellsAndMustLieInsideTheParent)
{
    WINDOW *parent = newwin(10, 20, 3, 4);
    WINDOW *sub = subwin(parent, 2, 3, 5, 6); // screen position: parent cell (2, 2)
    // derwin takes a position relative to the parent, unlike subwin: (7, 16) plus the parent's
    // origin (3, 4) gives screen position (10, 20).
    WINDOW *der = derwin(parent, 2, 3, 7, 16);
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(der, nullptr);
    EXPECT_EQ(der->scry, 10);
    EXPECT_EQ(der->scrx, 20);
    EXPECT_EQ(parent->child, der); // newest first
    EXPECT_EQ(der->sibling, sub);

    mvwaddch(sub, 1, 2, 'q');
    // Cell (1, 2) of sub plus its origin (2, 2) in the parent is (3, 4).
    EXPECT_EQ(char_at(parent, 3, 4), 'q');
    mvwaddch(der, 0, 0, 'r');
    EXPECT_EQ(char_at(parent, 7, 16), 'r');

    EXPECT_EQ(derwin(parent, 2, 3, 9, 0), nullptr);  // one row past the bottom
    EXPECT_EQ(derwin(parent, 2, 3, 0, 18), nullptr); // one column past the right
    EXPECT_EQ(derwin(parent, 1, 1, -1, 0), nullptr);
    EXPECT_EQ(subwin(parent, 2, 2, 2, 4), nullptr); // above the parent on screen
    // Three columns from 18 would end at 20, past the parent's last column 19. From 17 they end
    // exactly on it.
    EXPECT_EQ(mvderwin(der, 8, 18), ERR);
    EXPECT_EQ(mvderwin(der, 8, 17), OK);
    // Writing after the move shows that the window now addresses the parent's cells at its new
    // origin.
    mvwaddch(der, 0, 0, 's');
    EXPECT_EQ(char_at(parent, 8, 17), 's');

    // Subwindows use the parent's cells, so they have to be deleted first. The refused call leaves
    // the parent usable.
    EXPECT_EQ(delwin(parent), ERR); // still has subwindows
    EXPECT_EQ(delwin(sub), OK);
    EXPECT_EQ(parent->child, der);
    EXPECT_EQ(der->sibling, nullptr);
    EXPECT_EQ(delwin(der), OK);
    EXPECT_EQ(delwin(parent), OK);
    EXPECT_EQ(delwin(nullptr), ERR);
}

// At row 1 the 24 rows would need a 25th screen row. Ten columns from 70 end at 79, the last one
// that fits.
TEST_F(WindowManagement, MoveMustKeepTheWindowOnScreen)
{
    WINDOW *win = newwin(24, 10, 0, 0);
    EXPECT_EQ(mvwin(win, 1, 0), ERR);
    EXPECT_EQ(mvwin(win, 0, 70), OK);
    EXPECT_EQ(win->scrx, 70);
    EXPECT_EQ(mvwin(win, 0, 71), ERR);
    EXPECT_EQ(mvwin(win, 0, -1), ERR);
    delwin(win);
}

TEST_F(WindowManagement, ResizeKeepsContentsAndResetsState)
{
    WINDOW *win = newwin(3, 3, 1, 1);
    // The text wraps into rows "abc", "def" and "ghi". Resizing keeps each cell's row and column,
    // so 'f' stays at (1, 2) although rows are now 5 wide, and "ghi" is cut off.
    mvwaddstr(win, 0, 0, "abcdefghi");
    wattrset(win, A_BOLD);
    scrollok(win, 1);
    wtimeout(win, 40);
    ASSERT_EQ(wresize(win, 2, 5), OK);
    EXPECT_EQ(win->maxy, 1);
    EXPECT_EQ(win->maxx, 4);
    EXPECT_EQ(char_at(win, 0, 0), 'a');
    EXPECT_EQ(char_at(win, 1, 2), 'f');
    EXPECT_EQ(char_at(win, 0, 3), ' ');
    // Attributes, scrolling and time-out return to a new window's values, so a caller has to set
    // them again after wresize. The screen position is kept.
    EXPECT_EQ(win->current_attr, 0u);
    EXPECT_EQ(win->scrollok, 0);
    EXPECT_EQ(win->timeout, -1);
    EXPECT_EQ(win->scry, 1);
    // Here 0 is refused, whereas newwin takes it to mean up to the edge.
    EXPECT_EQ(wresize(win, 0, 5), ERR);
    delwin(win);
}

TEST_F(WindowManagement, SubwindowCannotGrowOutOfItsParent)
{
    WINDOW *parent = newwin(6, 6, 0, 0);
    WINDOW *sub = derwin(parent, 2, 2, 3, 3);
    // Four rows from parent row 3 would end at row 6, but the last is 5. Three rows just fit.
    EXPECT_EQ(wresize(sub, 4, 2), ERR);
    EXPECT_EQ(wresize(sub, 3, 3), OK);
    EXPECT_EQ(sub->maxx, 2);
    // The region array was reallocated for the new size: every slot is addressable.
    for (int y = 0; y <= sub->maxy; ++y)
        for (int x = 0; x <= sub->maxx; ++x)
            EXPECT_EQ(window_region(sub, y, x), nullptr);
    mvwaddch(sub, 2, 2, 'z');
    EXPECT_EQ(char_at(parent, 5, 5), 'z');
    delwin(sub);
    delwin(parent);
}

TEST_F(WindowManagement, ShrinkingAParentShrinksItsSubwindowsToFit)
{
    WINDOW *parent = newwin(8, 8, 0, 0);
    WINDOW *sub = derwin(parent, 3, 3, 4, 4);
    WINDOW *inner = derwin(sub, 2, 2, 1, 1);
    mvwaddch(sub, 0, 0, 'k');
    ASSERT_EQ(wresize(parent, 6, 6), OK);
    // A subwindow steps through the parent's cells, so its stride must follow the parent's new row
    // length or its second row would land in the wrong place.
    EXPECT_EQ(sub->stride, 6);
    // From origin 4 only parent rows 4 and 5 remain, so 3 rows become 2. inner starts one row
    // further down and keeps a single row, at parent cell (5, 5).
    EXPECT_EQ(sub->maxy, 1);
    EXPECT_EQ(sub->maxx, 1);
    EXPECT_EQ(char_at(sub, 0, 0), 'k');
    EXPECT_EQ(inner->maxy, 0);
    mvwaddch(inner, 0, 0, 'm');
    EXPECT_EQ(char_at(parent, 5, 5), 'm');

    // Shrunk below a subwindow's origin, the subwindow is moved into the last cell.
    ASSERT_EQ(wresize(parent, 3, 3), OK);
    // Both nested origins now meet in parent cell (2, 2), and each window still has one cell that
    // can be written.
    mvwaddch(inner, 0, 0, 'n');
    EXPECT_EQ(char_at(parent, 2, 2), 'n');
    EXPECT_EQ(sub->maxy, 0);
    delwin(inner);
    delwin(sub);
    delwin(parent);
}

TEST_F(WindowManagement, CopyClipsAndOverlaySkipsBlanks)
{
    WINDOW *from = newwin(2, 3, 0, 0);
    WINDOW *to = newwin(3, 3, 0, 0);
    mvwaddstr(from, 0, 0, "a c");
    mvwaddstr(to, 0, 0, "xyz");
    ASSERT_EQ(overlay(from, to), OK);
    // overlay turns "xyz" into "ayc": the blank in "a c" leaves the 'y' alone. overwrite copies
    // that blank as well.
    EXPECT_EQ(char_at(to, 0, 0), 'a');
    EXPECT_EQ(char_at(to, 0, 1), 'y');
    ASSERT_EQ(overwrite(from, to), OK);
    EXPECT_EQ(char_at(to, 0, 1), ' ');
    // Source cell (0, 0) lands on (2, 1); the rest falls outside `to` and is clipped.
    mvwaddstr(to, 2, 0, "...");
    ASSERT_EQ(copywin(from, to, 0, 0, 2, 1, 5, 5, 0), OK);
    EXPECT_EQ(char_at(to, 2, 0), '.');
    EXPECT_EQ(char_at(to, 2, 1), 'a');
    EXPECT_EQ(char_at(to, 2, 2), ' ');
    // Negative source rows are clipped, not read.
    ASSERT_EQ(copywin(from, to, -1, 0, 0, 0, 2, 2, 0), OK);
    // Source row -1 pairs with target row 0 and is skipped. The pairing does not shift, so source
    // row 0 lands on target row 1.
    EXPECT_EQ(char_at(to, 1, 0), 'a');
    delwin(from);
    delwin(to);
}

TEST_F(WindowManagement, CursorSyncsUpToEveryAncestor)
{
    WINDOW *parent = newwin(10, 10, 0, 0);
    WINDOW *sub = derwin(parent, 5, 5, 2, 3);
    WINDOW *inner = derwin(sub, 2, 2, 1, 1);
    wmove(inner, 1, 1);
    wcursyncup(inner);
    // Each level adds the window's origin in its parent: (1, 1) + (1, 1) = (2, 2) in sub, then +
    // (2, 3) = (4, 5) in parent.
    EXPECT_EQ(sub->y, 2);
    EXPECT_EQ(sub->x, 2);
    EXPECT_EQ(parent->y, 4);
    EXPECT_EQ(parent->x, 5);
    // inner has rows 0 and 1 only, so a move to row 2 is refused.
    EXPECT_EQ(wmove(inner, 2, 0), ERR);
    delwin(inner);
    delwin(sub);
    delwin(parent);
}

} // namespace
