// Step outcomes that are procedures of their own: attacking an empty square, swapping
// places with a pet and struggling in a trap (pushing boulders is in hack_boulder.cpp).

#include "move.h"

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "checkpoint.h"
#include "cmd.h"
#include "dig.h"
#include "display.h"
#include "dog.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "exper.h"
#include "gamestate.h"
#include "growl.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_liquid.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "you.h"

namespace {

constexpr int32_t swap_load_limit = 600;

obj *wielded() { return which_armor(&youmonst, os_wep); }

bool has_closed_door(const rm &loc)
{
    return loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED));
}

bool on_down_ladder(xchar x, xchar y) { return level->dnladder.sx == x && level->dnladder.sy == y; }

// Rock, walls, trees, stairs, up ladders and shut doors stop an attack cold.
bool solid_target(xchar x, xchar y)
{
    const rm &loc = level->locations[x][y];
    return loc.typ <= TREE || loc.typ == STAIRS || (loc.typ == LADDER && !on_down_ladder(x, y)) ||
           has_closed_door(loc);
}

bool tree_target(const rm &loc) { return loc.typ == TREE || (loc.typ == STONE && level->flags.arboreal); }

const char *struck_noun(xchar x, xchar y)
{
    const rm &loc = level->locations[x][y];
    return tree_target(loc) ? "tree" : loc.typ == STAIRS ? "stairs" : loc.typ == LADDER ? "ladder"
                                   : loc.typ == DOOR   ? "door"
                                                       : "wall";
}

const char *death_by_struck(xchar x, xchar y)
{
    const rm &loc = level->locations[x][y];
    return tree_target(loc)    ? "tree"
           : loc.typ == STAIRS ? "the stairs"
           : loc.typ == LADDER ? "a ladder"
           : loc.typ == DOOR   ? "a door"
                               : "a wall";
}

bool hero_is_monk() { return urole.malenum == PM_MONK; }

const char *hitter_phrase(const obj *weapon)
{
    return weapon && objects[weapon->otyp].oc_material == MAT_IRON ? "Sparks fly as you" : "You";
}

// Applies the pick or axe in hand to the square; true when it acted.
bool dig_in_step_direction(obj *tool, schar dx, schar dy)
{
    zd_cmd_arg arg{};
    arg_from_delta(dx, dy, 0, &arg);
    return use_pick_axe(tool, &arg) != 0;
}

// The blow hurts the hero: always bare-handed, one time in three with a weapon.
void hurt_by_blow(const obj *weapon, const char *death_reason)
{
    if (weapon && rn2(3))
        return;
    if (weapon)
        pline(msgc_nonmonbad, "%s %s violently!", msgupcasefirst(yname(weapon)),
              vtense(xname(weapon), "vibrate"));
    else
        pline(msgc_nonmonbad, "Ouch!  That hurts!");
    xlosehp(2, killer_msg(DIED, death_reason), true);
}

const char *vacant_target(xchar x, xchar y)
{
    if (!u.uinwater)
        return "thin air";
    if (is_pool(level, x, y))
        return "empty water";
    return msgcat("a vacant spot on the ", surface(x, y));
}

// Hits rock, a wall, a tree, stairs or a door; true when a tool dug instead.
bool strike_solid(xchar x, xchar y, schar dx, schar dy)
{
    obj *weapon = wielded();
    const bool tree = tree_target(level->locations[x][y]);
    if (((is_pick(weapon) && !tree) || (is_axe(weapon) && tree)) &&
        dig_in_step_direction(weapon, dx, dy))
        return true;
    const char *verb = weapon ? "whack" : hero_is_monk() ? "strike" : "bash";
    pline(msgc_yafm, "%s %s the %s.", hitter_phrase(weapon), verb, struck_noun(x, y));
    hurt_by_blow(weapon, msgcat("hitting ", death_by_struck(x, y)));
    return false;
}

// Hits a boulder or statue on the square (or digs at it with a tool in hand).
void strike_object(xchar x, xchar y, schar dx, schar dy)
{
    obj *weapon = wielded();
    if ((is_pick(weapon) || is_axe(weapon)) && dig_in_step_direction(weapon, dx, dy))
        return;
    const obj *target = sobj_at(BOULDER, level, x, y);
    if (!target)
        target = sobj_at(STATUE, level, x, y);
    const char *noun = target->otyp == BOULDER ? "boulder" : "statue";
    if (weapon) {
        pline(msgc_yafm, "%s whack the %s.", hitter_phrase(weapon), noun);
        hurt_by_blow(weapon, msgcat("hitting ", killer_xname(target)));
    } else {
        pline(msgc_yafm, "You %s the %s.", hero_is_monk() ? "strike" : "bash", noun);
        hurt_by_blow(nullptr, msgcat("punching ", killer_xname(target)));
    }
}

}  // namespace

int domove_attackmon_at_empty(xchar x, xchar y, schar dx, schar dy)
{
    const bool explodes = u.mtimedone > 0 && attacktype(youmonst.data, AtExplode);
    if (solid_target(x, y)) {
        if (strike_solid(x, y, dx, dy))
            return 1;
    } else if (sobj_at(BOULDER, level, x, y) || sobj_at(STATUE, level, x, y)) {
        strike_object(x, y, dx, dy);
    } else {
        pline(msgc_notarget, "You %s %s.", explodes ? "explode at" : "attack", vacant_target(x, y));
    }
    action_completed();
    if (explodes) {
        u.mh = -1;
        rehumanize(EXPLODED, "exploded in a futile attempt to attack");
    }
    return 1;
}

namespace {

bool friendly_to_swap(const monst *mon)
{
    return mon->mtame || (mon->mpeaceful && mon->data->msound == MsGuardian);
}

// A pet held by a trap may turn on the hero who shoves it; else it only yelps.
void shove_trapped_pet(monst *pet)
{
    // A pet of tameness 0 has no range to draw from: it turns wild as a draw of 0 would.
    if (pet->mtame <= 0 || !rn2(pet->mtame)) {
        pet->msleeping = 0;
        msethostility(pet, true, true);
        if (pet->mleashed)
            m_unleash(pet, true);
        growl(pet);
    } else {
        yelp(pet);
    }
}

enum class swap_block { none, ice_block, boulder_in_pit, too_big };

// Why the pet cannot take the hero's old square.
swap_block swap_refusal(const monst *pet, xchar x, xchar y)
{
    const trap *t = t_at(level, x, y);
    if (pet->mtrapped && !t)
        return swap_block::ice_block;
    if (pet->mtrapped && (t->ttyp == PIT || t->ttyp == SPIKED_PIT) && sobj_at(BOULDER, level, x, y))
        return swap_block::boulder_in_pit;
    const permonst *pm = pet->data;
    const bool diagonal = x != u.ux0 && y != u.uy0;
    if (diagonal && bad_rock(pm, x, u.uy0) && bad_rock(pm, u.ux0, y) &&
        (pm->msize > MzMedium || curr_mon_load(pet) > swap_load_limit))
        return swap_block::too_big;
    return swap_block::none;
}

// The pet on its new square meets what is there; killing or trapping it by the swap counts
// against the hero unless an unseen trap at the old square is to blame.
void pet_meets_new_square(monst *pet)
{
    const trap *old_trap = t_at(level, u.ux0, u.uy0);
    const bool hero_to_blame = !old_trap || old_trap->tseen;
    constexpr int trap_killed = 2;
    switch (minliquid(pet) ? trap_killed : mintrap(pet)) {
    case 0: break;
    case trap_killed:
        if (!hero_to_blame)
            break;
        break_conduct(conduct_killer);
        more_experienced(experience(pet), 0);
        newexplevel();
        if (rn2(4)) {
            pline(msgc_alignbad, "You feel guilty about losing your pet like this.");
            adjalign(-5);
        }
        break;
    case 1:
    case 3:
        if (hero_to_blame) {
            abuse_dog(pet);
            adjalign(-3);
        }
        break;
    default: impossible("that's strange, unknown mintrap result!"); break;
    }
}

}  // namespace

void domove_swap_with_pet(monst *mtmp, xchar x, xchar y)
{
    if ((mtmp->mundetected && (mtmp->data->mflags1 & FlHide)) || u.uundetected)
        return;
    if (mtmp->mtrapped && mtmp->mtame)
        shove_trapped_pet(mtmp);
    mtmp->mundetected = 0;
    if (mtmp->m_ap_type)
        seemimic(mtmp);
    else if (!mtmp->mtame)
        newsym(x, y);
    if (const swap_block block = swap_refusal(mtmp, x, y); block != swap_block::none) {
        u_on_newpos(u.ux0, u.uy0);
        if (block == swap_block::ice_block)
            pline(msgc_yafm, "You stop.  %s is encased in an immobile block of ice.",
                  msgupcasefirst(y_monnam(mtmp)));
        else if (block == swap_block::too_big)
            pline(msgc_cancelled1, "You stop.  %s won't fit through.", msgupcasefirst(y_monnam(mtmp)));
        return;
    }
    level->monsters[x][y] = nullptr;
    mtmp->mtrapped = 0;
    place_monster(mtmp, u.ux0, u.uy0);
    newsym(u.ux0, u.uy0);
    const bool still_friendly = friendly_to_swap(mtmp);
    pline_once(still_friendly ? msgc_petneutral : msgc_petfatal, "You %s %s.",
               still_friendly ? "displace" : "frighten", y_monnam(mtmp));
    pet_meets_new_square(mtmp);
}
