// The passive defences of monsters against the hero: acid, magic missiles, draining,
// petrification and erosion on a connecting blow; heat, cold, shock, stun, paralysis, a
// stench and displacement from a defender that lives on; and the same defence on the
// object that struck.

#include "passive.h"

#include <algorithm>

#include "attrib.h"
#include "display.h"
#include "display_effects.h"
#include "end.h"
#include "erosion.h"
#include "exper.h"
#include "gamestate.h"
#include "invent.h"
#include "mathutil.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "mon_names.h"
#include "mondata.h"
#include "objnam.h"
#include "potion.h"
#include "prop.h"
#include "region.h"
#include "rng.h"
#include "body_part.h"
#include "polyself.h"
#include "teleport_pos.h"
#include "trap.h"
#include "turnloop.h"
#include "worn.h"
#include "zap.h"

namespace {

// The blow's attack types that expose the wielded weapon.
bool weapon_blow(int aatyp)
{
    // Kicks are absent because the callers deal with boots themselves; other types, such as a
    // headbutt, put no weapon at risk.
    return aatyp == AtClaw || aatyp == AtTouch || aatyp == AtWeapon || aatyp == AtCast;
}

obj *hero_worn(objslot slot) { return which_armor(&youmonst, slot); }

// The petrifying touch: true when the hero turned to stone.
bool touched_stone(const monst *mon, int aatyp)
{
    const char *name = mon->data->mname;
    // The mask tells which slots would guard this attack, and 0 means that nothing can. A touch
    // made by casting counts as gloves, so either gloves or a wielded weapon prevents it, while
    // empty bare hands give the "punching" reason.
    const long protector = aatyp == AtCast ? reason_bit(os_armg) : attk_protection(aatyp);
    const char *reason = nullptr;
    if (protector == 0)
        reason = "attacking %s directly";
    else if (protector == reason_bit(os_armh) && !hero_worn(os_armh))
        reason = "headbutting %s with no helmet";
    else if (protector == reason_bit(os_armg) && !hero_worn(os_armg) && !hero_worn(os_wep))
        reason = "punching %s barehanded";
    else if (protector == (reason_bit(os_armc) | reason_bit(os_armg)) &&
             (!hero_worn(os_armc) || !hero_worn(os_armg)))
        reason = hero_worn(os_armc) ? "hugging %s without gloves" : "hugging %s without a cloak";
    else if (protector == reason_bit(os_armf) && !hero_worn(os_armf))
        reason = "kicking %s barefoot";
    // No reason found means the guarding slot is covered or the mask matches none of the cases. A
    // hug needs both cloak and gloves; with both missing, the cloak is named.
    if (!reason)
        return false;
    instapetrify(killer_msg(STONING, msgprintf(reason, an(name))));
    // True even if instapetrify returns with the hero still in play, so passive reports 2 and no
    // further effect follows.
    return true;
}

// The erosion type given here applies to boots only. For a weapon blow passive_obj chooses the
// item and derives the type again from the slot.
void erode_struck(monst *mon, int aatyp, erode_type type, const attack *slot)
{
    if (aatyp == AtKick) {
        if (obj *boots = hero_worn(os_armf))
            erode_obj(boots, xname(boots), type, true, true);
    } else if (weapon_blow(aatyp)) {
        passive_obj(mon, nullptr, slot);
    }
}

// The defender's name as the hero perceived it where it stood: a defender the blow killed has
// left the hero's senses along with the map before its defence answers.
const char *defender_name(const monst *mon)
{
    if (!mon->deadmonster)
        return mon_nam(mon);
    // Only the copy is marked alive, so the name can be formed while the real monster stays dead
    // for the rest of the code.
    monst as_it_stood = *mon;
    as_it_stood.deadmonster = 0;
    return mon_nam(&as_it_stood);
}

// Part one: effects whether or not the defender survived; true when the hero was petrified.
bool contact_effects(monst *mon, const attack *slot, int tmp, bool mhit, int aatyp)
{
    switch (slot->adtyp) {
    case AdMagicMissile:
        // This defence does not look at mhit, so a missed blow is answered as well.
        if (hero_has(ANTIMAGIC)) {
            shieldeff(u.ux, u.uy);
            pline(msgc_playerimmune, "A hail of magic missiles narrowly misses you!");
        } else {
            pline(combat_msgc(mon, &youmonst, cr_hit),
                  "You are hit by magic missiles appearing from thin air!");
            mdamageu(mon, tmp);
        }
        return false;
    case AdAcid:
        // Half of the connecting blows splash the hero. Resistance stops the damage but not the
        // armour roll below, which succeeds once in 30 splashes, or once in 60 hits.
        if (mhit && rn2(2)) {
            const bool resists = hero_has(ACID_RES);
            const msg_channel msgc = combat_msgc(mon, &youmonst, resists ? cr_miss : cr_hit);
            if (hero_blind() || !flags.verbose)
                pline(msgc, "You are splashed!");
            else
                pline(msgc, "You are splashed by %s acid!", s_suffix(defender_name(mon)));
            if (!resists)
                mdamageu(mon, tmp);
            if (!rn2(30))
                hurtarmor(&youmonst, ERODE_CORRODE);
        }
        // The striking item is exposed whether or not the hero was splashed. Boots roll one in six
        // here, and a weapon gets the same odds inside passive_obj.
        if (mhit) {
            if (aatyp == AtKick) {
                if (obj *boots = hero_worn(os_armf); boots && !rn2(6))
                    erode_obj(boots, xname(boots), ERODE_CORRODE, true, true);
            } else if (weapon_blow(aatyp)) {
                passive_obj(mon, nullptr, slot);
            }
        }
        exercise(A_STR, false);
        return false;
    case AdLevelDrain:
        if (mhit && !mon->mcan && !hero_has(DRAIN_RES))
            losexp(msgprintf("drained of life by attacking %s", an(mon->data->mname)), false);
        return false;
    case AdStone:
        return mhit && touched_stone(mon, aatyp);
    case AdRust:
    case AdCorrode:
        // passive_obj tests for cancellation itself, but the boots of a kick are eroded without
        // it, so the test is needed here.
        if (mhit && !mon->mcan)
            erode_struck(mon, aatyp, slot->adtyp == AdRust ? ERODE_RUST : ERODE_CORRODE, slot);
        return false;
    case AdDisenchant:
        // Cancellation is not tested at this point because passive_obj does so for this damage
        // type.
        if (mhit) {
            if (aatyp == AtKick)
                passive_obj(mon, hero_worn(os_armf), slot);
            else if (weapon_blow(aatyp))
                passive_obj(mon, nullptr, slot);
        }
        return false;
    default:
        return false;
    }
}

// The defender and the hero change places.
void displace_hero(monst *mon)
{
    // The name is taken before the swap, since the hero may perceive the monster differently from
    // the new square.
    const char *name = Monnam(mon);
    const xchar mx = mon->mx, my = mon->my, ox = u.ux, oy = u.uy;
    mon->mtrapped = 0;
    // The monster's old map entry is emptied before the hero moves in, and place_monster fills the
    // new one. All four coordinates were saved first because these calls change the positions they
    // came from.
    mon->dlevel->monsters[mx][my] = nullptr;
    u.ux0 = ox;
    u.uy0 = oy;
    u_on_newpos(mx, my);
    place_monster(mon, ox, oy);
    newsym(ox, oy);
    newsym(mx, my);
    pline_once(combat_msgc(mon, &youmonst, cr_hit), "%s displaces you!", name);
}

// Part two: a living, uncancelled defender answers two times in three.
void living_effects(monst *mon, const attack *slot, int tmp)
{
    // The distance is squared: a diagonal neighbour gives 1 + 1 = 2, a knight's move 1 + 4 = 5.
    // Only heat and cold ask for it, so a blow from farther off escapes them.
    const bool adjacent = dist2(mon->mx, mon->my, u.ux, u.uy) <= 2;
    const auto say = [mon](combatresult cr, const char *text) {
        pline(combat_msgc(mon, &youmonst, cr), "%s", text);
    };
    switch (slot->adtyp) {
    case AdFire:
        if (!adjacent)
            return;
        if (hero_has(FIRE_RES)) {
            shieldeff(u.ux, u.uy);
            say(cr_miss, "You feel mildly warm.");
            ugolemeffects(AdFire, tmp);
        } else {
            say(cr_hit, "You are suddenly very hot!");
            mdamageu(mon, tmp);
        }
        return;
    case AdCold:
        if (!adjacent)
            return;
        if (hero_has(COLD_RES)) {
            shieldeff(u.ux, u.uy);
            say(cr_miss, "You feel a mild chill.");
            ugolemeffects(AdCold, tmp);
            return;
        }
        say(cr_hit, "You are suddenly very cold!");
        mdamageu(mon, tmp);
        // Cold that hurts the hero feeds the defender half the roll, rounded down: 9 gives 4. The
        // maximum rises with it if needed, and above 8 * (level + 1), 32 at level 3, the monster
        // splits. A resistant hero has already returned, so no growth follows.
        mon->mhp += tmp / 2;
        mon->mhpmax = std::max(mon->mhpmax, mon->mhp);
        if (mon->mhpmax > 8 * (mon->m_lev + 1))
            split_mon(mon, &youmonst);
        return;
    case AdElectricity:
        if (hero_has(SHOCK_RES)) {
            shieldeff(u.ux, u.uy);
            say(cr_miss, "You feel a mild tingle.");
            ugolemeffects(AdElectricity, tmp);
        } else {
            say(cr_hit, "You are jolted with electricity!");
            mdamageu(mon, tmp);
        }
        return;
    case AdStun:
        // A hero already stunned is left alone, so repeated blows do not lengthen the stun.
        if (!hero_is_stunned())
            make_stunned(tmp, true);
        return;
    case AdParalyse:
        if (hero_has(FREE_ACTION)) {
            say(cr_miss, "You momentarily stiffen.");
            return;
        }
        pline(msgc_statusbad, "You are frozen by %s!", mon_nam(mon));
        helpless(tmp, hr_paralyzed, "frozen by attacking a monster", nullptr);
        exercise(A_DEX, false);
        return;
    case AdStinkingCloud:
        pline(msgc_levelsound, "%s %s oozes a foul stench.", s_suffix(Monnam(mon)),
              mbodypart(mon, 21));
        // The cloud starts on the hero's square and takes the slot's two numbers directly; the
        // rolled tmp plays no part.
        create_gas_cloud(level, u.ux, u.uy, slot->damn, slot->damd);
        return;
    case AdDisplace:
        displace_hero(mon);
        return;
    default:
        return;
    }
}

}  // namespace

const attack *passive_attack(const permonst *ptr)
{
    // The first match wins, so a second passive slot would be ignored. The pointer refers into the
    // species table and is not the caller's to free.
    for (const attack &a : ptr->mattk)
        if (a.aatyp == AtNone)
            return &a;
    return nullptr;
}

int passive(monst *mon, bool mhit, int malive, int aatyp)
{
    // The result is 1 when either flag is set, not a sum; petrification replaces it with 2.
    const int result = (malive ? 1 : 0) | (mhit ? 1 : 0);
    const attack *slot = passive_attack(mon->data);
    if (!slot)
        return result;
    // A slot without a dice count scales with level: level 2 and damd 6 roll 3d6. With both
    // numbers zero the amount stays 0.
    int tmp = 0;
    if (slot->damn)
        tmp = dice(slot->damn, slot->damd);
    else if (slot->damd)
        tmp = dice(mon->m_lev + 1, slot->damd);
    if (contact_effects(mon, slot, tmp, mhit, aatyp))
        return 2;
    // A missed blow is answered too, since mhit is not tested. Damage types numbered from AdWebs
    // upwards skip this part.
    if (malive && !mon->mcan && slot->adtyp < AdWebs && rn2(3))
        living_effects(mon, slot, tmp);
    return result;
}

void passive_obj(monst *mon, obj *obj, const attack *mattk)
{
    if (!mattk)
        mattk = passive_attack(mon->data);
    if (!mattk)
        return;
    if (!obj) {
        obj = which_armor(&youmonst, os_wep);
        // When fighting with two weapons, each has an even chance of being the one exposed.
        if (u.twoweap && which_armor(&youmonst, os_swapwep) && !rn2(2))
            obj = which_armor(&youmonst, os_swapwep);
        // Empty hands offer the gloves to disenchantment only; for acid, rust or corrosion there
        // is then nothing to damage.
        if (!obj && mattk->adtyp == AdDisenchant)
            obj = which_armor(&youmonst, os_armg);
    }
    if (!obj)
        return;
    switch (mattk->adtyp) {
    case AdAcid:
        if (!rn2(6))
            erode_obj(obj, nullptr, ERODE_CORRODE, true, true);
        break;
    case AdRust:
        if (!mon->mcan)
            erode_obj(obj, nullptr, ERODE_RUST, true, true);
        break;
    case AdCorrode:
        if (!mon->mcan)
            erode_obj(obj, nullptr, ERODE_CORRODE, true, true);
        break;
    case AdDisenchant:
        // drain_item does the work inside the condition, so the tests after it limit only the
        // message. Moved in front, they would spare missiles lying on the floor. The player is
        // told only about carried armour or items whose state is known.
        if (!mon->mcan && drain_item(obj) && obj->where == OBJ_INVENT &&
            (obj->oclass == OCLASS_ARMOR || obj->known))
            pline(msgc_itemloss, "Your %s less effective.", aobjnam(obj, "seem"));
        break;
    default:
        break;
    }
    // Missiles passed in by drop_throw lie on the floor and need no inventory refresh.
    if (obj->where == OBJ_INVENT)
        update_inventory();
}
