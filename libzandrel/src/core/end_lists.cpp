// The end-of-game lists of species: those the hero vanquished and those genocided or
// extinct, each offered after a question, with the counts the score and the status use.

#include "end.h"

#include <algorithm>

#include "gamestate.h"
#include "menulist.h"
#include "messages.h"
#include "objnam.h"
#include "prompts.h"
#include "prop.h"

namespace {

// Builds the end-of-game species lists by scanning the mvitals table, which holds a death count
// and status flags for each species. The counting functions share one loop, count_species, and
// differ only in the predicate they pass. Each list function returns the default answer at once
// when it has nothing to show; otherwise it gets an answer through ask_for_list and builds a menu
// only on 'y'. An answer of 'q' also sets program_state.stopprint, which later output checks.
bool is_unique(int mndx) { return mons[mndx].geno & G_UNIQ; }
bool has_proper_name(int mndx) { return mons[mndx].mflags2 & FlProperName; }
// The high priest carries the unique flag but is listed like an ordinary species, with a count and
// a plural.
bool named_as_unique(int mndx) { return is_unique(mndx) && mndx != PM_HIGH_PRIEST; }

bool genocided(int mndx) { return mvitals[mndx].mvflags & MV_GENOCIDED; }
// Extinct without having been genocided; unique species never count.
bool extinct(int mndx)
{
    return (mvitals[mndx].mvflags & MV_EXTINCT) && !genocided(mndx) && !is_unique(mndx);
}

// The answer to a list's question, or the default when it is not asked.
char ask_for_list(const char *question, char defquery, bool ask)
{
    // With ask false no prompt appears and defquery is the answer, which is how the dump gets its
    // lists by passing 'y'.
    char answer = ask ? yn_function(question, "ynq", defquery) : defquery;
    if (answer == 'q')
        program_state.stopprint = 1;
    return answer;
}

const char *times_suffix(int kills)
{
    switch (kills) {
    case 1: return "";
    case 2: return " (twice)";
    case 3: return " (thrice)";
    default: return msgprintf(" (%d times)", kills);
    }
}

// Unique species keep their name and get a suffix, so two kills add " (twice)". Others read as an
// article and name for one kill, or as a number and plural for more. Callers pass only species
// with a nonzero count.
const char *vanquished_line(int mndx)
{
    int kills = mvitals[mndx].died;
    const char *name = mons[mndx].mname;
    if (named_as_unique(mndx))
        return msgcat_many(has_proper_name(mndx) ? "" : "The ", name, times_suffix(kills), nullptr);
    if (kills == 1)
        return an(name);
    return msgprintf("%d %s", kills, makeplural(name));
}

int count_species(bool (*counted)(int mndx))
{
    int n = 0;
    for (int i = 0; i < num_species; i++)
        if (counted(i))
            n++;
    return n;
}

// Gives list_vanquished the starting level for its downward scan, so that no species lies above
// it.
int highest_species_level()
{
    int highest = 0;
    for (int i = 0; i < num_species; i++)
        highest = std::max<int>(highest, mons[i].mlevel);
    return highest;
}

}  // namespace

int num_vanquished()
{
    // Counts kinds, not kills: five deaths of one species add 1.
    return count_species([](int i) { return mvitals[i].died != 0; });
}

int num_genocides() { return count_species(genocided); }

// A species with both flags counts as genocided only, so this number and num_genocides never
// overlap.
int num_extinctions() { return count_species(extinct); }

char list_vanquished(char defquery, bool ask)
{
    int kinds = num_vanquished();
    if (!kinds)
        return defquery;
    char answer = ask_for_list("Do you want an account of creatures vanquished?", defquery, ask);
    if (answer != 'y')
        return answer;
    zd_menulist menu;
    init_menulist(&menu);
    int32_t total = 0;
    // One pass over the table per level lists the strongest species first, and those of equal
    // level in table order.
    for (int lev = highest_species_level(); lev >= 0; lev--)
        for (int i = 0; i < num_species; i++)
            if (mons[i].mlevel == lev && mvitals[i].died) {
                add_menu_txt(&menu, vanquished_line(i), MI_TEXT);
                total += mvitals[i].died;
            }
    if (u_have_property(HALLUC, any_reason, false))
        add_menu_txt(&menu, "and a partridge in a pear tree", MI_TEXT);
    // A single kind already shows its own number, so the total appears only from two kinds on.
    // Three kills of one species and one of another give "4 creatures vanquished."
    if (kinds > 1) {
        add_menu_txt(&menu, "", MI_TEXT);
        add_menu_txt(&menu, msgprintf("%ld creatures vanquished.", long(total)), MI_TEXT);
    }
    display_menu(&menu, "Vanquished creatures:", PICK_NONE, PLHINT_ANYWHERE, nullptr);
    return answer;
}

char list_genocided(char defquery, bool ask)
{
    int genocides = num_genocides(), extinctions = num_extinctions();
    if (!genocides && !extinctions)
        return defquery;
    // The question and the menu title mention extinction only when some species is extinct.
    char answer = ask_for_list(extinctions ? "Do you want a list of species genocided or extinct?"
                                           : "Do you want a list of species genocided?",
                               defquery, ask);
    if (answer != 'y')
        return answer;
    zd_menulist menu;
    init_menulist(&menu);
    for (int i = 0; i < num_species; i++) {
        const char *name = mons[i].mname;
        if (genocided(i) && named_as_unique(i))
            add_menu_txt(&menu, msgcat(has_proper_name(i) ? "the " : "", name), MI_TEXT);
        else if (genocided(i))
            add_menu_txt(&menu, makeplural(name), MI_TEXT);
        else if (extinct(i))
            add_menu_txt(&menu, msgcat(makeplural(name), " (extinct)"), MI_TEXT);
    }
    // The early return guarantees that at least one of the two totals follows this blank line.
    add_menu_txt(&menu, "", MI_TEXT);
    if (genocides)
        add_menu_txt(&menu, msgprintf("%d species genocided.", genocides), MI_TEXT);
    if (extinctions)
        add_menu_txt(&menu, msgprintf("%d species extinct.", extinctions), MI_TEXT);
    display_menu(&menu,
                 extinctions ? "Genocided or extinct species:" : "Genocided species:", PICK_NONE,
                 PLHINT_ANYWHERE, nullptr);
    return answer;
}
