// The informational commands: the "Your Statistics" menu with its follow-up choices, and the
// conduct and spoiler listings, which the hero-condition code draws.

#include "debugcmd.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <string>

#include "attrib.h"
#include "encumbrance.h"
#include "end.h"
#include "enlighten.h"
#include "exper.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "menulist.h"
#include "messages.h"
#include "mondata.h"
#include "permonst.h"
#include "prompts.h"
#include "role.h"
#include "spoiler.h"
#include "terrain.h"
#include "vault.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// From this level on, level_line() leaves out the "needed" part and never asks newuexp() for a
// further level.
constexpr int max_experience_level = 30;

// The text is built in a 256-byte buffer, so anything past 255 characters is cut off silently. The
// result is a temporary string: a c_str() taken from it is good only until the end of the
// statement that made it.
std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *fmt, ...)
{
    char buf[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

// "label     : value" and "label     : value        (originally start)".
void add_line(zd_menulist &menu, const char *label, const char *value)
{
    add_menu_txt(&menu, format("%-10s: %s", label, value).c_str(), MI_TEXT);
}

void add_changed_line(zd_menulist &menu, const char *label, const char *now, const char *start)
{
    // The current value is padded to 12 characters so that the "(originally" parts line up; a
    // longer value is not cut but pushes its own part to the right.
    add_menu_txt(&menu, format("%-10s: %-12s (originally %s)", label, now, start).c_str(),
                 MI_TEXT);
}

std::string strength_part(int s)
{
    if (s <= 18)
        return format("abilities : St:%-1d ", s);
    if (s <= 117)
        return format("abilities : St:18/%02d ", s - 18);
    if (s == 118)
        return "abilities : St:18/** ";
    return format("abilities : St:%2d ", s - 100);
}

std::string abilities_line()
{
    return format("%s Dx:%-1d Co:%-1d In:%-1d Wi:%-1d Ch:%-1d", strength_part(acurr(A_STR)).c_str(),
                  acurr(A_DEX), acurr(A_CON), acurr(A_INT), acurr(A_WIS), acurr(A_CHA));
}

std::string level_line()
{
    if (u.ulevel >= max_experience_level)
        return format("%-10s: %d (exp: %d)", "level", u.ulevel, u.uexp);
    return format("%-10s: %d (exp: %d, %d needed)", "level", u.ulevel, u.uexp,
                  newuexp(u.ulevel));
}

// The factor counts halves of the carrying capacity: burden_line() multiplies by it, halves the
// product and adds 1.
struct burden_threshold {
    const char *words;
    int32_t factor;
};

// The next burden the hero would reach, by the encumbrance at a quarter of the capacity.
std::string burden_line()
{
    // clang-format off
    constexpr burden_threshold thresholds[] = {
    //   words              factor
        {"burdened at ",    2},  // 0 and 1
        {"burdened at ",    2},
        {"stressed at ",    3},
        {"strained at ",    4},
        {"overtaxed at ",   5},
        {"overloaded at ",  6},  // 5 and more
    };
    // clang-format on
    static_assert(std::size(thresholds) == 6);
    int32_t capacity = weight_cap();
    std::string text = format("%-10s: %d (", "burden", capacity + inv_weight());
    int kind = calc_capacity(capacity / 4);
    // The clamp keeps the index inside the six rows, whatever calc_capacity() returns: a negative
    // kind uses the first row and one above 5 the last.
    const burden_threshold &next = thresholds[kind < 0 ? 0 : kind > 5 ? 5 : kind];
    // Multiplying before halving matters for the odd factors. With a capacity of 1000 and factor 3
    // the result is 1501, while halving the factor first would give 1001.
    return format("%s %d)", (text + next.words).c_str(), capacity * next.factor / 2 + 1);
}

void add_stats(zd_menulist &menu)
{
    add_menu_txt(&menu, "Stats", MI_HEADING);
    add_line(menu, "name", u.uplname);
    // The original value is the race noun in both cases, so an unchanged hero shows the same word
    // twice.
    add_changed_line(menu, "race", hero_is_polymorphed() ? mons[u.umonnum].mname : urace.noun,
                     urace.noun);
    // While polymorphed, the hero's own sex is read from mfemale, as ufemale then goes with the
    // present form. The feminine role name is used only if the role has one.
    bool own_female = hero_is_polymorphed() ? u.mfemale : u.ufemale;
    add_line(menu, "role", own_female && urole.name.f ? urole.name.f : urole.name.m);
    // This is an index into genders[], as initgend is below. The neuter flag of the present
    // species wins over ufemale.
    int gender = (mons[u.umonnum].mflags2 & FlNeuter) ? 2 : u.ufemale ? 1 : 0;
    add_changed_line(menu, "gender", genders[gender].adj, genders[u.initgend].adj);
    // Entry 1 of ualignbase is the alignment the hero began with; add_deities() reads the same
    // entry for its "s" mark.
    add_changed_line(menu, "alignment", align_str(u.ualign.type), align_str(u.ualignbase[1]));
    add_menu_txt(&menu, abilities_line().c_str(), MI_TEXT);
    add_menu_txt(&menu, level_line().c_str(), MI_TEXT);
    add_menu_txt(&menu, burden_line().c_str(), MI_TEXT);
}

void add_deities(zd_menulist &menu)
{
    struct deity_row {
        const char *label;
        aligntyp alignment;
    };
    constexpr deity_row rows[] = {{"Chaotic", A_CHAOTIC}, {"Neutral", A_NEUTRAL},
                                  {"Lawful", A_LAWFUL}};
    add_menu_txt(&menu, "", MI_TEXT);
    add_menu_txt(&menu, "Deities", MI_HEADING);
    for (const deity_row &row : rows) {
        bool started = u.ualignbase[1] == row.alignment;
        bool current = u.ualign.type == row.alignment;
        // The mark has "s" for the starting alignment and "c" for the current one. A hero who
        // began lawful and is now neutral gets " (s)" on the Lawful row and " (c)" on the Neutral
        // row; with no change, one row carries " (s,c)".
        const char *mark = started && current ? " (s,c)" : started ? " (s)" : current ? " (c)" : "";
        add_line(menu, row.label, format("%-17s%s", align_gname(row.alignment), mark).c_str());
    }
}

// Both the menu entry and the handling of its choice ask this, so the two cannot disagree about
// who may see spoilers.
bool spoilers_allowed() { return flags.debug || flags.explore; }

void add_other_information(zd_menulist &menu)
{
    add_menu_txt(&menu, "", MI_TEXT);
    add_menu_txt(&menu, "Other Information", MI_HEADING);
    auto item = [&menu](char letter, const char *caption) {
        // The letter serves both as the item's identifier and as its key, and the identifier is
        // what show_chosen_information() switches on. Letters must therefore be unique, and a new
        // item needs a case there, or choosing it does nothing.
        add_menu_item(&menu, letter, caption, letter, false);
    };
    item('i', "Inventory");
    item('a', "Intrinsic abilities");
    if (num_vanquished() > 0)
        item('v', "Vanquished creatures");
    if (num_genocides() > 0 || num_extinctions() > 0)
        item('g', "Genocided/extinct creatures");
    item('h', "Your character's history");
    item('c', "Conducts followed");
    item('s', "Score breakdown");
    if (spoilers_allowed())
        item('w', "Debug/explore mode spoilers");
}

void show_chosen_information(int choice)
{
    // The history and inventory commands expect a command argument, so they get an empty one.
    const zd_cmd_arg none{};
    switch (choice) {
    case 'a':
        unspoilered_intrinsics();
        break;
    case 'c':
        show_conduct(0);
        break;
    case 'g':
        list_genocided('y', false);
        break;
    case 'h':
        dohistory(&none);
        break;
    case 'i':
        ddoinv(&none);
        break;
    case 's':
        calc_score(-1, true, money_cnt(invent) + hidden_gold());
        break;
    case 'v':
        list_vanquished('y', false);
        break;
    case 'w':
        if (spoilers_allowed())
            enlightenment(0);
        break;
    default:
        break;
    }
}

}  // namespace

int doattributes(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    add_stats(menu);
    add_deities(menu);
    add_other_information(menu);
    const int *results = nullptr;
    // The results are read only when exactly one item was picked; with any other return value they
    // are not touched and the command just ends.
    if (display_menu(&menu, "Your Statistics", PICK_ONE, PLHINT_ANYWHERE, &results) == 1)
        show_chosen_information(results[0]);
    return 0;
}

int doconduct(const zd_cmd_arg *)
{
    show_conduct(0);
    return 0;
}

int dospoilers(const zd_cmd_arg *)
{
    makespoilers();
    return 0;
}
