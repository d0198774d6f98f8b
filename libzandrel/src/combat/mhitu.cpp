// A monster's attacks on the hero: the special situations first (engulfed, riding, hidden,
// disguised, praying hero), offensive items, one to-hit number, then the six attack slots
// by attack type; and the services other attacks share (the slot lookup, magic
// cancellation, slippery garments, splitting the hero, losing speed, being let go).

#include "mhitu.h"

#include "artifact.h"
#include "attrib.h"
#include "botl.h"
#include "combat_msg.h"
#include "display.h"
#include "do_name.h"
#include "dog.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "gaze.h"
#include "level_types.h"
#include "makemon.h"
#include "mathutil.h"
#include "mcastu.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu_internal.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "muse.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "vision.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "worm.h"
#include "worn.h"
#include "you.h"

namespace {

// What mattackm reports in its result bits.
constexpr int mm_defender_died = 0x2, mm_attacker_died = 0x4;
// Slot results.
constexpr int slot_missed = 0, slot_died = 2, slot_stops = 3;
// weapon_check values: it needs a weapon; it needs a hand-to-hand weapon.
constexpr xchar need_weapon = 1, need_hth_weapon = 3;

bool polymorphed() { return u.umonnum != u.umonster; }

bool hero_wears_shield() { return which_armor(&youmonst, os_arms) != nullptr; }

// A melee miss: told, and the hero's shield gets practice.
void melee_miss(monst *mtmp, bool nearmiss, const attack *mattk)
{
    missmu(mtmp, nearmiss, mattk);
    if (hero_wears_shield())
        use_skill(P_SHIELD, 1);
}

// Adds the attacker's level and situational modifiers to a base taken from the hero's armour
// class. A slot hits when this number is above its roll, so bigger is better for the monster.
int to_hit_number(const monst *mtmp)
{
    const int ac = get_player_ac();
    // An AC of 4 against a level 5 monster gives 14 + 5 = 19. Below zero the protection is random:
    // AC -5 gives 9 - rn2(5), so 5 to 9 before the level is added. AC 0 takes the first branch, so
    // rn2 is never handed 0.
    int tmp = ac >= 0 ? ac + 10 : 9 - rn2(-ac);
    tmp += mtmp->m_lev;
    if (u_helpless(hm_all))
        tmp += 4;
    // One penalty of 2, even when the hero is invisible and the monster is blind as well.
    if ((hero_has(INVIS) && !(mtmp->data->mflags1 & FlSeeInvis)) || !mtmp->mcansee)
        tmp -= 2;
    if (mtmp->mtrapped)
        tmp -= 2;
    return tmp;
}

// Step 5: a rider's steed may take the blow; -1 when the hero is still the target.
int steed_takes_attack(monst *mtmp)
{
    monst *steed = u.usteed;
    // The steed itself never attacks its rider; 0 ends its turn here.
    if (mtmp == steed)
        return 0;
    const bool orc = mtmp->data->mflagsr & FlOrc;
    // A nonzero roll keeps the hero as target, so the steed is picked half the time by an orc and
    // one time in four by others. The squared distance must be 1 or 2, meaning an adjacent square.
    if ((orc ? rn2(2) : rn2(4)) || dist2(mtmp->mx, mtmp->my, u.ux, u.uy) > 2)
        return -1;
    const int result = mattackm(mtmp, steed);
    if (result & mm_attacker_died)
        return 1;
    // The steed strikes back only if it survived and the hero has not moved.
    if ((result & mm_defender_died) || u.umoved)
        return 0;
    // The roles are swapped in this call, so the defender who died is mtmp, and that is reported
    // as 1.
    return (mattackm(steed, mtmp) & mm_defender_died) ? 1 : 0;
}

// A hero hiding on the ceiling drops onto the attacker.
int ceiling_ambush(monst *mtmp)
{
    const bool trapper = u.umonnum == PM_TRAPPER;
    if (trapper)
        pline(msgc_occstart, "You ambush %s!", mon_nam(mtmp));
    else
        pline(msgc_occstart, "You fall from the %s!", ceiling(u.ux, u.uy));
    // The attacker is to take the hero's square, so the hero needs a free one nearby. With none to
    // be had, the attacker is killed and the hero stays put.
    coord cc;
    if (!enexto(&cc, level, u.ux, u.uy, youmonst.data)) {
        if (trapper)
            pline(msgc_kill, "%s dies from the shock of the ambush.", Monnam(mtmp));
        else
            pline(msgc_kill, "%s is killed by a falling %s (you)!", Monnam(mtmp),
                  youmonst.data->mname);
        killed(mtmp);
        newsym(u.ux, u.uy);
        return monster_gone(mtmp) ? 1 : 0;
    }
    // Remembered before place_monster changes the monster's coordinates; the old square must be
    // cleared here and redrawn below.
    const int from_x = mtmp->mx, from_y = mtmp->my;
    level->monsters[from_x][from_y] = nullptr;
    place_monster(mtmp, u.ux, u.uy);
    if (mtmp->wormno)
        worm_move(mtmp);
    // The hero moves only after the attacker has been placed on the hero's old square; set_apparxy
    // then renews the attacker's idea of where the hero is.
    teleds(cc.x, cc.y, true);
    set_apparxy(mtmp);
    newsym(u.ux, u.uy);
    // The square the attacker left may still show it, sensed out of sight.
    newsym(from_x, from_y);
    const int pm = u.umonnum;
    // Other forms merely drop and trade places; only the piercers go on to the helmet check and
    // the damage.
    if (pm != PM_ROCK_PIERCER && pm != PM_IRON_PIERCER && pm != PM_GLASS_PIERCER)
        return 0;
    const obj *helmet = which_armor(mtmp, os_armh);
    if (hard_helmet(helmet)) {
        pline(combat_msgc(&youmonst, mtmp, cr_immune), "Your blow glances off %s %s.",
              s_suffix(mon_nam(mtmp)), helmet_simple_name(helmet));
    } else if (find_mac(mtmp) + 2 > rn2(20)) {
        pline(combat_msgc(&youmonst, mtmp, cr_miss), "%s is almost hit by a falling piercer (you)!",
              Monnam(mtmp));
    } else {
        pline(combat_msgc(&youmonst, mtmp, cr_hit), "%s is hit by a falling piercer (you)!",
              Monnam(mtmp));
        mtmp->mhp -= dice(3, 6);
        if (mtmp->mhp < 1)
            killed(mtmp);
    }
    return 0;
}

// A hero hiding under an object or in water is found.
void found_under_cover(monst *mtmp)
{
    // When the hero does not perceive the attacker by an ordinary sense, the message names nobody,
    // and neither the cover nor the hero's form is mentioned.
    if (!(msensem(&youmonst, mtmp) & ordinary_senses)) {
        pline(msgc_info, "It tries to move where you are hiding.");
        return;
    }
    obj *cover = level->objects[u.ux][u.uy];
    if (!cover && youmonst.data->mlet == McEel && is_pool(level, u.ux, u.uy)) {
        pline(msgc_youdiscover, "Wait, %s!  There's a hidden %s named %s there!",
              m_monnam(mtmp), youmonst.data->mname, u.uplname);
    } else if (!cover) {
        impossible("hiding under nothing?");
    } else {
        const int8_t spe = cover->spe;
        // An egg is named as if its spe were 0. The real value, saved above, goes back right after
        // the message, so the object itself is unchanged.
        if (cover->otyp == EGG)
            cover->spe = 0;
        pline(msgc_youdiscover, "Wait, %s!  There's a %s named %s hiding under %s!",
              m_monnam(mtmp), youmonst.data->mname, u.uplname, doname(cover));
        cover->spe = spe;
    }
    newsym(u.ux, u.uy);
}

// Step 7: the attacker finds the hiding hero; the result of mattacku.
int hidden_hero(monst *mtmp)
{
    // Cleared first, so the hero counts as discovered in everything that follows, including the
    // redraws.
    u.uundetected = 0;
    if (youmonst.data->mflags1 & FlHide)
        return ceiling_ambush(mtmp);
    found_under_cover(mtmp);
    return 0;
}

// Step 8: the attacker finds the disguised hero.
void disguised_hero(monst *mtmp, bool youseeit)
{
    // A mimic form holds whoever touches it: the attacker becomes u.ustuck, and the disguise is
    // dropped without going on to the object messages below.
    if (youmonst.data->mlet == McMimic) {
        if (youseeit)
            pline(msgc_interrupted, "Wait, %s!  That's a %s named %s!", m_monnam(mtmp),
                  youmonst.data->mname, u.uplname);
        else
            pline(msgc_interrupted, "It gets stuck on you.");
        u.ustuck = mtmp;
        cancel_mimicking("");
        return;
    }
    // Only type 2, the disguise as an object, is revealed here. With another type nothing happens,
    // yet mattacku still ends the attack.
    if (youmonst.m_ap_type != 2)
        return;
    if (youseeit)
        pline(msgc_interrupted, "Wait, %s!  That %s is really %s named %s!", m_monnam(mtmp),
              mimic_obj_name(&youmonst), an(youmonst.data->mname), u.uplname);
    else
        pline(msgc_interrupted, "Something %s!",
              (mtmp->data->mflags2 & FlGreedy) && youmonst.mappearance == GOLD_PIECE
                  ? "tries to pick you up"
                  : "disturbs you");
    cancel_mimicking(msgprintf("You appear to be %s again.",
                               polymorphed() ? an(youmonst.data->mname) : "yourself"));
}

// Step 11: a praying hero is spared; returns from mattacku with 0.
void spare_invulnerable_hero(monst *mtmp, bool ranged, unsigned senses)
{
    bool attacks = false;
    // A monster whose slots are all empty or suicide explosions would not have struck, so it gets
    // no message.
    for (const attack &a : mtmp->data->mattk)
        attacks = attacks || (a.aatyp != AtNone && a.aatyp != AtSuicideExplode);
    if (!attacks)
        return;
    // The holder is tested before range, so its message comes even if it counts as ranged; other
    // distant monsters stay silent.
    if (mtmp == u.ustuck)
        pline(msgc_noconsequence, "%s loosens its grip slightly.", Monnam(mtmp));
    else if (ranged)
        return;
    else if (senses & (seen_senses | 0x3e8))
        pline(msgc_noconsequence, "%s starts to attack you, but pulls back.", Monnam(mtmp));
    else
        pline(msgc_noconsequence, "You feel something move nearby.");
}

// One melee roll for slot i; the slot result.
int melee_slot(monst *mtmp, const attack *mattk, int tmp, int i)
{
    const bool conflict = hero_has(CONFLICT) && !hero_has(STORMPRONE);
    // A monster with a wielded weapon will not touch a petrifying hero with its body. Confusion or
    // conflict overrides that restraint. The slot ends before the roll, with no miss message and
    // no shield practice.
    if (mtmp->mw && !mtmp->mconf && !conflict && petrifying_form())
        return slot_missed;
    // Later slots roll a larger die and hit less often. With tmp 15, slot 0 hits on 1 to 14 of 20
    // (70%), slot 5 on 1 to 14 of 25 (56%). A roll equal to tmp is a near miss.
    const int roll = rnd(20 + i);
    if (tmp <= roll) {
        melee_miss(mtmp, tmp == roll, mattk);
        return slot_missed;
    }
    if (mattk->aatyp == AtKick && (youmonst.data->mflags1 & FlThickHide))
        return slot_missed;
    return hitmu(mtmp, mattk);
}

// At range this throws or shoots; up close it makes sure a weapon is in hand, then rolls. The
// ranged branch reports a miss whatever the missile did, so it never counts as a landed hit for
// later slots.
int weapon_slot(monst *mtmp, const attack *mattk, int tmp, int i, bool ranged)
{
    if (ranged) {
        if (!on_level(&u.uz, &gamestate.topology.d_rogue_level))
            thrwmq(mtmp, u.ux, u.uy);
        return slot_missed;
    }
    if (mtmp->weapon_check == need_weapon || !mtmp->mw) {
        mtmp->weapon_check = need_hth_weapon;
        // A nonzero result means that wielding used up this slot. Otherwise the attack goes on
        // with whatever is in hand, possibly nothing.
        if (mon_wield_item(mtmp))
            return slot_missed;
    }
    // Read after the wielding attempt, which may have changed mtmp->mw.
    mhitu_weapon = mtmp->mw;
    if (mhitu_weapon) {
        // tmp is a copy, so the weapon's bonus helps this slot only.
        tmp += hitval(mhitu_weapon, &youmonst);
        mswingsm(mtmp, &youmonst, mhitu_weapon);
    }
    // Unlike the roll in melee_slot, this one is stored outside the function, where code reached
    // through hitmu can read it.
    mhitu_dieroll = rnd(20 + i);
    if (tmp > mhitu_dieroll)
        return hitmu(mtmp, mattk);
    melee_miss(mtmp, tmp == mhitu_dieroll, mattk);
    return slot_missed;
}

// Chooses the handler by attack type and applies the range rule. Body blows, engulfing and
// explosions need an adjacent hero, spit and breath need a distant one, while gaze, weapon and
// spell slots work at both ranges.
int dispatch_slot(monst *mtmp, const attack *mattk, int tmp, int i, bool ranged,
                  const int sum[])
{
    switch (mattk->aatyp) {
    case AtClaw: case AtBite: case AtKick: case AtButt: case AtTouch: case AtSting:
    case AtTentacle: case AtSpin:
        return ranged ? slot_missed : melee_slot(mtmp, mattk, tmp, i);
    case AtHug:
        // A hug has no roll of its own. It lands when the two slots before it both gave nonzero
        // results, as in claw, claw, hug, or when this monster already holds the hero. Testing i
        // >= 2 first keeps the indexes in bounds.
        if ((!ranged && i >= 2 && sum[i - 1] && sum[i - 2]) || mtmp == u.ustuck)
            return hitmu(mtmp, mattk);
        return slot_missed;
    case AtSpit:
        return ranged ? spitmq(mtmp, u.ux, u.uy, mattk) : slot_missed;
    case AtBreath:
        return ranged ? breamq(mtmp, u.ux, u.uy, mattk) : slot_missed;
    case AtEngulf: {
        if (ranged)
            return slot_missed;
        // A hero already inside is not rolled for again; each further turn goes straight to
        // gulpmu.
        if (u.uswallow && mtmp == u.ustuck)
            return gulpmu(mtmp, mattk);
        const int roll = rnd(20 + i);
        if (tmp > roll)
            return gulpmu(mtmp, mattk);
        melee_miss(mtmp, tmp == roll, mattk);
        return slot_missed;
    }
    case AtExplode:
        return ranged ? slot_missed : explmu(mtmp, mattk);
    case AtGaze:
        return mtmp->data == &mons[PM_MEDUSA] ? slot_missed : gazemu(mtmp, mattk);
    case AtWeapon:
        return weapon_slot(mtmp, mattk, tmp, i, ranged);
    case AtCast:
        return ranged ? buzzmu(mtmp, mattk) : castmu(mtmp, mattk, 1);
    default:
        return slot_missed;
    }
}

// Steps 13 to 15: the six slots; the result of mattacku.
int attack_slots(monst *mtmp, int tmp, bool ranged)
{
    // Taken once, so the slots keep coming from this form even if the monster's data changes
    // during the loop.
    const permonst *mdat = mtmp->data;
    int sum[max_attacks] = {};
    attack alt_attk{};
    for (int i = 0; i < max_attacks; i++) {
        sum[i] = 0;
        const attack *mattk = getmattk(mdat, i, sum, &alt_attk);
        // Checked for each slot, since an earlier one may have just engulfed the hero. Skipped
        // slots keep the result 0.
        if (u.uswallow && mattk->aatyp != AtEngulf)
            continue;
        // Only a weapon slot swings a weapon; an earlier one's may be gone by now.
        mhitu_weapon = nullptr;
        sum[i] = dispatch_slot(mtmp, mattk, tmp, i, ranged, sum);
        bot();
        // Only a result of exactly 1 can wake a sleeper, with one chance in ten per such slot, and
        // only when the recorded sleep time is below the current move count.
        if (sum[i] == 1 && u_helpless(hm_asleep) &&
            turnstate.helpless_timers[hr_asleep] < moves && !rn2(10))
            cancel_helplessness(hm_asleep, "The combat suddenly awakens you.");
        // A slot may also end the attacker's record without killing it: the hero, moved by
        // the hit, lands on a magic trap that tames it.
        if (sum[i] == slot_died || monster_gone(mtmp))
            return 1;
        // The attacker is still there but its remaining slots are forfeited, hence 0.
        if (sum[i] == slot_stops)
            return 0;
    }
    return 0;
}

}  // namespace

bool petrifying_form()
{
    return u.umonnum == PM_COCKATRICE || u.umonnum == PM_CHICKATRICE;
}

// Returns 1 when the attacker is dead or gone, after which the caller must not use mtmp, and 0
// otherwise. The special cases run in a fixed order and most of them use up the whole attack; only
// what passes them all reaches attack_slots.
int mattacku(monst *mtmp)
{
    bool ranged = !monnear(mtmp, u.ux, u.uy);
    const unsigned senses = msensem(&youmonst, mtmp);
    const bool youseeit = senses & seen_senses;
    if (mtmp->mx != u.ux || mtmp->my != u.uy) {
        mtmp->mux = u.ux;
        mtmp->muy = u.uy;
    }
    // Adjacent squares have squared distance 1 or 2, and two squares away is already 4, so this
    // interrupts the hero only for a neighbour or a monster on the same square.
    if (dist2(mtmp->mx, mtmp->my, u.ux, u.uy) <= 3)
        action_interrupted();
    if (u.uswallow) {
        // From inside, only the engulfer can reach the hero, and an invulnerable hero is left
        // alone without a message.
        if (mtmp != u.ustuck || u.uinvulnerable)
            return 0;
        ranged = false;
    } else if (u.usteed) {
        // A negative result means the steed was not chosen and the attack on the hero goes on.
        if (const int r = steed_takes_attack(mtmp); r >= 0)
            return r;
    }
    if (!mpreattack(mtmp, ranged))
        return 0;
    if (u.uundetected && !ranged && !u.uswallow)
        return hidden_hero(mtmp);
    if (youmonst.m_ap_type && !ranged && !u.uswallow) {
        disguised_hero(mtmp, youseeit);
        return 0;
    }
    int tmp = to_hit_number(mtmp);
    if (mtmp->minvis && mtmp->data->mlet == McEel && cansee(mtmp->mx, mtmp->my)) {
        mtmp->minvis = 0;
        newsym(mtmp->mx, mtmp->my);
    }
    if (u.uinvulnerable) {
        spare_invulnerable_hero(mtmp, ranged, senses);
        return 0;
    }
    if (musable m; find_offensive(mtmp, m)) {
        // 0 means no item took effect and the normal attacks follow. Any other value spends the
        // turn, with 1 reported if use_offensive returned 1 or the monster is gone.
        if (const int used = use_offensive(mtmp, m))
            return used == 1 || monster_gone(mtmp) ? 1 : 0;
    }
    // A total of 1 still cannot beat a die whose lowest face is 1, but it gives a weapon's bonus a
    // floor to build on: with hitval 2 the total is 3, which hits on 1 or 2.
    if (tmp < 1)
        tmp = 1;
    return attack_slots(mtmp, tmp, ranged);
}

// Usually returns the species' own entry. The altered version is written to the caller's buffer,
// so the shared table stays intact and the result is good only until that buffer is reused.
const attack *getmattk(const permonst *mptr, int indx, const int prev_result[],
                       attack *alt_attk_buf)
{
    const attack *attk = &mptr->mattk[indx];
    if (indx > 0 && prev_result[indx - 1] > 0) {
        const int adtyp = attk->adtyp;
        // Of two neighbouring slots with the same one of these damage types, the second stuns if
        // the first landed. If the first missed, the second keeps its own type.
        if ((adtyp == AdDisease || adtyp == AdPestilence || adtyp == AdFamine) &&
            adtyp == mptr->mattk[indx - 1].adtyp) {
            *alt_attk_buf = *attk;
            alt_attk_buf->adtyp = AdStun;
            return alt_attk_buf;
        }
    }
    return attk;
}

bool u_slip_free(monst *mtmp, const attack *mattk)
{
    obj *garment = nullptr;
    if (mattk->adtyp == AdIntDrain) {
        garment = which_armor(&youmonst, os_armh);
    } else {
        // Only the outermost garment counts, in the order cloak, body armour, shirt. A greased
        // shirt under plain armour does not help.
        for (objslot slot : {os_armc, os_arm, os_armu})
            if (!garment)
                garment = which_armor(&youmonst, slot);
    }
    if (!garment || !(garment->greased || garment->otyp == OILSKIN_CLOAK))
        return false;
    // A cursed garment fails to protect one time in three.
    if (garment->cursed && !rn2(3))
        return false;
    // An oilskin cloak not yet identified is called by its simple cloak name, so the message does
    // not give away its type.
    const bool known = garment->greased || objects[OILSKIN_CLOAK].oc_name_known;
    pline(combat_msgc(mtmp, &youmonst, cr_miss), "%s %s your %s %s!", Monnam(mtmp),
          mattk->adtyp == AdWrap ? "slips off of" : "grabs you, but cannot hold onto",
          garment->greased ? "greased" : "slippery",
          known ? xname(garment) : cloak_simple_name(garment));
    // Each successful slip has an even chance of using up the grease; an oilskin cloak keeps
    // working without it.
    if (garment->greased && !rn2(2)) {
        pline(msgc_itemloss, "The grease wears off.");
        garment->greased = 0;
    }
    return true;
}

int magic_negation(const monst *mon)
{
    int armpro = 0, extrapro = 0;
    for (objslot slot : {os_arm, os_armc, os_armh, os_arms, os_armg, os_armf, os_armu}) {
        const obj *piece = which_armor(mon, slot);
        if (!piece)
            continue;
        // The best single piece sets the base; pieces do not add up. Those that grant protection
        // are counted separately.
        armpro = std::max(armpro, int(objects[piece->otyp].oc_oc2));
        if (item_provides_extrinsic(piece, PROTECTION, nullptr))
            extrapro++;
    }
    if (const obj *saddle = which_armor(mon, os_saddle))
        armpro = std::max(armpro, int(objects[saddle->otyp].oc_oc2));
    int ringpro = 0;
    for (objslot slot : {os_amul, os_ringl, os_ringr, os_tool}) {
        const obj *item = which_armor(mon, slot);
        // Chargeable items contribute their enchantment, which may be negative; others count as 1.
        if (item && item_provides_extrinsic(item, PROTECTION, nullptr))
            ringpro += is_chargeable(item) ? item->spe : 1;
    }
    const int x = std::max(int(u.uspellprot), extrapro);
    // The item total is used when its size, ignoring sign, is at least x. Base 2 with a +3 ring
    // and x 1 gives 5; with a -3 ring it gives -1, which the clamp raises to 0.
    armpro += std::abs(ringpro) >= x ? ringpro : x;
    return std::clamp(armpro, 0, 5);
}

monst *cloneu()
{
    // At least 2 hit points are needed so that both halves stay alive: 7 splits into 3 for the
    // clone and 4 for the hero. Callers must expect null here and when makemon fails.
    if (u.mh < 2 || (mvitals[u.umonnum].mvflags & MV_EXTINCT))
        return nullptr;
    monst *clone = makemon(youmonst.data, level, u.ux, u.uy, 5);
    if (!clone)
        return nullptr;
    // Go on with the pointer that christen_monst returns, not the one passed in.
    clone = christen_monst(clone, u.uplname);
    initedog(clone);
    clone->m_lev = uint8_t(youmonst.data->mlevel);
    clone->mhpmax = u.mhmax;
    clone->mhp = u.mh / 2;
    u.mh -= clone->mhp;
    return clone;
}

void u_slow_down()
{
    // Only the intrinsic is removed. The test below has to come after it, to tell whether speed
    // from another source remains.
    u.uintrinsic[FAST] = 0;
    if (hero_has(FAST))
        pline(msgc_intrloss, "Your quickness feels less natural.");
    else
        pline(msgc_intrloss, "You slow down.");
    exercise(A_DEX, false);
}

void expels(monst *mtmp, const permonst *mdat, bool message)
{
    if (message) {
        if (mdat->mflags1 & FlAnimal) {
            pline(msgc_statusend, "You get regurgitated!");
        } else if (const attack *engulf = attacktype_fordmg(mdat, AtEngulf, -1)) {
            // The squelch is for solid engulfers; vortices and air elementals get a tail chosen by
            // damage type, or none.
            const char *tail = " with a squelch";
            if (mdat->mlet == McVortex || mdat == &mons[PM_AIR_ELEMENTAL])
                tail = engulf->adtyp == AdCold          ? " in a blast of frost"
                       : engulf->adtyp == AdElectricity ? " in a shower of sparks"
                                                        : "";
            pline(msgc_statusend, "You get expelled from %s%s!", mon_nam(mtmp), tail);
        } else {
            impossible("Swallower has no engulfing attack?");
        }
    }
    // The hold is released before the monster is moved beside the hero. Effects of the landing
    // square come after that, when the hero is really standing there.
    unstuck(mtmp);
    mnexto(mtmp);
    newsym(u.ux, u.uy);
    spoteffects(true);
    // Measured last, because the effects of landing may have carried the hero away from the
    // monster.
    if (distmin(u.ux, u.uy, mtmp->mx, mtmp->my) > 1)
        pline(msgc_consequence, "Brrooaa...  You land hard at some distance.");
}
