// The mage and cleric spells a monster casts at the hero, or on itself for the undirected
// ones, and the insect spell that both sides of the family use.

#include "mcastu.h"

#include "mcastu_internal.h"

#include "attrib.h"
#include "body_part.h"
#include "checkpoint.h"
#include "combat_msg.h"
#include "display_effects.h"
#include "do_wear.h"
#include "dungeon.h"
#include "end.h"
#include "erosion.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_ability.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "nasty.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "reflect.h"
#include "rng.h"
#include "role.h"
#include "sit.h"
#include "teleport_pos.h"
#include "timeout_effects.h"
#include "turnloop.h"
#include "wizard.h"
#include "worn.h"
#include "you.h"
#include "zap.h"
#include "zap_internal.h"

#include <algorithm>

namespace {

// Resolves one monster spell aimed at the hero, or at the caster itself. Control enters through
// cast_wizard_spell or cast_cleric_spell, which refuse a directed spell with zero damage, switch
// on the spell number and hand over to one helper. A helper either applies its effect to the
// hero's state directly, after which the switch clears the damage, or leaves an amount in dmg.
// Whatever is left at the end goes to mdamageu in a single call, so a helper must not take those
// hit points itself. Healing and insect summoning are kept outside the anonymous namespace because
// the header declares them for the family.
msg_channel hit_channel(const monst *mtmp) { return combat_msgc(mtmp, &youmonst, cr_hit); }

void shield_hero() { shieldeff(u.ux, u.uy); }

// Keeps just the timeout bits of the property word, so that callers can add turns to the result
// without carrying the word's other bits into the sum.
int32_t timeout_of(youprop p) { return int32_t(u.uintrinsic[p] & intrinsic_timeout_mask); }

// Rounds up, so a spell that had any effect keeps at least 1: 7 becomes 4, 1 stays 1, and 0 stays
// 0.
int halved_for_spells(int n) { return hero_has(HALF_SPDAM) ? (n + 1) / 2 : n; }

// dmg is a reference because the halved value must reach mdamageu in cast_wizard_spell. The
// message is chosen after the halving and so matches the loss: a bolt of 21 against magic
// resistance becomes 11 and reads as "aches painfully", not "very painfully".
void psi_bolt(const monst *mtmp, int &dmg)
{
    if (hero_has(ANTIMAGIC)) {
        shield_hero();
        dmg = (dmg + 1) / 2;
    }
    if (dmg <= 5)
        pline(hit_channel(mtmp), "You get a slight %sache.", body_part(PART_HEAD));
    else if (dmg <= 10)
        pline(hit_channel(mtmp), "Your brain is on fire!");
    else if (dmg <= 20)
        pline(hit_channel(mtmp), "Your %s suddenly aches painfully!", body_part(PART_HEAD));
    else
        pline(hit_channel(mtmp), "Your %s suddenly aches very painfully!", body_part(PART_HEAD));
}

void stun_hero()
{
    // Read before make_stunned changes the property; both the wording and the silence of the
    // resisted case depend on the state before the spell.
    const bool stunned = hero_has(STUNNED);
    if (hero_has(ANTIMAGIC) || hero_has(FREE_ACTION)) {
        shield_hero();
        if (!stunned)
            pline(msgc_statusbad, "You feel momentarily disoriented.");
        make_stunned(1, false);
        return;
    }
    pline(msgc_statusbad, stunned ? "You struggle to keep your balance." : "You reel...");
    // A dexterity below 12 rolls 6d4, which is 6 to 24 turns, and a higher one 4d4, which is 4 to
    // 16. Half spell damage shortens the stun too, so 24 turns become 12. The next line adds the
    // turns to what is left of an earlier stun.
    const int turns = halved_for_spells(dice(acurr(A_DEX) < 12 ? 6 : 4, 4));
    make_stunned(timeout_of(STUNNED) + turns, false);
}

void monster_disappears(monst *mtmp)
{
    if (mtmp->minvis || mtmp->invis_blkd) {
        impossible("no reason for monster to cast disappear spell?");
        return;
    }
    // Perception is tested before the invisibility is set, so the message depends on what the hero
    // perceived of the caster until now.
    if (hero_perceives(mtmp))
        pline(combat_msgc(mtmp, nullptr, cr_hit), "%s suddenly %s!", Monnam(mtmp),
              hero_has(SEE_INVIS) ? "becomes transparent" : "disappears");
    mon_set_minvis(mtmp);
}

void weaken_hero(monst *mtmp)
{
    if (hero_has(ANTIMAGIC)) {
        shield_hero();
        pline(msgc_playerimmune, "You feel momentarily weakened.");
        return;
    }
    pline(msgc_intrloss, "You suddenly feel weaker!");
    // Weaken comes from level rolls of 6 and up; the floor keeps a lower caster's range
    // non-empty.
    const int level = caster_level(mtmp);
    // For a level 20 caster the loss is 1 to 14 points, or 1 to 7 with half spell damage. At level
    // 6 both ranges shrink to exactly 1, because std::max holds the argument of rn2 at 1.
    const int amount = hero_has(HALF_SPDAM) ? rn2(std::max(1, (level - 5) / 2)) + 1
                                            : rn2(std::max(1, level - 6)) + 1;
    losestr(amount, DIED, msgcat("was drained of all strength by ", k_monnam(mtmp)), nullptr);
}

void destroy_hero_armor(const monst *mtmp)
{
    // Magic resistance is tested first, so no piece of armor is picked at all in that case.
    // Otherwise destroy_arm both does the work and reports it: a false result means nothing was
    // destroyed, and only then does the skin itch.
    if (hero_has(ANTIMAGIC)) {
        shield_hero();
        pline(combat_msgc(mtmp, &youmonst, cr_immune), "A field of force surrounds you!");
    } else if (!destroy_arm(some_armor(&youmonst))) {
        pline(combat_msgc(mtmp, &youmonst, cr_miss), "Your %s itches.", body_part(PART_SKIN));
    }
}

void clone_wizard(const monst *mtmp)
{
    // Cloning requires the caster to be the Wizard and the count of wizards to be exactly 1.
    // shift_alignment tests the same count before it calls this, so its fall-through does not trip
    // the complaint.
    if (!mtmp->iswiz || flags.no_of_wizards != 1) {
        impossible("bad wizard cloning?");
        return;
    }
    pline(msgc_levelwarning, "Double Trouble...");
    clonewiz();
}

void shift_alignment(const monst *mtmp)
{
    if (!mtmp->iswiz) {
        impossible("bad wizard cloning?");
        return;
    }
    // The sum has to reach 20 to protect the hero; 19 is still shifted. The protected hero keeps
    // the alignment, but the cloning step below runs in either case.
    if (u.ualign.record + carried_alignment() > 19) {
        verbalize(msgc_playerimmune, "Bah! Pious are thou? What shall it avail thee?");
    } else {
        const aligntyp old = u.ualign.type;
        // The result is never the old alignment: the coin picks a side, and neutral stands in when
        // the hero is already on it. A lawful hero becomes neutral or chaotic, a neutral one
        // lawful or chaotic, a chaotic one lawful or neutral, each with even odds.
        const aligntyp now = rn2(2) ? (old == A_LAWFUL ? A_NEUTRAL : A_LAWFUL)
                                    : (old == A_CHAOTIC ? A_NEUTRAL : A_CHAOTIC);
        u.ualign.type = now;
        // The base alignment moves together with the current one, so the two agree after the
        // shift.
        u.ualignbase[0] = now;
        pline(msgc_alignbad, "Suddenly, you don't feel so %s.", align_str(old));
    }
    // It goes on as a cloning only while the Wizard is alone: a second one already about
    // leaves nothing to go on with.
    if (flags.no_of_wizards == 1)
        clone_wizard(mtmp);
}

void touch_of_death(const monst *mtmp)
{
    const bool magic_res = hero_has(ANTIMAGIC);
    const bool deathless = deathless_form(youmonst.data);
    // Decided once and before any message, because the channel of the announcement already depends
    // on the outcome. The roll comes last and is made only for a hero with no other protection. It
    // needs 13 or more, so a caster of level 13 or less cannot kill, one of level 14 succeeds 1
    // time in 14, and one of level 20 does 7 times in 20.
    const bool deadly = !deathless && !magic_res && !hero_has(HALLUC) &&
                        rn2(caster_level(mtmp)) > 12;
    pline(deadly ? msgc_fatal_predone : magic_res ? msgc_playerimmune : msgc_fatalavoid,
          "Oh no, %s's using the touch of death!", genders[pronoun_gender(mtmp)].he);
    if (magic_res) {
        shield_hero();
        pline_implied(msgc_playerimmune, "You resist it.");
    } else if (deathless) {
        pline(msgc_playerimmune, "You seem no deader than before.");
    } else if (hero_has(HALLUC)) {
        pline(msgc_playerimmune, "You have an out of body experience.");
    } else if (deadly) {
        done(DIED, killer_msg(DIED, "the touch of death"));
    } else {
        pline(combat_msgc(mtmp, &youmonst, cr_miss), "Lucky for you, it didn't work!");
    }
}

// These spells are the ones cast_wizard_spell refuses when dmg is 0. Most of them never use the
// amount, so for them a nonzero dmg only signals that the cast is meant to take effect. A new
// spell aimed at the hero belongs in this list.
bool directed_mage_spell(int spellnum)
{
    return spellnum == mgc_psi_bolt || spellnum == mgc_stun_you ||
           spellnum == mgc_weaken_you || spellnum == mgc_destry_armr ||
           spellnum == mgc_curse_items || spellnum == mgc_death_touch ||
           spellnum == mgc_align_shift;
}

void confuse_hero(const monst *mtmp)
{
    if (hero_has(ANTIMAGIC)) {
        shield_hero();
        pline(msgc_playerimmune, "You feel momentarily dizzy.");
        return;
    }
    const bool was_confused = hero_has(CONFUSION);
    const int level = caster_level(mtmp);
    // The new turns are added to the remaining ones. A level 9 caster adds 9, or 5 with half spell
    // damage. was_confused is taken above this call, since afterwards it could no longer tell
    // "confused" from "more confused".
    make_confused(timeout_of(CONFUSION) + (hero_has(HALF_SPDAM) ? (level + 1) / 2 : level), true);
    if (hero_has(HALLUC))
        pline(msgc_statusbad, "You feel %s!", was_confused ? "trippier" : "trippy");
    else
        pline(msgc_statusbad, "You feel %sconfused!", was_confused ? "more " : "");
}

void paralyze_hero(const monst *mtmp)
{
    // Taken before helpless is called, so that a hero who was already helpless gets no second
    // message about freezing. The paralysis itself is applied regardless.
    const bool already = u_helpless(hm_all);
    if (hero_has(ANTIMAGIC) || hero_has(FREE_ACTION)) {
        shield_hero();
        if (!already)
            pline(msgc_statusbad, "You stiffen briefly.");
        helpless(1, hr_paralyzed, "briefly paralyzed by a monster", nullptr);
        return;
    }
    if (!already)
        pline(msgc_statusbad, "You are frozen in place!");
    const int level = caster_level(mtmp);
    // A level 10 caster asks for 14 turns, or 7 with half spell damage; the 5 in the halved form
    // is the usual 4 plus 1 to round up.
    helpless(hero_has(HALF_SPDAM) ? (level + 5) / 2 : level + 4, hr_paralyzed,
             "paralyzed by a monster", nullptr);
}

void blind_hero()
{
    if (hero_blind()) {
        impossible("no reason for monster to cast blindness spell?");
        return;
    }
    const bool one_eye = u.umonnum == PM_FLOATING_EYE || u.umonnum == PM_CYCLOPS;
    pline(msgc_statusbad, "Scales cover your %s!",
          one_eye ? body_part(PART_EYE) : makeplural(body_part(PART_EYE)));
    make_blinded(hero_has(HALF_SPDAM) ? 100 : 200, false);
    // Asks again after make_blinded, because the hero may still be able to see despite the new
    // timeout; the message then takes the scales back.
    if (!hero_blind())
        pline(msgc_statusheal, "Your vision quickly clears.");
}

int strike_hero_with_lightning(const monst *mtmp)
{
    pline(hit_channel(mtmp), "A bolt of lightning strikes down at you from above!");
    int dmg = 0;
    // Reflection leaves dmg at 0 and spares wands and rings. Shock resistance only removes the
    // damage, and the items are still exposed. The flash below follows in both cases.
    if (ureflects("It bounces off your %s%s.", "")) {
        shield_hero();
    } else {
        dmg = dice(8, 6);
        if (hero_has(SHOCK_RES)) {
            shield_hero();
            dmg = 0;
        }
        dmg = halved_for_spells(dmg);
        destroy_item(OCLASS_WAND, AdElectricity);
        destroy_item(OCLASS_RING, AdElectricity);
    }
    blinding_flash(rnd(100));
    return dmg;
}

int fire_pillar_on_hero(const monst *mtmp)
{
    pline(hit_channel(mtmp), "A pillar of fire strikes all around you!");
    int dmg = dice(8, 6);
    if (hero_has(FIRE_RES)) {
        shield_hero();
        dmg = 0;
    }
    // The resistance check comes first, and halving 0 gives 0. An unprotected hero takes 8d6, 8 to
    // 48, or 4 to 24 when halved. The burning of slime, armor, items and floor paper that follows
    // does not depend on the damage.
    dmg = halved_for_spells(dmg);
    burn_away_slime();
    burnarmor(&youmonst);
    destroy_item(OCLASS_SCROLL, AdFire);
    destroy_item(OCLASS_POTION, AdFire);
    destroy_item(OCLASS_SPELLBOOK, AdFire);
    set_candles_afire();
    burn_floor_paper(level, u.ux, u.uy, true, false);
    return dmg;
}

void insects_on_hero(monst *mtmp)
{
    // The believed position is used only if it is a valid square and the hero is not inside some
    // other monster. Otherwise the creatures gather around the caster.
    const bool near_hero = knows_where_hero_is(mtmp) && (!u.uswallow || engulfs_hero(mtmp));
    bool snakes = false;
    const int made = summon_insects(mtmp, near_hero ? mtmp->mux : mtmp->mx,
                                    near_hero ? mtmp->muy : mtmp->my, &snakes,
                                    [](monst *m, const monst *) { msethostility(m, true, true); });
    if (!made)
        pline(combat_msgc(mtmp, &youmonst, cr_miss),
              "%s casts at a clump of sticks, but nothing happens.", Monnam(mtmp));
    else if (snakes)
        pline(hit_channel(mtmp), "%s transforms a clump of sticks into snakes!", Monnam(mtmp));
    else if (aims_at_hero(mtmp))
        pline(hit_channel(mtmp), "%s summons insects!", Monnam(mtmp));
    else if (sees_displaced_image(mtmp))
        pline(hit_channel(mtmp), "%s summons insects around your displaced image!",
              Monnam(mtmp));
    else
        pline(hit_channel(mtmp), "%s summons insects around a spot near you!", Monnam(mtmp));
}

bool directed_cleric_spell(int spellnum)
{
    return spellnum != clc_cure_self && spellnum != clc_insects;
}

}  // namespace

void monster_cures_self(monst *mtmp)
{
    // A monster at full health gets neither the message nor the roll. Otherwise the sum is capped,
    // so 10 of 15 hit points with a roll of 9 ends at 15.
    if (mtmp->mhp >= mtmp->mhpmax)
        return;
    if (hero_perceives(mtmp))
        pline(combat_msgc(mtmp, nullptr, cr_hit), "%s looks better.", Monnam(mtmp));
    mtmp->mhp = std::min(mtmp->mhp + dice(3, 6), mtmp->mhpmax);
}

int summon_insects(const monst *caster, int x, int y, bool *snakes,
                   void (*on_made)(monst *made, const monst *caster))
{
    char mclass = McAnt;
    // This first pick only decides between ants and snakes and serves enexto for placement; each
    // creature draws its own species in the loop.
    const permonst *pm = mkclass(&u.uz, mclass, 0, rng_main);
    *snakes = !pm;
    if (!pm) {
        mclass = McSnake;
        pm = mkclass(&u.uz, mclass, 0, rng_main);
    }
    const int clev = caster_level(caster);
    // The guard for levels below 2 keeps rn2 from getting 0. A level 20 caster rolls 1 to 10,
    // raised to at least 3. The loop bound is inclusive, so a count of 3 means four attempts, and
    // made may still end lower when a creature cannot be created.
    const int count = clev < 2 ? 3 : std::max(3, rn2(clev / 2) + 1);
    int made = 0;
    for (int i = 0; i <= count && pm; i++) {
        coord spot;
        if (!enexto(&spot, level, xchar(x), xchar(y), pm))
            break;
        const permonst *species = mkclass(&u.uz, mclass, 0, rng_main);
        monst *m = species ? makemon(species, level, spot.x, spot.y,
                                     MKMON_RNG_SPECIES_LEVEL | MKMON_CREATE_EFFECT)
                           : nullptr;
        if (!m)
            continue;
        made++;
        m->msleeping = 0;
        on_made(m, caster);
    }
    return made;
}

void cast_wizard_spell(monst *mtmp, int dmg, int spellnum)
{
    // Must come before the switch, as the helpers do not check the amount. Undirected spells such
    // as healing pass with 0.
    if (dmg == 0 && directed_mage_spell(spellnum)) {
        impossible("cast directed wizard spell (%d) with dmg=0?", spellnum);
        return;
    }
    switch (spellnum) {
    case mgc_psi_bolt: psi_bolt(mtmp, dmg); break;
    case mgc_cure_self: monster_cures_self(mtmp); dmg = 0; break;
    case mgc_haste_self: mon_adjust_speed(mtmp, 1, nullptr); dmg = 0; break;
    case mgc_stun_you: stun_hero(); dmg = 0; break;
    case mgc_disappear: monster_disappears(mtmp); dmg = 0; break;
    case mgc_weaken_you: weaken_hero(mtmp); dmg = 0; break;
    case mgc_destry_armr: destroy_hero_armor(mtmp); dmg = 0; break;
    case mgc_curse_items:
        pline(msgc_itemloss, "You feel as if you need some help.");
        rndcurse();
        dmg = 0;
        break;
    case mgc_aggravation:
        pline(msgc_statusbad, "You feel that monsters are aware of your presence.");
        aggravate();
        dmg = 0;
        break;
    case mgc_summon_mons: {
        const int count = nasty(mtmp);
        if (mtmp->iswiz)
            verbalize(msgc_levelwarning, "Destroy the thief, my pet%s!", count == 1 ? "" : "s");
        dmg = 0;
        break;
    }
    case mgc_clone_wiz: clone_wizard(mtmp); dmg = 0; break;
    case mgc_death_touch: touch_of_death(mtmp); dmg = 0; break;
    case mgc_align_shift: shift_alignment(mtmp); dmg = 0; break;
    default:
        impossible("mcastu: invalid magic spell (%d)", spellnum);
        dmg = 0;
        break;
    }
    if (dmg)
        mdamageu(mtmp, dmg);
}

void cast_cleric_spell(monst *mtmp, int dmg, int spellnum)
{
    // The range test lets an unknown number through to the default case, which reports it as
    // invalid; directed_cleric_spell alone would call it directed.
    if (dmg == 0 && directed_cleric_spell(spellnum) && spellnum >= 0 && spellnum <= clc_geyser) {
        impossible("cast directed cleric spell (%d) with dmg=0?", spellnum);
        return;
    }
    switch (spellnum) {
    case clc_open_wounds:
        if (hero_has(ANTIMAGIC)) {
            shield_hero();
            dmg = (dmg + 1) / 2;
        }
        if (dmg < 6)
            pline(hit_channel(mtmp), "Your %s itches badly for a moment.", body_part(PART_SKIN));
        else if (dmg <= 10)
            pline(hit_channel(mtmp), "Wounds appear on your %s!", body_part(PART_BODY));
        else if (dmg <= 20)
            pline(hit_channel(mtmp), "Severe wounds appear on your %s!", body_part(PART_BODY));
        else
            pline(hit_channel(mtmp), "Your %s is covered with painful wounds!",
                  body_part(PART_BODY));
        break;
    case clc_cure_self: monster_cures_self(mtmp); dmg = 0; break;
    case clc_confuse_you: confuse_hero(mtmp); dmg = 0; break;
    case clc_paralyze: paralyze_hero(mtmp); dmg = 0; break;
    case clc_blind_you: blind_hero(); dmg = 0; break;
    case clc_insects: insects_on_hero(mtmp); dmg = 0; break;
    case clc_curse_items:
        pline(msgc_itemloss, "You feel as if you need some help.");
        rndcurse();
        dmg = 0;
        break;
    case clc_lightning: dmg = strike_hero_with_lightning(mtmp); break;
    case clc_fire_pillar: dmg = fire_pillar_on_hero(mtmp); break;
    case clc_geyser:
        pline(hit_channel(mtmp), "A sudden geyser slams into you from nowhere!");
        // The roll replaces the dmg passed in. Here the property for physical damage does the
        // halving, not the one for spells: 45 becomes 23.
        dmg = dice(8, 6);
        if (hero_has(HALF_PHDAM))
            dmg = (dmg + 1) / 2;
        break;
    default:
        impossible("mcastu: invalid clerical spell (%d)", spellnum);
        dmg = 0;
        break;
    }
    if (dmg)
        mdamageu(mtmp, dmg);
}
