// What the hero's thrown object does to the monster it reaches: the to-hit roll, gems caught
// by unicorns, the quest artifact caught by the leader, food for pets, potions, and whether
// a missile is used up by its hit.

#include "dothrow.h"

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "dog.h"
#include "dothrow_internal.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "invent.h"
#include "invent_internal.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "obj_types.h"
#include "objnam.h"
#include "passive.h"
#include "permonst.h"
#include "potion.h"
#include "quest_prog.h"
#include "quest_text.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "sp_lev_format.h"
#include "steal_inv.h"
#include "teleport.h"
#include "trap.h"
#include "uhitm.h"
#include "weapon.h"
#include "worm.h"
#include "worn.h"
#include "zap.h"

namespace {

// Resolves a thrown object reaching a monster. thitmonst works out the to-hit value, lets a
// unicorn or the quest leader catch what is meant for them, and only then rolls the die and hands
// over to the weapon, glove or general case. Throughout, 1 means that the object has been used up
// or has a new owner, the hero included, and the caller must leave it alone; 0 means that it still
// has to land. Shop bills are settled before an object is given away or freed.
constexpr int32_t waiting_strategy = 0x30000000;

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

bool hero_is_elf()
{
    // A changed hero counts by the current form, not by birth.
    return hero_is_polymorphed() ? (youmonst.data->mflagsr & FlElf) != 0
                                 : urace.malenum == PM_ELF;
}

int dex_adjustment()
{
    const int dex = acurr(A_DEX);
    // From 14 up, each point counts: 14 gives 0, 18 gives 4.
    return dex <= 3 ? -3 : dex <= 5 ? -2 : dex <= 7 ? -1 : dex <= 13 ? 0 : dex - 14;
}

int glove_adjustment()
{
    const obj *gloves = worn(os_armg);
    const obj *wep = worn(os_wep);
    // The wielded bow alone decides, whatever the thrown object is.
    if (!gloves || !wep || obj_skill(wep) != skill_bow)
        return 0;
    switch (gloves->otyp) {
    case LEATHER_GLOVES:
    case GAUNTLETS_OF_DEXTERITY: return 0;
    case GAUNTLETS_OF_FUMBLING: return -3;
    case GAUNTLETS_OF_POWER: return -2;
    default: impossible("Unknown type of gloves (%d)", gloves->otyp); return 0;
    }
}

// The base to-hit value of a throw at mon.
int throw_to_hit(monst *mon, obj *otmp, bool guaranteed)
{
    // Armour class is added as it stands: a lower one, meaning better armour, makes the monster
    // harder to hit.
    int tmp = -1 + u.uluck + u.moreluck + find_mac(mon) + u.uhitinc +
              (hero_is_polymorphed() ? youmonst.data->mlevel : u.ulevel);
    tmp += dex_adjustment();
    // An adjacent target gives 3 - 1 = 2, distance 3 gives 0, and from 7 squares on the penalty
    // stays at -4.
    tmp += std::max(3 - distmin(u.ux, u.uy, mon->mx, mon->my), -4);
    tmp += glove_adjustment();
    // With true passed, this call can wake the monster or end its paralysis, so the value must be
    // computed just once per throw.
    tmp += omon_adj(mon, otmp, true);
    if ((mon->data->mflagsr & FlOrc) && hero_is_elf())
        tmp++;
    if (guaranteed)
        tmp += 1000;
    return tmp;
}

// A gem reaches a unicorn that can catch it; 1 when it was kept.
int unicorn_catches(monst *mon, obj *otmp)
{
    // A tame unicorn does not keep gems, so the object goes on to land.
    if (mon->mtame) {
        pline(msgc_yafm, "%s catches and drops %s.", Monnam(mon), the(xname(otmp)));
        return 0;
    }
    pline(msgc_actionok, "%s catches %s.", Monnam(mon), the(xname(otmp)));
    msethostility(mon, false, false);
    mon->mavenge = 0;
    const bool real = objects[otmp->otyp].oc_material == MAT_GEMSTONE;
    const bool same_sign = sgn(mon->data->maligntyp) == sgn(u.ualign.type);
    const bool identified = otmp->dknown && objects[otmp->otyp].oc_name_known;
    const bool named = otmp->onamelth || objects[otmp->otyp].oc_uname;
    const char *adverb = nullptr;
    msg_channel msgc = msgc_yafm;
    int luck = 0;
    if (real) {
        adverb = same_sign ? " gratefully" : " hesitatingly";
        msgc = same_sign ? msgc_statusgood : msgc_nospoil;
        // A real gem for a unicorn of the hero's own alignment brings 5, 2 or 1 luck, by how well
        // the hero knows it. For another alignment luck moves at random, by -3 to 3 if identified
        // and by -1 to 1 if not.
        if (same_sign)
            luck = identified ? 5 : named ? 2 : 1;
        else
            luck = identified ? rn2(7) - 3 : rn2(3) - 1;
    } else if (!identified && !named) {
        adverb = " graciously";
    }
    const char *line = adverb ? msgcat_many(Monnam(mon), adverb, " accepts your gift.", nullptr)
                              : msgcat(Monnam(mon), " is not interested in your junk.");
    if (!hero_has(BLINDED))
        pline(msgc, "%s", line);
    if (luck)
        change_luck(schar(luck));
    // adverb doubles as the sign that the gift was kept. The shop counts the gem as lost, hence
    // the true.
    if (adverb) {
        if (*u.ushops)
            check_shop_obj(otmp, mon->mx, mon->my, true);
        mpickobj(mon, otmp);
    }
    if (!tele_restrict(mon))
        rloc(mon, true);
    return adverb ? 1 : 0;
}

int leader_catches(monst *mon, obj *otmp)
{
    mon->mstrategy &= ~waiting_strategy;
    mon->msleeping = 0;
    // A leader who cannot move catches nothing, but is not hurt either, since thitmonst returns
    // this result as it is.
    if (!mon->mcanmove)
        return 0;
    pline(msgc_actionok, "%s catches %s.", Monnam(mon), the(xname(otmp)));
    if (!mon->mpeaceful) {
        mpickobj(mon, otmp);
        return 1;
    }
    finish_quest(otmp);
    const bool near = monnear(mon, u.ux, u.uy);
    pline_implied(msgc_consequence, "%s %s %s back to you.", Monnam(mon),
                  near ? "hands" : "tosses", the(xname(otmp)));
    // The direction runs from the hero to the leader, and the display steps back against it.
    if (!near)
        sho_obj_return_to_u(otmp, schar(sgn(mon->mx - u.ux)), schar(sgn(mon->my - u.uy)));
    thrownobj = nullptr;
    addinv(otmp);
    encumber_msg();
    return 1;
}

// Whether a missile that hit is used up by it.
bool missile_used_up(obj *otmp)
{
    const int skill = weapon_type(otmp);
    const int level = u.weapon_skills[skill].skill, top = u.weapon_skills[skill].max_skill;
    // Skill saves missiles: at skill 2 of a maximum 4 one hit in 2 * 2 * 4 = 16 is a candidate,
    // against one in 2 for a restricted skill.
    const bool candidate = level == P_ISRESTRICTED ? rn2(2) != 0 : !rn2(2 * level * top);
    bool breaks_now;
    if (candidate)
        breaks_now = otmp->spe <= 0 || !rn2(otmp->spe + 1) || (otmp->cursed && rnl(10) > 5);
    else if (otmp->spe < 0)
        breaks_now = rn2(1 - otmp->spe) || (otmp->cursed && rnl(10) > 5);
    else
        breaks_now = otmp->cursed && rnl(10) > 5;
    if (breaks_now && (otmp->otyp == FLINT ||
                       (otmp->oclass == OCLASS_GEM && objects[otmp->otyp].oc_tough)))
        (void)rn2(1);  // the draw stays for replay; it never saves the stone
    return breaks_now;
}

bool use_up_test_applies(const obj *otmp)
{
    const int skill = obj_skill(otmp);
    // Only types with a negative skill number wear out this way, and magical ones are exempt.
    return skill >= -26 && skill <= -1 && !objects[otmp->otyp].oc_magic;
}

// A weapon, rock or weapon-tool reaches the monster.
int weapon_reaches(monst *mon, obj *otmp, obj *appraisestack, int tmp, int dieroll)
{
    const obj *launcher = worn(os_wep);
    if (!is_ammo(otmp)) {
        // An object not made for throwing is 4 points worse than one that is.
        tmp += otmp->otyp == BOOMERANG ? 4 : throwing_weapon(otmp) ? 2 : -2;
        tmp += weapon_hit_bonus(otmp);
    } else if (!matched_ammo(otmp)) {
        tmp -= 4;
    } else {
        // Matched ammunition implies a wielded launcher, so the pointer is not null here. Only the
        // worse of the two erosions counts: a +3 bow eroded 1 and 2 adds 1.
        tmp += launcher->spe - std::max(launcher->oeroded, launcher->oeroded2);
        tmp += weapon_hit_bonus(launcher);
        if (launcher->oartifact)
            tmp += spec_abon(launcher, mon);
        // The racial and role bonuses need the hero's own form or one of the same race.
        const bool own_form = !hero_is_polymorphed() ||
                              (youmonst.data->mflagsr & uint32_t(urace.selfmask));
        const bool samurai = urole.malenum == PM_SAMURAI;
        if ((urace.malenum == PM_ELF || samurai) && own_form &&
            obj_skill(launcher) == skill_bow)
            tmp += (urace.malenum == PM_ELF && launcher->otyp == ELVEN_BOW) ||
                           (samurai && launcher->otyp == YUMI)
                       ? 2
                       : 1;
    }
    // A tie hits: with tmp at 10, rolls of 1 to 10 succeed, half of them.
    if (tmp < dieroll) {
        tmiss(otmp, mon);
        return 0;
    }
    const bool alive = hmon(mon, otmp, 1, dieroll, appraisestack);
    // mon may be touched only while it lives, here and in the passive response below.
    if (alive)
        cutworm(mon, bhitpos.x, bhitpos.y, otmp);
    exercise(A_DEX, true);
    if (use_up_test_applies(otmp) && missile_used_up(otmp)) {
        if (*u.ushops)
            check_shop_obj(otmp, bhitpos.x, bhitpos.y, true);
        obfree(otmp, nullptr);
        return 1;
    }
    if (alive)
        passive_obj(mon, otmp, nullptr);
    return 0;
}

// Dexterity 18 beats rolls of 1 to 17, that is 17 throws in 25.
bool dex_beats_roll(bool guaranteed) { return guaranteed || acurr(A_DEX) > rnd(25); }

// Anything but weapons and gloves, when nothing special caught it.
int other_reaches(monst *mon, obj *otmp, int tmp, int dieroll, bool guaranteed)
{
    if (otmp->otyp == HEAVY_IRON_BALL || otmp->otyp == BOULDER) {
        exercise(A_STR, true);
        if (tmp < dieroll) {
            tmiss(otmp, mon);
            return 0;
        }
        exercise(A_DEX, true);
        hmon(mon, otmp, 1, dieroll, nullptr);
        // guaranteed dates from before the hit, so with uswallow now clear the hit has freed the
        // hero. For the hero's own chained ball the caller is then told not to land it.
        return otmp->otyp == HEAVY_IRON_BALL && guaranteed && !u.uswallow &&
               otmp == u.utracked[tos_ball];
    }
    const int otyp = otmp->otyp;
    if (otyp == EGG || otyp == CREAM_PIE || otmp->oclass == OCLASS_VENOM ||
        otmp->oclass == OCLASS_POTION) {
        if (!dex_beats_roll(guaranteed)) {
            tmiss(otmp, mon);
            return 0;
        }
        if (otmp->oclass == OCLASS_POTION) {
            potionhit(mon, otmp, &youmonst);
            return 1;
        }
        // What passes through a shade is not used up by the hit and falls where it stops.
        const bool passes_through = passes_through_shade(mon, otmp);
        hmon(mon, otmp, 1, dieroll, nullptr);
        return !passes_through;
    }
    // Domestic animals are offered any food, while other pets must find it acceptable.
    if ((otmp->oclass == OCLASS_FOOD && (mon->data->mflags2 & FlDomestic)) ||
        (mon->mtame && dogfood(mon, otmp) <= PETFOOD_ACCEPTABLE)) {
        if (tamedog(mon, otmp))
            return 1;
        miss(xname(otmp), mon, &youmonst);
        mon->msleeping = 0;
        mon->mstrategy &= ~waiting_strategy;
        return 0;
    }
    if (guaranteed) {
        wakeup(mon, true);
        const bool animal = mon->data->mflags1 & FlAnimal;
        if (otyp == CORPSE && petrifying_species(otmp->corpsenm) && animal) {
            minstapetrify(mon, true);
            // If turning the engulfer to stone released the hero, the corpse is deleted here;
            // otherwise 0 lets the caller put it in the engulfer's inventory.
            if (!u.uswallow) {
                delobj(otmp);
                return 1;
            }
        }
        pline(msgc_yafm, "%s into %s %s.", Tobjnam(otmp, "vanish"), s_suffix(mon_nam(mon)),
              animal ? "entrails" : "currents");
        return 0;
    }
    tmiss(otmp, mon);
    return 0;
}

}  // namespace

int omon_adj(monst *mon, obj *otmp, bool mon_notices)
{
    // Larger monsters are easier to hit. Being awake costs 2 points, so a sleeper is hit more
    // easily even by the throw that wakes it.
    int tmp = mon->data->msize;
    if (!mon->msleeping)
        tmp -= 2;
    else if (mon_notices)
        mon->msleeping = 0;
    if (!mon->mcanmove || !mon->data->mmove) {
        tmp += 4;
        // One throw in 10 ends a paralysis; monsters that never move by nature gain nothing from
        // it.
        if (mon_notices && !mon->mcanmove && mon->data->mmove && !rn2(10)) {
            mon->mcanmove = 1;
            mon->mfrozen = 0;
        }
    }
    // Boulders and loose iron balls get a fixed bonus in place of hitval.
    if (otmp->otyp == BOULDER)
        tmp += 6;
    else if (otmp->otyp == HEAVY_IRON_BALL && otmp != u.utracked[tos_ball])
        tmp += 2;
    else if (otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_GEM || is_weptool(otmp))
        tmp += hitval(otmp, mon);
    return tmp;
}

void tmiss(obj *otmp, monst *mon)
{
    const char *name = mshot_xname(otmp);
    if (msensem(&youmonst, mon) & seen_senses)
        miss(name, mon, &youmonst);
    else
        pline(msgc_failrandom, "%s %s.", The(name), otense(otmp, "miss"));
    // One miss in 3 still alerts the monster.
    if (!rn2(3))
        wakeup(mon, true);
}

int thitmonst(monst *mon, obj *otmp, obj *appraisestack)
{
    const bool guaranteed = u.uswallow && mon == u.ustuck;
    // This runs before the catching tests, so a unicorn that was asleep is already awake when its
    // state is checked.
    const int tmp = throw_to_hit(mon, otmp, guaranteed);
    if (otmp->oclass == OCLASS_GEM && mon->data->mlet == McUnicorn &&
        (mon->data->mflags2 & FlJewels)) {
        // A unicorn unable to catch falls through, and the gem strikes it as a missile.
        if (mon->mcanmove && !mon->msleeping && !mon->mburied)
            return unicorn_catches(mon, otmp);
    } else if (is_quest_artifact(otmp) && mon->data->msound == MsLeader) {
        return leader_catches(mon, otmp);
    }
    // Rolled after the catchers, so a caught object uses no roll.
    const int dieroll = rnd(20);
    if (otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_GEM || is_weptool(otmp))
        return weapon_reaches(mon, otmp, appraisestack, tmp, dieroll);
    // Gloves thrown at a peaceful monster are a challenge that turns it hostile; they do no damage
    // and land afterwards.
    if (otmp->oclass == OCLASS_ARMOR && objects[otmp->otyp].oc_subtyp == arm_gloves &&
        mon->mpeaceful && !mon->mtame) {
        pline(msgc_consequence, "%s accepts your challenge!", Monnam(mon));
        msethostility(mon, true, false);
        set_malign(mon);
        return 0;
    }
    return other_reaches(mon, otmp, tmp, dieroll, guaranteed);
}
