// The hero's melee attack: whether a move into a monster becomes an attack, the to-hit
// target and the roll, what follows a hit (a second weapon, panic, worm cutting, the
// floating eye's gaze), the Knight's code, revealing hidden monsters and slippery garments.
// The damage of each hit is hmon's; the polymorphed form's own attacks are elsewhere.

#include "uhitm.h"

#include <algorithm>

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mon.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "passive.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "prop_internal.h"
#include "rng.h"
#include "role.h"
#include "turnloop.h"
#include "uhitm_poly.h"
#include "weapon.h"
#include "wield.h"
#include "worm.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

// An attack runs from attack_monster, which may still refuse it, through find_roll_to_hit to
// either hmonas for a polymorphed hero or hitum for the natural form. hitum rolls the die,
// known_hitum deals the blows through hmon, and passive lets the defender answer. A false result
// from hmon or known_hitum means the monster is dead and ends the follow-up effects. The flag
// notonhead is set before the first blow and records that the struck square is not the monster's
// own position.
bool notonhead = false;

namespace {

// The two waiting bits of mstrategy, cleared by every completed attack.
constexpr int32_t strategy_waiting = 0x30000000;

bool polymorphed() { return u.umonnum != u.umonster; }

obj *hero_slot(objslot slot) { return which_armor(&youmonst, slot); }

// Roles are told apart by malenum, whatever the hero's sex.
bool role_is(int pm) { return urole.malenum == pm; }

const char *his_her_its(const monst *mon) { return genders[pronoun_gender(mon)].his; }

// Step 5 of the attack: the first blow of a new way of fighting is announced.
void announce_bashing()
{
    if (!u.bashmsg)
        return;
    // The flag is cleared even when no message fits, as for a handless or tiny form, so the
    // announcement is considered once until something sets it again.
    u.bashmsg = false;
    if (const obj *weapon = hero_slot(os_wep)) {
        pline(msgc_occstart, "You begin bashing monsters with your %s.", aobjnam(weapon, nullptr));
    } else if (!(youmonst.data->mflags1 & FlNoHands) && youmonst.data->msize != MzTiny) {
        pline(msgc_occstart, "You begin %sing monsters with your %s %s.",
              role_is(PM_MONK) ? "strik" : "bash", hero_slot(os_armg) ? "gloved" : "bare",
              makeplural(body_part(PART_HAND)));
    } else {
        return;
    }
    windowprocs.win_pause(P_MESSAGE);
}

// Step 7: a leprechaun that is alert steps aside; true when it left the square.
bool leprechaun_dodges(monst *mtmp, xchar x, xchar y)
{
    // The leprechaun must see, be awake, mobile and unconfused, and then dodges one time in seven.
    if (mtmp->data != &mons[PM_LEPRECHAUN] || mtmp->mfrozen || !mtmp->mcansee ||
        mtmp->msleeping || mtmp->mconf || rn2(7))
        return false;
    m_move(mtmp, 0);
    // m_move may leave it in place or remove it altogether, so its survival is tested before its
    // coordinates are compared.
    return monster_gone(mtmp) || mtmp->mx != x || mtmp->my != y;
}

// The luck-and-level term: about twice the base-2 logarithm of L, mirrored below 1.
int luck_level_term(int L)
{
    // The mirror keeps the logarithm's argument at 1 or more. L = 8 gives about 6, L = 1 and L = 0
    // give 0, and L = -7 becomes 8 and gives about -6.
    return L >= 1 ? int(ilog2(L) / 512) : -int(ilog2(1 - L) / 512);
}

bool hero_is_elf()
{
    // The current form decides while polymorphed, so an elven hero in another shape loses the
    // bonus against orcs.
    return polymorphed() ? (youmonst.data->mflagsr & FlElf) != 0 : urace.malenum == PM_ELF;
}

// The Monk's bonus for fighting unarmoured and empty-handed, or the armour's penalty.
int monk_adjustment()
{
    const obj *armour = hero_slot(os_arm);
    // Armour that is currently the hero's skin does not count as worn, so the bonus below remains
    // possible.
    if (armour && armour != uskin()) {
        if (flags.verbose)
            pline_implied(msgc_hint, "Your armor is rather cumbersome...");
        return -urole.spelarmr;
    }
    // At level 10 this is 10 / 3 + 2 = 5. A weapon or a shield gives up the bonus without bringing
    // a penalty.
    if (!hero_slot(os_wep) && !hero_slot(os_arms))
        return u.ulevel / 3 + 2;
    return 0;
}

// The floating eye's vicarious suffering when the hero hurts it while meeting its gaze.
void vicarious_suffering(monst *mon, int lost)
{
    if (mon->data != &mons[PM_FLOATING_EYE] || lost <= 0 || !mon->mcansee ||
        !(msensem(&youmonst, mon) & visual_senses) || hero_has(REFLECTING))
        return;
    pline(msgc_badidea,
          "As you meet %s deep, meaningful gaze, you feel its suffering as though it were "
          "your own.",
          his_her_its(mon));
    exercise(A_INT, false);
    // The loss is capped below half the maximum: level 10 and 3 points dealt ask for 30, but a
    // maximum of 41 allows 20. A hero already low can still die of it.
    losehp(std::min(u.ulevel * lost, (u.uhpmax - 1) / 2),
           killer_msg(DIED, "vicarious suffering"));
}

// Step 5 of a hit: a badly hurt monster may panic and flee.
void maybe_panic(monst *mon)
{
    // One chance in 25, and only strictly below half health: with a maximum of 20, 9 hit points
    // qualify and 10 do not. An engulfer holding the hero never panics here.
    if (rn2(25) || mon->mhp >= mon->mhpmax / 2 || (u.uswallow && mon == u.ustuck))
        return;
    const int fleetime = !rn2(3) ? rnd(100) : 0;
    monflee(mon, fleetime, false, true);
    // A fleeing monster lets go of the hero, unless the hero's own form is the one doing the
    // holding.
    if (u.ustuck == mon && !u.uswallow && !sticks(youmonst.data))
        u.ustuck = nullptr;
}

}  // namespace

bool known_hitum(monst *mon, bool &mhit, schar dx, schar dy, int dieroll)
{
    // Hit points and conduct are recorded before any damage, because the conduct is broken in
    // advance and may have to be restored.
    const int oldhp = mon->mhp;
    const int32_t conduct = u.uconduct[conduct_weaphit];
    const int32_t conduct_time = u.uconduct_time[conduct_weaphit];
    obj *weapon = hero_slot(os_wep);
    const bool charged = weapon && (weapon->oclass == OCLASS_WEAPON || is_weptool(weapon));
    if (charged)
        break_conduct(conduct_weaphit);

    const xchar x = xchar(u.ux + dx), y = xchar(u.uy + dy);
    notonhead = x != mon->mx || y != mon->my;
    if (!hmon(mon, weapon, 0, dieroll, nullptr))
        return false;
    // The first blow may have moved the monster, so the second needs it still on the struck
    // square. It reuses the same die roll, and a kill by either weapon returns before the monster
    // is used again.
    if (u.twoweap && level->monsters[x][y] == mon && !mon->mburied &&
        !hmon(mon, hero_slot(os_swapwep), 0, dieroll, nullptr))
        return false;

    maybe_panic(mon);
    // A hit that changed no hit points is turned into a miss for the caller, and the weapon
    // conduct is put back as if no blow had landed.
    if (mon->mhp == oldhp) {
        mhit = false;
        if (charged) {
            u.uconduct[conduct_weaphit] = conduct;
            u.uconduct_time[conduct_weaphit] = conduct_time;
        }
    }
    if (mon->wormno && mhit)
        cutworm(mon, x, y, weapon);
    // The loss covers both weapons together.
    vicarious_suffering(mon, oldhp - mon->mhp);
    return true;
}

namespace {

// The ordinary attack: one roll, then the hit or the miss and the passive answer.
void hitum(monst *mon, int tmp, const attack *mattk, schar dx, schar dy)
{
    const int dieroll = rnd(20);
    // A target of 11 hits on rolls of 1 to 10, half the time; 21 or more cannot miss.
    bool mhit = tmp > dieroll;
    if (mhit)
        exercise(A_DEX, true);
    else if (u.uswallow)
        mhit = true;
    bool malive = true;
    if (mhit)
        malive = known_hitum(mon, mhit, dx, dy, dieroll);
    else
        missum(mon, mattk);
    // Called after a miss and after a kill alike, since some defences outlast the defender. mhit
    // may have been cleared by known_hitum in the meantime.
    passive(mon, mhit, malive, AtWeapon);
}

}  // namespace

attack_check_status attack_monster(monst *mtmp, schar dx, schar dy, bool confirmed)
{
    if (polymorphed() && noattacks(youmonst.data)) {
        pline(msgc_cancelled, "You have no way to attack monsters physically.");
        mtmp->mstrategy &= ~strategy_waiting;
        return ac_cancel;
    }
    if (check_capacity("You cannot fight while so heavily loaded."))
        return ac_cancel;
    const xchar x = xchar(u.ux + dx), y = xchar(u.uy + dy);
    if (!confirmed && resolve_uim(flags.interaction_mode, true, x, y) == uia_halt)
        return ac_cancel;
    // This has to precede the blows, as known_hitum relies on u.twoweap to decide on a second one.
    if (u.twoweap && !can_twoweapon())
        untwoweapon();
    announce_bashing();
    exercise(A_STR, true);
    u_wipe_engr(3);
    if (leprechaun_dodges(mtmp, x, y))
        return ac_continue;

    // Called once per attack, because it also wakes the target and can cost alignment.
    const int tmp = find_roll_to_hit(mtmp);
    if (polymorphed())
        hmonas(mtmp, tmp, dx, dy);
    else
        hitum(mtmp, tmp, &youmonst.data->mattk[0], dx, dy);
    // The monster is written to even after a fatal blow, so its record must outlive the attack.
    mtmp->mstrategy &= ~strategy_waiting;
    return ac_monsterhit;
}

schar find_roll_to_hit(monst *mtmp)
{
    const int L = u.uluck + u.moreluck + (polymorphed() ? youmonst.data->mlevel : u.ulevel);
    // Level 8 with neutral luck, no other bonuses and a target of armour class 6 gives 1 + 6 + 6 =
    // 13, before the adjustments below.
    int tmp = 1 + abon() + find_mac(mtmp) + u.uhitinc + luck_level_term(L);
    // The Knight's check has to come before the sleeping and paralysed states are cleared below,
    // or the helpless target would look alert.
    check_caitiff(mtmp);
    if (role_is(PM_SAMURAI) && mtmp->mpeaceful &&
        u.ualign.record + carried_alignment() >= -9) {
        pline(msgc_alignbad, "You dishonorably attack the innocent!");
        adjalign(-1);
    }
    if (mtmp->mstun)
        tmp += 2;
    if (mtmp->mflee)
        tmp += 2;
    if (mtmp->msleeping) {
        mtmp->msleeping = 0;
        tmp += 2;
    }
    if (!mtmp->mcanmove) {
        tmp += 4;
        // One blow in ten frees a paralysed target, but this attack keeps the bonus of 4.
        if (!rn2(10)) {
            mtmp->mcanmove = 1;
            mtmp->mfrozen = 0;
        }
    }
    if ((mtmp->data->mflagsr & FlOrc) && hero_is_elf())
        tmp++;
    if (role_is(PM_MONK) && !polymorphed())
        tmp += monk_adjustment();
    // The penalty grows by two per step of burden: 1, 3, 5 and so on.
    if (const int c = near_capacity(); c > enc_unencumbered)
        tmp -= 2 * c - 1;
    if (u.utrap)
        tmp -= 3;
    if (!polymorphed()) {
        const obj *weapon = hero_slot(os_wep);
        tmp += hitval(weapon, mtmp) + 2 * weapon_hit_bonus(weapon);
    }
    // Clamping comes before the narrowing: 130 becomes 127, where a bare cast would wrap to -126.
    return schar(std::clamp(tmp, -128, 127));
}

void check_caitiff(monst *mtmp)
{
    if (!role_is(PM_KNIGHT) || u.ualign.type != A_LAWFUL)
        return;
    // A fleeing monster with mavenge set is fair game unless it is also asleep or unable to move.
    const bool helpless = !mtmp->mcanmove || mtmp->msleeping || (mtmp->mflee && !mtmp->mavenge);
    if (helpless && u.ualign.record + carried_alignment() >= -9) {
        pline(msgc_alignbad, "You caitiff!");
        adjalign(-1);
    }
}

void stumble_onto_mimic(monst *mtmp, schar dx, schar dy)
{
    constexpr const char *generic = "Wait!  That's %s!";
    // A sticky mimic seizes the hero on contact, unless it is fleeing or something already holds
    // the hero.
    if (!u.ustuck && !mtmp->mflee && dmgtype(mtmp->data, AdSticking))
        u.ustuck = mtmp;

    const char *form = generic;
    bool named = true;
    if (hero_has(BLINDED)) {
        if (!hero_has(TELEPAT)) {
            named = false;
        } else if (mtmp->m_ap_type != M_AP_MONSTER) {
            // A telepathic blind hero gets no message for a disguise other than a monster; the
            // mimic is merely woken.
            wakeup(mtmp, true);
            return;
        }
    } else {
        // The wording follows what the hero remembers on the square, not what is there. Remembered
        // objects are stored as type plus one, leaving 0 for none.
        const rm &mem = level->locations[u.ux + dx][u.uy + dy];
        if (!mem.mem_obj && (mem.mem_bg == S_vcdoor || mem.mem_bg == S_hcdoor))
            form = "The door actually was %s!";
        else if (mem.mem_obj == GOLD_PIECE + 1)
            form = "That gold was %s!";
        if (mtmp->minvis && !hero_has(SEE_INVIS))
            named = false;
    }
    pline(msgc_youdiscover, form, named ? a_monnam(mtmp) : "a monster");
    wakeup(mtmp, true);
}

bool m_slips_free(monst *mdef, const attack *mattk)
{
    obj *garment = nullptr;
    if (mattk->adtyp == AdIntDrain) {
        garment = hero_slot(os_armh);
    } else {
        garment = hero_slot(os_armc);
        // Only the outermost garment counts, so a greased shirt under an ordinary cloak does not
        // help.
        if (!garment)
            garment = hero_slot(os_arm);
        if (!garment)
            garment = hero_slot(os_armu);
    }
    if (!garment || !(garment->greased || garment->otyp == OILSKIN_CLOAK))
        return false;
    // A cursed garment fails one time in three, even when greased.
    if (garment->cursed && !rn2(3))
        return false;
    // An unidentified oilskin cloak is described in simple terms, so the message does not reveal
    // its type.
    const bool plain_cloak =
        garment->otyp == OILSKIN_CLOAK && !objects[OILSKIN_CLOAK].oc_name_known;
    pline(combat_msgc(&youmonst, mdef, cr_miss), "You %s %s %s %s!",
          mattk->adtyp == AdWrap ? "slip off of" : "grab, but cannot hold onto",
          s_suffix(mon_nam(mdef)), garment->greased ? "greased" : "slippery",
          plain_cloak ? cloak_simple_name(garment) : xname(garment));
    // Grease wears off half the time, after the message that still calls the garment greased.
    if (garment->greased && !rn2(2)) {
        pline(msgc_consequence, "The grease wears off.");
        garment->greased = 0;
    }
    return true;
}

void end_engulf(monst *mdef)
{
    // A hero who cannot see himself skips the redraw of both squares.
    if (hero_has(INVIS) && !hero_has(SEE_INVIS))
        return;
    newsym(mdef->mx, mdef->my);
    newsym(u.ux, u.uy);
}
