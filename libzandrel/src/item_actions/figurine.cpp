// Figurines: setting one down so that it becomes its monster, and the timer that brings a
// figurine to life wherever it is.

#include "figurine.h"

#include "cmd.h"
#include "dog.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "move.h"
#include "obj_location.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "timer.h"
#include "turnloop.h"
#include "display.h"
#include "rng.h"
#include "vision.h"

namespace {

// Relies on the order of the terrain codes: everything numbered below POOL blocks a figurine,
// including STONE and TREE. A new code placed below POOL would be refused too.
bool rock_like(int typ) { return typ < POOL; }

const char *placing_words(schar dx, schar dy, schar dz)
{
    // A sideways direction settles the wording first, so dz matters only for the hero's own
    // square.
    if (dx || dy)
        return "set the figurine beside you";
    if (on_air_level() || on_water_level() || is_pool(level, u.ux, u.uy))
        return "release the figurine";
    // Negative dz is up. Both down and no direction at all give the ground wording.
    return dz < 0 ? "toss the figurine into the air" : "set the figurine on the ground";
}

// The free square for a carried figurine's monster next to its carrier.
bool place_near_carrier(const obj *figurine, coord *cc)
{
    xchar x, y;
    // Without a location there is nowhere to put the monster; fig_transform then sets the timer
    // again.
    if (!get_obj_location(figurine, &x, &y, 0))
        return false;
    // A figurine that nobody carries uses its own square. A carried one shares its square with the
    // carrier, so enexto has to look for a place nearby that suits the monster's species.
    if (figurine->where != OBJ_INVENT && figurine->where != OBJ_MINVENT) {
        cc->x = x;
        cc->y = y;
        return true;
    }
    return enexto(cc, level, x, y, &mons[figurine->corpsenm]);
}

void announce_from_pack(const monst *mon)
{
    const char *verb = locomotion(mon->data, "drop");
    if (hero_blind())
        pline(msgc_youdiscover, "You feel something %s from your pack!", verb);
    else
        pline(msgc_youdiscover, "You see %s %s out of your pack!", a_monnam(mon), verb);
}

void announce_from_carrier(const monst *mon, const monst *carrier)
{
    // What the hero perceives of the carrier decides the wording: an unperceived carrier is never
    // named, and the monster seems to come from water or thin air.
    const bool perceived = msensem(&youmonst, carrier) != 0;
    if ((carrier->data->mflags1 & FlNoTake) && perceived) {
        pline(msgc_youdiscover, "You see %s appear near %s!", a_monnam(mon), mon_nam(carrier));
        return;
    }
    const char *source = perceived ? msgprintf("%s pack", s_suffix(mon_nam(carrier)))
                         : is_pool(level, carrier->mx, carrier->my) ? "empty water"
                                                                     : "thin air";
    pline(msgc_youdiscover, "You see %s %s out of %s!", a_monnam(mon),
          locomotion(mon->data, "drop"), source);
}

void announce(const obj *figurine, const monst *mon, bool silent, const coord &cc)
{
    // Reads where and ocarry, so it must run while the figurine is still in its chain. The silent
    // flag is not consulted for the hero's own pack, where a late event is still reported.
    switch (figurine->where) {
    case OBJ_INVENT: announce_from_pack(mon); break;
    case OBJ_FLOOR:
        if (!silent && cansee(cc.x, cc.y))
            pline(msgc_youdiscover, "You suddenly see a figurine transform into %s!",
                  a_monnam(mon));
        break;
    case OBJ_MINVENT:
        if (!silent && cansee(cc.x, cc.y))
            announce_from_carrier(mon, figurine->ocarry);
        break;
    default: impossible("figurine came to life where? (%d)", int(figurine->where)); break;
    }
}

}  // namespace

// The tests run from cheap to specific, and the first failure decides the message. The coordinate
// is only read, never moved to a better square.
bool figurine_location_checks(obj *figurine, coord *cc, bool quietly)
{
    if (figurine->where == OBJ_INVENT && u.uswallow) {
        if (!quietly)
            pline(msgc_cancelled, "You don't have enough room in here.");
        return false;
    }
    if (!cc) {
        impossible("figurine not on coordinate?");
        return false;
    }
    // Must come before the terrain lookup below, which indexes the level's array with these
    // coordinates.
    if (!isok_position(cc->x, cc->y)) {
        if (!quietly)
            pline(msgc_mispaste, "You cannot put the figurine there.");
        return false;
    }
    const permonst *ptr = &mons[figurine->corpsenm];
    // Both the species and the square must allow passing through walls. The result lifts the rock
    // test and the boulder test alike.
    const bool walks_through = (ptr->mflags1 & FlWallwalk) && may_passwall(level, cc->x, cc->y);
    const int typ = level->locations[cc->x][cc->y].typ;
    if (rock_like(typ) && !walks_through) {
        if (!quietly)
            pline(msgc_mispaste, "You cannot place a figurine in %s!",
                  typ == TREE || (typ == STONE && level->flags.arboreal) ? "a tree"
                                                                        : "solid rock");
        return false;
    }
    // Species that throw rocks may share a square with a boulder, as may those that can pass
    // through here.
    if (sobj_at(BOULDER, level, cc->x, cc->y) && !walks_through &&
        !(ptr->mflags2 & FlRockThrow)) {
        if (!quietly)
            pline(msgc_cancelled, "You cannot fit the figurine on the boulder.");
        return false;
    }
    return true;
}

int use_figurine(obj *figurine, const zd_cmd_arg *arg)
{
    // figurine_location_checks makes the same test, but doing it here refuses before the hero is
    // asked for a direction.
    if (figurine->where == OBJ_INVENT && u.uswallow) {
        pline(msgc_cancelled, "You don't have enough room in here.");
        return 0;
    }
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz)) {
        action_completed();
        return 0;
    }
    // Up, down and no direction leave dx and dy at 0, so the target is then the hero's own square.
    coord cc{xchar(u.ux + dx), xchar(u.uy + dy)};
    if (!figurine_location_checks(figurine, &cc, false))
        return 0;
    pline(msgc_actionok, "You %s and it transforms.", placing_words(dx, dy, dz));
    // The order matters: make_familiar needs the figurine, and the timer, which refers to the
    // object, is stopped before useup disposes of it. The figurine is spent whatever make_familiar
    // returns.
    make_familiar(figurine, cc.x, cc.y, false);
    stop_timer(level, FIG_TRANSFORM, figurine);
    useup(figurine);
    return 1;
}

void fig_transform(void *arg, int32_t timeout)
{
    obj *figurine = static_cast<obj *>(arg);
    if (!figurine)
        return;
    // An event due on turn 500 but run on turn 520 counts as silent, so floor and monster-carried
    // figurines change without a message.
    const bool silent = timeout != int32_t(moves);
    coord cc{};
    if (!place_near_carrier(figurine, &cc) || !figurine_location_checks(figurine, &cc, true)) {
        // A failed placement leaves the figurine whole and tries again 1 to 5000 turns later.
        start_timer(level, rn2(5000) + 1, TIMER_OBJECT, FIG_TRANSFORM, figurine);
        return;
    }
    if (monst *mon = make_familiar(figurine, cc.x, cc.y, true))
        announce(figurine, mon, silent, cc);
    // Saved now because the figurine is gone by the time the redraw is decided.
    const bool on_floor = figurine->where == OBJ_FLOOR;
    if (figurine->where == OBJ_INVENT) {
        useup(figurine);
    } else {
        // The object must leave its floor or monster chain before it is freed, or the chain would
        // keep a dangling pointer.
        obj_extract_self(figurine);
        dealloc_obj(figurine);
    }
    if (on_floor)
        newsym(cc.x, cc.y);
}
