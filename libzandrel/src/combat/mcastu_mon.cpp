// The mage and cleric spells cast at a monster, by another monster or by the polymorphed
// hero, and the hero's own undirected spells of a caster's form.

#include "mcastu.h"

#include "mcastu_internal.h"

#include "combat_msg.h"
#include "display_effects.h"
#include "do_wear.h"
#include "dog.h"
#include "dungeon.h"
#include "erosion.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "minion.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "muse.h"
#include "nasty.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "quest_text.h"
#include "reflect.h"
#include "rng.h"
#include "role.h"
#include "sit.h"
#include "teleport_pos.h"
#include "uhitm_poly.h"
#include "worn.h"
#include "you.h"
#include "zap.h"
#include "zap_internal.h"

#include <algorithm>

namespace {

// Who casts at whom, and what the hero gets to know of it.
struct cast {
    monst *caster;  // youmonst for the hero
    monst *target;  // null for an undirected spell
    // Both flags are worked out once by make_cast and stay fixed for the whole spell, so a message
    // sent after an effect still follows what the hero perceived at the start.
    bool by_hero;
    bool told;  // the hero casts, or perceives the target
};

void shield_target(const monst *mon) { shieldeff(mon->mx, mon->my); }

// Lets a case of the two switches skip its effect when a directed spell arrives without a target.
// The complaint goes to impossible and the cast continues to finish_target, which returns at once
// on a null target, so a leftover dmg does no harm.
bool needs_target(const cast &c, const char *what)
{
    if (c.target)
        return true;
    impossible("%s with no mtmp", what);
    return false;
}

void psi_bolt(const cast &c, int &dmg)
{
    // resist is used here only as a yes or no answer, with zeros for its other arguments; the
    // halving is done by hand on the reference. finish_target later subtracts the result, so 9
    // becomes 5 and the wince ends in a full stop.
    if (resist(c.target, 0, 0, 0)) {
        shield_target(c.target);
        dmg = (dmg + 1) / 2;
    }
    if (hero_perceives(c.target))
        pline(combat_msgc(c.caster, c.target, cr_hit), "%s winces%s", Monnam(c.target),
              dmg <= 5 ? "." : "!");
}

void hero_cures_self()
{
    // Works on u.mh and u.mhmax with the same rule as monster_cures_self: nothing at full health,
    // otherwise 3d6 capped at the maximum.
    if (u.mh >= u.mhmax)
        return;
    pline(msgc_statusheal, "You feel better.");
    u.mh = std::min(u.mh + dice(3, 6), u.mhmax);
}

void hero_hastes_self()
{
    constexpr uint32_t haste_bits = 0x7040000;
    // The message needs all of these bits to be clear, so any one of them already set keeps the
    // cast silent. The test has to precede the OR below, which would make it fail every time.
    // Repeating the spell changes nothing further.
    if (!(u.uintrinsic[FAST] & haste_bits))
        pline(msgc_statusgood, "You are suddenly moving faster.");
    u.uintrinsic[FAST] |= haste_bits;
}

void hero_disappears()
{
    u.uintrinsic[INVIS] |= 0x4000000;
    // The property is set in any case; only the message is held back, for a blind hero or when
    // worn gear blocks invisibility.
    if (!hero_blind() && !mworn_blocked(&youmonst, INVIS))
        self_invis_message();
}

void stun_monster(const cast &c)
{
    monst *mon = c.target;
    if (resist(mon, 0, 0, 0)) {
        shield_target(mon);
        if (c.told)
            pline(combat_msgc(c.caster, mon, cr_resist), "%s seems momentarily disoriented.",
                  Monnam(mon));
        return;
    }
    // mstun is read for the wording before it is set below. It is a plain flag here, so a second
    // stun changes the message but adds no duration, unlike the hero's timeout.
    if (c.told) {
        if (mon->mstun)
            pline(combat_msgc(c.caster, mon, cr_hit), "%s struggles to keep %s balance.",
                  Monnam(mon), genders[pronoun_gender(mon)].his);
        else
            pline(combat_msgc(c.caster, mon, cr_hit), "%s reels...", Monnam(mon));
    }
    mon->mstun = 1;
}

void weaken_monster(const cast &c, int dmg)
{
    monst *mon = c.target;
    if (resist(mon, 0, 0, 0)) {
        shield_target(mon);
        if (c.told)
            pline(combat_msgc(c.caster, mon, cr_resist), "%s looks momentarily weakened.",
                  Monnam(mon));
        return;
    }
    if (c.by_hero || hero_perceives(mon))
        pline(combat_msgc(c.caster, mon, cr_hit), "%s suddenly seems weaker!", Monnam(mon));
    // Takes the amount from the maximum as well as the current hit points: a monster at 20 of 30
    // hit by 6 ends at 14 of 24. The caller then clears dmg so that finish_target does not
    // subtract it again, but finish_target still sees a total of 0 or less and handles the death.
    mon->mhpmax -= dmg;
    mon->mhp -= dmg;
}

const char *crumbling_words(const obj *armor)
{
    // The phrase follows the item's name in the caller's sentence, so gloves and boots take a
    // plural verb. Body armor and whatever else is not listed get the default.
    switch (objects[armor->otyp].oc_subtyp) {
    case arm_shield: return "crumbles away";
    case arm_helm: return "turns to dust and is blown away";
    case arm_gloves: return "vanish";
    case arm_boots: return "disintegrate";
    case arm_cloak: return "crumbles and turns to dust";
    case arm_shirt: return "crumbles into tiny threads";
    default: return "turns to dust";
    }
}

void destroy_monster_armor(const cast &c)
{
    monst *mon = c.target;
    if (resist(mon, 0, 0, 0)) {
        shield_target(mon);
        if (c.told)
            pline(combat_msgc(c.caster, mon, cr_resist), "A field of force surrounds %s!",
                  mon_nam(mon));
        return;
    }
    obj *armor = some_armor(mon);
    // Four conditions guard the piece: there is one, it does not itself grant disintegration
    // resistance, it does not resist, and it is no quest artifact. The null test must stay first
    // because the others read the object.
    if (armor && objects[armor->otyp].oc_oprop != DISINT_RES && !obj_resists(armor, 0, 90) &&
        !is_quest_artifact(armor)) {
        pline(combat_msgc(c.caster, mon, cr_hit), "%s %s %s!", s_suffix(Monnam(mon)),
              xname(armor), crumbling_words(armor));
        // Comes after the message, which still needs the armor for its name and its wording.
        m_useup(mon, armor);
    } else {
        pline(combat_msgc(c.caster, mon, cr_miss), "%s looks itchy.", Monnam(mon));
    }
}

bool counts_for_hero_alignment(const monst *made)
{
    if (u.ualign.type == A_NONE)
        return true;
    // Reduces both alignments to -1, 0 or 1, so strength does not matter: a creature of -7 matches
    // a hero of -1, and a neutral hero matches only creatures of exactly 0.
    const int sign = (made->data->maligntyp > 0) - (made->data->maligntyp < 0);
    return sign == (u.ualign.type > 0) - (u.ualign.type < 0);
}

// One summoned creature next to the caster, after up to 20 picks; whether one counted.
bool summon_one(const cast &c)
{
    const int cx = c.by_hero ? u.ux : c.caster->mx, cy = c.by_hero ? u.uy : c.caster->my;
    // The yardstick is the hero's current form even when a monster casts. Picks that have a
    // spellcasting attack and are at least this difficult are dropped, which uses up one of the
    // tries.
    const int form_difficulty = youmonst.data->difficulty;
    for (int tries = 0; tries < 20; tries++) {
        const int idx = pick_nasty();
        const permonst *species = idx >= 0 ? &mons[idx] : nullptr;
        if (species && attacktype(species, AtCast) && species->difficulty >= form_difficulty)
            continue;
        coord spot;
        if (!enexto(&spot, level, xchar(cx), xchar(cy), species))
            continue;
        const int flags = c.by_hero || c.caster->mtame ? MKMON_PET_EXT : 0;
        monst *made = species ? makemon(species, level, spot.x, spot.y, flags) : nullptr;
        // Falls back to a random creature when no species was picked or the picked one could not
        // be made.
        if (!made)
            made = makemon(nullptr, level, spot.x, spot.y, flags);
        if (!made)
            continue;
        // The hero's creatures are set not hostile. Those of a monster follow the caster: they are
        // hostile only if it is neither tame nor peaceful.
        if (c.by_hero)
            msethostility(made, false, true);
        else
            msethostility(made, !(c.caster->mtame || c.caster->mpeaceful), true);
        // A creature that does not match stays on the level while the loop goes on to make
        // another, so one call can leave several behind. A false result therefore does not mean
        // that nothing was created.
        if (counts_for_hero_alignment(made))
            return true;
    }
    return false;
}

void summon_monsters(const cast &c)
{
    // In hell one cast in ten calls on a demon instead, and returns without the general message
    // below.
    if (In_hell(&u.uz) && !rn2(10)) {
        if (c.by_hero)
            demonpet();
        else
            msummon(c.caster, &c.caster->dlevel->z);
        return;
    }
    // Depends on the hero's level, whoever casts: level 14 gives 14 / 3 = 4 and so 1 to 4 rounds,
    // while levels 1 to 5 always give one. std::max keeps the argument of rn2 from being 0 at
    // levels 1 and 2.
    const int count = rn2(std::max(1, int(u.ulevel / 3))) + 1;
    int counted = 0;
    for (int i = 0; i < count; i++)
        counted += summon_one(c) ? 1 : 0;
    if (!c.by_hero && !(c.target && hero_perceives(c.target)))
        return;
    const msg_channel msgc = c.by_hero || (c.target && c.target->mpeaceful)
                                 ? combat_msgc(c.caster, nullptr, cr_hit)
                                 : msgc_levelwarning;
    pline(msgc, "%s from nowhere!", counted == 1 ? "A monster appears" : "Monsters appear");
}

void touch_of_death(const cast &c)
{
    monst *mon = c.target;
    if (c.by_hero) {
        pline(msgc_occstart, "You're using the touch of death!");
    } else if (hero_perceives(c.caster)) {
        const char *he = genders[pronoun_gender(c.caster)].he;
        pline(c.caster->mpeaceful ? combat_msgc(c.caster, mon, cr_hit) : msgc_fatalavoid,
              "%s's using the touch of death!",
              mon->mtame ? msgcat("Oh no, ", he) : msgupcasefirst(he));
    }
    if (deathless_form(mon->data)) {
        if (c.told)
            pline(combat_msgc(c.caster, mon, cr_immune), "%s seems no deader than before.",
                  Monnam(mon));
    } else if (!resist(mon, 0, 0, 0) || rn2(caster_level(c.caster)) >= 13) {
        // Only marks the target as dead. finish_target does the killing, so that the death is
        // handled in one place for hero and monster casters alike.
        mon->mhp = -1;
    } else {
        shield_target(mon);
        if (mon->mtame)
            pline(combat_msgc(c.caster, mon, cr_resist), "Lucky for %s, it didn't work!",
                  mon_nam(mon));
        else
            pline(combat_msgc(c.caster, mon, cr_miss), "That didn't work...");
    }
}

void curse_monster_items(const cast &c)
{
    if (c.told)
        pline(combat_msgc(c.caster, c.target, cr_hit), "You feel as if %s needs some help.",
              mon_nam(c.target));
    mrndcurse(c.target, c.caster);
}

// Leftover damage, and the death of a target that fell to 0 hit points.
void finish_target(const cast &c, int dmg, int adtyp)
{
    if (!c.target)
        return;
    if (dmg > 0)
        c.target->mhp -= dmg;
    // Tested even when dmg is 0, because the weakening spell and the touch of death lower the hit
    // points themselves. killed is used for the hero's victims and monkilled for those of another
    // monster; only the latter is given the damage type.
    if (c.target->mhp > 0)
        return;
    if (c.by_hero)
        killed(c.target);
    else
        monkilled(c.caster, c.target, "", adtyp);
}

bool directed_mage_spell(int spellnum)
{
    return spellnum == mgc_psi_bolt || spellnum == mgc_stun_you ||
           spellnum == mgc_weaken_you || spellnum == mgc_destry_armr ||
           spellnum == mgc_curse_items || spellnum == mgc_death_touch;
}

// The checks every spell at a monster makes first; whether the spell goes on.
bool may_cast(const cast &c, int dmg, bool directed, const char *school, int spellnum)
{
    if (dmg == 0 && directed) {
        impossible("cast directed %s spell (%d) with dmg=0?", school, spellnum);
        return false;
    }
    // Without this check a target already at 0 hit points would reach finish_target and be put
    // through its death again.
    if (c.target && c.target->mhp < 1) {
        impossible("monster already dead?");
        return false;
    }
    return true;
}

cast make_cast(monst *caster, monst *target)
{
    const bool by_hero = caster == &youmonst;
    // The null check protects hero_perceives for undirected spells. A cast by the hero is always
    // told, even if the target is out of sight.
    return {caster, target, by_hero, by_hero || (target && hero_perceives(target))};
}

void give_insect_to_side(monst *made, const monst *caster)
{
    // Passed to summon_insects and run for each creature. The hero's and a pet's insects go
    // through tamedog; those of other casters are peaceful or hostile as the caster is.
    if (caster == &youmonst || caster->mtame)
        tamedog(made, nullptr);
    else
        msethostility(made, !caster->mpeaceful, true);
}

void insects_at_monster(const cast &c)
{
    bool snakes = false;
    const int made = summon_insects(c.caster, c.target->mx, c.target->my, &snakes,
                                    give_insect_to_side);
    if (c.by_hero) {
        if (!made)
            pline(msgc_failcurse, "You cast at a clump of sticks, but nothing happens.");
        else if (snakes)
            pline(msgc_actionok, "You transform a clump of sticks into snakes!");
        else
            pline(msgc_actionok, "You summon insects!");
        return;
    }
    // Goes by the target and not the caster, so insects sent at a monster the hero does not
    // perceive arrive without a message.
    if (!hero_perceives(c.target))
        return;
    const msg_channel msgc = combat_msgc(c.caster, nullptr, made ? cr_hit : cr_miss);
    if (!made)
        pline(msgc, "%s casts at a clump of sticks, but nothing happens.", Monnam(c.caster));
    else if (snakes)
        pline(msgc, "%s transforms a clump of sticks into snakes!", Monnam(c.caster));
    else
        pline(msgc, "%s summons insects!", Monnam(c.caster));
}

void blind_monster(const cast &c)
{
    monst *mon = c.target;
    // A target that is blind already or has no eyes counts as a wrong choice of spell and is
    // reported. Plain resistance to blindness is a normal outcome and ends the spell silently.
    if (!mon->mcansee || (mon->data->mflags1 & FlNoEyes)) {
        impossible("no reason for monster to cast blindness spell?");
        return;
    }
    if (resists_blnd(mon))
        return;
    const bool one_eye = mon->data == &mons[PM_FLOATING_EYE] || mon->data == &mons[PM_CYCLOPS];
    pline(combat_msgc(c.caster, mon, cr_hit), "Scales cover %s %s!", s_suffix(mon_nam(mon)),
          one_eye ? "eye" : "eyes");
    mon->mcansee = 0;
    mon->mblinded = 127;
}

int lightning_at_monster(const cast &c)
{
    monst *mon = c.target;
    if (c.told)
        pline(combat_msgc(c.caster, mon, cr_hit),
              "A bolt of lightning strikes down at %s from above!", mon_nam(mon));
    int dmg = 0;
    // Reflection avoids both the damage and the loss of wands and rings, whereas shock resistance
    // avoids only the damage. The blinding further down is a separate check and applies after
    // either.
    if (mon_reflects(mon, c.caster, false, "It bounces off %s %s.")) {
        shield_target(mon);
    } else {
        dmg = dice(8, 6);
        if (mon->mintrinsics & MR_ELEC) {
            shield_target(mon);
            dmg = 0;
        }
        destroy_mitem(mon, OCLASS_WAND, AdElectricity);
        destroy_mitem(mon, OCLASS_RING, AdElectricity);
    }
    if (!resists_blnd(mon)) {
        mon->mcansee = 0;
        // Added to the remaining blindness and capped before the narrowing cast: 100 turns plus a
        // roll of 40 is stored as 127.
        mon->mblinded = uint8_t(std::min(mon->mblinded + rnd(50), 127));
    }
    return dmg;
}

int fire_pillar_at_monster(const cast &c)
{
    monst *mon = c.target;
    if (c.told)
        pline(combat_msgc(c.caster, mon, cr_hit), "A pillar of fire strikes all around %s!",
              mon_nam(mon));
    int dmg = dice(8, 6);
    // Resistance cancels the damage only. Armor, carried scrolls, potions and spellbooks and the
    // paper on the floor are still put to the fire.
    if (mon->mintrinsics & MR_FIRE) {
        shield_target(mon);
        dmg = 0;
    }
    burnarmor(mon);
    destroy_mitem(mon, OCLASS_SCROLL, AdFire);
    destroy_mitem(mon, OCLASS_POTION, AdFire);
    destroy_mitem(mon, OCLASS_SPELLBOOK, AdFire);
    burn_floor_paper(level, mon->mx, mon->my, true, false);
    return dmg;
}

void confuse_monster(const cast &c)
{
    monst *mon = c.target;
    if (resist(mon, 0, 0, 0)) {
        shield_target(mon);
        if (c.told)
            pline(combat_msgc(c.caster, mon, cr_resist), "%s seems momentarily dizzy.",
                  Monnam(mon));
        return;
    }
    if (c.told)
        pline(combat_msgc(c.caster, mon, cr_hit), "%s seems %sconfused!", Monnam(mon),
              mon->mconf ? "more " : "");
    // Set after the message, which reads the old value to choose "more confused". It is a flag
    // without a duration.
    mon->mconf = 1;
}

void paralyze_monster(const cast &c)
{
    monst *mon = c.target;
    if (resist(mon, 0, 0, 0)) {
        shield_target(mon);
        if (c.told)
            pline(combat_msgc(c.caster, mon, cr_resist), "%s stiffens briefly.", Monnam(mon));
        return;
    }
    if (c.told)
        pline(combat_msgc(c.caster, mon, cr_hit), "%s is frozen in place!", Monnam(mon));
    mon->mcanmove = 0;
    // The two fields belong together: mcanmove stops the monster and mfrozen holds the turns. A
    // level 10 caster gives 14, and the cap of 127 is applied before the narrowing cast. The count
    // is set, not added to an earlier one.
    mon->mfrozen = uint8_t(std::min(caster_level(c.caster) + 4, 127));
}

void wound_monster(const cast &c, int &dmg)
{
    monst *mon = c.target;
    if (resist(mon, 0, 0, 0)) {
        shield_target(mon);
        dmg = (dmg + 1) / 2;
    }
    // The halving above applies to every caster, but only the hero's own cast is described. A hit
    // of 21 that is resisted becomes 11 and so reads as "Severe wounds".
    if (!c.by_hero)
        return;
    const msg_channel msgc = combat_msgc(c.caster, mon, cr_hit);
    if (dmg <= 5)
        pline(msgc, "%s looks itchy!", Monnam(mon));
    else if (dmg <= 10)
        pline(msgc, "Wounds appear on %s!", mon_nam(mon));
    else if (dmg <= 20)
        pline(msgc, "Severe wounds appear on %s!", mon_nam(mon));
    else
        pline(msgc, "%s is covered in wounds!", Monnam(mon));
}

}  // namespace

void ucast_wizard_spell(monst *mattk, monst *mtmp, int dmg, int spellnum)
{
    const cast c = make_cast(mattk, mtmp);
    if (!may_cast(c, dmg, directed_mage_spell(spellnum),
                  "wizard", spellnum))
        return;
    switch (spellnum) {
    case mgc_psi_bolt:
        if (needs_target(c, "psibolt spell"))
            psi_bolt(c, dmg);
        break;
    case mgc_cure_self:
        // Healing, haste and invisibility act on the hero alone here; for a monster caster these
        // three cases do nothing.
        if (c.by_hero)
            hero_cures_self();
        dmg = 0;
        break;
    case mgc_haste_self:
        if (c.by_hero)
            hero_hastes_self();
        dmg = 0;
        break;
    case mgc_stun_you:
        if (needs_target(c, "stun spell"))
            stun_monster(c);
        // Clearing dmg in the cases that have their own effect keeps finish_target from also
        // taking it as hit points. In this switch only the psi bolt passes its amount on.
        dmg = 0;
        break;
    case mgc_disappear:
        if (c.by_hero)
            hero_disappears();
        dmg = 0;
        break;
    case mgc_weaken_you:
        if (needs_target(c, "weaken spell"))
            weaken_monster(c, dmg);
        dmg = 0;
        break;
    case mgc_destry_armr:
        if (needs_target(c, "destroy spell"))
            destroy_monster_armor(c);
        dmg = 0;
        break;
    case mgc_curse_items:
        if (needs_target(c, "curse spell"))
            curse_monster_items(c);
        dmg = 0;
        break;
    case mgc_aggravation:
        if (mtmp)
            you_aggravate(mtmp);
        else
            pline(msgc_youdiscover, "You feel lonely.");
        dmg = 0;
        break;
    case mgc_summon_mons:
        summon_monsters(c);
        dmg = 0;
        break;
    case mgc_death_touch:
        if (needs_target(c, "touch of death"))
            touch_of_death(c);
        dmg = 0;
        break;
    default:
        impossible("mcastu: invalid magic spell (%d)", spellnum);
        return;
    }
    finish_target(c, dmg, AdSpell);
}

void ucast_cleric_spell(monst *mattk, monst *mtmp, int dmg, int spellnum)
{
    const cast c = make_cast(mattk, mtmp);
    // Insects count as directed here, unlike in cast_cleric_spell, because insects_at_monster
    // places them around the target's square and cannot work without one.
    const bool directed = spellnum != clc_cure_self;
    if (!may_cast(c, dmg, directed, "cleric", spellnum))
        return;
    switch (spellnum) {
    case clc_open_wounds:
        if (needs_target(c, "wound spell"))
            wound_monster(c, dmg);
        break;
    case clc_cure_self:
        if (c.by_hero)
            hero_cures_self();
        dmg = 0;
        break;
    case clc_confuse_you:
        if (needs_target(c, "confusion spell"))
            confuse_monster(c);
        dmg = 0;
        break;
    case clc_paralyze:
        if (needs_target(c, "paralysis spell"))
            paralyze_monster(c);
        dmg = 0;
        break;
    case clc_blind_you:
        if (needs_target(c, "blindness spell"))
            blind_monster(c);
        dmg = 0;
        break;
    case clc_insects:
        if (needs_target(c, "insect spell"))
            insects_at_monster(c);
        dmg = 0;
        break;
    case clc_curse_items:
        if (needs_target(c, "curse spell"))
            curse_monster_items(c);
        dmg = 0;
        break;
    case clc_lightning:
        dmg = needs_target(c, "lightning spell") ? lightning_at_monster(c) : 0;
        break;
    case clc_fire_pillar:
        dmg = needs_target(c, "firepillar spell") ? fire_pillar_at_monster(c) : 0;
        break;
    case clc_geyser:
        if (needs_target(c, "geyser spell")) {
            if (c.told)
                pline(combat_msgc(c.caster, mtmp, cr_hit),
                      "A sudden geyser slams into %s from nowhere!", mon_nam(mtmp));
            // The fixed 8d6 replaces the dmg passed in, and no resistance is asked for, so a
            // geyser always does 8 to 48.
            dmg = dice(8, 6);
        } else {
            dmg = 0;
        }
        break;
    default:
        impossible("mcastu: invalid clerical spell (%d)", spellnum);
        // Leaves without finish_target, so an unknown spell number never costs the target hit
        // points.
        return;
    }
    finish_target(c, dmg, AdClerical);
}
