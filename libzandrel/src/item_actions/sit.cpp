// The "sit" command: traps underfoot tighten, water wets, lava burns, benches rest, altars
// anger, an oviparous form lays an egg; thrones are in sit_throne.cpp.

#include "sit.h"

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "engrave.h"
#include "erosion.h"
#include "gamestate.h"
#include "god_anger.h"
#include "hunger.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_eat.h"
#include "mon_names.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "sit_internal.h"
#include "terrain.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "timer.h"
#include "trap.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Picks one reaction to sitting down through a fixed chain of tests in dosit, where the first
// match wins: steed, unreachable floor, open water, the edge of a known pit, objects, a trap,
// something else holding the hero, and last the terrain. The later stages are split over
// sit_down_freely, sit_on_terrain and sit_on_nothing_special, whose results are handed back
// unchanged. A refused attempt gives 0 and an ordinary one gives 1. Sitting while held mostly
// works through u.utrap, the shared count that keeps the hero stuck, by raising it.
bool is_pit_or_hole(int ttyp)
{
    return ttyp == PIT || ttyp == SPIKED_PIT || ttyp == HOLE || ttyp == TRAPDOOR;
}

const char *pit_or_hole_name(int ttyp)
{
    return ttyp == HOLE ? "hole" : ttyp == TRAPDOOR ? "trapdoor" : "pit";
}

void sit_on_objects(const obj *top)
{
    pline(msgc_yafm, "You sit on %s.", the(xname(top)));
    // Boxes and chests count as comfortable whatever they are made of; otherwise only cloth does.
    const bool soft = top->otyp == LARGE_BOX || top->otyp == CHEST ||
                      objects[top->otyp].oc_material == MAT_CLOTH;
    if (!soft)
        pline(msgc_yafm, "It's not very comfortable...");
}

void sit_in_pit(struct level *lev, const trap *pit)
{
    // A resistant hero on a poisoned spike drops to the next branch and takes the plain 1 point of
    // damage. A null pit is accepted and treated as an ordinary one.
    if (pit && pit->ttyp == SPIKED_PIT && spikes_are_poisoned(lev, pit) &&
        !hero_has(POISON_RES)) {
        pline(msgc_badidea, "You sit down on a spike.  It is poisoned!");
        poisoned("poisoned spike", A_STR, "sitting on a poisoned spike", 8);
        exercise(A_STR, false);
        exercise(A_CON, false);
    } else if (pit && pit->ttyp == SPIKED_PIT) {
        pline(msgc_badidea, "You sit down on a spike.  Ouch!");
        losehp(1, "sitting on an iron spike");
        exercise(A_STR, false);
    } else {
        pline(msgc_badidea, "You sit down in the pit.");
    }
    // Adds 0 to 4, so sitting may cost no extra time in the pit.
    u.utrap += rn2(5);
}

// A hero held by something tries to sit in it.
void sit_while_held(const trap *ttmp)
{
    // Only the pit case reads the trap, so the other kinds may be passed a null one.
    switch (u.utraptype) {
    case UTT_BEAR_TRAP:
        pline(msgc_badidea, "You can't sit down with your %s in the bear trap.",
              body_part(PART_FOOT));
        u.utrap++;
        break;
    case UTT_PIT: sit_in_pit(level, ttmp); break;
    case UTT_WEB:
        pline(msgc_badidea, "You sit in the spider web and get entangled further!");
        // Between 5 and 14 more, the largest increase of these cases.
        u.utrap += rn2(10) + 5;
        break;
    case UTT_LAVA: {
        pline(msgc_badidea, "You sit in the lava!");
        u.utrap += rn2(4) + 1;
        // Two ten-sided dice: 2 to 20 points.
        const int burn = rn2(10) + rn2(10) + 2;
        losehp(burn, "sitting in lava");
        break;
    }
    case UTT_IN_FLOOR:
        pline(msgc_badidea, "You can't maneuver to sit!");
        u.utrap++;
        break;
    case UTT_IN_ICE: pline(msgc_yafm, "The block of ice holds you in position."); break;
    default: break;
    }
}

void wet_worn(objslot slot, const char *what)
{
    obj *worn = which_armor(&youmonst, slot);
    // An empty slot is skipped, and water walking boots on the feet stay dry.
    if (worn && !(slot == os_armf && worn->otyp == WATER_WALKING_BOOTS))
        water_damage(worn, what, true);
}

void sit_in_water()
{
    pline(msgc_badidea, "You sit in the water.");
    // Body armor and boots roll separately, so both get wet about once in 100 times.
    if (!rn2(10))
        wet_worn(os_arm, "armor");
    if (!rn2(10))
        wet_worn(os_armf, "armor");
}

void sit_on_lava()
{
    pline(msgc_yafm, "You sit on the %s.", "lava");
    // Done before the test of the hero's form, so even a form the lava does not hurt has its slime
    // burned away.
    burn_away_slime();
    const int pm = u.umonnum;
    if (pm == PM_SALAMANDER || pm == PM_FIRE_ELEMENTAL) {
        pline(msgc_yafm, "The lava feels warm.");
        return;
    }
    pline(msgc_badidea, "The lava burns you!");
    const int dice = hero_has(FIRE_RES) ? 2 : 10;
    // Starting from the number of dice turns each roll of 0 to 9 into 1 to 10: 2 to 20 points with
    // fire resistance, 10 to 100 without.
    int damage = dice;
    for (int i = 0; i < dice; i++)
        damage += rn2(10);
    losehp(damage, "sitting on lava");
}

// Whether the bench did the hero any good.
bool rest_on_bench()
{
    // Either value being short is enough, and then both are set to their maximum: full health with
    // energy 3 of 7 still counts as a rest. With both full, the caller treats the bench as nothing
    // special.
    if (u.uhp >= u.uhpmax && u.uen >= u.uenmax)
        return false;
    u.uhp = u.uhpmax;
    u.uen = u.uenmax;
    if (hero_has(HALLUC)) {
        exercise(A_STR, true);
        pline_once(msgc_statusheal, "Weight training!");
    } else {
        pline_once(msgc_statusheal, "You sit on the bench and rest for a moment.");
    }
    return true;
}

int lay_egg()
{
    const int nutrition = objects[EGG].oc_nutrition;
    if (!u.ufemale) {
        pline(msgc_cancelled, "Males can't lay eggs!");
        return 0;
    }
    // Both refusals come before the egg is made, so they cost no nutrition. A hero with exactly
    // the egg's nutrition left may still lay it.
    if (u.uhunger < nutrition) {
        pline(msgc_cancelled, "You don't have enough energy to lay an egg.");
        return 0;
    }
    obj *egg = mksobj(level, EGG, false, false, rng_main);
    // A set spe matters later: breaks_on_the_way in obj_fall.cpp takes luck from the hero when
    // such an egg of a known kind breaks in a fall.
    egg->spe = 1;
    egg->quan = 1;
    // Weighed only after the count is fixed at 1.
    egg->owt = weight(egg);
    egg->corpsenm = egg_type_from_parent(u.umonnum, false);
    egg->known = egg->dknown = 1;
    attach_egg_hatch_timeout(egg);
    pline(msgc_actionok, "You lay an egg.");
    dropy(egg);
    // Stacking may merge the egg into others on the floor, so it is not used after this.
    stackobj(egg);
    morehungry(nutrition);
    return 1;
}

int sit_on_nothing_special()
{
    // Tested first, so an egg-laying form never gets the joke messages, and the result can be 0
    // when laying is refused.
    if (youmonst.data->mflags1 & FlOviparous)
        return lay_egg();
    if (u.uswallow)
        pline(msgc_cancelled1, "There are no seats in here!");
    else
        pline(msgc_yafm, "Having fun sitting on the %s?", surface(u.ux, u.uy));
    return 1;
}

// Sitting on the terrain itself, with no trap or object in the way.
int sit_on_terrain()
{
    const int typ = level->locations[u.ux][u.uy].typ;
    switch (typ) {
    case STAIRS: pline(msgc_yafm, "You sit on the %s.", "stairs"); break;
    case LADDER: pline(msgc_yafm, "You sit on the %s.", "ladder"); break;
    case GRAVE: pline(msgc_yafm, "You sit on the %s.", "grave"); break;
    case DRAWBRIDGE_DOWN: pline(msgc_yafm, "You sit on the %s.", "drawbridge"); break;
    case SINK:
        pline(msgc_yafm, "You sit on the %s.", "sink");
        pline(msgc_yafm, "Your %s gets wet.",
              (youmonst.data->mflags1 & FlHumanoid) ? "rump" : "underside");
        break;
    case ALTAR:
        pline(msgc_badidea, "You sit on the %s.", "altar");
        altar_wrath(u.ux, u.uy);
        break;
    case LAVAPOOL: sit_on_lava(); break;
    case ICE:
        pline(msgc_yafm, "You sit on the %s.", "ice");
        if (!hero_has(COLD_RES))
            pline(msgc_yafm, "The ice feels cold.");
        break;
    // A fully rested hero goes on to the default case, so an egg-laying form may lay on a bench.
    case BENCH: return rest_on_bench() ? 1 : sit_on_nothing_special();
    case THRONE: return sit_on_throne();
    default: return sit_on_nothing_special();
    }
    return 1;
}

// Neither a trap nor anything holding the hero stands in the way of the square's own kind.
int sit_down_freely()
{
    // On the water level this applies to every square and its message wins even when the hero is
    // under water.
    const bool water_level = on_level(&u.uz, &gamestate.topology.d_water_level);
    if (u.uinwater || water_level) {
        if (water_level)
            pline(msgc_cancelled1, "There are no cushions floating nearby.");
        else
            pline(msgc_yafm, "You sit down on the muddy bottom.");
        return 1;
    }
    if (is_damp_terrain(level, u.ux, u.uy)) {
        sit_in_water();
        return 1;
    }
    return sit_on_terrain();
}

}  // namespace

int dosit(const zd_cmd_arg *)
{
    if (u.usteed) {
        pline(msgc_cancelled, "You are already sitting on %s.", mon_nam(u.usteed));
        return 0;
    }
    if (!can_reach_floor()) {
        pline(msgc_cancelled, hero_has(LEVITATION) ? "You tumble in place."
                                                   : "You are sitting on air.");
        return 0;
    }
    // A hero at the surface gets wet before objects or traps on the square are considered. One
    // already under water passes on to them, and reaches the muddy bottom only if none applies.
    if (is_pool(level, u.ux, u.uy) && !u.uinwater) {
        sit_in_water();
        return 1;
    }
    trap *ttmp = t_at(level, u.ux, u.uy);
    // A known pit or hole that does not hold the hero is sat beside, not set off. An undiscovered
    // one falls through to dotrap below, unless an object lies on the square.
    if (ttmp && ttmp->tseen && !u.utrap && is_pit_or_hole(ttmp->ttyp)) {
        pline(msgc_yafm, "You sit on the edge of the %s.", pit_or_hole_name(ttmp->ttyp));
        return 1;
    }
    // Objects come before the trap: a hero stuck in a web with something on the floor sits on
    // that, and u.utrap stays as it was.
    if (const obj *top = level->objects[u.ux][u.uy]) {
        sit_on_objects(top);
        return 1;
    }
    if (ttmp) {
        if (u.utrap) {
            sit_while_held(ttmp);
        } else {
            // Not held yet, so sitting down sets the trap off.
            pline(msgc_actionok, "You sit down.");
            dotrap(ttmp, 0);
        }
        return 1;
    }
    // These three can hold the hero on a square without a trap. Other kinds are left out, and with
    // no trap here they go on to the terrain.
    if (u.utrap && (u.utraptype == UTT_LAVA || u.utraptype == UTT_IN_FLOOR ||
                    u.utraptype == UTT_IN_ICE)) {
        sit_while_held(nullptr);
        return 1;
    }
    return sit_down_freely();
}
