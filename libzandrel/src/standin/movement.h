#pragma once
// Stand-ins for hero movement and level changes.

#include "dungeon.h"
#include "flag.h"
#include "zandrel_types.h"

void initrack();
void check_special_room(bool newlev);
void notify_levelchange(const d_level *lev);
// One step in the argument's direction with the interaction mode uim, recording thismove as
// the hero's occupation; 1 when time passed.
int domove(const zd_cmd_arg *arg, u_interaction_mode uim, occupation thismove);
// The interaction mode of autoexplore's and travel's next step.
u_interaction_mode exploration_interaction_status();

// Command handlers of "wait" and "move".
int donull(const zd_cmd_arg *arg);
int domovecmd(const zd_cmd_arg *arg);

// Command handlers of movement; until they land each takes no time and does nothing.
int dofight(const zd_cmd_arg *arg);
int dogo(const zd_cmd_arg *arg);
int domovecmd_nopickup(const zd_cmd_arg *arg);
int doride(const zd_cmd_arg *arg);
int dorun(const zd_cmd_arg *arg);
int dotele(const zd_cmd_arg *arg);
int dountrap(const zd_cmd_arg *arg);
int dowipe(const zd_cmd_arg *arg);

struct monst;
struct level;
// Puts the monster on its level's monster map at (x, y).
void place_monster(monst *mon, int x, int y);
