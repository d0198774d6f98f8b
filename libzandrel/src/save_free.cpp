// Freeing game data: one level with everything on it, or the whole game; and the two ways a
// saved state is cut short: objects left in use, and a bones level that does not match.

#include "display_effects.h"
#include "dothrow.h"
#include "gamestate.h"
#include "messages.h"
#include "objclass.h"
#include "options.h"
#include "save.h"
#include "save_hero.h"
#include "shk.h"
#include "standin/engine_core.h"
#include "quest_text.h"
#include "standin/monsters.h"
#include "standin/objects_standin.h"

namespace {

// Tears down game data at two scales: one level with its monsters, objects, traps and other lists,
// or the whole game, which frees the levels one by one and then the global chains and tables. It
// also uses up carried objects still marked as in use, and can end a game whose saved map does not
// match.
constexpr const char *this_unit = "libzandrel/src/save";

constexpr int death_by_trickery = 14;

template <typename T, typename Next>
void delete_list(T *&head, Next next)
{
    // The head moves on before the delete, because the link lies inside the item being freed; the
    // caller's head ends up null.
    while (T *item = head) {
        head = item->*next;
        delete item;
    }
}

}  // namespace

void freelev(int levnum)
{
    struct level *lev = levels[levnum];
    if (!lev)
        return;
    if (lev->flags.purge_monsters)
        dmonsfree(lev);
    free_timers(lev);
    free_light_sources(lev);
    free_regions(lev);
    free_monchn(lev->monlist);
    free_worms(lev);
    delete_list(lev->lev_traps, &trap::ntrap);
    free_objchn(lev->objlist);
    free_objchn(lev->buriedobjlist);
    free_objchn(lev->billobjs);
    free_engravings(lev);
    delete_list(lev->damagelist, &damage::next);
    delete lev;
    levels[levnum] = nullptr;
    // The current-level pointer aliases an entry of levels, so it is cleared too rather than left
    // dangling.
    if (level == lev)
        level = nullptr;
}

void freedynamicdata()
{
    abort_turnstate();
    unload_qtlist();
    free_killer_texts();
    reset_shk_state();
    reset_breakage_state();
    // Ledger numbers without a level are harmless here, as freelev returns at once for a null
    // entry.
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

void inven_inuse(bool quietly)
{
    obj *next = nullptr;
    for (obj *o = invent; o; o = next) {
        // The link is read first because useup may free the object.
        next = o->nobj;
        if (!o->in_use)
            continue;
        if (!quietly)
            impossible("obj %s inuse was set in neutral turnstate?", xname(o));
        useup(o);
    }
}

void trickery(const char *reason)
{
    pline(msgc_saveload, "Strange, this map is not as I remember it.");
    pline(msgc_saveload, "Somebody is trying some trickery here...");
    pline(msgc_saveload, "This game is void.");
    pline(msgc_saveload, "%s", reason);
    done_noreturn(death_by_trickery);
}
