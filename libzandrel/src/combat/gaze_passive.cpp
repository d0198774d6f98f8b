// The polymorphed hero's passive answer to a monster's landed attack: the old form's
// petrifying skin, disenchantment and acid, then the current form's heat, cold, shock,
// stun, paralysis, drain, suffering gaze, stench or explosion.

#include "gaze.h"

#include <algorithm>

#include "display_effects.h"
#include "end.h"
#include "erosion.h"
#include "gamestate.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "objnam.h"
#include "potion.h"
#include "prop.h"
#include "reflect.h"
#include "region.h"
#include "rng.h"
#include "body_part.h"
#include "polyself.h"
#include "zap.h"

namespace {

// Answers a monster's landed attack with the passive attack of the hero's form. passiveum looks up
// the passive slot in the old form and rolls its damage; petrifying skin, disenchantment and acid
// are settled from that form, even if the hero has since changed back. For other damage types a
// hero who is still polymorphed answers with the same slot number of the current form and the
// damage already rolled. Damage normally lands through strike, which leaves a death to
// kill_attacker, while draining takes its own hit points.
bool polymorphed() { return u.umonnum != u.umonster; }

msg_channel msgc(const monst *mtmp, combatresult cr) { return combat_msgc(&youmonst, mtmp, cr); }

// The result rests on monster_gone and not on the call to xkilled, so a monster still there
// afterwards counts as alive and gives 1.
int kill_attacker(monst *mtmp)
{
    xkilled(mtmp, 0);
    return monster_gone(mtmp) ? 2 : 1;
}

// Steps 4 and 5: the damage lands.
int strike(monst *mtmp, int tmp)
{
    // Callers also come here with tmp 0 when nothing should hurt; a monster with hit points left
    // then simply gives 1.
    mtmp->mhp -= tmp;
    if (mtmp->mhp > 0)
        return 1;
    pline(msgc_kill, "%s dies!", Monnam(mtmp));
    return kill_attacker(mtmp);
}

// -1 when the damage goes on to strike; else passiveum's result.
int petrifying_skin(monst *mtmp, const attack *mattk)
{
    if (mtmp->mintrinsics & MR_STONE)
        return 1;
    const long protector = attk_protection(mattk->aatyp);
    long worn = mtmp->misc_worn_check;
    // A wielded weapon counts as gloves, since the monster's bare hand never touches the skin.
    if (mtmp->mw)
        worn |= reason_bit(os_armg);
    // Every slot named by protector must be covered: if it asks for two and one is worn, the
    // monster still turns to stone. A protector of 0 means that nothing shields this kind of
    // attack, and -1 that no touch needs shielding.
    if (protector == -1 || (protector && (protector & worn) == protector))
        return 1;
    if (poly_when_stoned(mtmp->data)) {
        mon_to_stone(mtmp);
        return 1;
    }
    pline(msgc_kill, "%s turns to stone!", Monnam(mtmp));
    // Set before kill_attacker, because that call carries out the death at once.
    stoned = true;
    return kill_attacker(mtmp);
}

// Half the time the acid misses altogether. The armour (1 in 30) and weapon (1 in 6) rolls come
// after that and do not depend on it, so gear can corrode even when the monster takes no damage.
int acid_skin(monst *mtmp, int tmp)
{
    if (rn2(2)) {
        tmp = 0;
    } else if (mtmp->mintrinsics & MR_ACID) {
        pline(msgc(mtmp, cr_immune), "%s is splashed by your acid, but doesn't care.",
              Monnam(mtmp));
        tmp = 0;
    } else {
        pline(msgc(mtmp, cr_hit), "%s is splashed by your acid!", Monnam(mtmp));
    }
    if (!rn2(30))
        hurtarmor(mtmp, ERODE_CORRODE);
    if (!rn2(6))
        erode_obj(mtmp->mw, nullptr, ERODE_CORRODE, true, true);
    return strike(mtmp, tmp);
}

// A resisted element: the shield, the mild message and the golem's answer.
int resisted(monst *mtmp, int adtyp, int tmp, const char *fmt)
{
    shieldeff(mtmp->mx, mtmp->my);
    pline(msgc(mtmp, cr_miss), fmt, Monnam(mtmp));
    // The golem's answer gets the full rolled damage; the 0 returned below replaces it only for
    // the strike that follows.
    golemeffects(mtmp, adtyp, tmp);
    return 0;
}

// The hero gains half the cold damage, and the maximum rises only when the new total passes it.
// Above 8 * (level + 1) the hero splits: a level 5 form does so from a maximum of 49, as its limit
// is 48.
void hero_chills(monst *mtmp, int tmp)
{
    u.mh += tmp / 2;
    u.mhmax = std::max(u.mhmax, u.mh);
    if (u.mhmax > 8 * (youmonst.data->mlevel + 1))
        split_mon(&youmonst, mtmp);
}

// The suffering gaze; -1 when the paralysis row applies instead, else the damage.
int suffering_gaze(monst *mtmp, int *result)
{
    // The gaze needs a monster that can see, has eyes, and either sees invisible or faces a
    // visible hero. Otherwise -1 sends the caller to paralysed.
    const bool sees = mtmp->mcansee && !(mtmp->data->mflags1 & FlNoEyes) &&
                      (m_has_property(mtmp, SEE_INVIS, any_reason, false) || !hero_has(INVIS));
    if (!sees)
        return -1;
    int tmp = rn2(3);
    if (tmp == 0) {
        pline(msgc(mtmp, cr_hit), "You find that %s does not meet your gaze.", mon_nam(mtmp));
        return 0;
    }
    if (hero_blind()) {
        pline(msgc_noconsequence, "As a blind %s, you cannot defend yourself.",
              youmonst.data->mname);
        return 0;
    }
    // The test keeps rn2 from getting 0 when mhpmax is 1. With mhpmax 20 the damage is 0 to 9.
    tmp = mtmp->mhpmax / 2 >= 1 ? rn2(mtmp->mhpmax / 2) : 0;
    if (mon_reflects(mtmp, &youmonst, false, "Your gaze is reflected by %s %s.")) {
        *result = 1;
        return 0;
    }
    const char *eyes = makeplural(mbodypart(mtmp, 1));
    // The message foretells what strike will do: damage equal to mhp leaves 0 hit points and so
    // already kills.
    if (tmp < mtmp->mhp)
        pline(msgc(mtmp, cr_hit), "You gaze deeply into %s %s and sense that %s feels your suffering.",
              s_suffix(mon_nam(mtmp)), eyes, mon_nam(mtmp));
    else
        pline(msgc_kill, "You gaze deeply into %s %s, and %s is completely overcome by remorse.",
              s_suffix(mon_nam(mtmp)), eyes, mon_nam(mtmp));
    return tmp;
}

int paralysed(monst *mtmp, int tmp)
{
    pline(msgc(mtmp, cr_hit), "%s is frozen by you.", Monnam(mtmp));
    mtmp->mcanmove = 0;
    // Capped at 127 before the narrowing cast, so a roll of 150 freezes for 127.
    mtmp->mfrozen = uint8_t(std::min(tmp, 127));
    return 3;
}

// Takes 2 to 12 hit points from both the maximum and the current total, keeping the maximum at 1
// or more. A monster already at level 0 has no level to lose and dies even with hit points left.
int draining(monst *mtmp)
{
    if (resists_drli(mtmp))
        return 1;
    const int loss = dice(2, 6);
    if (msensem(&youmonst, mtmp) & seen_senses)
        pline(msgc_combatgood, "%s seems weaker.", Monnam(mtmp));
    mtmp->mhpmax = std::max(1, mtmp->mhpmax - loss);
    mtmp->mhp -= loss;
    if (mtmp->mhp > 0 && mtmp->m_lev > 0) {
        mtmp->m_lev--;
        return 1;
    }
    if (msensem(&youmonst, mtmp) & seen_senses)
        pline(msgc_kill, "%s dies.", Monnam(mtmp));
    xkilled(mtmp, 0);
    return 2;
}

// The current form's answer by slot i; the result of passiveum.
int current_form_answer(monst *mtmp, int i, int tmp)
{
    const attack &slot = youmonst.data->mattk[i];
    switch (slot.adtyp > AdFeelPain + 1 ? -1 : slot.adtyp) {
    case AdPhys:
        if (slot.aatyp == AtSuicideExplode) {
            pline(msgc_statusend, "You explode!");
            // The form's hit points are spent before rehumanize, and the blast still strikes the
            // monster afterwards with the damage rolled earlier.
            u.mh = -1;
            rehumanize(EXPLODED, killer_msg_mon(EXPLODED, mtmp));
        }
        return strike(mtmp, tmp);
    case AdFire:
        if (mtmp->mintrinsics & MR_FIRE)
            tmp = resisted(mtmp, AdFire, tmp, "%s is mildly warm.");
        else
            pline(msgc(mtmp, cr_hit), "%s is suddenly very hot!", Monnam(mtmp));
        return strike(mtmp, tmp);
    case AdCold:
        if (mtmp->mintrinsics & MR_COLD) {
            tmp = resisted(mtmp, AdCold, tmp, "%s is mildly chilly.");
        } else {
            pline(msgc(mtmp, cr_hit), "%s is suddenly very cold!", Monnam(mtmp));
            hero_chills(mtmp, tmp);
        }
        return strike(mtmp, tmp);
    case AdElectricity:
        if (mtmp->mintrinsics & MR_ELEC)
            tmp = resisted(mtmp, AdElectricity, tmp, "%s is slightly tingled.");
        else
            pline(msgc(mtmp, cr_hit), "%s is jolted with your electricity!", Monnam(mtmp));
        return strike(mtmp, tmp);
    case AdStun:
        if (!mtmp->mstun) {
            mtmp->mstun = 1;
            pline(msgc(mtmp, cr_hit), "%s %s.", Monnam(mtmp),
                  makeplural(stagger(mtmp->data, "stagger")));
        }
        return strike(mtmp, 0);
    case AdParalyse:
        return paralysed(mtmp, tmp);
    case AdLevelDrain:
        return draining(mtmp);
    case AdFeelPain: {
        int result = -1;
        const int dmg = suffering_gaze(mtmp, &result);
        if (dmg < 0)
            return paralysed(mtmp, tmp);
        // A positive result means the gaze was reflected, so strike is skipped; the other outcomes
        // leave it at -1 and strike with dmg, which may be 0.
        return result > 0 ? result : strike(mtmp, dmg);
    }
    case AdStinkingCloud:
        pline(msgc(mtmp, cr_hit), "Your %s oozes a foul stench.  The cloud engulfs %s.",
              body_part(21), Monnam(mtmp));
        create_gas_cloud(level, mtmp->mx, mtmp->my, slot.damn, slot.damd);
        return strike(mtmp, 0);
    default:
        return strike(mtmp, 0);
    }
}

}  // namespace

int passiveum(const permonst *olduasmon, monst *mtmp, const attack *mattk)
{
    int i = 0;
    // Finds the first slot that is either AtNone or an explosion; a form with neither gives no
    // answer.
    while (i < max_attacks && olduasmon->mattk[i].aatyp != AtNone &&
           olduasmon->mattk[i].aatyp != AtSuicideExplode)
        i++;
    if (i >= max_attacks)
        return 1;
    const attack &slot = olduasmon->mattk[i];
    int tmp = 0;
    // A slot without a dice count uses the form's level: level 5 with damd 6 rolls 6d6. With both
    // numbers 0 the damage stays 0.
    if (slot.damn)
        tmp = dice(slot.damn, slot.damd);
    else if (slot.damd)
        tmp = dice(olduasmon->mlevel + 1, slot.damd);
    switch (slot.adtyp) {
    case AdStone:
        return petrifying_skin(mtmp, mattk);
    case AdDisenchant:
        if (mhitu_weapon)
            drain_item(mhitu_weapon);
        return 1;
    case AdAcid:
        return acid_skin(mtmp, tmp);
    default:
        break;
    }
    if (!polymorphed())
        return 1;
    // One time in three the current form's effect is skipped.
    if (!rn2(3))
        return strike(mtmp, 0);
    return current_form_answer(mtmp, i, tmp);
}
