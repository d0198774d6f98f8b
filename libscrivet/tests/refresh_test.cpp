// Screen update through the recording back end: only changed cells are sent, in their
// colour; invalidation, clearing, size changes, endwin and the reading calls.
#include "libscrivet.h"
#include "recording_backend.h"

#include <algorithm>

namespace {

using ScreenUpdate = recorded_screen;

// Looks through the whole log, so it tells that something happened but not when. Tests that care
// about order compare positions or the full list.
bool has_event(const std::string &event)
{
    return std::find(recorder.events.begin(), recorder.events.end(), event) !=
           recorder.events.end();
}

TEST_F(ScreenUpdate, SendsOnlyChangedCellsOnce)
{
    mvaddstr(2, 3, "hi");
    ASSERT_EQ(refresh(), OK);
    const std::vector<cell_update> expected = {{2, 3, 'h', 7}, {2, 4, 'i', 7}};
    EXPECT_EQ(recorder.updates, expected);
    ASSERT_GE(recorder.events.size(), 2u);
    // The text ended in column 5, and the cursor is placed after the cells but before the flush.
    // The size check above keeps this index in range.
    EXPECT_EQ(recorder.events[recorder.events.size() - 2], "cursor 2 5");
    EXPECT_EQ(recorder.events.back(), "flush");

    recorder.clear_log();
    ASSERT_EQ(refresh(), OK);
    EXPECT_TRUE(recorder.updates.empty());
    // The 'h' is written again but equals what is on the screen, so only the second cell goes out.
    mvaddstr(2, 3, "ho");
    refresh();
    EXPECT_EQ(recorder.updates, (std::vector<cell_update>{{2, 4, 'o', 7}}));
}

TEST_F(ScreenUpdate, BindingsAndUnreadAttributeBitsSendNothing)
{
    mvaddch(0, 0, 'a');
    refresh();
    recorder.clear_log();
    set_mouse_event(scrivet_mbutton_left, 'a', OK);
    // This bit has no part in the colour value, so the cell looks the same as before, and the new
    // binding does not count as a change either.
    attrset(0x1000);
    mvaddch(0, 0, 'a');
    refresh();
    EXPECT_TRUE(recorder.updates.empty());
    // The new binding is live at once: mouse lookups read the wanted screen.
    EXPECT_EQ(scrivet_rhook_mousekey_from_pos(0, 0, scrivet_mbutton_left), 'a');
    EXPECT_EQ(scrivet_rhook_mousekey_from_pos(0, 1, scrivet_mbutton_left), -1);
    // 0 marks a position off the 24-row screen, while -1 marks a cell that has no binding.
    EXPECT_EQ(scrivet_rhook_mousekey_from_pos(24, 0, scrivet_mbutton_left), 0);

    // Takes effect on the wanted screen directly; no refresh is needed before the lookup.
    scrivet_clear_mouse_regions();
    EXPECT_EQ(scrivet_rhook_mousekey_from_pos(0, 0, scrivet_mbutton_left), -1);
}

TEST_F(ScreenUpdate, RedefiningAPairSendsOnlyItsCells)
{
    init_pair(3, 1, 0);
    attrset(COLOR_PAIR(3));
    mvaddch(1, 1, 'p');
    attrset(0);
    mvaddch(1, 2, 'q');
    refresh();
    recorder.clear_log();
    // Nothing is written again: the cell's colour value is worked out anew from its pair. 'q' uses
    // pair 0 and keeps its colour, so it is not sent.
    init_pair(3, 2, 0);
    refresh();
    EXPECT_EQ(recorder.updates, (std::vector<cell_update>{{1, 1, 'p', 2}}));
}

TEST_F(ScreenUpdate, ClearRedrawsFullyOnceAndSendsNoCells)
{
    mvaddstr(0, 0, "text");
    refresh();
    recorder.clear_log();
    wclear(stdscr);
    refresh();
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "fullredraw"), 1);
    // The blanked cells went through the full redraw, so none is sent again.
    EXPECT_TRUE(recorder.updates.empty());
    EXPECT_EQ(scrivet_rhook_ucs2_at(0, 0), ' ');
}

TEST_F(ScreenUpdate, WindowMustFitTheScreen)
{
    // Columns 70 to 74 fit, but rows 20 to 24 need one more than the screen has. The refresh is
    // refused as a whole, so not even the 'x' in the part that fits is copied.
    WINDOW *win = newwin(5, 5, 20, 70);
    mvwaddch(win, 0, 0, 'x');
    EXPECT_EQ(wrefresh(win), ERR);
    EXPECT_TRUE(recorder.updates.empty());
    EXPECT_EQ(scrivet_rhook_ucs2_at(20, 70), ' ');
    delwin(win);
}

TEST_F(ScreenUpdate, RedrawlnResendsUnchangedCells)
{
    WINDOW *win = newwin(2, 3, 5, 5);
    waddstr(win, "abcdef");
    wrefresh(win);
    recorder.clear_log();
    // Marks one row, starting at window row 1, which is screen row 6. The marks go to the screen
    // itself, so doupdate sends the cells without another wrefresh.
    wredrawln(win, 1, 1);
    doupdate();
    const std::vector<cell_update> expected = {{6, 5, 'd', 7}, {6, 6, 'e', 7}, {6, 7, 'f', 7}};
    EXPECT_EQ(recorder.updates, expected);
    delwin(win);
}

TEST_F(ScreenUpdate, MovingAWindowDropsItsTileRegionAndRedrawsItsCells)
{
    WINDOW *win = newwin(1, 3, 2, 2);
    waddstr(win, "abc");
    win->region = new unsigned char; // the placeholder a region has without tiles
    window_region(win, 0, 1) = win->region;
    window_region(win, 0, 2) = win->region;
    wrefresh(win);
    EXPECT_EQ(scrivet_rhook_region_at(2, 3), win->region);
    recorder.clear_log();
    // The window moves to where it already is, and the region is still dropped, from the window
    // and from the wanted screen at once. Only the two cells that belonged to it are marked, so
    // 'a' in column 2 is not sent again.
    ASSERT_EQ(mvwin(win, 2, 2), OK);
    EXPECT_EQ(win->region, nullptr);
    EXPECT_EQ(window_region(win, 0, 1), nullptr);
    EXPECT_EQ(scrivet_rhook_region_at(2, 3), nullptr);
    doupdate();
    const std::vector<cell_update> expected = {{2, 3, 'b', 7}, {2, 4, 'c', 7}};
    EXPECT_EQ(recorder.updates, expected);
    delwin(win);
}

TEST_F(ScreenUpdate, ReadingCallsTranslateTheWantedCell)
{
    cchar_t cell{};
    const wchar_t line[] = {0x2502, 0};
    // A base character with a combining accent: the UTF-8 call must return both, the code page
    // call can show neither.
    const wchar_t euro[] = {0x20AC, 0x0301, 0};
    setcchar(&cell, line, 0, 0, nullptr);
    mvadd_wch(0, 0, &cell);
    const wchar_t tree[] = {0x2663, 0};
    setcchar(&cell, euro, 0, 0, nullptr);
    mvadd_wch(0, 1, &cell);
    setcchar(&cell, tree, 0, 0, nullptr);
    mvadd_wch(1, 0, &cell);
    // Copies the cells to the wanted screen without sending them, so that the three written cells
    // still count as needing an update below.
    wnoutrefresh(stdscr);
    EXPECT_EQ(static_cast<unsigned char>(scrivet_rhook_cp437_at(0, 0)), 179);
    // -88 is the byte 0xA8 read as a signed char, the mark for a character without a place in the
    // code page and for positions off the screen.
    EXPECT_EQ(scrivet_rhook_cp437_at(0, 1), -88);
    EXPECT_EQ(scrivet_rhook_cp437_at(1, 0), '#') << "a stand-in of the code page";
    EXPECT_EQ(scrivet_rhook_cp437_at(-1, 0), -88);
    // Column 80 is one past the last. Off the screen the text calls give U+FFFD and the colour
    // call 0, so a caller gets a value rather than an error.
    EXPECT_EQ(scrivet_rhook_ucs2_at(0, 80), 0xFFFD);
    EXPECT_STREQ(scrivet_rhook_utf8_at(0, 1), "\xE2\x82\xAC\xCC\x81");
    EXPECT_STREQ(scrivet_rhook_utf8_at(99, 0), "\xEF\xBF\xBD");
    EXPECT_EQ(scrivet_rhook_needsupdate(0, 1), 1);
    EXPECT_EQ(scrivet_rhook_needsupdate(0, 2), 0);
    EXPECT_EQ(scrivet_rhook_color_at(0, 0), 7);
    EXPECT_EQ(scrivet_rhook_color_at(30, 0), 0);
    EXPECT_EQ(scrivet_rhook_region_at(0, 0), nullptr);
}

TEST_F(ScreenUpdate, SizeChangeResizesEverythingAndIgnoresEmptySizes)
{
    mvaddstr(0, 0, "keep");
    // Set after the text was written, so "keep" stays in colour 7 while the size change has an
    // attribute to reset.
    attrset(A_BOLD);
    scrivet_rhook_setsize(10, 30);
    EXPECT_EQ(LINES, 10);
    EXPECT_EQ(COLS, 30);
    // maxy and maxx are the last valid indexes, one less than the size.
    EXPECT_EQ(stdscr->maxy, 9);
    EXPECT_EQ(stdscr->maxx, 29);
    EXPECT_EQ(stdscr->current_attr, 0u);
    EXPECT_EQ(scrivet_rhook_ucs2_at(0, 29), ' ');
    EXPECT_EQ(scrivet_rhook_ucs2_at(10, 0), 0xFFFD);
    // A reported size of zero (a minimised window) keeps the old one everywhere.
    scrivet_rhook_setsize(0, 0);
    // One dimension of zero is enough for the whole size to be ignored: LINES stays 10 and does
    // not become 5.
    scrivet_rhook_setsize(5, 0);
    EXPECT_EQ(LINES, 10);
    EXPECT_EQ(COLS, 30);
    EXPECT_EQ(stdscr->maxx, 29);
    recorder.clear_log();
    // Sends 10 rows of 30 columns, 300 cells, blanks included.
    refresh();
    // All of stdscr was invalidated, so the kept text is drawn again.
    EXPECT_EQ(recorder.updates.size(), 300u);
    EXPECT_EQ(recorder.updates[0], (cell_update{0, 0, 'k', 7}));
}

TEST_F(ScreenUpdate, RefreshAfterEndwinRestartsTheBackEnds)
{
    mvaddstr(3, 3, "x");
    refresh();
    ASSERT_EQ(endwin(), OK);
    EXPECT_TRUE(isendwin());
    EXPECT_EQ(stdscr, nullptr);
    EXPECT_TRUE(has_event("exit"));
    // After endwin, initscr does not start the screen again; the refresh below does.
    EXPECT_EQ(initscr(), nullptr);
    recorder.clear_log();
    // A null window is accepted only while the screen is off, since endwin has set stdscr to null.
    // The back ends get their init before anything else.
    ASSERT_EQ(wnoutrefresh(nullptr), OK);
    EXPECT_FALSE(isendwin());
    EXPECT_EQ(recorder.events.front(), "init");
    doupdate();
    EXPECT_TRUE(has_event("fullredraw"));
    EXPECT_EQ(wnoutrefresh(nullptr), ERR); // the screen is on
}

TEST_F(ScreenUpdate, FlashShowsEveryPairReversed)
{
    init_pair(1, 2, 0);
    attrset(COLOR_PAIR(1));
    mvaddch(0, 0, 'f');
    refresh();
    recorder.clear_log();
    ASSERT_EQ(flash(), OK);
    // Pair 0 is swapped too, so every cell goes out reversed and then back.
    ASSERT_EQ(recorder.updates.size(), 2u * 24 * 80);
    // Pair 1 is 2 on 0, so reversed it is 0 on 2, which gives 2 << 5 = 64.
    EXPECT_EQ(recorder.updates.front(), (cell_update{0, 0, 'f', 2 << 5}));
    EXPECT_EQ(recorder.updates[1], (cell_update{0, 1, ' ', 0 | 7 << 5}));
    // The first pass fills entries 0 to 1919, so entry 1920 is the first cell of the pass that
    // restores the colours.
    EXPECT_EQ(recorder.updates[24 * 80], (cell_update{0, 0, 'f', 2}));
    EXPECT_TRUE(has_event("delay 500"));
}

TEST_F(ScreenUpdate, CursorBeepAndDelayReachTheBackEnd)
{
    curs_set(2);
    beep();
    delay_output(30);
    const std::vector<std::string> expected = {"cursorsize 2", "beep", "delay 30"};
    // The log is compared whole, so these calls must act at once and bring no refresh or flush of
    // their own.
    EXPECT_EQ(recorder.events, expected);
}

void size_listener(int h, int w)
{
    recorder.events.push_back("listener " + std::to_string(h) + " " + std::to_string(w));
}
void key_listener(int key) { recorder.events.push_back("heard " + std::to_string(key)); }

TEST_F(ScreenUpdate, OtherBackEndsHearKeysAndSizes)
{
    // Starting from a copy keeps the mandatory slots filled, which hooks_mark_used insists on. The
    // used mark is copied too and has to be cleared first.
    scrivet_hooks listener = recorder.table;
    listener.hook_type = scrivet_hook_type_broadcast;
    listener.hook_name = "listener";
    listener.used = 0;
    listener.resized = size_listener;
    listener.recordkeyorcodepoint = key_listener;
    listener.getkeyorcodepoint = nullptr; // not an input back end: never asked for keys
    listener.next_hook = scrivet_hook_list;
    scrivet_hook_list = &listener;
    hooks_mark_used(&listener);

    recorder.keys = {'z'};
    wint_t key = 0;
    // The key comes from the recorder, and the library passes it on to the listener as its number:
    // 'z' is 122.
    EXPECT_EQ(timeout_get_wch(-1, &key), OK);
    EXPECT_EQ(key, L'z');
    scrivet_rhook_setsize(20, 40);
    EXPECT_TRUE(has_event("heard 122"));
    EXPECT_TRUE(has_event("listener 20 40"));
    EXPECT_FALSE(has_event("resized 20 40")); // the input back end reported it itself
    // The listener is a local variable and must leave the list before it goes out of scope.
    scrivet_hook_list = listener.next_hook;
}

TEST(BackEndCheck, MissingMandatorySlotEndsWithStatusFive)
{
    // Only init is filled in, so the check gets past it and names exit as the first slot missing.
    scrivet_hooks broken{};
    broken.hook_name = "broken";
    broken.init = [](int *, int *, const char *) {};
    EXPECT_EXIT(hooks_mark_used(&broken), ::testing::ExitedWithCode(5),
                "plugin 'broken' lacks the mandatory hook 'exit'");
}

// A plain TEST without the recording fixture, so that no back end has been chosen when initscr
// runs.
TEST(BackEndCheck, InitscrBeforeTheChoiceAborts)
{
    EXPECT_DEATH(initscr(), "without first calling initialize_scrivet");
}

TEST(KeyWait, WithoutAnyBackEndGivesHangup)
{
    wint_t key = 0;
    // With nobody to ask, even a wait of 0 reports a hang-up rather than "no key", so a loop
    // reading keys has a reason to stop.
    EXPECT_EQ(timeout_get_wch(0, &key), KEY_CODE_YES);
    EXPECT_EQ(key, static_cast<wint_t>(KEY_HANGUP));
}

} // namespace
