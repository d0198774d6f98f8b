#pragma once
// The dungeon overview of the levels the hero has seen, the player's own names for levels,
// and the full listing of the dungeon tree for the debug command and controlled level
// teleport. Every text comes from the per-turn message arena.

#include "dungeon.h"
#include "zandrel_types.h"

struct level;

// The bookkeeping of a level-teleport menu: entry k describes the item with identifier k + 1.
struct lchoice {
    int idx;              // items so far
    schar lev[512];       // the level number to go to
    schar playerlev[512]; // the depth shown
    xchar dgn[512];       // the dungeon
    char menuletter;      // the letter of the next item
};

// The command "overview": the levels made so far with what the hero saw there; choosing one
// shows its remembered map until a key is pressed. Takes no time (0).
int dooverview(const zd_cmd_arg *arg);
// The command "annotate": names the hero's level (an empty answer removes the name). 0.
int donamelevel(const zd_cmd_arg *arg);

// Lists every dungeon with its levels, special levels and branches. Without bymenu it is
// shown as text and 0 comes back; with it the player picks a level: its depth comes back
// with the level and dungeon in *rlev and *rdgn, or 0 when nothing was chosen.
schar print_dungeon(boolean bymenu, schar *rlev, xchar *rdgn);
// Adds the branches of dungeon dnum whose upper end lies in lower_bound < level <=
// upper_bound to menu, as selectable items recorded in lchoices with bymenu.
void print_branch(zd_menulist *menu, int dnum, int lower_bound, int upper_bound,
                  boolean bymenu, lchoice *lchoices);

// A level's label: "Level 5", "Plane 2", "Astral Plane", with its annotation and where the
// hero is.
const char *overview_print_lev(const struct level *lev);
// "a"/"an", "some" or "many" for a count of obj.
const char *seen_string(xchar x, const char *obj);
// The listing word of a branch type.
const char *br_string(int type);
