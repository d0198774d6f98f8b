// The status window: two or three lines with the hit-point and power bars, the attributes
// and the status items, and the main frame's colour. The sidebar is in sidebar.cpp.
#include "status.h"

#include "clientstate.h"
#include "layout.h"
#include "screen.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

zd_player_info player;

namespace {

// draw_bar's format has to keep this length, 5 + 3 + 5, because bar_fill scales to it.
constexpr int bar_width = 13; // "%*d / %-*d" with widths 5 and 5
constexpr int frame_pair = 72;

struct status_colour {
    const char *item;
    int colour;
    int frame; // -1: the item leaves the frame alone
};

// clang-format off
constexpr status_colour statuscolors[] = {
//   item         colour frame
    {"Burdened",  1,     -1}, {"Stressed",  1,  -1}, {"Strained", 9,  -1},
    {"Overtaxed", 9,     -1}, {"Overloaded", 9, -1}, {"Bloated",  1,  -1},
    {"Hungry",    1,     -1}, {"Weak",      9,  11}, {"Fainting", 13, 11},
    {"Fainted",   13,    11}, {"Starved",   13, 11}, {"Melee",    7,  -1},
    {"Dig",       3,     -1}, {"Pole",      2,  -1}, {"Ranged",   2,  -1},
    {"Unarmed",   5,     -1}, {"NonWeap",   9,  -1}, {"Trice",    11, -1},
    {"Lev",       3,     -1}, {"Fly",       2,  -1}, {"Held",     1,  -1},
    {"Pit",       1,     -1}, {"Bear",      1,  -1}, {"IceB",     1,  -1},
    {"Slow",      1,     -1}, {"Web",       1,  -1}, {"Infloor",  1,  -1},
    {"Lava",      13,    13}, {"Greasy",    12, -1}, {"Blind",    12, -1},
    {"Conf",      12,    -1}, {"Lame",      12, -1}, {"Stun",     12, -1},
    {"Hallu",     12,    -1}, {"FoodPois",  13, 13}, {"Ill",      13, 13},
    {"Strangle",  13,    13}, {"Slime",     13, 13}, {"Petrify",  13, 13},
};
// clang-format on
static_assert(std::size(statuscolors) == 39);

// Finds the row by exact name, or null for an item not in the table. status_item_colour and
// frame_colour each put their own default in place of the null.
const status_colour *find_status_colour(const char *item)
{
    for (const status_colour &row : statuscolors)
        if (strcmp(row.item, item) == 0)
            return &row;
    return nullptr;
}

// The status item i of a record, cut to its 12-byte field.
std::string status_item(const zd_player_info &pi, int i)
{
    // strnlen stops at the end of the field, since a 12-character item would leave no room for a
    // terminating zero.
    return std::string(pi.statusitems[i], strnlen(pi.statusitems[i], sizeof pi.statusitems[i]));
}

int item_count(const zd_player_info &pi)
{
    // The count comes from the record, so it is held to 0 up to the array's size before it serves
    // as a loop bound.
    return std::clamp(pi.nr_items, 0, static_cast<int>(std::size(pi.statusitems)));
}

void draw_bar(WINDOW *win, int cur, int max, bool hp)
{
    char text[32];
    snprintf(text, sizeof text, "%*d / %-*d", 5, cur, 5, max);
    // The widths are minimums: a six-digit number makes the text longer than 13 characters. The
    // fill is still measured on 13, and text + fill below stays inside the string.
    const int fill = std::min(bar_fill(cur, max), static_cast<int>(strlen(text)));
    const bar_colours c = bar_colour(cur, max, hp);
    wattrset(win, curses_color_attr(c.text, 0));
    waddstr(win, hp ? "HP:" : "Pw:");
    waddch(win, '[');
    wattrset(win, curses_color_attr(c.text, c.background));
    waddnstr(win, text, fill);
    wattrset(win, curses_color_attr(c.text, 0));
    waddstr(win, text + fill);
    waddch(win, ']');
    wattrset(win, A_NORMAL);
}

void draw_hp_line(WINDOW *win, int row, int rows)
{
    wmove(win, row, 0);
    draw_bar(win, player.hp, player.hpmax, true);
    // In another form the level is labelled HD, and the experience is left out.
    const bool own_form = player.monnum == player.cur_monnum;
    // The armour number is shown turned round, so that higher is better: an ac of 3 gives Def:7
    // and -5 gives Def:15.
    wprintw(win, " Def:%d %s:%d", 10 - player.ac, own_form ? "Xp" : "HD", player.level);
    if (rows == 3 && own_form)
        wprintw(win, "(%" PRId64 ")", experience_to_next_level(player.level, player.xp));
    wprintw(win, " %.*s", static_cast<int>(sizeof player.level_desc),
            player.level_desc);
    wclrtoeol(win);
}

void draw_power_line(WINDOW *win, int row)
{
    wmove(win, row, 0);
    draw_bar(win, player.en, player.enmax, false);
    wprintw(win, " %c%d M:%d T:%d", player.coinsym ? player.coinsym : ' ', player.gold,
            player.speed, player.moves);
    // Clearing must come before the items: they are placed from the right edge leftwards, and
    // clearing after the last one would wipe those to its right.
    wclrtoeol(win);
    // end is the column just past the next item. In a window 80 wide, "Hungry" goes to column 74,
    // one column stays blank, and "Conf" after it goes to column 69.
    int end = (win->maxx + 1);
    for (int i = 0; i < item_count(player); i++) {
        const std::string item = status_item(player, i);
        end -= static_cast<int>(item.size());
        wattrset(win, curses_color_attr(status_item_colour(item.c_str()), 0));
        mvwaddstr(win, row, std::max(end, 0), item.c_str());
        end--;
    }
    wattrset(win, A_NORMAL);
}

void colour_frame()
{
    // With too few colour pairs, pair 72 does not exist and the frame keeps its colour.
    if (COLOR_PAIRS <= frame_pair)
        return;
    scrivet_color fg = COLOR_WHITE, bg = COLOR_BLACK;
    // Outside FM_PLAY the frame takes the colours of the pair used for colour 0 on 0, whatever the
    // hero's state.
    if (ui_flags.current_followmode != FM_PLAY) {
        pair_content(static_cast<scrivet_color>(PAIR_NUMBER(curses_color_attr(0, 0))), &fg, &bg);
    } else {
        fg = static_cast<scrivet_color>(frame_colour(player));
    }
    // Redefining the pair also recolours what is already on the screen in it, so the frame need
    // not be drawn again.
    init_pair(frame_pair, fg, bg);
}

void draw_name_lines(WINDOW *win, int rows)
{
    const int width = (win->maxx + 1);
    char text[128];
    // With two lines the name shares row 0 with the hit points, aligned to the right edge.
    if (rows == 2) {
        snprintf(text, sizeof text, "%.12s, %.31s", player.plname, player.rank);
        mvwaddstr(win, 0, std::max(0, width - static_cast<int>(strlen(text))), text);
        return;
    }
    const char *align = player.align == -1 ? "Chaotic" : player.align == 0 ? "Neutral" : "Lawful";
    mvwprintw(win, 0, 0, "%.12s the %s %.31s", player.plname, align, player.rank);
    wclrtoeol(win);
    const int column = std::max(0, width - (player.st == 18 ? 20 : 17));
    mvwprintw(win, 0, column, "Dx:%-2d Co:%-2d St:%-2d", player.dx, player.co, player.st);
    if (player.st == 18) {
        if (player.st_extra == 100)
            waddstr(win, "/**");
        else
            wprintw(win, "/%02d", player.st_extra);
    }
    mvwprintw(win, 1, column, "In:%-2d Wi:%-2d Ch:%-2d", player.in, player.wi, player.ch);
}

} // namespace

int bar_fill(int cur, int max)
{
    if (cur <= 0 || max <= 0)
        return 0;
    // Hit points above the maximum (or a server's odd record) fill the bar, never beyond it.
    return static_cast<int>(std::min<int64_t>(int64_t{cur} * bar_width / max, bar_width));
}

bar_colours bar_colour(int cur, int max, bool hp)
{
    const int64_t c = cur, m = max;
    // A full bar is settled first; the steps below multiply instead of dividing, so nothing is
    // rounded. With a maximum of 30, 21 to 29 fall in the first step, 11 to 20 in the second, 5 to
    // 10 in the third, and 4 or fewer in the last.
    if (c == m)
        return m <= 0 ? bar_colours{15, 7} : bar_colours{7, 7};
    if (3 * c > 2 * m)
        return hp ? bar_colours{2, 2} : bar_colours{6, 6};
    if (3 * c > m)
        return hp ? bar_colours{11, 3} : bar_colours{4, 4};
    if (7 * c > m)
        return hp ? bar_colours{1, 1} : bar_colours{5, 5};
    return hp ? bar_colours{9, 1} : bar_colours{13, 5};
}

int64_t experience_to_next_level(int level, int xp)
{
    // A level outside the game's range would shift by a negative or huge amount.
    const int l = std::clamp(level, 0, 40);
    int64_t threshold;
    // The threshold doubles with each level up to 19 and then grows by 10000000 a level: level 9
    // needs 5120, level 10 needs 10000, level 20 needs 10000000. At level 5 with 200 points the
    // result is 320 - 200 = 120; it is negative when xp is past the threshold.
    if (l < 10)
        threshold = int64_t{10} << l;
    else if (l < 20)
        threshold = int64_t{10000} << (l - 10);
    else
        threshold = int64_t{l - 19} * 10000000;
    return threshold - xp;
}

int status_item_colour(const char *item)
{
    const status_colour *row = find_status_colour(item);
    return row ? row->colour : 15;
}

int frame_colour(const zd_player_info &pi)
{
    int colour = 7;
    // There is no early exit, so the last item with a frame colour decides.
    for (int i = 0; i < item_count(pi); i++) {
        const status_colour *row = find_status_colour(status_item(pi, i).c_str());
        if (row && row->frame >= 0)
            colour = row->frame;
    }
    const int64_t hp = pi.hp, hpmax = pi.hpmax;
    // Low hit points override the items' colour. With "Weak" (11) and 5 of 30 hit points, 35 <= 30
    // fails and 15 <= 30 holds, so the frame gets 1.
    if (7 * hp <= hpmax)
        colour = 9;
    else if (3 * hp <= hpmax)
        colour = 1;
    return colour;
}

void curses_update_status(zd_player_info *pi)
{
    // The record is stored even when nothing can be drawn yet, so a later redraw_status shows it.
    if (pi)
        player = *pi;
    if (!game_is_running || !statuswin)
        return;
    const int rows = ui_flags.statusheight;
    werase(statuswin);
    if (rows >= 2) {
        const int hp_row = rows >= 3 ? 1 : 0;
        // The order matters: the hit-point and power lines clear to the end of their rows, so
        // draw_name_lines must write its right-hand text after them.
        draw_hp_line(statuswin, hp_row, rows >= 3 ? 3 : 2);
        draw_power_line(statuswin, hp_row + 1);
        colour_frame();
        draw_name_lines(statuswin, rows >= 3 ? 3 : 2);
    }
    // Puts the map window's cursor on the hero's square; a negative position leaves it where it
    // was.
    if (mapwin && player.x >= 0 && player.y >= 0)
        wmove(mapwin, player.y, player.x);
    wnoutrefresh(statuswin);
}

void redraw_status() { curses_update_status(nullptr); }
