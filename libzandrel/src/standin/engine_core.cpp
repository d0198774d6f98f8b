// Stand-ins for the engine-core units not built yet: game end and the history, and the
// sylph rules of the roles. Each does the least the play loop and game creation rely on.

#include "engine_core.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "checkpoint.h"
#include "condition.h"
#include "prop.h"
#include "common_options.h"
#include "dungeon.h"
#include "gamestate.h"
#include "messages.h"
#include "permonst.h"
#include "log.h"
#include "save.h"
#include "turnloop.h"

void done_noreturn(int)
{
    log_game_over();
    terminate(GAME_OVER);
}

void historic_event(bool, bool, const char *, ...) {}

void done(int how, const char *) { done_noreturn(how); }

int num_vanquished() { return 0; }

int num_genocides() { return 0; }

int num_extinctions() { return 0; }

void list_vanquished(char, bool) {}

void list_genocided(char, bool) {}

int32_t calc_score(int, bool, int32_t) { return 0; }

// Without equipment nothing is worn: levitation and the terrain decide.
bool can_feel_ground(const monst *mon)
{
    if (mon == &youmonst && u_have_property(LEVITATION, any_reason, false))
        return false;
    const struct level *lev = mon == &youmonst ? level : mon->dlevel;
    xchar x = mon == &youmonst ? u.ux : mon->mx, y = mon == &youmonst ? u.uy : mon->my;
    return !lev || !terrain_hides_ground(lev->locations[x][y].typ);
}

bool can_draw_from_environment(const monst *mon, bool healing)
{
    bool sylph = mon == &youmonst ? urace.malenum == PM_SYLPH && u.umonnum == u.umonster
                                  : mon->data == &mons[PM_SYLPH];
    if (!sylph || !can_feel_ground(mon))
        return false;
    if (healing && In_hell(&u.uz) && moves % 7)
        return false;
    return u.uhs < 3;
}

int dohistory(const zd_cmd_arg *) { return 0; }

// The stand-in game keeps no oracle state and no history.
void save_oracles(memfile *) {}

void restore_oracles(memfile *) {}

void free_oracles() {}

void save_history(memfile *) {}

void restore_history(memfile *) {}

void free_history() {}

// The stand-in score list is empty.
obj *tt_oname(obj *) { return nullptr; }

const char *killer_msg(int, const char *name) { return name; }
