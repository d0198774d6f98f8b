// One landed monster attack on the hero: the prologue (armour threshold, hidden attackers,
// the damage roll and the magic-cancellation decision), the physical attack, and the
// common tail that reduces, applies and answers the damage; with the services that other
// attacks share (hit-point loss, armour erosion, disease, the poison's source).

#include "mhitu.h"

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "calendar.h"
#include "combat_msg.h"
#include "display.h"
#include "end.h"
#include "erosion.h"
#include "gamestate.h"
#include "gaze.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu_internal.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "quest_text.h"
#include "rng.h"
#include "role.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"

// Both are read here but not set: a null weapon turns a weapon attack into a plain hit, and the
// die roll is passed on to artifact_hit.
obj *mhitu_weapon = nullptr;
int mhitu_dieroll = 0;

namespace {

bool polymorphed() { return u.umonnum != u.umonster; }

// How far below zero armour class must go before it reduces damage; a higher value favours the
// attacker. A level 8 monster has 8, or 12 against a helpless hero, or 6 when trapped.
int armour_threshold(const monst *mtmp)
{
    int t = mtmp->m_lev;
    if (u_helpless(hm_all))
        t += 4;
    if ((hero_has(INVIS) && !(mtmp->data->mflags1 & FlSeeInvis)) || !mtmp->mcansee)
        t -= 2;
    if (mtmp->mtrapped)
        t -= 2;
    // With the threshold at 0, every negative armour class helps the hero.
    if ((mtmp->data->mflags3 & FlVanDmgRduc) || t <= 0)
        t = 0;
    return t;
}

// Step 4: a hidden attacker comes out of hiding.
void unhide_attacker(monst *mtmp)
{
    if (!mtmp->mundetected ||
        !((mtmp->data->mflags1 & FlHide) || mtmp->data->mlet == McEel))
        return;
    mtmp->mundetected = 0;
    const bool blind = hero_has(BLINDED);
    const bool telepathic = blind ? hero_has(TELEPAT)
                                  : u_have_property(TELEPAT, 0x1bfff, false) != 0;
    // A telepathic hero gets neither the message nor the redraw.
    if (!telepathic) {
        if (obj *cover = level->objects[mtmp->mx][mtmp->my]) {
            const char *what = blind && !cover->dknown ? "something"
                               : is_pool(level, mtmp->mx, mtmp->my) && !u.uinwater
                                   ? "the water"
                                   : doname(cover);
            pline(msgc_youdiscover, "%s was hidden under %s!", Amonnam(mtmp), what);
        }
        newsym(mtmp->mx, mtmp->my);
    }
}

hit_table choose_table(const monst *mtmp, int mc)
{
    // A cancelled attacker is settled first, without using up any random numbers.
    if (mtmp->mcan)
        return hit_table::cancelled;
    // Cancellation 0 never blocks; 2 lets the effect through when the roll is 4 or more, five
    // times in nine; 5 beats every roll. The second roll still gets through one time in 50, or 12
    // in challenge mode.
    if (2 * mc <= rn2(9) || !rn2(flags.challenge ? 12 : 50))
        return hit_table::uncancelled;
    return hit_table::blocked;
}

// The permanent part of the death touch's damage comes off the maximum.
void permanent_damage(int dmg)
{
    // Drawn before the form is looked at, so this generator advances even when the result goes
    // unused.
    const int p = rn2_on_rng(dmg / 2 + 1, rng_deathtouch);
    if (polymorphed()) {
        const int floor = std::min(int(u.ulevel), int(youmonst.data->mlevel));
        if (u.mhmax > floor)
            u.mhmax = std::max(u.mhmax - dmg, floor);
        return;
    }
    // With damage 20 at level 10, p is 0 to 10. A maximum above 250 loses 20, above 100 p plus 10,
    // above 50 p plus 5, otherwise p. The loss never exceeds the damage, so the hit points taken
    // off afterwards stay within the lowered maximum.
    int loss = p;
    if (u.uhpmax > 25 * u.ulevel)
        loss = dmg;
    else if (u.uhpmax > 10 * u.ulevel && !flags.challenge)
        loss += dmg / 2;
    else if (u.uhpmax > 5 * u.ulevel && !flags.challenge)
        loss += dmg / 4;
    if (u.uhpmax > u.ulevel)
        u.uhpmax = std::max(u.uhpmax - loss, int32_t(u.ulevel));
}

bool undead_or_demon(const monst *mon) { return mon->data->mflags2 & (FlUndead | FlDemon); }

// Order matters: armour first, then halving, then the permanent loss, which uses the reduced
// figure, and last the hit points and the passive answer.
int common_tail(hit_context &c, int threshold, const permonst *olduasmon)
{
    // An effect may already have brought the hit points below 1 itself; that death is settled
    // before more damage is worked out.
    if (u.uhp < 1)
        done_in_by(c.mtmp, nullptr);
    if (c.dmg == 0) {
        action_interrupted();
        return 1;
    }
    const int ac = get_player_ac();
    // With threshold 6 and armour class -10 the bound is 4, so 1 to 4 points come off, but at
    // least 1 remains; armour class -5 changes nothing.
    if (ac < -threshold) {
        if (const int bound = -threshold - ac; bound > 0)
            c.dmg -= rnd(bound);
        c.dmg = std::max(c.dmg, 1);
    }
    const obj *helmet = which_armor(&youmonst, os_armh);
    // Having both protections halves only once, and rounding up keeps a damage of 1 at 1.
    if (hero_has(HALF_PHDAM) || (urole.malenum == PM_PRIEST && helmet &&
                                 is_quest_artifact(helmet) && undead_or_demon(c.mtmp)))
        c.dmg = (c.dmg + 1) / 2;
    if (c.permdmg)
        permanent_damage(c.dmg);
    mdamageu(c.mtmp, c.dmg);
    // The form from before the hit answers, since mdamageu may just have returned the hero to the
    // usual one.
    const int result = c.dmg ? passiveum(olduasmon, c.mtmp, c.mattk) : 1;
    action_interrupted();
    return result;
}

bool petrifying_corpse(const obj *o)
{
    return o && o->otyp == CORPSE &&
           (o->corpsenm == PM_COCKATRICE || o->corpsenm == PM_CHICKATRICE);
}

void hug(hit_context &c)
{
    // A free hero is grabbed half the time; slipping free also cancels the damage.
    if (!u.ustuck && rn2(2)) {
        if (u_slip_free(c.mtmp, c.mattk)) {
            c.dmg = 0;
        } else {
            u.ustuck = c.mtmp;
            pline(msgc_statusbad, "%s grabs you!", Monnam(c.mtmp));
        }
    } else if (u.ustuck == c.mtmp) {
        if (c.mc < 5)
            exercise(A_STR, false);
        pline(combat_msgc(c.mtmp, &youmonst, cr_hit), "You are being %s.",
              c.mtmp->data == &mons[PM_ROPE_GOLEM] ? "choked" : "crushed");
    }
}

// A weapon hit: its damage, silver, the artifact or plain message, pudding splitting.
void weapon_hit(hit_context &c, int threshold)
{
    obj *weapon = mhitu_weapon;
    c.dmg += dmgval(weapon, &youmonst);
    if (objects[weapon->otyp].oc_material == MAT_SILVER && hates_silver(youmonst.data))
        pline(msgc_statusbad, "The silver sears your flesh!");
    c.dmg = std::max(c.dmg, 1);
    // artifact_hit may change the damage through the pointer; the plain message appears only when
    // it returns false or the weapon is no artifact.
    if (!weapon->oartifact ||
        !artifact_hit(c.mtmp, &youmonst, weapon, &c.dmg, mhitu_dieroll))
        hitmsg(c.mtmp, c.mattk);
    const int pm = u.umonnum;
    if (c.dmg && (pm == PM_BROWN_PUDDING || pm == PM_BLACK_PUDDING) && u.mh > 1 &&
        objects[weapon->otyp].oc_material == MAT_IRON) {
        const int ac = get_player_ac();
        // Tests that the pudding survives before dividing it. With threshold 2, armour class -3
        // and damage 8 the loss is 5, so a form with 6 points keeps 1. Having more than 1 point
        // covers the minimum loss of 1.
        const int effective = ac <= -threshold ? c.dmg + ac : c.dmg;
        if (effective < u.mh) {
            if (ac < 0)
                c.dmg = std::max(c.dmg + ac, 1);
            if (c.dmg > 1)
                exercise(A_STR, false);
            u.mh -= c.dmg;
            // The loss was taken directly above, so the tail must not take it again.
            c.dmg = 0;
            if (cloneu())
                pline(msgc_statusgood, "You divide as %s hits you!", mon_nam(c.mtmp));
        }
    }
    mrustm(c.mtmp, &youmonst, weapon);
}

}  // namespace

// Picks between a hug, a weapon blow and a plain hit. A hero whose form sticks to others cannot be
// hugged, and then gets the plain message and damage.
int physical_effect(hit_context &c)
{
    const attack *mattk = c.mattk;
    if (mattk->aatyp == AtHug && !sticks(youmonst.data)) {
        hug(c);
        return hit_goes_on;
    }
    if (mattk->aatyp == AtWeapon && mhitu_weapon) {
        if (petrifying_corpse(mhitu_weapon)) {
            // The corpse's touch replaces the rolled damage.
            c.dmg = 1;
            const bool safe = hero_has(STONE_RES) || hero_has(HALLUC);
            pline(safe ? msgc_fatalavoid : msgc_fatal, "%s hits you with the %s corpse.",
                  Monnam(c.mtmp), mons[mhitu_weapon->corpsenm].mname);
            // A hero already turning to stone is not started again; the blow falls through to
            // weapon_hit.
            if (!hero_has(STONED)) {
                attack stoning = *mattk;
                stoning.adtyp = AdStone;
                // The corpse acts as a stoning attack through a local copy. The pointer must be
                // put back before returning, because the tail still reads c.mattk after the copy
                // is gone.
                c.mattk = &stoning;
                const int r = damage_type_effect(c);
                c.mattk = mattk;
                return r;
            }
        }
        weapon_hit(c, armour_threshold(c.mtmp));
        return hit_goes_on;
    }
    // A holder's harmless touch passes without a message.
    if (mattk->aatyp == AtTouch && c.dmg == 0 && c.mtmp == u.ustuck)
        return hit_goes_on;
    hitmsg(c.mtmp, mattk);
    return hit_goes_on;
}

// Runs one hit in order: prologue, effect, tail. The form and the threshold are taken first,
// because an effect can change the state they depend on.
int hitmu(monst *mtmp, const attack *mattk)
{
    const permonst *olduasmon = youmonst.data;
    const int threshold = armour_threshold(mtmp);
    // Declared at this level because the context keeps a pointer to it until the tail has
    // finished.
    attack level_drain{};
    if (!flags.seduce_enabled && mattk->adtyp == AdSex) {
        level_drain = *mattk;
        level_drain.adtyp = AdLevelDrain;
        mattk = &level_drain;
    }
    if (!(msensem(&youmonst, mtmp) & ordinary_senses))
        map_invisible(mtmp->mx, mtmp->my);
    unhide_attacker(mtmp);

    int dmg = dice(mattk->damn, mattk->damd);
    // At midnight an undead attacker rolls its dice twice: 2d6 becomes 4d6.
    if ((mtmp->data->mflags2 & FlUndead) && midnight())
        dmg += dice(mattk->damn, mattk->damd);
    const int mc = magic_negation(&youmonst);
    hit_context c{.mtmp = mtmp, .mattk = mattk, .dmg = dmg, .mc = mc,
                  .table = choose_table(mtmp, mc)};
    const int r = mattk->adtyp == AdPhys ? physical_effect(c) : damage_type_effect(c);
    // Any other answer skips the tail, so such an effect must have dealt its own damage.
    if (r != hit_goes_on)
        return r;
    return common_tail(c, threshold, olduasmon);
}

// Takes the loss from one pool only. When another form runs out, rehumanize is called instead of
// done_in_by, and the excess is not taken from u.uhp here.
void mdamageu(monst *mtmp, int n)
{
    if (polymorphed()) {
        u.mh -= n;
        if (u.mh < 1)
            rehumanize(DIED, killer_msg_mon(DIED, mtmp));
        return;
    }
    u.uhp -= n;
    if (u.uhp < 1)
        done_in_by(mtmp, nullptr);
}

void hurtarmor(monst *mdef, int type)
{
    // Cancellation 2 protects two times in six; 6 or more always does.
    if (rn2(6) < magic_negation(mdef))
        return;
    const auto erode = [type](obj *piece, bool print) {
        return erode_obj(piece, xname(piece), erode_type(type), true, print) != 0;
    };
    // Picks 0, 2, 3 and 4 draw again while the slot is empty or the piece did not erode.
    constexpr objslot picked[] = {os_armh, os_armc, os_arms, os_armg, os_armf};
    // Ends even for an unarmoured target, because pick 1 always returns. That pick takes the
    // outermost of cloak, suit and shirt, so its entry in the table is never read and only keeps
    // the indexes aligned.
    for (;;) {
        const int pick = rn2(5);
        if (pick == 1) {
            obj *piece = nullptr;
            for (objslot slot : {os_armc, os_arm, os_armu})
                if (!piece)
                    piece = which_armor(mdef, slot);
            if (piece)
                erode(piece, true);
            return;
        }
        if (obj *piece = which_armor(mdef, picked[pick]); piece && erode(piece, false))
            return;
    }
}

bool diseasemu(const permonst *mdat, const char *hitmsg)
{
    if (hero_has(SICK_RES)) {
        pline(flags.polyinit_mnum == -1 ? msgc_fatalavoid : msgc_playerimmune,
              "You feel a slight illness.");
        return false;
    }
    pline(msgc_fatal, "%s", hitmsg);
    const uint32_t sick = u.uintrinsic[SICK] & intrinsic_timeout_mask;
    // A second infection shortens the time left: 30 turns become 11. A new one with constitution
    // 16 and cancellation 2 gives 20 to 35.
    const int32_t time = sick ? int32_t(sick / 3 + 1)
                              : rn2_on_rng(acurr(A_CON), rng_ddeath_dconp20) +
                                    10 * magic_negation(&youmonst);
    make_sick(time, mdat->mname, true, 2);
    return true;
}

const char *mpoisons_subj(const monst *mtmp, const attack *mattk)
{
    switch (mattk->aatyp) {
    case AtWeapon: {
        // The hero's weapon is found in the slot, a monster's in mw; without one the word is
        // "attack".
        const obj *weapon = mtmp == &youmonst ? which_armor(&youmonst, os_wep) : mtmp->mw;
        return weapon && weapon->otrapped ? "weapon" : "attack";
    }
    case AtTouch: return "contact";
    case AtGaze: return "gaze";
    case AtBite: return "bite";
    default: return "sting";
    }
}
