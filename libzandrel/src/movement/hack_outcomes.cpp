// Step outcomes that are procedures of their own: attacking an empty square, swapping
// places with a pet and struggling in a trap (pushing boulders is in hack_boulder.cpp).

#include "move.h"

#include "checkpoint.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_liquid.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"

namespace {

bool has_closed_door(const rm &loc)
{
    return loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED));
}

}  // namespace

int domove_attackmon_at_empty(xchar x, xchar y, schar, schar)
{
    const rm &loc = level->locations[x][y];
    const bool solid = loc.typ <= TREE || loc.typ == STAIRS || has_closed_door(loc);
    const obj *weapon = u.utracked[tos_first_equip];
    if (!solid && !sobj_at(BOULDER, level, x, y) && !sobj_at(STATUE, level, x, y)) {
        pline(msgc_notarget, "You attack %s.",
              !u.uinwater ? "thin air"
              : is_pool(level, x, y) ? "empty water"
                                     : "a vacant spot on the floor");
        action_completed();
        return 1;
    }
    const char *what = loc.typ == TREE ? "tree" : loc.typ == STAIRS ? "stairs"
                       : loc.typ == DOOR ? "door" : "wall";
    pline(msgc_yafm, "You %s the %s.", weapon ? "whack" : "bash", what);
    if (!weapon || !rn2(3)) {
        pline(msgc_nonmonbad, "Ouch!  That hurts!");
        xlosehp(2, msgcat("hitting ", loc.typ == TREE ? "tree" : loc.typ == STAIRS
                                                              ? "the stairs"
                                                          : loc.typ == DOOR ? "a door"
                                                                            : "a wall"),
                true);
    }
    action_completed();
    return 1;
}

void domove_swap_with_pet(monst *mtmp, xchar x, xchar y)
{
    if (mtmp->mtrapped && mtmp->mtame) {
        // A pet of tameness 0 has no range to draw from: it turns wild as a draw of 0 would.
        if (mtmp->mtame <= 0 || !rn2(mtmp->mtame)) {
            mtmp->msleeping = 0;
            msethostility(mtmp, true, true);
        }
    }
    mtmp->mundetected = 0;
    const permonst *pm = mtmp->data;
    if (x != u.ux0 && y != u.uy0 && bad_rock(pm, u.ux0, y) && bad_rock(pm, x, u.uy0) &&
        pm->msize > MzMedium) {
        u.ux = u.ux0;
        u.uy = u.uy0;
        pline(msgc_cancelled1, "You stop.  %s won't fit through.", msgupcasefirst(y_monnam(mtmp)));
        return;
    }
    level->monsters[x][y] = nullptr;
    mtmp->mtrapped = 0;
    place_monster(mtmp, u.ux0, u.uy0);
    newsym(u.ux0, u.uy0);
    const bool still_friendly = mtmp->mtame || (mtmp->mpeaceful && pm->msound == MsGuardian);
    pline_once(still_friendly ? msgc_petneutral : msgc_petfatal, "You %s %s.",
               still_friendly ? "displace" : "frighten", y_monnam(mtmp));
    minliquid(mtmp);
}

void u_struggle_in_trap(schar dx, schar dy)
{
    switch (u.utraptype) {
    case 1:  // pit
        if (--u.utrap) {
            pline_once(msgc_trapescape, "You are still in a pit.");
        } else {
            pline(msgc_actionok, "You crawl to the edge of the pit.");
            turnstate.vision_full_recalc = true;
        }
        break;
    case 2:  // web
        if (--u.utrap)
            pline_once(msgc_trapescape, "You are stuck to the web.");
        else
            pline(msgc_actionok, "You disentangle yourself.");
        break;
    case 3:  // lava
        pline_once(msgc_trapescape, "You are stuck in the lava.");
        if (!is_lava(level, u.ux + dx, u.uy + dy) && !(--u.utrap & 0xff)) {
            pline(msgc_actionok, "You pull yourself to the edge of the lava.");
            u.utrap = 0;
        }
        u.umoved = true;
        break;
    case 4:  // in the floor
    case 5:  // in ice
        if (--u.utrap)
            pline_once(msgc_trapescape, "You are stuck in the %s.",
                       u.utraptype == 5 ? "ice" : "floor");
        else
            pline(msgc_actionok, "You finally wiggle free.");
        break;
    default:  // bear trap
        pline_once(msgc_trapescape, "You are caught in a bear trap.");
        if ((dx && dy) || !rn2(5))
            u.utrap--;
        break;
    }
}
