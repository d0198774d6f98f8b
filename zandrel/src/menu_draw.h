#pragma once
// Drawing pieces and popup handling that the menus, boxes and line editor share.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "gamewin.h"
#include "menu.h"
#include "scrivet.h"

// The display width of UTF-8 text (its byte count when the text is not valid UTF-8).
int text_columns(std::string_view text);
// Writes at most maxcols columns of the UTF-8 text at (y, x).
void draw_text_cut(WINDOW *win, int y, int x, std::string_view text, int maxcols);
// Erases the outer window and draws the border (frames on) and the underlined title.
void draw_popup_frame(WINDOW *win, const win_scrollable &s);
// The mouse wheel over the rows scrolls them.
void bind_wheel_keys(WINDOW *inner);
// 1 to 26 for a to z, 27 to 52 for A to Z, else 0.
int ascii_letter_index(int key);

// Asks "Search:"; empty when cancelled.
std::string ask_search_text();
// Asks "Search:" and returns the first row whose caption holds the text (case matters), or -1.
template <typename Row> int search_rows(const std::vector<Row> &rows)
{
    const std::string text = ask_search_text();
    if (text.empty())
        return -1;
    for (size_t i = 0; i < rows.size(); i++)
        if (strstr(rows[i].caption, text.c_str()))
            return static_cast<int>(i);
    return -1;
}

// A popup in the popup list whose extra bytes point at its owner's state, which outlives it.
gamewin *open_state_popup(void *state, void (*draw)(gamewin *), void (*resize)(gamewin *));
template <typename State> State *popup_state(gamewin *gw)
{
    return *static_cast<State **>(gamewin_extra(gw));
}
// Deletes the popup and redraws the game windows it covered.
void close_state_popup(gamewin *gw);
