// Spellcasting attacks: drawing a spell from the caster's level, judging whether it would be
// wasted, cancellation, recharge and fumbling, the casting messages and damage dice, ray
// spells, and the elemental spells. The spells' effects are in mcastu_hero and mcastu_mon.

#include "mcastu.h"

#include "mcastu_internal.h"
#include "checkpoint.h"
#include "combat_msg.h"
#include "display_effects.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "mthrowu.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "timeout_effects.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "zap.h"
#include "zap_internal.h"

#include <algorithm>

namespace {

// Runs spellcasting attacks for monsters and for the polymorphed hero. castmu (monster at hero),
// castmm (monster at monster) and castum (hero) share one path: draw a spell number from the
// level, redraw while mmspell_would_be_useless rejects it, check that the caster is able to cast,
// roll for a fumble, announce the spell and apply it. Mage and cleric spells go to the effect
// functions with their number, while elemental ones go through castmm_calculations and have their
// damage taken off here. A monster's limit is mspec_used, the hero's is u.uen. buzzmu stands apart
// and fires rays.
constexpr unsigned perceived_or_disguised = ordinary_senses | SENSE_WORM_TAIL | SENSE_DISGUISE;
// Bounds the redraws, so a caster whose every spell would be wasted gives up instead of looping
// for ever.
constexpr int max_spell_draws = 40;

// Only these two types draw a spell number and set a recharge or cost energy. The elemental types
// skip the drawing and keep spell number 0.
bool is_spellcasting(const attack *mattk)
{
    return mattk->adtyp == AdSpell || mattk->adtyp == AdClerical;
}

bool undirected_spell(unsigned adtyp, int spellnum)
{
    // Bit n of the mask stands for mage spell n; the set bits are 1, 2, 4, 8, 9 and 10. Spell 4
    // gives 0x716 >> 4 = 0x71, whose low bit is 1, so it is undirected; spell 5 gives 0x38 and is
    // directed. A new spell number needs this mask and its upper bound checked.
    if (adtyp == AdSpell)
        return spellnum >= 0 && spellnum <= mgc_clone_wiz && ((0x716 >> spellnum) & 1);
    if (adtyp == AdClerical)
        return spellnum == clc_cure_self || spellnum == clc_insects;
    return false;
}

int choose_clerical_spell(int spellval)
{
    constexpr int spells[14] = {0, 1, 2, 2, 3, 3, 4, 4, 5, 6, 6, 7, 8, 9};
    // Rolls of 0 and of 14 or more fall back to open wounds, so high levels dilute the list: at
    // level 20, 7 of the 20 rolls give that spell.
    return spellval >= 1 && spellval <= 13 ? spells[spellval] : clc_open_wounds;
}

int draw_spell(unsigned adtyp, int level)
{
    // The roll runs from 0 to level - 1, so callers must make sure the level is above 0.
    const int spellval = rn2(level);
    return adtyp == AdSpell ? choose_magic_spell(spellval) : choose_clerical_spell(spellval);
}

// One "You hear a mumbled curse." now and then for a caster out of view.
void mumbled_curse()
{
    // Sounds on every fourth move, and one time in four on the others.
    if (moves % 4 == 0 || !rn2(4))
        pline_once(msgc_levelsound, "You hear a mumbled curse.");
}

// The chance shrinks with level: 20 in 100 at level 10, but certain at level 2 and below. A
// confused caster always fumbles up to level 10, and at level 20 half the time.
bool fumbles(int level, bool confused)
{
    // A level-0 caster always fumbles: there is no range to draw from.
    return level <= 0 || rn2(10 * level) < (confused ? 100 : 20);
}

int spell_damage(int level, const attack *mattk)
{
    // Level 9 with damn 0 and damd 6 rolls 4d6; without damd it rolls 5d6, as that branch adds a
    // die of its own.
    return mattk->damd ? dice(level / 2 + mattk->damn, mattk->damd) : dice(level / 2 + 1, 6);
}

// Higher levels recover sooner, down to a floor of 2: level 3 sets 7, level 8 and above set 2.
void set_recharge(monst *mtmp, int level) { mtmp->mspec_used = std::max(10 - level, 2); }

const char *target_name(const monst *mon) { return mon == &youmonst ? "you" : mon_nam(mon); }

bool hero_is_friendly_caster(const monst *magr) { return magr == &youmonst || magr->mtame; }

// True for the hero or a tame monster as caster, as long as the hero has neither CONFLICT nor
// STORMPRONE.
bool hero_cares_not(const monst *magr)
{
    return hero_is_friendly_caster(magr) &&
           !(hero_has(CONFLICT) && !hero_has(STORMPRONE)) && !hero_has(STORMPRONE);
}

// The line of effect from the caster to where it believes the target is.
bool line_of_effect(const monst *magr, const monst *mdef)
{
    if (!mdef)
        return false;
    const int ax = magr == &youmonst ? u.ux : magr->mx, ay = magr == &youmonst ? u.uy : magr->my;
    // A monster aims at the hero through mux and muy, its belief, which may be wrong; a monster
    // target is taken at its real square. The belief is checked against the map before clear_path
    // uses it.
    const int tx = mdef == &youmonst ? magr->mux : mdef->mx;
    const int ty = mdef == &youmonst ? magr->muy : mdef->my;
    if (!isok_position(tx, ty))
        return false;
    // When the caster or the target is the monster holding the swallowed hero, the hero's own view
    // array is not used for the path.
    const bool inside = u.uswallow && (magr == u.ustuck || mdef == u.ustuck);
    return clear_path(ax, ay, tx, ty, inside ? nullptr : viz_array);
}

bool mage_spell_useless(monst *magr, monst *mdef, int spellnum, bool restrained)
{
    // Restrained casters, meaning the hero and peaceful monsters unless the hero is STORMPRONE, do
    // not rouse, summon or clone.
    if (restrained && (spellnum == mgc_aggravation || spellnum == mgc_summon_mons ||
                       spellnum == mgc_clone_wiz || spellnum == mgc_align_shift))
        return true;
    if (spellnum == mgc_haste_self && m_has_property(magr, FAST, any_reason, false))
        return true;
    if (spellnum == mgc_disappear) {
        const bool blocked =
            magr == &youmonst ? mworn_blocked(&youmonst, INVIS) : magr->invis_blkd;
        // A peaceful monster also keeps from vanishing when the hero could not see it afterwards.
        if (m_has_property(magr, INVIS, any_reason, false) || blocked ||
            (restrained && magr != &youmonst && !hero_has(SEE_INVIS)))
            return true;
    }
    if (spellnum == mgc_cure_self &&
        (magr == &youmonst ? u.mh >= u.mhmax : magr->mhp >= magr->mhpmax))
        return true;
    const bool wizard = magr != &youmonst && magr->iswiz;
    // A null target has no line of effect, so summoning without a target is always judged useless.
    if (!line_of_effect(magr, mdef) &&
        (spellnum == mgc_summon_mons || (spellnum == mgc_clone_wiz && !wizard)))
        return true;
    // Only the hero has an alignment record for the Wizard to shift.
    if (spellnum == mgc_align_shift && (!wizard || mdef != &youmonst))
        return true;
    // Cloning is left to the Wizard, and only while fewer than two of them exist.
    if (spellnum == mgc_clone_wiz && !(wizard && flags.no_of_wizards < 2))
        return true;
    return hero_cares_not(magr) && (spellnum == mgc_destry_armr || spellnum == mgc_curse_items ||
                                    spellnum == mgc_disappear);
}

bool cleric_spell_useless(monst *magr, monst *mdef, int spellnum, bool restrained)
{
    if (spellnum == clc_insects && (restrained || !line_of_effect(magr, mdef)))
        return true;
    if (spellnum == clc_cure_self &&
        (magr == &youmonst ? u.mh >= u.mhmax : magr->mhp >= magr->mhpmax))
        return true;
    // The null test on mdef matters because an undirected cast reaches this point without a
    // target.
    if (spellnum == clc_blind_you && mdef &&
        (m_has_property(mdef, BLINDED, any_reason, false) || (mdef->data->mflags1 & FlNoEyes)))
        return true;
    return spellnum == clc_curse_items && hero_cares_not(magr);
}

// The spell of a monster's spellcasting attack against target (youmonst or a monster); -1
// when no useful spell came up in the draws allowed.
int choose_spell_against(monst *caster, monst *target, const attack *mattk)
{
    const int level = caster_level(caster);
    // Tests up to 39 draws and returns the first that fits.
    for (int draws = 1; draws < max_spell_draws; draws++) {
        const int spellnum = draw_spell(mattk->adtyp, level);
        // A caster that does not know where the hero is, and has not engulfed the hero, may only
        // take an undirected spell; directed draws are thrown back.
        const bool blind_guess = target == &youmonst && !knows_where_hero_is(caster) &&
                                 !engulfs_hero(caster);
        if (!(blind_guess && !undirected_spell(mattk->adtyp, spellnum)) &&
            !mmspell_would_be_useless(caster, target, mattk->adtyp, spellnum))
            return spellnum;
    }
    draw_spell(mattk->adtyp, level);  // the last draw is made and given up untested
    return -1;
}

void wrong_square_message(monst *mtmp)
{
    // The believed square is checked for being on the map before its terrain is read.
    const bool water = isok_position(mtmp->mux, mtmp->muy) &&
                       level->locations[mtmp->mux][mtmp->muy].typ == WATER;
    pline(combat_msgc(mtmp, &youmonst, cr_miss), "%s casts a spell at %s!",
          hero_perceives(mtmp, perceived_or_disguised) ? Monnam(mtmp) : "Something",
          water ? "empty water" : "thin air");
}

void casting_message(monst *mtmp, const attack *mattk, bool directed, monst *target)
{
    const bool seen = hero_perceives(mtmp, ordinary_senses);
    if (!seen && !aims_at_hero(mtmp))
        return;
    // The order of the tests matters: the empty suffix applies only to an undirected mage or
    // cleric spell from a caster in view. An unseen caster gets this far only when aiming at the
    // hero, and so reads as "at you".
    const char *suffix = !directed && is_spellcasting(mattk) && seen ? ""
                         : aims_at_hero(mtmp)                      ? " at you"
                         : sees_displaced_image(mtmp)              ? " at your displaced image"
                                                                   : " at a spot near you";
    pline(combat_msgc(mtmp, target, cr_hit), "%s casts a spell%s!",
          seen ? Monnam(mtmp) : "Something", suffix);
}

// Elemental damage of a spell, told as the caster saw it.
struct element_words {
    const char *resist_verb, *resist_text, *hit_verb, *hit_text;
};

int elemental_spell(monst *magr, monst *mdef, bool resists, const element_words &w, int dmg)
{
    if (resists) {
        shieldeff(mdef == &youmonst ? u.ux : mdef->mx, mdef == &youmonst ? u.uy : mdef->my);
        pline(combat_msgc(magr, mdef, cr_immune), "%s %s.", M_verbs(mdef, w.resist_verb),
              w.resist_text);
        return 0;
    }
    pline(combat_msgc(magr, mdef, cr_hit), "%s %s.", M_verbs(mdef, w.hit_verb), w.hit_text);
    return dmg;
}

// The hero resists through a property, a monster through a bit in mintrinsics, so each call has to
// pass both for the same element.
bool target_resists(const monst *mdef, youprop hero_prop, uint8_t mon_bit)
{
    return mdef == &youmonst ? hero_has(hero_prop) : (mdef->mintrinsics & mon_bit) != 0;
}

// A random hostile monster of the level for the hero's aggravation; null when none.
monst *random_hostile()
{
    int count = 0;
    for (monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster && !m->mtame && !m->mpeaceful)
            count++;
    if (!count)
        return nullptr;
    int pick = rn2(count);
    for (monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster && !m->mtame && !m->mpeaceful && pick-- == 0)
            return m;
    return nullptr;
}

// The hero's spell of the form's spellcasting attack; -1 when none fits.
int hero_spell_choice(monst *&mdef, const attack *mattk, int level)
{
    for (int draws = 0; draws < max_spell_draws; draws++) {
        const int spellnum = draw_spell(mattk->adtyp, level);
        const bool undirected = undirected_spell(mattk->adtyp, spellnum);
        // Without a target only undirected spells are accepted, so a null mdef never goes with a
        // directed spell.
        if ((mdef || undirected) && !mmspell_would_be_useless(&youmonst, mdef, mattk->adtyp,
                                                               spellnum)) {
            if (!mdef && mattk->adtyp == AdSpell && spellnum == mgc_aggravation)
                mdef = random_hostile();
            return spellnum;
        }
    }
    return -1;
}

}  // namespace

// Rolls of 0 and above 22 give psi bolt. Since the roll stays below the caster's level, death
// touch at 20 first becomes possible at level 21. Roll 19 is the only one that rolls again, giving
// the alignment shift one time in five.
int choose_magic_spell(int spellval)
{
    switch (spellval) {
    case 1: case 2: case 3: return spellval;
    case 4: case 5: return mgc_disappear;
    case 6: case 7: return mgc_weaken_you;
    case 8: case 9: return mgc_destry_armr;
    case 10: case 11: case 12: return mgc_curse_items;
    case 13: case 14: return mgc_aggravation;
    case 15: case 16: case 17: return mgc_summon_mons;
    case 18: return mgc_clone_wiz;
    case 19: return rn2(5) ? mgc_clone_wiz : mgc_align_shift;
    case 20: case 21: case 22: return mgc_death_touch;
    default: return mgc_psi_bolt;
    }
}

bool mmspell_would_be_useless(monst *magr, monst *mdef, unsigned adtyp, int spellnum)
{
    // Worked out once here for both spell lists; a peaceful monster loses its restraint when the
    // hero is STORMPRONE.
    const bool restrained =
        magr == &youmonst || (magr->mpeaceful && !hero_has(STORMPRONE));
    if (adtyp == AdSpell)
        return mage_spell_useless(magr, mdef, spellnum, restrained);
    if (adtyp == AdClerical)
        return cleric_spell_useless(magr, mdef, spellnum, restrained);
    return false;
}

void cursetxt(monst *magr, monst *mdef)
{
    // A caster out of view or out of line is only heard, whatever it aimed at.
    if (!hero_perceives(magr, perceived) || !couldsee(magr->mx, magr->my)) {
        mumbled_curse();
        return;
    }
    const char *how;
    if (!mdef) {
        how = "all around, then curses";
    } else if (mdef != &youmonst) {
        // This text and the other choices complete the "%s points %s." below, so each has to read
        // on from "points".
        how = msgcat(msgcat("at ", mon_nam(mdef)), ", then curses");
    } else if (aims_at_hero(magr)) {
        how = "at you, then curses";
    } else if (!knows_where_hero_is(magr)) {
        impossible("monster directed-spellcasting at player despite !aware_of_u?");
        return;
    } else if (sees_displaced_image(magr)) {
        how = "and curses at your displaced image";
    } else {
        how = "and curses in your general direction";
    }
    pline(combat_msgc(magr, mdef, cr_miss), "%s points %s.", Monnam(magr), how);
}

// Returns 0 for each way the cast can fail, and 1 once the spell has run, even if it did no
// damage. Recharge is set before the aim and fumble tests, so a spell lost to either still costs
// the monster its wait.
int castmu(monst *mtmp, const attack *mattk, int allow_directed)
{
    const int level = mtmp->m_lev;
    const bool spellcasting = is_spellcasting(mattk);
    int spellnum = 0;
    if (spellcasting && level > 0) {
        if (allow_directed == 0) {
            // A cast while not attacking gets a single draw. If that spell is wasted or directed,
            // the monster stops before any message or recharge.
            spellnum = draw_spell(mattk->adtyp, level);
            if (mmspell_would_be_useless(mtmp, &youmonst, mattk->adtyp, spellnum))
                return 0;
        } else if ((spellnum = choose_spell_against(mtmp, &youmonst, mattk)) < 0) {
            return 0;
        }
    }
    // A caster drained to level 0 draws no spell: what it tries aims at nobody.
    const bool drained = spellcasting && level == 0;
    const bool directed = !drained && !undirected_spell(mattk->adtyp, spellnum);
    // Casting while not attacking aims at nobody.
    if (allow_directed == 0 && directed)
        return 0;
    monst *target = directed ? &youmonst : nullptr;

    if (mtmp->mcan) {
        cursetxt(mtmp, target);
        return 0;
    }
    // An elemental attack neither starts a recharge nor waits for one; a mage or cleric spell is
    // refused while mspec_used runs. Level 0 ends in a curse in both branches.
    if (!mtmp->mspec_used) {
        if (!level) {
            cursetxt(mtmp, target);
            return 0;
        }
        if (spellcasting)
            set_recharge(mtmp, level);
    } else if (!level || spellcasting) {
        cursetxt(mtmp, target);
        return 0;
    }
    // Undirected spells pass even when the monster has the wrong square, unless the caller has
    // already marked the cast as misplaced with -1.
    if ((directed && !aims_at_hero(mtmp)) || allow_directed == -1) {
        wrong_square_message(mtmp);
        return 0;
    }
    action_interrupted();
    if (fumbles(level, mtmp->mconf)) {
        if (hero_perceives(mtmp, perceived))
            pline(combat_msgc(mtmp, target, cr_miss), "The air crackles around %s.",
                  mon_nam(mtmp));
        return 0;
    }
    casting_message(mtmp, mattk, directed, target);

    int dmg = 0;
    if (aims_at_hero(mtmp))
        dmg = spell_damage(level, mattk);
    else if (!spellcasting)
        return 0;
    // Rounds up, so 7 becomes 4 and 1 stays 1.
    if (hero_has(HALF_SPDAM))
        dmg = (dmg + 1) / 2;

    switch (mattk->adtyp) {
    case AdFire:
        dmg = castmm_calculations(mtmp, &youmonst, mattk, dmg);
        // Runs even when the hero resists the fire, since it does not look at dmg.
        burn_away_slime();
        break;
    case AdMagicMissile:
    case AdCold:
        dmg = castmm_calculations(mtmp, &youmonst, mattk, dmg);
        break;
    case AdClerical:
        // The effect function is handed dmg along with the spell, so this returns before mdamageu
        // below.
        cast_cleric_spell(mtmp, dmg, spellnum);
        return 1;
    case AdSpell:
        cast_wizard_spell(mtmp, dmg, spellnum);
        return 1;
    default:
        break;
    }
    if (dmg)
        mdamageu(mtmp, dmg);
    return 1;
}

int castmm(monst *mtmp, monst *mdef, const attack *mattk)
{
    const int level = mtmp->m_lev;
    const bool spellcasting = is_spellcasting(mattk);
    int spellnum = 0;
    if (spellcasting && level > 0 && (spellnum = choose_spell_against(mtmp, mdef, mattk)) < 0)
        return 0;
    const bool directed = !undirected_spell(mattk->adtyp, spellnum);
    monst *target = directed ? mdef : nullptr;

    // Unlike castmu, a pending recharge stops elemental attacks here too. A level 0 caster has
    // drawn no spell and always ends in this curse.
    if (mtmp->mcan || mtmp->mspec_used || !level) {
        cursetxt(mtmp, target);
        return 0;
    }
    if (spellcasting)
        set_recharge(mtmp, level);
    if (fumbles(level, mtmp->mconf)) {
        if (hero_perceives(mtmp, perceived))
            pline(combat_msgc(mtmp, nullptr, cr_miss), "The air crackles around %s.",
                  mon_nam(mtmp));
        return 0;
    }
    const bool sees_caster = hero_perceives(mtmp, ordinary_senses);
    if (sees_caster || (target && hero_perceives(target, ordinary_senses)))
        pline(combat_msgc(mtmp, target, cr_hit), "%s casts a spell%s!",
              sees_caster ? Monnam(mtmp) : "Something",
              target ? msgcat(" at ", mon_nam(target)) : "");

    int dmg = spell_damage(level, mattk);
    switch (mattk->adtyp) {
    case AdMagicMissile:
    case AdFire:
    case AdCold:
        dmg = castmm_calculations(mtmp, mdef, mattk, dmg);
        break;
    case AdSpell:
        // Undirected spells work on the caster and need no damage, so they reuse the version
        // written for casting at the hero. Aggravation and summoning are the exceptions: they are
        // undirected in the message but still need mdef.
        if (!directed && spellnum != mgc_aggravation && spellnum != mgc_summon_mons)
            cast_wizard_spell(mtmp, 0, spellnum);
        else
            ucast_wizard_spell(mtmp, mdef, dmg, spellnum);
        // Asked after the effect, because the spell itself may have removed the target.
        return monster_gone(mdef) ? 2 : 1;
    case AdClerical:
        if (spellnum == clc_cure_self || spellnum == clc_insects)
            cast_cleric_spell(mtmp, 0, spellnum);
        else
            ucast_cleric_spell(mtmp, mdef, dmg, spellnum);
        return monster_gone(mdef) ? 2 : 1;
    default:
        break;
    }
    if (dmg > 0) {
        mdef->mhp -= dmg;
        if (mdef->mhp <= 0)
            monkilled(mtmp, mdef, "", mattk->adtyp);
    }
    return monster_gone(mdef) ? 2 : 1;
}

// The hero's level is that of the current form and also the energy needed: a level 8 form wants 8
// points of u.uen. A target killed gives 2, and a null mdef can only give 0 or 1.
int castum(monst *mdef, const attack *mattk)
{
    const int level = mons[u.umonnum].mlevel;
    const bool spellcasting = is_spellcasting(mattk);
    int spellnum = 0;
    if (spellcasting && level > 0 && (spellnum = hero_spell_choice(mdef, mattk, level)) < 0) {
        pline(msgc_failcurse, "You have no spells to cast right now!");
        return 0;
    }
    const bool directed = mdef && !undirected_spell(mattk->adtyp, spellnum);
    if (u.uen < level) {
        if (directed)
            pline(msgc_yafm, "You point at %s, then curse.", mon_nam(mdef));
        else
            pline(msgc_yafm, "You point all around, then curse.");
        return 0;
    }
    // Paid before the fumble roll, so a fumbled spell still costs its energy. Elemental attacks
    // need the energy in reserve but do not spend it.
    if (spellcasting)
        u.uen -= level;
    if (fumbles(level, hero_has(CONFUSION))) {
        pline(msgc_failrandom, "The air crackles around you.");
        return 0;
    }
    pline(msgc_occstart, "You cast a spell%s%s!", directed ? " at " : "",
          directed ? mon_nam(mdef) : "");

    int dmg = spell_damage(level, mattk);
    switch (mattk->adtyp) {
    case AdMagicMissile:
    case AdFire:
    case AdCold:
        // An elemental spell without a target has nobody to hit, so the damage becomes 0 and the
        // target is not touched below.
        dmg = mdef ? castmm_calculations(&youmonst, mdef, mattk, dmg) : 0;
        break;
    case AdSpell:
        ucast_wizard_spell(&youmonst, mdef, dmg, spellnum);
        return mdef && monster_gone(mdef) ? 2 : 1;
    case AdClerical:
        ucast_cleric_spell(&youmonst, mdef, dmg, spellnum);
        return mdef && monster_gone(mdef) ? 2 : 1;
    default:
        break;
    }
    if (mdef && dmg > 0) {
        mdef->mhp -= dmg;
        if (mdef->mhp <= 0)
            killed(mdef);
    }
    return mdef && monster_gone(mdef) ? 2 : 1;
}

int castmm_calculations(monst *magr, monst *mdef, const attack *mattk, int dmg)
{
    switch (mattk->adtyp) {
    case AdMagicMissile: {
        const bool resists = mdef == &youmonst ? hero_has(ANTIMAGIC) : resists_magm(mdef);
        if (resists) {
            shieldeff(mdef == &youmonst ? u.ux : mdef->mx, mdef == &youmonst ? u.uy : mdef->my);
            pline(combat_msgc(magr, mdef, cr_immune), "A shower of missiles bounces off %s!",
                  target_name(mdef));
            return 0;
        }
        const int level = caster_level(magr);
        pline(combat_msgc(magr, mdef, cr_hit), "%s hit by a shower of missiles!",
              M_verbs(mdef, "are"));
        return dice(level / 2 + 1, 6);
    }
    case AdFire:
        return elemental_spell(magr, mdef, target_resists(mdef, FIRE_RES, MR_FIRE),
                               {"shrug", "off a shroud of flames", "are", "enveloped in flames"},
                               dmg);
    case AdCold:
        return elemental_spell(magr, mdef, target_resists(mdef, COLD_RES, MR_COLD),
                               {"shrug", "off a coating of frost", "are", "covered in frost"},
                               dmg);
    case AdClerical:
    case AdSpell:
        // These types need a spell number, which this function does not receive, so such a call is
        // a programming error.
        panic("Please only use castmm_calculations with elemental spells, for now.");
    default:
        return dmg;
    }
}

// A result of 1 means only that the attack could be a ray and the monster was not cancelled; it
// comes back even when nothing was fired.
int buzzmu(monst *mtmp, const attack *mattk)
{
    if (mattk->adtyp > 10)
        return 0;
    if (mtmp->mcan) {
        cursetxt(mtmp, &youmonst);
        return 0;
    }
    // A lined-up monster fires two times in three.
    if (lined_up(mtmp) && rn2(3)) {
        action_interrupted();
        if (mattk->adtyp >= 1) {
            const int type = 9 + mattk->adtyp;
            if (hero_perceives(mtmp, perceived))
                pline(combat_msgc(mtmp, &youmonst, cr_hit), "%s zaps you with a %s!",
                      Monnam(mtmp), flash_name(type));
            // The type goes in negated, so damage type 2 becomes -11. The two differences reduce
            // tbx and tby to a step of -1, 0 or 1: a tbx of -6 gives -1.
            buzz(-type, mattk->damn, mtmp->mx, mtmp->my, (tbx > 0) - (tbx < 0),
                 (tby > 0) - (tby < 0));
        }
    }
    return 1;
}
