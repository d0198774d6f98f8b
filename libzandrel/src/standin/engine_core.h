#pragma once
// Stand-ins for the engine-core units that creation and play call but that are not built
// yet: hero initialisation, game end and history, and the sylph rules of the roles.

#include "botl.h"
#include "cmd.h"  // the command table the play loop looks commands up in
#include "debugcmd.h"  // the debug handlers, for the command table that still reaches them here
#include "flag.h"
#include "options.h"
#include "role.h"
#include "turnloop.h"  // the turn loop, for the callers that still reach it here
#include "u_init.h"    // hero initialisation, for game creation that reaches it here
#include "zandrel_types.h"

// ---- Game end, history, status

inline constexpr int QUIT = 15;
inline constexpr int ESCAPED = 16;
[[noreturn]] void done_noreturn(int how);
void historic_event(bool hidden, bool livelog, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));

// Game end and the history, as the turn loop and the informational commands use them.
// Ends the game for cause how; returns only when the hero was saved.
void done(int how, const char *killer);
inline constexpr int BURNING = 6;
int num_vanquished();
int num_genocides();
int num_extinctions();
void list_vanquished(char defquery, bool ask);
void list_genocided(char defquery, bool ask);
int32_t calc_score(int how, bool show, int32_t gold);

// The sylph rules of the roles: whether the creature (a monster or youmonst) feels the
// ground it stands on, and whether a sylph can draw healing or energy from it.
bool can_feel_ground(const monst *mon);
bool can_draw_from_environment(const monst *mon, bool healing);

// Command handler of "history"; until it lands it takes no time and does nothing.
int dohistory(const zd_cmd_arg *arg);

// Names the object after a random entry of the score list; the named object, or null when
// the list gives no name.
struct obj *tt_oname(struct obj *otmp);

// ---- What the timed effects use of game end
// The death text for cause how built around name; the stand-in gives name itself.
const char *killer_msg(int how, const char *name);
