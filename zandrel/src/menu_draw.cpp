// Drawing pieces shared by the menus: UTF-8 text cut to columns, the popup's frame and title.
#include "menu_draw.h"

#include <string>
#include <vector>

#include "ascii.h"
#include "frame.h"
#include "getline.h"
#include "layout.h"
#include "options.h"
#include "utf8.h"

namespace {

// The text as wide characters; invalid UTF-8 is shown byte by byte.
std::vector<wchar_t> widen(std::string_view text)
{
    const std::string copy(text);
    std::vector<wchar_t> wide(copy.size() + 1);
    // Decoding yields at most one wide character per byte, so size plus one also has room for the
    // terminator.
    if (utf8_mbstowcs(wide.data(), copy.c_str(), wide.size()) == static_cast<size_t>(-1)) {
        // Refills the buffer from the start, one character per byte; the unsigned cast keeps bytes
        // above 127 from becoming negative.
        for (size_t i = 0; i < copy.size(); i++)
            wide[i] = static_cast<unsigned char>(copy[i]);
        wide[copy.size()] = 0;
    }
    return wide;
}

} // namespace

int text_columns(std::string_view text)
{
    const std::string copy(text);
    const int width = utf8_wcswidth(copy.c_str(), copy.size());
    // A negative width falls back to one column per byte, matching how widen lays out invalid
    // text.
    return width < 0 ? static_cast<int>(copy.size()) : width;
}

void draw_text_cut(WINDOW *win, int y, int x, std::string_view text, int maxcols)
{
    // Widths left over from a subtraction can be negative, and curses takes a count of -1 as the
    // whole string.
    if (maxcols <= 0 || text.empty())
        return;
    const std::vector<wchar_t> wide = widen(text);
    mvwaddwnstr(win, y, x, wide.data(), maxcols);
}

void draw_popup_frame(WINDOW *win, const win_scrollable &s)
{
    werase(win);
    const bool frames = settings.whichframes != FRAME_NONE;
    if (frames)
        zd_window_border(win, s.dismissable);
    if (s.title && *s.title) {
        wattron(win, A_UNDERLINE);
        // Uses the row that layout_scrollable reserved for the title in frameheight, inside the
        // border when there is one.
        draw_text_cut(win, frames ? 1 : 0, frames ? 2 : 1, s.title, s.width - 4);
        wattroff(win, A_UNDERLINE);
    }
}

void bind_wheel_keys(WINDOW *inner)
{
    wset_mouse_event(inner, scrivet_mbutton_wheelup, KEY_UP, KEY_CODE_YES);
    wset_mouse_event(inner, scrivet_mbutton_wheeldown, KEY_DOWN, KEY_CODE_YES);
}

int ascii_letter_index(int key)
{
    // For example 'c' gives 3 and 'B' gives 28, which leaves 0 free to mean no letter.
    if (ascii_islower(key))
        return key - 'a' + 1;
    if (ascii_isupper(key))
        return key - 'A' + 27;
    return 0;
}

std::string ask_search_text()
{
    const std::string text = curses_getline_text("Search:");
    return text == getline_cancel_text || text == getline_server_cancel_text ? std::string() : text;
}

gamewin *open_state_popup(void *state, void (*draw)(gamewin *), void (*resize)(gamewin *))
{
    gamewin *gw = alloc_gamewin(sizeof state, true);
    *static_cast<void **>(gamewin_extra(gw)) = state;
    gw->draw = draw;
    gw->resize = resize;
    return gw;
}

void close_state_popup(gamewin *gw)
{
    // Deletes before redrawing, so that the popup is gone when the windows under it are painted.
    delete_gamewin(gw);
    redraw_game_windows();
}
