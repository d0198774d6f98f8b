// Text menus: placement by hint, columns from tab-separated captions, drawing and the key
// loop. Object menus are in menu_obj.cpp, the shared scrolling in menu_scroll.cpp.
#include "menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "clientstate.h"
#include "frame.h"
#include "keywait.h"
#include "layout.h"
#include "menu_draw.h"
#include "menulist.h"
#include "messages.h"
#include "options.h"
#include "screen.h"

namespace {

struct text_menu {
    win_menu menu{};
    std::vector<zd_menuitem> given; // as the caller made them
    std::vector<zd_menuitem> items; // the rows laid out for the screen
    std::vector<size_t> source;     // the given item of each row
    std::vector<zd_bool> selected;  // one flag per row
    int colwidth[max_menu_columns] = {};
    menu_changefn changefn = nullptr;
};

text_menu *menu_of(gamewin *gw) { return popup_state<text_menu>(gw); }

// The caption's columns; the last one keeps any further tabs.
std::vector<std::string_view> split_columns(const char *caption)
{
    std::vector<std::string_view> columns;
    std::string_view rest = caption;
    while (columns.size() + 1 < max_menu_columns) {
        const size_t tab = rest.find('\t');
        if (tab == std::string_view::npos)
            break;
        columns.push_back(rest.substr(0, tab));
        rest.remove_prefix(tab + 1);
    }
    columns.push_back(rest);
    return columns;
}

int indent_of(const zd_menuitem &item) { return 2 * static_cast<int>(std::min(item.level, 100u)); }

bool is_selectable(const zd_menuitem &item) { return item.role == MI_NORMAL && item.id != 0; }

void place_columns(text_menu *tm)
{
    win_menu &m = tm->menu;
    m.colpos[0] = 0;
    for (int c = 1; c <= m.maxcol; c++)
        m.colpos[c] = m.colpos[c - 1] + tm->colwidth[c - 1] + 1;
}

void layout_menu(text_menu *tm)
{
    win_menu &m = tm->menu;
    const bool selecting = m.how != PICK_NONE;
    int plain_width = 0;
    m.maxcol = 0;
    std::fill(std::begin(tm->colwidth), std::end(tm->colwidth), 0);
    for (const zd_menuitem &item : tm->given) {
        const std::vector<std::string_view> columns = split_columns(item.caption);
        const int indent = indent_of(item);
        m.maxcol = std::max(m.maxcol, static_cast<int>(columns.size()) - 1);
        // A row of one column (a heading, say) spans the columns of the others.
        if (columns.size() == 1) {
            plain_width = std::max(plain_width, static_cast<int>(columns[0].size()) + indent +
                                                    (is_selectable(item) ? 4 : 0));
            continue;
        }
        for (size_t c = 0; c < columns.size(); c++) {
            int width = text_columns(columns[c]);
            if (c == 0)
                width += indent + (selecting ? 4 : 0);
            tm->colwidth[c] = std::max(tm->colwidth[c], width);
        }
    }
    place_columns(tm);
    m.scroll.wanted_width = std::max(plain_width, m.colpos[m.maxcol] + tm->colwidth[m.maxcol]);
    m.scroll.linecount = m.scroll.maxlinecount = static_cast<int>(tm->given.size());
}

// Columns wider together than the laid-out menu give up the room from the widest one, so
// that the short columns (keys, values) show whole. The column narrowed, or -1.
int fit_columns(text_menu *tm)
{
    win_menu &m = tm->menu;
    const int overflow = m.colpos[m.maxcol] + tm->colwidth[m.maxcol] - m.scroll.innerwidth;
    int *widest = std::max_element(tm->colwidth, tm->colwidth + m.maxcol + 1);
    if (m.maxcol == 0 || overflow <= 0)
        return -1;
    *widest = std::max(*widest - overflow, 1);
    place_columns(tm);
    return static_cast<int>(widest - tm->colwidth);
}

// The columns of a row's letter, which its first column follows.
int letter_width(const win_menu &m, const zd_menuitem &item)
{
    return m.how != PICK_NONE && item.role == MI_NORMAL && item.accel ? 4 : 0;
}

// The given item as rows: text too long for its room goes on in text rows below under its
// first part, so that neither it nor the columns after it are cut. That is the narrowed
// column of a row of columns, or the whole of a text row wider than the menu.
std::vector<zd_menuitem> item_rows(const text_menu *tm, const zd_menuitem &item, int column)
{
    const win_menu &m = tm->menu;
    const std::vector<std::string_view> columns = split_columns(item.caption);
    const bool text_row = columns.size() == 1 && item.role == MI_TEXT;
    if (text_row)
        column = 0;
    else if (column < 0 || static_cast<size_t>(column) >= columns.size() || columns.size() == 1)
        return {item};
    // The first column's room is less the indent and the letter.
    const int letter = column == 0 ? letter_width(m, item) : 0;
    const int room = column == 0 ? (text_row ? m.scroll.innerwidth : tm->colwidth[0]) -
                                       indent_of(item) - (text_row ? 0 : letter)
                                 : tm->colwidth[column];
    const std::string_view text = columns[static_cast<size_t>(column)];
    if (text_columns(text) <= room)
        return {item};
    const std::vector<std::string> lines = wrap_text(room, std::string(text));
    const std::string caption = item.caption;
    const size_t at = static_cast<size_t>(text.data() - item.caption);
    // Rows below take the column's place: past the tabs, or past the first row's letter.
    const std::string lead = column > 0 ? std::string(static_cast<size_t>(column), '\t')
                                        : std::string(static_cast<size_t>(letter), ' ');
    std::vector<zd_menuitem> rows(lines.size(), zd_menuitem{});
    rows[0] = item;
    snprintf(rows[0].caption, sizeof rows[0].caption, "%s",
             (caption.substr(0, at) + lines[0] + caption.substr(at + text.size())).c_str());
    for (size_t i = 1; i < lines.size(); i++) {
        rows[i].role = item.role == MI_HEADING ? MI_HEADING : MI_TEXT;
        rows[i].level = item.level;
        snprintf(rows[i].caption, sizeof rows[i].caption, "%s", (lead + lines[i]).c_str());
    }
    return rows;
}

// The rows for the screen as it is now, from the given items; the choices made so far and
// the item at the top stay.
void lay_out_rows(text_menu *tm, int narrowed)
{
    std::vector<zd_bool> chosen(tm->given.size(), 0);
    for (size_t r = 0; r < tm->items.size(); r++)
        chosen[tm->source[r]] |= tm->selected[r];
    win_scrollable &s = tm->menu.scroll;
    const int last_row = static_cast<int>(tm->items.size()) - 1;
    const size_t top = tm->items.empty()
                           ? 0
                           : tm->source[static_cast<size_t>(std::clamp(s.offset, 0, last_row))];
    tm->items.clear();
    tm->source.clear();
    tm->selected.clear();
    for (size_t i = 0; i < tm->given.size(); i++) {
        if (i == top)
            s.offset = static_cast<int>(tm->items.size());
        const std::vector<zd_menuitem> rows = item_rows(tm, tm->given[i], narrowed);
        for (size_t k = 0; k < rows.size(); k++) {
            tm->items.push_back(rows[k]);
            tm->source.push_back(i);
            tm->selected.push_back(k == 0 ? chosen[i] : 0);
        }
    }
    tm->menu.items = tm->items.data();
    tm->menu.selected = tm->selected.data();
    s.linecount = s.maxlinecount = static_cast<int>(tm->items.size());
}

// Columns, size and rows for the screen as it is now: at opening and at every resize.
void lay_out(text_menu *tm)
{
    win_scrollable &s = tm->menu.scroll;
    layout_menu(tm);
    layout_scrollable(&s);
    lay_out_rows(tm, fit_columns(tm));
    layout_scrollable(&s); // the height of the wrapped rows
}

void draw_menu_row(text_menu *tm, WINDOW *win, int y, int index)
{
    const win_menu &m = tm->menu;
    const zd_menuitem &item = tm->items[static_cast<size_t>(index)];
    const int indent = indent_of(item);
    int x = indent;
    if (item.role == MI_HEADING)
        wattron(win, static_cast<attr_t>(settings.menu_headings));
    if (m.how != PICK_NONE && item.role == MI_NORMAL && item.accel) {
        wset_mouse_event(win, scrivet_mbutton_left, static_cast<unsigned char>(item.accel), 0);
        mvwprintw(win, y, x, "%c %c ", item.accel, tm->selected[static_cast<size_t>(index)] ? '+' : '-');
        wset_mouse_event(win, scrivet_mbutton_left, 0, -1);
        x += 4;
    }
    const std::vector<std::string_view> columns = split_columns(item.caption);
    for (size_t c = 0; c < columns.size(); c++) {
        const int start = c == 0 ? x : m.colpos[c];
        const bool last = static_cast<int>(c) == m.maxcol || columns.size() == 1;
        const int end = last ? m.scroll.innerwidth : m.colpos[c] + tm->colwidth[c];
        draw_text_cut(win, y, start, columns[c], end - start);
    }
    wattrset(win, A_NORMAL);
}

void draw_menu(gamewin *gw)
{
    text_menu *tm = menu_of(gw);
    const win_scrollable &s = tm->menu.scroll;
    draw_popup_frame(gw->win, s);
    WINDOW *inner = gw->win2;
    if (inner) {
        bind_wheel_keys(inner);
        werase(inner);
        const int last = std::min(s.offset + s.innerheight, s.linecount);
        for (int i = s.offset; i < last; i++)
            draw_menu_row(tm, inner, i - s.offset, i);
    }
    draw_scrollbar(gw->win, &s);
    wnoutrefresh(gw->win);
    if (inner)
        wnoutrefresh(inner);
}

void resize_menu(gamewin *gw)
{
    text_menu *tm = menu_of(gw);
    win_scrollable &s = tm->menu.scroll;
    s.x1 = s.y1 = 0;
    s.x2 = s.y2 = -1;
    lay_out(tm); // the columns a smaller screen narrowed widen again
    place_scrollable(gw, &s);
    s.offset = std::clamp(s.offset, 0, std::max(s.linecount - s.innerheight, 0));
}

// The hook sees the items as given and may rewrite the one chosen: one it keeps unselected
// is laid out again whole, and stays so through every later resize.
bool allow_change(gamewin *gw, text_menu *tm, int row)
{
    win_menu &m = tm->menu;
    m.items = tm->given.data();
    const bool allowed = tm->changefn(&m, static_cast<int>(tm->source[static_cast<size_t>(row)]));
    m.items = tm->items.data();
    if (!allowed)
        resize_menu(gw);
    return allowed;
}

// The item the key picks: visible letters first, then visible group letters, then any
// letter of a list longer than the window (scrolled into view); -1 for none.
int find_accelerator(text_menu *tm, int key)
{
    win_scrollable &s = tm->menu.scroll;
    const int last = std::min(s.offset + s.innerheight, s.linecount);
    for (int pass = 0; pass < 2; pass++)
        for (int i = s.offset; i < last; i++) {
            const zd_menuitem &item = tm->items[static_cast<size_t>(i)];
            if (is_selectable(item) && (pass == 0 ? item.accel : item.group_accel) == key)
                return i;
        }
    if (s.linecount <= s.innerheight)
        return -1;
    for (int i = 0; i < s.linecount; i++)
        if (is_selectable(tm->items[static_cast<size_t>(i)]) &&
            tm->items[static_cast<size_t>(i)].accel == key) {
            scroll_onscreen(&s, i);
            return i;
        }
    return -1;
}

// Runs the keys until the menu is answered: the answer count (-1 cancelled, -2 signal).
int run_menu_keys(gamewin *gw, text_menu *tm, std::vector<int> &ids)
{
    win_menu &m = tm->menu;
    for (;;) {
        draw_menu(gw);
        doupdate();
        const int key = zd_wgetch(gw->win, krc_menu);
        bool done = false;
        if (scroll_using_key(&m.scroll, key, &done)) {
            if (!done)
                continue;
        } else if (key == 27 || key == KEY_ESCAPE) {
            return -1;
        } else if (key == KEY_SIGNAL) {
            return -2;
        } else if (key == '-') {
            std::fill(tm->selected.begin(), tm->selected.end(), 0);
        } else if (key == '.' && m.how == PICK_ANY) {
            for (size_t i = 0; i < tm->items.size(); i++)
                if (tm->items[i].role == MI_NORMAL)
                    tm->selected[i] = 1;
        } else if (key == ':') {
            if (const int row = search_rows(tm->items); row >= 0)
                scroll_onscreen(&m.scroll, row);
        } else if (m.how == PICK_LETTER && key < 128 && ascii_letter_index(key) > 0) {
            ids.assign(1, ascii_letter_index(key));
            return 1;
        } else if (m.how != PICK_NONE && key > 0 && key < 256) {
            const int index = find_accelerator(tm, key);
            if (index < 0 || (tm->changefn && !allow_change(gw, tm, index)))
                continue;
            tm->selected[static_cast<size_t>(index)] ^= 1;
            done = m.how == PICK_ONE;
        }
        if (done)
            break;
    }
    ids.clear();
    for (size_t i = 0; i < tm->items.size(); i++)
        if (tm->selected[i])
            ids.push_back(tm->items[i].id);
    return static_cast<int>(ids.size());
}

} // namespace

void curses_display_menu_core(zd_menulist *menu, const char *title, int how, void *callbackarg,
                              menu_callback callback, int x1, int y1, int x2, int y2,
                              bool bottom, menu_changefn changefn, bool dismissable)
{
    if (no_room_for_menu()) {
        dealloc_menulist(menu);
        callback(nullptr, -1, callbackarg);
        return;
    }
    text_menu tm;
    tm.given.assign(menu->items, menu->items + menu->icount);
    dealloc_menulist(menu);
    assign_menu_accelerators(tm.given.data(), static_cast<int>(tm.given.size()));
    tm.changefn = changefn;
    tm.menu.how = how;
    win_scrollable &s = tm.menu.scroll;
    s.title = title;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.dismissable = dismissable && how != PICK_ONE ? 2 : 1;
    const bool old_cursor = zd_curs_set(false);
    gamewin *gw = open_state_popup(&tm, draw_menu, resize_menu);
    lay_out(&tm);
    place_scrollable(gw, &s);
    if (bottom)
        s.offset = std::max(s.linecount - s.innerheight, 0);

    std::vector<int> ids;
    const int count = run_menu_keys(gw, &tm, ids);
    close_state_popup(gw);
    zd_curs_set(old_cursor);
    callback(ids.data(), count, callbackarg);
}

void curses_display_menu(zd_menulist *menu, const char *title, int how, int hint,
                         void *callbackarg, menu_callback callback)
{
    draw_messages_precover();
    redraw_popup_windows();
    const bool ingame = ui_flags.ingame;
    const bool sidebar_shown = ingame && sidebar && ui_flags.sidebarwidth > 0;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1; // centred on the screen
    switch (hint) {
    case PLHINT_URGENT:
        ui_flags.in_zero_time_command = true;
        if (ingame && !sidebar_shown)
            x1 = -1, y2 = 0;
        break;
    case PLHINT_ONELINER:
        // Only the message rows; with a sidebar, the area left of it.
        if (ingame) {
            y2 = ui_flags.msgheight;
            if (sidebar_shown)
                x2 = COLS - ui_flags.sidebarwidth;
        }
        break;
    case PLHINT_CONTAINER:
    case PLHINT_INVENTORY:
        if (sidebar_shown)
            x1 = COLS - ui_flags.sidebarwidth;
        else if (!ingame)
            x1 = COLS - 64;
        else
            x1 = -1, y2 = 0;
        break;
    default:
        if (ingame && !sidebar_shown)
            x1 = -1, y2 = 0;
        break;
    }
    curses_display_menu_core(menu, title, how, callbackarg, callback, x1, y1, x2, y2, false,
                             nullptr, true);
}

void curses_menu_callback(const int *results, int nresults, void *arg)
{
    int *chosen = static_cast<int *>(arg);
    if (nresults == -2 && ui_flags.ingame)
        scrivet_signal_getch();
    if (nresults <= 0)
        chosen[0] = MENU_CANCELLED;
    else
        std::copy(results, results + nresults, chosen);
}
