// Getting off the steed, by choice or not: where the hero lands, what the fall costs, and
// where the steed goes (back onto the map, into water or lava, or nowhere at all).

#include "ride.h"

#include "attrib.h"
#include "detect_internal.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "move.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain_query.h"
#include "trap.h"
#include "weapon.h"
#include "worn.h"

namespace {

// Takes the hero off the steed and finds a square for each of them. dismount_steed first asks
// landing_spot for a square, then applies what the reason costs, and only then clears u.usteed and
// hands the steed to put_steed_back. There the steed is put down on the hero's own square, and
// either it is moved away or the hero is sent to the landing square through teleds.
// in_steed_dismounting is raised just around teleds and float_down. A cursed saddle or the lack of
// a landing square ends a dismount by choice with the hero still riding.
bool landing_ok(int x, int y, bool careful)
{
    // The bounds test has to come first, because x and y index level->locations right after it.
    if (!isok_position(x, y) || !accessible_terrain(level->locations[x][y].typ) ||
        detection::unburied_monster_at(x, y))
        return false;
    if (!careful)
        return true;
    const trap *t = t_at(level, x, y);
    // Only a trap already seen rules the square out, so even a careful hero can land on an
    // undiscovered one.
    if (t && t->tseen)
        return false;
    return !sobj_at(BOULDER, level, x, y) || (hero_form()->mflags2 & FlGiant);
}

bool nearest_neighbour(coord *spot, bool careful)
{
    int best = -1;
    for (int x = u.ux - 1; x <= u.ux + 1; x++)
        for (int y = u.uy - 1; y <= u.uy + 1; y++) {
            if ((x == u.ux && y == u.uy) || !landing_ok(x, y, careful))
                continue;
            // Squared distance: a straight neighbour scores 1 and a diagonal one 2, so a free
            // straight neighbour beats every diagonal.
            const int d = (x - u.ux) * (x - u.ux) + (y - u.uy) * (y - u.uy);
            // Among equally near squares a coin toss decides whether the later one replaces the
            // one kept, so the scan order alone does not fix the result.
            if (best < 0 || d < best || (d == best && rn2(2))) {
                best = d;
                spot->x = xchar(x);
                spot->y = xchar(y);
            }
        }
    // When nothing was found, spot has not been written, so callers must go by the result.
    return best >= 0;
}

void clear_leg_wounds() { u.uintrinsic[LWOUNDED_LEGS] = u.uintrinsic[RWOUNDED_LEGS] = 0; }

// By choice: false when the hero stays in the saddle.
bool gets_off_by_choice(monst *steed, bool have_spot)
{
    if (obj *saddle = which_armor(steed, os_saddle); saddle && saddle->cursed) {
        // Read before bknown is set below: the first attempt says "seems to be", later ones "is".
        const bool known = saddle->bknown;
        pline(known ? msgc_cancelled1 : msgc_failcurse, "You can't.  The saddle %s cursed.",
              known ? "is" : "seems to be");
        saddle->bknown = 1;
        return false;
    }
    if (!have_spot) {
        pline(msgc_yafm, "You can't. There isn't anywhere for you to stand.");
        return false;
    }
    if (monst_name(steed)) {
        pline(msgc_actionok, "You dismount %s.", mon_nam(steed));
    } else {
        pline(msgc_actionok, "You've been through the dungeon on %s with no name.",
              an(steed->data->mname));
        if (hero_has(HALLUC))
            pline_implied(msgc_actionok, "It felt good to get out of the rain.");
    }
    clear_leg_wounds();
    return true;
}

// Keeps just the timeout bits of the property word, so that thrown_off can add to the time left
// without counting other flags.
int32_t leg_timeout(youprop leg) { return int32_t(u.uintrinsic[leg] & intrinsic_timeout_mask); }

void thrown_off(monst *steed, int reason)
{
    pline(msgc_statusbad, "You %s off of %s!", reason == DISMOUNT_FELL ? "fall" : "are thrown",
          mon_nam(steed));
    // Costs 10 to 19 hit points.
    losehp(10 + rn2(10), "killed in a riding accident");
    // Each leg gets 5 to 9 turns on top of what is left: with 12 remaining and a roll of 3, the
    // new timeout is 12 + 5 + 3 = 20.
    set_wounded_legs(LEFT_SIDE, leg_timeout(LWOUNDED_LEGS) + 5 + rn2(5));
    set_wounded_legs(RIGHT_SIDE, leg_timeout(RWOUNDED_LEGS) + 5 + rn2(5));
}

void steed_dies(monst *steed)
{
    killed(steed);
    adjalign(-1);
}

void steed_to_nearest_free_square(monst *steed)
{
    // With no free square for its species the steed is killed, at the same alignment cost as
    // drowning.
    coord cc;
    if (enexto(&cc, level, u.ux, u.uy, steed->data))
        rloc_to(steed, cc.x, cc.y, level);
    else
        steed_dies(steed);
}

bool keeps_above_the_square(const permonst *ptr)
{
    return (ptr->mflags1 & (FlFly | FlCling)) || ptr->mlet == McEye;
}

// The steed left on the hero's square may fall into water or lava; whether it lives.
bool steed_survives_the_square(monst *steed)
{
    const permonst *ptr = steed->data;
    if (keeps_above_the_square(ptr))
        return true;
    if (is_pool(level, u.ux, u.uy) && !u.uinwater) {
        const bool copes = ptr->mflags1 & (FlSwim | FlAmphibious | FlBreathless);
        pline(copes ? msgc_petwarning : msgc_petfatal, "%s falls into the %s!", Monnam(steed),
              surface(u.ux, u.uy));
        if (!copes) {
            steed_dies(steed);
            return false;
        }
    } else if (is_lava(level, u.ux, u.uy)) {
        const int pm = monsndx(ptr);
        const bool copes = pm == PM_FIRE_ELEMENTAL || pm == PM_SALAMANDER;
        pline(copes ? msgc_petwarning : msgc_petfatal, "%s is pulled into the lava!",
              Monnam(steed));
        if (!copes) {
            steed_dies(steed);
            return false;
        }
    }
    return true;
}

void put_steed_back(monst *steed, bool have_spot, coord spot)
{
    // Has to be saved here, since teleds clears u.utrap before the steed is given the trap.
    const bool was_trapped = u.utrap != 0;
    place_monster(steed, u.ux, u.uy);
    // An engulfed or held hero, or one with nowhere to land, stays put, and the steed is the one
    // to move.
    if (u.uswallow || u.ustuck || !have_spot) {
        steed_to_nearest_free_square(steed);
        return;
    }
    if (!steed_survives_the_square(steed))
        return;
    in_steed_dismounting = true;
    teleds(spot.x, spot.y, true);
    in_steed_dismounting = false;
    // The steed now stands where the hero was caught, so the trap is tried on it.
    if (was_trapped)
        mintrap(steed);
}

}  // namespace

bool landing_spot(coord *spot, int reason, bool forceit)
{
    // Known traps and boulders are avoided only by a hero who chooses to get off and is not
    // stunned, confused or fumbling.
    const bool careful = reason == DISMOUNT_BY_CHOICE && !hero_has(STUNNED) &&
                         !hero_has(CONFUSION) && !hero_has(FUMBLING);
    // A careful search that fails is repeated without care, so a trapped square is still preferred
    // to none.
    if (nearest_neighbour(spot, careful) || (careful && nearest_neighbour(spot, false)))
        return true;
    if (forceit)
        enexto(spot, level, u.ux, u.uy, hero_form());
    return false;
}

void dismount_steed(int reason)
{
    coord spot{};
    bool have_spot = landing_spot(&spot, reason, false);
    monst *steed = u.usteed;
    if (!steed)
        return;
    switch (reason) {
    case DISMOUNT_BY_CHOICE:
        if (!gets_off_by_choice(steed, have_spot))
            return;
        break;
    case DISMOUNT_FELL:
    case DISMOUNT_THROWN:
        thrown_off(steed, reason);
        if (!have_spot)
            have_spot = landing_spot(&spot, reason, true);
        break;
    case DISMOUNT_POLYMORPH:
        pline(msgc_statusbad, "You can no longer ride %s.", mon_nam(steed));
        clear_leg_wounds();
        if (!have_spot)
            have_spot = landing_spot(&spot, reason, true);
        break;
    default: clear_leg_wounds(); break;
    }
    // Cleared before anyone is moved, so the calls below find the hero on foot.
    u.usteed = nullptr;
    u.ugallop = 0;
    // Here the steed alone is moved, to a near square or else a random one; the hero's position is
    // left as it is.
    if (reason == DISMOUNT_BONES) {
        coord cc;
        if (enexto(&cc, level, u.ux, u.uy, steed->data))
            rloc_to(steed, cc.x, cc.y, level);
        else
            rloc(steed, false);
        return;
    }
    if (!steed->deadmonster)
        put_steed_back(steed, have_spot, spot);
    if (reason == DISMOUNT_ENGULFED) {
        // Mounting turned this message on for a pole-arm, so it is turned off again.
        if (hero_wields_polearm())
            u.bashmsg = false;
        return;
    }
    in_steed_dismounting = true;
    float_down(0);
    in_steed_dismounting = false;
    encumber_msg();
    turnstate.vision_full_recalc = true;
}
