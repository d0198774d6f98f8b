// The polymorphed hero's attack sequence: one to-hit roll for the six slots of the form,
// weapon-like slots through the ordinary hit, natural attacks, hugs, engulfing and
// exploding, each slot answered by the target's passive defence; and the miss.

#include "mon.h"
#include "uhitm_poly.h"

#include <algorithm>

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "eat.h"
#include "end.h"
#include "gamestate.h"
#include "hunger.h"
#include "light_tool.h"
#include "mcastu.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "mthrowu.h"
#include "objnam.h"
#include "passive.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "seduce.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "weapon.h"
#include "worn.h"
#include "zap.h"

namespace {

// hmonas() asks this after a slot, since the attack or the target's answer to it can cost the hero
// the form and with it the remaining slots.
bool polymorphed() { return u.umonnum != u.umonster; }

bool is_pm(const permonst *ptr, int pm) { return ptr == &mons[pm]; }

msg_channel msgc(const monst *mdef, combatresult cr) { return combat_msgc(&youmonst, mdef, cr); }

// hmonas() uses this for slots that strike with the body, and weapon_like() for the first slot of
// a lich form. hmonas() asks weapon_like() first, so a claw that swings a weapon does not reach
// the natural branch.
bool natural_melee(int aatyp)
{
    switch (aatyp) {
    case AtClaw: case AtBite: case AtKick: case AtButt: case AtTouch: case AtSting:
    case AtTentacle: case AtSpin:
        return true;
    default:
        return false;
    }
}

// Whether the slot strikes with the wielded weapon instead of the form's body.
bool weapon_like(const permonst *form, const attack *mattk, int i)
{
    // A weapon slot counts even with empty hands, while the cases below need a wielded object.
    if (mattk->aatyp == AtWeapon)
        return true;
    if (!which_armor(&youmonst, os_wep))
        return false;
    // The first claw swings the weapon if the form has hands and is larger than tiny.
    if (i == 0 && mattk->aatyp == AtClaw && !(form->mflags1 & FlNoHands) && form->msize != MzTiny)
        return true;
    // These two forms use the weapon with their second claw as well.
    if (i == 1 && mattk->aatyp == AtClaw &&
        (is_pm(form, PM_SUCCUBUS) || is_pm(form, PM_INCUBUS)))
        return true;
    return i == 0 && form->mlet == McLich && natural_melee(mattk->aatyp);
}

const char *bite_verb(const permonst *form)
{
    const bool bat = is_pm(form, PM_BAT) || is_pm(form, PM_GIANT_BAT) || is_pm(form, PM_VAMPIRE_BAT);
    // The bat letter covers more than the three species named above, and those others peck. The
    // jabberwock itself bites, while another species of its letter pecks.
    if ((form->mlet == McBat && !bat) || form->mlet == McJabberwock)
        return is_pm(form, PM_JABBERWOCK) ? "bite" : "peck";
    return is_pm(form, PM_TENGU) || is_pm(form, PM_VROCK) ? "peck" : "bite";
}

// Tells the blow without doing any damage. It runs before damageum(), after which the target may
// be dead.
void announce_blow(monst *mon, const attack *mattk)
{
    const msg_channel hit = msgc(mon, cr_hit);
    const char *name = mon_nam(mon);
    switch (mattk->aatyp) {
    case AtClaw: pline(hit, "You %s %s.", barehitmsg(&youmonst), name); break;
    case AtBite: pline(hit, "You %s %s.", bite_verb(youmonst.data), name); break;
    case AtKick: pline(hit, "You kick %s.", name); break;
    case AtButt: pline(hit, "You butt %s.", name); break;
    case AtTouch: pline(hit, "You touch %s.", name); break;
    case AtSting: pline(hit, "You sting %s.", name); break;
    case AtTentacle: pline(hit, "Your tentacles suck %s.", name); break;
    case AtSpin: pline(hit, "You move your spinnerets around %s.", name); break;
    default: pline(hit, "You hit %s.", name); break;
    }
}

bool blessed_boots()
{
    const obj *boots = which_armor(&youmonst, os_armf);
    return boots && boots->blessed;
}

// A claw, bite, kick or other natural blow; the slot's sum.
int natural_slot(monst *mon, const attack *mattk, int tmp, int dieroll)
{
    // tmp must exceed the roll: with tmp 12 a roll of 11 hits and a roll of 12 misses. Inside an
    // engulfer the blow lands whatever the roll.
    if (tmp <= dieroll && !u.uswallow) {
        missum(mon, mattk);
        return 0;
    }
    // A seductive attack is told by its own text and goes straight to its effect, past the waking,
    // the shade test and the ordinary blow message.
    if (const int seduce = could_seduce(&youmonst, mon, mattk); seduce && !u.uswallow) {
        pline(msgc(mon, cr_hit), "You %s %s %s.",
              mon->mcansee && !(mon->data->mflags1 & FlNoEyes) ? "smile at" : "talk to",
              mon_nam(mon), seduce == 2 ? "engagingly" : "seductively");
        return damageum(mon, mattk);
    }
    wakeup(mon, false);
    // Of the natural blows only a kick in blessed boots touches a shade. physical(), which works
    // out the kick's damage, relies on this and reports a shade kicked without such boots as
    // impossible.
    if (is_pm(mon->data, PM_SHADE) && !(mattk->aatyp == AtKick && blessed_boots())) {
        pline(msgc(mon, cr_immune), "Your attack passes harmlessly through %s.", mon_nam(mon));
        return 0;
    }
    announce_blow(mon, mattk);
    return damageum(mon, mattk);
}

// Makes no to-hit roll: it crushes a target already held, or takes hold after two landed slots. A
// hug that does neither returns 1, so hmonas() still reports it to passive() as a hit.
int hug_slot(monst *mon, const attack *mattk, int i, const int sum[])
{
    wakeup(mon, false);
    if (is_pm(mon->data, PM_SHADE)) {
        pline(msgc(mon, cr_immune), "Your hug passes harmlessly through %s.", mon_nam(mon));
        return 1;
    }
    if (sticks(mon->data) || u.uswallow)
        return 1;
    if (mon == u.ustuck) {
        pline(msgc(mon, cr_hit), "%s is being %s.", Monnam(mon),
              u.umonnum == PM_ROPE_GOLEM ? "choked" : "crushed");
        return damageum(mon, mattk);
    }
    // Both slots just before this one must have landed. A hug in slot 2 needs sums 0 and 1 to be
    // nonzero; in slot 0 or 1 it can't take a new hold.
    if (i >= 2 && sum[i - 1] && sum[i - 2]) {
        pline(msgc(mon, cr_hit), "You grab %s!", mon_nam(mon));
        u.ustuck = mon;
        return damageum(mon, mattk);
    }
    return 1;
}

// A vegan or vegetarian meal is kept as the target's corpse would be.
void break_food_conducts(const permonst *ptr)
{
    break_conduct(conduct_food);
    if (!vegan(ptr))
        break_conduct(conduct_vegan);
    if (!vegetarian(ptr))
        break_conduct(conduct_vegetarian);
}

// Digesting the engulfed target; the damage left (none: it was digested or let go).
int digest(monst *mdef, int *result)
{
    const permonst *ptr = mdef->data;
    if (is_pm(ptr, PM_DEATH) || is_pm(ptr, PM_PESTILENCE) || is_pm(ptr, PM_FAMINE)) {
        pline(msgc_fatal_predone, "Unfortunately, digesting any of it is fatal.");
        end_engulf(mdef);
        done(DIED, msgcat("unwisely tried to eat ", ptr->mname));
        *result = 2;
        return 0;
    }
    // The result is left at 1, so gulpum() goes on to let the target out with no damage.
    if (hero_has(SLOW_DIGESTION))
        return 0;
    // The life saver is spent ahead of the kill below, so that it does not undo it.
    if (obj *amulet = mlifesaver(mdef))
        m_useup(mdef, amulet);
    newuhs(false);
    // The name and the chance of a corpse are settled while the target is still alive, because
    // both are needed after xkilled().
    const char *name = mon_nam(mdef);
    const bool corpse = corpse_chance(mdef, &youmonst, true) && !(ptr->geno & G_NOCORPSE);
    xkilled(mdef, 2);
    if (monster_gone(mdef)) {
        if (corpse) {
            // Half the corpse's nutrition, rounded up: 45 gives 23.
            u.uhunger += (ptr->cnutrit + 1) / 2;
            pline(msgc_statusbad, "You pause to digest %s.", name);
            // One turn, plus one for each full 256 units of corpse weight: 1000 gives 1 + 3 = 4.
            int turns = 1 + (ptr->cwt >> 8);
            if (hero_has(SLOW_DIGESTION))
                turns *= 2;
            helpless(turns, hr_busy, "digesting something", msgprintf("You totally digest %s.", name));
        } else {
            pline(msgc(mdef, cr_hit), "You totally digest %s.", name);
        }
        if (is_pm(ptr, PM_GREEN_SLIME)) {
            // The countdown is set to 5 turns, but not for a hero who cannot change, whose form is
            // slime-proof, who stands on lava, or for whom it already runs and would be reset.
            pline(msgc_fatal, "%s isn't sitting well with you.", The(ptr->mname));
            if (!hero_has(UNCHANGING) && !hero_has(SLIMED) && !slime_proof(youmonst.data) &&
                !is_lava(level, u.ux, u.uy))
                set_itimeout(&u.uintrinsic[SLIMED], 5);
        } else {
            exercise(A_CON, true);
        }
    } else {
        pline(msgc_substitute, "You hurriedly regurgitate the sizzling in your %s.",
              body_part(PART_STOMACH));
    }
    end_engulf(mdef);
    *result = 2;
    return 0;
}

// The engulfed target suffers the attack's damage type; the damage to take from it.
int engulf_effect(monst *mdef, const attack *mattk, int dam, int *result)
{
    const char *name = Monnam(mdef);
    // Only the digestion case changes the result. The others return the damage for gulpum() to
    // take once the target is out again.
    switch (mattk->adtyp) {
    case AdPhys:
        if (u.umonnum == PM_FOG_CLOUD) {
            const permonst *ptr = mdef->data;
            // Targets that do not need air ignore the moisture, unless they are fiery.
            if ((ptr->mflags1 & (FlBreathless | FlAmphibious)) && !fiery(ptr)) {
                pline(msgc(mdef, cr_immune), "%s doesn't seem harmed by your moisture.", name);
                return 0;
            }
            pline(msgc(mdef, cr_hit), "%s is laden with your moisture.", name);
        } else {
            pline(msgc(mdef, cr_hit), "%s is pummeled with your debris!", name);
        }
        return dam;
    case AdFire: case AdCold: {
        // Half the time the fire or cold does nothing, and no message says so.
        if (rn2(2))
            return 0;
        const bool fire = mattk->adtyp == AdFire;
        if (mdef->mintrinsics & (fire ? MR_FIRE : MR_COLD)) {
            pline(msgc(mdef, cr_immune), fire ? "%s seems mildly hot." : "%s seems mildly chilly.",
                  name);
            dam = 0;
        } else {
            pline(msgc(mdef, cr_hit), fire ? "%s is burning to a crisp!" : "%s is freezing to death!",
                  name);
        }
        golemeffects(mdef, mattk->adtyp, dam);
        return dam;
    }
    case AdElectricity:
        if (rn2(2))
            return 0;
        if (mdef->mintrinsics & MR_ELEC) {
            pline(msgc(mdef, cr_immune), "Your crackle of electricity fails to hurt %s.",
                  mon_nam(mdef));
            dam = 0;
        } else {
            pline(msgc(mdef, cr_hit), "The air around %s crackles with electricity.", mon_nam(mdef));
        }
        golemeffects(mdef, AdElectricity, dam);
        return dam;
    case AdAcid:
        if (mdef->mintrinsics & MR_ACID) {
            pline(msgc(mdef, cr_immune), "Your goo covers %s, but doesn't harm %s.", mon_nam(mdef),
                  genders[pronoun_gender(mdef)].him);
            return 0;
        }
        pline(msgc(mdef, cr_hit), "%s is covered with your goo!", name);
        return dam;
    case AdBlind:
        // The rolled damage becomes turns of blindness instead of lost hit points, capped at 127:
        // 120 left plus a roll of 15 gives 127.
        if (can_blnd(&youmonst, mdef, AtEngulf, nullptr)) {
            if (mdef->mcansee)
                pline(msgc(mdef, cr_hit), "%s can't see in there!", name);
            mdef->mcansee = 0;
            mdef->mblinded = uint8_t(std::min(mdef->mblinded + dam, 127));
        }
        return 0;
    case AdDigest:
        return digest(mdef, result);
    default:
        return dam;
    }
}

void show_engulfing(monst *mdef)
{
    // The hero is drawn on the target's square unless he is invisible and cannot see himself. The
    // delays below keep the picture up for a moment.
    if (!hero_has(INVIS) || hero_has(SEE_INVIS))
        display_monster(mdef->mx, mdef->my, &youmonst, 1, false, false);
    pline(msgc(mdef, cr_hit), "You engulf %s!", mon_nam(mdef));
    windowprocs.win_delay();
    windowprocs.win_delay();
}

// The engulfing slot; the slot's sum.
int gulpum(monst *mdef, const attack *mattk)
{
    int dam = dice(mattk->damn, mattk->damd);
    // A target of huge size or above, a hunger counter of 1500 or more, or a hero who is engulfed
    // himself stops the attempt before anything has changed. The 0 counts as a miss.
    if (mdef->data->msize >= MzHuge || u.uhunger >= 1500 || u.uswallow)
        return 0;
    for (obj *o = mdef->minvent; o; o = o->nobj)
        snuff_lit(o);
    const permonst *ptr = mdef->data;
    const bool digests = mattk->adtyp == AdDigest;
    // The two cockatrice species petrify through any engulfing attack, Medusa only through
    // digestion. Stone resistance cancels both.
    const bool stony = !hero_has(STONE_RES) &&
                       (is_pm(ptr, PM_COCKATRICE) || is_pm(ptr, PM_CHICKATRICE) ||
                        (digests && is_pm(ptr, PM_MEDUSA)));
    const bool rider = digests && (is_pm(ptr, PM_DEATH) || is_pm(ptr, PM_PESTILENCE) ||
                                   is_pm(ptr, PM_FAMINE));
    // The conducts break before the petrifying and digesting below, since the hero may not live
    // through either.
    if (stony || rider || (digests && !hero_has(SLOW_DIGESTION)))
        break_food_conducts(ptr);
    if (stony && !rider) {
        pline(msgc_fatal, "You bite into %s.", mon_nam(mdef));
        const char *whom = (ptr->mflags2 & FlProperName) ? ptr->mname : an(ptr->mname);
        instapetrify(killer_msg(STONING, msgprintf("swallowing %s whole", whom)));
        return 0;
    }
    show_engulfing(mdef);
    int result = 1;
    dam = engulf_effect(mdef, mattk, dam, &result);
    // digest() has ended the engulfing itself and dealt with the target, so the release and the
    // damage below must be skipped.
    if (result == 2)
        return 2;
    end_engulf(mdef);
    mdef->mhp -= dam;
    if (mdef->mhp <= 0) {
        killed(mdef);
        // ptr was read before the kill, so it still names the species here. Without sickness
        // resistance, a zombie or mummy makes the hero ill four times in five, for 1 to 8 points.
        const bool rots = ptr->mlet == McZombie || ptr->mlet == McMummy;
        if (rots && !hero_has(SICK_RES) && rn2(5)) {
            pline(msgc_consequence, "You feel %ssick.", hero_has(SICK) ? "very " : "");
            mdamageu(mdef, rnd(8));
        }
        return 2;
    }
    const bool animal = youmonst.data->mflags1 & FlAnimal;
    pline(msgc_yafm, "You %s %s!", animal ? "regurgitate" : "expel", mon_nam(mdef));
    if (hero_has(SLOW_DIGESTION) || animal)
        pline_implied(msgc_yafm, "Obviously, you didn't like %s taste.", s_suffix(mon_nam(mdef)));
    return 1;
}

// The active explosion of the form; the slot's sum.
int explum(monst *mdef, const attack *mattk)
{
    wakeup(mdef, false);
    const int dam = dice(mattk->damn, mattk->damd);
    pline(msgc_statusend, "You explode!");
    switch (mattk->adtyp) {
    // The two kinds of light take no hit points: this one turns the rolled damage into blindness,
    // the next confuses a target that can see.
    case AdBlind:
        if (!resists_blnd(mdef)) {
            pline(msgc(mdef, cr_hit), "%s is blinded by your flash of light!", Monnam(mdef));
            mdef->mblinded = uint8_t(std::min(mdef->mblinded + dam, 127));
            mdef->mcansee = 0;
        }
        return 1;
    case AdHallucination:
        if (!(mdef->data->mflags1 & FlNoEyes) && mdef->mcansee) {
            pline(msgc(mdef, cr_hit), "%s is affected by your flash of light!", Monnam(mdef));
            mdef->mconf = 1;
        }
        return 1;
    case AdFire: case AdCold: case AdElectricity: {
        const uint8_t bit = mattk->adtyp == AdFire ? MR_FIRE : mattk->adtyp == AdCold ? MR_COLD : MR_ELEC;
        // A resistant golem goes to golemeffects() with the full damage; another resistant target
        // gets just the message. Neither loses hit points in this function.
        if (mdef->mintrinsics & bit) {
            shieldeff(mdef->mx, mdef->my);
            if (mdef->data->mlet == McGolem)
                golemeffects(mdef, mattk->adtyp, dam);
            else
                pline(msgc(mdef, cr_immune), "The blast doesn't seem to affect %s.", mon_nam(mdef));
            return 1;
        }
        pline(msgc(mdef, cr_hit), "%s gets blasted!", Monnam(mdef));
        mdef->mhp -= dam;
        if (mdef->mhp <= 0) {
            killed(mdef);
            return 2;
        }
        return 1;
    }
    default:
        return 1;
    }
}

// A weapon-like slot; the slot's sum, or -1 when the target left its square.
int weapon_slot(monst *mon, const attack *mattk, int &tmp, int dieroll, schar dx, schar dy)
{
    const obj *weapon = which_armor(&youmonst, os_wep);
    const int t = tmp + hitval(weapon, mon) + weapon_hit_bonus(weapon);
    // With empty hands the adjusted value goes back through the reference and serves the later
    // slots too; with a weapon it counts for this slot alone. If tmp is 10 and the adjustment 2,
    // later slots see 12 or 10.
    if (!weapon)
        tmp = t;
    int sum = 0;
    if (t > dieroll || u.uswallow) {
        bool mhit = true;
        // A false return is taken as the target's death and becomes the slot's 2, so nothing below
        // touches the target.
        if (!known_hitum(mon, mhit, dx, dy, dieroll))
            return 2;
        sum = 1;
    } else {
        missum(mon, mattk);
    }
    // The blow may have moved the hero or the target. Once the target is off the attacked square
    // the remaining slots cannot reach it, so this comes before the special damage below.
    if (mon->mx != u.ux + dx || mon->my != u.uy + dy)
        return -1;
    // known_hitum() has already dealt the blow itself. damageum() is called just for a special
    // damage type, and its 0, 1 or 2 replaces the sum.
    if (sum && mattk->adtyp != AdPhys && mattk->adtyp != AdSpell)
        sum = damageum(mon, mattk);
    return sum;
}

}  // namespace

// Runs through the form's slots in order. Each attack yields a sum, 0 for nothing done, 1 for a
// landed attack and 2 for a dead target; passive() then lets the target answer. Earlier sums
// matter later: getmattk() receives them, and a hug checks the two before it. The loop ends early
// when the target dies or leaves its square, or when the hero loses the form or becomes helpless.
bool hmonas(monst *mon, int tmp, schar dx, schar dy)
{
    // Weapon-like and natural slots share this roll, so one low number tends to land them all.
    // Engulfing rolls for itself below.
    const int dieroll = rnd(20);
    int sum[max_attacks] = {};
    attack alt_attk{};
    for (int i = 0; i < max_attacks; i++) {
        sum[i] = 0;
        const attack *mattk = getmattk(youmonst.data, i, sum, &alt_attk);
        // An empty slot is passed over without ending the sequence, and its sum stays 0. The
        // explosion that belongs to being killed is not an active attack either.
        if (mattk->aatyp == AtNone || mattk->aatyp == AtSuicideExplode)
            continue;
        bool suicidal = false, left = false;
        if (weapon_like(youmonst.data, mattk, i)) {
            const int r = weapon_slot(mon, mattk, tmp, dieroll, dx, dy);
            // The -1 becomes 0 here, because the code below treats a nonzero sum as a hit.
            left = r < 0;
            sum[i] = left ? 0 : r;
        } else if (natural_melee(mattk->aatyp)) {
            sum[i] = natural_slot(mon, mattk, tmp, dieroll);
        } else if (mattk->aatyp == AtHug) {
            sum[i] = hug_slot(mon, mattk, i, sum);
        } else if (mattk->aatyp == AtEngulf) {
            // Later slots find it harder: in slot 2 with tmp 15, rnd(22) has to come out at 14 or
            // less.
            if (rnd(20 + i) < tmp) {
                wakeup(mon, false);
                if (is_pm(mon->data, PM_SHADE))
                    pline(msgc(mon, cr_immune), "Your attempt to surround %s is harmless.",
                          mon_nam(mon));
                else
                    sum[i] = gulpum(mon, mattk);
            } else {
                missum(mon, mattk);
            }
        } else if (mattk->aatyp == AtExplode) {
            sum[i] = explum(mon, mattk);
            suicidal = true;
        } else if (mattk->aatyp == AtCast) {
            sum[i] = castum(mon, mattk);
        } else if (mattk->aatyp != AtSpit && mattk->aatyp != AtBreath && mattk->aatyp != AtGaze) {
            // Spit, breath and gaze slots do nothing in this sequence and pass silently; a type
            // that no branch knows is reported.
            impossible("strange attack of yours (%d)", mattk->aatyp);
        }
        // The explosion costs the form whether or not it hurt the target. This precedes passive(),
        // and the test at the end of the loop then finds the hero no longer polymorphed.
        if (suicidal) {
            u.mh = -1;
            rehumanize(EXPLODED, "used a suicidal attack");
        }
        // A dead target still gets its answer, with 0 in place of 1 in the third argument, and the
        // sequence stops because there is nothing left to strike.
        if (sum[i] == 2) {
            passive(mon, true, 0, mattk->aatyp);
            return false;
        }
        passive(mon, sum[i] != 0, 1, mattk->aatyp);
        // Tested after passive(), since the answer itself can paralyse the hero or break the form.
        if (left || !polymorphed() || u_helpless(hm_all))
            break;
    }
    return !monster_gone(mon);
}

void missum(monst *mdef, const attack *mattk)
{
    const msg_channel miss = msgc(mdef, cr_miss);
    if (could_seduce(&youmonst, mdef, mattk))
        pline(miss, "You pretend to be friendly to %s.", mon_nam(mdef));
    else if ((msensem(&youmonst, mdef) & ordinary_senses) && flags.verbose)
        pline(miss, "You miss %s.", mon_nam(mdef));
    else
        pline(miss, "You miss it.");
    // A miss rouses just a target that is awake and able to move; one asleep or unable to move is
    // left as it is.
    if (mdef->mcanmove && !mdef->msleeping)
        wakeup(mdef, false);
}
