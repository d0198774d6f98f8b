// The effect of one landed monster attack on another monster, by damage type: the rolled
// damage, touching a petrifier, the defender's magic cancellation, the special effect,
// and the defender's death with what the attacker gains from it.

#include "mhitm.h"

#include <algorithm>

#include "artifact.h"
#include "body_part.h"
#include "calendar.h"
#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "dog.h"
#include "erosion.h"
#include "gamestate.h"
#include "hole.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monmove_internal.h"
#include "mthrowu.h"
#include "muse.h"
#include "objchain.h"
#include "objnam.h"
#include "prop.h"
#include "region.h"
#include "ride.h"
#include "rng.h"
#include "role.h"
#include "sleep_mon.h"
#include "steal_inv.h"
#include "teleport.h"
#include "terrain_query.h"
#include "trap.h"
#include "uhitm.h"
#include "uhitm_poly.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "were.h"
#include "worn.h"
#include "zap.h"

// Settles one landed blow between two monsters and reports who was hurt or killed. mdamagem rolls
// the damage, lets a petrifying touch end the matter first, works out the defender's magic
// cancellation, and hands the record to damage_effect, which picks a handler by damage type.
// Handlers may change the damage and finish in take_damage, or settle the result themselves, in
// which case mm_miss can also mean an effect without lost hit points. The weapon, the die roll and
// vis are shared state that must be set before the call.
obj *mhitm_weapon = nullptr;
// Written by melee_slot. Slots that make no roll there, such as a hug, leave the value of an
// earlier one.
int mhitm_dieroll = 0;

namespace {

// What one landed attack carries to its effect.
struct landed {
    monst *magr;
    monst *mdef;
    const attack *mattk;
    // Handlers raise, replace or zero this before take_damage reads it.
    int tmp;  // the damage
    int mc;   // the defender's magic cancellation
    // This and items_safe are rolled once per blow, after touch_of_stone has run. Every later test
    // in the same blow therefore sees the same outcome.
    bool blocked;
    bool items_safe;

    msg_channel msgc(combatresult cr) const { return combat_msgc(magr, mdef, cr); }
};

bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

bool petrifier(const permonst *ptr)
{
    return ptr == &mons[PM_COCKATRICE] || ptr == &mons[PM_CHICKATRICE];
}

bool is_pm(const monst *mon, int pm) { return mon->data == &mons[pm]; }

// The tail of every damaging effect: the loss of hit points and the defender's death.
int take_damage(landed &h)
{
    monst *magr = h.magr, *mdef = h.mdef;
    // No damage is reported as a miss, even when the handler has already done something else to
    // the defender. Such a slot does not count towards a hug.
    if (h.tmp <= 0)
        return mm_miss;
    mdef->mhp -= h.tmp;
    if (mdef->mhp > 0)
        return mm_hit;
    // An engulfed defender dies on its own square, which its engulfer now holds.
    if (magr->mx == mdef->mx && magr->my == mdef->my)
        mdef->dlevel->monsters[mdef->mx][mdef->my] = mdef;
    monkilled(magr, mdef, "", h.mattk->adtyp);
    // A victim that survives its own death is reported as a miss, not a hit, and the attacker
    // gains nothing.
    if (!monster_gone(mdef))
        return mm_miss;
    // What was swallowed can change the eater: a shapechanger or green slime transforms it, and a
    // nurse heals it fully. A wraith returns early because its growth passes no victim to grow_up;
    // the other cases still go on to the ordinary growth below.
    if (h.mattk->adtyp == AdDigest) {
        if (mdef->cham)
            newcham(magr, nullptr, false, true);
        else if (is_pm(mdef, PM_GREEN_SLIME))
            newcham(magr, &mons[PM_GREEN_SLIME], false, true);
        else if (is_pm(mdef, PM_WRAITH))
            return grow_up(magr, nullptr) ? mm_def_died : mm_def_died | mm_agr_died;
        else if (is_pm(mdef, PM_NURSE))
            magr->mhp = magr->mhpmax;
    }
    return grow_up(magr, mdef) ? mm_def_died : mm_def_died | mm_agr_died;
}

// The defender died of a special effect that kills outright.
int death_result(landed &h)
{
    // For handlers that have already killed the defender without take_damage. It confirms the
    // death and then gives the attacker its growth, which can itself be fatal.
    if (!monster_gone(h.mdef))
        return mm_miss;
    return grow_up(h.magr, h.mdef) ? mm_def_died : mm_def_died | mm_agr_died;
}

void unseen_pet_death(const monst *mdef, const char *text)
{
    if (mdef->mtame && !hero_sees(mdef))
        pline(msgc_petfatal, text, mon_nam(mdef));
}

// Touching a petrifier, or digesting Medusa: -1 when nothing happened, else the result.
int touch_of_stone(landed &h)
{
    monst *magr = h.magr;
    const bool touch = petrifier(h.mdef->data);
    const bool digest = h.mattk->adtyp == AdDigest && is_pm(h.mdef, PM_MEDUSA);
    if ((!touch && !digest) || (magr->mintrinsics & MR_STONE))
        return -1;
    const long protector = attk_protection(h.mattk->aatyp);
    long worn = magr->misc_worn_check;
    // A wielded weapon counts as gloves, so an armed monster may claw a cockatrice unharmed. A hug
    // still needs the cloak as well.
    if (magr->mw)
        worn |= reason_bit(os_armg);
    // -1 means no contact was made, and 0 means nothing could have protected. The mask must be
    // complete: a cloak without gloves or weapon does not save a hugging attacker.
    if (protector == -1 || (protector && (worn & protector) == protector))
        return -1;
    // Some species change form instead of dying. The blow is then over and counts as a hit,
    // although the defender has lost nothing.
    if (poly_when_stoned(magr->data)) {
        mon_to_stone(magr);
        return mm_hit;
    }
    const bool tame = magr->mtame;
    if (vis)
        pline(tame ? msgc_petwarning : msgc_monneutral, "%s turns to stone!", Monnam(magr));
    monstone(magr);
    if (!monster_gone(magr))
        return mm_miss;
    if (tame && !vis)
        pline(msgc_petfatal, "You have a %s feeling for a moment, then it passes.", "peculiarly sad");
    return mm_agr_died;
}

int stoning(landed &h)
{
    if (h.magr->mcan)
        return take_damage(h);
    // The order is cure, change of form, then resistance; the first that applies ends the attack
    // as a miss. A cancelled attacker never gets this far and deals its plain damage.
    if (munstone(h.mdef, false))
        return mm_miss;
    if (poly_when_stoned(h.mdef->data)) {
        mon_to_stone(h.mdef);
        return mm_miss;
    }
    if (h.mdef->mintrinsics & MR_STONE)
        return mm_miss;
    if (vis)
        pline(h.magr->mpeaceful ? h.msgc(cr_kill) : msgc_fatalavoid, "%s turns to stone!",
              Monnam(h.mdef));
    monstone(h.mdef);
    if (!monster_gone(h.mdef))
        return mm_miss;
    if (h.mdef->mtame && !vis)
        pline(msgc_petfatal, "You have a %s feeling for a moment, then it passes.", "peculiarly sad");
    return death_result(h);
}

int physical(landed &h)
{
    if (h.mattk->aatyp == AtKick && (h.mdef->data->mflags1 & FlThickHide))
        return mm_miss;
    if (h.mattk->aatyp == AtWeapon && mhitm_weapon) {
        obj *weapon = mhitm_weapon;
        // A wielded cockatrice corpse petrifies in place of dealing damage. The check on corpsenm
        // keeps a negative number from indexing mons.
        if (weapon->otyp == CORPSE && weapon->corpsenm >= 0 && petrifier(&mons[weapon->corpsenm]))
            return stoning(h);
        h.tmp += dmgval(weapon, h.mdef);
        // The artifact may alter the damage through the pointer or kill the defender by itself. In
        // the second case the hit points must not be taken again, so the result is settled here.
        if (artifact_hit(h.magr, h.mdef, weapon, &h.tmp, mhitm_dieroll) && monster_gone(h.mdef))
            return death_result(h);
        if (h.tmp <= 0)
            return mm_miss;
        // The erosion comes after dmgval, so this blow still has the weapon's strength from before
        // it.
        mrustm(h.magr, h.mdef, weapon);
    } else if (h.mattk->aatyp != AtWeapon && is_pm(h.magr, PM_PURPLE_WORM) &&
               is_pm(h.mdef, PM_SHRIEKER)) {
        // The worm's ordinary attacks cannot kill a shrieker: with 7 hit points left, a roll of 10
        // becomes 6. At 1 hit point the damage becomes 0 and the slot is a miss.
        h.tmp = std::min(h.tmp, h.mdef->mhp - 1);
    }
    return take_damage(h);
}

// Fire, cold and shock: resisted they still burn, freeze or zap what the defender carries.
int elemental(landed &h)
{
    monst *mdef = h.mdef;
    const int adtyp = h.mattk->adtyp;
    if (h.blocked)
        return mm_miss;
    // These two golems burn up whatever the roll was. An attack stopped by cancellation has
    // already returned above.
    if (adtyp == AdFire && (is_pm(mdef, PM_STRAW_GOLEM) || is_pm(mdef, PM_PAPER_GOLEM))) {
        if (vis) {
            pline(h.msgc(cr_hit), "%s is %s!", Monnam(mdef), on_fire(mdef->data, h.mattk));
            pline(h.msgc(cr_kill), "%s burns completely!", Monnam(mdef));
        }
        mondied(mdef);
        unseen_pet_death(mdef, "May %s roast in peace.");
        return death_result(h);
    }
    const uint8_t resistance = adtyp == AdFire ? MR_FIRE : adtyp == AdCold ? MR_COLD : MR_ELEC;
    const bool resists = mdef->mintrinsics & resistance;
    if (vis && !resists) {
        if (adtyp == AdFire)
            pline(h.msgc(cr_hit), "%s is %s!", Monnam(mdef), on_fire(mdef->data, h.mattk));
        else if (adtyp == AdCold)
            pline(h.msgc(cr_hit), "%s is covered in frost!", Monnam(mdef));
        else
            pline(h.msgc(cr_hit), "%s gets zapped!", Monnam(mdef));
    }
    if (!h.items_safe) {
        if (adtyp == AdFire) {
            // Burnt scrolls and books add to the damage before resistance is applied, so a
            // resisting defender is spared their share too.
            h.tmp += destroy_mitem(mdef, OCLASS_SCROLL, AdFire);
            h.tmp += destroy_mitem(mdef, OCLASS_SPELLBOOK, AdFire);
        } else if (adtyp == AdElectricity) {
            h.tmp += destroy_mitem(mdef, OCLASS_WAND, AdElectricity);
        }
    }
    if (resists) {
        if (vis)
            pline(h.msgc(cr_immune),
                  adtyp == AdFire   ? "%s is on fire, but it doesn't do much."
                  : adtyp == AdCold ? "%s is coated in frost, but resists the effects."
                                    : "%s is zapped, but doesn't seem shocked.",
                  Monnam(mdef));
        shieldeff(mdef->mx, mdef->my);
        golemeffects(mdef, adtyp, h.tmp);
        // Resistance wipes out what has gathered so far, but potions or rings destroyed below
        // still hurt. With a roll of 8 and 3 from scrolls, golemeffects is told 11, the damage
        // drops to 0, and potions worth 2 leave a final 2. With items_safe nothing more can come,
        // so it ends here.
        h.tmp = 0;
        if (h.items_safe)
            return mm_miss;
    }
    if (!h.items_safe)
        h.tmp += destroy_mitem(mdef, adtyp == AdElectricity ? OCLASS_RING : OCLASS_POTION, adtyp);
    return take_damage(h);
}

// Code 5: the outermost garment goes, or with none the defender itself.
int disintegration(landed &h)
{
    monst *mdef = h.mdef;
    const bool seen = hero_sees(mdef);
    if (h.blocked || (mdef->mintrinsics & MR_DISINT)) {
        if (seen) {
            if (hero_has(HALLUC))
                pline(msgc_combatimmune, "%s transforms into %s.", Monnam(mdef), a_monnam(mdef));
            else
                pline(msgc_combatimmune, "%s %s.", Monnam(mdef), disint_stance(mdef));
        }
        return mm_miss;
    }
    obj *garment = outermost_garment(mdef);
    if (!garment) {
        if (seen)
            pline(msgc_combatgood, "%s %s.", Monnam(mdef),
                  hero_has(HALLUC) ? "waives goodbye" : "disintegrates");
        // The body is removed outright: there is no corpse step, no growth for the attacker and no
        // check for survival. The rolled damage is not used anywhere in this handler.
        mongone(mdef);
        return mm_def_died;
    }
    // A garment that defends against disintegration stays, while another is used up. Either way it
    // absorbs the whole attack and the result is a miss.
    if (defends(AdDisintegrate, garment)) {
        pline(msgc_combatimmune, "%s %s is not disintegrated.", s_suffix(Monnam(mdef)),
              xname(garment));
    } else {
        pline(msgc_itemloss, "%s %s disintegrates!", s_suffix(Monnam(mdef)), xname(garment));
        m_useup(mdef, garment);
    }
    return mm_miss;
}

int poison(landed &h)
{
    // Seven blows in eight are plain damage. The poisoned one is deadly one time in ten, so an
    // unblocked blow against a defender without resistance kills this way about once in 80;
    // otherwise it adds 6 to 15.
    if (h.blocked || rn2(8))
        return take_damage(h);
    if (h.mdef->mintrinsics & MR_POISON) {
        if (vis)
            pline(h.msgc(cr_immune), "%s is poisoned, but seems unaffected.", Monnam(h.mdef));
        return take_damage(h);
    }
    if (vis)
        pline(h.msgc(cr_hit), "%s %s was poisoned!", s_suffix(Monnam(h.magr)),
              mpoisons_subj(h.magr, h.mattk));
    if (!rn2(10)) {
        if (vis)
            pline(h.msgc(cr_kill0), "The poison was deadly...");
        h.tmp = h.mdef->mhp;
    } else {
        h.tmp += rn2(10) + 6;
    }
    return take_damage(h);
}

int acid(landed &h)
{
    if (h.magr->mcan)
        return mm_miss;
    if (h.mdef->mintrinsics & MR_ACID) {
        if (vis)
            pline(h.msgc(cr_immune), "%s is covered in acid, but it seems harmless.",
                  Monnam(h.mdef));
        // Resistance cancels the damage but not the corrosion below, which can still reach armour
        // and weapon. The slot then ends as a miss.
        h.tmp = 0;
    } else if (vis) {
        pline(h.msgc(cr_hit), "%s is covered in acid!", Monnam(h.mdef));
        pline_implied(h.msgc(cr_hit), "It burns %s!", mon_nam(h.mdef));
    }
    if (!rn2(30) && !h.items_safe)
        hurtarmor(h.mdef, ERODE_CORRODE);
    if (!rn2(6) && !h.items_safe)
        acid_damage(h.mdef->mw);
    return take_damage(h);
}

int blinding(landed &h)
{
    monst *mdef = h.mdef;
    if (!can_blnd(h.magr, mdef, h.mattk->aatyp, nullptr))
        return mm_miss;
    if (vis && mdef->mcansee)
        pline(h.msgc(cr_hit), "%s is blinded.", Monnam(mdef));
    // A new roll gives the duration, and h.tmp is left unused. It is added to the blindness still
    // running and capped at 127 to fit its field: 40 on top of 100 gives 127, not 140.
    const int blind = dice(h.mattk->damn, h.mattk->damd) + mdef->mblinded;
    mdef->mblinded = uint8_t(std::min(blind, 127));
    mdef->mcansee = 0;
    return mm_miss;
}

int stun(landed &h)
{
    if (h.magr->mcan)
        return take_damage(h);
    if (hero_sees(h.mdef))
        pline(h.msgc(cr_hit), "%s %s for a moment.", Monnam(h.mdef),
              makeplural(stagger(h.mdef->data, "stagger")));
    h.mdef->mstun = 1;
    // Going through physical adds the weapon's damage. The cancelled path above skips that and
    // deals the bare roll.
    return physical(h);
}

int slowing(landed &h)
{
    monst *mdef = h.mdef;
    if (!h.blocked && mdef->mspeed != mon_speed_slow && !rn2(15 - 2 * h.mc)) {
        // The speed is kept for comparison because the adjustment may change nothing, and then no
        // message is due.
        const unsigned before = mdef->mspeed;
        mon_adjust_speed(mdef, -1, nullptr);
        if (vis && mdef->mspeed != before)
            pline(h.msgc(cr_hit), "%s slows down.", Monnam(mdef));
    }
    return take_damage(h);
}

int paralysis(landed &h)
{
    monst *mdef = h.mdef;
    if (!h.blocked && mdef->mcanmove) {
        if (vis)
            pline(h.msgc(cr_hit), "%s is frozen by %s.", Monnam(mdef), mon_nam(h.magr));
        // Cancellation shortens the freeze: 1 to 11 turns at mc 0, 1 to 3 at mc 2, and always 1
        // from mc 5. A roll of 1 leaves mcanmove set, so it does not stop the defender. The
        // division needs mc to be at most 10, or rn2 would get 0.
        const int frozen = rn2(11 / (h.mc + 1)) + 1;
        mdef->mfrozen = uint8_t(frozen);
        if (frozen > 1)
            mdef->mcanmove = 0;
    }
    return take_damage(h);
}

int level_drain(landed &h)
{
    monst *mdef = h.mdef;
    if (h.blocked || rn2(3) || resists_drli(mdef))
        return take_damage(h);
    int loss = 2 + rn2(6) + rn2(6);
    // Each point of mc above 2 allows one halving, as long as the loss is at least half the
    // maximum. With mc 4, a maximum of 10 and a loss of 9, the first halving gives 4, which is
    // below 5, so the second is not used.
    for (int halvings = h.mc - 2; halvings > 0 && loss >= mdef->mhpmax / 2; halvings--)
        loss /= 2;
    if (vis)
        pline(h.msgc(cr_hit), "%s suddenly seems weaker!", Monnam(mdef));
    mdef->mhpmax -= loss;
    // At level 0 the loss becomes all remaining hit points, which kills. Otherwise the same loss
    // comes off maximum and current hit points, so current cannot end above maximum. The original
    // roll is discarded.
    if (mdef->m_lev == 0)
        loss = mdef->mhp;
    else
        mdef->m_lev--;
    h.tmp = loss;
    return take_damage(h);
}

int gold_theft(landed &h)
{
    monst *magr = h.magr, *mdef = h.mdef;
    if (magr->mcan)
        return mm_miss;
    obj *gold = nullptr;
    // The first coin object in the chain is taken whole. It must leave the defender's inventory
    // before it joins the thief's.
    for (obj *o = mdef->minvent; o && !gold; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            gold = o;
    if (!gold)
        return mm_miss;
    obj_extract_self(gold);
    mpickobj(magr, gold);
    if (vis)
        pline(h.msgc(cr_hit), "%s steals some gold from %s.", Monnam(magr), mon_nam(mdef));
    if (!tele_restrict(magr)) {
        // After this jump the thief is usually out of reach, and mattackm's distance test then
        // spares it the passive answer.
        rloc(magr, false);
        if (vis && !hero_sees(magr))
            pline(combat_msgc(magr, nullptr, cr_hit), "%s suddenly disappears!", Monnam(magr));
    }
    return mm_miss;
}

int item_theft(landed &h)
{
    monst *magr = h.magr, *mdef = h.mdef;
    if (magr->mcan)
        return take_damage(h);
    obj *loot = mdef->minvent;
    // A tame thief passes over cursed items; a wild one takes the first item whatever its state.
    while (loot && magr->mtame && loot->cursed)
        loot = loot->nobj;
    if (!loot)
        return mm_miss;
    // The hero must be off the steed before its saddle is taken away.
    if (mdef == u.usteed && (loot->owornmask & slot_bit(os_saddle)))
        dismount_steed(3);
    // The name is taken while the item is still worn and in place, so the later message describes
    // it as it was.
    const char *name = doname(loot);
    if (loot->owornmask) {
        // Noted before mon_unwear, because the weapon needs mwepgone as a further step.
        const bool wielded = loot == mdef->mw;
        mon_unwear(mdef, loot);
        if (wielded)
            mwepgone(mdef);
    }
    obj_extract_self(loot);
    mpickobj(magr, loot);
    if (vis)
        pline(h.msgc(cr_hit), "%s steals %s from %s!", Monnam(magr), name, mon_nam(mdef));
    // Losing an item can leave the defender unable to hold its weapon, or touching something
    // deadly with its bare hand. It may die of that, so monster_gone is asked before the thief
    // leaves.
    possibly_unwield(mdef, false);
    mselftouch(mdef, nullptr, false);
    if (monster_gone(mdef))
        return death_result(h);
    if (magr->data->mlet == McNymph && !tele_restrict(magr)) {
        rloc(magr, false);
        if (vis && !hero_sees(magr))
            pline(h.msgc(cr_hit), "%s suddenly disappears!", Monnam(magr));
    }
    return mm_miss;
}

int teleportation(landed &h)
{
    monst *mdef = h.mdef;
    // A defender that the damage will kill is not moved first. The name is saved before the jump,
    // since afterwards the hero may no longer see the creature and Monnam could give a different
    // text.
    if (!h.blocked && h.tmp < mdef->mhp && !tele_restrict(mdef)) {
        const char *name = Monnam(mdef);
        rloc(mdef, false);
        if (vis && !hero_sees(mdef) && mdef != u.usteed)
            pline(h.msgc(cr_hit), "%s suddenly disappears!", name);
    }
    return take_damage(h);
}

// Rust and rot: a golem of the matching stuff falls to pieces, anything else loses armour.
int erosion(landed &h, bool (*falls)(const monst *), int type, const char *unseen)
{
    if (h.magr->mcan)
        return take_damage(h);
    // The falls predicate picks the golem that this kind of erosion destroys. For other defenders
    // armour may be damaged, but no hit points are lost.
    if (falls(h.mdef)) {
        if (vis)
            pline(h.msgc(cr_kill), "%s falls to pieces!", Monnam(h.mdef));
        mondied(h.mdef);
        unseen_pet_death(h.mdef, unseen);
        return death_result(h);
    }
    if (!h.items_safe)
        hurtarmor(h.mdef, type);
    return mm_miss;
}

int confusion(landed &h)
{
    if (!h.magr->mcan && !h.mdef->mconf && !h.magr->mspec_used) {
        if (vis)
            pline(h.msgc(cr_hit), "%s looks confused.", Monnam(h.mdef));
        h.mdef->mconf = 1;
    }
    return take_damage(h);
}

const char *rider_death(const monst *mdef)
{
    if (is_pm(mdef, PM_DEATH))
        return "vomits violently and drops dead";
    if (is_pm(mdef, PM_PESTILENCE))
        return "coughs spasmodically and collapses";
    return "belches feebly, shrivels up and dies";
}

int digestion(landed &h)
{
    monst *magr = h.magr, *mdef = h.mdef;
    // Swallowing a Rider kills the eater instead. Tameness is saved first for the message about an
    // unseen pet.
    if (is_rider(mdef->data)) {
        const bool tame = magr->mtame;
        if (vis)
            pline(tame ? msgc_petwarning : msgc_monneutral, "%s %s!", Monnam(magr),
                  rider_death(mdef));
        mondied(magr);
        if (!monster_gone(magr))
            return mm_miss;
        if (tame && !vis)
            pline(msgc_petfatal, "You have a %s feeling for a moment, then it passes.", "queasy");
        return mm_agr_died;
    }
    if (vis)
        verbalize(h.msgc(cr_hit), "Burrrrp!");
    // The damage equals all remaining hit points, so the roll does not matter. A life-saving item
    // is used up beforehand, which keeps it from undoing the digestion.
    h.tmp = mdef->mhp;
    if (obj *amulet = mlifesaver(mdef))
        m_useup(mdef, amulet);
    edog *pet = EDOG(magr);
    if (pet && !magr->isminion && corpse_chance(mdef, magr, true) &&
        !(mdef->data->geno & G_NOCORPSE)) {
        // A temporary corpse lets dog_nutrition value a meal that never lies on the floor. This
        // happens before the kill, while the victim's species is at hand. The nutrition is halved,
        // and the eating time is quartered, rounding up: 10 turns become 3.
        obj corpse = zeroobj;
        corpse.otyp = CORPSE;
        corpse.oclass = OCLASS_FOOD;
        corpse.quan = 1;
        corpse.corpsenm = int16_t(monsndx(mdef->data));
        int32_t nutrit = dog_nutrition(magr, &corpse);
        if (nutrit > 1)
            nutrit /= 2;
        if (magr->meating > 1)
            magr->meating = (magr->meating + 3) / 4;
        pet->hungrytime += uint32_t(nutrit);
    }
    return take_damage(h);
}

int brain_eating(landed &h)
{
    monst *magr = h.magr, *mdef = h.mdef;
    if (notonhead || (mdef->data->mflags1 & FlNoHead)) {
        if (vis)
            pline(h.msgc(cr_immune), "%s doesn't seem harmed.", Monnam(mdef));
        return mm_miss;
    }
    // A helmet stops the brain attack seven times in eight, but the ordinary damage is still
    // dealt.
    if (const obj *helmet = which_armor(mdef, os_armh); helmet && rn2(8)) {
        if (vis)
            pline(h.msgc(cr_miss), "%s %s blocks %s attack to %s head.", s_suffix(Monnam(mdef)),
                  helmet_simple_name(helmet), s_suffix(mon_nam(magr)), genders[pronoun_gender(mdef)].his);
        return take_damage(h);
    }
    // The chance falls with the square of mc: 26 in 27 at mc 0, 17 in 27 at mc 3, 1 in 27 at mc 5,
    // and none from 6. A failed roll still leaves the plain damage.
    if (rn2(27) > h.mc * h.mc) {
        if (mdef->data->mflags1 & FlMindless) {
            if (vis)
                pline(h.msgc(cr_immune), "%s doesn't notice its brain being eaten.", Monnam(mdef));
        } else {
            if (vis)
                pline(h.msgc(cr_hit), "%s brain is eaten!", s_suffix(Monnam(mdef)));
            h.tmp += rnd(10);
            // A pet that is not a minion is fed and loses its confusion.
            if (edog *pet = EDOG(magr); pet && !magr->isminion) {
                magr->mconf = 0;
                pet->hungrytime += uint32_t(rnd(60));
            }
            if (vis && h.tmp >= mdef->mhp)
                pline(h.msgc(cr_kill0), "%s last thought fades away...", s_suffix(Monnam(mdef)));
        }
    }
    return take_damage(h);
}

int hallucination(landed &h)
{
    monst *mdef = h.mdef;
    if (h.magr->mcan || (mdef->data->mflags1 & FlNoEyes) || !mdef->mcansee)
        return mm_miss;
    if (vis)
        pline(h.msgc(cr_hit), "%s looks %sconfused.", Monnam(mdef), mdef->mconf ? "more " : "");
    mdef->mconf = 1;
    return mm_miss;
}

int death_touch(landed &h)
{
    monst *mdef = h.mdef;
    if (vis)
        pline_implied(h.msgc(cr_hit), "%s reaches out with its deadly touch.", Monnam(h.magr));
    if (mdef->data->mflags2 & FlUndead) {
        if (vis)
            pline(h.msgc(cr_immune), "%s looks no deader than before.", Monnam(mdef));
        return take_damage(h);
    }
    // Of twenty results, 0 to 4 do nothing and 17 to 19 kill unless resisted. The rest, and
    // resisted deaths, weaken and deal damage.
    const int r = rn2(20);
    if (r < 5) {
        if (vis)
            pline(h.msgc(cr_miss), "That didn't work...");
        return mm_miss;
    }
    if (r >= 17 && !resist(mdef, 0, 0, 0)) {
        monkilled(h.magr, mdef, "", AdDeath);
        return monster_gone(mdef) ? mm_def_died : mm_miss;
    }
    if (vis)
        pline(h.msgc(cr_hit), "%s looks weaker!", Monnam(mdef));
    // The maximum drops by 0 to half the damage: a roll of 9 takes 0 to 4. As current hit points
    // then lose the full damage, they stay within the lowered maximum.
    mdef->mhpmax -= rn2(h.tmp / 2 + 1);
    return take_damage(h);
}

int pestilence(landed &h)
{
    monst *mdef = h.mdef;
    if (vis)
        pline(h.msgc(cr_hit), "%s reaches out, and %s looks rather ill.", Monnam(h.magr),
              mon_nam(mdef));
    // The fraction kept is (mc + 1) / (mc + 2), so 20 hit points become 10 at mc 0 and 16 at mc 3.
    // Maximum and current are resisted separately, so the maximum can fall alone, and the clamp
    // below restores the order between them.
    const int keep = h.mc + 1, of = h.mc + 2;
    if (mdef->mhpmax > 3 && !resist(mdef, 0, 0, 0))
        mdef->mhpmax = mdef->mhpmax * keep / of;
    if (mdef->mhp > 2 && !resist(mdef, 0, 0, 0))
        mdef->mhp = mdef->mhp * keep / of;
    mdef->mhp = std::min(mdef->mhp, mdef->mhpmax);
    return take_damage(h);
}

int famine(landed &h)
{
    monst *mdef = h.mdef;
    if (vis)
        pline(h.msgc(cr_hit), "%s reaches out, and %s %s shrivels.", Monnam(h.magr),
              s_suffix(mon_nam(mdef)), mbodypart(mdef, 22));
    edog *pet = EDOG(mdef);
    if (!pet || mdef->isminion) {
        h.tmp += rnd(10);
        if (vis && h.tmp >= mdef->mhp)
            pline(h.msgc(cr_kill0), "%s starves.", Monnam(mdef));
    } else {
        const uint32_t loss = uint32_t((rn2(120) + 120) / (h.mc + 1));
        // A pet loses food time instead of taking extra damage: 120 to 239, divided by mc + 1. The
        // time is unsigned, so it stops at 0 rather than wrapping round to a huge value.
        pet->hungrytime = pet->hungrytime > loss ? pet->hungrytime - loss : 0;
    }
    return take_damage(h);
}

int sliming(landed &h)
{
    monst *mdef = h.mdef;
    // The change replaces the damage. If any of these conditions fails, including the one-in-four
    // roll, the defender takes the ordinary damage instead.
    if (h.mc < 5 && !h.blocked && !rn2(4) && !slime_proof(mdef->data)) {
        newcham(mdef, &mons[PM_GREEN_SLIME], false, vis);
        return mm_miss;
    }
    return take_damage(h);
}

int stinking_cloud(landed &h)
{
    if (h.blocked)
        return mm_miss;
    if (vis)
        pline(h.msgc(cr_hit), "%s is engulfed in a foul-smelling cloud.", Monnam(h.mdef));
    else
        pline(msgc_levelsound, "You smell %s.", hero_has(HALLUC) ? "breakfast" : "rotten eggs");
    // The attack's two dice numbers serve twice: they have already rolled h.tmp, and here they are
    // passed on to the cloud. acid then applies that roll to the defender.
    create_gas_cloud(level, h.mdef->mx, h.mdef->my, h.mattk->damn, h.mattk->damd);
    return acid(h);
}

int curse(landed &h)
{
    monst *mdef = h.mdef;
    // A gremlin needs the night for this, while other attackers do not. It works one time in ten,
    // and otherwise the blow is plain damage.
    if ((night() || !is_pm(h.magr, PM_GREMLIN)) && !h.magr->mcan && !rn2(10)) {
        mdef->mcan = 1;
        if (mdef->data->mflags2 & FlWere && !(mdef->data->mflagsr & FlHuman))
            were_change(mdef);
        // Cancelling a clay golem destroys it at once, so the rolled damage is never applied.
        if (is_pm(mdef, PM_CLAY_GOLEM)) {
            if (vis) {
                pline(h.msgc(cr_kill0), "Some writing vanishes from %s head!",
                      s_suffix(mon_nam(mdef)));
                pline(h.msgc(cr_kill), "%s is destroyed!", Monnam(mdef));
            }
            mondied(mdef);
            if (mdef->mtame && !vis)
                pline(msgc_petfatal, "You have a %s feeling for a moment, then it passes.",
                      "strangely sad");
            return death_result(h);
        }
        if (vis)
            pline(msgc_npcvoice, "%s chuckles.", Monnam(h.magr));
        else
            You_hear(msgc_levelsound, "laughter.");
    }
    return take_damage(h);
}

bool iron_golem(const monst *mon) { return mon->data == &mons[PM_IRON_GOLEM]; }

bool wood_or_leather_golem(const monst *mon)
{
    return mon->data == &mons[PM_WOOD_GOLEM] || mon->data == &mons[PM_LEATHER_GOLEM];
}

int damage_effect(landed &h)
{
    switch (h.mattk->adtyp) {
    case AdPhys: case AdHeal: case AdWere:
        return physical(h);
    case AdMagicMissile:
        // The species' resistance is a percentage: mr 60 stops 60 of 100 rolls, on top of the
        // general block.
        if (h.blocked || rn2(100) < h.mdef->data->mr) {
            if (hero_sees(h.mdef)) {
                shieldeff(h.mdef->mx, h.mdef->my);
                pline(msgc_combatimmune, "The %s seems to have no effect on %s.",
                      hero_has(HALLUC) ? "cosmic aura, which smells like mint," : "magical attack",
                      mon_nam(h.mdef));
            }
            return mm_miss;
        }
        // Each point of mc takes one off the doubled roll: 4 with mc 3 gives 5. The floor of 1
        // keeps the attack from turning into a miss.
        h.tmp = std::max(1, 2 * h.tmp - h.mc);
        return take_damage(h);
    case AdFire: case AdCold: case AdElectricity:
        return elemental(h);
    case AdSleep:
        if (!h.blocked && !h.mdef->msleeping && sleep_monst(h.mdef, rnd(20), -1)) {
            if (vis)
                pline(h.msgc(cr_hit), "%s is put to sleep by %s.", Monnam(h.mdef), mon_nam(h.magr));
            h.mdef->mstrategy &= ~0x20000000;
            slept_monst(h.mdef);
        }
        return take_damage(h);
    case AdDisintegrate: return disintegration(h);
    case AdStrDrain: case AdDexDrain: case AdConDrain: return poison(h);
    case AdAcid: return acid(h);
    case AdBlind: return blinding(h);
    case AdStun: return stun(h);
    case AdSlow: return slowing(h);
    case AdParalyse: return paralysis(h);
    case AdLevelDrain: return level_drain(h);
    case AdLegs: return h.magr->mcan ? mm_miss : physical(h);
    case AdStone: return stoning(h);
    case AdSticking: case AdWrap:
        // Sticking can be stopped by the block roll, while wrapping is stopped only by a cancelled
        // attacker. Neither records a hold on the defender here.
        if ((h.mattk->adtyp == AdSticking && h.blocked) || (h.mattk->adtyp == AdWrap && h.magr->mcan))
            return mm_miss;
        return take_damage(h);
    case AdGoldSteal: return gold_theft(h);
    case AdItemSteal: case AdSeduce: case AdSex: return item_theft(h);
    case AdTeleport: return teleportation(h);
    case AdRust: return erosion(h, iron_golem, ERODE_RUST, "May %s rust in peace.");
    case AdRot: return erosion(h, wood_or_leather_golem, ERODE_ROT, "May %s rot in peace.");
    case AdConfuse: return confusion(h);
    case AdDigest: return digestion(h);
    case AdIntDrain: return brain_eating(h);
    case AdHallucination: return hallucination(h);
    case AdDeath: return death_touch(h);
    case AdPestilence: return pestilence(h);
    case AdFamine: return famine(h);
    case AdSlime: return sliming(h);
    case AdDisenchant: return take_damage(h);
    case AdCorrode:
        if (h.magr->mcan)
            return take_damage(h);
        if (!h.items_safe)
            hurtarmor(h.mdef, ERODE_CORRODE);
        return mm_miss;
    case AdStinkingCloud: return stinking_cloud(h);
    case AdPits:
        do_pit_attack(level, h.mdef, h.magr);
        return take_damage(h);
    case AdIceBlock:
        // The helper's answer replaces the rolled damage.
        h.tmp = do_iceblock(h.mdef, h.tmp);
        return take_damage(h);
    case AdWebs:
        do_web_attack(level, h.magr, h.mdef, h.tmp, true);
        return mm_miss;
    case AdCurse: return curse(h);
    // A damage type without a case does nothing at all, not even its rolled damage.
    default: return mm_miss;
    }
}

}  // namespace

bool fiery(const permonst *ptr)
{
    return ptr == &mons[PM_FLAMING_SPHERE] || ptr == &mons[PM_FIRE_VORTEX] ||
           ptr == &mons[PM_FIRE_ELEMENTAL] || ptr == &mons[PM_SALAMANDER];
}

bool slime_proof(const permonst *ptr)
{
    return fiery(ptr) || (ptr->mflags1 & FlUnSolid) || ptr == &mons[PM_GREEN_SLIME];
}

obj *outermost_garment(const monst *mon)
{
    for (objslot slot : {os_armc, os_arm, os_armu})
        if (obj *garment = which_armor(mon, slot))
            return garment;
    return nullptr;
}

const char *disint_stance(const monst *mon)
{
    const permonst *ptr = mon->data;
    const bool airy = ptr->mlet == McVortex || ptr == &mons[PM_AIR_ELEMENTAL];
    const bool unsolid = (ptr->mflags1 & FlUnSolid) || ptr == &mons[PM_GHOST] ||
                         ptr == &mons[PM_SHADE];
    const bool wet = is_pool(mon->dlevel, mon->mx, mon->my) || is_lava(mon->dlevel, mon->mx, mon->my);
    // FlNoLimbs is compared as a whole mask, so a creature with just some of its bits does not
    // qualify. Swimming, clinging and not needing air matter only on a pool or lava square.
    const bool floats = (ptr->mflags1 & (FlFly | FlAmorphous | FlSlithy)) || ptr->mlet == McEye ||
                        (ptr->mflags1 & FlNoLimbs) == FlNoLimbs || unsolid || airy ||
                        (wet && (ptr->mflags1 & (FlSwim | FlCling | FlBreathless | FlAmphibious)));
    if (unsolid || airy)
        return floats ? "remains" : "stands";
    return floats ? "remains firm" : "stands firm";
}

int mdamagem(monst *magr, monst *mdef, const attack *mattk)
{
    landed h{magr, mdef, mattk, dice(mattk->damn, mattk->damd), 0, false, false};
    // Touch is settled first, so an attacker that turns to stone deals no damage and triggers no
    // effect. -1 means that nothing happened and the attack goes on.
    if (const int stoned_result = touch_of_stone(h); stoned_result >= 0)
        return stoned_result;
    h.mc = magic_negation(mdef);
    // At mc 0 only a cancelled attacker is blocked. At mc 3 six rolls in nine pass the first test
    // and 49 in 50 the second, about 65 percent; from mc 5 the first always passes, leaving 98
    // percent.
    h.blocked = magr->mcan || (rn2(9) < 2 * h.mc && rn2(50));
    // Belongings have a roll of their own: never safe at mc 0, half the time at 1, five times in
    // six at 3, and always from 5. The test for mc above 0 also keeps rn2 from getting 0.
    h.items_safe = h.mc >= 5 || (h.mc > 0 && rn2(2 * h.mc));
    return damage_effect(h);
}
