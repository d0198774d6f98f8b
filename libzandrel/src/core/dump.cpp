// The end-of-game dump file: its name, its header, the diverted menus and
// object lists in their column layout, the latest messages and the final
// summary.

#include "dump.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "attrib.h"
#include "botl.h"
#include "display.h"
#include "encumbrance.h"
#include "end.h"
#include "files.h"
#include "gamestate.h"
#include "menulist.h"
#include "messages.h"
#include "plat.h"
#include "rng.h"
#include "role.h"
#include "topten.h"

namespace {

// With this limit a caption has at most eleven parts; further TABs stay as characters in the last
// one.
constexpr int max_caption_tabs = 10;

// The one dump that can be open at a time. A file that is not null means a dump is in progress,
// and only then does saved hold the callbacks to go back to. The name is kept here because
// begin_dump() returns a pointer into it.
struct dump_state {
    FILE *file = nullptr;
    zd_window_procs saved{};
    std::string name;
};
dump_state dump;

const char *outcome_word(int how)
{
    // Every other way to end the game counts as a death.
    return how == ESCAPED ? "escaped"
        : how == ASCENDED ? "ascended"
        : how == QUIT     ? "quit"
                          : "died";
}

std::string end_time_text()
{
    // The clock counts microseconds, while gmtime_r() takes seconds and gives UTC, so the name
    // does not depend on the local time zone.
    const time_t seconds = time_t(plat_realtime_us() / 1000000);
    struct tm parts;
    char buf[64];
    if (!gmtime_r(&seconds, &parts) || !std::strftime(buf, sizeof buf, "%Y-%m-%d %H_%M_%S", &parts))
        return "unknown time";
    return buf;
}

std::string dump_file_name(int how)
{
    // A hero called "a/b:c" is filed as "a_b_c". The cast to unsigned char below is needed because
    // std::iscntrl() is undefined for negative values, which the bytes of non-ASCII names can have
    // where char is signed.
    std::string name = u.uplname;
    // The name stays one file name inside the dump folder, and one that the xlogfile's
    // dumplog field, which cannot hold control characters, names unchanged.
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return c == '/' || c == '\\' || c == ':' || std::iscntrl(static_cast<unsigned char>(c)); },
        '_');
    toptenentry codes{};
    fill_hero_codes(codes);
    return end_time_text() + ", " + name + "-" + codes.plrole + "-" + codes.plrace + "-" +
        codes.plgend + "-" + codes.plalign + ", " + outcome_word(how) + ".txt";
}

const char *alignment_adjective()
{
    // The table ends with an entry whose filecode is null; an alignment not found before it gives
    // the word below.
    for (int i = 0; aligns[i].filecode; i++)
        if (aligns[i].value == u.ualign.type)
            return aligns[i].adj;
    return "unaligned";
}

void write_strength(FILE *f)
{
    const int str = acurr(A_STR);
    if (str <= 18)
        std::fprintf(f, "  Strength: %-1d\n", str);
    else if (str < 118)
        std::fprintf(f, "  Strength: 18/%02d\n", str - 18);
    else if (str == 118)
        std::fprintf(f, "  Strength: 18/**\n");
    else
        std::fprintf(f, "  Strength: %-1d\n", str - 100);
}

void write_header(FILE *f)
{
    const bool female = u.ufemale;
    // Not every role has a female name; where it is null, the male one serves for both.
    const char *role = female && urole.name.f ? urole.name.f : urole.name.m;
    std::fprintf(f, "%s, %s %s %s %s\n", u.uplname, alignment_adjective(),
                 genders[female ? 1 : 0].adj, urace.adj, role);
    dump_screen(f);
    std::fprintf(f, "%s the %s\n", u.uplname, rank_of(u.ulevel, NON_PM, female));
    std::fprintf(f, "  Experience level: %d\n", u.ulevel);
    write_strength(f);
    std::fprintf(f, "  Dexterity: %-1d\n  Constitution: %-1d\n", acurr(A_DEX), acurr(A_CON));
    std::fprintf(f, "  Intelligence: %-1d\n  Wisdom: %-1d\n  Charisma: %-1d\n", acurr(A_INT),
                 acurr(A_WIS), acurr(A_CHA));
    // The current form decides which pair is shown, as in wiz_hpset(). Hit points below zero, as
    // after a fatal blow, print as 0.
    const int32_t hp = hero_is_polymorphed() ? u.mh : u.uhp;
    const int32_t hpmax = hero_is_polymorphed() ? u.mhmax : u.uhpmax;
    std::fprintf(f, "  Health: %d(%d)\n", std::max<int32_t>(hp, 0), hpmax);
    std::fprintf(f, "  Energy: %d(%d)\n", u.uen, u.uenmax);
    // Armour class falls as protection improves, so it is turned round: class 10 gives 0, class -3
    // gives 13.
    std::fprintf(f, "  Def: %d\n", 10 - get_player_ac());
    std::fprintf(f, "  Gold: %d\n", money_cnt(invent));
    std::fprintf(f, "  Moves: %u\n\n", unsigned(moves));
    char seed[seed_text_length];
    get_initial_rng_seed(seed);
    // The precision limits the output to the size of the buffer, so the text needs no terminating
    // zero.
    std::fprintf(f, "Dungeon seed: %.*s\n", int(sizeof seed), seed);
    std::fprintf(f, "Game ID: %s_%" PRId64 "\n\n", u.uplname, u.ubirthday / 1000000);
}

// The TAB-separated parts of a caption; the tenth TAB ends the splitting.
std::vector<std::string> caption_columns(const char *caption)
{
    // Starting with one empty part means that even an empty caption has a first column. Two TABs
    // in a row give an empty part between them, so later columns keep their places.
    std::vector<std::string> parts(1);
    for (const char *p = caption; *p; p++) {
        if (*p == '\t' && int(parts.size()) <= max_caption_tabs)
            parts.emplace_back();
        else
            parts.back() += *p;
    }
    return parts;
}

bool plain_heading(const zd_menuitem &item)
{
    // A heading without TABs is printed on a line of its own and left out of the widths, so a long
    // one does not stretch the first column. A heading with TABs is laid out like any other item.
    return item.role == MI_HEADING && !std::strchr(item.caption, '\t');
}

// What comes before the first column of an item: its indent and accelerator.
int item_lead(const zd_menuitem &item) { return 2 * int(item.level) + (item.accel ? 4 : 0); }

// Works in two passes: the first finds the widest text of each column, the second prints the items
// padded to these widths. Both must split captions and skip plain headings in the same way, or the
// widths would not fit the lines.
void write_menu(FILE *f, const zd_menulist &ml, const char *title)
{
    std::fprintf(f, "%s\n", title ? title : "Menu:");
    std::vector<size_t> widths;
    for (int i = 0; i < ml.icount; i++) {
        if (plain_heading(ml.items[i]))
            continue;
        std::vector<std::string> parts = caption_columns(ml.items[i].caption);
        // The list of widths only grows: an item with fewer columns than earlier ones must not cut
        // off theirs.
        widths.resize(std::max(widths.size(), parts.size()), 0);
        // The indent and accelerator count as part of the first column, so that the second starts
        // at the same place on all lines. "sword" with an accelerator takes 4 + 5 = 9, "shield"
        // without one 6; the column is 9 wide, and the names are padded to 5 and 9.
        for (size_t c = 0; c < parts.size(); c++)
            widths[c] = std::max(widths[c], parts[c].size() + (c ? 0 : item_lead(ml.items[i])));
    }
    for (int i = 0; i < ml.icount; i++) {
        const zd_menuitem &item = ml.items[i];
        if (plain_heading(item)) {
            std::fprintf(f, "  %s\n", item.caption);
            continue;
        }
        // An empty string padded to this width writes just the blanks, at least one of them.
        std::fprintf(f, "%*s", 2 * int(item.level) + 1, "");
        if (item.accel)
            std::fprintf(f, " %c -", item.accel);
        std::vector<std::string> parts = caption_columns(item.caption);
        for (size_t c = 0; c < parts.size(); c++) {
            const int width = int(widths[c]) - (c ? 0 : item_lead(item));
            std::fprintf(f, " %-*s", width, parts[c].c_str());
        }
        std::fputc('\n', f);
    }
    std::fputc('\n', f);
}

void write_latest_messages(FILE *f)
{
    std::fprintf(f, "Latest messages:\n");
    // Age 0 is the newest message, so counting down prints the oldest first. Ages without a
    // message are skipped.
    for (int age = message_history_lines - 1; age >= 0; age--) {
        int count = 1;
        const char *line = message_history_line(age, &count);
        if (!line)
            continue;
        if (count > 1)
            std::fprintf(f, "  %s (%dx)\n", line, count);
        else
            std::fprintf(f, "  %s\n", line);
    }
    std::fputc('\n', f);
}

} // namespace

const char *begin_dump(int how)
{
    // A dump that is already open is left alone: a second call gives null and does not replace the
    // saved callbacks.
    if (dump.file || prefix_omitted(DUMPPREFIX))
        return nullptr;
    std::string name = dump_file_name(how);
    dump.file = fopen_datafile(name.c_str(), "w", DUMPPREFIX);
    if (!dump.file)
        return nullptr;
    // Saved only once the file is open, so a failure above changes neither the callbacks nor the
    // stored name.
    dump.saved = windowprocs;
    dump.name = std::move(name);
    write_header(dump.file);
    // The pointer stays valid after end_dump(), which leaves the name alone, until a later
    // begin_dump() stores another.
    return dump.name.c_str();
}

void dump_catch_menus(bool intercept)
{
    if (!dump.file)
        return;
    // Turning the diversion off copies the whole table back, so it does no harm when it was not
    // on. Turning it on replaces just three entries.
    if (!intercept) {
        windowprocs = dump.saved;
        return;
    }
    windowprocs.win_display_menu = dump_display_menu;
    windowprocs.win_display_objects = dump_display_objects;
    windowprocs.win_outrip = dump_outrip;
}

bool dump_catches_menus()
{
    // One callback is enough to test, since dump_catch_menus() sets all three together and the
    // saved table restores them together.
    return dump.file && windowprocs.win_display_menu == dump_display_menu;
}

void dump_list_line(const char *text)
{
    if (dump.file)
        std::fprintf(dump.file, "%s\n\n", text);
}

void end_dump(int how, int32_t gold, const char *killer)
{
    if (!dump.file)
        return;
    // The messages are written directly, before the diversion is switched on for display_rip(),
    // whose output then follows them in the file.
    write_latest_messages(dump.file);
    dump_catch_menus(true);
    const int32_t stopprint = program_state.stopprint;
    // Held at 0 while the summary is made, so that a value left from earlier does not affect it,
    // and put back afterwards.
    program_state.stopprint = 0;
    display_rip(how, gold, killer);
    program_state.stopprint = stopprint;
    // The callbacks go back before the file is closed, so none of the diverted ones stays
    // installed without a file. Setting the file to null then makes a second end_dump() do
    // nothing.
    windowprocs = dump.saved;
    std::fclose(dump.file);
    dump.file = nullptr;
}

void dump_display_menu(zd_menulist *ml, const char *title, int, int, void *callbackarg,
                       void (*callback)(const int *results, int nresults, void *arg))
{
    if (dump.file)
        write_menu(dump.file, *ml, title);
    // The list is released and the callback called even when no dump is open, because the caller
    // has handed over the list and waits for an answer. The callback must not be null, and ml must
    // not be used after this.
    dealloc_menulist(ml);
    callback(nullptr, 0, callbackarg);
}

void dump_display_objects(zd_objlist *objlist, const char *title, int, int, void *callbackarg,
                          void (*callback)(const zd_objresult *results, int nresults, void *arg))
{
    if (dump.file) {
        std::fprintf(dump.file, "%s\n", title ? title : "Your Inventory:");
        // Captions are written as they are, one object to a line, without the column layout that
        // write_menu() gives to menus.
        for (int i = 0; i < objlist->icount; i++) {
            const zd_objitem &item = objlist->items[i];
            std::fputs("  ", dump.file);
            if (item.accel)
                std::fprintf(dump.file, "%c - ", item.accel);
            std::fprintf(dump.file, "%s\n", item.caption);
        }
        std::fputc('\n', dump.file);
    }
    dealloc_objmenulist(objlist);
    callback(nullptr, 0, callbackarg);
}

void dump_outrip(zd_menulist *ml, zd_bool, const char *, int, const char *, int, int)
{
    // Only the list of lines is used; the arguments for drawing a tombstone are ignored. There is
    // no callback here, so releasing the list is all that remains to do.
    if (dump.file)
        write_menu(dump.file, *ml, "Final status:");
    dealloc_menulist(ml);
}
