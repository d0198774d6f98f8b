// A step of a trapped hero: one turn of struggling against whatever holds the hero (or the
// steed), instead of moving.

#include "move.h"

#include "artifact.h"
#include "body_part.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "objchain.h"
#include "objclass.h"
#include "prop.h"
#include "rng.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"

namespace {

// The rider's steed, named for a message that starts with it.
const char *steed_subject() { return msgupcasefirst(y_monnam(u.usteed)); }

// "You are <state>." or, riding, "<Steed> is <state>.", once a turn.
void still_held_by(const char *state)
{
    if (u.usteed)
        pline_once(msgc_trapescape, "%s is %s.", steed_subject(), state);
    else
        pline_once(msgc_trapescape, "You are %s.", state);
}

// Levitation gets its own verb only in Sokoban, and it is tested first so that it wins over riding
// and flying.
const char *pit_exit_verb()
{
    if (u_have_property(LEVITATION, any_reason, false) &&
        u.uz.dnum == gamestate.topology.d_sokoban_dnum)
        return "struggle against the air currents and float";
    if (u.usteed)
        return "ride";
    if (u_have_property(FLYING, any_reason, false))
        return "fly";
    return "crawl";
}

void struggle_in_pit()
{
    // A leg caught by the boulder returns before the countdown below, so that turn brings the hero
    // no nearer to getting out.
    if (!rn2(2) && sobj_at(BOULDER, level, u.ux, u.uy)) {
        const char *leg = body_part(PART_LEG);
        pline(msgc_failrandom, "Your %s gets stuck in a crevice.", leg);
        windowprocs.win_pause(P_MESSAGE);
        pline(msgc_statusheal, "You free your %s.", leg);
        return;
    }
    // With u.utrap at 3, two turns report the pit and the third climbs out. It must not be 0 on
    // entry, which step_trapped ensures.
    if (--u.utrap) {
        if (u.usteed)
            pline_once(msgc_trapescape, "%s is still in a pit.", steed_subject());
        else if (u_have_property(HALLUC, any_reason, false) && !rn2(5))
            pline_once(msgc_trapescape, "You've fallen, and you can't get up.");
        else
            pline_once(msgc_trapescape, "You are still in a pit.");
        return;
    }
    pline(msgc_actionok, "You %s to the edge of the pit.", pit_exit_verb());
    fill_pit(level, u.ux, u.uy);
    turnstate.vision_full_recalc = true;
}

void struggle_in_lava(schar dx, schar dy)
{
    still_held_by("stuck in the lava");
    // Pulling towards more lava never counts down. Only the low byte is the counter: 0x0201 drops
    // to 0x0200, whose low byte is 0, so the hero is out, and the bits left above it must then be
    // cleared or u.utrap would still hold the hero.
    if (!is_lava(level, u.ux + dx, u.uy + dy) && !(--u.utrap & 0xff)) {
        if (u.usteed)
            pline(msgc_actionok, "You lead %s to the edge of the lava.", y_monnam(u.usteed));
        else
            pline(msgc_actionok, "You pull yourself to the edge of the lava.");
        u.utrap = 0;
    }
    // Set whether or not the hero got out, although the square has not changed.
    u.umoved = true;
}

void struggle_in_web()
{
    const obj *weapon = which_armor(&youmonst, os_wep);
    // Wielding Sting ends the hold at once, whatever count is left.
    if (weapon && weapon->oartifact == ART_STING) {
        u.utrap = 0;
        pline(msgc_actionok, "Sting cuts through the web!");
        return;
    }
    if (--u.utrap) {
        still_held_by("stuck to the web");
    } else if (u.usteed) {
        pline(msgc_actionok, "%s breaks out of the web.", steed_subject());
    } else {
        pline(msgc_actionok, "You disentangle yourself.");
    }
}

void struggle_in_floor()
{
    if (--u.utrap) {
        const char *where = u.utraptype == UTT_IN_ICE ? "ice" : surface(u.ux, u.uy);
        still_held_by(msgcat("stuck in the ", where));
    } else if (u.usteed) {
        pline(msgc_actionok, "%s finally wiggles free.", steed_subject());
    } else {
        pline(msgc_actionok, "You finally wiggle free.");
    }
}

void struggle_in_bear_trap(schar dx, schar dy)
{
    still_held_by("caught in a bear trap");
    // A diagonal pull always counts, a straight one only one time in five. Reaching 0 prints
    // nothing here; the next step simply finds the hero free.
    if ((dx && dy) || !rn2(5))
        u.utrap--;
}

}  // namespace

// The handlers leave the hero on the same square, and step_trapped ends the step with the turn
// spent even when the hold breaks, so walking off takes another step.
void u_struggle_in_trap(schar dx, schar dy)
{
    switch (u.utraptype) {
    case UTT_PIT: struggle_in_pit(); break;
    case UTT_LAVA: struggle_in_lava(dx, dy); break;
    case UTT_WEB: struggle_in_web(); break;
    case UTT_IN_FLOOR:
    case UTT_IN_ICE: struggle_in_floor(); break;
    // Any trap type not listed above is also handled as a bear trap.
    default: struggle_in_bear_trap(dx, dy); break;
    }
}
