// The effects of the square the hero arrives on: leaving the water, falling into water or
// lava, puddles, picking up before or after the trap, and monsters met on the square.

#include "move.h"

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "do_wear.h"
#include "dungeon.h"
#include "engrave.h"
#include "erosion.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "ride.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "you.h"

#include <string_view>

namespace {

// The low 24 bits of an intrinsic hold its remaining turns; the bits above them are reasons.
constexpr unsigned timeout_part = 0xffffff;
constexpr unsigned levitation_float_reasons = timeout_part | reason_bit(os_special);
// Senses that let a blinded hero name a monster; surprise says "something" when none of them
// applies.
constexpr unsigned named_senses = SENSE_TELEPATHY | SENSE_DETECTION | SENSE_WARN_OF_MON |
                                  SENSE_COVETOUS | SENSE_GOLD | SENSE_SCENT;

// Step 2: the hero comes out of the water, or stays under it.
void leave_water()
{
    if (!u.uinwater)
        return;
    const char *msg = nullptr;
    // Off the pool, the message follows the new terrain. Still over a pool, the hero comes out
    // only by levitating, flying or walking on water, and otherwise stays under.
    if (!is_pool(level, u.ux, u.uy)) {
        msg = on_water_level()                  ? "You pop into an air bubble."
              : is_lava(level, u.ux, u.uy)      ? "You leave the water..."
              : is_ice(level, u.ux, u.uy)       ? "You are on solid ice again."
                                                : "You are on solid land again.";
    } else if (on_water_level()) {
        return;
    } else if (hero_has(LEVITATION)) {
        msg = "You pop out of the water like a cork!";
    } else if (hero_has(FLYING)) {
        msg = "You fly out of the water.";
    } else if (hero_has(WWALKING)) {
        msg = "You slowly rise above the surface.";
    } else {
        return;
    }
    pline(msgc_consequence, "%s", msg);
    set_hero_underwater(false);
    // Away from the water level the view from under water no longer holds, so the map is redrawn
    // and vision recomputed.
    if (!on_water_level()) {
        doredraw();
        turnstate.vision_full_recalc = true;
    }
}

bool steed_keeps_hero_dry()
{
    const permonst *pm = u.usteed->data;
    return (pm->mflags1 & (FlFly | FlCling)) || pm->mlet == McEye;
}

// Harms only certain forms: a gremlin splits, an iron golem rusts, a long worm is burnt. Getting
// wet is separate and applies to every form.
void puddle_on_form()
{
    const permonst *form = youmonst.data;
    if (form == &mons[PM_GREMLIN]) {
        split_mon(&youmonst, nullptr);
    } else if (form == &mons[PM_IRON_GOLEM]) {
        const obj *boots = which_armor(&youmonst, os_armf);
        const char *descr = boots ? obj_descr[objects[boots->otyp].oc_descr_idx].oc_descr : nullptr;
        // Goes by the boots' description, so footwear whose description starts with "mud " spares
        // the golem.
        if (!(descr && std::string_view(descr).substr(0, 4) == "mud ")) {
            const int dam = rnd(6);
            pline_implied(msgc_badidea, "Your %s rust!", makeplural(body_part(PART_FOOT)));
            // The maximum is lowered only if it stays above zero: with a maximum of 6, a roll of 6
            // leaves it alone and a roll of 5 makes it 1.
            if (u.mhmax > dam)
                u.mhmax -= dam;
            xlosehp(dam, "rusting away", true);
        }
    } else if (form == &mons[PM_BABY_LONG_WORM] || form == &mons[PM_LONG_WORM] ||
               form == &mons[PM_LONG_WORM_TAIL]) {
        // Three twelve-sided dice give 3 to 36. The maximum drops by half the damage rounded up,
        // so 7 damage costs 4.
        const int dam = dice(3, 12);
        if (u.mhmax > dam)
            u.mhmax -= (dam + 1) / 2;
        pline_implied(msgc_badidea, "The water burns your flesh!");
        xlosehp(dam, "contact with water", true);
    }
    // A tiny form has everything it carries wetted, while a rider's boots stay out of the puddle.
    if (form->msize == MzTiny)
        water_damage_chain(invent, false);
    if (!u.usteed)
        water_damage(which_armor(&youmonst, os_armf), "boots", false);
}

// Step 3: water, lava or a puddle under a hero on the ground. False when the arrival ends
// here (the hero was moved or died); *pick is cleared when nothing may be picked up.
bool ground_effects(bool *pick)
{
    if (hero_has(LEVITATION) || u.ustuck || hero_has(FLYING))
        return true;
    const bool water = is_pool(level, u.ux, u.uy), lava = is_lava(level, u.ux, u.uy);
    if (water || lava) {
        // A steed that cannot stay above the liquid throws its rider. The arrival still goes on,
        // but on ordinary levels without picking up.
        if (u.usteed && !steed_keeps_hero_dry()) {
            dismount_steed(u.uinwater ? 1 : 0);
            if (!on_air_level() && !on_water_level())
                *pick = false;
            return true;
        }
        // Lava comes before the water walking test, so water walking does not skip lava_effects.
        // Both lava_effects and drown return true when the arrival must stop.
        if (lava)
            return !lava_effects();
        if (hero_has(WWALKING))
            return true;
        return !drown();
    }
    if (is_puddle(level, u.ux, u.uy) && !hero_has(WWALKING))
        puddle_on_form();
    return true;
}

// Step 5: a sink pulls a levitating hero down; only a floating eye's form or levitation from
// outside keeps the hero up.
void sink_ends_levitation()
{
    if (level->locations[u.ux][u.uy].typ != SINK || !hero_has(LEVITATION))
        return;
    // Each source is removed in turn: timed and artifact levitation here, then rings and boots,
    // then invoked artifacts. One left in place would keep the hero in the air.
    u.uintrinsic[LEVITATION] &= ~(timeout_part | reason_bit(os_special));
    for (objslot slot : {os_ringl, os_ringr, os_armf}) {
        const obj *worn = which_armor(&youmonst, slot);
        if (worn && (worn->otyp == RIN_LEVITATION || worn->otyp == LEVITATION_BOOTS))
            setequip(slot, nullptr, em_silent);
    }
    for (obj *o = invent; o; o = o->nobj)
        if (artifact_has_invprop(o, LEVITATION))
            uninvoke_artifact(o);
    if (youmonst.data->mlet == McEye ||
        u_have_property(LEVITATION, reason_bit(os_outside), false)) {
        pline(msgc_playerimmune, "You wobble unsteadily for a moment.");
        return;
    }
    static constexpr const char *reason = "fell onto a sink";
    pline(msgc_statusend, "You crash to the floor!");
    // With a Constitution of 18 the fall costs 25 - 18 plus 0 to 7, that is 7 to 14 points.
    losehp(25 - acurr(A_CON) + rn2(8), reason);
    exercise(A_DEX, false);
    selftouch("Falling, you", "crashing to the floor while wielding");
    // Each weapon, or tool with a nonzero subtype, lying on the sink's square adds 1 to 3 points
    // more.
    for (obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere) {
        const bool skilled_tool = o->oclass == OCLASS_TOOL && objects[o->otyp].oc_subtyp != 0;
        if (o->oclass != OCLASS_WEAPON && !skilled_tool)
            continue;
        pline(msgc_nonmonbad, "You fell on %s.", doname(o));
        losehp(rnd(3), reason);
        exercise(A_CON, false);
    }
}

// Step 6: the pickup and the trap of the square, in the order the trap needs.
void pickup_and_trap(bool pick)
{
    if (in_steed_dismounting)
        return;
    trap *t = t_at(level, u.ux, u.uy);
    if (!t) {
        if (pick)
            pickup(1, flags.interaction_mode);
        return;
    }
    uint32_t &lev = u.uintrinsic[LEVITATION];
    // On the last turn of timed levitation, a coin flip either adds a turn or ends it now. If
    // float_down returns true, nothing more is done on this square.
    if ((lev & timeout_part) == 1) {
        if (rn2(2))
            lev++;
        else if (float_down(levitation_float_reasons))
            return;
    }
    // In a pit the hero falls first and then picks up what lies there. Other traps wait until
    // after the pickup, since they may carry the hero off the square.
    const bool pit = t->ttyp == PIT || t->ttyp == SPIKED_PIT;
    if (pit)
        dotrap(t, 0);
    if (pick)
        pickup(1, flags.interaction_mode);
    if (!pit)
        dotrap(t, 0);
}

void piercer_drops(monst *mon)
{
    pline(msgc_monneutral, "%s suddenly drops from the %s!", Amonnam(mon), ceiling(u.ux, u.uy));
    // A tame piercer does no harm. Otherwise a hard helmet stops the blow outright, before any
    // roll to hit.
    if (mon->mtame)
        return;
    const obj *helmet = which_armor(&youmonst, os_armh);
    if (hard_helmet(helmet)) {
        pline(msgc_playerimmune, "Its blow glances off your %s.", helmet_simple_name(helmet));
    } else if (rn2(20) < get_player_ac() + 2) {
        pline(msgc_moncombatbad, "You are hit by %s!", an(msgcat("falling ", mon_nam(mon))));
        int dam = dice(4, 6);
        // Halved damage rounds up, so 15 becomes 8.
        if (hero_has(HALF_PHDAM))
            dam = (dam + 1) / 2;
        mdamageu(mon, dam);
    } else {
        pline(msgc_moncombatgood, "You are almost hit by %s!", an(msgcat("falling ", mon_nam(mon))));
    }
}

void surprise(monst *mon)
{
    if (mon->mtame) {
        pline(msgc_petneutral, "%s jumps near you from the %s.", msgupcasefirst(a_monnam(mon)),
              ceiling(u.ux, u.uy));
    } else if (mon->mpeaceful) {
        // A peaceful monster that is startled turns hostile; a tame one merely jumps near.
        msethostility(mon, true, true);
        const bool unsensed = hero_has(BLINDED) && !(msensem(&youmonst, mon) & named_senses);
        pline(msgc_levelwarning, "You surprise %s!", unsensed ? "something" : a_monnam(mon));
    } else {
        pline(msgc_levelwarning, "%s attacks you by surprise!", msgupcasefirst(a_monnam(mon)));
    }
}

// Step 7: a monster hidden on the hero's square shows itself and moves aside.
void meet_monster_here()
{
    monst *mon = level->monsters[u.ux][u.uy];
    if (!mon || mon->mburied || u.uswallow)
        return;
    mon->msleeping = 0;
    mon->mundetected = 0;
    const permonst *pm = mon->data;
    // Compares the class first, so every monster that is not of the rock piercer's class goes to
    // surprise.
    if (pm->mlet != mons[PM_ROCK_PIERCER].mlet)
        surprise(mon);
    else if (pm == &mons[PM_ROCK_PIERCER] || pm == &mons[PM_IRON_PIERCER] ||
             pm == &mons[PM_GLASS_PIERCER])
        piercer_drops(mon);
    // The encounter may have killed or moved the monster, so it is pushed aside only if it is
    // alive and still on this square.
    if (mon->mhp > 0 && level->monsters[u.ux][u.uy] == mon)
        mnexto(mon);
}

}  // namespace

// Runs the steps of an arrival in a fixed order. Water and lava come first because they can move
// or kill the hero, which makes the remaining steps pointless, and because they can clear pick.
// The rooms are then worked out for the square the hero really ended on, and a sink brings the
// hero down before the pickup and trap are handled.
void spoteffects(bool pick)
{
    win_list_items(nullptr, false);
    leave_water();
    if (!ground_effects(&pick))
        return;
    check_special_room(false);
    sink_ends_levitation();
    pickup_and_trap(pick);
    meet_monster_here();
}
