// The message window: laying pending text out into history lines, the prompts that keep
// unread text from scrolling away, drawing with colours and fading, and the history's limit
// and new layout. The history popup and word wrap are in messages_history.cpp.
#include "messages.h"

#include "clientstate.h"
#include "layout.h"
#include "map.h"
#include "options.h"
#include "screen.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <optional>

namespace {

constexpr int more_bit = 0x200, tab_bit = 0x400;

// clang-format off
// Per channel: colour in bits 0-3, then the forced prompts.
constexpr std::array<int, 78> channel_colors = [] {
    std::array<int, 78> c{};
    const auto set = [&c](int colour, std::initializer_list<int> channels) {
        for (int ch : channels) c[static_cast<size_t>(ch)] = colour;
    };
    set(12, {0, 1, 2, 3, 4, 42, 62, 65, 69, 71, 72, 73, 74, 77});
    set(13, {5, 7, 8, 9, 10});
    set(10, {12, 64});
    set(11, {14, 16, 20, 21, 24, 25, 26, 39, 63});
    set(14, {15, 17, 19, 22, 46, 60, 66});
    set(15, {18, 33, 35, 47, 50, 51, 57, 58, 59});
    set(9,  {32, 37, 38, 40, 41, 45, 61});
    set(7,  {23, 27, 28, 29, 30, 31, 34, 36, 44, 48, 49, 52, 53, 54, 56, 67, 68, 70});
    c[msgc_fatal] |= tab_bit;
    c[msgc_fatalavoid] |= more_bit;
    c[msgc_discoverportal] |= more_bit;
    return c;
}();
// clang-format on

struct message_state {
    std::deque<message_chunk> history; // oldest first
    unsigned next_y = 0;               // line numbers are never reused
    std::optional<std::string> pending;
    msg_channel pending_channel = msgc_mute;
    moreforce in_more_io = mf_nomore;
    bool stopmore = false;
    int yskip = 0; // lines the window is scrolled back by
    int prev_calls = 0; // previous-message commands since the last message
};
message_state msgs;

int window_width() { return msgwin ? msgwin->maxx + 1 : std::max(ui_flags.mapwidth, 1); }
int window_height() { return msgwin ? msgwin->maxy + 1 : 0; }

unsigned last_line() { return msgs.history.empty() ? 0 : msgs.history.back().y; }
unsigned line_end(const message_chunk &c) { return c.x + static_cast<unsigned>(c.message.size()); }
bool last_line_blank() { return !msgs.history.empty() && msgs.history.back().message.empty(); }

// Whether line y is on the window (scrolled back by yskip lines).
bool line_on_window(unsigned y)
{
    const int64_t row = int64_t{window_height()} - 1 + msgs.yskip -
                        (int64_t{last_line()} - y);
    return row >= 0 && row < window_height();
}

// Lines that may still be added before unseen text would scroll off the top.
int spare_lines()
{
    const int height = window_height();
    for (const message_chunk &c : msgs.history) {
        const int64_t row = int64_t{height} - 1 - (int64_t{last_line()} - c.y);
        if (row >= 0 && !c.seen)
            return static_cast<int>(row);
    }
    return height;
}

void add_chunk(std::string text, unsigned x, unsigned y, msg_channel channel, bool end, bool hard)
{
    const bool seen = channel == msgc_reminder || channel == msgc_mute;
    msgs.history.push_back({.message = std::move(text), .x = x, .y = y, .channel = channel,
                            .seen = seen, .end_of_message = end, .hard_cut = hard});
}

void add_blank_line()
{
    add_chunk({}, 0, msgs.next_y++, msgc_mute, true, false);
}

// The piece of text that fits split columns, removed from text; hard tells whether it was cut
// inside a word.
std::string cut_piece(std::string &text, int split, bool &hard)
{
    const size_t width = static_cast<size_t>(std::max(split, 1));
    size_t blank = text.rfind(' ', width);
    size_t rest = blank == std::string::npos ? blank : text.find_first_not_of(' ', blank);
    size_t end = blank == std::string::npos ? blank : text.find_last_not_of(' ', blank);
    hard = blank == std::string::npos || rest == std::string::npos || end == std::string::npos;
    if (hard) {
        end = width - 1;
        rest = width;
    }
    std::string piece = text.substr(0, end + 1);
    text.erase(0, rest);
    return piece;
}

// Lays out as much of the pending text as the rules allow (see draw_messages_prekey).
void chunkify_pending_message(bool room_for_more, bool entire_last_line, bool even_if_no_space)
{
    const int w = window_width();
    if (w <= 7)
        room_for_more = false;
    if (settings.msghistory > 0)
        discard_message_history(settings.msghistory);
    std::string text = *msgs.pending;
    // A blank line left for a dialog takes the text when it fits there, as below; otherwise it
    // goes, so that no empty row stays before the text.
    const int blank_room = room_for_more && !even_if_no_space && spare_lines() <= 0 ? w - 10 : w;
    if (!msgs.history.empty() && last_line_blank() && msgs.history.back().x == 0 &&
        static_cast<int64_t>(text.size()) >= blank_room)
        msgs.history.pop_back();
    int spare = even_if_no_space ? INT_MAX : spare_lines();
    while (!text.empty()) {
        // A window of 10 columns or fewer still takes a character per line.
        const int split = std::max(spare >= 2 ? w : w - 10, 1);
        const int share = std::max(room_for_more && spare <= 1 ? w - 10 : w, 1);
        const bool uncut = spare <= 0 && room_for_more;
        bool hard = false;
        std::string piece = text;
        std::string rest;
        if (!uncut && spare > static_cast<int>(entire_last_line) &&
            static_cast<int64_t>(text.size()) > split) {
            rest = text;
            piece = cut_piece(rest, split, hard);
        }
        const bool last = rest.empty();
        const int64_t len = static_cast<int64_t>(piece.size());
        if (last && !msgs.history.empty() && (!msgs.history.back().seen || last_line_blank())) {
            const message_chunk &tail = msgs.history.back();
            const int64_t at = last_line_blank() ? tail.x : line_end(tail) + 2;
            if (at + len < (room_for_more && spare <= 0 ? w - 10 : w)) {
                add_chunk(std::move(piece), static_cast<unsigned>(at), tail.y,
                          msgs.pending_channel, true, false);
                text.clear();
                break;
            }
        }
        if (spare <= 0 || len > (last ? share : split))
            break; // stays pending with all that follows
        add_chunk(std::move(piece), 0, msgs.next_y++, msgs.pending_channel, last, hard);
        if (spare != INT_MAX)
            spare--;
        text = std::move(rest);
    }
    if (text.empty())
        msgs.pending.reset();
    else
        msgs.pending = text;
    if (room_for_more && !msgs.history.empty() &&
        int64_t{line_end(msgs.history.back())} + 2 > w - 8)
        add_blank_line();
}

int chunk_colour(const message_chunk &c, bool in_window)
{
    if (!settings.msgcolor)
        return 7;
    int colour;
    switch (c.channel) {
    case msgc_fatal_predone:
    case msgc_intrloss_level:
        colour = 13;
        break;
    case msgc_intrgain_level:
        colour = 10;
        break;
    case msgc_mispaste:
        colour = 7;
        break;
    default:
        colour = channel_color(c.channel).colour;
        if (colour == 0)
            colour = 2;
    }
    if (!in_window || !c.seen || settings.msgfading != MF_FADE)
        return colour;
    return colour == 7 || colour == 15 ? 8 : colour & 7;
}

void show_msgwin_core(moreforce more, WINDOW *win, int height, int width, int yskip)
{
    werase(win);
    const bool in_window = win == msgwin;
    for (auto it = msgs.history.rbegin(); it != msgs.history.rend(); ++it) {
        const int64_t row = int64_t{height} - 1 + yskip - (int64_t{last_line()} - it->y);
        if (row < 0)
            break;
        if (row >= height || it->x >= static_cast<unsigned>(width))
            continue;
        if (in_window && it->seen && settings.msgfading == MF_BLANK)
            continue;
        wattrset(win, curses_color_attr(chunk_colour(*it, in_window), 0));
        mvwaddnstr(win, static_cast<int>(row), static_cast<int>(it->x), it->message.c_str(),
                   width - static_cast<int>(it->x));
    }
    if (more != mf_nomore && width >= 8) {
        wattrset(win, curses_color_attr(7, 7));
        mvwaddstr(win, height - 1, width - 8, more == mf_tab ? "--Tab!--" : "--More--");
    }
    wattrset(win, A_NORMAL);
    wnoutrefresh(win);
}

void show_msgwin(moreforce more)
{
    if (msgwin)
        show_msgwin_core(more, msgwin, window_height(), window_width(), msgs.yskip);
}

// Waits at a prompt; see force_more.
void more_io(bool require_tab)
{
    msgs.in_more_io = require_tab ? mf_tab : mf_more;
    show_msgwin(msgs.in_more_io);
    if (require_tab || !msgs.stopmore) {
        for (;;) {
            const int key = get_map_key(false, false, require_tab ? krc_moretab : krc_more);
            if (key == KEY_SIGNAL) {
                scrivet_signal_getch(); // the server's cancel is for the prompt behind this one
                msgs.stopmore = true;
                break;
            }
            if (require_tab) {
                if (key == '\t')
                    break;
                continue;
            }
            if (key == ' ' || key == '\r' || key == '\n' || key == KEY_ENTER)
                break;
            if (key == 27 || key == KEY_ESCAPE) {
                msgs.stopmore = true;
                break;
            }
        }
    }
    draw_messages_postkey();
    msgs.in_more_io = mf_nomore;
}

bool window_holds_unseen()
{
    return std::any_of(msgs.history.begin(), msgs.history.end(), [](const message_chunk &c) {
        return !c.seen && line_on_window(c.y);
    });
}

// Lays a message out afresh with no line limit; returns the index of its first chunk.
size_t lay_out_whole(std::string text, msg_channel channel)
{
    const size_t first = msgs.history.size();
    msgs.pending = std::move(text);
    msgs.pending_channel = channel;
    chunkify_pending_message(false, false, true);
    return first;
}

} // namespace

channel_style channel_color(int channel)
{
    if (channel < 0 || channel >= static_cast<int>(channel_colors.size()))
        return {.colour = 0, .force_more = false, .force_tab = false};
    const int c = channel_colors[static_cast<size_t>(channel)];
    return {.colour = c & 15, .force_more = (c & more_bit) != 0, .force_tab = (c & tab_bit) != 0};
}

std::vector<message_chunk> message_history()
{
    return {msgs.history.begin(), msgs.history.end()};
}

void curses_print_message(msg_channel msgc, const char *text)
{
    msgs.yskip = 0;
    msgs.prev_calls = 0;
    if (!text || !*text)
        return;
    draw_messages_prekey(true);
    msgs.pending = text;
    msgs.pending_channel = msgc;
    const channel_style style = channel_color(msgc);
    const bool own_colour = msgc == msgc_fatal_predone || msgc == msgc_intrloss_level ||
                            msgc == msgc_intrgain_level || msgc == msgc_mispaste;
    if (style.colour == 0 || own_colour)
        return;
    if (style.force_tab)
        force_more(true);
    else if (style.force_more)
        force_more(false);
}

void curses_temp_message(const char *text) { curses_print_message(msgc_curprompt, text); }

void curses_clear_temp_messages()
{
    while (!msgs.history.empty() &&
           (msgs.history.back().channel == msgc_curprompt || msgs.history.back().message.empty()))
        msgs.history.pop_back();
    redraw_messages();
}

void draw_messages_prekey(bool room_for_more)
{
    // Without a window nothing can be read, so nothing waits to be.
    const bool unlimited = window_height() < 1;
    while (msgs.pending) {
        chunkify_pending_message(room_for_more, true, unlimited);
        if (msgs.pending)
            chunkify_pending_message(true, false, unlimited);
        if (msgs.pending)
            more_io(false);
    }
    show_msgwin(mf_nomore);
}

void draw_messages_nowait()
{
    const bool unlimited = window_height() < 1;
    if (msgs.pending)
        chunkify_pending_message(false, true, unlimited);
    if (msgs.pending)
        chunkify_pending_message(true, false, unlimited);
    show_msgwin(mf_nomore);
}

void draw_messages_postkey()
{
    for (message_chunk &c : msgs.history)
        if (line_on_window(c.y))
            c.seen = true;
    if (msgs.in_more_io == mf_nomore)
        msgs.stopmore = false;
    show_msgwin(msgs.in_more_io);
}

void fresh_message_line()
{
    draw_messages_prekey(false);
    // A line left blank by the dialog before (a count typed digit by digit, a dialog placed
    // again as it is typed into) serves again: a new one would stay empty in the window and
    // the history, the next message going below it.
    if (!last_line_blank()) {
        if (spare_lines() == 0)
            more_io(false);
        add_blank_line();
    }
    redraw_messages();
}

void draw_messages_precover()
{
    draw_messages_prekey(false);
    if (window_holds_unseen())
        more_io(false);
}

void force_more(bool require_tab)
{
    msgs.yskip = 0;
    draw_messages_prekey(false);
    more_io(require_tab);
}

void redraw_messages() { show_msgwin(msgs.in_more_io); }

void discard_message_history(int lines_to_keep)
{
    if (lines_to_keep <= 0) {
        msgs.history.clear();
        msgs.pending.reset();
        return;
    }
    while (!msgs.history.empty() &&
           int64_t{msgs.history.back().y} - msgs.history.front().y >= lines_to_keep)
        msgs.history.pop_front();
}

void reconstruct_message_history(bool reverse)
{
    if (msgs.pending)
        chunkify_pending_message(false, false, true);
    struct whole_message {
        std::string text;
        msg_channel channel;
        bool seen;
    };
    std::vector<whole_message> messages;
    bool open = false, previous_hard = false;
    for (const message_chunk &c : msgs.history) {
        if (!open)
            messages.push_back({.text = {}, .channel = c.channel, .seen = c.seen});
        whole_message &m = messages.back();
        // A soft cut dropped the blanks between the pieces; a hard one cut inside a word.
        if (!m.text.empty() && !c.message.empty() && !previous_hard)
            m.text += ' ';
        m.text += c.message;
        if (!c.message.empty())
            m.seen = c.seen;
        previous_hard = c.hard_cut;
        open = !c.end_of_message;
    }
    if (reverse)
        std::reverse(messages.begin(), messages.end());
    msgs.history.clear();
    for (whole_message &m : messages) {
        const size_t first = lay_out_whole(std::move(m.text), m.channel);
        // Every line of a message read before stays read, not only its last one.
        for (size_t i = first; i < msgs.history.size(); i++)
            msgs.history[i].seen = m.seen;
    }
}

void doprev_message()
{
    const bool popup = settings.msg_window == PREVMSG_FULL ||
                       settings.msg_window == PREVMSG_REVERSE ||
                       (settings.msg_window == PREVMSG_MULTI && msgs.prev_calls >= 2);
    msgs.prev_calls++;
    if (!popup) {
        msgs.yskip++;
        redraw_messages();
        return;
    }
    if (msgs.history.empty() || !basewin || basewin->maxx < 78 || basewin->maxy < 20)
        return;
    msgs.yskip = 0;
    const bool reverse = settings.msg_window == PREVMSG_REVERSE;
    if (reverse)
        reconstruct_message_history(true);
    show_message_history_popup(message_history(), window_width(), !reverse);
    if (reverse)
        reconstruct_message_history(true);
    redraw_messages();
}
