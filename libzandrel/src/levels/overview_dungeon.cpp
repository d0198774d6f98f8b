// The full listing of the dungeon tree: every dungeon with its depths, special levels and
// branches. The debug command "printdungeon" shows it as text; controlled level teleport
// offers it as a menu of destinations.

#include "overview.h"

#include <cstring>
#include <string>

#include "gamestate.h"
#include "menulist.h"
#include "messages.h"
#include "prompts.h"

namespace {

// Each entry of lev is a one-byte schar, so the array's size in bytes is also the number of
// destinations an lchoice can hold.
constexpr int max_choices = static_cast<int>(sizeof(lchoice::lev));

// Letters run from a to z, then A to Z, then start again at a. A menu with more than 52
// destinations therefore repeats letters, but the choice is still told apart by its identifier.
char next_menuletter(char letter)
{
    if (letter == 'z')
        return 'A';
    if (letter == 'Z')
        return 'a';
    return static_cast<char>(letter + 1);
}

// A selectable destination; its identifier is its entry in lchoices plus one.
void add_choice(zd_menulist *menu, lchoice *lchoices, const char *caption, int lev, int dgn,
                int playerlev)
{
    // A destination that no longer fits is left out of the menu as well, so no item is shown
    // without an entry behind it.
    if (lchoices->idx >= max_choices)
        return;
    int k = lchoices->idx++;
    lchoices->lev[k] = static_cast<schar>(lev);
    lchoices->dgn[k] = static_cast<xchar>(dgn);
    lchoices->playerlev[k] = static_cast<schar>(playerlev);
    add_menu_item(menu, k + 1, caption, lchoices->menuletter, false);
    lchoices->menuletter = next_menuletter(lchoices->menuletter);
}

// entry_lev and num_dunlevs count levels within the dungeon, starting from 1, while the text shows
// depths. Both conversions therefore add depth_start and take one off.
const char *dungeon_heading(const dungeon &dgn)
{
    // A dungeon that starts at depth 5 and has 8 levels ends at 5 + 8 - 1 = 12.
    int last = dgn.depth_start + dgn.num_dunlevs - 1;
    const char *line = dgn.num_dunlevs < 2
                           ? msgprintf("%s: level %d", dgn.dname, dgn.depth_start)
                           : msgprintf("%s: levels %d to %d", dgn.dname, dgn.depth_start, last);
    // Entering at the top is the plain case and gets no remark. Testing it first also keeps a
    // one-level dungeon, where entry and last level are both 1, from being described as entered
    // from below.
    if (dgn.entry_lev == 1)
        return line;
    if (dgn.entry_lev == dgn.num_dunlevs)
        return msgcat(line, ", entrance from below");
    // With depth_start 5, an entry_lev of 3 is shown as 3 + 5 - 1 = 7.
    return msgprintf("%s, entrance on %d", line, dgn.entry_lev + dgn.depth_start - 1);
}

// The same line serves both displays: plain text when bymenu is false, otherwise a selectable item
// that also records where it leads.
void print_special_level(zd_menulist *menu, int dnum, const s_level *slev, boolean bymenu,
                         lchoice *lchoices)
{
    const dgn_topology &topo = gamestate.topology;
    int lev_depth = depth(&slev->dlevel);
    const char *line = msgprintf("   %s: %d", slev->proto, lev_depth);
    if (on_level(&slev->dlevel, &topo.d_stronghold_level))
        line = msgprintf("%s (tune %s)", line, gamestate.castle_tune);
    if (!bymenu) {
        add_menu_txt(menu, line, MI_TEXT);
        return;
    }
    // Levels reached only by portal are chosen by depth from the main dungeon.
    if (in_dungeon_of(&slev->dlevel, &topo.d_advcal_level) ||
        in_dungeon_of(&slev->dlevel, &topo.d_knox_level))
        add_choice(menu, lchoices, line, lev_depth, 0, lev_depth);
    else
        add_choice(menu, lchoices, line, slev->dlevel.dlevel, dnum, lev_depth);
}

// Merges two lists into one ordered by level: the special levels from the chain and, between them,
// the branches that print_branch finds. This relies on the chain giving a dungeon's special levels
// in ascending order; otherwise the ranges would overlap and branches would be listed twice.
void print_one_dungeon(zd_menulist *menu, int dnum, boolean bymenu, lchoice *lchoices)
{
    add_menu_txt(menu, dungeon_heading(gamestate.dungeons[dnum]), bymenu ? MI_HEADING : MI_TEXT);
    int above = 0;
    for (const s_level *slev = gamestate.sp_levchn; slev; slev = slev->next) {
        if (slev->dlevel.dnum != dnum)
            continue;
        // The range excludes its lower end and includes its upper one, so each branch falls into
        // one range. With special levels 5 and 9 the calls cover 1 to 5, 6 to 9, and then 10
        // onward, and a branch on level 5 is listed just before that level.
        print_branch(menu, dnum, above, slev->dlevel.dlevel, bymenu, lchoices);
        print_special_level(menu, dnum, slev, bymenu, lchoices);
        above = slev->dlevel.dlevel;
    }
    // Branches below the last special level are still to come; for a dungeon without special
    // levels, this call lists all of them.
    print_branch(menu, dnum, above, max_dungeon_levels, bymenu, lchoices);
}

void print_floating_branches(zd_menulist *menu)
{
    bool first = true;
    for (const branch *br = branches; br; br = br->next) {
        // n_dgns is one past the last dungeon index, so such a branch has no dungeon at its near
        // end. print_dungeon passes print_branch only smaller indexes, so these branches appear
        // nowhere else.
        if (br->end1.dnum != n_dgns)
            continue;
        // The heading waits for the first match, so nothing is printed when no branch is floating.
        if (first) {
            add_menu_txt(menu, "", MI_TEXT);
            add_menu_txt(menu, "Floating branches", MI_TEXT);
            first = false;
        }
        add_menu_txt(menu,
                     msgprintf("   %s to %s", br_string(br->type),
                               gamestate.dungeons[br->end2.dnum].dname),
                     MI_TEXT);
    }
}

// Where the hero stands relative to the invocation position or the plane's portal.
void print_hero_position(zd_menulist *menu)
{
    const dgn_topology &topo = gamestate.topology;
    if (Invocation_lev(&u.uz)) {
        add_menu_txt(menu, "", MI_TEXT);
        add_menu_txt(menu,
                     msgprintf("Invocation position @ (%d,%d), hero @ (%d,%d)",
                               gamestate.inv_pos.x, gamestate.inv_pos.y, u.ux, u.uy),
                     MI_TEXT);
        return;
    }
    const d_level *planes[] = {&topo.d_earth_level, &topo.d_water_level, &topo.d_fire_level,
                               &topo.d_air_level};
    bool on_plane = false;
    // A plane whose dlevel is 0 is skipped, so an unset entry can't be taken for the hero's level.
    for (const d_level *plane : planes)
        on_plane = on_plane || (plane->dlevel && on_level(&u.uz, plane));
    if (!on_plane)
        return;
    add_menu_txt(menu, "", MI_TEXT);
    const trap *portal = level->lev_traps;
    // Stops at the first magic portal in the trap list, or with a null pointer when there is none,
    // which the message below tells apart.
    while (portal && portal->ttyp != magic_portal_trap)
        portal = portal->ntrap;
    add_menu_txt(menu,
                 portal ? msgprintf("Portal @ (%d,%d), hero @ (%d,%d)", portal->tx, portal->ty,
                                    u.ux, u.uy)
                        : "No portal found.",
                 MI_TEXT);
}

}  // namespace

// Lists the branches leaving dungeon dnum from levels above lower_bound up to and including
// upper_bound. lchoices is used only when bymenu is true.
void print_branch(zd_menulist *menu, int dnum, int lower_bound, int upper_bound,
                  boolean bymenu, lchoice *lchoices)
{
    for (const branch *br = branches; br; br = br->next) {
        if (br->end1.dnum != dnum || br->end1.dlevel <= lower_bound ||
            br->end1.dlevel > upper_bound)
            continue;
        schar end1_depth = depth(&br->end1);
        const char *line = msgprintf("   %s to %s: %d", br_string(br->type),
                                     gamestate.dungeons[br->end2.dnum].dname, end1_depth);
        if (bymenu)
            add_choice(menu, lchoices, line, br->end1.dlevel, br->end1.dnum, end1_depth);
        else
            add_menu_txt(menu, line, MI_TEXT);
    }
}

// Returns the depth of the chosen destination and stores its level and dungeon through rlev and
// rdgn. A result of 0 means that nothing was chosen or that only the text was shown; rlev and rdgn
// are then left untouched.
schar print_dungeon(boolean bymenu, schar *rlev, xchar *rdgn)
{
    zd_menulist menu;
    init_menulist(&menu);
    lchoice lchoices{};
    lchoices.menuletter = 'a';
    for (int i = 0; i < n_dgns; i++)
        print_one_dungeon(&menu, i, bymenu, &lchoices);

    if (bymenu) {
        const int *results = nullptr;
        int n = display_menu(&menu, "Level teleport to where:", PICK_ONE, PLHINT_ANYWHERE,
                             &results);
        // The count is tested first because results is still null if the menu set nothing. The
        // range test then protects the array lookups below.
        if (n <= 0 || !rlev || !rdgn || results[0] < 1 || results[0] > lchoices.idx)
            return 0;
        int k = results[0] - 1;
        *rlev = lchoices.lev[k];
        *rdgn = lchoices.dgn[k];
        return lchoices.playerlev[k];
    }
    // Floating branches and the hero's position are information only and offer no destination, so
    // the menu form returns before reaching them.
    print_floating_branches(&menu);
    print_hero_position(&menu);
    display_menu(&menu, "Dungeon overview:", PICK_NONE, PLHINT_ANYWHERE, nullptr);
    return 0;
}
