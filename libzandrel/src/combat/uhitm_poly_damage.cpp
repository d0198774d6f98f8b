// One of the polymorphed hero's attacks landing on a monster, by damage type, with the
// target's magic cancellation; the theft of a nymph or foocubus form; and the common tail
// that takes the damage and tells the kill.

#include "mon.h"
#include "uhitm_poly.h"

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "calendar.h"
#include "checkpoint.h"
#include "display_effects.h"
#include "eat.h"
#include "end.h"
#include "erosion.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "mthrowu.h"
#include "muse.h"
#include "objchain.h"
#include "objnam.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "seduce.h"
#include "sleep_mon.h"
#include "hole.h"
#include "steal_inv.h"
#include "teleport.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "weapon_mon.h"
#include "worn.h"
#include "zap.h"

namespace {

// What one landed attack of the form carries to its effect.
struct um_hit {
    monst *mdef;
    const attack *mattk;
    // The damage so far. The effects change it, often to 0 when they replace the damage, and
    // common_tail() takes what is left from the target.
    int tmp;
    // The target's magic cancellation from magic_negation(). Besides feeding the two flags below,
    // it is compared or used in sums directly by several damage types.
    int armpro;
    // Rolled once for the whole hit, so an effect and its side effects agree on whether the magic
    // was stopped.
    bool negated;
    // The target's belongings escape burning, freezing, shocking, rust, rot and corrosion from
    // this hit.
    bool protectminvent;
};

bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

msg_channel msgc(const monst *mdef, combatresult cr) { return combat_msgc(&youmonst, mdef, cr); }

// Says the text about the target when the hero sees it.
void seen(const um_hit &h, combatresult cr, const char *fmt)
{
    if (hero_sees(h.mdef))
        pline(msgc(h.mdef, cr), fmt, Monnam(h.mdef));
}

// Adjusts plain blows. Beyond the weapon case it changes just kicks; claws, bites and the rest
// keep the damage as rolled.
void physical(um_hit &h)
{
    // The wielded weapon has already done its damage through known_hitum(), so the slot's own dice
    // must not be added to it.
    if (h.mattk->aatyp == AtWeapon && which_armor(&youmonst, os_wep)) {
        h.tmp = 0;
        return;
    }
    if (h.mattk->aatyp != AtKick)
        return;
    if (h.mdef->data->mflags1 & FlThickHide) {
        h.tmp = 0;
    } else if (h.mdef->data == &mons[PM_SHADE]) {
        // The boots are checked again because a kick at a shade rolls its own 1 to 4 points in
        // place of the slot's dice.
        const obj *boots = which_armor(&youmonst, os_armf);
        if (boots && boots->blessed) {
            h.tmp = rnd(4);
        } else {
            impossible("bad shade attack function flow?");
            h.tmp = 0;
        }
    }
    // A positive bonus counts even when the kick itself did 0. A negative one cannot push a
    // damaging kick below 1, nor turn 0 into damage: with -3, a 2 becomes 1 and a 0 stays 0.
    if (u.udaminc > 0)
        h.tmp += u.udaminc;
    else if (h.tmp > 1)
        h.tmp = std::max(1, h.tmp + u.udaminc);
}

// Fire, cold and electricity share one pattern. A negated hit does nothing at all; otherwise the
// target's own resistance cancels the damage, and destroyed belongings add theirs. What is
// destroyed before the resistance check is cancelled along with the rest, and what is destroyed
// after it hurts a resistant target too.
void elemental(um_hit &h)
{
    monst *mdef = h.mdef;
    const int adtyp = h.mattk->adtyp;
    if (h.negated) {
        h.tmp = 0;
        return;
    }
    if (adtyp == AdFire) {
        if (!(mdef->mintrinsics & MR_FIRE) && hero_sees(mdef))
            pline(msgc(mdef, cr_hit), "%s is %s!", Monnam(mdef), on_fire(mdef->data, h.mattk));
        // These two golems die at once. The damage is cleared, and common_tail() then finds them
        // gone.
        if (mdef->data == &mons[PM_STRAW_GOLEM] || mdef->data == &mons[PM_PAPER_GOLEM]) {
            seen(h, cr_kill, "%s burns completely!");
            xkilled(mdef, 2);
            h.tmp = 0;
            return;
        }
        if (!h.protectminvent) {
            // Burning scrolls and books add their damage ahead of the resistance check, so a
            // fire-resistant target loses the items but no hit points for them.
            h.tmp += destroy_mitem(mdef, OCLASS_SCROLL, AdFire);
            h.tmp += destroy_mitem(mdef, OCLASS_SPELLBOOK, AdFire);
        }
        if (mdef->mintrinsics & MR_FIRE) {
            seen(h, cr_immune, "%s is on fire, but doesn't heat up!");
            // The golem gets the damage as it stands, so this has to precede the clearing of
            // h.tmp.
            golemeffects(mdef, AdFire, h.tmp);
            shieldeff(mdef->mx, mdef->my);
            h.tmp = 0;
        }
        // Potions come after the check, so their damage reaches even a target that resists fire.
        if (!h.protectminvent)
            h.tmp += destroy_mitem(mdef, OCLASS_POTION, AdFire);
    } else if (adtyp == AdCold) {
        if (mdef->mintrinsics & MR_COLD) {
            shieldeff(mdef->mx, mdef->my);
            seen(h, cr_immune, "%s is covered in frost, but not chilly!");
            golemeffects(mdef, AdCold, h.tmp);
            h.tmp = 0;
        } else {
            seen(h, cr_hit, "%s is covered in frost!");
        }
        if (!h.protectminvent)
            h.tmp += destroy_mitem(mdef, OCLASS_POTION, AdCold);
    } else {
        if (!(mdef->mintrinsics & MR_ELEC))
            seen(h, cr_hit, "%s is zapped!");
        // Wands fall before the resistance check and rings after it, so only the damage from rings
        // can hurt a resistant target.
        if (!h.protectminvent)
            h.tmp += destroy_mitem(mdef, OCLASS_WAND, AdElectricity);
        if (mdef->mintrinsics & MR_ELEC) {
            seen(h, cr_immune, "%s is zapped, but not shocked!");
            golemeffects(mdef, AdElectricity, h.tmp);
            shieldeff(mdef->mx, mdef->my);
            h.tmp = 0;
        }
        if (!h.protectminvent)
            h.tmp += destroy_mitem(mdef, OCLASS_RING, AdElectricity);
    }
}

// 2 when the target was disintegrated.
int disintegration(um_hit &h)
{
    monst *mdef = h.mdef;
    // No hit points are taken in any of the cases: the target is unaffected, loses a garment, or
    // is gone altogether.
    h.tmp = 0;
    if (h.negated || (mdef->mintrinsics & MR_DISINT)) {
        if (hero_has(HALLUC))
            pline(msgc_combatimmune, "You transform %s into %s.", mon_nam(mdef), a_monnam(mdef));
        else
            pline(msgc_combatimmune, "%s %s.", Monnam(mdef), disint_stance(mdef));
        return 1;
    }
    // Only the outermost garment is tested, and it takes the whole effect: it is destroyed unless
    // it defends against disintegration, and the wearer is spared either way.
    obj *garment = outermost_garment(mdef);
    if (garment) {
        if (defends(AdDisintegrate, garment)) {
            pline(msgc_combatimmune, "%s %s is not disintegrated.", s_suffix(Monnam(mdef)),
                  xname(garment));
        } else {
            pline(msgc_itemloss, "%s %s disintegrates!", s_suffix(Monnam(mdef)), xname(garment));
            m_useup(mdef, garment);
        }
        return 1;
    }
    if (hero_sees(mdef))
        pline(mdef->mtame ? msgc_petfatal : msgc_kill, "%s %s.", Monnam(mdef),
              hero_has(HALLUC) ? "waives goodbye" : "disintegrates");
    // The target is removed here, so the result is 2 and damageum() returns without the common
    // tail.
    mongone(mdef);
    return 2;
}

void poison(um_hit &h)
{
    // Seven times in eight nothing is poisoned, and the hit keeps its ordinary damage, as it does
    // against a resistant target.
    if (h.negated || rn2(8))
        return;
    pline(msgc(h.mdef, cr_hit), "Your %s was poisoned!", mpoisons_subj(&youmonst, h.mattk));
    if (h.mdef->mintrinsics & MR_POISON) {
        pline(msgc(h.mdef, cr_immune), "The poison doesn't seem to affect %s.", mon_nam(h.mdef));
    } else if (!rn2(10)) {
        // One poisoning in ten kills: the damage is set to the hit points left, and common_tail()
        // carries out the kill.
        pline(msgc(h.mdef, cr_hit), "Your poison was deadly...");
        h.tmp = h.mdef->mhp;
    } else {
        // Adds 6 to 15 points to the damage already rolled.
        h.tmp += rn2(10) + 6;
    }
}

// 1 at once when the level was lost without dying.
int level_drain(um_hit &h)
{
    monst *mdef = h.mdef;
    // The drain works one time in three. When it doesn't, -1 sends the hit on to the common tail
    // with its ordinary damage.
    if (h.negated || rn2(3) || resists_drli(mdef))
        return -1;
    seen(h, cr_hit, "%s suddenly seems weaker!");
    const int loss = dice(2, 6);
    // The 2 to 12 points come off the maximum and the current value alike, and they replace the
    // slot's rolled damage.
    mdef->mhpmax -= loss;
    mdef->mhp -= loss;
    // A target at level 0 dies even with hit points left. h.tmp is cleared so that the common tail
    // takes nothing further.
    if (mdef->mhp <= 0 || mdef->m_lev == 0) {
        pline(msgc(mdef, cr_kill), "%s dies!", Monnam(mdef));
        xkilled(mdef, 0);
        h.tmp = 0;
        return -1;
    }
    // Returning 1 skips the common tail, so the damage rolled for the slot is not taken on top of
    // the drain.
    mdef->m_lev--;
    return 1;
}

// Takes the first stack of coins the target carries. The theft deals no damage, with or without
// gold to find.
void gold_theft(um_hit &h)
{
    h.tmp = 0;
    obj *gold = nullptr;
    for (obj *o = h.mdef->minvent; o && !gold; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            gold = o;
    if (!gold)
        return;
    // The gold leaves the target before the hero's room is checked, so in either branch it must be
    // given a new place: his pack or the floor under him.
    obj_extract_self(gold);
    if (!can_hold(gold)) {
        pline(msgc_substitute, "You grab %s's gold, but find no room in your knapsack.",
              mon_nam(h.mdef));
        place_object(gold, level, u.ux, u.uy);
    } else {
        addinv(gold);
        pline(msgc(h.mdef, cr_hit), "Your purse feels heavier.");
    }
    exercise(A_DEX, true);
}

// The stolen suit of a seduced target comes off last.
obj *remembered_suit(monst *mdef)
{
    obj *suit = nullptr;
    for (obj *o = mdef->minvent; o; o = o->nobj)
        if (o->owornmask & slot_bit(os_arm)) {
            // The armour slot holds one suit at most, so a second one with the same mask means
            // broken data and stops the game.
            if (suit)
                panic("steal_it: multiple worn suits");
            suit = o;
        }
    if (suit) {
        obj_extract_self(suit);
        add_to_minv(mdef, suit);
    }
    return suit;
}

// Without a suit to seduce off the target, the theft ends after one object reaches the hero's
// pack. With one, the loop strips the target until nothing is left, or until one of the checks
// inside stops it.
void steal_it(monst *mdef, const attack *mattk)
{
    if (!mdef->minvent)
        return;
    obj *suit = could_seduce(&youmonst, mdef, mattk) ? remembered_suit(mdef) : nullptr;
    if (suit) {
        if (youmonst.data->mlet == McNymph && bool(u.ufemale) == bool(mdef->female))
            pline(msgc(mdef, cr_hit), "You charm %s.  She gladly hands over her possessions.",
                  mon_nam(mdef));
        else
            pline(msgc(mdef, cr_hit), "You seduce %s and %s starts to take off %s clothes.",
                  mon_nam(mdef), genders[pronoun_gender(mdef)].he,
                  genders[pronoun_gender(mdef)].his);
    }
    // The form is tested again before each object, since taking the last one may have cost the
    // hero the shape that steals.
    while (u.umonnum != u.umonster && mdef->minvent) {
        obj *otmp = mdef->minvent;
        // Both facts are read before mon_unwear() and obj_extract_self() take the object from its
        // owner, and they are acted on afterwards.
        const bool wielded = otmp == mdef->mw;
        const bool gloves = otmp->owornmask & slot_bit(os_armg);
        if (otmp->owornmask) {
            mon_unwear(mdef, otmp);
            if (otmp == suit)
                pline(msgc_actionok, "%s finishes taking off %s suit.", Monnam(mdef),
                      genders[pronoun_gender(mdef)].his);
        }
        obj_extract_self(otmp);
        // The owner has lost its weapon whether the hero keeps it or lets it fall.
        if (wielded)
            possibly_unwield(mdef, false);
        // Settled before the object changes hands, as is the name below: once held, it may have
        // merged with another stack or been dropped.
        const bool petrifies = otmp->otyp == CORPSE && otmp->corpsenm >= 0 &&
                               stoning_corpse(otmp->corpsenm) && !which_armor(&youmonst, os_armg);
        const char *name = corpse_xname(otmp, true);
        obj *held = hold_another_object(otmp, "You snatched but dropped %s.", doname(otmp),
                                        "You steal: ");
        if (!held || held->where != OBJ_INVENT) {
            // Inside the target, what slips from the hero's grasp lands in its pack again.
            if (u.uswallow && u.ustuck == mdef)
                return;
            // An object the hero failed to keep does not count as the theft, so the loop tries the
            // next one even without a suit.
            continue;
        }
        // A petrifying corpse taken with bare hands ends the theft after the hero already has it.
        if (petrifies) {
            instapetrify(killer_msg(STONING, msgprintf("stealing %s corpse", an(name))));
            return;
        }
        // A target stripped of its gloves may now be touching something deadly it holds. If that
        // kills it, its inventory must not be read again.
        if (gloves) {
            mselftouch(mdef, nullptr, true);
            if (monster_gone(mdef))
                return;
        }
        if (!suit)
            return;
    }
}

void teleportation(um_hit &h)
{
    monst *mdef = h.mdef;
    // The touch deals at least 1 point. If the damage is going to kill the target, it is not sent
    // away first.
    h.tmp = std::max(h.tmp, 1);
    if (h.negated || h.tmp >= mdef->mhp)
        return;
    // Sight and name are taken before the move, because afterwards the target may be out of view
    // and the message needs both.
    const bool was_seen = hero_sees(mdef) || (u.uswallow && mdef == u.ustuck);
    const char *name = Monnam(mdef);
    if (u_teleport_mon(mdef, false) && was_seen && !hero_sees(mdef))
        pline(msgc(mdef, cr_hit), "%s suddenly disappears!", name);
}

// Rust, rot and corrosion deal no hit points. A golem of the matching material falls apart;
// otherwise one piece of the target's armour may suffer, unless it is protected.
void erosion(um_hit &h, bool golem_falls, erode_type type)
{
    if (golem_falls) {
        pline(msgc(h.mdef, cr_kill), "%s falls to pieces!", Monnam(h.mdef));
        xkilled(h.mdef, 0);
    } else if (!h.protectminvent) {
        hurtarmor(h.mdef, type);
    }
    h.tmp = 0;
}

// Takes hold first and hurts or drowns later. What follows depends on u.ustuck: nobody held, this
// target held, or another monster held.
void wrap_around(um_hit &h)
{
    monst *mdef = h.mdef;
    if (sticks(mdef->data)) {
        h.tmp = 0;
        return;
    }
    // A free hero gets a hold one time in ten. On success the rolled damage is dealt as well; if
    // the target slips free there is none.
    if (!u.ustuck && !rn2(10)) {
        if (m_slips_free(mdef, h.mattk)) {
            h.tmp = 0;
        } else {
            pline(msgc(mdef, cr_hit), "You swing yourself around %s!", mon_nam(mdef));
            u.ustuck = mdef;
        }
        return;
    }
    if (u.ustuck == mdef) {
        const permonst *ptr = mdef->data;
        // It is the water on the hero's own square that counts, since that is where he holds the
        // target. The damage is set to the target's remaining hit points, so the common tail kills
        // it.
        if (is_pool(level, u.ux, u.uy) &&
            !(ptr->mflags1 & (FlSwim | FlAmphibious | FlBreathless))) {
            pline(msgc(mdef, cr_kill), "You drown %s...", mon_nam(mdef));
            h.tmp = mdef->mhp;
        } else if (h.mattk->aatyp == AtHug) {
            pline(msgc(mdef, cr_hit), "%s is being crushed.", Monnam(mdef));
        }
        return;
    }
    // Reached when the one-in-ten roll fails, or when the hero already holds a different monster.
    pline(msgc(mdef, cr_miss), "You brush against %s %s.", s_suffix(mon_nam(mdef)),
          mbodypart(mdef, PART_LEG));
    h.tmp = 0;
}

// A countdown that already runs is left alone, so a second dose neither hastens nor delays it.
void start_sliming(int turns, const char *message)
{
    if (hero_has(UNCHANGING) || hero_has(SLIMED) || slime_proof(youmonst.data) ||
        is_lava(level, u.ux, u.uy))
        return;
    pline(msgc_fatal, "%s", message);
    set_itimeout(&u.uintrinsic[SLIMED], turns);
}

void brain_eating(um_hit &h)
{
    monst *mdef = h.mdef;
    // A blow on a tail segment or at a headless target finds no brain and does no damage, though a
    // green slime still infects the hero.
    if (notonhead || (mdef->data->mflags1 & FlNoHead)) {
        pline(msgc(mdef, cr_immune), "%s doesn't seem harmed.", Monnam(mdef));
        if (mdef->data == &mons[PM_GREEN_SLIME])
            start_sliming(10, "You suck in some slime and don't feel very well.");
        h.tmp = 0;
        return;
    }
    if (m_slips_free(mdef, h.mattk))
        return;
    // A helmet stops seven attempts in eight. As with slipping free, the hit's ordinary damage
    // remains.
    if (const obj *helmet = which_armor(mdef, os_armh); helmet && rn2(8)) {
        pline(msgc(mdef, cr_resist), "%s %s blocks your attack to %s head.", s_suffix(Monnam(mdef)),
              helmet_simple_name(helmet), genders[pronoun_gender(mdef)].his);
        return;
    }
    // Cancellation protects by its square: at 3, a roll of 0 to 9 out of 27 saves the brain; at 0
    // just a roll of 0 does.
    if (rn2(27) <= h.armpro * h.armpro)
        return;
    const bool mindless = mdef->data->mflags1 & FlMindless;
    if (!mindless)
        pline(msgc(mdef, cr_hit), "You eat %s brain!", s_suffix(mon_nam(mdef)));
    // From here on the hero has eaten of the target, even a mindless one, so the conducts and the
    // danger of petrification come before the mindless case returns.
    break_conduct(conduct_food);
    if (!vegan(mdef->data))
        break_conduct(conduct_vegan);
    if (!vegetarian(mdef->data))
        break_conduct(conduct_vegetarian);
    const int pm = monsndx(mdef->data);
    if ((pm == PM_COCKATRICE || pm == PM_CHICKATRICE) && !hero_has(STONE_RES) &&
        !hero_has(STONED)) {
        // The delay of 5 turns is set only when none is running, so another bite does not restart
        // it.
        set_itimeout(&u.uintrinsic[STONED], 5);
        set_delayed_killer(STONING, msgcat("eating the brain of ", mdef->data->mname));
    }
    if (mindless) {
        pline(msgc(mdef, cr_immune), "You eat %s brain, but it doesn't notice.",
              s_suffix(mon_nam(mdef)));
        return;
    }
    // A real brain adds 1 to 10 damage, and the negative argument below feeds the hero instead of
    // making him hungrier.
    h.tmp += rnd(10);
    morehungry(-rnd(30));
    // Intelligence recovers toward its maximum but not beyond it: 16 with a maximum of 18 and a
    // roll of 3 ends at 18.
    if (u.acurr.a[A_INT] < u.amax.a[A_INT])
        u.acurr.a[A_INT] = schar(std::min(u.acurr.a[A_INT] + rnd(4), int(u.amax.a[A_INT])));
}

void curse(um_hit &h)
{
    monst *mdef = h.mdef;
    h.tmp = 0;
    // Works only at night, one time in ten, and not on a target already cancelled. The damage is 0
    // in any case.
    if (!night() || rn2(10) || mdef->mcan)
        return;
    if (mdef->data == &mons[PM_CLAY_GOLEM]) {
        if (!hero_blind())
            pline(msgc(mdef, cr_kill), "Some writing vanishes from %s head!",
                  s_suffix(mon_nam(mdef)));
        xkilled(mdef, 0);
        return;
    }
    mdef->mcan = 1;
    pline(msgc(mdef, cr_hit), "You chuckle.");
}

// -1 when the common tail follows, else damageum's result.
int damage_effect(um_hit &h)
{
    monst *mdef = h.mdef;
    switch (h.mattk->adtyp) {
    case AdStun:
        if (!hero_blind())
            pline(msgc(mdef, cr_hit), "%s %s for a moment.", Monnam(mdef),
                  makeplural(stagger(mdef->data, "stagger")));
        mdef->mstun = 1;
        // An armed AtWeapon slot did its damage before the stun, so physical() clears it here; the
        // stun stays.
        physical(h);
        return -1;
    case AdLegs:
        // Cancellation of 4 or more shields the legs entirely; up to 3 the blow counts as a plain
        // one.
        if (h.armpro > 3) {
            h.tmp = 0;
            return -1;
        }
        physical(h);
        return -1;
    case AdPhys: case AdHeal: case AdWere:
        physical(h);
        return -1;
    case AdMagicMissile:
        // mr works as a percentage: with 30, thirty attacks in a hundred fail even when the hit
        // was not negated.
        if (h.negated || rn2(100) < mdef->data->mr) {
            shieldeff(mdef->mx, mdef->my);
            pline(msgc_combatimmune, "Your %s attack seems to have no effect on %s.",
                  hero_has(HALLUC) ? "minty" : "magical", mon_nam(mdef));
            h.tmp = 0;
        } else {
            // Doubled dice less the cancellation, but at least 1: a 6 against 2 gives 10.
            h.tmp = std::max(1, 2 * h.tmp - h.armpro);
        }
        return -1;
    case AdFire: case AdCold: case AdElectricity:
        elemental(h);
        return -1;
    case AdSleep:
        // The sleep lasts 1 to 20 turns and comes on top of the ordinary damage, which is kept
        // either way.
        if (!h.negated && !mdef->msleeping && sleep_monst(mdef, rnd(20), -1)) {
            if (!hero_blind())
                pline(msgc(mdef, cr_hit), "%s is put to sleep by you!", Monnam(mdef));
            slept_monst(mdef);
        }
        return -1;
    case AdDisintegrate:
        return disintegration(h) == 2 ? 2 : -1;
    case AdStrDrain: case AdDexDrain: case AdConDrain:
        poison(h);
        return -1;
    case AdAcid:
        // Resistance saves the target's hit points but not its belongings, which the two rolls
        // below may still corrode.
        if (mdef->mintrinsics & MR_ACID)
            h.tmp = 0;
        if (!rn2(30) && !h.protectminvent)
            hurtarmor(mdef, ERODE_CORRODE);
        if (!rn2(6) && !h.protectminvent)
            acid_damage(mdef->mw);
        return -1;
    case AdBlind:
        if (can_blnd(&youmonst, mdef, h.mattk->aatyp, nullptr)) {
            if (!hero_blind() && mdef->mcansee)
                pline(msgc(mdef, cr_hit), "%s is blinded.", Monnam(mdef));
            mdef->mcansee = 0;
            // One more turn of blindness, up to 127, is the whole effect; the damage is dropped.
            mdef->mblinded = uint8_t(std::min(mdef->mblinded + 1, 127));
        }
        h.tmp = 0;
        return -1;
    case AdSlow:
        if (!h.negated && mdef->mspeed != mon_speed_slow && !rn2(15 - 2 * h.armpro)) {
            const unsigned before = mdef->mspeed;
            mon_adjust_speed(mdef, -1, nullptr);
            // The change is checked rather than assumed, so the message appears only when the
            // speed really differs.
            if (mdef->mspeed != before)
                seen(h, cr_hit, "%s slows down.");
        }
        return -1;
    case AdParalyse:
        // A target that the damage will kill anyway is not frozen first.
        if (!h.negated && mdef->mcanmove && !rn2(3) && h.tmp < mdef->mhp) {
            if (!hero_blind())
                pline(msgc(mdef, cr_hit), "%s is frozen by you!", Monnam(mdef));
            // Cancellation shortens the freeze through integer division: at 0 it is 1 to 11, at 3
            // it is rnd(2), so 1 or 2.
            const int frozen = rnd(11 / (h.armpro + 1));
            mdef->mfrozen = uint8_t(frozen);
            if (frozen > 1)
                mdef->mcanmove = 0;
        }
        return -1;
    case AdLevelDrain:
        return level_drain(h);
    case AdStone:
        if (!munstone(mdef, true))
            minstapetrify(mdef, true);
        // Petrification replaces the damage. If the target did turn to stone, the common tail
        // finds it gone and returns 2.
        h.tmp = 0;
        return -1;
    case AdSticking:
        if (!h.negated && !sticks(mdef->data))
            u.ustuck = mdef;
        return -1;
    case AdGoldSteal:
        gold_theft(h);
        return -1;
    case AdItemSteal: case AdSeduce: case AdSex:
        steal_it(mdef, h.mattk);
        h.tmp = 0;
        return -1;
    case AdTeleport:
        teleportation(h);
        return -1;
    case AdRust:
        erosion(h, mdef->data == &mons[PM_IRON_GOLEM], ERODE_RUST);
        return -1;
    case AdRot:
        erosion(h, mdef->data == &mons[PM_WOOD_GOLEM] || mdef->data == &mons[PM_LEATHER_GOLEM],
                ERODE_ROT);
        return -1;
    case AdCorrode:
        erosion(h, false, ERODE_CORRODE);
        return -1;
    case AdConfuse:
        if (!mdef->mconf) {
            seen(h, cr_hit, "%s looks confused.");
            mdef->mconf = 1;
        }
        return -1;
    case AdWrap:
        wrap_around(h);
        return -1;
    case AdIntDrain:
        brain_eating(h);
        return -1;
    case AdSlime:
        // Works at best one time in four. A failed attempt keeps the ordinary damage, a successful
        // one trades it for the change of shape.
        if (h.armpro > 4 || h.negated || rn2(4) || slime_proof(mdef->data))
            return -1;
        pline(msgc(mdef, cr_hit), "You turn %s into slime.", mon_nam(mdef));
        newcham(mdef, &mons[PM_GREEN_SLIME], false, false);
        h.tmp = 0;
        return -1;
    case AdDisenchant:
        return -1;
    case AdPits:
        do_pit_attack(level, mdef, &youmonst);
        return -1;
    case AdIceBlock:
        // do_iceblock() returns what is left of the damage, and the common tail takes that.
        h.tmp = do_iceblock(mdef, h.tmp);
        return -1;
    case AdWebs:
        // The rolled damage serves as the web's strength, so it is cleared afterwards and costs no
        // hit points.
        do_web_attack(level, &youmonst, mdef, h.tmp, true);
        h.tmp = 0;
        return -1;
    case AdCurse:
        curse(h);
        return -1;
    default:
        // A damage type without a case of its own does nothing to the target, not even the rolled
        // damage.
        h.tmp = 0;
        return -1;
    }
}

bool is_foocubus_or_balrog(const permonst *ptr)
{
    return ptr == &mons[PM_SUCCUBUS] || ptr == &mons[PM_INCUBUS] || ptr == &mons[PM_BALROG];
}

// Step 4: the damage is taken and a kill is told.
int common_tail(um_hit &h)
{
    monst *mdef = h.mdef;
    // An effect may have killed the target already; it must not lose hit points or be killed a
    // second time.
    if (monster_gone(mdef))
        return 2;
    mdef->mstrategy &= ~0x20000000;
    mdef->mhp -= h.tmp;
    if (mdef->mhp > 0)
        return 1;
    // A pet that dies out of sight gets a vague message instead of being named, and the quiet
    // xkilled() call instead of killed().
    if (mdef->mtame && !hero_sees(mdef)) {
        pline(msgc_petfatal, "You feel embarrassed for a moment.");
        if (h.tmp)
            xkilled(mdef, 0);
    } else if (flags.verbose) {
        if (h.tmp)
            killed(mdef);
    } else {
        pline(msgc(mdef, cr_kill), "You destroy it!");
        if (h.tmp)
            xkilled(mdef, 0);
    }
    return 2;
}

}  // namespace

// Rolls the damage and the target's protection, lets damage_effect() apply the damage type, and
// unless that gave a final result, leaves the rest to common_tail(). The 0, 1 or 2 goes back to
// hmonas() as the slot's sum.
int damageum(monst *mdef, const attack *mattk)
{
    um_hit h{mdef, mattk, dice(mattk->damn, mattk->damd), magic_negation(mdef), false, false};
    // With cancellation 3 the first roll succeeds six times in nine, from 5 on it cannot fail, and
    // at 0 it cannot succeed. The second roll leaves even the best protection a gap of one in
    // fifty.
    h.negated = rn2(9) < 2 * h.armpro && rn2(50);
    // The belongings are covered for certain above 4. Below that, cancellation 1 protects them
    // half the time and 3 five times in six; 0 gives nothing.
    h.protectminvent = h.armpro > 4 || (h.armpro > 0 && rn2(2 * h.armpro));
    const permonst *form = youmonst.data;
    // An unarmed demon form, other than the three excepted, calls for help one time in thirteen.
    // The attack is then given up, and the 0 makes the slot count as a miss.
    if ((form->mflags2 & FlDemon) && !which_armor(&youmonst, os_wep) &&
        !is_foocubus_or_balrog(form) && !rn2(13)) {
        demonpet();
        return 0;
    }
    if (const int r = damage_effect(h); r >= 0)
        return r;
    return common_tail(h);
}
