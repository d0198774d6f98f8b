// One monster's attacks on another: the to-hit number, the six slots by attack type
// (engulfing, exploding and gazing included), the defender's passive answer after each
// slot, a monster under conflict choosing its victim, and the small shared services.

#include "mhitm.h"

#include <algorithm>
#include <iterator>

#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "erosion.h"
#include "gamestate.h"
#include "light_tool.h"
#include "makemon.h"
#include "mathutil.h"
#include "mcastu.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "mthrowu.h"
#include "objnam.h"
#include "passive.h"
#include "potion.h"
#include "prop.h"
#include "reflect.h"
#include "rng.h"
#include "role.h"
#include "teleport_pos.h"
#include "uhitm.h"
#include "vision.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "worn.h"
#include "zap.h"

namespace {

// The hero perceives by sight alone when a visual bit is set and no other sense is.
constexpr unsigned nonvisual_senses = 0x3e8;

// Tested at the start of mattackm and again between slots, because a passive answer can freeze the
// attacker halfway and the slots after it must then be dropped.
bool can_act(const monst *mon) { return mon->mcanmove && !mon->msleeping; }

// Asks about one monster alone. The shared vis is set differently: mattackm needs both squares in
// possible view and either fighter sensed, so a message can pass one test and fail the other.
bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

bool sees_invisible(const monst *mon)
{
    return m_has_property(mon, SEE_INVIS, any_reason, false) != 0;
}

// Whether viewer can see target's body: target is visible, or viewer perceives invisible.
bool visible_to(const monst *target, const monst *viewer)
{
    // The order of arguments matters and the compiler cannot catch a swap. The gaze tests pass the
    // defender as viewer, while the floating eye's answer passes the attacker.
    return !target->minvis || sees_invisible(viewer);
}

bool petrifier(const permonst *ptr)
{
    return ptr == &mons[PM_COCKATRICE] || ptr == &mons[PM_CHICKATRICE];
}

void pet_feeling(const char *feeling)
{
    pline(msgc_petfatal, "You have a %s feeling for a moment, then it passes.", feeling);
}

// Step 4: a hidden defender far from the hero is revealed by the fight.
void reveal_hidden_defender(monst *mdef)
{
    // dist2 is a squared distance, so 2 covers the neighbouring squares (a diagonal step is 1 + 1)
    // and a square two steps away already gives 4. A defender next to the hero stays hidden.
    if (!mdef->mundetected || dist2(mdef->mx, mdef->my, u.ux, u.uy) <= 2)
        return;
    // The flag is cleared and the square redrawn before the senses are asked, so that they
    // describe the defender as it now stands. The message then needs a seen bit and no nonvisual
    // one.
    mdef->mundetected = 0;
    newsym(mdef->mx, mdef->my);
    const unsigned senses = msensem(&youmonst, mdef);
    if (!(senses & seen_senses) || (senses & nonvisual_senses))
        return;
    if (u_helpless(hm_asleep))
        pline(msgc_levelsound, "You dream of %s.",
              (mdef->data->geno & G_UNIQ) ? a_monnam(mdef) : makeplural(m_monnam(mdef)));
    else
        pline(mdef->mpeaceful ? msgc_youdiscover : msgc_levelwarning, "Suddenly, you notice %s.",
              a_monnam(mdef));
}

int passive_damage(const monst *mon, const attack *slot)
{
    // A slot without a dice count takes it from the species level, not from the monster's current
    // m_lev: damn 0 and damd 6 on a species of level 3 roll 4d6. With both numbers zero the answer
    // does no damage by itself.
    if (slot->damn)
        return dice(slot->damn, slot->damd);
    if (slot->damd)
        return dice(mon->data->mlevel + 1, slot->damd);
    return 0;
}

// The passive answer that needs a connecting blow.
int contact_passive(monst *magr, monst *mdef, const attack *slot, int tmp, bool hit)
{
    const bool seen = hero_sees(magr);
    // The value returned is damage still to be taken off by passivemm. A case that has already
    // done its work on the attacker, such as the level drain, returns 0 so that nothing is charged
    // twice.
    switch (slot->adtyp) {
    case AdAcid:
        if (!hit || rn2(2))
            return 0;
        if (magr->mintrinsics & MR_ACID) {
            if (seen)
                pline(combat_msgc(mdef, magr, cr_miss), "%s is splashed by %s acid, but doesn't care.",
                      Monnam(magr), s_suffix(mon_nam(mdef)));
            return 0;
        }
        if (seen)
            pline(combat_msgc(mdef, magr, tmp ? cr_hit : cr_miss),
                  tmp ? "%s is splashed by %s acid!" : "%s is splashed by %s acid, but doesn't care.",
                  Monnam(magr), s_suffix(mon_nam(mdef)));
        return tmp;
    case AdMagicMissile:
        // Unlike the acid, drain and disenchanting cases, this one does not look at hit, so a slot
        // that missed can draw the missiles too.
        if (resists_magm(magr)) {
            if (seen) {
                shieldeff(magr->mx, magr->my);
                pline(combat_msgc(mdef, magr, cr_miss), "A hail of magic missiles narrowly misses %s!",
                      mon_nam(magr));
            }
            return 0;
        }
        if (seen) {
            if (magr->data == &mons[PM_WOODCHUCK])
                pline(combat_msgc(mdef, magr, cr_hit), "ZOT!");
            else
                pline(combat_msgc(mdef, magr, cr_hit), "%s is caught in a hail of magic missiles!",
                      Monnam(magr));
        }
        return tmp;
    case AdLevelDrain: {
        if (!hit || resists_drli(magr))
            return 0;
        // The loss runs from 2 to 12. It comes off the maximum, which stops at 1, and current hit
        // points fall only as far as the new maximum: 9 of 20 with a loss of 7 becomes 9 of 13,
        // while 9 of 10 becomes 3 of 3.
        const int loss = 2 + rn2(6) + rn2(6);
        if (seen)
            pline(mdef->mtame ? msgc_petcombatbad : msgc_monneutral, "%s seems weaker.",
                  Monnam(magr));
        magr->mhpmax = std::max(1, magr->mhpmax - loss);
        magr->mhp = std::min(magr->mhp, magr->mhpmax);
        // A level 0 attacker has no level to lose and dies instead. This function still returns 0,
        // so passivemm has to ask monster_gone right after the call.
        if (magr->m_lev == 0) {
            if (seen)
                pline(mdef->mtame ? msgc_petfatal : msgc_monneutral, "%s dies.", Monnam(magr));
            mondead(magr);
        } else {
            magr->m_lev--;
        }
        return 0;
    }
    case AdDisenchant:
        // mattackm clears mhitm_weapon before each slot, so a bare-handed slot finds null here and
        // drains nothing.
        if (hit && !mdef->mcan && mhitm_weapon)
            drain_item(mhitm_weapon);
        return 0;
    default:
        return 0;
    }
}

// The floating eye's reflected suffering, or the answers of a living defender.
int living_passive(monst *magr, monst *mdef, const attack *slot, int tmp)
{
    const bool seen = hero_sees(magr);
    // The eye is handled before the one-in-three skip below and ignores both the slot's damage and
    // whether the blow landed. Both creatures must be able to see, and the attacker must be able
    // to see the eye.
    if (mdef->data == &mons[PM_FLOATING_EYE]) {
        if (!magr->mcansee || (magr->data->mflags1 & FlNoEyes) || !mdef->mcansee ||
            !visible_to(mdef, magr))
            return 0;
        // The loss is 0 to one less than half the maximum: 20 gives 0 to 9. A maximum of 1 halves
        // to 0, which must not reach rn2, hence the guard.
        const int loss = magr->mhpmax / 2 > 0 ? rn2(magr->mhpmax / 2) : 0;
        if (seen && (loss < magr->mhp || flags.verbose))
            pline(magr->mtame ? msgc_petcombatbad : msgc_monneutral, "%s seems %s.", Monnam(magr),
                  hero_has(HALLUC) ? "sober" : "remorseful");
        return loss;
    }
    if (!rn2(3))
        return 0;
    const auto say = [&](combatresult cr, const char *fmt) {
        if (seen)
            pline(combat_msgc(mdef, magr, cr), fmt, Monnam(magr));
    };
    switch (slot->adtyp) {
    case AdFire:
        if (magr->mintrinsics & MR_FIRE) {
            say(cr_miss, "%s is mildly warmed.");
            golemeffects(magr, AdFire, tmp);
            return 0;
        }
        say(cr_hit, "%s is suddenly very hot!");
        return tmp;
    case AdCold:
        if (magr->mintrinsics & MR_COLD) {
            say(cr_miss, "%s is mildly chilly.");
            golemeffects(magr, AdCold, tmp);
            return 0;
        }
        say(cr_hit, "%s is suddenly very cold!");
        // The defender feeds on the cold it deals, gaining half the roll, and its maximum is
        // pulled up when current hit points pass it. The split needs a maximum above 8 for each
        // level plus 8: at level 3 the bound is 32, so 33 splits.
        mdef->mhp += tmp / 2;
        mdef->mhpmax = std::max(mdef->mhpmax, mdef->mhp);
        if (mdef->mhpmax > 8 * (mdef->m_lev + 1))
            split_mon(mdef, magr);
        return tmp;
    case AdElectricity:
        if (magr->mintrinsics & MR_ELEC) {
            say(cr_miss, "%s is mildly tingled.");
            golemeffects(magr, AdElectricity, tmp);
            return 0;
        }
        say(cr_hit, "%s is jolted with electricity!");
        return tmp;
    case AdStun:
        if (!magr->mstun) {
            magr->mstun = 1;
            if (seen)
                pline(combat_msgc(mdef, magr, cr_hit), "%s %s...", Monnam(magr),
                      makeplural(stagger(magr->data, "stagger")));
        }
        return 0;
    case AdParalyse:
        if (magr->mcanmove) {
            if (seen)
                pline(combat_msgc(mdef, magr, cr_hit), "%s is frozen by %s.", Monnam(magr),
                      mon_nam(mdef));
            // Clearing mcanmove makes can_act fail, which ends the attacker's sequence after this
            // slot. The duration is capped at 127 before it is narrowed to eight bits.
            magr->mcanmove = 0;
            magr->mfrozen = uint8_t(std::min(tmp, 127));
        }
        return 0;
    default:
        return 0;
    }
}

// The defender's passive answer to one slot; the slot's result with the attacker's death.
int passivemm(monst *magr, monst *mdef, bool hit, bool dead)
{
    const attack *slot = passive_attack(mdef->data);
    if (!slot)
        return (hit ? mm_hit : mm_miss) | (dead ? mm_def_died : 0);
    const int dmg = passive_damage(mdef, slot);
    // The bits are rebuilt from the two flags. A killing blow comes back from mdamagem as
    // mm_def_died without mm_hit, so hit is false for it and the answers that demand a hit stay
    // silent.
    const int result = (hit ? mm_hit : mm_miss) | (dead ? mm_def_died : 0);
    int tmp = contact_passive(magr, mdef, slot, dmg, hit);
    if (monster_gone(magr))
        return result | mm_agr_died;
    // A dead or cancelled defender gives no living answer. The call gets the original roll dmg,
    // not tmp, because tmp may already hold the contact answer's share.
    if (!dead && !mdef->mcan)
        tmp += living_passive(magr, mdef, slot, dmg);
    if (tmp <= 0)
        return result;
    magr->mhp -= tmp;
    if (magr->mhp > 0)
        return result;
    // The roles are swapped here: the defender is the killer and the attacker the victim. The
    // death is confirmed with monster_gone before mm_agr_died is reported, since the attacker may
    // survive.
    monkilled(mdef, magr, "", slot->adtyp);
    return monster_gone(magr) ? result | mm_agr_died : result;
}

// The engulf slot; the slot's result bits.
int gulpmm(monst *magr, monst *mdef, const attack *mattk)
{
    if (mdef->data->msize >= MzHuge)
        return mm_miss;
    if (vis)
        pline(combat_msgc(magr, mdef, cr_hit), "%s swallows %s.", Monnam(magr), mon_nam(mdef));
    for (obj *o = mdef->minvent; o; o = o->nobj)
        snuff_lit(o);
    // Both squares are saved because the attacker is moved onto the defender's square before the
    // damage is dealt. While they share it the map points to the attacker, which take_damage
    // relies on and corrects before a kill.
    const xchar ax = magr->mx, ay = magr->my, dx = mdef->mx, dy = mdef->my;
    magr->dlevel->monsters[ax][ay] = nullptr;
    place_monster(magr, dx, dy);
    newsym(ax, ay);
    newsym(dx, dy);
    const int status = mdamagem(magr, mdef, mattk);
    // Each outcome needs its own repair of the map. If the attacker died, the surviving defender
    // gets its square back; if the defender died, take_damage had handed it the square, so the
    // attacker is placed there again; otherwise both return to where they began.
    if (status & mm_agr_died) {
        if (!monster_gone(mdef))
            place_monster(mdef, dx, dy);
    } else if (status & mm_def_died) {
        place_monster(magr, dx, dy);
    } else {
        if (cansee(dx, dy))
            pline_implied(msgc_monneutral, "%s is regurgitated!", Monnam(mdef));
        place_monster(magr, ax, ay);
        place_monster(mdef, dx, dy);
    }
    newsym(ax, ay);
    newsym(dx, dy);
    return status;
}

// The active explosion; the slot's result bits, or -1 when the sequence goes on.
int explmm(monst *magr, monst *mdef, const attack *mattk)
{
    // A cancelled exploder answers -1, and mattackm goes on to its next slot instead of ending the
    // turn.
    if (magr->mcan)
        return -1;
    // Tameness is read before the explosion, because it is needed for the message after the
    // attacker's death.
    const bool tame = magr->mtame;
    if (cansee(magr->mx, magr->my))
        pline(tame ? msgc_petwarning : msgc_monneutral, "%s explodes!", Monnam(magr));
    else
        noises(magr, mattk);
    int result = mdamagem(magr, mdef, mattk);
    // The damage step may already have killed the exploder, for instance by petrifying it, so it
    // is not killed a second time. If it survives mondead, the bits from the damage stand alone,
    // and mattackm still ends the sequence after this slot.
    if (!(result & mm_agr_died)) {
        mondead(magr);
        if (!monster_gone(magr))
            return result;
        result |= mm_agr_died;
    }
    if (tame)
        pet_feeling("melancholy");
    return result;
}

// Medusa's reflected gaze turns back on her; the slot's result bits.
int reflected_medusa(monst *magr, monst *mdef)
{
    const char *fmt = hero_sees(mdef) ? "The gaze is reflected away by %s %s." : nullptr;
    // The reflected gaze first meets the gazer's own reflection, so the arguments are the reverse
    // of those in gazemm. If it is turned away again, nobody is harmed.
    if (mon_reflects(magr, mdef, true, fmt))
        return mm_miss;
    if (!visible_to(magr, mdef)) {
        pline(combat_msgc(mdef, magr, cr_immune),
              "%s doesn't seem to notice that %s gaze was reflected.", Monnam(magr),
              genders[pronoun_gender(magr)].his);
        return mm_miss;
    }
    if (hero_sees(magr))
        pline(magr->mtame ? msgc_petfatal : msgc_monneutral, "%s is turned to stone!", Monnam(magr));
    monstone(magr);
    return monster_gone(magr) ? mm_agr_died : mm_miss;
}

int gazemm(monst *magr, monst *mdef, const attack *mattk)
{
    // A gaze has no distance test and no to-hit roll. These conditions stand in for them: the
    // gazer must see and not be cancelled, and the defender must be awake, able to see, and able
    // to see the gazer.
    if (!magr->mcansee || magr->mcan || !visible_to(magr, mdef) || !mdef->mcansee ||
        mdef->msleeping) {
        if (vis)
            pline(combat_msgc(magr, mdef, cr_resist), "%s gazes at %s, but nothing happens.",
                  Monnam(magr), mon_nam(mdef));
        return mm_miss;
    }
    if (vis)
        pline(combat_msgc(magr, mdef, cr_hit), "%s gazes at %s...", Monnam(magr), mon_nam(mdef));
    if (magr->data == &mons[PM_MEDUSA] &&
        mon_reflects(mdef, magr, false,
                     hero_sees(mdef) ? "The gaze is reflected away by %s %s." : nullptr))
        return reflected_medusa(magr, mdef);
    return mdamagem(magr, mdef, mattk);
}

// Whether a monster with a weapon in hand keeps its bare body off a cockatrice.
bool shuns_touching(const monst *magr, const monst *mdef, const attack *mattk)
{
    // A weapon slot is exempt because the weapon makes the contact, and a confused or unarmed
    // attacker does not hold back. The hero's CONFLICT also overrides the caution, unless
    // STORMPRONE is present as well.
    if (mattk->aatyp == AtWeapon || !magr->mw || !petrifier(mdef->data) || magr->mconf)
        return false;
    return !(hero_has(CONFLICT) && !hero_has(STORMPRONE));
}

bool splits_on_iron(const monst *mdef, const obj *weapon)
{
    const int pm = monsndx(mdef->data);
    return (pm == PM_BROWN_PUDDING || pm == PM_BLACK_PUDDING) && mdef->mhp > 1 && !mdef->mcan &&
           weapon && objects[weapon->otyp].oc_material == MAT_IRON;
}

int melee_slot(monst *magr, monst *mdef, const attack *mattk, int tmp, int i)
{
    if (dist2(magr->mx, magr->my, mdef->mx, mdef->my) > 2 || shuns_touching(magr, mdef, mattk))
        return mm_miss;
    // The die grows with the slot index, so later slots land less often, and a tie misses. With
    // tmp 15, slot 0 lands on 14 of 20 rolls and slot 2 on 14 of 22. The roll is kept in
    // mhitm_dieroll for artifact_hit.
    mhitm_dieroll = rnd(20 + i);
    if (tmp <= mhitm_dieroll) {
        missmm(magr, mdef, mattk);
        return mm_miss;
    }
    // The order of the operands counts: clone_mon must run whether or not the fight is seen, so
    // vis comes last. The split also comes before the blow's damage is taken.
    if (splits_on_iron(mdef, mhitm_weapon) && clone_mon(mdef, 0, 0) && vis)
        pline(combat_msgc(mdef, nullptr, cr_hit), "%s divides as %s hits it!", Monnam(mdef),
              mon_nam(magr));
    return hitmm(magr, mdef, mattk);
}

// A slot scored by the defender's loss of hit points (spit, breath, missiles).
int ranged_slot_result(monst *magr, monst *mdef, int hp_before)
{
    // The attacker is checked first, so if both are gone only its death is reported. A shot that
    // struck something else leaves the defender's hit points unchanged and counts as a miss.
    if (monster_gone(magr))
        return mm_agr_died;
    if (monster_gone(mdef))
        return mm_def_died;
    return mdef->mhp < hp_before ? mm_hit : mm_miss;
}

// -1 tells the caller the turn went to wielding.
int weapon_slot(monst *magr, monst *mdef, const attack *mattk, int tmp, int i)
{
    if (dist2(magr->mx, magr->my, mdef->mx, mdef->my) > 2) {
        const int hp = mdef->mhp;
        thrwmq(magr, mdef->mx, mdef->my);
        return ranged_slot_result(magr, mdef, hp);
    }
    // Wielding costs the turn: when mon_wield_item reports that it used the move, -1 makes
    // mattackm stop at once with mm_miss. Otherwise the slot goes on with whatever is in hand.
    if (magr->weapon_check == NEED_WEAPON || !magr->mw) {
        magr->weapon_check = NEED_HTH_WEAPON;
        if (mon_wield_item(magr))
            return -1;
    }
    // This must come before mw is read, as it may empty the hand.
    possibly_unwield(magr, false);
    mhitm_weapon = magr->mw;
    if (mhitm_weapon) {
        if (vis)
            mswingsm(magr, mdef, mhitm_weapon);
        // tmp is this function's own copy, so the weapon's bonus does not carry over to later
        // slots.
        tmp += hitval(mhitm_weapon, mdef);
    }
    return melee_slot(magr, mdef, mattk, tmp, i);
}

// One slot; its result bits, or -1 when the attacker's turn ends without a result.
int dispatch_slot(monst *magr, monst *mdef, const attack *mattk, int tmp, int i, const int res[])
{
    const bool adjacent = dist2(magr->mx, magr->my, mdef->mx, mdef->my) <= 2;
    switch (mattk->aatyp) {
    case AtClaw: case AtBite: case AtKick: case AtButt: case AtTouch: case AtSting:
    case AtTentacle: case AtSpin:
        return melee_slot(magr, mdef, mattk, tmp, i);
    case AtHug:
        // The hug makes no roll of its own but needs the two slots before it to equal mm_hit
        // exactly. Claw, claw, hug with results 1 and 1 squeezes; a miss in either slot prevents
        // it.
        return i >= 2 && res[i - 1] == mm_hit && res[i - 2] == mm_hit ? hitmm(magr, mdef, mattk)
                                                                       : mm_miss;
    case AtSpit: case AtBreath: {
        const int hp = mdef->mhp;
        if (mattk->aatyp == AtSpit)
            spitmq(magr, mdef->mx, mdef->my, mattk);
        else
            breamq(magr, mdef->mx, mdef->my, mattk);
        return ranged_slot_result(magr, mdef, hp);
    }
    case AtEngulf: {
        if (!adjacent || mdef == u.usteed || (u.uswallow && magr == u.ustuck))
            return mm_miss;
        // The range is the same as in melee_slot, 1 to 20 + i, and a tie misses here too. The roll
        // is not stored in mhitm_dieroll.
        if (rn2(20 + i) + 1 < tmp)
            return gulpmm(magr, mdef, mattk);
        missmm(magr, mdef, mattk);
        return mm_miss;
    }
    case AtExplode:
        return adjacent ? explmm(magr, mdef, mattk) : mm_miss;
    case AtGaze:
        return gazemm(magr, mdef, mattk);
    case AtWeapon:
        return weapon_slot(magr, mdef, mattk, tmp, i);
    case AtCast: {
        if (!adjacent)
            return mm_miss;
        const int result = castmm(magr, mdef, mattk);
        if (!(result & mm_def_died))
            return result;
        // A false answer from grow_up means the attacker did not survive its growth, so its death
        // is added to the defender's.
        return grow_up(magr, mdef) ? mm_def_died : mm_def_died | mm_agr_died;
    }
    default:
        return mm_miss;
    }
}

int to_hit_number(monst *magr, monst *mdef)
{
    // There is no base bonus: armour class 4 against a level 3 attacker gives 7. A helpless or
    // confused defender adds 4, making 11, so the first slot lands on 10 of 20 rolls. The sleeper
    // wakes here, yet the bonus lasts for the whole sequence because the number is computed once.
    int tmp = find_mac(mdef) + magr->m_lev;
    if (mdef->mconf || !mdef->mcanmove || mdef->msleeping) {
        tmp += 4;
        mdef->msleeping = 0;
    }
    if ((magr->data->mflagsr & FlElf) && (mdef->data->mflagsr & FlOrc))
        tmp++;
    return tmp;
}

}  // namespace

int mattackm(monst *magr, monst *mdef)
{
    if (mdef == &youmonst)
        return mattacku(magr) ? mm_agr_died : mm_miss;
    if (!magr || !mdef || !can_act(magr))
        return mm_miss;
    if (!mpreattack(magr, distmin(magr->mx, magr->my, mdef->mx, mdef->my) > 1))
        return mm_miss;
    // A grid bug cannot attack diagonally, which is when both coordinates differ.
    if (magr->data == &mons[PM_GRID_BUG] && magr->mx != mdef->mx && magr->my != mdef->my)
        return mm_miss;
    const int tmp = to_hit_number(magr, mdef);
    reveal_hidden_defender(mdef);
    // Set after the defender has been revealed, so that a creature just uncovered can count as
    // sensed. The slot functions and the damage code read this shared flag.
    vis = couldsee(magr->mx, magr->my) && couldsee(mdef->mx, mdef->my) &&
          ((msensem(&youmonst, magr) | msensem(&youmonst, mdef)) & ordinary_senses);
    magr->mlstmv = uint32_t(moves);

    int res[max_attacks] = {};
    attack alt_attk{};
    bool struck = false;
    for (int i = 0; i < max_attacks; i++) {
        res[i] = mm_miss;
        const attack *mattk = getmattk(magr->data, i, res, &alt_attk);
        // Without this reset a bite after a weapon slot would still carry the weapon into the iron
        // split and the disenchanting answer.
        mhitm_weapon = nullptr;
        const int r = dispatch_slot(magr, mdef, mattk, tmp, i, res);
        if (r < 0) {
            if (!can_act(magr) || monster_gone(magr))
                return mm_miss;
            if (mattk->aatyp == AtWeapon)
                return mm_miss;
            continue;
        }
        res[i] = r;
        // The distance is measured again because a slot can move either fighter: a thief that has
        // teleported away gets no passive answer. passivemm then replaces the slot's bits, so
        // later hugs and the tests below see its version.
        if (!(res[i] & mm_agr_died) && dist2(magr->mx, magr->my, mdef->mx, mdef->my) <= 2)
            res[i] = passivemm(magr, mdef, res[i] & mm_hit, res[i] & mm_def_died);
        if (res[i] & mm_def_died)
            return res[i];
        if (res[i] & mm_hit) {
            struck = true;
            mdef->msleeping = 0;
        }
        if ((res[i] & mm_agr_died) || !can_act(magr))
            return res[i];
        // An explosion ends the sequence even when the exploder somehow lived through it.
        if (mattk->aatyp == AtExplode)
            return res[i];
    }
    return struck ? mm_hit : mm_miss;
}

int hitmm(monst *magr, monst *mdef, const attack *mattk)
{
    hitmm_message(magr, mdef, mattk);
    return mdamagem(magr, mdef, mattk);
}

int fightm(monst *mtmp)
{
    if (resist(mtmp, OCLASS_RING, 0, 0))
        return 0;
    if (u.ustuck == mtmp && itsstuck(mtmp))
        return 0;
    // Remembered before the fight, because the attack may change who holds the hero.
    const bool engulfer = u.uswallow && u.ustuck == mtmp;
    for (monst *mon = mtmp->dlevel->monlist, *next = nullptr; mon; mon = next) {
        next = mon->nmon;
        if (mon == mtmp || monster_gone(mon) || !monnear(mtmp, mon->mx, mon->my))
            continue;
        if (u.ustuck == mtmp && !u.uswallow) {
            // A monster holding the hero lets go with one chance in four; in the other three it
            // gives up the whole fight.
            if (rn2(4))
                return 0;
            pline(msgc_statusheal, "%s releases you!", Monnam(mtmp));
            unstuck(mtmp);
        }
        // These shared values describe where the blow falls. brain_eating reads notonhead, so a
        // stale true value would make the attack fail. It is reset again before the counterattack.
        bhitpos.x = mon->mx;
        bhitpos.y = mon->my;
        notonhead = false;
        const int r = mattackm(mtmp, mon);
        if (r & mm_agr_died)
            return 1;
        if (engulfer)
            return 0;
        // The victim strikes back once, and only after a blow that landed and left it alive. The
        // outcome of that counterattack is not reported.
        if ((r & (mm_hit | mm_def_died)) == mm_hit) {
            notonhead = false;
            mattackm(mon, mtmp);
        }
        return r & mm_hit;
    }
    return 0;
}

void mswingsm(monst *magr, monst *mdef, const obj *otemp)
{
    if (hero_blind() || !hero_sees(magr))
        return;
    pline_implied(msgc_monneutral, "%s %s %s%s %s at %s.", Monnam(magr),
                  (objects[otemp->otyp].oc_dir & dmg_pierce) ? "thrusts" : "swings",
                  otemp->quan > 1 ? "one of " : "", genders[pronoun_gender(magr)].his,
                  xname(otemp), mdef == &youmonst ? "you" : mon_nam(mdef));
}

bool noattacks(const permonst *ptr)
{
    // Only the attack type is examined, so an AtNone slot counts as no attack even if it names a
    // damage type.
    return std::all_of(std::begin(ptr->mattk), std::end(ptr->mattk),
                       [](const attack &a) { return a.aatyp == AtNone; });
}

void mrustm(monst *magr, monst *mdef, obj *obj)
{
    if (!magr || !mdef || !obj)
        return;
    erode_type type;
    // Corrosion is looked for first, so a species with both damage types corrodes the weapon
    // rather than rusting it.
    if (dmgtype(mdef->data, AdCorrode))
        type = ERODE_CORRODE;
    else if (dmgtype(mdef->data, AdRust))
        type = ERODE_RUST;
    else
        return;
    if (!mdef->mcan)
        erode_obj(obj, nullptr, type, true, true);
}

long attk_protection(int aatyp)
{
    // touch_of_stone demands all the returned bits at once, so a hug is covered only by cloak and
    // gloves together. Types not listed, such as bites and engulfing, fall to 0 and have no
    // protection.
    switch (aatyp) {
    case AtNone: case AtSpit: case AtBreath: case AtExplode: case AtSuicideExplode:
    case AtGaze: case AtCast:
        return -1;
    case AtClaw: case AtTouch: case AtWeapon:
        return reason_bit(os_armg);
    case AtKick:
        return reason_bit(os_armf);
    case AtButt:
        return reason_bit(os_armh);
    case AtHug:
        return reason_bit(os_armc) | reason_bit(os_armg);
    default:
        return 0;
    }
}
