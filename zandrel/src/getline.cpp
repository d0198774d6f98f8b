// The line editor: a dialog with the question and an underlined field that scrolls with the
// cursor, and an optional hook that completes the text after each typed character.
#include "getline.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialog.h"
#include "frame.h"
#include "gamewin.h"
#include "keywait.h"
#include "menu.h"
#include "menu_draw.h"
#include "messages.h"
#include "screen.h"

namespace {

// Runs a modal line prompt: hooked_curses_getlin wraps the question, opens the popup and hands the
// final text to the callback. In between, edited_text repeats drawing, key reading and
// getline_edit_key until a key ends the prompt. The line_editor on the stack of
// hooked_curses_getlin is shared by that loop and the popup's draw and resize functions, so a new
// layout shows the text typed so far.
constexpr int dialog_width = 79;
constexpr int query_wrap = 75;
constexpr size_t last_insert_pos = 253; // so at most 254 characters are typed at the end

struct line_editor {
    win_getline state;
    std::vector<std::string> query_lines;
    bool echo;
};

line_editor *editor_of(gamewin *gw) { return popup_state<line_editor>(gw); }

void draw_getline(gamewin *gw)
{
    const line_editor *ed = editor_of(gw);
    WINDOW *win = gw->win;
    werase(win);
    zd_window_border(win, 2);
    for (size_t i = 0; i < ed->query_lines.size(); i++)
        mvwaddstr(win, static_cast<int>(i) + 1, 2, ed->query_lines[i].c_str());
    const int field = win->maxx + 1 - 4;
    const size_t pos = ed->state.pos;
    const std::string &buf = ed->state.buf;
    // The text scrolls once the cursor would pass the column after the field. In a 79-column
    // window the field is 75 wide: at pos 75 the offset is 0, at pos 76 it is 1, and both put the
    // cursor in column 77, between field and border.
    const size_t offset =
        ed->echo && pos >= static_cast<size_t>(field) + 1 ? pos - static_cast<size_t>(field) : 0;
    const std::string shown = ed->echo ? buf.substr(std::min(offset, buf.size()))
                                       : std::string(buf.size(), '*');
    const int row = win->maxy - 1;
    wattron(win, A_UNDERLINE);
    mvwaddnstr(win, row, 2, shown.c_str(), field);
    for (int x = static_cast<int>(std::min(shown.size(), static_cast<size_t>(field))); x < field; x++)
        mvwaddch(win, row, 2 + x, ' ');
    wattroff(win, A_UNDERLINE);
    wmove(win, row, static_cast<int>(pos - offset) + 2);
}

void place_getline(gamewin *gw)
{
    const line_editor *ed = editor_of(gw);
    // Three rows beyond the question: top border, field, bottom border. A one-line question gives
    // rows 0 to 3, with the field in row 2.
    gw->win = newdialog(static_cast<int>(ed->query_lines.size()) + 3, dialog_width, 2, gw->win);
    draw_getline(gw);
}

[[noreturn]] void key_read_failed()
{
    if (errno)
        perror("wgetch");
    else
        fputs("wgetch: Unspecified Error\n", stderr);
    exit_curses_ui();
    exit(1);
}

// The text from the editor's open popup: typed, or one of the cancel texts.
std::string edited_text(line_editor *ed, gamewin *gw, getlin_hook hook, void *hookarg)
{
    bool hook_completed = false;
    for (;;) {
        draw_getline(gw);
        wrefresh(gw->win);
        // Cleared so that key_read_failed can tell a system error from a failed read that set no
        // errno.
        errno = 0;
        const int key = zd_wgetch(gw->win, krc_getlin);
        if (key == ERR)
            key_read_failed();
        if (key == 13 || key == KEY_ENTER)
            return ed->state.buf;
        if (key == 27 || key == KEY_ESCAPE || key == KEY_SIGNAL)
            return key == KEY_SIGNAL ? getline_server_cancel_text : getline_cancel_text;
        // Without echo no hook is passed on, so hidden text is taken exactly as typed.
        getline_edit_key(&ed->state, key, ed->echo ? hook : nullptr, hookarg, &hook_completed);
    }
}

std::string run_editor(line_editor *ed, getlin_hook hook, void *hookarg)
{
    gamewin *gw = open_state_popup(ed, draw_getline, place_getline);
    place_getline(gw);
    std::string text = edited_text(ed, gw, hook, hookarg);
    close_state_popup(gw);
    return text;
}

} // namespace

bool getline_edit_key(win_getline *state, int key, getlin_hook hook, void *hookarg,
                      bool *hook_completed)
{
    std::string &buf = state->buf;
    size_t &pos = state->pos;
    // 127 is Delete, not a character: it is never put into the text.
    if (key >= 32 && key <= 126) {
        if (pos > last_insert_pos)
            return false;
        // After a completion the text behind the cursor is the hook's suggestion, which the next
        // character replaces: with "pray" completed from p and the cursor at 1, typing r leaves
        // "pr" for the hook to complete anew.
        if (hook && *hook_completed)
            buf.erase(pos);
        buf.insert(pos++, 1, static_cast<char>(key));
        if (hook)
            *hook_completed = hook(state, hookarg);
        // The hook may have shortened the text, and pos must stay within it.
        pos = std::min(pos, buf.size());
        return true;
    }
    switch (key) {
    case KEY_BACKSPACE:
    case 8:
        if (pos == 0)
            return false;
        buf.erase(--pos, 1);
        return true;
    case KEY_DC:
        if (pos < buf.size())
            buf.erase(pos, 1);
        return true;
    case KEY_HOME:
        pos = 0;
        return true;
    case KEY_END:
        pos = buf.size();
        return true;
    case KEY_LEFT:
        pos -= pos > 0 ? 1 : 0;
        return true;
    case KEY_RIGHT:
        pos += pos < buf.size() ? 1 : 0;
        return true;
    default:
        return false;
    }
}

void hooked_curses_getlin(const char *query, void *callbackarg, getlin_callback callback,
                          getlin_hook hook, void *hookarg, bool echo)
{
    if (no_room_for_menu()) {
        // The callback runs here too, so a caller sees an ordinary cancel and needs no check of
        // its own.
        callback(getline_cancel_text, callbackarg);
        return;
    }
    const bool old_cursor = zd_curs_set(true);
    std::vector<std::string> query_lines = wrap_text(query_wrap, query ? query : "");
    line_editor ed{.state = {.buf = {}, .query = query, .pos = 0},
                   .query_lines = std::move(query_lines), .echo = echo};
    const std::string text = run_editor(&ed, hook, hookarg);
    // The popup is already closed; with the cursor restored as well, the callback may open a
    // prompt of its own.
    zd_curs_set(old_cursor);
    callback(text.c_str(), callbackarg);
}

void curses_getline(const char *query, void *callbackarg, getlin_callback callback)
{
    hooked_curses_getlin(query, callbackarg, callback, nullptr, nullptr, true);
}

void curses_getline_pw(const char *query, void *callbackarg, getlin_callback callback)
{
    hooked_curses_getlin(query, callbackarg, callback, nullptr, nullptr, false);
}

std::string curses_getline_text(const char *query)
{
    std::string text;
    // The callback runs before curses_getline returns, so a pointer to the local text is enough.
    curses_getline(query, &text, [](const char *line, void *arg) {
        *static_cast<std::string *>(arg) = line;
    });
    return text;
}
