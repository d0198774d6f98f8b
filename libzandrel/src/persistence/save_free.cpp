// Freeing one level with everything on it, an accepted one or one refused while read; the
// marks a read that did not finish leaves on its objects; and the two ways a saved state is
// cut short: objects left in use, and a bones level that does not match.

#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "obj_types.h"
#include "objnam.h"
#include "save.h"

namespace {

constexpr int death_by_trickery = 14;

template <typename T, typename Next>
void delete_list(T *&head, Next next)
{
    while (T *item = head) {
        head = item->*next;
        delete item;
    }
}

void drop_link_marks(obj *chain)
{
    for (obj *o = chain; o; o = o->nobj) {
        o->lamplit = 0;
        o->timed = 0;
        drop_link_marks(o->cobj);
    }
}

void drop_link_marks(struct monst *chain)
{
    for (const struct monst *m = chain; m; m = m->nmon)
        drop_link_marks(m->minvent);
}

void drop_level_link_marks(const struct level *lev)
{
    drop_link_marks(lev->monlist);
    drop_link_marks(lev->objlist);
    drop_link_marks(lev->buriedobjlist);
    drop_link_marks(lev->billobjs);
}

}  // namespace

void freelev(int levnum)
{
    struct level *lev = levels[levnum];
    if (!lev)
        return;
    mark_level_changed(levnum);
    if (lev->flags.purge_monsters)
        dmonsfree(lev);
    free_timers(lev);
    free_light_sources(lev);
    free_regions(lev);
    free_monchn(lev->monlist);
    free_worm(lev);
    delete_list(lev->lev_traps, &trap::ntrap);
    free_objchn(lev->objlist);
    free_objchn(lev->buriedobjlist);
    free_objchn(lev->billobjs);
    free_engravings(lev);
    delete_list(lev->damagelist, &damage::next);
    delete lev;
    levels[levnum] = nullptr;
    if (level == lev)
        level = nullptr;
}

void free_refused_level(int levnum)
{
    if (!levels[levnum])
        return;
    drop_level_link_marks(levels[levnum]);
    freelev(levnum);
}

void drop_unfinished_game_links()
{
    for (const struct level *lev : levels)
        if (lev)
            drop_level_link_marks(lev);
    drop_link_marks(invent);
    drop_link_marks(u.magicchestobjs);
    drop_link_marks(migrating_mons);
}

void inven_inuse(bool quietly)
{
    obj *next = nullptr;
    for (obj *o = invent; o; o = next) {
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
