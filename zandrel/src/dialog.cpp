// Message boxes and the key prompts: a box shows a text and reads keys until its validator
// accepts one; yes/no, key and direction questions differ only in their validators.
#include "dialog.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clientstate.h"
#include "frame.h"
#include "gamewin.h"
#include "impossible.h"
#include "keymap.h"
#include "keywait.h"
#include "layout.h"
#include "menu.h"
#include "menu_draw.h"
#include "messages.h"
#include "options.h"
#include "screen.h"

namespace {

constexpr int max_box_width = 78;
// The validators return it for KEY_SIGNAL, and it reaches the caller as an ordinary answer, so
// callers have to tell it from a typed key.
constexpr int signal_answer = 28;    // a yes/no or key answer the server withdrew
constexpr int default_answer = -2;   // the yes/no validator's "the default"
constexpr int dir_answer_bias = 2;   // direction answers are shifted past "keep waiting"
constexpr int max_direction_query = 127;
constexpr int inline_cursor_limit = 77; // past it the cursor stays on the text

struct msgbox {
    std::string text;
    std::vector<std::string> lines;
    int width, height;
    keyreq_context context;
};

msgbox *box_of(gamewin *gw) { return popup_state<msgbox>(gw); }

// The text's lines: a line end starts a new row, since drawn it would blank the rest of the
// row, right border included. A final line end adds no row.
std::vector<std::string> text_lines(const std::string &text)
{
    std::vector<std::string> lines;
    // "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a". When no line end is left, find
    // returns npos and min turns it into the text's size, which ends the loop.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void layout_msgbox(msgbox *box)
{
    const std::vector<std::string> paragraphs = text_lines(box->text);
    size_t longest = 0;
    for (const std::string &line : paragraphs)
        longest = std::max(longest, line.size());
    // Two columns of the screen stay free, but the box never plans for fewer than 5, which leaves
    // one column of text after the 4 for borders and padding. On 80 columns a line of 10
    // characters makes a box 14 wide, and one of 200 is wrapped at 74 in a box 78 wide.
    const int widest = std::min(max_box_width, std::max(stdscr->maxx + 1 - 2, 5));
    box->width = std::min(static_cast<int>(longest) + 4, widest);
    box->lines.clear();
    for (const std::string &line : paragraphs) {
        const std::vector<std::string> rows = wrap_text(box->width - 4, line);
        box->lines.insert(box->lines.end(), rows.begin(), rows.end());
        // An empty paragraph may wrap to no rows at all; the blank line is put in so that the
        // spacing of the text survives.
        if (rows.empty())
            box->lines.emplace_back();
    }
    box->height = static_cast<int>(box->lines.size()) + 2;
}

void draw_msgbox(gamewin *gw)
{
    const msgbox *box = box_of(gw);
    werase(gw->win);
    zd_window_border(gw->win, box->context == krc_notification ? 2 : 1);
    for (size_t i = 0; i < box->lines.size(); i++)
        mvwaddnstr(gw->win, static_cast<int>(i) + 1, 2, box->lines[i].c_str(), box->width - 4);
}

// Works both for the first placing, when newdialog creates the window, and for later ones, when it
// moves the old window. The text is wrapped anew each time because the width depends on the
// current screen.
void place_msgbox(gamewin *gw)
{
    msgbox *box = box_of(gw);
    layout_msgbox(box);
    gw->win = newdialog(box->height, box->width, box->context == krc_notification ? 2 : 1,
                        gw->win);
    draw_msgbox(gw);
}

// Without the lower bound, 0 would count as present, since strchr also finds the terminator.
bool has_char(const char *s, int c) { return c > 0 && c < 128 && strchr(s, c) != nullptr; }

int notice_validator(int key, void *)
{
    if (key == KEY_SIGNAL) {
        if (ui_flags.ingame)
            scrivet_signal_getch();
        return key;
    }
    if (key == KEY_UNHOVER || key > KEY_MAX)
        return -1;
    return key;
}

int keyreq_for_query(zd_query_key_flags flags)
{
    // The key contexts for the query flags must follow krc_query_key_inventory in the same order
    // as the flags. Clamping keeps an unexpected flag within that run.
    const int f = std::clamp(static_cast<int>(flags), 0, static_cast<int>(NQKF_LETTER_REASSIGNMENT));
    return krc_query_key_inventory + f;
}

char yn_question(const char *query, const char *resp, char def, bool internal)
{
    const std::string text = yn_prompt_text(query, resp, def);
    const keyreq_context context = strcmp(resp, "yn") == 0    ? krc_yn
                                   : strcmp(resp, "ynq") == 0 ? krc_ynq
                                                              : krc_yn_generic;
    yn_args args{resp, def};
    const int answer = settings.prompt_inline && !internal
                           ? curses_inline_query(text.c_str(), yn_validator, &args, true, context)
                           : curses_msgwin_generic(text.c_str(), yn_validator, &args, true, context);
    // The validator can't return def itself without knowing whether there is one; with def 0 the
    // caller gets a null character for Escape or Return when no other answer applies.
    return answer == default_answer ? def : static_cast<char>(answer);
}

} // namespace

std::string yn_prompt_text(const char *query, const char *resp, char def)
{
    // What follows an escape character in resp is accepted by yn_validator but not shown: "Eat
    // it?" with "yn\x1bq" and default 'n' reads "Eat it? [yn] (n) ".
    std::string text = std::string(query) + " [" + std::string(resp, strcspn(resp, "\x1b")) + "] ";
    if (def)
        text += std::string("(") + def + ") ";
    return text;
}

// Escape picks the most cautious answer on offer: 'q' for "ynq", 'n' for "yn", else the default.
// The signal and escape tests come before the range check, which would otherwise turn away codes
// above 128.
int yn_validator(int key, void *arg)
{
    const yn_args *yn = static_cast<yn_args *>(arg);
    if (key == KEY_SIGNAL)
        return signal_answer;
    if (key == 27 || key == KEY_ESCAPE)
        return has_char(yn->resp, 'q') ? 'q' : has_char(yn->resp, 'n') ? 'n' : default_answer;
    if (key == ' ' || key == '\r' || key == '\n')
        return default_answer;
    if (key > 128 || !has_char(yn->resp, key))
        return -1;
    return key;
}

int query_key_validator(int key, void *arg)
{
    query_key_args *q = static_cast<query_key_args *>(arg);
    if (key == KEY_SIGNAL)
        return signal_answer;
    if (key == 27 || key == KEY_ESCAPE)
        return 27;
    if (key > 128)
        return -1;
    // Digits build up the count in the caller's query_key_args and keep the prompt open: from -1,
    // typing 1 and 2 gives 1, then 12, and the next accepted key ends it. The sum is made in long
    // long and capped at INT_MAX, so a long row of digits can't overflow.
    if (q->allow_count && key >= '0' && key <= '9') {
        const long long typed = q->count < 0 ? key - '0' : q->count * 10LL + (key - '0');
        q->count = static_cast<int>(std::min<long long>(typed, INT_MAX));
        return -1;
    }
    return key;
}

int getdir_validator(int key, void *)
{
    if (key == KEY_SIGNAL)
        return DIR_SERVERCANCEL + dir_answer_bias;
    if (key == 27 || key == KEY_ESCAPE)
        return DIR_NONE + dir_answer_bias;
    const zd_direction dir = prompt_direction(key);
    // DIR_NONE here means that the key names no direction, so the prompt waits on; only the escape
    // keys above answer with DIR_NONE itself.
    return dir == DIR_NONE ? -1 : dir + dir_answer_bias;
}

WINDOW *newdialog(int height, int width, int dismissable, WINDOW *win)
{
    height = std::clamp(height, 3, std::max(LINES, 3));
    int y, x;
    // During a game the caller's width gives way to that of the message window plus the outer
    // frame. With that window at row 1, two rows high and framed, y is 1 + 1 + 1 = 3.
    if (ui_flags.ingame && msgwin) {
        fresh_message_line();
        const int outer = ui_flags.draw_outer_frame_lines ? 1 : 0;
        const int msgwidth = msgwin->maxx + 1;
        width = msgwidth >= COLS ? COLS : msgwidth + 2 * outer;
        y = msgwin->scry + msgwin->maxy + outer;
        x = 0;
    } else {
        width = std::min(width, COLS);
        y = (LINES - height) / 2;
        x = (COLS - width) / 2;
    }
    redraw_popup_windows();
    // The inner min pulls the box up until its last row fits, and the outer max then keeps the top
    // left corner on the screen. On 24 lines a box 22 high wanted at row 3 goes to row 2.
    y = std::max(0, std::min(y, LINES - height));
    x = std::max(0, std::min(x, COLS - width));
    if (win) {
        wresize(win, height, width);
        mvwin(win, y, x);
    } else {
        win = newwin(height, width, y, x);
    }
    werase(win);
    keypad(win, 1);
    meta(win, 1);
    zd_window_border(win, dismissable);
    return win;
}

int curses_msgwin_generic(const char *text, key_validator validator, void *arg, bool cursor,
                          keyreq_context context)
{
    // With no usable screen the text goes to stderr and the question is answered as if Escape had
    // been pressed. A validator must therefore accept 27 and not return -1 for it, as nothing
    // would read another key.
    if (!stdscr || isendwin()) {
        fprintf(stderr, "%s\n", text);
        return validator(27, arg);
    }
    if (no_room_for_menu())
        return validator(27, arg);
    const bool old_cursor = zd_curs_set(cursor);
    // The popup keeps a pointer to this local, so it has to be closed before the function returns.
    msgbox box{.text = text, .lines = {}, .width = 0, .height = 0, .context = context};
    gamewin *gw = open_state_popup(&box, draw_msgbox, place_msgbox);
    place_msgbox(gw);
    int answer;
    do {
        wnoutrefresh(gw->win);
        doupdate();
        answer = validator(zd_wgetch(gw->win, context), arg);
    } while (answer == -1);
    close_state_popup(gw);
    zd_curs_set(old_cursor);
    return answer;
}

int curses_msgwin(const char *text, keyreq_context context)
{
    return curses_msgwin_generic(text, notice_validator, nullptr, false, context);
}

int curses_inline_query(const char *text, key_validator validator, void *arg, bool cursor,
                        keyreq_context context)
{
    // Callers test settings.prompt_inline but not whether a message window exists, so the fallback
    // box still gets them an answer.
    if (!ui_flags.ingame || !msgwin) {
        curses_impossible(ui_flags.ingame ? "Trying to create inline query without msgwin."
                                          : "Trying to create inline query outside game.");
        return curses_msgwin_generic(text, validator, arg, cursor, context);
    }
    // The question is a temporary message, so that it is laid out and scrolled like any
    // other and leaves the history when it is answered.
    const bool old_cursor = zd_curs_set(cursor);
    curses_temp_message(text);
    draw_messages_prekey(false);
    if (msgwin->x <= inline_cursor_limit)
        wmove(msgwin, msgwin->y, std::min(msgwin->x + 1, msgwin->maxx));
    int answer;
    do {
        wrefresh(msgwin);
        answer = validator(zd_wgetch(msgwin, context), arg);
    } while (answer == -1);
    curses_clear_temp_messages();
    draw_messages_postkey();
    zd_curs_set(old_cursor);
    return answer;
}

char curses_yn_function_game(const char *query, const char *resp, char def)
{
    return yn_question(query, resp, def, false);
}

char curses_yn_function_internal(const char *query, const char *resp, char def)
{
    return yn_question(query, resp, def, true);
}

namespace {

zd_query_key_result query_key(const char *query, zd_query_key_flags flags, zd_bool allow_count,
                              bool boxed)
{
    // The count starts at -1, which tells "no digits typed" apart from a typed 0.
    query_key_args args{allow_count != 0, -1};
    const keyreq_context context = static_cast<keyreq_context>(keyreq_for_query(flags));
    const int key = boxed || !settings.prompt_inline
                        ? curses_msgwin_generic(query, query_key_validator, &args, true, context)
                        : curses_inline_query(query, query_key_validator, &args, true, context);
    return {.key = key, .count = args.count};
}

} // namespace

zd_query_key_result curses_query_key_game(const char *query, zd_query_key_flags flags,
                                          zd_bool allow_count)
{
    return query_key(query, flags, allow_count, false);
}

zd_query_key_result curses_query_key_internal(const char *query, zd_query_key_flags flags,
                                              zd_bool allow_count)
{
    return query_key(query, flags, allow_count, true);
}

zd_direction curses_getdir(const char *query, zd_bool)
{
    const std::string text = std::string(query && *query ? query : "In what direction?")
                                 .substr(0, max_direction_query);
    const int answer =
        settings.prompt_inline
            ? curses_inline_query(text.c_str(), getdir_validator, nullptr, false, krc_getdir)
            : curses_msgwin_generic(text.c_str(), getdir_validator, nullptr, false, krc_getdir);
    // Takes off the shift that getdir_validator added, so every return there must carry it.
    return static_cast<zd_direction>(answer - dir_answer_bias);
}
