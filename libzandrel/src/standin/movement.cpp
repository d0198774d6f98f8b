// Stand-ins for hero movement and level changes.

#include "movement.h"

#include "gamestate.h"
#include "save.h"

void initrack() {}

void check_special_room(bool) {}

// Every stand-in level lies in the first dungeon: region kind 0.
void notify_levelchange(const d_level *) { windowprocs.win_level_changed(0); }

// The hero stays where it is.
int domove(const zd_cmd_arg *, u_interaction_mode, occupation) { return 0; }

u_interaction_mode exploration_interaction_status() { return uim_nointeraction; }

int donull(const zd_cmd_arg *) { return 1; }

int domovecmd(const zd_cmd_arg *) { return 1; }

int dofight(const zd_cmd_arg *) { return 0; }

int dogo(const zd_cmd_arg *) { return 0; }

int domovecmd_nopickup(const zd_cmd_arg *) { return 0; }

int doride(const zd_cmd_arg *) { return 0; }

int dorun(const zd_cmd_arg *) { return 0; }

int dotele(const zd_cmd_arg *) { return 0; }

int dountrap(const zd_cmd_arg *) { return 0; }

int dowipe(const zd_cmd_arg *) { return 0; }

void place_monster(monst *mon, int x, int y)
{
    mon->mx = xchar(x);
    mon->my = xchar(y);
    mon->dlevel->monsters[x][y] = mon;
}

// The stand-in game has no regions and no track to save.
void save_regions(memfile *, struct level *) {}

void rest_regions(memfile *, struct level *, bool) {}

void free_regions(struct level *) {}

void save_track(memfile *) {}

void restore_track(memfile *) {}
