// The "engrave" and "viridira" commands: where the hero may write, the stylus, the old
// engraving, the text with its cramps, and the time writing takes.

#include "engrave_internal.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ascii.h"
#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "exper.h"
#include "gamestate.h"
#include "getobj.h"
#include "god_anger.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "shk.h"
#include "strutil.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// Zero-terminated list of classes passed to getargobj. Classes missing here, such as food, scrolls
// and armor, still have their own answers in plan_stylus, so the list is not a guarantee about
// what arrives there.
constexpr char styluses[] = {GETOBJ_ANYCLASS, GETOBJ_NONE, OCLASS_TOOL, OCLASS_WEAPON,
                             OCLASS_WAND, OCLASS_GEM, OCLASS_RING, 0};
// writing_time applies this limit last, after a blade or marker has made its own cut. Blanks are
// not counted, so the stored text can be longer than 255 characters.
constexpr size_t longest_text = 255;  // non-blank characters
// Values of u.utraptype, which is compared with them only while u.utrap is nonzero.
constexpr int trap_in_floor = 4, trap_in_ice = 5;

// In this file ice changes only the wording: frost for dust, melting for burning.
bool on_ice() { return is_ice(level, u.ux, u.uy); }
const char *here_surface() { return surface(u.ux, u.uy); }

// The measure for writing time, blade and marker wear and the length limit: "a b c" counts as 3,
// so spacing costs nothing.
int non_blank_length(const std::string &text)
{
    return int(std::count_if(text.begin(), text.end(), [](char c) { return !ascii_isspace(c); }));
}

// Section 1: a reason the hero cannot write on this square, said; false when none.
bool cannot_write_here()
{
    // Inside a monster the terrain and load checks below are skipped. An engulfer that is neither
    // an animal, a vortex nor an air elemental lets the command go on to the stylus prompt, and
    // stylus_refusal then ends it with the dissolving message.
    if (u.uswallow) {
        const permonst *engulfer = u.ustuck->data;
        if (engulfer->mflags1 & FlAnimal)
            pline(msgc_cancelled, "What would you write?  \"Jonah was here\"?");
        else if (engulfer->mlet == McVortex || monsndx(engulfer) == PM_AIR_ELEMENTAL)
            pline(msgc_cancelled, "You can't reach the %s.", here_surface());
        else
            return false;
        return true;
    }
    const int typ = level->locations[u.ux][u.uy].typ;
    // The tests form one chain, so the hero hears one reason, the first that fits.
    const char *refusal = nullptr;
    if (is_lava(level, u.ux, u.uy))
        refusal = "You can't write on the lava!";
    else if (u.uinwater)
        refusal = "You can't write underwater!";
    else if (is_damp_terrain(level, u.ux, u.uy) || typ == FOUNTAIN)
        refusal = "You can't write on the water!";
    else if (on_level(&u.uz, &gamestate.topology.d_air_level) ||
             on_level(&u.uz, &gamestate.topology.d_water_level))
        refusal = "You can't write in thin air!";
    else if (u.utrap && u.utraptype == trap_in_floor)
        refusal = msgprintf("You can't write on the %s while embedded therein.", here_surface());
    else if (u.utrap && u.utraptype == trap_in_ice)
        refusal = msgprintf("You cannot write on the %s while embedded in a block of %s.",
                            here_surface(), on_ice() ? "it" : "ice");
    else if (!accessible(level, u.ux, u.uy))
        refusal = "You can't write here.";
    else if ((hero_form()->mflags1 & FlNoHands) || hero_form()->msize == MzTiny)
        refusal = "You can't even hold anything!";
    if (refusal)
        pline(msgc_cancelled, "%s", refusal);
    // The load is checked only when nothing else refused, because || stops at a non-null refusal.
    return refusal || check_capacity(nullptr);
}

// Section 2, steps 2 to 6: refusals of the chosen stylus; -1 to go on.
int stylus_refusal(obj *stylus)
{
    // The fingers are the shared zeroobj, recognised by its address throughout the command.
    const bool fingers = stylus == &zeroobj;
    // A stylus that is already worn or wielded has a nonzero owornmask and needs no free hand.
    if (!freehand() && !stylus->owornmask) {
        pline(msgc_cancelled, "You have no free %s to write with!", body_part(PART_HAND));
        return 0;
    }
    if (u.uswallow) {
        pline(msgc_cancelled, "You tickle %s with your %s.", mon_nam(u.ustuck), stylus_name(stylus));
        pline(msgc_cancelled, "Your message dissolves...");
        return 0;
    }
    // Wands are let through out of reach because zapping one still has effects. plan_wand tests
    // the reach for a wand that cannot be zapped, and carry_out_wand_plan reports it after a zap.
    if ((fingers || stylus->oclass != OCLASS_WAND) && !can_reach_floor()) {
        pline(msgc_cancelled, "You can't reach the %s!", here_surface());
        return 0;
    }
    rm &loc = level->locations[u.ux][u.uy];
    if (loc.typ == ALTAR) {
        pline(msgc_badidea, "You make a motion towards the altar with your %s.", stylus_name(stylus));
        altar_wrath(u.ux, u.uy);
        return 0;
    }
    if (loc.typ == GRAVE) {
        if (fingers) {
            pline(msgc_cancelled, "You would only make a small smudge on the %s.", here_surface());
            return 0;
        }
        // The first attempt with an object only raises the ghoul and uses the turn. Setting the
        // bit lets the next attempt pass this test and reach the headstone.
        if (!loc.horizontal) {  // on a grave the bit marks it disturbed
            pline(msgc_badidea, "You disturb the undead!");
            loc.horizontal = 1;
            makemon(&mons[PM_GHOUL], level, u.ux, u.uy, 0);
            return 1;
        }
    }
    return -1;
}

// Called at two moments: before writing for identify_now, and after the text is finished for
// identify_after.
void identify(const obj *wand)
{
    discover_object(wand->otyp, true, true, false);
    more_experienced(0, 10);
}

// Section 4 after a grave has set the kind: backfiring, the old engraving's fate and the
// polymorphed text; -1 to go on writing.
int carry_out_wand_plan(obj *stylus, engr *&old, engrave_plan &plan)
{
    // Non-wands pass through here too. With wand_used false they skip the backfire and dust steps,
    // but a towel's delete_old is still carried out and its cleared write flag ends the command.
    const bool wand = plan.wand_used;
    // A backfire comes before every planned effect, so the old engraving stays where it is and
    // nothing is identified.
    if (wand && !getwandlevel(&youmonst, stylus)) {
        backfire(stylus);
        exercise(A_STR, false);
        return 1;
    }
    if (plan.identify_now)
        identify(stylus);
    if (old && (plan.move_old || plan.delete_old)) {
        if (plan.move_old)
            rloc_engr(old);
        else
            del_engr(old, level);
        // old is a reference to the caller's pointer. Clearing it keeps write_text from using an
        // engraving that was freed, or one that now lies on another square.
        old = nullptr;
    }
    // Read here, but acted on only after the new text is made, so a wand that crumbles still
    // changes the engraving first.
    const bool dust_wand = wand && stylus->spe < 0;
    // Comes after the old engraving was removed. A plan.kind of 0 is passed on as it is, and
    // make_engr_at then draws the kind.
    if (plan.new_text) {
        make_engr_at(level, u.ux, u.uy, plan.new_text, int32_t(moves), plan.kind);
        pline(msgc_info, "The engraving now reads: \"%s\".", plan.new_text);
    }
    if (dust_wand) {
        pline(msgc_itemloss, "%s %sturns to dust.", The(xname(stylus)),
              hero_blind() ? "" : "glows violently, then ");
        if (level->locations[u.ux][u.uy].typ != GRAVE)
            pline(msgc_yafm, "You are not going to get anywhere trying to write in the %s with "
                             "your dust.", on_ice() ? "frost" : "dust");
        // The messages above use the stylus's name, so it must be used up after them.
        useup(stylus);
        return 1;
    }
    // Three cases stop here with the turn used: a polymorphed text that already replaced the old
    // one, a wand zapped while levitating, and a towel.
    if (plan.new_text || !plan.write) {
        if (wand && !can_reach_floor())
            pline(msgc_cancelled1, "You can't reach the %s!", here_surface());
        return 1;
    }
    return -1;
}

const char *old_kind_words(int kind)
{
    switch (kind) {
    case engr_dust: return "written in the dust";
    case engr_blood: return "scrawled in blood";
    default: return "written";
    }
}

// Asked of both sides: an old engraving of these kinds is wiped out by new writing, while new
// writing of these kinds cannot displace letters that were engraved or burned.
bool is_smudge(int kind) { return kind == engr_dust || kind == engr_mark || kind == engr_blood; }

// Section 5: what becomes of the old engraving; -1 to go on, else the result. Sets adding
// when the new text joins the old one, erase when the old one goes once writing is done.
int settle_old_engraving(engr *old, const engrave_plan &plan, bool auto_viridira, bool &adding,
                         bool &erase)
{
    // Besides -1 and a final result, the function returns -2 for a smudge to be deleted before the
    // text is asked for. The caller then clears erase itself. With plain erase the old engraving
    // survives until a text has been entered, so a cancel at the prompt keeps it, whereas a wiped
    // smudge is already gone.
    adding = erase = false;
    bool yes = false;
    if (plan.kind == engr_headstone) {
        if (!hero_blind()) {
            adding = true;
            return -1;
        }
        // A blind hero is not asked. An old headstone text then reaches the last test for equal
        // kinds and is added to as well.
        yes = true;
    } else if (old->engr_type == plan.kind &&
               (!hero_blind() || old->engr_type == engr_engrave || old->engr_type == engr_burn ||
                old->engr_type == engr_lights)) {
        const char answer = auto_viridira
                                ? 'y'
                                : yn_function("Do you want to add to the current engraving?",
                                              "ynq", 'y');
        if (answer == 'q') {
            pline(msgc_cancelled, "Never mind.");
            return 0;
        }
        // A blind hero's yes is kept in yes instead of returning here, and takes effect at the
        // test for equal kinds further down.
        if (answer != 'n' && !hero_blind()) {
            adding = true;
            return -1;
        }
        yes = answer != 'n';
    }
    if (is_smudge(old->engr_type)) {
        if (!hero_blind())
            pline(msgc_actionok, "You wipe out the message that was %s here.",
                  old_kind_words(old->engr_type));
        erase = true;
        return -2;  // deleted at once
    }
    if (old->engr_type == engr_engrave || old->engr_type == engr_burn ||
        old->engr_type == engr_headstone) {
        // The attempt uses the turn and leaves the carved text untouched. Writing with another
        // lasting kind goes on below and overwrites it.
        if (is_smudge(plan.kind)) {
            pline(msgc_cancelled1, "You cannot wipe out the message that is %s the %s here.",
                  old->engr_type == engr_burn ? (on_ice() ? "melted into" : "burned into")
                                              : "engraved in",
                  here_surface());
            return 1;
        }
    } else if (old->engr_type == engr_lights) {
        // Only burning gets past the lights. Any other kind loses the turn and leaves them in
        // place.
        if (plan.kind != engr_burn) {
            pline(msgc_cancelled1, "The colored lights distract you, and nothing really gets written.");
            return 1;
        }
        pline(msgc_actionok, "The colored lights short out and go dark.");
        erase = true;
        return -1;
    }
    if (old->engr_type == plan.kind && yes) {
        adding = true;
        return -1;
    }
    if (!hero_blind() || can_reach_floor())
        pline_implied(msgc_hint, "You will overwrite the current message.");
    erase = true;
    return -1;
}

// Phrases that must fit both "You ... the dust" and "What do you want to ... the dust here?", so
// each ends in its preposition.
struct kind_words {
    const char *verb, *add_verb;
};

kind_words verbs_of(int kind)
{
    const bool ice = on_ice();
    switch (kind) {
    case engr_dust: return {"write in", "add to the writing in"};
    case engr_engrave: return {"engrave in", "add to the engraving in"};
    case engr_burn:
        return ice ? kind_words{"melt into", "add to the text melted into"}
                   : kind_words{"burn into", "add to the text burned into"};
    case engr_mark: return {"scribble on", "add to the graffiti on"};
    case engr_blood: return {"scrawl on", "add to the scrawl on"};
    case engr_headstone: return {"engrave on", "add to the epitaph on"};
    default: return {"write strangely on", "add to the weird writing on"};
    }
}

// Dust writing names the layer written in, every other kind the surface itself.
const char *noun_of(int kind)
{
    if (kind == engr_dust)
        return on_ice() ? "frost" : "dust";
    return here_surface();
}

// Section 7: cramps garble or drain; the text is changed in place.
void cramp(std::string &text, int kind, bool literate)
{
    // The larger the base, the rarer the cramps: dust and blood tire the hand soonest, engraving
    // less, the remaining kinds least.
    const int base = kind == engr_dust || kind == engr_blood ? 150 : kind == engr_engrave ? 350 : 1500;
    const bool confused = u_have_property(CONFUSION, any_reason, false);
    const bool stunned = u_have_property(STUNNED, any_reason, false);
    const bool halluc = u_have_property(HALLUC, any_reason, false);
    const bool fixed = u_have_property(FIXED_ABIL, any_reason, false);
    int count = 0;
    for (char &c : text) {
        if (ascii_isspace(c))
            continue;
        // The tally is not reset here, so it carries over from one text to the next. Blanks do not
        // add to it.
        u.ucramps++;
        // At level 1 in dust with no Viridira count the bound is 150 * 1 / 1 + 1 = 151; with a
        // count of 1 it is 150 / 2 + 1 = 76. The draw starts at 0 and gets 16 added, so this test
        // cannot succeed until ucramps reaches 17, and at 17 only a draw of 0 does it.
        const int bound = base * u.ulevel / (int(u.uconduct[conduct_viridira]) + 1) + 1;
        bool cramped = rn2_on_rng(bound, rng_cramps) + 16 < int(u.ucramps);
        // A second chance for an impaired hero, using only the first condition that holds: blind 1
        // in 11, confused 1 in 7, stunned 1 in 4, hallucinating 1 in 2.
        if (!cramped)
            cramped = hero_blind() ? !rn2(11) : confused ? !rn2(7) : stunned ? !rn2(4)
                                                    : halluc && !rn2(2);
        if (!cramped)
            continue;
        // When constitution cannot be drained, the letter pays instead: it becomes a random
        // printable character from '!' to '~', never a blank, so the non-blank length stays the
        // same.
        if (u.acurr.a[A_CON] <= 3 || fixed)
            c = char(rn2(94) + '!');
        // A lone x may still be garbled, but it does not count, so it brings neither a message nor
        // a drain.
        if (literate)
            count++;
    }
    if (!count)
        return;
    if (hero_blind() || confused || halluc || stunned) {
        pline(msgc_yafm, "You have difficulty writing in your present condition.");
    } else if (count > 6) {
        pline(msgc_yafm, "Your entire %s is cramping up.  You simply cannot write any more right now.",
              body_part(PART_ARM));
    } else {
        const char *how = count >= 5 ? "Your %s is cramping up very severely."
                          : count >= 3 ? "Your %s is really cramping up."
                          : count == 2 ? "Your %s is cramping up."
                                       : "Your writing %s is beginning to cramp.";
        pline(msgc_yafm, how, body_part(PART_HAND));
    }
    // One point for the whole text however many letters cramped, taken from the current and the
    // maximum value alike.
    if (u.acurr.a[A_CON] > 3 && !fixed) {
        u.acurr.a[A_CON]--;
        u.amax.a[A_CON]--;
        pline(msgc_intrloss, "You manage to get your message written, but the effort is draining.");
    }
}

// Keeps text up to and including its limit-th non-blank character; whether it cut.
bool cut_to(std::string &text, int limit)
{
    // Example: "ab cd" with limit 3 becomes "ab c" and returns true. The limit must be at least 1,
    // because seen is raised before it is compared and a limit of 0 would leave the text whole.
    int seen = 0;
    for (size_t i = 0; i < text.size(); i++)
        if (!ascii_isspace(text[i]) && ++seen == limit) {
            const bool cut = i + 1 < text.size();
            text.resize(i + 1);
            return cut;
        }
    return false;
}

// A blade dulls as it engraves; returns the turns taken and cuts the text as its edge allows.
int dull_blade(obj *&weapon, std::string &text, bool &cut)
{
    const int n = non_blank_length(text);
    // Only one blade of a stack dulls. weapon is a reference, so the caller goes on with the
    // split-off one.
    if (weapon->quan > 1)
        weapon = splitobj(weapon, 1);
    pline(msgc_badidea, "Your %s dull.", aobjnam(weapon, "get"));
    // The bill is made before spe is lowered below.
    if (weapon->unpaid && costly_spot(u.ux, u.uy)) {
        pline(msgc_unpaid, "You damage it, you pay for it!");
        bill_dummy_object(weapon);
    }
    // A blade at +0 has an edge of 7 characters. Eight characters are cut to 7, taking 7 turns and
    // leaving it at -3; five take 5 turns and leave it at -2. plan_weapon admits only blades above
    // -3, so the edge is at least 3.
    const int edge = 2 * weapon->spe + 7;
    if (n > edge) {
        weapon->spe = -3;
        cut = cut_to(text, edge);
        return edge;
    }
    // One point per two characters, and one for a single character. As n is at most the edge here,
    // the result cannot fall below -3.
    weapon->spe = schar(weapon->spe - (n > 1 ? n / 2 : 1));
    return n;
}

// Section 8: the turns writing takes and the finish message; the stylus wears.
int writing_time(obj *stylus, int kind, std::string &text, const char *&finish)
{
    const int n = non_blank_length(text);
    // The usual pace is ten characters a turn, rounded down: 25 characters take 2 turns, 9 take
    // none. Blades, rings and gems replace this with one turn per character.
    int turns = n / 10;
    bool cut = false;
    switch (kind) {
    case engr_dust: finish = "You finish writing in the dust."; break;
    case engr_engrave:
    case engr_headstone:
        finish = "You finish engraving.";
        if (stylus->oclass == OCLASS_WEAPON &&
            (stylus->otyp != ATHAME || stylus->cursed || stylus->blessed))
            turns = dull_blade(stylus, text, cut);
        else if (stylus->oclass == OCLASS_RING || stylus->oclass == OCLASS_GEM)
            turns = n;
        break;
    case engr_burn:
        finish = on_ice() ? "You finish melting your message into the ice."
                          : "You finish burning your message into the floor.";
        break;
    case engr_mark:
        finish = "You finish defacing the dungeon.";
        if (stylus->otyp == MAGIC_MARKER) {
            // Each point of spe gives two characters. At 5, nine characters leave 1, while twelve
            // are cut to ten, empty the marker and take 10 / 10 = 1 turn.
            const int ink = 2 * stylus->spe;
            if (n > ink) {
                pline(msgc_failcurse, "Your marker dries out.");
                stylus->known = 1;
                stylus->spe = 0;
                turns = ink / 10;
                cut = cut_to(text, ink);
            } else {
                stylus->spe = schar(stylus->spe - (n > 1 ? n / 2 : 1));
            }
        }
        break;
    case engr_blood: finish = "You finish scrawling."; break;
    default: finish = "You finish your weird engraving."; break;
    }
    // cut_to stands first so that it runs even when cut is already true; the other way round, ||
    // would skip the limit.
    cut = cut_to(text, int(longest_text)) || cut;
    if (cut) {
        pline(msgc_substitute, "You are only able to write \"%s\".", text.c_str());
        finish = "You cannot write any more.";
    }
    return turns;
}

// Section 6, steps 3 and 4: the text, or null after a cancel (with *result set).
const char *ask_text(const zd_cmd_arg *arg, const obj *stylus, const engrave_plan &plan,
                     const kind_words &words, bool adding, bool auto_viridira, int *result)
{
    const char *verb = adding ? words.add_verb : words.verb;
    const char *text = auto_viridira
                           ? "Viridira"
                           : getarglin(arg, msgprintf("What do you want to %s the %s here?", verb,
                                                      noun_of(plan.kind)));
    // Blank text and text holding an escape character both count as a cancel.
    if (text && non_blank_length(text) > 0 && !std::strchr(text, '\033'))
        return text;
    // A zapped wand has already had its effect, so a cancel still uses the turn. Otherwise only a
    // wand that could be wrested costs one.
    if (plan.wand_used) {
        if (!hero_blind())
            pline(msgc_yafm, "%s, then %s.", Tobjnam(stylus, "glow"), otense(stylus, "fade"));
        *result = 1;
    } else if (stylus != &zeroobj && stylus->oclass == OCLASS_WAND && wrestable(stylus)) {
        pline(msgc_yafm, "Never mind.");
        *result = 1;
    } else {
        pline(msgc_cancelled, "Never mind.");
        *result = 0;
    }
    return nullptr;
}

bool keeps_illiteracy(const std::string &text)
{
    // A single x or X, with or without blanks around it, leaves the illiterate conduct unbroken.
    return non_blank_length(text) == 1 && text.find_first_of("xX") != std::string::npos;
}

void flash()
{
    if (resists_blnd(&youmonst))
        return;
    pline(msgc_statusbad, "You are blinded by the flash!");
    // Lasts 1 to 50 turns. If the hero can still see afterwards, the message below says so.
    make_blinded(rn2(50) + 1, false);
    if (!hero_blind())
        pline(msgc_statusheal, "Your vision quickly clears.");
}

// Sections 5 to 9 once the stylus is settled.
int write_text(const zd_cmd_arg *arg, obj *stylus, engr *old, engrave_plan &plan,
               bool auto_viridira)
{
    bool adding = false, erase = false;
    if (old) {
        const int settled = settle_old_engraving(old, plan, auto_viridira, adding, erase);
        // The smudge goes before the prompt, and clearing old keeps the later steps from touching
        // freed memory.
        if (settled == -2) {
            del_engr(old, level);
            old = nullptr;
            erase = false;
        } else if (settled >= 0) {
            return settled;
        }
    }
    const kind_words words = verbs_of(plan.kind);
    const char *verb = adding ? words.add_verb : words.verb;
    if (stylus == &zeroobj)
        pline(msgc_occstart, "You %s the %s with your %s.", verb, noun_of(plan.kind),
              stylus_name(stylus));
    else
        pline(msgc_occstart, "You %s the %s with %s.", verb, noun_of(plan.kind), doname(stylus));
    int result = 0;
    const char *typed = ask_text(arg, stylus, plan, words, adding, auto_viridira, &result);
    if (!typed)
        return result;
    // A copy of our own, because cramps and a worn-out stylus change the text in place.
    std::string text = typed;
    const bool literate = !keeps_illiteracy(text);
    if (literate)
        break_conduct(conduct_illiterate);
    // Drawn even when the floor is out of reach, so the random stream advances alike in both
    // cases.
    const int wear = rn2(3) + 1;
    if (can_reach_floor()) {
        u_wipe_engr(wear);
        // Wear may delete the old engraving, which shows when the square no longer returns the
        // same pointer. Without this test the steps below would delete or read a freed record.
        if (old && engr_at(level, u.ux, u.uy) != old)
            old = nullptr;  // worn away
    }
    cramp(text, plan.kind, literate);
    // Waits until here so that a cancelled prompt leaves the old engraving alone.
    if (old && erase) {
        del_engr(old, level);
        old = nullptr;
    }
    const char *finish = nullptr;
    // Must run before the texts are joined, since it may shorten the new one; the old part is
    // never cut.
    const int turns = writing_time(stylus, plan.kind, text, finish);
    helpless(turns, hr_engraving, "engraving", finish);
    // The parts are joined without a space, so "ab" and "cd" give "abcd". If the old text wore
    // away, the new one stands alone.
    const std::string written = (adding && old ? std::string(old->engr_txt) : std::string()) + text;
    // The time given is the turn on which writing ends, from which the engraving counts as
    // finished.
    if (!written.empty())
        make_engr_at(level, u.ux, u.uy, written.c_str(), int32_t(moves) + turns, plan.kind);
    // Tested on the joined text, so completing a fragment that was already on the floor counts
    // too. It comes after cramp, so this text weighs on the odds of later ones only.
    if (strstri(written.c_str(), "Viridira"))
        break_conduct(conduct_viridira);
    if (plan.after_message)
        pline(msgc_info, "%s", plan.after_message);
    if (plan.identify_after)
        identify(stylus);
    // Last, so that the earlier messages reach a hero who can still see.
    if (plan.blinding)
        flash();
    return 1;
}

}  // namespace

// Each stage hands back a result of 0 or more to end the command, 0 for no time and 1 for a turn
// used, or -1 to go on. The order is square, stylus, plan, grave adjustment, wand effects,
// writing. plan_stylus mostly records wishes in plan, and the later stages change the old
// engraving.
int doengrave_core(const zd_cmd_arg *arg, int auto_viridira)
{
    engr *old = engr_at(level, u.ux, u.uy);
    if (cannot_write_here())
        return 0;
    obj *stylus = getargobj(arg, styluses, "write with");
    if (!stylus)
        return 0;
    const int refused = stylus_refusal(stylus);
    if (refused >= 0)
        return refused;
    engrave_plan plan;
    const permonst *form = hero_form();
    // Set before plan_stylus, so that a stylus with a kind of its own, such as a sharp blade,
    // overrides the blood.
    if ((form->mflags2 & FlDemon) || form->mlet == McVampire)
        plan.kind = engr_blood;
    const int planned = plan_stylus(stylus, old, plan);
    if (planned >= 0)
        return planned;
    if (level->locations[u.ux][u.uy].typ == GRAVE) {
        // On a grave, carving and polymorphed text (kind 0) become the epitaph. Anything else is
        // reduced to dust, and its plans to replace, move or delete the old engraving are dropped.
        if (plan.kind == engr_engrave || plan.kind == 0) {
            plan.kind = engr_headstone;
        } else {
            plan.kind = engr_dust;
            plan.new_text = nullptr;
            plan.move_old = plan.delete_old = false;
        }
    }
    const int carried = carry_out_wand_plan(stylus, old, plan);
    if (carried >= 0)
        return carried;
    return write_text(arg, stylus, old, plan, auto_viridira);
}

int doengrave(const zd_cmd_arg *arg) { return doengrave_core(arg, 0); }

int doviridira(const zd_cmd_arg *)
{
    // The caller's argument is ignored. '-' is the inventory letter that picks the fingers, so
    // getargobj has its answer already.
    zd_cmd_arg fingers{};
    fingers.argtype = ARG_OBJ;
    fingers.invlet = '-';
    return doengrave_core(&fingers, 1);
}
