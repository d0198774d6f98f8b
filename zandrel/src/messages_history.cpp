// The message history popup and the word wrap that boxes and the history share.
#include "messages.h"

#include "ascii.h"
#include "clientstate.h"
#include "menu.h"
#include "menulist.h"
#include "screen.h"

#include <algorithm>

void show_message_history_popup(const std::vector<message_chunk> &history, int width,
                                bool from_newest)
{
    zd_menulist menu;
    init_menulist(&menu);
    // Every row as wide as the message window, so the popup is too; the menu wraps the
    // longer lines for a screen too narrow for that frame, rather than cutting them.
    std::string line;
    for (size_t i = 0; i < history.size(); i++) {
        const message_chunk &c = history[i];
        if (line.size() < c.x)
            line.resize(c.x, ' ');
        line += c.message;
        if (i + 1 == history.size() || history[i + 1].y != c.y) {
            if (line.size() < static_cast<size_t>(std::max(width, 0)))
                line.resize(static_cast<size_t>(width), ' ');
            add_menu_txt(&menu, line.c_str(), MI_TEXT);
            line.clear();
        }
    }
    const bool zero_time = ui_flags.in_zero_time_command;
    ui_flags.in_zero_time_command = true;
    const bool cursor = zd_curs_set(false);
    curses_display_menu_core(&menu, "Previous messages", PICK_NONE, nullptr, null_menu_callback,
                             0, 0, -1, -1, from_newest, nullptr, false);
    zd_curs_set(cursor);
    ui_flags.in_zero_time_command = zero_time;
}

std::vector<std::string> wrap_text(int width, const std::string &text)
{
    const size_t w = static_cast<size_t>(std::max(width, 1));
    std::vector<std::string> lines;
    size_t at = 0;
    // Lines end at a blank no earlier than column 20, or are cut there; a column narrower
    // than that breaks at any blank, a word cut in two being worse than a short line.
    const size_t shortest = w < 20 ? 1 : 20;
    while (text.size() - at > w) {
        size_t cut = 0;
        for (size_t i = w; i >= shortest && cut == 0; i--)
            if (ascii_isspace(static_cast<unsigned char>(text[at + i])))
                cut = i;
        if (cut == 0)
            cut = w;
        lines.push_back(text.substr(at, cut));
        at += cut;
        while (at < text.size() && ascii_isspace(static_cast<unsigned char>(text[at])))
            at++;
        if (at == text.size())
            return lines;
    }
    lines.push_back(text.substr(at));
    return lines;
}
