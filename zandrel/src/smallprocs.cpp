// The small window callbacks.
#include "smallprocs.h"

#include <cstdio>
#include <cstring>

#include "dialog.h"
#include "keyreq.h"
#include "layout.h"
#include "map.h"
#include "menu.h"
#include "menulist.h"
#include "messages.h"
#include "options.h"
#include "plat.h"
#include "scrivet.h"

namespace {

constexpr int long_text_width = 75;
constexpr int tab_width = 8;
constexpr int64_t delay_us = 45000;

} // namespace

std::string expand_tabs(std::string_view line)
{
    std::string out;
    for (const char c : line) {
        if (c != '\t') {
            out += c;
            continue;
        }
        // The length of out serves as the column. The loop body runs before the test, so a tab
        // adds at least one space: "ab" and a tab give 6 spaces, and a tab at column 8 gives 8.
        do
            out += ' ';
        while (out.size() % tab_width != 0);
    }
    return out;
}

void curses_pause(zd_pause_reason reason)
{
    doupdate();
    if (reason == P_MESSAGE && msgwin) {
        force_more();
        return;
    }
    if (mapwin) {
        draw_messages_prekey(false);
        // A signal that ends the wait is passed on through scrivet_signal_getch, the same call
        // that curses_server_cancel makes.
        if (get_map_key(false, true, krc_pause_map) == KEY_SIGNAL)
            scrivet_signal_getch();
    }
}

void curses_delay_output()
{
    if (settings.animation != ANIM_ALL && settings.animation != ANIM_SLOW)
        return;
    // The queued drawing must reach the terminal before the sleep, or the animation step would not
    // be seen during it.
    doupdate();
    plat_sleep_us(delay_us);
}

// Lines of any length are expanded and wrapped whole: there is no fixed line buffer.
void curses_display_buffer(const char *text, zd_bool)
{
    zd_menulist menu;
    init_menulist(&menu);
    std::string_view rest = text ? text : "";
    for (;;) {
        const size_t end = rest.find('\n');
        for (const std::string &piece : wrap_text(long_text_width, expand_tabs(rest.substr(0, end))))
            add_menu_txt(&menu, piece.c_str(), MI_TEXT);
        // At the last line end is npos, and substr above has already taken the whole rest. Text
        // that ends in a newline therefore passes one more, empty line to wrap_text.
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    curses_display_menu(&menu, nullptr, PICK_NONE, PLHINT_ANYWHERE, nullptr, null_menu_callback);
    dealloc_menulist(&menu);
}

void curses_raw_print(const char *text)
{
    // Leaving curses mode lets the text reach the ordinary terminal through stderr; refresh below
    // brings the screen back before the message window opens.
    endwin();
    fputs(text, stderr);
    if (!strchr(text, '\n'))
        fputc('\n', stderr);
    refresh();
    curses_msgwin(text, krc_notification);
}

void curses_load_progress(int progress)
{
    // The dialog is made at the first call and reused by later ones; if it cannot be made, the
    // progress is not shown.
    if (!loadwin)
        loadwin = newdialog(1, 18, 0, nullptr);
    if (!loadwin)
        return;
    wattrset(loadwin, A_NORMAL);
    // progress counts hundredths of a percent, so 5000 shows as about 50 %.
    mvwprintw(loadwin, 1, 2, "Loading... %6.2f%%", (progress + 0.5) / 100);
    wrefresh(loadwin);
}

void curses_server_cancel() { scrivet_signal_getch(); }
