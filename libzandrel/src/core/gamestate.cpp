// The game-wide records and their resets. The records' owners fill them; the turn-boundary
// check of turnstate lives with the turn loop.

#include "gamestate.h"

#include <algorithm>

#include "dungeon.h"
#include "level_types.h"
#include "messages.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "save.h"
#include "you.h"
#include "zandrel_types.h"

game_state gamestate;
flag flags;
turn_state turnstate;
sinfo program_state;
uint32_t moves;
monst youmonst;

struct level *levels[max_ledgers];
struct level *level;
obj *invent;
obj zeroobj;
const monst zeromonst{};
mvitals_entry mvitals[num_species];
spell spl_book[max_spells + 1];
int16_t disco[num_object_types];
histevent *histevents;
uint32_t histcount;
monst *migrating_mons;
artifact *artilist;
char **viz_array;
boolean stoned;
boolean in_mklev;
boolean in_steed_dismounting;
coord bhitpos;
uint32_t timer_id;

namespace {

turn_state make_default_turnstate()
{
    turn_state ts{};
    ts.continue_message = true;
    ts.pray.align = A_NONE;
    ts.goto_info.dlevel = {-1, -1};
    return ts;
}

void free_object_chain(obj *&head)
{
    while (obj *otmp = head) {
        obj_extract_self(otmp);
        dealloc_obj(otmp);
    }
}

void reset_world_records()
{
    flags = flag{};
    // No command has run yet, so "repeat" has nothing to repeat.
    flags.last_cmd = -1;
    std::fill(std::begin(levels), std::end(levels), nullptr);
    u = you{};
    std::fill(std::begin(mvitals), std::end(mvitals), mvitals_entry{});
    std::fill(std::begin(spl_book), std::end(spl_book), spell{});
    std::fill(std::begin(disco), std::end(disco), int16_t{0});
    level = nullptr;
    gamestate.inv_pos = {0, 0};
    gamestate.fruits.chain = nullptr;
    gamestate.fruits.current = 0;
    gamestate.sp_levchn = nullptr;
    gamestate.unique_ids.branch = 0;
}

}  // namespace

const turn_state default_turnstate = make_default_turnstate();

void init_turnstate() { turnstate = default_turnstate; }

void abort_turnstate()
{
    while (monst *mtmp = turnstate.migrating_pets) {
        turnstate.migrating_pets = mtmp->nmon;
        dealloc_monst(mtmp);
    }
    free_object_chain(turnstate.migrating_objs);
    free_object_chain(turnstate.floating_objects);
    xmalloc_cleanup(&turnstate.message_chain);
}

void init_data(bool including_program_state)
{
    // The arena is only ever a chain of blocks, so it is safe to free even when a panic left
    // the rest of the game data alone.
    xmalloc_cleanup(&turnstate.message_chain);
    init_turnstate();
    moves = 1;

    if (including_program_state) {
        zd_followmode followmode = program_state.followmode;
        program_state = sinfo{};
        program_state.followmode = followmode;
        program_state.logfile = -1;  // descriptor 0 is a real file
        clear_message_history();
        viz_array = nullptr;
    }

    reset_world_records();

    youmonst = monst{};
    youmonst.mux = mu_unknown_x;
    youmonst.muy = mu_unknown_y;

    stoned = false;
    in_mklev = false;
    in_steed_dismounting = false;
    invent = nullptr;
    migrating_mons = nullptr;
    artilist = nullptr;
    free_history();  // a game started after another in the same process keeps none of it
    bhitpos = {0, 0};
    timer_id = 1;
    flags.moonphase = 2;
}
