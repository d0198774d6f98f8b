// Enlightenment, which tells the hero everything they are, have and can do, and the
// spoiler-free list of the hero's own intrinsic abilities.

#include "enlighten.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "attrib.h"
#include "body_part.h"
#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "god_names.h"
#include "invent.h"
#include "invent_identify.h"
#include "menulist.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_names.h"
#include "mondata.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pray.h"
#include "prompts.h"
#include "prop.h"
#include "strutil.h"
#include "terrain.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The sentences of one report, in the present during play and the past at the end.
struct report {
    // Sets up the menu that the line methods append to, so a report must exist before any of the
    // section functions run; enlightenment shows it at the end. Any final other than 0 selects the
    // past tense, and death_lines also singles out 2.
    explicit report(int final) : final(final) { init_menulist(&menu); }
    // Sentences pass through enlght_line, which joins the parts without spaces and adds the full
    // stop. Callers supply the spaces and leave the full stop out.
    void line(const char *start, const char *middle, const char *end)
    {
        enlght_line(&menu, start, middle, end);
    }
    void you_are(const char *what) { line("You ", final ? "were " : "are ", what); }
    void you_have(const char *what) { line("You ", final ? "had " : "have ", what); }
    void you_can(const char *what) { line("You ", final ? "could " : "can ", what); }
    // "You <verb>" with "ed" or "d" at the end.
    void you_did(const char *verb, const char *past, const char *end)
    {
        // verb already holds "You " and the present form, and past is just its ending: "You
        // resist" and "ed" make "You resisted" at the end of the game.
        line(verb, final ? past : "", end);
    }
    const char *is() const { return final ? "was" : "is"; }
    zd_menulist menu;
    int final;
};

// Reduces the source bits to yes or no. Code that must know where a property comes from calls
// u_have_property itself and keeps the bits, as for levitation and speed.
bool has(youprop p) { return u_have_property(p, any_reason, false); }

const char *alignment_word(int t, bool &have)
{
    // The negative words are participles that need "have", as in "You have strayed", while the
    // others need "are". The flag tells standing_lines which to use.
    have = t < 0;
    // The limits run downwards and the first one met wins: 12 is fervently, 3 is plainly aligned,
    // -3 is strayed, -4 sinned and -9 transgressed.
    if (t >= 20) return "piously aligned";
    if (t >= 14) return "devoutly aligned";
    if (t >= 9) return "fervently aligned";
    if (t >= 4) return "stridently aligned";
    if (t == 3) return "aligned";
    if (t >= 1) return "haltingly aligned";
    if (t == 0) return "nominally aligned";
    if (t >= -3) return "strayed";
    if (t >= -8) return "sinned";
    return "transgressed";
}

void standing_lines(report &r)
{
    // Indexed by the crowning value, which must be 1 to 3. The null at 0 is not reached, because
    // the test below requires a value other than zero.
    static constexpr const char *crowns[] = {nullptr, "the Hand of Viridira",
                                             "the Envoy of Balance", "the Glory of Arioch"};
    if (flags.viridira_enabled && u.uevent.uhand_of_viridira)
        r.you_are(crowns[u.uevent.uhand_of_viridira]);
    // The alignment judged is the hero's record plus what carried things add, so the word can
    // change when the inventory does.
    const int t = u.ualign.record + carried_alignment();
    bool have = false;
    const char *word = alignment_word(t, have);
    have ? r.you_have(word) : r.you_are(word);
    if (flags.debug) {
        r.line("Hunger level ", r.is(), msgprintf(" %d", int(u.uhunger)));
        r.line("Your alignment ", r.is(), msgprintf(" %d / %d", t, 100));
        r.line("You ", r.final ? "had" : "have", msgprintf(" MC level %d", magic_negation(&youmonst)));
    }
}

void resistance_lines(report &r)
{
    static constexpr struct {
        youprop p;
        const char *text;
    } resistances[] = {
        {FIRE_RES, "fire resistant"},    {COLD_RES, "cold resistant"},
        {SLEEP_RES, "sleep resistant"},  {DISINT_RES, "disintegration-resistant"},
        {SHOCK_RES, "shock resistant"},  {POISON_RES, "poison resistant"},
        {DRAIN_RES, "level-drain resistant"}, {SICK_RES, "immune to sickness"},
        {ANTIMAGIC, "magic-protected"},  {ACID_RES, "acid resistant"},
        {STONE_RES, "petrification resistant"},
    };
    // The lines appear in table order, so rearranging the table rearranges the report.
    for (const auto &res : resistances)
        if (has(res.p))
            r.you_are(res.text);
    if (u.uinvulnerable)
        r.you_are("invulnerable");
    if (u.uedibility)
        r.you_can("recognize detrimental food");
    if (has(HALLUC_RES))
        r.you_did("You resist", "ed", " hallucinations");
}

const char *plural_part(int part) { return makeplural(body_part(part)); }

void trouble_lines(report &r)
{
    // During play these conditions are left out of the report; the ones after this block are told
    // in both tenses.
    if (r.final) {
        if (has(HALLUC)) r.you_are("hallucinating");
        if (has(STUNNED)) r.you_are("stunned");
        if (has(CONFUSION)) r.you_are("confused");
        // Blindness and sickness are read from the hero's own intrinsics, so a property given by
        // worn gear does not count here.
        if (u.uintrinsic[BLINDED]) r.you_are("blinded");
        if (u.uintrinsic[SICK]) {
            // The two kinds are separate bits, so a hero sick in both ways gets both lines.
            if (u.usick_type & 1) r.you_are("sick from food poisoning");
            if (u.usick_type & 2) r.you_are("sick from illness");
        }
    }
    if (u.uintrinsic[STONED]) r.you_are("turning to stone");
    if (u.uintrinsic[SLIMED]) r.you_are("turning into slime");
    if (u.uintrinsic[STRANGLED]) r.you_are(u.uburied ? "buried" : "being strangled");
    if (u.uintrinsic[GLIB]) r.you_have(msgprintf("slippery %s", plural_part(PART_FINGER)));
    if (has(FUMBLING)) r.you_did("You fumble", "d", "");
    // While riding, the wound is told of the steed, not the hero, and in debug mode only.
    if (u.uintrinsic[LWOUNDED_LEGS] || u.uintrinsic[RWOUNDED_LEGS]) {
        if (!u.usteed)
            r.you_have(msgprintf("wounded %s", plural_part(PART_LEG)));
        else if (flags.debug)
            r.line(msgupcasefirst(y_monnam(u.usteed)), r.final ? " had" : " has", " wounded legs");
    }
    if (has(SLEEPING)) r.line("You ", r.final ? "fell" : "fall", " asleep");
    if (has(HUNGER)) r.you_did("You hunger", "ed", " rapidly");
}

void cramp_lines(report &r)
{
    const uint32_t c = u.ucramps;
    if (!c)
        return;
    // Upper limits in rising order, each inclusive: 16 is still "a little cramped from use", 17 is
    // "cramped from overuse". A value of 0 has returned already, so an uncramped hand gets no line
    // at all.
    const char *how = c <= 8      ? " ok"
                      : c <= 16   ? " a little cramped from use"
                      : c <= 32   ? " cramped from overuse"
                      : c <= 128  ? " thoroughly cramped from overuse"
                      : c <= 512  ? " injured through excessive use"
                      : c <= 1536 ? " injured severely from excessive use"
                                  : " injured entirely beyond use";
    r.line(msgprintf("Your writing %s ", body_part(PART_HAND)), r.is(), how);
    if (flags.debug)
        r.line("(Cramp level ", r.is(), msgprintf(" %u)", unsigned(c)));
}

const char *warned_of()
{
    // Several kinds may be set at once; the first match in this order is the one named. Other
    // kinds fall under "something".
    const uint32_t types = mworn_warntype(&youmonst);
    if (types & FlOrc) return "orcs";
    if (types & FlElf) return "elves";
    if (types & FlDemon) return "demons";
    return "something";
}

int ring_enchantment(int otyp)
{
    int sum = 0;
    // Both hands are looked at and either may be bare, hence the null test. Rings of the wanted
    // type add up: +3 and -1 give 2, and no such ring gives 0.
    for (objslot slot : {os_ringl, os_ringr})
        if (const obj *ring = which_armor(&youmonst, slot); ring && ring->otyp == otyp)
            sum += ring->spe;
    return sum;
}

void sense_lines(report &r)
{
    if (has(SEE_INVIS)) r.line("You ", r.final ? "saw" : "see", " invisible");
    if (has(TELEPAT)) r.you_are("telepathic");
    if (has(WARNING)) r.you_are("warned");
    if (has(WARN_OF_MON)) r.you_are(msgprintf("aware of the presence of %s", warned_of()));
    if (has(WARN_UNDEAD)) r.you_are("warned of undead");
    if (has(SEARCHING)) r.you_have("automatic searching");
    if (has(CLAIRVOYANT)) r.you_are("clairvoyant");
    if (has(INFRAVISION)) r.you_have("infravision");
    if (has(DETECT_MONSTERS)) r.you_are("sensing the presence of monsters");
    if (u.umconf) r.you_are("going to confuse monsters");
    // A total of 0 counts as "adorned"; a negative total is needed for "poorly adorned".
    if (mworn_extrinsic(&youmonst, ADORNED))
        r.you_are(ring_enchantment(RIN_ADORNMENT) < 0 ? "poorly adorned" : "adorned");
    // The second test is reached when plain invisibility has failed. Its true argument asks a
    // wider question, and if that succeeds the hero is told they are visible.
    if (has(INVIS))
        r.you_are(has(SEE_INVIS) ? "invisible to others" : "invisible");
    else if (u_have_property(INVIS, any_reason, true))
        r.you_are("visible");
    if (has(DISPLACED)) r.you_are("displaced");
    const int stealth = get_stealth(&youmonst);
    // No line at 0. Levels 1 and 2 are "somewhat stealthy", 3 and 4 "stealthy", and 5 upwards
    // "very stealthy".
    if (stealth)
        r.you_are(stealth <= 2 ? "somewhat stealthy" : stealth <= 4 ? "stealthy" : "very stealthy");
    if (has(AGGRAVATE_MONSTER)) r.you_did("You aggravate", "d", " monsters");
    // With STORMPRONE the conflict line is held back, although the property itself is present.
    if (has(CONFLICT) && !has(STORMPRONE)) r.you_did("You cause", "d", " conflict");
}

void movement_lines(report &r)
{
    if (has(JUMPING)) r.you_can("jump");
    if (has(TELEPORT)) r.you_can("teleport");
    if (has(TELEPORT_CONTROL)) r.you_have("teleport control");
    // The raw source bits are kept because the wording depends on them, not just on whether the
    // hero floats.
    const unsigned at_will = reason_bit(os_carried) | reason_bit(os_invoked) | reason_bit(os_special);
    const unsigned levitating = u_have_property(LEVITATION, any_reason, false);
    // "At will" needs at least one source from the mask and nothing outside it but a timeout. A
    // carried item together with a timeout still qualifies; one further source makes it plain
    // "levitating". Flying is mentioned only when the hero does not levitate.
    if ((levitating & at_will) && !(levitating & ~(at_will | reason_bit(os_timeout))))
        r.you_are("levitating, at will");
    else if (levitating)
        r.you_are("levitating");
    else if (has(FLYING))
        r.you_can("fly");
    if (has(WWALKING)) {
        // The explore-mode look at the attributes takes no time and so changes nothing.
        if (!program_state.in_zero_time_command)
            identify_ww_source();
        r.you_can("walk on water");
    }
    if (has(SWIMMING)) r.you_can("swim");
    // The stronger sentence needs the hero's own property, a worn source or a breathless form.
    // When the property comes from elsewhere, has() still finds it and the weaker "breathe water"
    // is shown.
    if (u.uintrinsic[MAGICAL_BREATHING] || mworn_extrinsic(&youmonst, MAGICAL_BREATHING) ||
        (hero_form()->mflags1 & FlBreathless))
        r.you_can("survive without air");
    else if (has(MAGICAL_BREATHING))
        r.you_can("breathe water");
    if (has(PASSES_WALLS)) r.you_can("walk through walls");
    if (u.usteed) r.you_are(msgprintf("riding %s", y_monnam(u.usteed)));
    // ustuck serves both for the engulfer and for a creature holding or held by the hero, so being
    // swallowed is tested first.
    if (u.uswallow && u.ustuck)
        r.you_are(msgprintf("swallowed by %s", a_monnam(u.ustuck)));
    else if (u.ustuck)
        r.you_are(msgprintf("%s %s", sticks(hero_form()) ? "holding" : "held by", a_monnam(u.ustuck)));
}

void combat_lines(report &r)
{
    // The zero test matters: enlght_combatinc has no wording for 0 and would call it a penalty.
    if (u.uhitinc) r.you_have(enlght_combatinc("to hit", u.uhitinc, r.final));
    if (u.udaminc) r.you_have(enlght_combatinc("damage", u.udaminc, r.final));
    if (has(SLOW_DIGESTION)) r.you_have("slower digestion");
    if (has(REGENERATION)) r.you_did("You regenerate", "d", "");
    if (u.uspellprot || has(PROTECTION)) {
        // Protection is summed from rings, the hero's own blessing and the spell. The blessing
        // counts only when the property has an intrinsic source. A -3 ring with a blessing of 2
        // and no spell gives -1, "ineffectively protected"; a sum of 0 is still "protected".
        int p = ring_enchantment(RIN_PROTECTION);
        if (u.uintrinsic[PROTECTION] & intrinsic_source_bits)
            p += u.ublessed;
        r.you_are(p + u.uspellprot < 0 ? "ineffectively protected" : "protected");
    }
    if (has(PROT_FROM_SHAPE_CHANGERS)) r.you_are("protected from shape changers");
    if (has(POLYMORPH)) r.you_are("polymorphing");
    if (has(POLYMORPH_CONTROL)) r.you_have("polymorph control");
}

void form_lines(report &r)
{
    // A negative ulycn means no lycanthropy and must not be used as an index into mons.
    if (u.ulycn >= 0) r.you_are(an(mons[u.ulycn].mname));
    // The two numbers differ while the hero is in another form. If that form is the lycanthrope's
    // own, it is called beast form and no species is named.
    if (u.umonnum != u.umonster) {
        if (u.umonnum == u.ulycn) {
            r.you_are("in beast form");
        } else {
            const char *form = msgprintf("%spolymorphed into %s",
                                         flags.polyinit_mnum != -1 ? "permanently " : "",
                                         an(youmonst.data->mname));
            // Debug mode adds the form's remaining time, mtimedone, in brackets.
            r.you_are(flags.debug ? msgprintf("%s (%d)", form, int(u.mtimedone)) : form);
        }
    }
    if (has(UNCHANGING)) r.you_can("not change from your current form");
    // Bits inside the mask mean "very fast"; a hero with none of them but some other source is
    // "fast". The sources are needed here, so has() would not do.
    if (const unsigned fast = u_have_property(FAST, any_reason, false))
        r.you_are(fast & 0xf8fbffff ? "very fast" : "fast");
    if (has(REFLECTING)) r.you_have("reflection");
    if (has(FREE_ACTION)) r.you_have("free action");
    if (has(FIXED_ABIL)) r.you_have("fixed abilities");
    if (has(LIFESAVED)) r.line("Your life ", r.final ? "would have been" : "will be", " saved");
    if (u.twoweap) r.you_are("wielding two weapons at once");
}

void luck_lines(report &r)
{
    // Base luck and the bonus are judged as a sum, with the size setting the adverb: -6 reads
    // "very unlucky", 10 "extremely lucky". A sum of 0 is shown in debug mode only, though the
    // bonus lines below still appear.
    const int luck = u.uluck + u.moreluck;
    if (luck) {
        const int size = std::abs(luck);
        const char *text = msgprintf("%s%slucky", size >= 10 ? "extremely " : size >= 5 ? "very " : "",
                                     luck < 0 ? "un" : "");
        r.you_are(flags.debug ? msgprintf("%s (%d)", text, luck) : text);
    } else if (flags.debug) {
        r.line("Your luck ", r.is(), " zero");
    }
    if (u.moreluck > 0) r.you_have("extra luck");
    if (u.moreluck < 0) r.you_have("reduced luck");
    if (carrying(LUCKSTONE) || stone_luck(true)) {
        // The sign says which luck is held: negative keeps bad luck, positive keeps good luck, and
        // 0 meets both tests and gives both lines.
        const int t = stone_luck(false);
        if (t <= 0)
            r.line("Bad luck ", r.final ? "did" : "does", " not time out for you");
        if (t >= 0)
            r.line("Good luck ", r.final ? "did" : "does", " not time out for you");
    }
}

void god_lines(report &r)
{
    // An angry god replaces the prayer line altogether. Anger of 1 to 3 has no adverb, 4 to 6 is
    // "very" and 7 upwards "extremely".
    if (u.ugangr) {
        const char *how = msgprintf(" %sangry with you", u.ugangr > 6 ? "extremely " : u.ugangr > 3 ? "very " : "");
        if (flags.debug)
            how = msgprintf("%s (%d)", how, int(u.ugangr));
        r.line(u_gname(), r.final ? " was" : " is", how);
    } else if (!r.final) {
        const char *pray = msgprintf("%ssafely pray", can_pray(false) ? "" : "not ");
        r.you_can(flags.debug ? msgprintf("%s (%d)", pray, int(u.ublesscnt)) : pray);
        // Asking can_pray is just a question here, so the turn's prayer record is set back to
        // empty values and nothing of the answer carries over into later actions.
        turnstate.pray = prayer_info{A_NONE, 0, 0};
    }
}

void death_lines(report &r)
{
    // Indexed by the number of deaths from 1 to 3; beyond that the figure is printed, as in "4
    // times". Zero deaths never reach the table.
    static constexpr const char *times[] = {nullptr, "once", "twice", "thrice"};
    const int deaths = int(u.umortality);
    // 2 marks a hero who is dead at the end. The count includes this death, so a second one adds
    // "(2nd time!)", and the survival wording below is skipped.
    if (r.final == 2) {
        if (deaths < 1)
            impossible("dead without dying?");
        r.line("You ", "are dead",
               deaths > 1 ? msgprintf(" (%d%s time!)", deaths, ordin(deaths)) : "");
        return;
    }
    if (deaths)
        r.line("You ", r.final ? "survived after being killed " : "have been killed ",
               deaths <= 3 ? times[deaths] : msgprintf("%d times", deaths));
    else if (r.final)
        r.line("You ", "survived", "");
}

}  // namespace

void enlght_line(zd_menulist *menu, const char *start, const char *middle, const char *end)
{
    // Joins the parts exactly as given: "You ", "are ", "stunned" become "You are stunned."
    add_menu_txt(menu, msgprintf("%s%s%s.", start, middle, end), MI_TEXT);
}

const char *enlght_combatinc(const char *inctyp, int incamt, int final)
{
    const int size = std::abs(incamt);
    // During play the hero gets a vague word: 3 is small, 4 moderate, 12 large and 13 huge. Debug
    // mode and the final report give the signed figure instead.
    const char *amount = final || flags.debug ? msgprintf("%+d", incamt)
                         : size <= 3           ? "small"
                         : size <= 6           ? "moderate"
                         : size <= 12          ? "large"
                                               : "huge";
    const char *kind = incamt > 0 ? "bonus" : "penalty";
    // The order of words depends on the type: "a large damage bonus", but "a large bonus to hit".
    // The match is on the exact text "damage", which combat_lines passes.
    if (!std::strcmp(inctyp, "damage"))
        return msgprintf("%s damage %s", an(amount), kind);
    return msgprintf("%s %s %s", an(amount), kind, inctyp);
}

void enlightenment(int final)
{
    report r(final);
    // Each section appends to the one menu, so the order of these calls is the order the player
    // reads. Nothing is displayed until display_menu at the end.
    standing_lines(r);
    resistance_lines(r);
    trouble_lines(r);
    cramp_lines(r);
    sense_lines(r);
    movement_lines(r);
    combat_lines(r);
    form_lines(r);
    luck_lines(r);
    god_lines(r);
    death_lines(r);
    if (flags.challenge)
        r.line("You ", r.final ? "faced" : "face", " a greater challenge");
    display_menu(&r.menu, final ? "Final Attributes:" : "Current Attributes:", PICK_NONE,
                 PLHINT_ANYWHERE, nullptr);
}

void unspoilered_intrinsics()
{
    // INVIS has no text because its sentence depends on the hero's sight; the loop below supplies
    // it. Any other row needs a text of its own.
    static constexpr struct {
        youprop p;
        const char *text;
    } intrinsics[] = {
        {FIRE_RES, "You are fire resistant."},     {COLD_RES, "You are cold resistant."},
        {SLEEP_RES, "You are sleep resistant."},   {DISINT_RES, "You are disintegration-resistant."},
        {SHOCK_RES, "You are shock resistant."},   {POISON_RES, "You are poison resistant."},
        {DRAIN_RES, "You are level-drain resistant."}, {SICK_RES, "You are immune to sickness."},
        {SEE_INVIS, "You see invisible."},         {TELEPAT, "You are telepathic."},
        {WARNING, "You are warned."},              {SEARCHING, "You have automatic searching."},
        {INFRAVISION, "You have infravision."},    {INVIS, nullptr},
        {AGGRAVATE_MONSTER, "You aggravte monsters."}, {CONFLICT, "You cause conflict."},
        {JUMPING, "You can jump."},                {TELEPORT, "You can teleport."},
        {TELEPORT_CONTROL, "You have teleport control."}, {SWIMMING, "You can swim."},
        {MAGICAL_BREATHING, "You can survive without air."}, {PROTECTION, "You are protected."},
        {POLYMORPH, "You are polymorhing."},       {POLYMORPH_CONTROL, "You have polymorph control."},
        {FAST, "You are fast."},
    };
    zd_menulist menu;
    init_menulist(&menu);
    for (const auto &in : intrinsics) {
        // Reads the hero's own intrinsics alone, so a property that comes from worn or carried
        // items is not listed. That keeps the list narrower than enlightenment, which mostly asks
        // through has().
        if (!u.uintrinsic[in.p])
            continue;
        const char *text = in.text;
        // The choice is made on the properties from all sources: a hero who can see invisible,
        // even through an item, is told they are invisible to others.
        if (in.p == INVIS)
            text = has(INVIS) && !has(SEE_INVIS) ? "You are invisible." : "You are invisible to others.";
        add_menu_txt(&menu, text, MI_TEXT);
    }
    // An item count of zero after the loop means that no row applied, so the player sees a
    // sentence and not an empty window.
    if (!menu.icount)
        add_menu_txt(&menu, "You have no intrinsic abilities.", MI_TEXT);
    display_menu(&menu, "Your Intrinsic Statistics", PICK_NONE, PLHINT_ANYWHERE, nullptr);
}
