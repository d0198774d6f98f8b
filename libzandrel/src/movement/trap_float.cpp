// Lava under the hero, levitation beginning and ending, a boulder settling into a pit, and
// energy drain.

#include "trap.h"

#include <algorithm>

#include "body_part.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "polyself.h"
#include "prop.h"
#include "ride.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "trap_internal.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// For a hero whose own levitation lifts him off a steed that stays below.
constexpr int dismount_generic = 0;
// For a hero blown over while landing on a trap in Sokoban.
constexpr int dismount_fell = 1;

// Asked anew at each use in lava_effects, because the boots that grant it may have burned in
// between.
bool hero_walks_on_water() { return hero_has(WWALKING); }

// Materials softer than bone: liquid, wax, vegetable, flesh, paper, cloth, leather, wood.
bool softer_than_bone(const obj *o)
{
    const int mat = objects[o->otyp].oc_material;
    // Relies on the order of the MAT_ constants: a material inserted between these two would start
    // to burn in lava.
    return mat >= MAT_LIQUID && mat < MAT_BONE;
}

// A polymorphed hero, one with mtimedone running, has a separate pool of hit points. This and
// set_hero_hp must choose the pool by the same test.
int hero_hp() { return u.mtimedone > 0 ? u.mh : u.uhp; }

void set_hero_hp(int hp)
{
    if (u.mtimedone > 0)
        u.mh = hp;
    else
        u.uhp = hp;
}

// For a hero who survives the lava. One who dies loses his gear through burn_up_gear instead,
// which goes by material and not by class.
void burn_carried_items()
{
    destroy_item(OCLASS_SCROLL, AdFire);
    destroy_item(OCLASS_SPELLBOOK, AdFire);
    destroy_item(OCLASS_POTION, AdFire);
    ignite_items(invent);
}

// Everything softer than bone burns up as the hero sinks in.
void burn_up_gear()
{
    for (obj *o = invent, *next = nullptr; o; o = next) {
        // Read before useupall destroys the object and its link.
        next = o->nobj;
        // Erodeproof items survive, as does whatever uskin() returns.
        if (!softer_than_bone(o) || o->oerodeproof || o == uskin())
            continue;
        if (o->otyp == SPE_BOOK_OF_THE_DEAD) {
            if (!hero_is_blind())
                pline(msgc_itemloss, "%s glows a strange %s, but remains intact.",
                      The(xname(o)), hcolor("dark red"));
            continue;
        }
        // A worn item is taken off before it is destroyed, so that no worn slot is left pointing
        // at it.
        if (o->owornmask) {
            pline(msgc_itemloss, "Your %s into flame!", aobjnam(o, "burst"));
            setnotworn(o);
        }
        useupall(o);
    }
}

// The answer is always true, which lava_effects passes on to say that the hero died, even if his
// life was saved. The gear burns before done is called, so a hero who is saved comes back without
// it.
bool burn_to_death(bool walking_on_lava)
{
    if (!walking_on_lava)
        pline(msgc_fatal_predone, "You fall into the lava!");
    burn_up_gear();
    set_hero_hp(-1);
    pline(msgc_fatal_predone, "You burn to a crisp...");
    done(BURNING, "molten lava");
    // done returns when the hero's life is saved, but he is still in the lava. Unless he can be
    // put on a safe square he dies again, and the loop repeats until a place is found or the game
    // ends.
    while (!safe_teleds(true)) {
        pline(msgc_fatal_predone, "You're still burning.");
        done(BURNING, "molten lava");
    }
    pline(msgc_statusheal, "You find yourself back on solid %s.", surface(u.ux, u.uy));
    return true;
}

// Only a pit lets the hero go. In every other case u.utrap is kept, and he stays stuck although he
// now levitates.
void float_up_held()
{
    switch (u.utraptype) {
    case UTT_PIT:
        pline(msgc_statusheal, "You float up, out of the pit!");
        u.utrap = 0;
        // The pit limited what the hero could see, so his view has to be worked out again.
        turnstate.vision_full_recalc = true;
        // Comes after the hero is freed: a boulder on the square can now settle into the empty
        // pit.
        fill_pit(level, u.ux, u.uy);
        break;
    case UTT_IN_FLOOR:
        pline(msgc_yafm, "Your %s pulls upward, but your %s are still stuck.",
              body_part(part_body), makeplural(body_part(part_leg)));
        break;
    case UTT_IN_ICE:
        pline(msgc_yafm, "Your %s pulls upward but remains embedded in the ice.",
              body_part(part_body));
        break;
    default:
        pline(msgc_yafm, "You float up, only your %s is still stuck.", body_part(part_leg));
        break;
    }
}

// The first match decides the message. Only the underwater case does more, as spoteffects then
// works out what leaving the water means.
void float_up_free()
{
    if (on_water_level()) {
        pline(msgc_statusgood, "It feels as though you've lost some weight.");
    } else if (u.uinwater) {
        spoteffects(true);
    } else if (u.uswallow && u.ustuck) {
        if (u.ustuck->data->mflags1 & FlAnimal)
            pline(msgc_yafm, "You float away from the %s.", surface(u.ux, u.uy));
        else
            pline(msgc_yafm, "You spiral up into %s.", mon_nam(u.ustuck));
    } else if (hero_hallucinates()) {
        pline(msgc_statusgood, "Up, up, and awaaaay!  You're walking on air!");
    } else if (on_air_level()) {
        pline(msgc_statusgood, "You gain control over your movements.");
    } else {
        pline(msgc_statusgood, "You start to float in the air!");
    }
}

// Must be called with a steed. Fliers and floating eyes can follow the hero up unaided, so nothing
// happens to them.
void steed_meets_levitation()
{
    const permonst *steed = u.usteed->data;
    if ((steed->mflags1 & FlFly) || steed->mlet == McEye)
        return;
    constexpr unsigned lifting = reason_bit(os_carried) | reason_bit(os_invoked) |
                                 reason_bit(os_special);
    const unsigned sources = u_have_property(LEVITATION, any_reason, false);
    // The steed rises if at least one source is carried, invoked or special and nothing else but a
    // timeout adds to it. An invoked artifact plus a timeout lifts both; a timeout alone, or an
    // invoked artifact plus some worn item, parts the rider from the steed.
    if ((sources & lifting) && !(sources & ~(lifting | reason_bit(os_timeout))))
        pline(msgc_statusgood, "%s magically floats up!", Monnam(u.usteed));
    else {
        pline(msgc_statusbad, "You cannot stay on %s.", mon_nam(u.usteed));
        dismount_steed(dismount_generic);
    }
}

bool trap_pulls_ball(const trap *t)
{
    return t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT || t->ttyp == HOLE ||
                 t->ttyp == TRAPDOOR);
}

// A ball lying in water or on a pit or hole pulls the hero there; the trap that pulled.
trap *follow_the_ball(bool *pulled)
{
    obj *ball = u.utracked[tos_ball];
    *pulled = false;
    // A ball that is carried, or no ball at all, pulls nobody.
    if (!ball || ball->where != OBJ_FLOOR)
        return nullptr;
    trap *under = t_at(level, ball->ox, ball->oy);
    if (!is_pool(level, ball->ox, ball->oy) && !trap_pulls_ball(under))
        return nullptr;
    // The hero is moved by setting his position directly, so the old square must be remembered and
    // redrawn and the vision marked stale by hand.
    u.ux0 = u.ux;
    u.uy0 = u.uy;
    u.ux = ball->ox;
    u.uy = ball->oy;
    newsym(u.ux0, u.uy0);
    turnstate.vision_full_recalc = true;
    *pulled = true;
    // Null with *pulled set means that water did the pulling. That is why the caller needs both
    // results: float_down looks for a trap itself only if the ball did not move the hero.
    return trap_pulls_ball(under) ? under : nullptr;
}

// An engulfer isn't shaken off by landing, so u.ustuck stays set in that case.
void let_go_of_holder()
{
    if (!u.ustuck || u.uswallow)
        return;
    // If the hero's form is one that sticks, it was he who held the monster; otherwise it held
    // him.
    if (sticks(youmonst.data))
        pline(msgc_statusend, "You aren't able to maintain your hold on %s.", mon_nam(u.ustuck));
    else
        pline(msgc_statusheal, "Startled, %s can no longer hold you!", mon_nam(u.ustuck));
    u.ustuck = nullptr;
}

// Tells of the landing and applies Sokoban's penalty. The trap itself is set off later by
// float_down. no_msg silences a sink, and a landing that water or lava has already told of.
void land(trap *ttmp, bool no_msg)
{
    if (on_air_level()) {
        pline(msgc_statusend, hero_flies() ? "You feel less buoyant." : "You begin to tumble in place.");
    } else if (on_water_level()) {
        if (!no_msg)
            pline(msgc_statusend, "You feel heavier.");
    } else if (!no_msg && !u.uinwater && !in_steed_dismounting) {
        const bool soko_trap = ttmp && in_sokoban(&u.uz);
        if (soko_trap && !hero_hallucinates()) {
            pline(msgc_nonmonbad, "You fall over.");
            // The fall costs 1 or 2 hit points.
            losehp(1 + rn2(2), killer_msg(DIED, "dangerous winds"));
            if (u.usteed)
                dismount_steed(dismount_fell);
            selftouch("As you fall, you", "being blown into");
        } else if (hero_hallucinates()) {
            pline(msgc_statusend, "Bummer!  You've %s.",
                  is_pool(level, u.ux, u.uy) ? "splashed down"
                  : soko_trap               ? "crashed"
                                            : "hit the ground");
        } else if (hero_flies()) {
            pline(msgc_statusend, "You feel less buoyant.");
        } else {
            pline(msgc_statusend, "You float gently to the %s.", surface(u.ux, u.uy));
        }
    }
    action_interrupted();
}

// No second trap for a hero who is already held, for instance by lava he has just sunk into. A
// hole or trap door also needs a level below and a hero whom no monster holds.
bool trap_goes_off_on_landing(const trap *t)
{
    if (!t || t->ttyp == STATUE_TRAP || u.utrap)
        return false;
    if ((t->ttyp == HOLE || t->ttyp == TRAPDOOR) && (!can_fall_thru(level) || u.ustuck))
        return false;
    return true;
}

}  // namespace

// Returns true only if the hero burned to death, even if his life was then saved and he was moved
// elsewhere. False means that he is still on the lava, walking, sinking or immune.
bool lava_effects()
{
    // Done before the immunity test, so the heat cures slime in every form.
    burn_away_slime();
    if (u.umonnum == PM_FIRE_ELEMENTAL || u.umonnum == PM_SALAMANDER)
        return false;
    // Taken before the boots can burn. Water walking boots may be the very source of it, so the
    // tests further down ask again, and a hero who has just lost them sinks.
    const bool walking = hero_walks_on_water();
    if (obj *boots = which_armor(&youmonst, os_armf);
        walking && boots && softer_than_bone(boots) && !boots->oerodeproof) {
        pline(msgc_itemloss, "Your %s into flame!", aobjnam(boots, "burst"));
        setnotworn(boots);
        useup(boots);
    }
    if (!hero_has(FIRE_RES)) {
        if (hero_walks_on_water()) {
            int dam = 6;
            for (int i = 0; i < 6; i++)
                dam += rn2(6);
            pline(msgc_statusbad, "The lava here burns you!");
            // The damage is 6 to 36. With 20 hit points left, 19 damage is survived with 1
            // remaining, while 20 or more falls through to the burning death below.
            if (dam < hero_hp()) {
                losehp(dam, killer_msg(DIED, "molten lava"));
                burn_carried_items();
                return false;
            }
        }
        return burn_to_death(hero_walks_on_water());
    }
    // A hero already stuck in lava keeps his present count instead of starting again.
    if (!hero_walks_on_water() && !(u.utrap && u.utraptype == UTT_LAVA)) {
        u.utraptype = UTT_LAVA;
        // Packs two counters into one value: 4 to 7 in the low byte and 12 to 15 in the next.
        // Draws of 1 and 1 give 5 + 256 * 13 = 3333.
        u.utrap = uint32_t((4 + rn2(4)) + 256 * (12 + rn2(4)));
        pline(msgc_fatal, "You sink into the lava, but it only burns slightly!");
        // This singe may not kill, so a hero at 1 hit point is spared.
        if (hero_hp() > 1)
            losehp(1, killer_msg(DIED, "molten lava"));
    }
    burn_carried_items();
    return false;
}

void float_up()
{
    if (u.utrap)
        float_up_held();
    else
        float_up_free();
    // Comes after the hero's own message, and also when he is still held, so a steed may be lost
    // without his getting free.
    if (u.usteed)
        steed_meets_levitation();
}

// Removes the levitation sources in hmask. Returns 0 if another source still holds the hero up, in
// which case nothing else happens, and otherwise 1.
int float_down(unsigned hmask)
{
    u.uintrinsic[LEVITATION] &= ~hmask;
    if (hero_levitates())
        return 0;
    // Inside a monster there is no floor to reach, so water, lava, traps and objects are all
    // skipped.
    if (u.uswallow && u.ustuck) {
        const char *held = (u.ustuck->data->mflags1 & FlAnimal) ? "swallowed" : "engulfed";
        if (hero_flies())
            pline(msgc_statusend, "You feel less buoyant, but you are still %s.", held);
        else
            pline(msgc_statusend, "You float down, but you are still %s.", held);
        return 1;
    }
    const d_level before = u.uz;
    bool no_msg = level->locations[u.ux][u.uy].typ == SINK;
    bool pulled = false;
    // Must come before the terrain tests, since it can change u.ux and u.uy, and the hero lands
    // where the ball drew him.
    trap *ttmp = follow_the_ball(&pulled);
    // A flier stays in the air, so he neither breaks a hold nor touches water or lava.
    if (!hero_flies()) {
        let_go_of_holder();
        if (is_pool(level, u.ux, u.uy) && !hero_walks_on_water() && !hero_has(SWIMMING) &&
            !u.uinwater)
            no_msg = drown();
        if (is_lava(level, u.ux, u.uy)) {
            lava_effects();
            no_msg = true;
        }
    }
    // Looked up only now because a hero saved from the lava has been moved to another square.
    if (!pulled)
        ttmp = t_at(level, u.ux, u.uy);
    land(ttmp, no_msg);
    if (trap_goes_off_on_landing(ttmp))
        dotrap(ttmp, 0);
    // A trap may have taken the hero to another level, in which case the objects of this landing
    // are no longer his to pick up.
    if (!on_air_level() && !on_water_level() && !u.uswallow && on_level(&before, &u.uz))
        pickup(1, flags.interaction_mode);
    return 1;
}

// Does nothing unless the square has both a pit and a boulder, so callers need not check first.
void fill_pit(struct level *lev, int x, int y)
{
    const trap *t = t_at(lev, x, y);
    if (!t || (t->ttyp != PIT && t->ttyp != SPIKED_PIT))
        return;
    obj *boulder = sobj_at(BOULDER, lev, x, y);
    if (!boulder)
        return;
    // The boulder must be off the floor chain before flooreffects decides what becomes of it.
    obj_extract_self(boulder);
    flooreffects(boulder, x, y, "settle");
}

// Energy that the hero lacks is taken from his maximum: with 3 of 10 left, a drain of 5 leaves 0
// of 8. Neither value drops below zero.
void drain_en(int n)
{
    if (!u.uenmax)
        return;
    // The graver channel is used in just the case where the maximum will shrink.
    pline(u.uen < n ? msgc_intrloss : msgc_statusbad, "You feel your magical energy drain away!");
    u.uen -= n;
    if (u.uen < 0) {
        u.uenmax = std::max(0, u.uenmax + u.uen);
        u.uen = 0;
    }
}
