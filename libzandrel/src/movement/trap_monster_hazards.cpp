// The violent traps on monsters: land mines, rolling boulders, rust, fire, pits, holes and
// webs.

#include "trap.h"

#include <algorithm>

#include "body_part.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "engrave.h"
#include "erosion.h"
#include "gamestate.h"
#include "invent.h"
#include "level_tele.h"
#include "level_types.h"
#include "light_tool.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_liquid.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "trap_monster_internal.h"
#include "turnloop.h"
#include "worn.h"
#include "zap.h"

namespace {

// Carries out the traps that wound, drop or entangle a monster, as handlers that mintrap calls
// through its table with a filled-in mon_trap_ctx. A typical handler first lets off monsters that
// the trap cannot affect, then tells the hero what is perceived, applies the damage or the hold,
// and reports the result. The result is 2 for a dead monster and otherwise mostly the current
// mtrapped flag, so that flag and deadmonster are read last. Messages that name the trap come
// before seetrap or a deletion, because the wording depends on the trap and on whether it was
// already known.
int held(const mon_trap_ctx &c) { return c.mon->mtrapped; }

// Death takes precedence over being held. Handlers use this when the damage was done by a call
// whose own result they do not keep.
int died_or_held(const mon_trap_ctx &c) { return c.mon->deadmonster ? 2 : held(c); }

bool flies(const monst *mon) { return mon->data->mflags1 & FlFly; }

bool is(const monst *mon, int mndx) { return mon->data == &mons[mndx]; }

void wet_left_arm(monst *mon)
{
    // Water stops at the first item it has an effect on: the shield, then a two-handed weapon,
    // then the gauntlets. A shield that comes through with ER_NOTHING lets the water go on to the
    // next.
    if (obj *shield = which_armor(mon, os_arms);
        shield && water_damage(shield, nullptr, true) != ER_NOTHING)
        return;
    obj *weapon = mon->mw;
    const bool two_handed = weapon && objects[weapon->otyp].oc_big;
    // The left hand shares a two-handed weapon, but on monsters of huge size or above that step is
    // left out.
    if (two_handed && mon->data->msize < MzHuge &&
        water_damage(weapon, nullptr, true) != ER_NOTHING)
        return;
    water_damage(which_armor(mon, os_armg), "gauntlets", true);
}

void wet_body(monst *mon)
{
    // Lit items anywhere in the inventory go out, whatever the monster is wearing over them.
    for (obj *o = mon->minvent; o; o = o->nobj)
        if (o->lamplit)
            snuff_lit(o);
    // The outermost layer alone gets wet: a cloak covers the armour, and armour covers the shirt.
    if (obj *cloak = which_armor(mon, os_armc))
        water_damage(cloak, cloak_simple_name(cloak), true);
    else if (obj *armour = which_armor(mon, os_arm))
        water_damage(armour, "armor", true);
    else if (obj *shirt = which_armor(mon, os_armu))
        water_damage(shirt, "shirt", true);
}

// The least damage that fire does to a golem of these kinds, as a part of its maximum hit points.
// A straw golem with a maximum of 20 takes at least 10, and a paper golem its whole maximum. The 0
// for other monsters leaves the rolled damage in force.
int fire_golem_share(const monst *mon)
{
    const int max_hp = mon->mhpmax;
    if (is(mon, PM_STRAW_GOLEM))
        return max_hp / 2;
    if (is(mon, PM_PAPER_GOLEM))
        return max_hp;
    if (is(mon, PM_LEATHER_GOLEM))
        return max_hp / 8;
    if (is(mon, PM_WOOD_GOLEM))
        return max_hp / 4;
    return 0;
}

// A fire trap on a puddle boils instead of burning.
int steam_on_monster(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    const char *where = surface(mon->mx, mon->my);
    if (c.sensed)
        pline(trap_msgc(c, cr_hit), "A cascade of steamy bubbles erupts from the %s under %s!",
              where, mon_nam(mon));
    else if (c.in_view)
        pline(trap_msgc(c, cr_hit), "A cascade of steamy bubbles erupts from the %s!", where);
    // Half the time the puddle becomes plain floor, so the next monster to come here meets flames
    // instead of steam.
    if (!rn2(2)) {
        if (c.sensed)
            pline(msgc_levelsound, "The water evaporates!");
        change_terrain(c.lev, mon->mx, mon->my, ROOM);
    }
    if (mon->mintrinsics & MR_FIRE) {
        if (c.sensed) {
            shieldeff(mon->mx, mon->my);
            pline(msgc_combatimmune, "%s is uninjured.", Monnam(mon));
        }
    } else {
        // Steam does 1 to 3 damage, against 2 or more from the flames in mon_fire_trap.
        thitm(0, mon, nullptr, rnd(3), false);
    }
    if (c.in_view && c.t)
        seetrap(c.t);
    return died_or_held(c);
}

void burn_monster_gear(mon_trap_ctx &c, bool armour_burned)
{
    monst *mon = c.mon;
    // Burnt armour exposes the scrolls, books and potions for certain, without a draw; otherwise
    // they are at risk two times in three. A dead monster's inventory is left alone.
    if ((armour_burned || rn2(3)) && !mon->deadmonster) {
        destroy_mitem(mon, OCLASS_SCROLL, AdFire);
        destroy_mitem(mon, OCLASS_SPELLBOOK, AdFire);
        destroy_mitem(mon, OCLASS_POTION, AdFire);
    }
    const int burned = burn_floor_paper(level, mon->mx, mon->my, c.sensed, false);
    // The smell carries to a squared distance of 9: three squares in a straight line, or two
    // across and two down (8), but not three across and one down (10).
    if (burned && !c.sensed && dist2(mon->mx, mon->my, u.ux, u.uy) <= 9)
        pline(msgc_itemloss, "You smell smoke.");
    if (is_ice(c.lev, mon->mx, mon->my))
        melt_ice(level, mon->mx, mon->my);
}

bool tears_webs(const monst *mon)
{
    const permonst *ptr = mon->data;
    // Dragons need the nasty flag as well, so belonging to the dragon class is not enough.
    if (ptr->mlet == McGiant || (ptr->mlet == McDragon && (ptr->mflags2 & FlNasty)) ||
        is_long_worm(mon))
        return true;
    for (int mndx : {PM_TITANOTHERE, PM_BALUCHITHERIUM, PM_MAMMOTH, PM_PURPLE_WORM, PM_JABBERWOCK,
                     PM_IRON_GOLEM, PM_BALROG, PM_KRAKEN})
        if (ptr == &mons[mndx])
            return true;
    return false;
}

}  // namespace

int mon_land_mine(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    // Two times in three the mine does not react at all, for walkers and fliers alike.
    if (rn2(3))
        return held(c);
    if (flies(mon)) {
        // Remembered before seetrap marks the trap as known, so that the later message can still
        // say "it" for a mine the hero has just discovered.
        const bool was_seen = c.t->tseen;
        if (!was_seen && c.sensed) {
            pline(msgc_youdiscover, "A trigger appears in a pile of soil below %s.",
                  mon_nam(mon));
            seetrap(c.t);
        }
        // A flier needs a second draw of 0, which brings its overall chance of setting off the
        // mine down to 1 in 9.
        if (rn2(3))
            return held(c);
        if (!c.sensed) {
            pline(msgc_levelsound, "Kaablamm!  You hear an explosion in the distance!");
        } else {
            pline(trap_msgc(c, cr_hit), "The air currents set %s off!",
                  was_seen ? "a land mine" : "it");
            newsym(mon->mx, mon->my);
        }
    } else if (c.sensed) {
        pline(trap_msgc(c, cr_hit), "KAABLAMM!!!  %s triggers %s land mine!", Monnam(mon),
              a_your(c.t));
    } else {
        pline(msgc_levelsound, "Kaablamm!  You hear an explosion in the distance!");
    }
    // The position is kept because the blast and the second mintrap call may kill or move the
    // monster, while the checks below concern the square of the explosion.
    const xchar x = mon->mx, y = mon->my;
    blow_up_landmine(c.t);
    // The mine is used up, so the old pointer must not be used again; anything left on the square
    // is looked up afresh.
    c.t = nullptr;
    // The blast does 1 to 16 damage. A survivor then meets whatever trap is now on the square, and
    // the result of that call is not needed because died_or_held reads the monster's state at the
    // end.
    if (!thitm(0, mon, nullptr, rnd(16), false))
        mintrap(mon);
    // A boulder on the square fills the pit. Without one, and if no trap remains, a living monster
    // has to cope with any liquid there.
    if (sobj_at(BOULDER, c.lev, x, y))
        fill_pit(c.lev, x, y);
    else if (!t_at(c.lev, x, y) && !mon->deadmonster)
        minliquid(mon);
    if (u_helpless(hm_unconscious))
        cancel_helplessness(hm_unconscious, "The explosion awakens you!");
    return died_or_held(c);
}

int mon_rolling_boulder(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    if (flies(mon))
        return held(c);
    // The boulder rolls from the launch point to this second end of its path, which the trap
    // stores packed into one number.
    const coord far_end = unpack_coord(c.t->vl);
    int launched;
    if (!c.sensed) {
        if (c.lev == level)
            newsym(mon->mx, mon->my);
        launched = launch_obj(BOULDER, c.t->launch.x, c.t->launch.y, far_end.x, far_end.y,
                              LAUNCH_ROLL | LAUNCH_UNSEEN);
    } else {
        // Printed before seetrap, so a trap unknown until now is still called "something".
        pline(trap_msgc(c, cr_hit), "Click! %s triggers %s.", Monnam(mon),
              c.t->tseen ? "a rolling boulder trap" : "something");
        launched = launch_obj(BOULDER, c.t->launch.x, c.t->launch.y, far_end.x, far_end.y,
                              LAUNCH_ROLL);
        seetrap(c.t);
    }
    // A zero result means that no boulder was released, and a trap without one is removed.
    if (!launched)
        delete_mon_trap(c);
    return died_or_held(c);
}

int mon_rust_trap(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    if (c.sensed)
        seetrap(c.t);
    constexpr const char *gush = "A gush of water hits";
    const msg_channel channel = trap_msgc(c, cr_hit);
    // The head and each arm are hit one time in five, and the body two times in five, since draws
    // of 3 and 4 both fall to the default.
    switch (rn2(5)) {
    case 0: {
        if (c.sensed)
            pline(channel, "%s %s on the %s!", gush, mon_nam(mon), mbodypart(mon, part_head));
        obj *helmet = which_armor(mon, os_armh);
        water_damage(helmet, helmet ? helmet_simple_name(helmet) : nullptr, true);
        break;
    }
    case 1:
        if (c.sensed)
            pline(channel, "%s %s's left %s!", gush, mon_nam(mon), mbodypart(mon, part_arm));
        wet_left_arm(mon);
        break;
    case 2:
        if (c.sensed)
            pline(channel, "%s %s's right %s!", gush, mon_nam(mon), mbodypart(mon, part_arm));
        // The gauntlets get wet when the water had no effect on the weapon.
        if (water_damage(mon->mw, nullptr, true) == ER_NOTHING)
            water_damage(which_armor(mon, os_armg), "gauntlets", true);
        break;
    default:
        if (c.sensed)
            pline(channel, "%s %s!", gush, mon_nam(mon));
        wet_body(mon);
        break;
    }
    if (is(mon, PM_IRON_GOLEM)) {
        if (c.sensed)
            pline(trap_msgc(c, cr_kill), "%s falls to pieces!", Monnam(mon));
        else if (mon->mtame)
            pline(msgc_petfatal, "May %s rust in peace.", mon_nam(mon));
        mondied(mon);
        // The flag is read again because mondied need not end with the monster dead; a survivor
        // goes on with its held state.
        return mon->deadmonster ? 2 : held(c);
    }
    // A gremlin multiplies in the water two times in three.
    if (is(mon, PM_GREMLIN) && rn2(3))
        split_mon(mon, nullptr);
    return held(c);
}

int mon_fire_trap(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    if (is_puddle(c.lev, mon->mx, mon->my))
        return steam_on_monster(c);
    const char *where = surface(mon->mx, mon->my);
    if (c.sensed)
        pline(trap_msgc(c, cr_hit), "A %s erupts from the %s under %s!", "tower of flame", where,
              mon_nam(mon));
    else if (c.in_view)
        pline(msgc_youdiscover, "You see a %s erupt from the %s!", "tower of flame", where);
    if (mon->mintrinsics & MR_FIRE) {
        if (c.sensed) {
            shieldeff(mon->mx, mon->my);
            pline(trap_msgc(c, cr_immune), "%s is uninjured.", Monnam(mon));
        }
    } else {
        // The roll is 2 plus two draws of 0 to 3, so 2 to 8, raised to the golem's share if that
        // is larger: a straw golem with a maximum of 40 takes 20 whatever the roll.
        const int num = std::max(2 + rn2(4) + rn2(4), fire_golem_share(mon));
        // A survivor was at least num below its maximum, which stays positive.
        if (!thitm(0, mon, nullptr, num, is(mon, PM_PAPER_GOLEM)))
            mon->mhpmax -= rn2(num + 1);
    }
    // A monster killed by the flames skips the armour step, yet the next call still runs for it,
    // because paper on the floor burns all the same.
    const bool armour_burned = !mon->deadmonster && burnarmor(mon);
    burn_monster_gear(c, armour_burned);
    if (c.in_view && c.t)
        seetrap(c.t);
    return died_or_held(c);
}

int mon_pit(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    const permonst *ptr = mon->data;
    const char *verb = "falls";
    // Fliers, members of the McEye class, clingers and long worms stay out of a pit unless forced;
    // then they are "dragged" in and treated like the rest.
    if (flies(mon) || ptr->mlet == McEye) {
        if (!c.forced)
            return held(c);
        verb = "is dragged";
    } else if ((ptr->mflags1 & FlCling) || is_long_worm(mon)) {
        if (!c.forced)
            return held(c);
        verb = "is dragged";
    }
    // Wall-walkers are not held, but they still take the damage of the fall.
    if (!(ptr->mflags1 & FlWallwalk))
        mon->mtrapped = 1;
    if (c.sensed) {
        pline(trap_msgc(c, cr_hit), "%s %s into %s pit!", Monnam(mon), verb, a_your(c.t));
        if (is(mon, PM_PIT_VIPER) || is(mon, PM_PIT_FIEND))
            pline(trap_msgc(c, cr_hit), "How pitiful.  Isn't that the pits?");
        seetrap(c.t);
    }
    // The fall can kill by itself before any damage is rolled, hence the check right after it. The
    // last argument tells whether the hero made the trap.
    mselftouch(mon, "Falling, ", c.culprit != nullptr);
    if (mon->deadmonster)
        return 2;
    // A plain pit does 1 to 6 damage and a spiked one 1 to 10.
    const int damage = c.t->ttyp == PIT ? rnd(6) : rnd(10);
    return thitm(0, mon, nullptr, damage, false) ? 2 : held(c);
}

int mon_hole(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    if (!can_fall_thru(c.lev)) {
        impossible("mintrap: %ss cannot exist on this level.", trap_name(c.t->ttyp));
        return held(c);
    }
    const permonst *ptr = mon->data;
    // These monsters hover, hang on or are too big to drop through. If the trap is forced on them
    // they go down all the same.
    const bool stays_up = flies(mon) || ptr->mlet == McEye || is(mon, PM_WUMPUS) ||
                          is_long_worm(mon) || ptr->msize >= MzHuge;
    bool tell = c.sensed;
    if (stays_up) {
        if (!c.forced)
            return held(c);
        if (c.sensed) {
            pline(trap_msgc(c, cr_resist), "%s seems to be yanked down!", Monnam(mon));
            seetrap(c.t);
        }
        // The hero has just been told about the fall, so the level change is asked not to announce
        // it again.
        tell = false;
    }
    const int result = mlevel_tele_trap(mon, c.t, c.forced, tell);
    return result ? result : held(c);
}

int mon_web(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    const permonst *ptr = mon->data;
    if (is(mon, PM_CAVE_SPIDER) || is(mon, PM_GIANT_SPIDER))
        return held(c);
    if (passes_through_traps(ptr)) {
        // Of the monsters that pass through webs, these destroy the web on the way; the others
        // leave it in place.
        const bool destroys =
            is(mon, PM_FIRE_ELEMENTAL) || is(mon, PM_GELATINOUS_CUBE) || (ptr->mflags1 & FlAcid);
        if (destroys) {
            if (c.sensed)
                pline(trap_msgc(c, cr_immune), "%s %s %s spider web!", Monnam(mon),
                      is(mon, PM_FIRE_ELEMENTAL) ? "burns" : "dissolves", a_your(c.t));
            delete_mon_trap(c);
        } else {
            if (c.sensed)
                pline(trap_msgc(c, cr_immune), "%s flows through %s spider web.", Monnam(mon),
                      a_your(c.t));
            if (c.in_view)
                seetrap(c.t);
        }
        return held(c);
    }
    // Adds 5 to 11 and stops at 150, which fits the 8-bit field: 148 and a gain of 9 make 157,
    // stored as 150. This happens before the web is torn, so even the strongest monsters are
    // slowed.
    mon->mslowed = uint8_t(std::min(150, mon->mslowed + 5 + rn2(4) + rn2(4)));
    const bool bear = is(mon, PM_OWLBEAR) || is(mon, PM_BUGBEAR);
    // An unnoticed bear is caught here with a roar for the hero to hear; one that the hero
    // perceives goes on and is caught with the ordinary message.
    if (bear && !c.sensed) {
        You_hear(msgc_levelsound, "the roaring of a confused bear!");
        mon->mtrapped = 1;
        return 1;
    }
    // The web is gone after this, and the monster walks on with its held state unchanged.
    if (tears_webs(mon)) {
        if (c.sensed)
            pline(trap_msgc(c, cr_miss), "%s tears through %s spider web!", Monnam(mon),
                  a_your(c.t));
        delete_mon_trap(c);
        return held(c);
    }
    if (c.sensed) {
        pline(trap_msgc(c, cr_hit), "%s is caught in %s spider web.", Monnam(mon), a_your(c.t));
        seetrap(c.t);
    }
    mon->mtrapped = 1;
    return 1;
}
