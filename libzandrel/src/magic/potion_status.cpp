// The setters of the hero's timed troubles with their messages, the generic timeout setters,
// healing and the strange feeling; the per-turn countdown of the timeouts is the timeout
// code's.

#include "potion_internal.h"

#include "attrib.h"
#include "ball.h"
#include "body_part.h"
#include "display.h"
#include "do_name.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "trap.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// The mask doubles as the largest timeout. This relies on its bits being an unbroken run from the
// lowest bit up, so that any capped value fits without touching the other bits of the word.
constexpr uint32_t timeout_max = intrinsic_timeout_mask;
constexpr unsigned worn_tool_reason = 0x400;  // blinded by the worn tool (a blindfold)
// Both bits of u.usick_type together. make_sick cuts the stored type down to them, and healup
// passes the value to cure both kinds at once.
constexpr int every_sickness = 3;

// This returns a reference, so callers such as blind_with_timeout and make_sick change the hero's
// word directly.
uint32_t &word_of(youprop p) { return u.uintrinsic[p]; }

uint32_t timeout_part(youprop p) { return word_of(p) & intrinsic_timeout_mask; }

void store_timeout(youprop p, int32_t xtime) { set_itimeout(&word_of(p), xtime); }

bool form_has_eyes() { return !(youmonst.data->mflags1 & FlNoEyes); }

// The note for a change of sight that sight itself does not show.
void vision_note(const char *change, const char *state)
{
    // The form without eyes is handled first because the later branches speak of eyes or vision.
    // The first letter of change picks the verb: "dim" makes the eyes twitch, while "brighten" and
    // "flatten" make them itch.
    if (!form_has_eyes())
        strange_feeling(nullptr, nullptr);
    else if (u_have_property(BLINDED, worn_tool_reason, false))
        eyepline(change[0] == 'd' ? "twitches" : "itches", change[0] == 'd' ? "twitch" : "itch");
    else
        pline(msgc_playerimmune, "Your vision seems to %s for a moment but is %s now.", change,
              state);
}

// Whether the hero would be blind with the blindness timeout replaced by probe.
bool blind_with_timeout(uint32_t probe)
{
    // The answer comes from really changing the word, asking hero_has and putting the old word
    // back. The bits outside the timeout stay in place during the test, so blindness from those
    // still counts. probe must fit inside the mask; make_blinded passes 0 or 1.
    uint32_t &word = word_of(BLINDED);
    const uint32_t old = word;
    word = (word & ~intrinsic_timeout_mask) | probe;
    const bool blind = hero_has(BLINDED);
    // The whole word must be restored before returning, or the hero would be left with the probe
    // as the real timeout.
    word = old;
    return blind;
}

// Real changes of sight get the plain messages, and changes of the timeout that sight does not
// show go to vision_note. A hero who stays blind while the timeout drops to zero reads of
// brightening; one whose existing timeout is merely altered to another non-zero value reads
// nothing.
void blindness_messages(bool could_see, bool can_see_now, bool had_blindness_word, int32_t xtime)
{
    const bool halluc = hero_has(HALLUC);
    const bool newly_blind = could_see && !can_see_now;
    if (!could_see && can_see_now)
        pline(msgc_statusheal, halluc ? "Far out!  A light show!" : "You can see again.");
    else if (had_blindness_word && xtime == 0)
        vision_note("brighten", halluc ? "sadder" : "normal");
    if (newly_blind)
        pline(msgc_statusbad, halluc ? "Oh, bummer!  Everything is dark!  Help!"
                                     : "A cloud of darkness falls upon you.");
    else if (!had_blindness_word && xtime != 0)
        vision_note("dim", halluc ? "happier" : "normal");
}

// Bare hands on a wielded cockatrice corpse turn to stone once the hero sees it for what it is.
void touch_wielded_corpse()
{
    const obj *wep = which_armor(&youmonst, os_wep);
    // Hallucination, gloves or stoning resistance each prevent the touch, as does wielding
    // anything but one of these two corpses.
    if (hero_has(HALLUC) || which_armor(&youmonst, os_armg) || !wep || wep->otyp != CORPSE ||
        (wep->corpsenm != PM_COCKATRICE && wep->corpsenm != PM_CHICKATRICE) ||
        hero_has(STONE_RES))
        return;
    const char *name = mons[wep->corpsenm].mname;
    pline(msgc_fatal_predone, "You touch the %s corpse and realize %s.", name,
          "that you are still stoned");
    instapetrify(killer_msg(STONING, msgprintf("touching %s corpse", an(name))));
    // instapetrify may return, so the weapon, resistance, gloves and hallucination are all read
    // afresh before the corpse leaves the hand.
    wep = which_armor(&youmonst, os_wep);
    if (wep && !hero_has(STONE_RES) && !which_armor(&youmonst, os_armg) && !hero_has(HALLUC))
        uwepgone();
}

void redraw_for_hallucination()
{
    if (program_state.suppress_screen_updates)
        return;
    // Inside an engulfer only that view is redrawn, not the map's monsters, objects and traps. The
    // inventory is refreshed in both cases.
    if (u.uswallow) {
        swallowed(0);
    } else {
        see_monsters(true);
        see_objects(true);
        see_traps(true);
    }
    update_inventory();
}

}  // namespace

void offer_type_name(obj *otmp)
{
    const objclass &oc = objects[otmp->otyp];
    if (otmp->dknown && !oc.oc_name_known && !oc.oc_uname)
        docall(otmp);
}

const char *appearance_of(int otyp)
{
    // The description is reached through oc_descr_idx rather than by the type number, since the
    // two need not match. A null description becomes an empty string, so the result can be printed
    // directly.
    const char *descr = obj_descr[size_t(objects[otyp].oc_descr_idx)].oc_descr;
    return descr ? descr : "";
}

int32_t extended_timeout(youprop p, int64_t incr)
{
    // The sum is made in 64 bits, so a large incr cannot overflow before it is capped. With 20
    // turns left and an incr of 5 this gives 25; a sum below zero gives 0.
    return int32_t(capped_timeout(int64_t(timeout_part(p)) + incr));
}

// A floating eye or a Great Fierce Beast has a single eye.
bool one_eyed_form()
{
    return youmonst.data == &mons[PM_FLOATING_EYE] ||
           youmonst.data == &mons[PM_GREAT_FIERCE_BEAST];
}

uint32_t capped_timeout(int64_t val)
{
    // A timeout that would fall below 0 has simply run out; one past the top stays there.
    if (val < 0)
        return 0;
    // The comparison comes before the narrowing. Narrowed first, a value of 4294967301 would wrap
    // to 5 instead of staying at the top.
    return val >= int64_t(timeout_max) ? timeout_max : uint32_t(val);
}

void set_itimeout(uint32_t *which, int64_t val)
{
    *which = (*which & ~intrinsic_timeout_mask) | capped_timeout(val);
}

void incr_itimeout(uint32_t *which, int64_t incr)
{
    // Only the timeout bits enter the sum; otherwise the flag bits of the word would be counted as
    // turns.
    set_itimeout(which, int64_t(*which & intrinsic_timeout_mask) + incr);
}

void make_confused(int32_t xtime, bool talk)
{
    // The old word is tested before the new timeout is stored, since afterwards nothing would show
    // that there had been confusion to recover from.
    if (word_of(CONFUSION) && !xtime && talk)
        pline(msgc_statusheal, "You feel less %s now.", hero_has(HALLUC) ? "trippy" : "confused");
    store_timeout(CONFUSION, xtime);
}

void make_stunned(int32_t xtime, bool talk)
{
    // This copy is taken once, as both messages depend on the state before the change: recovering
    // needs an old word, and starting to stagger needs none. Changing one non-zero timeout to
    // another is silent.
    const uint32_t old = word_of(STUNNED);
    if (old && !xtime && talk)
        pline(msgc_statusheal, "You feel %s now.",
              hero_has(HALLUC) ? "less wobbly" : "a bit steadier");
    if (!old && xtime && talk) {
        if (u.usteed)
            pline(msgc_statusbad, "You wobble in the saddle.");
        else
            pline(msgc_statusbad, "You %s...", stagger(youmonst.data, "stagger"));
    }
    store_timeout(STUNNED, xtime);
}

void make_vomiting(int32_t xtime, bool talk)
{
    if (word_of(VOMITING) && !xtime && talk)
        pline(msgc_statusheal, "You feel much less nauseated now.");
    store_timeout(VOMITING, xtime);
}

// A positive xtime adds sickness of the given type, and zero or less cures that type. The sickness
// ends only when no type is left.
void make_sick(int32_t xtime, const char *cause, bool talk, int type)
{
    uint32_t &word = word_of(SICK);
    if (xtime > 0) {
        if (hero_has(SICK_RES))
            return;
        // The first onset is announced even when talk is false. For a worsening, "much" is used if
        // the new time is at most half the old word: from 20, a new 10 gives "much" and 12 gives
        // "even".
        if (!word)
            pline(msgc_fatal, "You feel deathly sick.");
        else if (talk)
            pline(msgc_fatal, "You feel %s worse.", word / 2 >= uint32_t(xtime) ? "much" : "even");
        set_itimeout(&word, xtime);
        u.usick_type = (u.usick_type | type) & every_sickness;
    } else {
        if (!word) {
            set_delayed_killer(POISONING, nullptr);
            return;
        }
        // Curing a kind the hero does not have leaves the time, the remaining type and the
        // recorded killer as they were.
        if (!(u.usick_type & type))
            return;
        u.usick_type = u.usick_type & ~type;
        if (!u.usick_type) {
            word = 0;
            if (talk)
                pline(msgc_statusheal, "What a relief!");
            set_delayed_killer(POISONING, nullptr);
            return;
        }
        if (talk)
            pline(msgc_substitute, "You feel somewhat better.");
        // One kind is cured and the other remains, so the hero gets twice the time: 10 turns
        // become 20. The 64-bit product is capped by set_itimeout.
        set_itimeout(&word, int64_t(word) * 2);
    }
    // Both a new sickness and a partial cure come here. A null cause clears the recorded killer
    // instead of keeping the earlier one.
    if (word) {
        exercise(A_CON, false);
        set_delayed_killer(POISONING, cause ? killer_msg(POISONING, cause) : nullptr);
    } else {
        set_delayed_killer(POISONING, nullptr);
    }
}

void make_blinded(int32_t xtime, bool talk)
{
    const bool could_see = !hero_has(BLINDED);
    // Whether there will be blindness depends on the timeout being zero or not, so 1 stands in for
    // any length. Sight after the change is thus known before anything is stored, and the messages
    // can still look at the old state.
    const bool can_see_now = !blind_with_timeout(xtime ? 1 : 0);
    const bool had_blindness_word = word_of(BLINDED) != 0;
    const bool newly_blind = could_see && !can_see_now;
    if (!u_helpless(hm_unconscious) && talk)
        blindness_messages(could_see, can_see_now, had_blindness_word, xtime);
    // This runs before the timeout is stored, while the hero still sees.
    if (newly_blind && u.utracked[tos_ball])
        set_bc(false);
    store_timeout(BLINDED, xtime);
    // Vision is recalculated only if sight really flipped. Lengthening the timeout of a hero who
    // is already blind needs no redraw.
    if (could_see != can_see_now) {
        turnstate.vision_full_recalc = true;
        vision_recalc(0);
        if (hero_has(TELEPAT) || hero_has(INFRAVISION))
            see_monsters(false);
    }
}

bool make_hallucinated(int32_t xtime, bool talk)
{
    const bool was_on = word_of(HALLUC) != 0;
    // With resistance the timeout is still kept, but nothing looks different, so there is no
    // redraw and the result is false. A message appears only when an old word has dropped to zero.
    if (hero_has(HALLUC_RES)) {
        store_timeout(HALLUC, xtime);
        if (was_on && !word_of(HALLUC) && talk) {
            if (!form_has_eyes())
                strange_feeling(nullptr, nullptr);
            else if (hero_has(BLINDED))
                eyepline("itches", "itch");
            else
                vision_note("flatten", "normal");
        }
        return false;
    }
    store_timeout(HALLUC, xtime);
    // A change from one non-zero timeout to another, or from zero to zero, switches nothing on or
    // off. Everything below it is for a real switch and follows the store, so that the redraw sees
    // the new state.
    if (was_on == (xtime != 0))
        return false;
    redraw_for_hallucination();
    if (talk) {
        const char *verb = hero_has(BLINDED) ? "feels" : "looks";
        if (xtime)
            pline(msgc_statusbad, "Oh wow!  Everything %s so cosmic!", verb);
        else
            pline(msgc_statusheal, "Everything %s SO boring now.", verb);
    }
    // When hallucination has just ended, a bare-handed hero now recognises the wielded corpse.
    // When it has just begun, the function returns at once.
    touch_wielded_corpse();
    return true;
}

void healup(int nhp, int nxtra, bool curesick, bool cureblind)
{
    if (nhp) {
        const bool polyd = u.umonnum != u.umonster;
        int32_t &hp = polyd ? u.mh : u.uhp;
        int32_t &hpmax = polyd ? u.mhmax : u.uhpmax;
        hp += nhp;
        // The maximum grows only when healing overshoots it. At 28 of 30, healing 10 with nxtra 2
        // gives 32 of 32, while healing 2 gives 30 of 30. With nhp zero, nxtra is never applied.
        if (hp > hpmax)
            hp = (hpmax += nxtra);
    }
    if (cureblind)
        make_blinded(0, true);
    if (curesick)
        make_sick(0, nullptr, true, every_sickness);
}

void strange_feeling(obj *otmp, const char *text)
{
    if (flags.beginner || !text)
        pline(msgc_nospoil, "You have a %s feeling for a moment, then it passes.",
              hero_has(HALLUC) ? "normal" : "strange");
    else
        pline(msgc_hint, "%s", text);
    if (!otmp)
        return;
    // Naming has to come before useup, which may destroy the object.
    offer_type_name(otmp);
    useup(otmp);
}

void eyepline(const char *verb_one_eye, const char *verb_two_eyes)
{
    // The noun and verb must agree: one eye "twitches", while two eyes "twitch".
    const bool one = one_eyed_form() && form_has_eyes();
    const char *eye = body_part(part_eye);
    pline(msgc_playerimmune, "Your %s momentarily %s.", one ? eye : makeplural(eye),
          one ? verb_one_eye : verb_two_eyes);
}
