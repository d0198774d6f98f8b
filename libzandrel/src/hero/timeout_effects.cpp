// The per-turn countdown of the hero's clocks, in a fixed order: luck, cramps, the slow
// deaths (stoning, sliming, vomiting, strangling), polymorph, cream, spell protection,
// galloping, every timed property with its end effect, and the level's timers.

#include "timeout_effects.h"

#include <array>
#include <cstdint>

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "do_name.h"
#include "end.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "move.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "timer.h"
#include "trap.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"

namespace {

constexpr int body_part_limbs = 20;
constexpr int body_part_torso = 22;
constexpr int body_part_neck = 11;
constexpr unsigned levitation_end_reasons = 0x10ffffff;  // os_special and the timeout
constexpr unsigned fast_other_reasons = 0xf8fbffff;       // all but role, race, outside, form

// clang-format off
constexpr std::array<const char *, 8> stoned_texts = {
    "You seem to be slowing down.", "You may indeed be slowing down.",
    "You are definitely slowing down.", "Your limbs are stiffening.",
    "Your limbs are turning to stone.", "Your limbs have turned to stone.",
    "You have turned to stone.", "You are a statue.",
};
constexpr std::array<const char *, 5> vomiting_texts = {
    "You are feeling mildly nauseated.", "You feel slightly confused.",
    "You can't seem to think straight.", "You feel incredibly sick.", "You suddenly vomit!",
};
constexpr std::array<const char *, 5> choke_texts = {
    "You find it hard to breathe.", "You're gasping for air.", "You can no longer breathe.",
    "You're turning %s.", "You suffocate.",
};
constexpr std::array<const char *, 5> choke_texts2 = {
    "Your %s is becoming constricted.", "Your blood is having trouble reaching your brain.",
    "The pressure on your %s increases.", "Your consciousness is fading.", "You suffocate.",
};
// Forms for which slime is only a deeper shade of their own green.
constexpr int green_forms[] = {
    PM_GREMLIN, PM_LEPRECHAUN, PM_SYLPH, PM_BABY_GREEN_DRAGON, PM_YOUNG_GREEN_DRAGON,
    PM_GREEN_DRAGON, PM_ELDER_GREEN_DRAGON, PM_ANCIENT_GREEN_DRAGON, PM_GARTER_SNAKE,
    PM_GREEN_MOLD, PM_GECKO, PM_IGUANA, PM_MEDUSA, PM_JUIBLEX, PM_NEFERET_THE_GREEN,
    PM_GREEN_SLIME,
};
// clang-format on

uint32_t timeout_of(int property) { return u.uintrinsic[property] & intrinsic_timeout_mask; }

// The luck value luck drifts back to.
int base_luck()
{
    // The two terms can cancel: moonphase 4 alone gives 1, friday13 alone gives -1, and both
    // together give 0.
    return (flags.moonphase == 4 ? 1 : 0) - (flags.friday13 ? 1 : 0);
}

// Moves luck by at most one point per call, and only on turns divisible by 600, or by 300 when
// hastened. Luck already at its base leaves at once.
void drift_luck()
{
    int base = base_luck();
    if (u.uluck == base)
        return;
    bool hastened = carrying(AMULET_OF_ZADUZI) || u.ugangr;
    if (moves % (hastened ? 300 : 600) != 0)
        return;
    // The sign of items decides which drift is blocked: a positive value keeps good luck from
    // fading, a negative one keeps bad luck from mending. With luck 3, base 0 and items 1, neither
    // branch applies and luck stays 3. A carried luckstone with items at 0 stops drift both ways.
    int items = stone_luck(false);
    bool nothing_holds_luck = !carrying(LUCKSTONE) && stone_luck(true) == 0;
    if (u.uluck > base && (nothing_holds_luck || items < 0))
        u.uluck--;
    else if (u.uluck < base && (nothing_holds_luck || items > 0))
        u.uluck++;
}

void ease_cramps()
{
    if (!u.ucramps)
        return;
    // The birthday only shifts which turn of each 25 does the check. A birthday of 2507 leaves 7,
    // so the check falls on turns 18, 43, 68 and so on.
    uint32_t birthday = uint32_t(uint64_t(u.ubirthday));
    if ((birthday % 2500 + moves) % 25 != 0)
        return;
    // The chance of easing grows with the cramps themselves. At ucramps 2, b runs from 0 to 9
    // against a from 0 to 249, which succeeds about 1.8% of the time.
    int a = rn2_on_rng(250, rng_cramps);
    int b = rn2_on_rng(int(u.ucramps) + 8, rng_cramps);
    if (a < b)
        u.ucramps--;
}

void advance_stoning()
{
    uint32_t t = timeout_of(STONED);
    // The countdown has not yet touched this turn's value, so 8 picks the first text and 1 the
    // last. After the text for 1, count_down_properties brings the clock to 0 in the same
    // zd_timeout call and the hero dies.
    if (t >= 1 && t <= 8) {
        pline(msgc_fatal, "%s", stoned_texts[8 - t]);
        action_interrupted();
    }
    // Clears the whole word, so lasting reasons for speed are lost along with any timed speed.
    if (t <= 6)
        u.uintrinsic[FAST] = 0;
    if (t == 3)
        helpless(3, hr_paralyzed, "unable to move due to turning to stone", nullptr);
    exercise(A_DEX, false);
}

// "a green slime", or while hallucinating a random creature with its article.
const char *slime_name()
{
    // The random index is drawn even when the hero is not hallucinating, so the random sequence
    // advances the same way in both cases.
    int idx = rndmonidx();
    if (!hero_has(HALLUC))
        return "a green slime";
    const char *name = monnam_for_index(idx);
    if (monnam_is_pname(idx))
        return name;
    // The range test must stay first: an index at or past num_species has no entry in mons.
    if (idx < num_species && (mons[idx].geno & G_UNIQ))
        return msgcat("the ", name);
    return an(name);
}

// The race test comes before the list, so a hero of that race counts as green in whatever form.
bool form_is_green()
{
    if (urace.malenum == PM_SYLPH)
        return true;
    for (int species : green_forms)
        if (u.umonnum == species)
            return true;
    return false;
}

// Stages run from 0 to 4 as the slime advances. A blind hero gets no text for stage 0, the only
// one that speaks of colour.
void slime_stage_message(int stage, const char *name)
{
    switch (stage) {
    case 0:
        if (!hero_has(BLINDED))
            pline(msgc_fatal, form_is_green() ? "You are turning a more vivid shade of %s."
                                              : "You are turning a little %s.",
                  hcolor("green"));
        break;
    case 1:
        pline(msgc_fatal, "Your %s are getting oozy.", body_part(body_part_limbs));
        break;
    case 2:
        pline(msgc_fatal, "Your %s begins to peel away", body_part(body_part_torso));
        break;
    case 3:
        pline(msgc_fatal, "You are turning into %s.", name);
        break;
    default:
        pline(msgc_fatal, "You have become %s.", name);
        break;
    }
}

void advance_sliming()
{
    uint32_t t = timeout_of(SLIMED);
    // Halving the clock gives two turns per stage, and the odd turn speaks: 9, 7, 5, 3 and 1 give
    // stages 0 to 4. At 8 nothing is printed.
    uint32_t h = t / 2;
    if (h < 5 && (t % 2) == 1)
        slime_stage_message(int(4 - h), slime_name());
    // True on two turns, with 7 and with 6 left, so speed is cleared and the action interrupted on
    // both.
    if (h == 3) {
        u.uintrinsic[FAST] = 0;
        action_interrupted();
    }
    exercise(A_DEX, false);
}

// Returns a new total rather than an addition: the time left plus 2 to 8 turns. With 5 turns left
// the result lies between 7 and 13.
int32_t dizzy_time(youprop property)
{
    int32_t extra = rn2(4);
    extra += rn2(4);
    return int32_t(timeout_of(property)) + extra + 2;
}

void advance_vomiting()
{
    uint32_t v = timeout_of(VOMITING);
    // Each value of q spans three turns, and the text comes on the first of them: 14, 11, 8, 5 and
    // 2 left pick texts 0 to 4. The effects below depend on q alone, so they repeat within a span;
    // confusion, for instance, is renewed on each turn from 11 down to 6.
    uint32_t q = v / 3;
    bool stage_turn = v % 3 == 2;
    if (stage_turn && q < 5)
        pline(msgc_statusbad, "%s", vomiting_texts[4 - q]);
    if (!(stage_turn && q >= 5)) {
        if (q == 2)
            make_stunned(dizzy_time(STUNNED), false);
        if (q == 2 || q == 3)
            make_confused(dizzy_time(CONFUSION), false);
        if (q == 0) {
            vomit();
            morehungry(20);
        }
    }
    exercise(A_CON, false);
}

bool hero_breathes()
{
    // Masking out the timeout means that a purely timed grant of magical breathing does not count
    // here; a lasting reason or a worn source does.
    return !(u.uintrinsic[MAGICAL_BREATHING] & ~intrinsic_timeout_mask) &&
           !mworn_extrinsic(&youmonst, MAGICAL_BREATHING) &&
           !(mons[u.umonnum].mflags1 & FlBreathless);
}

void advance_strangling()
{
    uint32_t t = timeout_of(STRANGLED);
    if (t >= 1 && t <= 5) {
        size_t i = 5 - t;
        // A breathing hero gets the second set of texts one time in 50, a breathless one every
        // time. The same argument goes with each text of a set, and those without a %s ignore it.
        if (hero_breathes() && rn2(50))
            pline(msgc_fatal, choke_texts[i], hcolor("blue"));
        else
            pline(msgc_fatal, choke_texts2[i], body_part(body_part_neck));
    }
    exercise(A_STR, false);
}

void advance_polymorph()
{
    // Zero means no polymorph clock is running, so it must be tested before the decrement.
    if (!u.mtimedone || --u.mtimedone)
        return;
    if (hero_has(UNCHANGING))
        u.mtimedone = rn2(mons[u.umonnum].mlevel * 100 + 1) + 1;
    else
        rehumanize(0, nullptr);
}

// Each time usptime runs out, one point of protection goes and the clock reloads from uspmtime.
// Three points at an interval of 10 are gone after 30 calls. The clock then runs out once more and
// stays at 0.
void thin_spell_protection()
{
    if (!u.usptime || --u.usptime || !u.uspellprot)
        return;
    u.uspellprot--;
    u.usptime = u.uspmtime;
    if (!hero_has(BLINDED))
        pline_once(msgc_statusend, "The %s haze around you %s.", hcolor("golden"),
                   u.uspellprot ? "becomes less dense" : "disappears");
}

void end_gallop()
{
    if (u.ugallop && !--u.ugallop && u.usteed)
        pline(msgc_statusend, "%s stops galloping.", Monnam(u.usteed));
}

void fall_asleep_or_postpone()
{
    uint32_t &word = u.uintrinsic[SLEEPING];
    if (u_helpless(hm_unconscious) || hero_has(SLEEP_RES)) {
        // The timeout part of the word is 0 here, so adding sets a new delay of 1 to 100 turns
        // without disturbing the reason bits above it.
        word += uint32_t(rn2(100) + 1);
        return;
    }
    if (!hero_has(SLEEPING))
        return;
    pline(msgc_statusbad, "You fall asleep.");
    int s = rn2(20);
    helpless(s + 1, hr_asleep, "sleeping", nullptr);
    // The sleep itself is added to the next delay, so the 1 to 100 turns count from waking. With s
    // at 4 the hero sleeps 5 turns and the clock gets 6 to 105.
    word += uint32_t(rn2(100) + 1 + s + 1);
}

void end_invisibility()
{
    // The square is redrawn before the tests, so the map is brought up to date even when no
    // message follows.
    newsym(u.ux, u.uy);
    if (hero_has(INVIS) || mworn_blocked(&youmonst, INVIS) || hero_has(BLINDED))
        return;
    pline(msgc_statusend, hero_has(SEE_INVIS) ? "You can no longer see through yourself."
                                              : "You are no longer invisible.");
    action_interrupted();
}

void end_speed()
{
    if (u_have_property(FAST, fast_other_reasons, false))
        return;
    // Reached when no reason in the mask remains; if the hero is still fast, one of the excluded
    // reasons is at work and the loss is only "a bit".
    pline(msgc_statusend, "You feel yourself slowing down%s.", hero_has(FAST) ? " a bit" : "");
}

// The recovery of a timed ailment through its setter, which prints the message.
void recover(youprop property, void (*setter)(int32_t, bool))
{
    // The countdown has just brought this field to 0. Putting 1 back lets the setter meet an
    // ailment that is still running and end it; the reason bits are kept.
    u.uintrinsic[property] = (u.uintrinsic[property] & ~intrinsic_timeout_mask) | 1;
    setter(0, true);
    action_interrupted();
}

void end_fumbling()
{
    fumble_effect();
    // The outside reason is dropped only after the stumble. If another reason remains, the clock
    // restarts at 1 to 20 turns; otherwise fumbling is over.
    u.uintrinsic[FUMBLING] &= ~reason_bit(os_outside);
    if (hero_has(FUMBLING))
        u.uintrinsic[FUMBLING] += uint32_t(rn2(20) + 1);
}

// Called when a property's timeout reaches 0, though other reasons may still grant the property.
// Properties without a case expire silently.
void run_end_effect(int property)
{
    switch (property) {
    case SEE_INVIS:
        set_mimic_blocking();
        see_monsters(false);
        newsym(u.ux, u.uy);
        action_interrupted();
        break;
    case INVIS: end_invisibility(); break;
    case LEVITATION: float_down(levitation_end_reasons); break;
    case FAST: end_speed(); break;
    case STUNNED: recover(STUNNED, make_stunned); break;
    case CONFUSION: recover(CONFUSION, make_confused); break;
    case BLINDED: recover(BLINDED, make_blinded); break;
    case HALLUC: recover(HALLUC, [](int32_t t, bool talk) { make_hallucinated(t, talk); }); break;
    case SICK:
        pline(msgc_fatal_predone, "You die from your illness.");
        done(2, u.delayed_killers.illness);
        break;
    case SLEEPING: fall_asleep_or_postpone(); break;
    case LWOUNDED_LEGS:
    case RWOUNDED_LEGS:
        heal_legs(property == LWOUNDED_LEGS ? 256 : 512);
        action_interrupted();
        break;
    case STONED: done(9, u.delayed_killers.stoning); break;
    case STRANGLED: done(5, killer_msg(5, u.uburied ? "suffocation" : "strangulation")); break;
    case FUMBLING: end_fumbling(); break;
    case VOMITING: make_vomiting(0, true); break;
    case SLIMED: done(10, u.delayed_killers.sliming); break;
    case DETECT_MONSTERS: see_monsters(false); break;
    default: break;
    }
}

void count_down_properties()
{
    for (int property = 0; property < num_property_slots; property++) {
        uint32_t &word = u.uintrinsic[property];
        if (!(word & intrinsic_timeout_mask))
            continue;
        // The timeout occupies the lowest bits and is not 0 here, so the decrement cannot borrow
        // from the reason bits.
        word--;
        // An end effect may rearm its own word, as sleeping and fumbling do. The loop has then
        // passed that slot, so the new delay is first reduced on the next call.
        if (!(word & intrinsic_timeout_mask))
            run_end_effect(property);
    }
}

}  // namespace

void zd_timeout()
{
    drift_luck();
    ease_cramps();
    // An invulnerable hero still has luck and cramps handled, but all the clocks below stand
    // still, and so does the level's timer queue.
    if (u.uinvulnerable)
        return;
    if (u.uintrinsic[STONED])
        advance_stoning();
    if (u.uintrinsic[SLIMED])
        advance_sliming();
    if (u.uintrinsic[VOMITING])
        advance_vomiting();
    if (u.uintrinsic[STRANGLED])
        advance_strangling();
    advance_polymorph();
    if (u.ucreamed)
        u.ucreamed--;
    thin_spell_protection();
    end_gallop();
    // Must follow the staged ailments above, which choose their texts from the value before it
    // drops.
    count_down_properties();
    run_timers();
}

void burn_away_slime()
{
    if (!u.uintrinsic[SLIMED])
        return;
    pline(msgc_statusheal, "The slime that covers you is burned away!");
    // Zeroing the word makes the countdown skip it, so the fatal end effect is not reached.
    u.uintrinsic[SLIMED] = 0;
}
