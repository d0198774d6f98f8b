// Starting a dig: applying a pick or an axe (or the form's own claws) in a direction, the
// refusals and mishaps before any digging, and the first turn of the dig occupation.

#include "dig.h"

#include <algorithm>

#include "body_part.h"
#include "cmd.h"
#include "do_name.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_react.h"
#include "move.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "role.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"
#include "dig_internal.h"

namespace {

// Turns a dig command into a refusal, a mishap, a fight or the first turn of the dig occupation.
// use_pick_axe gathers the tool and its words in a digger, asks for a direction and passes both to
// the handler for the hero, a neighbouring square or the floor below. The sideways and downward
// handlers record the square through start_or_continue before they start dig(), which reads its
// target from that record. The handlers return command results: 0 when no time passes, 1 when the
// turn is used.
struct digger {
    obj *tool;  // null: the form digs by nature
    const char *verb, *gerund;
};

const char *hands() { return makeplural(body_part(PART_HAND)); }
const char *tool_or_hands(const digger &d) { return d.tool ? xname(d.tool) : hands(); }

// Attacks a monster in the way; -1 when the move goes on as a dig, else the command result.
int fight_instead(monst *mon, schar dx, schar dy)
{
    const attack_check_status r = attack_monster(mon, dx, dy, false);
    if (r == ac_continue)
        return -1;
    // A cancelled attack costs no time; an attack that went ahead in some form uses the turn.
    return r == ac_cancel ? 0 : 1;
}

// The same square with effort left on it counts as continuing and keeps the effort; anything else
// moves the record to (x, y) and starts again from 0. This has to run before one_occupation_turn,
// because dig() takes its square from the record.
void start_or_continue(int x, int y, const char *what, const char *suffix)
{
    coord &at = u.utracked_location[tl_dig];
    if (at.x == x && at.y == y && dig_effort()) {
        if (turnstate.continue_message)
            pline(msgc_occstart, "You continue %s%s.", what, suffix);
        return;
    }
    at = {xchar(x), xchar(y)};
    dig_effort() = 0;
    pline(msgc_occstart, "You start %s%s.", what, suffix);
}

int hit_yourself(const digger &d)
{
    if (!d.tool) {
        pline(msgc_cancelled1, "You attempt to %s your own %s for a moment, but you desist.",
              hero_has(HALLUC) ? "amortize" : "delve into", body_part(PART_BODY));
        return 1;
    }
    pline(msgc_badidea, "You hit yourself with %s.", yname(d.tool));
    const int swing = rn2_on_rng(2, rng_main);
    // The minimum of 1 matters for badly enchanted tools: swing 1, no damage bonus and spe -4 add
    // up to -2 but still cost 1 hit point, while spe +2 would cost 4.
    const int dmg = std::max(1, swing + dbon() + 1 + d.tool->spe);
    const char *whose = genders[u.ufemale ? 1 : 0].his;
    losehp(dmg, killer_msg(0, msgprintf("%s own %s", whose, obj_descr[objects[d.tool->otyp].oc_name_idx].oc_name)));
    return 1;
}

void entangle_in_web(const digger &d, trap *web)
{
    // An unseen web is revealed first, so that the entangling message has something to refer to.
    if (!web->tseen) {
        seetrap(web);
        pline(msgc_youdiscover, "There is a spider web there!");
    }
    pline(msgc_substitute, "Your %s entangled in the web.",
          d.tool ? msgcat(xname(d.tool), msgcat(" ", otense(d.tool, "become")))
                 : msgcat(hands(), " become"));
    const int first = rn2_on_rng(2, rng_main);
    const int second = rn2_on_rng(2, rng_main);
    // Two draws of 0 or 1 on top of a fixed 2 give a delay of 2 to 4, with 3 twice as likely as
    // either end.
    helpless(first + 2 + second, hr_busy, "stuck in a spider web", "You pull free.");
}

// Swinging an axe at a statue or boulder: it cannot chop them.
void axe_on_stone(int x, int y, msg_channel refusal, msg_channel mishap)
{
    // With both on the square, the statue is the one named.
    const char *what = sobj_at(STATUE, level, x, y) ? "statue" : "boulder";
    // Digging with bare claws also ends up here, since a null tool is not a pick; with nothing
    // wielded there are no sparks and no damage.
    if (!hero_weapon()) {
        if (hero_has(HALLUC))
            pline(refusal, "Ack!  Way too chewy!");
        else
            pline(refusal, "The %s seems to resist your efforts.", what);
        return;
    }
    // One swing in three hurts the hero for 2 hit points; the others only print the refusal.
    if (!rn2_on_rng(3, rng_main)) {
        pline(mishap, "Sparks fly as you whack the %s.%s", what,
              " The axe-handle vibrates violently!");
        losehp(2, killer_msg(0, "axing a hard object"));
    } else {
        pline(refusal, "Sparks fly as you whack the %s.%s", what, "");
    }
}

// The direction may be scrambled first, and all later steps use the resulting square. The order of
// the tests matters: a monster is fought before any digging, a diggable target wins over a web,
// and the tests after the web only explain why dig_typ found nothing to dig.
int dig_sideways(const digger &d, schar dx, schar dy)
{
    const bool impaired = hero_has(STUNNED) || hero_has(CONFUSION);
    // Stunning scrambles the direction every time, confusion alone one time in five.
    if (hero_has(STUNNED) || (hero_has(CONFUSION) && !rn2_on_rng(5, rng_main)))
        confdir(&dx, &dy);
    // An impaired hero may not have picked this square, so the same outcomes go out as bad luck
    // instead of as a cancelled or foolish action.
    const msg_channel refusal = impaired ? msgc_failrandom : msgc_cancelled1;
    const msg_channel mishap = impaired ? msgc_substitute : msgc_badidea;
    const int x = u.ux + dx, y = u.uy + dy;
    if (!in_playing_area(x, y)) {
        pline(refusal, "Clash!");
        return 1;
    }
    monst *mon = level->monsters[x][y];
    if (mon && !mon->mburied)
        if (const int fought = fight_instead(mon, dx, dy); fought >= 0)
            return fought;
    if (const int target = dig_typ(d.tool, x, y)) {
        start_or_continue(x, y, dig_action_word(target), "");
        one_occupation_turn(dig, d.gerund, occ_dig);
        return 1;
    }
    const rm &loc = level->locations[x][y];
    if (trap *t = t_at(level, x, y); t && t->ttyp == WEB) {
        entangle_in_web(d, t);
        return 1;
    }
    if (loc.typ == IRONBARS) {
        pline(refusal, "Clang!");
        wake_nearby(false);
        return 1;
    }
    // This must come before the general rock test: stone on an arboreal level stands for trees but
    // is also below POOL, and would otherwise ask for a pick.
    if (loc.typ == TREE || (loc.typ == STONE && level->flags.arboreal)) {
        pline(refusal, "You need an axe to cut down a tree.");
        return 1;
    }
    if (loc.typ < POOL) {
        pline(refusal, "You need a pick to dig rock.");
        return 1;
    }
    // A pick would have had a statue or boulder as its dig target already, so only an axe or claws
    // can go on to axe_on_stone.
    if (is_pick(d.tool) || (!sobj_at(STATUE, level, x, y) && !sobj_at(BOULDER, level, x, y))) {
        pline(msgc_notarget, "You swing your %s through thin air.", tool_or_hands(d));
        return 1;
    }
    axe_on_stone(x, y, refusal, mishap);
    return 1;
}

// An organic tool swung into lava burns away.
void into_the_lava(obj *tool)
{
    // Materials compare by their order in the enumeration: whatever comes after MAT_WOODEN
    // survives, as does an erodeproof tool.
    if (objects[tool->otyp].oc_material > MAT_WOODEN || tool->oerodeproof)
        return;
    if (tool->otyp == SPE_BOOK_OF_THE_DEAD) {
        if (!hero_has(BLINDED))
            pline(msgc_noconsequence, "%s glows a strange %s, but remains intact.",
                  The(xname(tool)), hcolor("dark red"));
        return;
    }
    pline(msgc_itemloss, "It bursts into flame!");
    // The tool leaves the hand and any worn slot before it is used up, so no slot still refers to
    // it. The caller must not touch the tool afterwards.
    unwield_silently(tool);
    setnotworn(tool);
    useupall(tool);
}

int dig_down(const digger &d)
{
    if (on_air_level() || on_water_level()) {
        pline(msgc_cancelled1, "You swing your %s through thin air.", tool_or_hands(d));
        return 1;
    }
    if (!can_reach_floor()) {
        pline(msgc_cancelled1, "You can't reach the %s.", surface(u.ux, u.uy));
        return 1;
    }
    const bool lava = is_lava(level, u.ux, u.uy);
    if (lava || is_pool(level, u.ux, u.uy)) {
        pline(msgc_badidea, "You swing your %s through the %s below.", tool_or_hands(d),
              lava ? "lava" : "water");
        if (lava && d.tool)
            into_the_lava(d.tool);
        return 1;
    }
    // Only tools are stopped by a puddle; claws go on to dig beneath it.
    if (d.tool && is_puddle(level, u.ux, u.uy)) {
        pline(msgc_cancelled1, "Your %s %s against the water's surface.", xname(d.tool),
              otense(d.tool, "splash"));
        wake_nearby(false);
        return 1;
    }
    if (d.tool && !is_pick(d.tool)) {
        pline(msgc_yafm, "Your %s merely scratches the %s.", xname(d.tool), surface(u.ux, u.uy));
        u_wipe_engr(3);
        return 1;
    }
    trap *t = t_at(level, u.ux, u.uy);
    // An unseen trap door is not given away here: the dig starts as usual and the hero sets the
    // door off further down.
    if (t && (t->ttyp == HOLE || (t->ttyp == TRAPDOOR && t->tseen))) {
        pline(msgc_cancelled, "There's already a %s in the floor here.",
              t->ttyp == HOLE ? "hole" : "trap door");
        return 0;
    }
    // Worked out before start_or_continue, which overwrites the very record being compared. Only a
    // fresh dig calls shopdig(0); resuming one does not.
    const bool fresh = !(u.utracked_location[tl_dig].x == u.ux &&
                         u.utracked_location[tl_dig].y == u.uy && dig_effort());
    start_or_continue(u.ux, u.uy, d.gerund, " downward");
    if (fresh && *u.ushops)
        shopdig(0);
    if (t && t->ttyp == TRAPDOOR) {
        spoteffects(true);
        return 1;
    }
    one_occupation_turn(dig, d.gerund, occ_dig);
    return 1;
}

}  // namespace

int use_pick_axe(obj *tool, const zd_cmd_arg *arg)
{
    digger d{tool, "dig", "digging"};
    if (tool) {
        if (!is_pick(tool))
            d.verb = "chop", d.gerund = "chopping";
        // Only 1 means the tool is ready and the dig may go on. Any other nonzero result ends the
        // command with the turn used, and 0 ends it at no cost.
        const int readied = wield_tool(tool, "preparing to dig", occ_dig);
        if (readied != 1)
            return readied ? 1 : 0;
    }
    if (u.utrap && u.utraptype == UTT_WEB) {
        pline(msgc_cancelled, "%s you can't %s while entangled in a web.",
              turnstate.continue_message ? "Unfortunately," : "But", d.verb);
        return 0;
    }
    schar dx, dy, dz;
    if (!getargdir(arg, msgprintf("In what direction do you want to %s?", d.verb), &dx, &dy,
                   &dz))
        return 0;
    // An engulfed hero strikes at the engulfer whatever the direction; the dig goes on only if the
    // attack code declines.
    if (u.uswallow && u.ustuck)
        if (const int fought = fight_instead(u.ustuck, dx, dy); fought >= 0)
            return fought;
    if (u.uinwater) {
        pline(msgc_cancelled1, "Turbulence torpedoes your %s attempts.", d.gerund);
        return 1;
    }
    if (dz < 0) {
        if (hero_has(LEVITATION) || hero_has(FLYING))
            pline(msgc_cancelled1, "You don't have enough leverage.");
        else
            pline(msgc_cancelled1, "You can't reach the %s.", ceiling(u.ux, u.uy));
        return 1;
    }
    // With no component in any direction the hero has pointed at themselves.
    if (!dx && !dy && !dz)
        return hit_yourself(d);
    if (dz == 0)
        return dig_sideways(d, dx, dy);
    return dig_down(d);
}
