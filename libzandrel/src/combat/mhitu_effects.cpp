// The effects of each damage type of a landed monster attack on the hero, as the hero's
// magic cancellation lets them through (uncancelled) or stops them (blocked, or a
// cancelled attacker). Each handler sets the damage and returns hit_goes_on, or ends the
// attack with the result of hitmu.

#include <algorithm>
#include <array>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "calendar.h"
#include "combat_msg.h"
#include "display_effects.h"
#include "do_wear.h"
#include "end.h"
#include "erosion.h"
#include "exper.h"
#include "gamestate.h"
#include "hole.h"
#include "hunger.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mhitu_internal.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "quest_text.h"
#include "rng.h"
#include "seduce.h"
#include "sit.h"
#include "steal.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm_poly.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// The property word packs a timeout under intrinsic_timeout_mask together with other bits, so the
// mask must be applied before the value is used as a number of turns.
uint32_t timeout_of(youprop property) { return u.uintrinsic[property] & intrinsic_timeout_mask; }

void set_timeout(youprop property, uint32_t value)
{
    // Only the timeout bits are replaced; the other bits of the word survive. The value is capped
    // at the mask first, because a larger one would spill into those bits.
    u.uintrinsic[property] = (u.uintrinsic[property] & ~intrinsic_timeout_mask) |
                             std::min(value, intrinsic_timeout_mask);
}

msg_channel channel(const hit_context &c, combatresult cr)
{
    return combat_msgc(c.mtmp, &youmonst, cr);
}

// The table was chosen before the handler runs. Handlers that need finer control also look at
// c.mc, or at the attacker's mcan flag, themselves.
bool uncancelled(const hit_context &c) { return c.table == hit_table::uncancelled; }

bool fire_form()
{
    const int pm = u.umonnum;
    return pm == PM_FLAMING_SPHERE || pm == PM_FIRE_VORTEX || pm == PM_FIRE_ELEMENTAL ||
           pm == PM_SALAMANDER;
}

// Removes the damage but lets the attack continue: the result is still hit_goes_on, so a caller
// must not read it as the end of the attack.
int zero(hit_context &c)
{
    c.dmg = 0;
    return hit_goes_on;
}

// Serves both tables, which is why the dispatcher sends it past blocked_effect: a blocked hit and
// a hero with ANTIMAGIC share the branch that shows the shield and removes the damage.
int magic_missile(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    const bool hallu = hero_has(HALLUC);
    if (!uncancelled(c) || hero_has(ANTIMAGIC)) {
        shieldeff(u.ux, u.uy);
        pline(msgc_playerimmune, "The %s but has no effect.",
              hallu ? "cosmic aura tastes like mint" : "attack seems to be magical");
        return zero(c);
    }
    if (hallu)
        pline(channel(c, cr_hit), "This is totally heinous!  You hate mint!");
    else
        pline_implied(channel(c, cr_hit), "It's a magic attack!");
    // The damage is doubled and then reduced by mc, with a floor of 1. A roll of 4 at mc 3 gives 2
    // * 4 - 3 = 5; a roll of 1 at mc 5 would give -3 and becomes 1.
    c.dmg = std::max(2 * c.dmg - c.mc, 1);
    return hit_goes_on;
}

// Fire, cold and shock may destroy what the hero carries.
bool items_at_risk(const hit_context &c)
{
    // At mc 0 the items are at risk on each hit. From 1 to 4 the chance is 1 in 2 * mc, so 1 in 2
    // at mc 1 and 1 in 8 at mc 4; at 5 there is none. Testing mc < 1 first keeps rn2 from being
    // called with 0.
    return c.mc < 5 && (c.mc < 1 || !rn2(2 * c.mc));
}

int fire(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // The two flammable golem forms are tested before resistance, so FIRE_RES does not save them:
    // the form is lost at once through rehumanize.
    if (u.umonnum == PM_STRAW_GOLEM || u.umonnum == PM_PAPER_GOLEM) {
        pline(msgc_statusend, "You roast!");
        rehumanize(BURNING, msgcat("roasted to death by ", k_monnam(c.mtmp)));
    } else if (!hero_has(FIRE_RES)) {
        pline(channel(c, cr_hit), "You're %s!", on_fire(youmonst.data, c.mattk));
    } else {
        pline(msgc_playerimmune, "You're on fire, but it's not that hot.");
        c.dmg = 0;
    }
    // Possessions are rolled for separately from the hero's own damage, so a resistant hero can
    // still lose them. Each kind has its own roll against the attacker's level: at level 10,
    // scrolls burn on 10 of 20 results and spellbooks on 10 of 25.
    if (items_at_risk(c)) {
        const int lev = c.mtmp->m_lev;
        if (rn2(20) < lev)
            destroy_item(OCLASS_SCROLL, AdFire);
        if (rn2(20) < lev)
            destroy_item(OCLASS_POTION, AdFire);
        if (rn2(25) < lev)
            destroy_item(OCLASS_SPELLBOOK, AdFire);
        if (rn2(20) < lev)
            set_candles_afire();
    }
    // Runs on each hit that reaches this handler, resisted or not, so even harmless fire removes
    // slime.
    burn_away_slime();
    return hit_goes_on;
}

// Cold and shock: the hit told, then a resistant hero takes a third in challenge mode and
// nothing otherwise.
void told_resistance(hit_context &c, youprop resistance, const char *immune, const char *hurt)
{
    hitmsg(c.mtmp, c.mattk);
    if (hero_has(resistance)) {
        pline(msgc_playerimmune, "%s", immune);
        // Integer division: in challenge mode a roll of 8 leaves 2, and a roll below 3 leaves
        // nothing.
        c.dmg = flags.challenge ? c.dmg / 3 : 0;
    } else {
        pline(channel(c, cr_hit), "%s", hurt);
    }
}

int cold(hit_context &c)
{
    told_resistance(c, COLD_RES,
                    flags.challenge ? "You're covered in frost, but it doesn't seem all that cold."
                                    : "You're covered in frost, but it doesn't seem cold!",
                    "You're covered in frost!");
    // The same mc odds as items_at_risk, joined with the level roll: the potions are spared when
    // the attacker's level is not above rn2(20). At level 5 and mc 0 the cold reaches them on 5
    // results of 20.
    if (!(c.mc > 4 || (c.mc > 0 && rn2(2 * c.mc)) || c.mtmp->m_lev <= rn2(20)))
        destroy_item(OCLASS_POTION, AdCold);
    return hit_goes_on;
}

int sleep(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // A helpless hero is skipped, so repeated hits cannot prolong a sleep. Otherwise 1 hit in 5
    // takes effect, and a resistant hero gets no message beyond the hit itself. The normal damage
    // stays in each case.
    if (u_helpless(hm_all) || rn2(5) || hero_has(SLEEP_RES))
        return hit_goes_on;
    helpless(rnd(flags.challenge ? 100 : 10), hr_asleep, "sleeping", nullptr);
    if (hero_has(BLINDED))
        pline(msgc_statusbad, "You are put to sleep!");
    else
        pline(msgc_statusbad, "You are put to sleep by %s!", mon_nam(c.mtmp));
    return hit_goes_on;
}

int disintegrate(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    obj *outer = nullptr;
    // Takes the first piece found in the order os_armc, os_arm, os_armu. Only that piece meets the
    // attack, and whatever is worn in the later slots is untouched.
    for (objslot slot : {os_armc, os_arm, os_armu})
        if (!outer)
            outer = which_armor(&youmonst, slot);
    // Any outer piece shields the hero completely, even when it is destroyed. The hero's own
    // resistance matters only when all three slots are empty.
    if (outer) {
        if (item_provides_extrinsic(outer, DISINT_RES, nullptr)) {
            pline(msgc_playerimmune, "Your %s is not disintegrated.", xname(outer));
        } else {
            pline(msgc_itemloss, "Your %s disintegrates!", xname(outer));
            useupall(outer);
        }
    } else if (hero_has(DISINT_RES)) {
        shieldeff(u.ux, u.uy);
        pline(msgc_playerimmune, "You are not disintegrated");
    } else {
        done(DISINTEGRATED, killer_msg(DISINTEGRATED, a_monnam(c.mtmp)));
    }
    // Also reached if done returns because the hero survived; the damage is cleared so that the
    // same hit does not hurt again.
    return zero(c);
}

int shock(hit_context &c)
{
    told_resistance(c, SHOCK_RES,
                    flags.challenge ? "You get zapped but aren't shocked very much."
                                    : "You get zapped but aren't shocked.",
                    "You get zapped!");
    // One mc test covers both kinds of item, then wands and rings each get their own level roll.
    // Resistance plays no part in this, as with fire.
    if (items_at_risk(c)) {
        if (rn2(20) < c.mtmp->m_lev)
            destroy_item(OCLASS_WAND, AdElectricity);
        if (rn2(20) < c.mtmp->m_lev)
            destroy_item(OCLASS_RING, AdElectricity);
    }
    return hit_goes_on;
}

// Shared by three damage types. The poison acts on 1 hit in 8, or 1 in 3 in challenge mode; the
// ordinary damage stays either way.
int attribute_poison(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    if (rn2(flags.challenge ? 3 : 8))
        return hit_goes_on;
    const int adtyp = c.mattk->adtyp;
    // Whatever is neither AdStrDrain nor AdDexDrain falls to A_CON, so a further damage type given
    // this handler would drain constitution unless it is added here.
    const int attribute = adtyp == AdStrDrain ? A_STR : adtyp == AdDexDrain ? A_DEX : A_CON;
    poisoned(msgprintf("%s %s", s_suffix(Monnam(c.mtmp)), mpoisons_subj(c.mtmp, c.mattk)),
             attribute, killer_msg_mon(POISONING, c.mtmp), 30);
    return hit_goes_on;
}

int acid(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // Two hits in three carry no acid and do no damage at all, so the resistance test and its
    // message come up only on the remaining third.
    if (c.mtmp->mcan || rn2(3))
        return zero(c);
    if (hero_has(ACID_RES)) {
        pline(channel(c, cr_immune), "You're covered in acid, but it seems harmless.");
        return zero(c);
    }
    pline(channel(c, cr_hit), "You're covered in acid! It burns!");
    exercise(A_STR, false);
    return hit_goes_on;
}

int blinding(hit_context &c)
{
    if (can_blnd(c.mtmp, &youmonst, c.mattk->aatyp, nullptr)) {
        if (!hero_has(BLINDED))
            pline(msgc_statusbad, "%s blinds you!", Monnam(c.mtmp));
        // The rolled damage serves as a duration: twice the roll is added to the blindness already
        // running. With 10 turns left and a roll of 6 the new timeout is 22. The hit points are
        // then spared by zero.
        make_blinded(int32_t(timeout_of(BLINDED)) + 2 * c.dmg, false);
        // Tests again after make_blinded, because the hero may still see despite the new timeout;
        // the message then explains why nothing changed.
        if (!hero_has(BLINDED))
            pline(msgc_statusheal, "Your vision quickly clears.");
    }
    return zero(c);
}

int stun(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // Two rolls must both succeed. Outside challenge mode the first passes 1 time in 4, and the
    // second passes when rn2(6) exceeds mc: 5 in 6 at mc 0, 3 in 6 at mc 2, not at all at mc 5. In
    // challenge mode the second roll has 10 results, so mc 5 still lets 4 in 10 through.
    if (c.mtmp->mcan || rn2(flags.challenge ? 2 : 4) || rn2(flags.challenge ? 10 : 6) <= c.mc)
        return hit_goes_on;
    // The stun uses the full roll, so it must come before the halving: a roll of 9 adds 9 turns
    // and then costs 4 points.
    make_stunned(int32_t(timeout_of(STUNNED)) + c.dmg, true);
    c.dmg /= 2;
    return hit_goes_on;
}

int slow(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // Only speed held through the source bits can be lost; a purely timed speed is left alone. The
    // chance is 1 in 2 * mc + 1, which is certain at mc 0 and 1 in 5 at mc 2, while challenge mode
    // uses 1 in 2 whatever mc is.
    if ((u.uintrinsic[FAST] & intrinsic_source_bits) &&
        !defends(AdSlow, which_armor(&youmonst, os_wep)) &&
        !rn2(flags.challenge ? 2 : 2 * c.mc + 1))
        u_slow_down();
    return hit_goes_on;
}

int paralyse(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    if (u_helpless(hm_all) || rn2(3))
        return hit_goes_on;
    // FREE_ACTION is tested after the 1 in 3 roll, so the stiffening message appears only when the
    // hero would otherwise have been frozen.
    if (hero_has(FREE_ACTION)) {
        pline(msgc_playerimmune, "You momentarily stiffen.");
        return hit_goes_on;
    }
    if (hero_has(BLINDED))
        pline(msgc_statusbad, "You are frozen!");
    else
        pline(msgc_statusbad, "You are frozen by %s!", mon_nam(c.mtmp));
    // The duration shrinks with mc: 11 turns at 0, 3 at 2 and 1 at 5. A hero who is already
    // helpless was turned away above, so touches do not add up.
    helpless(11 / (c.mc + 1), hr_paralyzed, "paralyzed by a monster's touch", nullptr);
    exercise(A_DEX, false);
    return hit_goes_on;
}

int level_drain(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // One hit in three drains. An mc above 3 protects only heroes below experience level 4; from
    // level 4 on it makes no difference here.
    if (!rn2(3) && !resists_drli(&youmonst) && !(c.mc > 3 && u.ulevel < 4))
        losexp(msgcat("drained of life by ", k_monnam(c.mtmp)), false);
    return hit_goes_on;
}

int energy_drain(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // The rolled damage is taken from the hero's energy instead of hit points, so drain_en must
    // get the value before zero clears it. Outside challenge mode 3 hits in 4 do neither.
    if (flags.challenge || !rn2(4))
        drain_en(c.dmg);
    return zero(c);
}

// The handler tells its own messages instead of calling hitmsg, because the text depends on the
// side, on the footwear and on whether the leg can be reached. Outcomes that miss the leg remove
// the damage; the others go on to the wound.
int legs(hit_context &c)
{
    if (c.mc > 3)
        return hit_goes_on;
    const bool right = rn2(2) == 1;
    const char *side = right ? "right" : "left";
    const char *leg = body_part(9);
    if (u.usteed || hero_has(LEVITATION) || hero_has(FLYING)) {
        pline(channel(c, cr_immune), "%s tries to reach your %s %s!", Monnam(c.mtmp), side, leg);
        return zero(c);
    }
    if (c.mtmp->mcan) {
        pline(channel(c, cr_miss), "%s nuzzles against your %s %s!", Monnam(c.mtmp), side, leg);
        return zero(c);
    }
    const obj *boots = which_armor(&youmonst, os_armf);
    if (!boots) {
        // For LOW_BOOTS or IRON_SHOES the odds are 1 in 2 for the exposed part, then 4 in 5 of the
        // rest for a harmless scratch: 50% exposed, 40% scratched, 10% pierced. Other boots skip
        // the first roll and are pierced 1 time in 5.
        pline(channel(c, cr_hit), "%s pricks your %s %s!", Monnam(c.mtmp), side, leg);
    } else if (rn2(2) && (boots->otyp == LOW_BOOTS || boots->otyp == IRON_SHOES)) {
        pline(channel(c, cr_hit), "%s pricks the exposed part of your %s %s!", Monnam(c.mtmp),
              side, leg);
    } else if (rn2(5)) {
        pline(channel(c, cr_miss), "%s scratches your %s boot!", Monnam(c.mtmp), side);
        return zero(c);
    } else {
        pline(channel(c, cr_hit), "%s pricks through your %s boot!", Monnam(c.mtmp), side);
    }
    // A higher dexterity shortens the longest possible wound: at 18 the duration is 1 to 42 turns.
    set_wounded_legs(right ? RIGHT_SIDE : LEFT_SIDE, rnd(60 - acurr(A_DEX)));
    exercise(A_STR, false);
    exercise(A_DEX, false);
    return hit_goes_on;
}

// Petrification begins, unless the hero resists it or turns into a stone golem.
int petrify(hit_context &c)
{
    // Hallucination is tested first and ends the attack with 1, so no petrification starts.
    if (hero_has(HALLUC)) {
        pline(msgc_playerimmune, "You are already stoned.");
        return 1;
    }
    // The order matters, because polymon changes the hero: it is tried only when the hero is not
    // already turning to stone, has no resistance, and is in a form that allows it. If it fails,
    // the countdown below starts.
    if (hero_has(STONED) || hero_has(STONE_RES) ||
        (poly_when_stoned(youmonst.data) && polymon(PM_STONE_GOLEM, true)))
        return hit_goes_on;
    // The countdown is 5 turns for mc 0 to 2, then grows to 8 at mc 5. The killer is recorded now,
    // since the death comes later, when the attacker may be gone.
    set_timeout(STONED, uint32_t(std::max(2, c.mc) + 3));
    set_delayed_killer(STONING, killer_msg_mon(STONING, c.mtmp));
    return 1;
}

int stoning(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // Drawn from its own random stream before the 1 in 3 roll, so this stream advances on each hit
    // whether or not the hissing follows. A nonzero result, 9 in 10 normally and 3 in 4 in
    // challenge mode, means the slow case.
    const int slow = rn2_on_rng(flags.challenge ? 4 : 10, rng_slow_stoning);
    if (rn2(3))
        return hit_goes_on;
    if (c.mtmp->mcan) {
        You_hear(channel(c, cr_immune), "a cough from %s!", mon_nam(c.mtmp));
        return hit_goes_on;
    }
    const char *name = s_suffix(mon_nam(c.mtmp));
    const bool safe = hero_has(STONE_RES) || hero_has(HALLUC);
    // With a nonzero moonphase or a lizard the hissing petrifies only when slow came up 0.
    // Otherwise it goes straight to petrify, which still checks resistance.
    if (flags.moonphase != 0 || have_lizard()) {
        You_hear(safe || slow ? msgc_fatalavoid : msgc_fatal, "%s hissing!", name);
        return slow ? hit_goes_on : petrify(c);
    }
    You_hear(safe ? msgc_fatalavoid : msgc_fatal, "%s hissing!", name);
    return petrify(c);
}

int sticking(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // An existing holder is kept, so a second sticky attacker does not take over. A hero whose own
    // form sticks to others is not caught.
    if (!u.ustuck && !sticks(youmonst.data))
        u.ustuck = c.mtmp;
    return hit_goes_on;
}

int gold_theft(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // A thief whose mlet matches the hero's present form steals nothing, and neither does a
    // cancelled one; the damage remains.
    if (youmonst.data->mlet != c.mtmp->data->mlet && !c.mtmp->mcan)
        stealgold(c.mtmp);
    return hit_goes_on;
}

int teleport(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    pline_implied(channel(c, cr_hit), "Your position suddenly seems very uncertain!");
    tele();
    return hit_goes_on;
}

// Rust and rot eat golem forms of their material, else a piece of armour.
int eroding(hit_context &c, int golem, const char *how, erode_type type)
{
    hitmsg(c.mtmp, c.mattk);
    if (c.mtmp->mcan)
        return hit_goes_on;
    // In the matching golem form the hit ends the form and leaves the armour alone; in other forms
    // hurtarmor wears down a piece.
    if (u.umonnum == golem) {
        pline(msgc_statusend, "You %s!", type == ERODE_RUST ? "rust" : "rot");
        rehumanize(DIED, msgcat_many(how, " to death by ", k_monnam(c.mtmp), nullptr));
    } else {
        hurtarmor(&youmonst, type);
    }
    return hit_goes_on;
}

int rust(hit_context &c) { return eroding(c, PM_IRON_GOLEM, "rusted", ERODE_RUST); }

int rot(hit_context &c)
{
    // Rot has two vulnerable golem forms, but eroding compares with just one, so the wooden form
    // is picked out first. All other forms pass the leather golem, which simply fails to match
    // them.
    if (u.umonnum == PM_WOOD_GOLEM)
        return eroding(c, PM_WOOD_GOLEM, "rotted", ERODE_ROT);
    return eroding(c, PM_LEATHER_GOLEM, "rotted", ERODE_ROT);
}

int confuse(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    if (c.mtmp->mcan || (!flags.challenge && rn2(4)) || c.mtmp->mspec_used)
        return zero(c);
    // mspec_used is the attacker's pause before it can confuse again. It is set even when the
    // duration below comes to 0: a roll of 1 at mc 5 gives 2 / 6 = 0 turns, yet the pause still
    // starts.
    c.mtmp->mspec_used = c.dmg + rn2(6);
    // Divided by mc + 1 as the sibling effects scale, so no cancellation level divides by 0.
    const int time = 2 * c.dmg / (c.mc + 1);
    if (time > 0) {
        // Told before make_confused, because the wording depends on whether the hero was confused
        // beforehand.
        pline(msgc_statusbad, hero_has(CONFUSION) ? "You are getting even more confused."
                                                  : "You are getting confused.");
        make_confused(int32_t(timeout_of(CONFUSION)) + time, false);
    }
    return zero(c);
}

int lycanthropy(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // Three hits in four end here. A hero who already carries a lycanthropy keeps the first one,
    // as ulycn is not overwritten.
    if (rn2(4) || u.ulycn != NON_PM || hero_has(PROT_FROM_SHAPE_CHANGERS) ||
        defends(AdWere, which_armor(&youmonst, os_wep)))
        return hit_goes_on;
    // The chance is 1 in 2 * mc + 1: certain at mc 0, 1 in 3 at mc 1, 1 in 9 at mc 4, and none
    // from 5 on. This handler tests the table itself, so a blocked attack can still bring the
    // passing fever.
    if (uncancelled(c) && c.mc < 5 && !rn2(2 * c.mc + 1)) {
        pline(msgc_statusbad, "You feel feverish.");
        exercise(A_CON, false);
        u.ulycn = monsndx(c.mtmp->data);
    } else {
        pline(msgc_statusbad, "You feel feverish for a moment, but it passes.");
    }
    return hit_goes_on;
}

int disease(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // Resisting the disease also removes the damage, unlike in pestilence, where the result of
    // diseasemu is ignored and the damage stands.
    if (!diseasemu(c.mtmp->data, msgprintf("As %s hits you, you feel terribly sick.",
                                           mon_nam(c.mtmp))))
        c.dmg = 0;
    return hit_goes_on;
}

int seduction(hit_context &c)
{
    // doseduce stands last because it carries out the encounter; the other tests must pass before
    // it starts. The result 3 makes the attacker stop its remaining attacks, while a failed
    // seduction becomes an ordinary hit.
    if (could_seduce(c.mtmp, &youmonst, c.mattk) == 1 && !c.mtmp->mcan && doseduce(c.mtmp))
        return 3;
    return hit_goes_on;
}

int death_touch(hit_context &c)
{
    if (youmonst.data->mflags2 & FlUndead) {
        pline(msgc_fatalavoid, "%s touches you!  Was that the touch of death?", Monnam(c.mtmp));
        return hit_goes_on;
    }
    // One draw of 0 to 19 from its own stream decides: 0 to 4 fails without damage, 17 to 19 kills
    // a hero without ANTIMAGIC, and the rest drains. That is 25%, 15% and 60%, and ANTIMAGIC turns
    // the killing share into draining.
    const int r = rn2_on_rng(20, rng_deathtouch);
    if (r < 5) {
        pline(msgc_fatalavoid, "%s reaches out with its deadly touch.", Monnam(c.mtmp));
        if (hero_has(ANTIMAGIC))
            shieldeff(u.ux, u.uy);
        pline(channel(c, cr_miss), "Lucky for you, it didn't work!");
        return zero(c);
    }
    if (r >= 17 && !hero_has(ANTIMAGIC)) {
        pline(msgc_fatal, "%s reaches out with its deadly touch...", Monnam(c.mtmp));
        done(DIED, "the touch of Death");
        // Reached when the hero survives done; without it the hit would still take its damage.
        return zero(c);
    }
    pline(msgc_fatalavoid, "%s reaches out with its deadly touch.", Monnam(c.mtmp));
    pline(msgc_intrloss, "You feel your life force draining away...");
    // Marks the damage as permanent for the code that applies it after this handler returns.
    c.permdmg = true;
    return hit_goes_on;
}

int pestilence(hit_context &c)
{
    diseasemu(c.mtmp->data,
              msgprintf("%s reaches out, and you feel fever and chills.", Monnam(c.mtmp)));
    return hit_goes_on;
}

int famine(hit_context &c)
{
    pline(u.uhs < 2 ? msgc_statusbad : msgc_fatal, "%s reaches out, and your %s shrivels.",
          Monnam(c.mtmp), body_part(PART_BODY));
    exercise(A_CON, false);
    if (u.uhs != 5)
        morehungry(rn2(40) + 200 / (c.mc + 1));
    return hit_goes_on;
}

int sliming(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    if (c.mc > 4)
        return hit_goes_on;
    // Burning forms and lava come before the other immunities, so they give their own message and
    // clear the damage.
    if (fire_form() || is_lava(level, u.ux, u.uy)) {
        pline(msgc_fatalavoid, "The slime burns away!");
        return zero(c);
    }
    if (!hero_has(UNCHANGING) && !(youmonst.data->mflags1 & FlUnSolid) &&
        u.umonnum != PM_GREEN_SLIME) {
        if (!hero_has(SLIMED)) {
            pline(msgc_fatal, "You don't feel very well.");
            // The countdown is 8 turns at mc 0 and 12 at mc 4. It is set only when the hero is not
            // yet slimed, so further hits neither hasten nor delay a running one, and the first
            // killer stays recorded.
            set_timeout(SLIMED, uint32_t(c.mc + 8));
            set_delayed_killer(TURNED_SLIME, killer_msg_mon(TURNED_SLIME, c.mtmp));
        } else {
            pline(msgc_noconsequence, "Yuck!");
        }
        return hit_goes_on;
    }
    pline(msgc_fatalavoid, "You are unaffected.");
    return zero(c);
}

int disenchant(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    if (c.mc < 5) {
        obj *piece = some_armor(&youmonst);
        // The message depends on drain_item reporting a change, so a piece that cannot lose
        // anything stays unmentioned.
        if (piece && drain_item(piece))
            pline(msgc_itemloss, "Your %s less effective.", aobjnam(piece, "seem"));
    }
    return hit_goes_on;
}

int corrode(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    if (!c.mtmp->mcan)
        hurtarmor(&youmonst, ERODE_CORRODE);
    return hit_goes_on;
}

int pits(hit_context &c)
{
    do_pit_attack(level, &youmonst, c.mtmp);
    return hit_goes_on;
}

int ice_block(hit_context &c)
{
    // Fire forms take double damage and are not trapped; everyone else takes no damage and may be
    // trapped instead.
    if (fire_form()) {
        pline(channel(c, cr_hit), "A sudden chill sweeps through you.");
        c.dmg *= 2;
        return hit_goes_on;
    }
    if (c.mc < 5) {
        const bool walls = hero_has(PASSES_WALLS);
        if (!walls) {
            u.utraptype = 5;
            // The rolled damage becomes the length of the trapping, so it must be stored before
            // zero clears it. With PASSES_WALLS the ice is announced but does not hold the hero.
            u.utrap = uint32_t(c.dmg);
        }
        pline(walls ? msgc_playerimmune : channel(c, cr_hit), "A block of ice surrounds you!");
    }
    return zero(c);
}

int webs(hit_context &c)
{
    // The roll goes to the web attack as its strength and is then cleared, so it does not also
    // cost hit points.
    do_web_attack(level, c.mtmp, &youmonst, c.dmg, false);
    return zero(c);
}

using effect = int (*)(hit_context &);

// Indexed by damage type 0..48; null: no effect, no damage. Codes 0, 21, 22, 27, 28 and 32
// are handled by the units that own them (the physical attack, theft, healing, wrapping and
// brain eating in mhitu_grab).
// clang-format off
constexpr std::array<effect, 49> effects = {
//  0        1              2      3     4      5             6      7
    nullptr, magic_missile, fire,  cold, sleep, disintegrate, shock, attribute_poison,
//  8     9        10       11        12    13    14        15
    acid, nullptr, nullptr, blinding, stun, slow, paralyse, level_drain,
//  16            17    18        19        20          21       22       23
    energy_drain, legs, stoning,  sticking, gold_theft, nullptr, nullptr, teleport,
//  24    25       26       27       28       29           30                31
    rust, confuse, nullptr, nullptr, nullptr, lycanthropy, attribute_poison, attribute_poison,
//  32       33       34   35         36       37           38          39
    nullptr, disease, rot, seduction, nullptr, death_touch, pestilence, famine,
//  40       41          42       43       44       45    46         47       48
    sliming, disenchant, corrode, nullptr, nullptr, pits, ice_block, nullptr, webs,
};
// clang-format on

// The codes whose blocked or cancelled form only tells the hit: true keeps the damage.
int blocked_effect(hit_context &c)
{
    // Fire, cold, shock and AdMagicDrain lose their damage when blocked; the second group keeps it
    // and loses only the special effect. A type not listed returns 0 and goes on to its usual
    // handler, which makes its own mc and mcan checks.
    switch (c.mattk->adtyp) {
    case AdMagicMissile:
        return magic_missile(c);
    case AdFire: case AdCold: case AdElectricity: case AdMagicDrain:
        hitmsg(c.mtmp, c.mattk);
        return zero(c);
    case AdSleep: case AdStrDrain: case AdSlow: case AdParalyse: case AdLevelDrain:
    case AdSticking: case AdTeleport: case AdDexDrain: case AdConDrain: case AdSlime:
    case AdDisenchant:
        hitmsg(c.mtmp, c.mattk);
        return hit_goes_on;
    default:
        return 0;  // not one of them
    }
}

int amulet_theft(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    bool carries = false;
    // One matching item anywhere in the inventory is enough. Without one no roll is made, and with
    // one the theft succeeds 1 time in 20, or 1 in 5 in challenge mode.
    for (const obj *o = invent; o; o = o->nobj)
        carries = carries || o->otyp == AMULET_OF_ZADUZI || o->otyp == BELL_OF_OPENING ||
                  o->otyp == SPE_BOOK_OF_THE_DEAD || o->otyp == CANDELABRUM_OF_INVOCATION ||
                  is_quest_artifact(o);
    if (carries && !rn2(flags.challenge ? 5 : 20))
        stealamulet(c.mtmp);
    return hit_goes_on;
}

int intrinsic_curse(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    // A gremlin needs the night, while other attackers with this damage type work at any hour.
    // After that 1 hit in 10 takes effect, or 1 in 3 in challenge mode.
    if ((!night() && c.mtmp->data == &mons[PM_GREMLIN]) || c.mtmp->mcan ||
        rn2(flags.challenge ? 3 : 10))
        return hit_goes_on;
    if (canhear()) {
        if (hero_has(BLINDED))
            You_hear(msgc_levelwarning, "laughter.");
        else
            pline_implied(channel(c, cr_hit), "%s chuckles.", Monnam(c.mtmp));
    }
    // A clay golem form loses its animating writing and ends, in place of the loss of an
    // intrinsic.
    if (u.umonnum == PM_CLAY_GOLEM) {
        pline(msgc_statusend, "Some writing vanishes from your head!");
        rehumanize(DIED, msgcat("deactivated by ", k_monnam(c.mtmp)));
    } else {
        attrcurse();
    }
    return hit_goes_on;
}

}  // namespace

int damage_type_effect(hit_context &c)
{
    const int adtyp = c.mattk->adtyp;
    // These two types and the physical attack are taken before the blocked test, so the
    // cancellation table does not stop them; their handlers decide for themselves.
    if (adtyp == AdAmuletSteal)
        return amulet_theft(c);
    if (adtyp == AdCurse)
        return intrinsic_curse(c);
    if (adtyp == AdPhys)
        return physical_effect(c);
    if (!uncancelled(c) && adtyp != AdMagicMissile) {
        // Zero means not handled here, so hit_goes_on must stay nonzero: otherwise a blocked hit
        // would tell its message and then run the full effect as well.
        if (const int r = blocked_effect(c); r != 0)
            return r;
    }
    if (adtyp == AdItemSteal || adtyp == AdSeduce)
        return theft(c);
    if (adtyp == AdHeal)
        return healing(c);
    if (adtyp == AdWrap)
        return wrap_around(c);
    if (adtyp == AdIntDrain)
        return brain_eating(c);
    // The bounds test must precede the lookup. A type past the end of the table, or with a null
    // entry, does no damage, though the attack still goes on.
    if (adtyp >= int(effects.size()) || !effects[adtyp])
        return zero(c);
    return effects[adtyp](c);
}
