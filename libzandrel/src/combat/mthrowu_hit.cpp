// Flying objects arriving: a missile reaching the hero or a monster, a missile coming to rest
// on the floor, iron bars that stop what flies at them, and one item of a monster's stack
// used up.

#include "dothrow_internal.h"
#include "mon_react.h"
#include "mthrowu.h"

#include <algorithm>

#include "attrib.h"
#include "checkpoint.h"
#include "combat_msg.h"
#include "display.h"
#include "do_drop.h"
#include "dothrow.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "passive.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// A flying object's end is settled here in stages. For a monster, ohitmon rolls to hit, lets
// missile_extras raise the damage, subtracts it, settles death or blindness, and then usually
// hands the object to drop_throw. For the hero, thitu deals the damage and leaves the object to
// its caller. Both ohitmon and its messages work from bhitpos, so the flight must set that square
// first. Once drop_throw returns 1, or hits_bars clears the pointer, the object must not be used
// again.
constexpr unsigned spotted_senses = 0x5003ff;

bool resists(const monst *mon, uint8_t bit) { return (mon->data->mresists & bit) || (mon->mintrinsics & bit); }

bool is_silver(const obj *o) { return objects[o->otyp].oc_material == MAT_SILVER; }

// The name of a missile reaching the hero, and its killer text.
const char *missile_name(obj *otmp, const char *name, const char *&killer)
{
    // A given name wins over the object, which may then be null; the same text serves as message
    // and killer.
    if (name) {
        killer = an(name);
        return killer;
    }
    killer = killer_xname(otmp);
    const char *text = otmp->quan == 1 ? mshot_xname(otmp) : doname(otmp);
    if (obj_is_pname(otmp))
        return the(text);
    // A single item gets its article here, while the doname text of a stack is used as it stands.
    return otmp->quan == 1 ? an(text) : text;
}

// Picks the verb of the death message. A monster the hero does not sense also counts as destroyed,
// so a kill reported only through spoil_unseen reads "destroyed" whatever its species.
bool destroyed_kind(const monst *mon)
{
    const permonst *ptr = mon->data;
    return ptr->mlet == McGolem || ptr == &mons[PM_MANES] || ptr->mlet == McVortex ||
           (ptr->mflags2 & FlUndead) || !(msensem(&youmonst, mon) & spotted_senses);
}

// Steps 6 to 8 of ohitmon: poison, silver and acid; the damage may grow.
void missile_extras(monst *mtmp, obj *otmp, monst *magr, bool vis, bool spoil_unseen, int &dam)
{
    // On a shot missile otrapped marks poison. A monster without resistance takes 1 to 6 extra
    // points in 29 cases of 30.
    if (is_shot(otmp) && otmp->otrapped) {
        if (resists(mtmp, MR_POISON)) {
            if (vis)
                pline(combat_msgc(magr, mtmp, cr_immune), "The poison doesn't seem to affect %s.",
                      mon_nam(mtmp));
        } else if (rn2(30)) {
            dam += rnd(6);
        } else {
            if (vis)
                pline(combat_msgc(magr, mtmp, cr_kill), "The poison was deadly...");
            // Setting the damage to the current hit points makes the later subtraction land on
            // exactly 0, which ohitmon treats as death.
            dam = mtmp->mhp;
        }
    }
    // Silver and acid only produce messages here; dam is left alone. Acid against a resistant
    // monster was already set to 0 in ohitmon.
    if (is_silver(otmp) && hates_silver(mtmp->data)) {
        if (vis)
            pline(combat_msgc(magr, mtmp, cr_hit), "The silver sears %s flesh!",
                  s_suffix(mon_nam(mtmp)));
        else if (spoil_unseen)
            pline(combat_msgc(magr, mtmp, cr_hit), "Its flesh is seared!");
    }
    if (otmp->otyp == ACID_VENOM && cansee(mtmp->mx, mtmp->my)) {
        if (resists(mtmp, MR_ACID)) {
            if (vis || spoil_unseen)
                pline(combat_msgc(magr, mtmp, cr_immune), "%s is unaffected.", Monnam(mtmp));
        } else if (vis) {
            pline(combat_msgc(magr, mtmp, cr_hit), "The acid burns %s!", mon_nam(mtmp));
        } else if (spoil_unseen) {
            pline(combat_msgc(magr, mtmp, cr_hit), "It is burned!");
        }
    }
}

void missile_kills(monst *mtmp, obj *otmp, monst *magr, bool vis, bool spoil_unseen, int range)
{
    if (vis || spoil_unseen)
        pline(combat_msgc(magr, mtmp, cr_kill), "%s is %s!", Monnam(mtmp),
              destroyed_kind(mtmp) ? "destroyed" : "killed");
    // While monsters move, the death is nobody's credit. On the hero's turn xkilled is used,
    // except for an untrapped boulder arriving with a negative range. The object is not freed
    // here, as ohitmon still has to land it.
    if (flags.mon_moving)
        mondied(mtmp);
    else if (otmp->otyp == BOULDER && range < 0 && !otmp->otrapped)
        mondied(mtmp);  // a rolling boulder nobody set off kills without credit
    else
        xkilled(mtmp, 0);
}

// Step 11 of ohitmon: vampire blood drains the monster.
void blood_drains(monst *mtmp, bool vis)
{
    // The loss runs from 2 to 12: rolls of 3 and 4 give 3 + 2 + 4 = 9. It comes off both the
    // maximum and the current hit points.
    const int loss = rn2(6) + 2 + rn2(6);
    if (vis)
        pline(mtmp->mtame ? msgc_petcombatbad : msgc_monneutral, "%s suddenly seems weaker!",
              Monnam(mtmp));
    mtmp->mhpmax -= loss;
    mtmp->mhp -= loss;
    // A monster at level 0 has no level left to lose, so it dies even with hit points remaining.
    if (mtmp->mhp <= 0 || mtmp->mhpmax <= 0 || mtmp->m_lev == 0) {
        if (vis)
            pline(mtmp->mtame ? msgc_petfatal : msgc_monneutral, "%s dies!", Monnam(mtmp));
        xkilled(mtmp, 0);
    } else {
        mtmp->m_lev--;
    }
}

bool bars_stop(const obj *otmp)
{
    const int otyp = otmp->otyp;
    // The meaning of oc_subtyp depends on the class: a skill for weapons, a slot for armour. The
    // value is used as a skill only in the weapon case.
    const int skill = objects[otyp].oc_subtyp;
    switch (otmp->oclass) {
    case OCLASS_WEAPON:
        return !(skill == -22 || skill == -24 || skill == -25 || skill == -26 || otyp == KNIFE ||
                 skill == 18 || skill == 19);
    case OCLASS_ARMOR: return objects[otyp].oc_subtyp != arm_gloves;
    case OCLASS_TOOL:
        return otyp != SKELETON_KEY && otyp != LOCK_PICK && otyp != CREDIT_CARD &&
               otyp != TALLOW_CANDLE && otyp != WAX_CANDLE && otyp != LENSES &&
               otyp != TIN_WHISTLE && otyp != MAGIC_WHISTLE;
    case OCLASS_FOOD:
        // corpsenm is read only once the item is known to be a corpse, and likewise for statues
        // below. A tiny corpse passes between the bars, a larger one does not.
        return otyp == MEAT_STICK || otyp == HUGE_CHUNK_OF_MEAT ||
               (otyp == CORPSE && mons[otmp->corpsenm].msize > MzTiny);
    case OCLASS_SPELLBOOK:
    case OCLASS_WAND:
    case OCLASS_BALL:
    case OCLASS_CHAIN: return true;
    case OCLASS_LARGE_STONE:
        return !(otyp == STATUE && mons[otmp->corpsenm].msize == MzTiny);
    // Classes not listed, such as potions, gems and coins, fly through unless the caller of
    // hits_bars forces a hit.
    default: return false;
    }
}

}  // namespace

int thitu(int tlev, int dam, obj *otmp, const char *name)
{
    if (!otmp && !name)
        panic("thitu: name & obj both null?");
    const char *killer = nullptr;
    const char *text = missile_name(otmp, name, killer);
    const bool plain = hero_has(BLINDED) || !flags.verbose;
    // Low armour class protects. With tlev 8 and armour class 4 the sum is 12, so rolls of 12 to
    // 20 miss and 1 to 11 hit. A sum above 20 cannot miss, and one of 1 or less cannot hit.
    if (tlev + get_player_ac() <= rnd(20)) {
        if (plain)
            pline(msgc_nonmongood, "It misses.");
        else
            pline(msgc_nonmongood, "You are almost hit by %s.", text);
        return 0;
    }
    if (plain) {
        pline(msgc_nonmonbad, "You are hit!");
    } else if (hero_has(HALLUC) && otmp && otmp->oclass == OCLASS_GEM) {
        pline(msgc_playerimmune, "You are already stoned.");
        // Returns 0, so the caller sees a miss and no damage is dealt.
        return 0;
    } else {
        pline(msgc_nonmonbad, "You are hit by %s%s", text, exclam(dam));
    }
    // The extra 1 to 20 points come after the hit message, whose punctuation therefore reflects
    // the base damage. A missile known only by name has no material to check.
    if (otmp && is_silver(otmp) && hates_silver(youmonst.data)) {
        dam += rnd(20);
        pline(msgc_statusbad, "The silver sears your flesh!");
        exercise(A_CON, false);
    }
    if (otmp && otmp->otyp == ACID_VENOM) {
        if (hero_has(ACID_RES)) {
            pline(msgc_playerimmune, "It doesn't seem to hurt you.");
            // Still a hit for the caller, although resistance skips the hit point loss entirely.
            return 1;
        }
        pline(msgc_statusbad, "It burns!");
    }
    if (hero_has(HALF_PHDAM))
        dam = (dam + 1) / 2;
    losehp(dam, killer_msg(DIED, killer));
    exercise(A_STR, false);
    return 1;
}

int ohitmon(monst *mtmp, obj *otmp, monst *magr, int range, bool spoil_unseen)
{
    // Visibility is judged at the flight's square, not the monster's own position, which can
    // differ for a long worm.
    const bool vis = isok_position(bhitpos.x, bhitpos.y) && cansee(bhitpos.x, bhitpos.y);
    const bool disguised = mtmp->m_ap_type != 0 && mtmp->m_ap_type != 3;
    // The roll is 0 to 19 and must stay below the target. Armour class 6 with an adjustment of 1
    // gives 5 + 6 + 1 = 12, so 0 to 11 hit.
    if (rn2(20) >= 5 + find_mac(mtmp) + omon_adj(mtmp, otmp, false)) {
        // A miss against a disguised monster prints nothing, which would otherwise give the
        // disguise away.
        if (!disguised) {
            if (vis)
                miss(distant_name(otmp, mshot_xname), mtmp, magr);
            else if (spoil_unseen)
                pline(combat_msgc(magr, mtmp, cr_miss), "It is missed.");
        }
        // With range left the missile flies on and must not land. Otherwise it comes down here,
        // except a polearm, which was thrust and not thrown.
        if (range > 0)
            return 0;
        if (!wields_as(otmp, skill_polearm))
            drop_throw(otmp, false, bhitpos.x, bhitpos.y);
        return 1;
    }
    if (otmp->oclass == OCLASS_POTION) {
        if (disguised)
            seemimic(mtmp);
        mtmp->msleeping = 0;
        if (vis)
            otmp->dknown = 1;
        // potionhit takes over the potion, so neither the damage nor the landing code below may
        // run on it.
        potionhit(mtmp, otmp, nullptr);
        return 1;
    }
    int dam = dmgval(otmp, mtmp);
    if ((otmp->otyp == ACID_VENOM && resists(mtmp, MR_ACID)) ||
        (otmp->otyp == VAMPIRE_BLOOD && resists_drli(mtmp)))
        dam = 0;
    // The disguise ends now, but the constant keeps its old value, so the ordinary hit message
    // below stays suppressed.
    if (disguised)
        seemimic(mtmp);
    mtmp->msleeping = 0;
    if (!disguised) {
        if (vis)
            hit(distant_name(otmp, mshot_xname), mtmp, exclam(dam), magr);
        else if (spoil_unseen)
            pline(combat_msgc(magr, mtmp, cr_hit), "%s is hit%s", Monnam(mtmp), exclam(dam));
    }
    missile_extras(mtmp, otmp, magr, vis, spoil_unseen, dam);
    mtmp->mhp -= dam;
    if (mtmp->mhp <= 0) {
        missile_kills(mtmp, otmp, magr, vis, spoil_unseen, range);
    } else {
        if (can_blnd(nullptr, mtmp, otmp->otyp == BLINDING_VENOM ? AtSpit : AtWeapon, otmp)) {
            if (vis && mtmp->mcansee)
                pline(combat_msgc(magr, mtmp, cr_hit), "%s is blinded by %s.", Monnam(mtmp),
                      the(xname(otmp)));
            mtmp->mcansee = 0;
            // Each hit adds 21 to 45 turns to the blindness already present, capped at 127: 100 +
            // 45 is stored as 127.
            mtmp->mblinded = uint8_t(std::min(mtmp->mblinded + rnd(25) + 20, 127));
        }
        if (otmp->otyp == VAMPIRE_BLOOD && !resists_drli(mtmp)) {
            blood_drains(mtmp, vis);
            // The blood is consumed by the draining, so it is freed instead of landing. The
            // monster may be dead by now and is not touched again.
            obfree(otmp, nullptr);
            return 1;
        }
    }
    if (wields_as(otmp, skill_polearm))
        return 1;
    const int gone = drop_throw(otmp, true, bhitpos.x, bhitpos.y);
    // The boulder was put down so that landing effects could claim it. If it is still there, it is
    // lifted off the floor and 0 lets the caller go on rolling it.
    if (!gone && range == -1) {
        // A rolling boulder keeps rolling: the square shows again what stays on it.
        obj_extract_self(otmp);
        newsym(bhitpos.x, bhitpos.y);
        return 0;
    }
    return 1;
}

// The order matters: breaking, being used up, and being carried off or altered by the terrain are
// each tried before the object joins the floor. Every return of 1 means the caller has lost it.
int drop_throw(obj *otmp, bool ohit, int x, int y)
{
    if (breaks(otmp, xchar(x), xchar(y)))
        return 1;
    // Two in three shot missiles or rocks that hit are used up; those that missed skip this roll.
    if (ohit && ((is_shot(otmp)) || otmp->otyp == ROCK) && rn2(3)) {
        obfree(otmp, nullptr);
        return 1;
    }
    monst *there = level->monsters[x][y];
    if (const trap *t = t_at(level, x, y);
        there && there->mtrapped && t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT)) {
        obfree(otmp, nullptr);
        return 1;
    }
    if (ship_object(otmp, xchar(x), xchar(y), false))
        return 1;
    if (flooreffects(otmp, x, y, "fall"))
        return 1;
    place_object(otmp, level, x, y);
    // Only a hit exposes the missile to the passive defence of whoever stands here now. This comes
    // before stacking, so the missile is affected before it can join a pile.
    if (ohit) {
        if (there)
            passive_obj(there, otmp, nullptr);
        else if (x == u.ux && y == u.uy)
            passive_obj(&youmonst, otmp, nullptr);
    }
    stackobj(otmp);
    // The flight's symbol is erased on the square before this one, and a missile that
    // slipped never flew: the square is drawn here, or the hero's memory learns of the
    // missile only when the square is next drawn.
    newsym(x, y);
    return 0;
}

bool hits_bars(obj **obj_p, int x, int y, int always_hit, int whodidit)
{
    obj *otmp = *obj_p;
    if (!always_hit && !bars_stop(otmp))
        return false;
    // With whodidit at -1 nothing breaks. Otherwise a broken object is reported by clearing the
    // caller's pointer, and the result is still true because the bars stopped it.
    if (whodidit != -1 && (whodidit ? hero_breaks(otmp, xchar(x), xchar(y), false)
                                    : breaks(otmp, xchar(x), xchar(y)))) {
        *obj_p = nullptr;
        return true;
    }
    const char *sound = otmp->otyp == BOULDER || otmp->otyp == HEAVY_IRON_BALL ? "Whang!"
                        : otmp->oclass == OCLASS_COIN ||
                                  objects[otmp->otyp].oc_material == MAT_SILVER ||
                                  objects[otmp->otyp].oc_material == MAT_GOLD
                            ? "Clink!"
                            : "Clonk!";
    pline(msgc_levelsound, "%s", sound);
    return true;
}

void m_useup(monst *mon, obj *otmp)
{
    if (otmp->quan > 1) {
        otmp->quan--;
        otmp->owt = weight(otmp);
        return;
    }
    // For the last item, the wielded pointer and the worn bits are cleared before the item is
    // freed, as both steps read it. A stale bit would claim worn equipment that no longer exists.
    obj_extract_self(otmp);
    if (mon->mw == otmp)
        possibly_unwield(mon, false);
    if (otmp->owornmask) {
        mon->misc_worn_check &= ~otmp->owornmask;
        update_mon_intrinsics(mon, otmp, false, false);
    }
    obfree(otmp, nullptr);
}
