// A bones level's shop accounts joined to the game that loads it: the keepers' bills name
// their objects by the dead game's identities, and the dead hero's unpaid marks may name a
// keeper of the dead game's other levels.

#include <cstring>
#include <string_view>
#include <unordered_set>

#include "level.h"
#include "monst_types.h"
#include "obj_types.h"
#include "save.h"
#include "shk_internal.h"
#include "you.h"

namespace {

// An entry whose object the file does not hold names nothing of this game.
void renumber_bill(monst *shk)
{
    eshk &e = shk_ext(shk);
    for (int i = 0; i < e.billct;) {
        if (lookup_id_mapping(e.bill[i].bo_id, &e.bill[i].bo_id))
            i++;
        else
            remove_bill_entry(shk, &e.bill[i]);
    }
}

void forget_unbilled_marks(obj *chain, const std::unordered_set<uint32_t> &billed)
{
    for (obj *o = chain; o; o = o->nobj) {
        if (o->unpaid && !billed.count(o->o_id))
            o->unpaid = 0;
        forget_unbilled_marks(o->cobj, billed);
    }
}

}  // namespace

void bind_bones_bills(struct level *lev)
{
    std::unordered_set<uint32_t> billed;
    for (monst *m = lev->monlist; m; m = m->nmon) {
        if (!m->isshk || !ESHK(m))
            continue;
        renumber_bill(m);
        const eshk &e = shk_ext(m);
        for (int i = 0; i < e.billct; i++)
            billed.insert(e.bill[i].bo_id);
    }
    // A mark no keeper here bills is the dead hero's debt elsewhere, not this hero's.
    forget_unbilled_marks(lev->objlist, billed);
    forget_unbilled_marks(lev->buriedobjlist, billed);
    for (monst *m = lev->monlist; m; m = m->nmon)
        forget_unbilled_marks(m->minvent, billed);
}

void check_hero_shops(const struct level *lev)
{
    // The list ends at its first zero: leaving a level clears only the first room, and what
    // lies beyond names rooms of the level left.
    for (const char room : std::string_view(u.ushops, strnlen(u.ushops, sizeof u.ushops)))
        if (!room_is_shop(lev, room))
            damaged_record("hero's shop that is no shop", room);
}
