// Turns per second of the turn loop: the hero waits on an empty level, first alone and then
// among idle monsters, so the cost of each subsystem that joins the loop stays visible. The
// turn boundary (the log write) is left out: it is measured with the game log.

#include <benchmark/benchmark.h>

#include "checkpoint.h"
#include "cmd.h"
#include "gamestate.h"
#include "level.h"
#include "mon.h"
#include "permonst.h"
#include "role.h"
#include "terrain.h"
#include "turnloop.h"

namespace {

void ignore_status(zd_player_info *) {}
void ignore_message(msg_channel, const char *) {}
void ignore_items(zd_objlist *, zd_bool) {}
void ignore_screen(zd_dbuf_entry[21][79], int, int) {}
void ignore_level_change(int) {}

// A bare turn prompts for nothing: only the display slots are filled.
const zd_window_procs display_only = {
    .win_pause = nullptr, .win_display_buffer = nullptr, .win_update_status = ignore_status,
    .win_print_message = ignore_message, .win_request_command = nullptr,
    .win_display_menu = nullptr, .win_display_objects = nullptr, .win_list_items = ignore_items,
    .win_update_screen = ignore_screen, .win_raw_print = nullptr, .win_query_key = nullptr,
    .win_getpos = nullptr, .win_getdir = nullptr, .win_yn_function = nullptr,
    .win_getlin = nullptr, .win_delay = nullptr, .win_load_progress = nullptr,
    .win_level_changed = ignore_level_change, .win_outrip = nullptr,
    .win_server_cancel = nullptr};

void set_up_empty_level(int monsters)
{
    init_data(true);
    windowprocs = display_only;
    urace = races[0];
    u.umonster = u.umonnum = urace.malenum;
    youmonst.data = &mons[u.umonnum];
    u.uz = {0, 1};
    u.ux = 10;
    u.uy = 5;
    u.uhp = u.uhpmax = 10;
    u.uhunger = 900;
    u.moveamt = 12;
    turnstate.continue_message = true;
    level = levels[ledger_no(&u.uz)] = alloc_level(&u.uz);
    for (auto &column : level->locations)
        for (rm &loc : column)
            loc.typ = ROOM;
    for (int i = 0; i < monsters; i++) {
        monst *mon = newmonst(0, 0);
        mon->data = &mons[PM_HUMAN];
        mon->dlevel = level;
        mon->mx = xchar(20 + i % 50);
        mon->my = xchar(2 + i / 50);
        mon->nmon = level->monlist;
        level->monlist = mon;
        level->monsters[mon->mx][mon->my] = mon;
    }
}

void BM_TurnLoopWait(benchmark::State &state)
{
    set_up_empty_level(int(state.range(0)));
    int wait = get_command_idx("wait");
    zd_cmd_arg none{};
    uint32_t first_turn = moves;
    for (auto _ : state)
        command_input(wait, &none);
    state.counters["turns"] =
        benchmark::Counter(double(moves - first_turn), benchmark::Counter::kIsRate);
    release_game_data();
}
BENCHMARK(BM_TurnLoopWait)->Arg(0)->Arg(20);

}  // namespace
