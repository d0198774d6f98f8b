// The score list (from the main menu and after a game) and the tombstone of a dead hero.
#include "topten.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialog.h"
#include "menu.h"
#include "menulist.h"
#include "scrivet.h"
#include "zandrel_client.h"

namespace {

// Keeps score rows well within the 512-byte buffer of format: at 256 columns a row with fields of
// normal width takes 252.
constexpr int max_score_cols = 256;
// The width of "%4d %10d  " (4 + 1 + 10 + 2), so a wrapped second row starts under the text of the
// first.
constexpr int wrap_indent = 17;

// clang-format off
const char *const rip_txt[rip_rows] = {
    "                       __________",
    "                      /          \\",
    "                     /    REST    \\",
    "                    /      IN      \\",
    "                   /     PEACE      \\",
    "                  /                  \\",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |       1001       |",
    "                 *|     *  *  *      | *",
    "        _________)/\\\\_//(\\/(/\\)/\\//\\/|_)_______",
};
// clang-format on
constexpr int rip_name_row = 6, rip_gold_row = 7, rip_death_row = 8, rip_year_row = 12;
// The stone's inside spans columns 19 to 36. A full field of 16 starts at 28 - 8 = 20 and ends at
// 35, leaving one blank on each side.
constexpr int rip_death_rows = 4, rip_field_width = 16, rip_centre = 28;

// Writes text into row centred on the stone's middle column, over what is there.
void center(std::string &row, std::string_view text)
{
    // For "1001", 28 - 5 / 2 gives column 26. Texts longer than 56 characters would make the start
    // negative; the callers stay far below that.
    const size_t start = static_cast<size_t>(rip_centre - (static_cast<int>(text.size()) + 1) / 2);
    if (row.size() < start + text.size())
        row.resize(start + text.size(), ' ');
    row.replace(start, text.size(), text);
}

// Results longer than 511 characters are cut.
std::string format(const char *fmt, auto... args)
{
    char buf[512];
    snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

int score_cols(int cols) { return std::min(cols, max_score_cols); }

} // namespace

std::string topten_heading(int cols)
{
    const int c = score_cols(cols);
    std::string row = " No     Points   Name";
    // The heading ends at column c - 4 like the entry rows: with 80 columns it is padded to 66 and
    // the 10 characters added below make 76. That puts "Hp" and "[max]" over their values.
    row.resize(std::max(static_cast<int>(row.size()), c - 14), ' ');
    return row + " Hp [max] ";
}

std::vector<std::string> topten_entry_rows(const zd_topten_entry &entry, int cols)
{
    const int c = score_cols(cols);
    // The text column is what remains beside rank, points and hit points: 48 of 80 columns. At
    // least 1 keeps the width positive on very narrow screens.
    const int t = std::max(c - 32, 1);
    const std::string hp = entry.hp > 0 ? std::to_string(entry.hp) : "-";
    const std::string maxhp = format("[%d]", entry.maxhp);
    // The array may be filled without a terminating zero, so its size bounds the search.
    const std::string text(entry.entrytxt, strnlen(entry.entrytxt, sizeof entry.entrytxt));
    if (static_cast<int>(text.size()) <= t)
        return {format("%4d %10d  %-*s %3s %5s ", entry.rank, entry.points, t, text.c_str(),
                       hp.c_str(), maxhp.c_str())};
    // A blank at index t itself is still a good break, because the t characters before it fit. The
    // blank is dropped; without one the text is split at t and nothing is lost.
    size_t cut = text.rfind(' ', static_cast<size_t>(t));
    size_t rest = cut == std::string::npos ? static_cast<size_t>(t) : cut + 1;
    if (cut == std::string::npos)
        cut = static_cast<size_t>(t);
    else if (cut >= 5 && text.compare(cut - 5, 5, " [max") == 0)
        cut -= 5, rest = cut + 1;
    return {format("%4d %10d  %-*s", entry.rank, entry.points, c - 21, text.substr(0, cut).c_str()),
            format("%*s%-*s %3s %5s ", wrap_indent, "", t, text.substr(rest).c_str(), hp.c_str(),
                   maxhp.c_str())};
}

void show_topten(const char *player, int top, int around, bool own)
{
    int count = 0;
    char status[256] = {};
    const zd_topten_entry *entries = zdnet_get_topten(&count, status, player, top, around, own);
    if (!entries || count <= 0) {
        curses_msgwin("There are no scores to show.", krc_notification);
        return;
    }
    // Shown at once: the menu draws only its own window, and the tombstone must not stay
    // around it.
    clear();
    refresh();
    zd_menulist menu;
    init_menulist(&menu);
    if (status[0]) {
        add_menu_txt(&menu, status, MI_TEXT);
        add_menu_txt(&menu, "", MI_TEXT);
    }
    add_menu_txt(&menu, topten_heading(COLS).c_str(), MI_HEADING);
    // Both rows of a wrapped entry get the same kind, so a highlighted score stands out as a
    // whole.
    for (int i = 0; i < count; i++)
        for (const std::string &row : topten_entry_rows(entries[i], COLS))
            add_menu_txt(&menu, row.c_str(), entries[i].highlight ? MI_HEADING : MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    curses_display_menu(&menu, "Top scores:", PICK_NONE, PLHINT_ANYWHERE, nullptr,
                        null_menu_callback);
}

// Null name or killer leaves its rows blank. Each text is cut or wrapped to the field width before
// center writes it, which keeps the stone's edges intact.
std::array<std::string, rip_rows> tombstone_picture(const char *name, int gold, const char *killer,
                                                    int year)
{
    std::array<std::string, rip_rows> rows;
    std::copy(std::begin(rip_txt), std::end(rip_txt), rows.begin());
    center(rows[rip_name_row], std::string_view(name ? name : "").substr(0, rip_field_width));
    center(rows[rip_gold_row], format("%d Au", gold).substr(0, rip_field_width));
    std::string_view rest = killer ? killer : "";
    // Whatever does not fit in the four rows is dropped.
    for (int r = 0; r < rip_death_rows && !rest.empty(); r++) {
        size_t len = rest.size(), skip = 0;
        if (len > rip_field_width) {
            // Looks for the last blank at index 1 to 16; starting at 1 avoids an empty row.
            // "killed by a giant beetle" breaks at index 11, giving "killed by a" and then "giant
            // beetle". A word without a blank in reach is split after 16 characters.
            const size_t blank = rest.substr(1, rip_field_width).rfind(' ');
            len = blank == std::string_view::npos ? rip_field_width : blank + 1;
            skip = blank == std::string_view::npos ? 0 : 1;
        }
        center(rows[rip_death_row + r], rest.substr(0, len));
        rest.remove_prefix(len + skip);
    }
    center(rows[rip_year_row], format("%4d", year));
    return rows;
}

void curses_outrip(zd_menulist *lines, zd_bool tombstone, const char *name, int gold,
                   const char *killer, int, int year)
{
    clear();
    int row = 0;
    if (tombstone) {
        const auto picture = tombstone_picture(name, gold, killer, year);
        for (int i = 0; i < rip_rows; i++)
            mvaddstr(1 + i, 0, picture[i].c_str());
        // The picture fills screen rows 1 to 15, so the text starts below it with a gap.
        row = 18;
    }
    // The last screen row is kept for the prompt; lines that would reach it are not shown.
    for (int i = 0; lines && i < lines->icount && row < LINES - 1; i++)
        mvaddstr(row++, 0, lines->items[i].caption);
    mvaddstr(LINES - 1, 0, "--More--");
    // The list is released here, after its captions were drawn, so the caller must not use its
    // items afterwards.
    dealloc_menulist(lines);
    refresh();
    getch();
}
