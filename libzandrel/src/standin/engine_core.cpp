// Stand-ins for the engine-core units not built yet: the turn loop's entry points and its
// occupation bookkeeping, and the informational and debug commands. Each does the least the
// play loop and game creation rely on.

#include "engine_core.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "checkpoint.h"
#include "common_options.h"
#include "gamestate.h"
#include "messages.h"
#include "persistence.h"
#include "save.h"

void u_init(microseconds birthday)
{
    you chosen = u;
    init_you_defaults(u);
    std::memcpy(u.uplname, chosen.uplname, sizeof u.uplname);
    u.initrole = chosen.initrole;
    u.initrace = chosen.initrace;
    u.initgend = chosen.initgend;
    u.initalign = chosen.initalign;
    u.uz = {0, 1};
    u.uhp = u.uhpmax = 10;
    u.ubirthday = birthday;
}

void u_init_inv_skills() {}

void command_input(int cmdidx, zd_cmd_arg *arg)
{
    const cmd_desc &cmd = command_at(cmdidx);
    if (cmd.func && cmd.func(arg))
        moves++;
}

void neutral_turnstate_tasks()
{
    xmalloc_cleanup(&turnstate.message_chain);
    init_turnstate();
}

void pre_move_tasks(bool, bool) {}

void action_incomplete(const char *reason, occupation ocode)
{
    std::snprintf(u.uwhybusy, sizeof u.uwhybusy, "%s", reason ? reason : "");
    flags.incomplete = true;
    flags.occupation = ocode;
}

void action_completed()
{
    flags.incomplete = false;
    flags.interrupted = true;
    flags.occupation = occ_none;
}

void action_interrupted()
{
    if (flags.incomplete && !flags.interrupted)
        pline(msgc_interrupted, "You stop %s.", u.uwhybusy);
    flags.interrupted = true;
}

void done_noreturn(int)
{
    log_game_over();
    terminate(GAME_OVER);
}

void historic_event(bool, bool, const char *, ...) {}

int doattributes(const zd_cmd_arg *) { return 0; }

int doconduct(const zd_cmd_arg *) { return 0; }

int dospoilers(const zd_cmd_arg *) { return 0; }

int wiz_desync(const zd_cmd_arg *) { return 0; }

int wiz_detect(const zd_cmd_arg *) { return 0; }

int wiz_genesis(const zd_cmd_arg *) { return 0; }

int wiz_hpset(const zd_cmd_arg *) { return 0; }

int wiz_identify(const zd_cmd_arg *) { return 0; }

int wiz_impossible(const zd_cmd_arg *) { return 0; }

int wiz_level_change(const zd_cmd_arg *) { return 0; }

int wiz_level_tele(const zd_cmd_arg *) { return 0; }

int wiz_levelcide(const zd_cmd_arg *) { return 0; }

int wiz_map(const zd_cmd_arg *) { return 0; }

int wiz_mon_polycontrol(const zd_cmd_arg *) { return 0; }

int wiz_panic(const zd_cmd_arg *) { return 0; }

int wiz_polyself(const zd_cmd_arg *) { return 0; }

int wiz_rewind(const zd_cmd_arg *) { return 0; }

int wiz_show_seenv(const zd_cmd_arg *) { return 0; }

int wiz_show_stats(const zd_cmd_arg *) { return 0; }

int wiz_show_vision(const zd_cmd_arg *) { return 0; }

int wiz_show_wmodes(const zd_cmd_arg *) { return 0; }

int wiz_teleport(const zd_cmd_arg *) { return 0; }

int wiz_togglegen(const zd_cmd_arg *) { return 0; }

int wiz_where(const zd_cmd_arg *) { return 0; }

int wiz_wish(const zd_cmd_arg *) { return 0; }

int dohistory(const zd_cmd_arg *) { return 0; }

// The stand-in game keeps no oracle state and no history.
void save_oracles(memfile *) {}

void restore_oracles(memfile *) {}

void free_oracles() {}

void save_history(memfile *) {}

void restore_history(memfile *) {}

void free_history() {}
