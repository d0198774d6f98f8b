// Freeing all game data: every level, the hero's and the migrating chains, and the state each
// subsystem keeps for the running game.

#include "game_free.h"

#include "allmain.h"
#include "display_effects.h"
#include "dothrow.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "level_types.h"
#include "objclass.h"
#include "options.h"
#include "quest_text.h"
#include "save.h"
#include "save_hero.h"
#include "shk.h"

void freedynamicdata()
{
    // A snapshot's read that ends here, refused or on trial in another layout, has not linked
    // all of its objects to their lights and timers.
    if (program_state.restoring_binary_save)
        drop_unfinished_game_links();
    abort_turnstate();
    unload_qtlist();
    clear_delayed_killers();
    reset_shk_state();
    reset_breakage_state();
    for (int levnum = 0; levnum < max_ledgers; levnum++)
        freelev(levnum);
    free_objchn(invent);
    free_objchn(u.magicchestobjs);
    free_monchn(migrating_mons);
    tmpsym_freeall();
    free_oracles();
    free_fruit_chain();
    freenames();
    free_waterlevel();
    free_dungeon();
    free_history();
    free_flag_texts();
    free_objlist();
    clear_id_mapping();
}

void start_afresh()
{
    freedynamicdata();
    init_data(false);
    startup_common(false);
}
