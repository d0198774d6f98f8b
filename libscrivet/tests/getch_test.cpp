// Key input: push-back, the read conventions, time-outs, remapped codes, input modes,
// mouse bindings and wake-ups.
#include "recording_backend.h"
#include "window.h"

namespace {

using KeyInput = recorded_screen;

TEST_F(KeyInput, PushedBackValueComesFirstWithoutAskingTheBackEnd)
{
    ASSERT_EQ(ungetch('a'), OK);
    EXPECT_EQ(ungetch('b'), ERR); // one slot, the first value kept
    EXPECT_EQ(getch(), 'a');
    // An empty list of time-outs shows that the back end was never asked for a key.
    EXPECT_TRUE(recorder.key_timeouts.empty());

    ASSERT_EQ(ungetch(KEY_UP), OK);
    wint_t key = 0;
    // The slot holds a bare value, so a pushed-back key code is reported as OK here, not as
    // KEY_CODE_YES.
    EXPECT_EQ(get_wch(&key), OK);
    EXPECT_EQ(key, static_cast<wint_t>(KEY_UP));
    // A pushed-back key read through getch is the key, not the wide-character stand-in.
    ungetch(KEY_UP);
    EXPECT_EQ(getch(), KEY_UP);
    // Only the low 16 bits are kept.
    unget_wch(static_cast<wchar_t>(0x1F600));
    EXPECT_EQ(get_wch(&key), OK);
    EXPECT_EQ(key, 0xF600u);
}

struct getch_case {
    // A code point comes as it is, a key code with KEY_BIAS added, so that the two cannot be
    // confused.
    int from_back_end;
    int result;
};
// 0x00e9 fits in a byte and is returned unchanged, while 0x0416 does not and becomes 148. Several
// codes are remapped on the way: 0x345 and 0x347 both end up as KEY_B2, and a modifier such as
// KEY_SHIFT is kept while the key below it is replaced.
constexpr getch_case getch_cases[] = {
    {0x00e9, 233},
    {0x0416, 148},
    {KEY_BIAS + 0x1341, 0x1341},              // Alt+Up
    {KEY_BIAS + 0x2348, KEY_CTRL | KEY_HOME}, // Ctrl with ESC [ H
    {KEY_BIAS + 0x36b, KEY_NUMPLUS},
    {KEY_BIAS + 0x10f, KEY_F5},
    {KEY_BIAS + KEY_SHIFT + 0x346, KEY_SHIFT | KEY_END},
    {KEY_BIAS + 0x345, KEY_B2},
    {KEY_BIAS + 0x347, KEY_B2},
    {KEY_BIAS + KEY_NOKEY, ERR},
    {KEY_BIAS + KEY_RESIZE, KEY_RESIZE},
    {-7, KEY_INVALID}, // nothing a back end may give
};

TEST_F(KeyInput, WgetchFollowsTheCursesConventions)
{
    for (const getch_case &c : getch_cases) {
        SCOPED_TRACE(c.from_back_end);
        recorder.keys = {c.from_back_end};
        EXPECT_EQ(getch(), c.result);
    }
}

TEST_F(KeyInput, WideReadsTellCodePointsFromKeyCodes)
{
    // Unlike a pushed-back value, a code point from the back end is not cut to 16 bits.
    recorder.keys = {0x1F600, KEY_BIAS + KEY_LEFT, KEY_BIAS + KEY_NOKEY};
    wint_t key = 0;
    EXPECT_EQ(get_wch(&key), OK);
    EXPECT_EQ(key, 0x1F600u);
    EXPECT_EQ(get_wch(&key), KEY_CODE_YES);
    EXPECT_EQ(key, static_cast<wint_t>(KEY_LEFT));
    EXPECT_EQ(get_wch(&key), ERR);
    EXPECT_EQ(key, static_cast<wint_t>(KEY_LEFT)); // unchanged
}

TEST_F(KeyInput, TimeOutsReachTheBackEndUnchanged)
{
    // One key for each of the six reads below, so that none of them runs out of input.
    recorder.keys = {'a', 'b', 'c', 'd', 'e', 'f'};
    getch();
    wtimeout(stdscr, 250);
    getch();
    nodelay(stdscr, 1);
    getch();
    // Three tenths of a second become 300 milliseconds and take the place of the 0 from nodelay.
    halfdelay(3);
    getch();
    // The next read waits with -1, without limit: neither the 300 nor the earlier settings of the
    // window come back.
    nocbreak();
    getch();
    wint_t key;
    // This call passes its own time-out and ignores the window's.
    timeout_get_wch(1200, &key);
    EXPECT_EQ(recorder.key_timeouts, (std::vector<int>{-1, 250, 0, 300, -1, 1200}));
}

TEST_F(KeyInput, WgetchRefreshesBeforeWaiting)
{
    WINDOW *win = newwin(1, 4, 3, 3);
    mvwaddstr(win, 0, 0, "w");
    recorder.keys = {'k'};
    EXPECT_EQ(wgetch(win), 'k');
    // The cell is sent at its screen position: window cell (0, 0) plus the window's origin (3, 3).
    EXPECT_EQ(recorder.updates, (std::vector<cell_update>{{3, 3, 'w', 7}}));
    EXPECT_EQ(mvwgetch(win, 1, 0), ERR); // outside: no wait
    // Still one, from the first wgetch: the failed move ended the second before the back end was
    // asked.
    EXPECT_EQ(recorder.key_timeouts.size(), 1u);
    delwin(win);
}

TEST_F(KeyInput, MouseBindingsFollowWhich)
{
    wset_mouse_event(stdscr, scrivet_mbutton_left, 13, OK);
    EXPECT_EQ(stdscr->current_bindings[scrivet_mbutton_left], 13);
    // The last argument tells how to store the key: OK keeps the plain value, KEY_CODE_YES adds
    // KEY_BIAS, and -1 takes the binding away whatever the key is.
    wset_mouse_event(stdscr, scrivet_mbutton_left, KEY_ESCAPE, KEY_CODE_YES);
    EXPECT_EQ(stdscr->current_bindings[scrivet_mbutton_left], KEY_BIAS + KEY_ESCAPE);
    wset_mouse_event(stdscr, scrivet_mbutton_left, 0x12345, OK); // low 16 bits only
    EXPECT_EQ(stdscr->current_bindings[scrivet_mbutton_left], 0x2345);
    wset_mouse_event(stdscr, scrivet_mbutton_left, 13, -1);
    EXPECT_EQ(stdscr->current_bindings[scrivet_mbutton_left], -1);
}

TEST_F(KeyInput, ModesAndWakeUpsGoToTheInputBackEnd)
{
    // Only raw turns the raw signals on; cbreak and noraw both send 0. The log is compared whole,
    // so each call must produce exactly one event, in this order.
    raw();
    cbreak();
    noraw();
    scrivet_enable_mouse(1);
    scrivet_signal_getch();
    scrivet_watch_fd(7);
    scrivet_unwatch_fd(7);
    const std::vector<std::string> expected = {"rawsignals 1",    "rawsignals 0", "rawsignals 0",
                                               "activatemouse 1", "signal_getch", "watch_fd 7 1",
                                               "watch_fd 7 0"};
    EXPECT_EQ(recorder.events, expected);
}

} // namespace
