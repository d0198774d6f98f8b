// Seduction: who can charm whom, and a succubus's or incubus's encounter with the hero —
// rings, undressing, the outcome, the bill and the demon's departure.

#include "seduce.h"

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "do_wear.h"
#include "encumbrance.h"
#include "end.h"
#include "exper.h"
#include "gamestate.h"
#include "invent.h"
#include "messages.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "move.h"
#include "o_init.h"
#include "objclass.h"
#include "objnam.h"
#include "pickup.h"
#include "polyself.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk_internal.h"
#include "steal_inv.h"
#include "teleport.h"
#include "wield.h"
#include "worn.h"

#include <algorithm>

namespace {

// The result is 0 male, 1 female or 2 neuter. could_seduce tests for opposites with 1 - gender,
// which for 2 gives -1, so a neuter hero is never the opposite of anyone.
int hero_gender() { return (youmonst.data->mflags2 & FlNeuter) ? 2 : u.ufemale; }

int gender_of(const monst *mon) { return mon == &youmonst ? hero_gender() : gender(mon); }

// rn2(20) gives 0 to 19, so charisma 11 succeeds 11 times in 20 and charisma 20 or more succeeds
// every time. Success works in the hero's favour: it brings a question instead of a forced act, or
// a refused bill.
bool charmed() { return rn2(20) < acurr(A_CHA); }

bool is_succubus(const monst *mon) { return mon->data == &mons[PM_SUCCUBUS]; }

// The demon's name in the ring and undressing texts.
const char *seducer_name(const monst *mon)
{
    if (!hero_blind())
        return Monnam(mon);
    return is_succubus(mon) ? "She" : "He";
}

// pad is the room the rest of the question needs: the succubus's text is 37 characters around the
// name, and she passes 38.
const char *ring_name(const obj *ring, unsigned pad)
{
    return safe_qbuf("", pad, xname(ring), simple_typename(RIN_ADORNMENT), "ring");
}

void learn_adornment() { discover_object(RIN_ADORNMENT, true, true, false); }

// Only a charmed demon asks, and a refusal then leaves the ring where it is. Otherwise the ring
// goes without a choice.
void succubus_takes(monst *mon, obj *ring)
{
    if (charmed()) {
        // Learning comes before the question is built, so the prompt can already name the ring by
        // its type. The forced branch prints its message first and so uses the name the hero knew
        // until then.
        learn_adornment();
        const char *q = msgprintf("\"That %s looks pretty.  May I have it?\"", ring_name(ring, 38));
        if (yn_function(q, ynchars, 'n') == 'n')
            return;
    } else {
        pline(msgc_itemloss, "%s decides she'd like your %s, and takes it.", seducer_name(mon),
              xname(ring));
    }
    learn_adornment();
    // The ring may be wielded or on a finger. It has to leave those slots before freeinv takes it
    // out of the pack, or a slot would still point at an object the demon owns.
    unwield_silently(ring);
    if (ring->owornmask)
        setunequip(ring);
    freeinv(ring);
    mpickobj(mon, ring);
}

void demon_puts_on(monst *mon, obj *ring)
{
    if (charmed()) {
        learn_adornment();
        const char *q =
            msgprintf("\"That %s looks pretty.  Would you wear it for me?\"", ring_name(ring, 49));
        if (yn_function(q, ynchars, 'n') == 'n')
            return;
    } else {
        pline(msgc_statusbad, "%s decides you'd look prettier wearing your %s,", seducer_name(mon),
              xname(ring));
        pline(msgc_statusbad, "and puts it on your finger.");
    }
    learn_adornment();
    // An empty right hand is used first, then an empty left one. With both full, one ring has to
    // give way.
    obj *right = which_armor(&youmonst, os_ringr);
    obj *left = which_armor(&youmonst, os_ringl);
    const char *hand = body_part(PART_HAND);
    objslot slot = os_ringr;
    if (!right) {
        pline_implied(msgc_info, "%s puts %s on your right %s.", seducer_name(mon),
                      the(xname(ring)), hand);
    } else if (!left) {
        pline_implied(msgc_info, "%s puts %s on your left %s.", seducer_name(mon), the(xname(ring)),
                      hand);
        slot = os_ringl;
    } else {
        // handle_rings stops when both hands wear adornment, so at least one of these rings is of
        // another type. With adornment on the right and something else on the left, old is the
        // left ring; if neither is adornment, the right one goes.
        obj *old = right->otyp != RIN_ADORNMENT ? right : left;
        slot = old == right ? os_ringr : os_ringl;
        pline_implied(msgc_info, "%s replaces your %s with your %s.", seducer_name(mon), xname(old),
                      xname(ring));
        // The old ring must come off first, since the new one goes into the same slot below.
        setunequip(old);
    }
    unwield_silently(ring);
    setequip(slot, ring, em_silent);
    prinv(nullptr, ring, 0);
}

void handle_rings(monst *mon)
{
    for (obj *ring = invent, *next; ring; ring = next) {
        // The successor is read before the ring is handled, because succubus_takes may move the
        // ring into the demon's pack and its link would then lead through the wrong chain.
        next = ring->nobj;
        if (ring->otyp != RIN_ADORNMENT)
            continue;
        if (is_succubus(mon)) {
            succubus_takes(mon, ring);
            continue;
        }
        // Both hands are looked up on each pass because demon_puts_on changes them. With bare
        // hands and three such rings all accepted, the first goes on the right, the second on the
        // left, and the third pass ends the loop.
        const obj *right = which_armor(&youmonst, os_ringr);
        const obj *left = which_armor(&youmonst, os_ringl);
        if (right && left && right->otyp == RIN_ADORNMENT && left->otyp == RIN_ADORNMENT)
            break;
        if (ring == right || ring == left)
            continue;
        demon_puts_on(mon, ring);
    }
}

obj *body_armour()
{
    // Armour that has become the hero's own skin cannot be taken off, so it counts as no armour
    // here and does not stop the encounter.
    obj *armour = which_armor(&youmonst, os_arm);
    return armour && armour != uskin() ? armour : nullptr;
}

void undress(monst *mon)
{
    obj *helmet = which_armor(&youmonst, os_armh);
    if (which_armor(&youmonst, os_armc) || which_armor(&youmonst, os_armf) ||
        which_armor(&youmonst, os_armg) || which_armor(&youmonst, os_arms) || helmet ||
        which_armor(&youmonst, os_armu))
        pline_implied(msgc_statusbad, "%s murmurs in your ear, while helping you undress.",
                      seducer_name(mon));
    else
        pline_implied(msgc_npcvoice, "%s murmurs sweet nothings into your ear.", seducer_name(mon));
    // Each piece is looked up when its turn comes: taking off levitation boots over lava
    // burns up the rest.
    if (obj *cloak = which_armor(&youmonst, os_armc))
        mayberem(cloak, cloak_simple_name(cloak));
    // The cloak covers the suit, so a hero who kept the cloak is not asked about the suit. The
    // slot is read again because the answer is known only from what is still worn.
    if (!which_armor(&youmonst, os_armc))
        mayberem(body_armour(), "suit");
    mayberem(which_armor(&youmonst, os_armf), "boots");
    // Gloves cannot come off under a weapon welded to the hand, so they are passed over in that
    // case.
    obj *weapon = which_armor(&youmonst, os_wep);
    if (!weapon || !welded(weapon))
        mayberem(which_armor(&youmonst, os_armg), "gloves");
    mayberem(which_armor(&youmonst, os_arms), "shield");
    // Unlike the other pieces, the helmet needs a null test here, because is_metallic looks at it
    // before mayberem can turn a null away.
    if ((helmet = which_armor(&youmonst, os_armh)))
        mayberem(helmet,
                 !is_metallic(helmet) || helmet->otyp == DWARVISH_IRON_HELM ? "hat" : "helmet");
    if (!which_armor(&youmonst, os_armc) && !body_armour())
        mayberem(which_armor(&youmonst, os_armu), "shirt");
}

// A point of the attribute is lost (mc up to 2) or abused (mc 3 or 4).
void weaken(int attribute, int mc)
{
    // With mc above 4 neither branch runs and the attribute is untouched.
    if (mc <= 2)
        adjattrib(attribute, -1, 1);
    else if (mc <= 4)
        exercise(attribute, false);
}

void bad_outcome(monst *mon)
{
    const int mc = magic_negation(&youmonst);
    pline(msgc_statusbad, "%s seems to have enjoyed it more than you...", noit_Monnam(mon));
    switch (rn2_on_rng(5, rng_foocubus_results)) {
    case 0:
        pline(msgc_intrloss, "You feel drained of energy.");
        // Energy is cut to at most mc tenths of the maximum: with mc 3 and a maximum of 50, no
        // more than 15 remains. A hero already below that loses nothing here.
        u.uen = std::min(u.uen, u.uenmax * mc / 10);
        if (mc <= 4) {
            u.uenmax -= hero_has(HALF_PHDAM) ? rn2(5) + 1 : rn2(10) + 1;
            if (mc <= 3)
                exercise(A_CON, false);
        }
        // The loss above can exceed a small maximum, so mc serves as the floor and the maximum
        // cannot go negative.
        u.uenmax = std::max(u.uenmax, int32_t(mc));
        break;
    case 1:
        pline(msgc_statusbad, "You are down in the dumps.");
        weaken(A_CON, mc);
        break;
    case 2:
        pline(msgc_statusbad, "Your senses are dulled.");
        weaken(A_WIS, mc);
        break;
    case 3:
        // rn2(6) gives 0 to 5, so mc 0 still escapes one time in six, mc 2 three times in six, and
        // mc 5 always.
        if (resists_drli(&youmonst) || mc >= rn2(6)) {
            pline(msgc_playerimmune, "You have a curious feeling...");
        } else {
            pline(u.ulevel >= 4   ? msgc_statusbad
                  : u.ulevel >= 2 ? msgc_fatal
                                  : msgc_fatal_predone,
                  "You feel out of shape.");
            losexp(killer_msg(DIED, "overexertion"), false);
        }
        break;
    default:
        pline(msgc_moncombatbad, "You feel exhausted.");
        exercise(A_STR, false);
        // The damage is 6 to 15, or 3 to 8 when physical damage is halved.
        losehp(hero_has(HALF_PHDAM) ? (rn2(10) + 7) / 2 : rn2(10) + 6,
               killer_msg(DIED, "exhaustion"));
        break;
    }
}

void good_outcome(monst *mon)
{
    // For as long as this count of 1 to 100 is not back to zero, doseduce turns the hero down with
    // a headache. A bad outcome sets no such wait.
    mon->mspec_used = rn2(100) + 1;
    pline(msgc_statusgood, "You seem to have enjoyed it more than %s...", noit_mon_nam(mon));
    switch (rn2_on_rng(5, rng_foocubus_results)) {
    case 0:
        pline(msgc_intrgain, "You feel raised to your full potential.");
        exercise(A_CON, true);
        // A maximum of 49 can still rise to 54, but from 50 on there is neither a gain nor a
        // refill.
        if (u.uenmax <= 49) {
            u.uenmax += rn2(5) + 1;
            u.uen = u.uenmax;
        }
        break;
    case 1:
        pline(msgc_statusgood, "You feel good enough to do it again.");
        exercise(A_CON, true);
        break;
    case 2:
        pline(msgc_statusgood, "You will always remember %s...", noit_mon_nam(mon));
        exercise(A_WIS, true);
        break;
    // Rolls 3 and 4 both land here, so healing comes two times in five.
    default:
        pline(msgc_statusheal, "You feel restored to health!");
        u.uhp = u.uhpmax;
        if (hero_is_polymorphed())
            u.mh = u.mhmax;
        exercise(A_STR, true);
        break;
    }
}

void present_bill(monst *mon)
{
    if (charmed()) {
        const char *him =
            hero_blind() ? (is_succubus(mon) ? "her" : "him") : genders[pronoun_gender(mon)].him;
        pline(msgc_moncombatgood, "%s demands that you pay %s, but you refuse...", noit_Monnam(mon),
              him);
        return;
    }
    if (u.umonnum == PM_LEPRECHAUN) {
        pline(msgc_playerimmune, "%s tries to take your money, but fails...", noit_Monnam(mon));
        return;
    }
    const int32_t gold = money_cnt(invent);
    // Gold plus 10 stays within 32767 in the first case. With 1000 gold the price is 501 to 1510;
    // with 300 the lowest price already exceeds the purse, so a hostile demon takes it all.
    int32_t price = gold <= 32757 ? rn2(gold + 10) + 501 : rn2(32767) + 501;
    // A peaceful demon asks a fifth: with 300 gold, 100 to 162 instead of everything.
    if (mon->mpeaceful)
        price /= 5;
    const int32_t amount = std::min(price, gold);
    // The price is at least 100 even after the discount, so this happens only when the hero
    // carries no gold.
    if (amount <= 0) {
        verbalize(msgc_moncombatgood, "It's on the house!");
        return;
    }
    pline(msgc_itemloss, "%s takes %ld %s for services rendered!", noit_Monnam(mon), long(amount),
          currency(amount));
    money2mon(mon, amount);
}

void demon_leaves(monst *mon)
{
    // Where teleporting is barred the demon simply stays beside the hero.
    if (!tele_restrict(mon))
        rloc(mon, true, level);
}

}  // namespace

int could_seduce(const monst *magr, const monst *mdef, const attack *mattk)
{
    const permonst *pagr = magr->data;
    if (pagr->mflags1 & FlAnimal)
        return 0;
    const bool agrinvis = magr == &youmonst ? hero_has(INVIS) : magr->minvis;
    const bool defperc =
        mdef == &youmonst ? hero_has(SEE_INVIS) : (mdef->data->mflags1 & FlSeeInvis) != 0;
    const int genagr = gender_of(magr);
    const int gendef = gender_of(mdef);
    // An unseen attacker cannot charm by an ordinary attack. A chat (null mattk) and an AdSex
    // attack are exempt.
    if (agrinvis && mattk && !defperc && mattk->adtyp != AdSex)
        return 0;
    const bool opposite = genagr == 1 - gendef;
    // Nymphs succeed with either sex and whatever the attack type; only the result differs.
    if (pagr->mlet == McNymph)
        return opposite ? 1 : 2;
    // These demons, unlike nymphs, need the opposite sex and either an AdSex attack or a chat.
    if ((pagr == &mons[PM_SUCCUBUS] || pagr == &mons[PM_INCUBUS]) &&
        (!mattk || mattk->adtyp == AdSex) && opposite)
        return 1;
    return 0;
}

int doseduce(monst *mon)
{
    if (mon->mcan || mon->mspec_used) {
        pline(combat_msgc(mon, &youmonst, cr_miss), "%s acts as though %s has got a %sheadache.",
              Monnam(mon), genders[pronoun_gender(mon)].he, mon->mcan ? "severe " : "");
        return 0;
    }
    if (u_helpless(hm_all)) {
        pline(combat_msgc(mon, &youmonst, cr_miss), "%s seems dismayed at your lack of response.",
              Monnam(mon));
        return 0;
    }
    if (hero_blind())
        pline(combat_msgc(mon, &youmonst, cr_hit), "It caresses you...");
    else
        pline(combat_msgc(mon, &youmonst, cr_hit), "You feel very attracted to %s.", mon_nam(mon));
    handle_rings(mon);
    undress(mon);
    // The hero may have refused to undress, so the slots are read again. The visit then ends with
    // no outcome and no bill, yet returns 1 because rings and clothes may already have gone.
    if (body_armour() || which_armor(&youmonst, os_armc)) {
        verbalize(msgc_npcvoice, "You're such a %s; I wish...",
                  u.ufemale ? "sweet lady" : "nice guy");
        demon_leaves(mon);
        return 1;
    }
    if (u.ualign.type == A_CHAOTIC)
        adjalign(1);
    pline_implied(msgc_statusgood, "Time stands still while you and %s lie in each other's arms...",
                  noit_mon_nam(mon));
    // The roll is 0 to 69. With charisma and intelligence adding up to 30, rolls 31 to 69 go
    // badly, 39 in 70; a sum of 69 or more cannot fail.
    if (rn2_on_rng(70, rng_foocubus_results) > acurr(A_CHA) + acurr(A_INT))
        bad_outcome(mon);
    else
        good_outcome(mon);
    if (!mon->mtame)
        present_bill(mon);
    // One visit in 25, good or bad, leaves the demon cancelled, and later attempts stop at the
    // headache above.
    if (rn2_on_rng(25, rng_foocubus_results) == 0)
        mon->mcan = 1;
    demon_leaves(mon);
    return 1;
}

void mayberem(obj *otmp, const char *str)
{
    // Null is accepted so that undress can pass a slot's content straight in, empty or not.
    if (!otmp || !otmp->owornmask)
        return;
    // The roll is made anew for each piece, so the hero may be asked about one and simply lose the
    // next.
    if (charmed()) {
        const char *dear = rn2(2) == 0 ? "lover" : rn2(2) ? "sweetheart" : "dear";
        if (yn_function(msgprintf("\"Shall I remove your %s, %s?\"", str, dear), ynchars,
                        'n') == 'n')
            return;
    } else {
        const char *reason;
        if (otmp->owornmask & slot_bit(os_arm))
            reason = "let's get a little closer";
        else if (otmp->owornmask & (slot_bit(os_armc) | slot_bit(os_arms)))
            reason = "it's in the way";
        else if (otmp->owornmask & slot_bit(os_armf))
            reason = "let me rub your feet";
        else if (otmp->owornmask & slot_bit(os_armg))
            reason = "they're too clumsy";
        else if (otmp->owornmask & slot_bit(os_armu))
            reason = "let me massage you";
        else
            reason = msgprintf("let me run my fingers through your %s", body_part(PART_HAIR));
        verbalize(msgc_statusbad, "Take off your %s; %s.", str, reason);
    }
    remove_worn_item(otmp, true);
}
