#pragma once
// Stand-ins for the engine-core units that creation and play call but that are not built
// yet: hero initialisation, the command table and the turn loop, game end and history.

#include "botl.h"
#include "cmd.h"  // the command table the play loop looks commands up in
#include "flag.h"
#include "options.h"
#include "role.h"
#include "zandrel_types.h"

// ---- Roles and the hero

void u_init(microseconds birthday);
void u_init_inv_skills();

// ---- Commands and the turn loop

// Runs the command and the world until the hero can act again.
void command_input(int cmdidx, zd_cmd_arg *arg);
// Checks and resets the per-turn state at a turn boundary and writes to the log.
void neutral_turnstate_tasks();
// Refreshes what the player sees before the next command.
void pre_move_tasks(bool didmove, bool loading_game);

// The occupation bookkeeping: an action goes on over several turns (reason is the gerund
// that "You stop %s." shows), ends, or is interrupted.
void action_incomplete(const char *reason, occupation ocode);
void action_completed();
void action_interrupted();

// ---- Game end, history, status

inline constexpr int QUIT = 15;
[[noreturn]] void done_noreturn(int how);
void historic_event(bool hidden, bool livelog, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));

// Command handlers of the informational and debug commands and the history; until they land
// each takes no time and does nothing.
int doattributes(const zd_cmd_arg *arg);
int doconduct(const zd_cmd_arg *arg);
int dospoilers(const zd_cmd_arg *arg);
int wiz_desync(const zd_cmd_arg *arg);
int wiz_detect(const zd_cmd_arg *arg);
int wiz_genesis(const zd_cmd_arg *arg);
int wiz_hpset(const zd_cmd_arg *arg);
int wiz_identify(const zd_cmd_arg *arg);
int wiz_impossible(const zd_cmd_arg *arg);
int wiz_level_change(const zd_cmd_arg *arg);
int wiz_level_tele(const zd_cmd_arg *arg);
int wiz_levelcide(const zd_cmd_arg *arg);
int wiz_map(const zd_cmd_arg *arg);
int wiz_mon_polycontrol(const zd_cmd_arg *arg);
int wiz_panic(const zd_cmd_arg *arg);
int wiz_polyself(const zd_cmd_arg *arg);
int wiz_rewind(const zd_cmd_arg *arg);
int wiz_show_seenv(const zd_cmd_arg *arg);
int wiz_show_stats(const zd_cmd_arg *arg);
int wiz_show_vision(const zd_cmd_arg *arg);
int wiz_show_wmodes(const zd_cmd_arg *arg);
int wiz_teleport(const zd_cmd_arg *arg);
int wiz_togglegen(const zd_cmd_arg *arg);
int wiz_where(const zd_cmd_arg *arg);
int wiz_wish(const zd_cmd_arg *arg);
int dohistory(const zd_cmd_arg *arg);
