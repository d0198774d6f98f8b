// What a ray does to the creature it hits: the damage by element against a monster and
// against the hero, with the resistances, the items the element destroys, and the deaths
// and disintegrations it causes.

#include "zap.h"

#include "artifact.h"
#include "attrib.h"
#include "combat_msg.h"
#include "display_effects.h"
#include "do_wear.h"
#include "end.h"
#include "erosion.h"
#include "exper.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_wounds.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "sleep_mon.h"
#include "steal_inv.h"
#include "timeout_effects.h"
#include "turnloop.h"
#include "weapon_mon.h"
#include "worn.h"
#include "zap_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int disintegrated = 1000;

bool is_rider(const permonst *ptr)
{
    return ptr == &mons[PM_DEATH] || ptr == &mons[PM_PESTILENCE] || ptr == &mons[PM_FAMINE];
}

msg_channel immune_channel(const monst *mon, int type)
{
    if (mon->mtame)
        return msgc_petneutral;
    return type >= 10 && type < 20 ? msgc_combatimmune : msgc_monneutral;
}

msg_channel weaker_channel(const monst *mon, int type)
{
    if (mon->mtame)
        return msgc_petcombatbad;
    if (type >= 10 && type < 20)
        return msgc_combatgood;
    return type >= 0 ? msgc_moncombatbad : msgc_monneutral;
}

// The death ray (or disintegration breath) on a monster; the damage.
int death_on_monster(monst *mon, int type, obj **item, int raylevel)
{
    const bool sensed = zap_senses(mon);
    if (std::abs(type) != 24) {
        if (mon->data == &mons[PM_DEATH]) {
            mon->mhpmax += mon->mhpmax / 2;
            if (mon->mhpmax > 999)
                mon->mhpmax = 999;
            mon->mhp = mon->mhpmax;
            return 0;
        }
        const bool resistant = deathless_form(mon->data) || resists_magm(mon);
        if (resistant && !(raylevel >= 4 && !resists_drli(mon))) {
            if (sensed) {
                pline(immune_channel(mon, type), "%s unaffected.", M_verbs(mon, "seem"));
                shieldeff(mon->mx, mon->my);
            }
            return 0;
        }
        if (raylevel == 1 || resistant) {
            if (!resistant && resists_drli(mon)) {
                if (sensed) {
                    pline(immune_channel(mon, type), "%s isn't affected.", Monnam(mon));
                    shieldeff(mon->mx, mon->my);
                }
                return 0;
            }
            if (sensed)
                pline(weaker_channel(mon, type), "%s suddenly seems weaker!", Monnam(mon));
            int damage = dice(2, 6);
            // The weak ray's cap may spare the monster: it keeps a maximum of at least 1 and
            // no more hit points than its maximum, or its next healing would leave it none.
            mon->mhpmax = std::max(1, mon->mhpmax - damage);
            mon->mhp = std::min(mon->mhp, mon->mhpmax);
            if (mon->m_lev == 0)
                damage = mon->mhp;
            else
                mon->m_lev--;
            return damage;
        }
        return mon->mhp + 1;
    }
    if (mon->misc_worn_check & reason_bit(os_arms)) {
        *item = which_armor(mon, os_arms);
        return 0;
    }
    if (mon->misc_worn_check & reason_bit(os_arm)) {
        *item = which_armor(mon, os_arm);
        return 0;
    }
    if (mon->data->mresists & MR_DISINT) {
        if (sensed)
            shieldeff(mon->mx, mon->my);
        return 0;
    }
    return disintegrated;
}

// The element's damage to a monster before the hero's resistance roll and the caps.
int element_on_monster(monst *mon, int type, int nd, obj **item, int raylevel)
{
    const bool sensed = zap_senses(mon);
    const uint16_t resists = mon->mintrinsics;
    auto shield = [&](bool resisted) {
        if (resisted && sensed)
            shieldeff(mon->mx, mon->my);
        return resisted;
    };
    switch (std::abs(type) % 10) {
    case 0:
        if (resists_magm(mon)) {
            if (sensed)
                shieldeff(mon->mx, mon->my);
            if (raylevel < 4) {
                pline(immune_channel(mon, type), "The missiles bounce off!");
                return 0;
            }
            pline(immune_channel(mon, type), "Some of the missiles bounce off!");
            return dice(nd / 2, 6);
        }
        return dice(nd, 6);
    case 1: {
        if (shield(resists & MR_FIRE))
            return 0;
        int damage = dice(nd, 6) + ((resists & MR_COLD) ? 7 : 0);
        if (burnarmor(mon)) {
            if (!rn2(3))
                destroy_mitem(mon, OCLASS_POTION, AdFire);
            if (!rn2(3))
                destroy_mitem(mon, OCLASS_SCROLL, AdFire);
            if (!rn2(5))
                destroy_mitem(mon, OCLASS_SPELLBOOK, AdFire);
        }
        return damage;
    }
    case 2: {
        if (shield(resists & MR_COLD))
            return 0;
        int damage = dice(nd, 6);
        if (resists & MR_FIRE)
            damage += dice(nd, 3);
        if (!rn2(3))
            destroy_mitem(mon, OCLASS_POTION, AdCold);
        return damage;
    }
    case 3:
        sleep_monst(mon, dice(nd, 6), type == 3 ? OCLASS_WAND : 0);
        return 0;
    case 4:
        return death_on_monster(mon, type, item, raylevel);
    case 5: {
        if (shield(resists & MR_ELEC))
            return 0;
        const int damage = dice(nd, 6);
        if (!resists_blnd(mon) && !(type >= 0 && u.uswallow && mon == u.ustuck)) {
            const int blinded = mon->mblinded + rnd(50);
            mon->mcansee = 0;
            mon->mblinded = uint8_t(blinded > 127 ? 127 : blinded);
        }
        if (!rn2(3))
            destroy_mitem(mon, OCLASS_WAND, AdElectricity);
        if (!rn2(3))
            destroy_mitem(mon, OCLASS_RING, AdElectricity);
        return damage;
    }
    case 6:
        return shield(resists & MR_POISON) ? 0 : dice(nd, 6);
    default: {
        if (shield(resists & MR_ACID))
            return 0;
        const int damage = dice(nd, 6);
        if (!rn2(6) && mon->mw)
            acid_damage(mon->mw);
        if (!rn2(6))
            hurtarmor(mon, ERODE_CORRODE);
        return damage;
    }
    }
}

int cap_for_weak_ray(int damage, int maxhp)
{
    if (damage > maxhp * 40 / 100)
        return (maxhp * 40 + 1) / 100;
    return damage;
}

// A disintegration that took the monster: its pack goes with it, then the monster.
void disintegrate_monster(monst *mon, int type)
{
    const obj *saver = mlifesaver(mon);
    if (zap_senses(mon)) {
        if (saver)
            hit(flash_name(type), mon, "!", type >= 0 ? &youmonst : nullptr);
        else
            pline(mon->mtame ? msgc_petfatal : type >= 0 ? msgc_kill : msgc_monneutral,
                  "%s is disintegrated!", Monnam(mon));
    }
    for (obj *o = mon->minvent, *next; o; o = next) {
        next = o->nobj;
        if (item_provides_extrinsic(o, DISINT_RES, nullptr) || obj_resists(o, 5, 50) ||
            o->otyp == urole.questarti || o == saver)
            continue;
        if (o == mon->mw)
            mwepgone(mon);  // a survivor chooses again; nothing may hold what is gone
        mon_unwear(mon, o);
        obj_extract_self(o);
        obfree(o, nullptr);  // lets go of every reference to it, the hero's meal among them
    }
    if (type < 0)
        monkilled(nullptr, mon, nullptr, -242);
    else
        xkilled(mon, 2);
}

}  // namespace

bool deathless_form(const permonst *ptr)
{
    return ptr->mlet == McGolem || (ptr->mflags2 & (FlUndead | FlDemon)) ||
           ptr->mlet == McVortex || ptr == &mons[PM_MANES];
}

int zap_hit_mon(monst *mon, int type, int nd, obj **item, int raylevel)
{
    *item = nullptr;
    int damage = element_on_monster(mon, type, nd, item, raylevel);
    if (std::abs(type) % 10 == 4 && damage == mon->mhp + 1 && std::abs(type) != 24)
        return damage;  // a death ray kills outright, past every cap
    if (damage == disintegrated)
        return damage;
    const bool spell = type >= 10 && type < 20;
    if (spell && damage > 0)
        damage += spell_damage_bonus();
    if (spell && urole.malenum == PM_KNIGHT && carrying_questart())
        damage *= 2;
    if (type >= 0 && damage > 0 &&
        resist(mon, type < 10 ? OCLASS_WAND : 0, 0, false))
        damage /= 2;
    if (damage < 0)
        damage = 0;
    if (raylevel == 1)
        damage = cap_for_weak_ray(damage, mon->mhpmax);
    mon->mhp -= damage;
    return damage;
}

bool ray_damage_outcome(monst *mon, int type, int damage, obj *item, const char *name)
{
    monst *attacker = type >= 0 ? &youmonst : nullptr;
    const bool sensed = zap_senses(mon);
    if (std::abs(type) % 10 == 4 && mon->data == &mons[PM_DEATH] && std::abs(type) != 24) {
        if (sensed) {
            hit(name, mon, ".", attacker);
            pline(type >= 0 ? msgc_combatimmune : msgc_levelwarning, "%s absorbs the deadly %s!",
                  Monnam(mon), "ray");
            pline_implied(msgc_hint, "It seems even stronger than before.");
        }
        return true;
    }
    if (std::abs(type) == 24 && is_rider(mon->data)) {
        if (sensed) {
            hit(name, mon, ".", attacker);
            pline_implied(type >= 0 ? msgc_combatgood : msgc_monneutral, "%s disintegrates.",
                          Monnam(mon));
            pline(msgc_levelwarning, "%s body reintegrates before your %s!",
                  s_suffix(Monnam(mon)), "eyes");
        }
        mon->mhp = mon->mhpmax;
        return true;
    }
    if (damage == disintegrated) {
        disintegrate_monster(mon, type);
        return false;
    }
    if (mon->mhp < 1) {
        if (type < 0)
            monkilled(nullptr, mon, name, 242);
        else
            killed(mon);
        return false;
    }
    if (!item) {
        hit(name, mon, exclam(damage), attacker);
        wounds_message(mon);
        return false;
    }
    pline(type >= 0 ? msgc_combatgood : mon->mtame ? msgc_itemloss : msgc_monneutral,
          "%s %s is disintegrated!", s_suffix(Monnam(mon)), distant_name(item, xname));
    if (!item_provides_extrinsic(item, DISINT_RES, nullptr))
        m_useup(mon, item);
    return false;
}
