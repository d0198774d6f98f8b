#pragma once
// The message window: messages laid out word by word and coloured by channel, --More-- and
// --Tab!-- so that no message scrolls away unread, fading, and the message history.

#include <string>
#include <vector>

#include "zandrel_types.h"

// Which prompt a message window shows.
enum moreforce { mf_nomore = 0, mf_more = 1, mf_tab = 2 };

// Slot win_print_message.
void curses_print_message(msg_channel msgc, const char *text);
// A prompt line that curses_clear_temp_messages removes again.
void curses_temp_message(const char *text);
void curses_clear_temp_messages();

// Before a key is read: shows all pending text, with --More-- where it does not fit.
void draw_messages_prekey(bool room_for_more);
// Shows what fits of the pending text without waiting for a key.
void draw_messages_nowait();
// After a command key: what the window shows has been seen.
void draw_messages_postkey();
// Before a dialog in the message area, and before a popup covers the window.
void fresh_message_line();
void draw_messages_precover();
void force_more(bool require_tab = false);
void redraw_messages();

// Keeps the newest lines_to_keep line numbers; 0 also drops the pending text.
void discard_message_history(int lines_to_keep);
// Lays the whole history out again for the window's width; reverse turns its order round.
void reconstruct_message_history(bool reverse);
// The previous-messages command.
void doprev_message();

// text broken into lines of at most width characters, at white space where there is some
// from column 20 on.
std::vector<std::string> wrap_text(int width, const std::string &text);

// The colour of a channel (0 to 15) and the prompt it forces.
struct channel_style {
    int colour; // 0: none listed
    bool force_more, force_tab;
};
channel_style channel_color(int channel);

// One line piece of the history, for the history drawing and its tests.
struct message_chunk {
    std::string message;
    unsigned x, y;
    msg_channel channel;
    bool seen;
    bool end_of_message;
    bool hard_cut; // the message goes on inside this word on the next line
};
std::vector<message_chunk> message_history();
// The popup of every history line, as wide as the message window; from_newest starts it
// scrolled to the newest line.
void show_message_history_popup(const std::vector<message_chunk> &history, int width,
                                bool from_newest);
