// The list of voluntary challenges the hero has kept, or broken and since when.

#include "enlighten.h"

#include "end.h"
#include "flag.h"
#include "gamestate.h"
#include "history.h"
#include "menulist.h"
#include "messages.h"
#include "prompts.h"
#include "you.h"

namespace {

// A conduct turn is told only once it is past the opening of the game.
constexpr int32_t telling_turn = 1800;

// Lives for one report. The section functions below append to the same menu, so the order in which
// show_conduct calls them is the order of lines on screen.
struct conducts {
    explicit conducts(int final) : final(final) { init_menulist(&menu); }
    // "You " + the present or past middle + end.
    void say(const char *present, const char *past, const char *end)
    {
        // Both end states, 1 and 2, are nonzero and give the past tense. The strings are joined as
        // they stand, so either the middle ends with a space or the end begins with one: "You " +
        // "have been " + "vegetarian" gives "You have been vegetarian."
        enlght_line(&menu, "You ", final ? past : present, end);
    }
    int32_t count(player_conduct c) const { return u.uconduct[c]; }
    int32_t since(player_conduct c) const { return u.uconduct_time[c]; }
    // Strictly later: a conduct dated turn 1800 is not told, one dated 1801 is.
    bool late(player_conduct c) const { return since(c) > telling_turn; }
    zd_menulist menu;
    int final;
};

// Only exactly 1 drops the suffix, so 0 takes the plural. "wish" passes "es" in place of the
// default.
const char *plural(int32_t n, const char *suffix = "s") { return n == 1 ? "" : suffix; }

// The chain runs from the strictest diet to the loosest and stops at the first one kept, since
// going without food already implies the other two.
void diet(conducts &c)
{
    if (!c.count(conduct_food))
        c.say("have gone", "went", " without food");
    else if (!c.count(conduct_vegan))
        c.say("have ", "", "followed a strict vegan diet");
    else if (!c.count(conduct_vegetarian))
        c.say("have been ", "were ", "vegetarian");
    // These three tests stand outside the chain and are independent, so a hero who broke the diets
    // one after another can get several lines. The empty present form makes the sentence "You did
    // not eat until turn 2500." in either tense.
    if (c.late(conduct_food))
        c.say("", "", msgprintf("did not eat until turn %d", int(c.since(conduct_food))));
    if (c.late(conduct_vegan))
        c.say("", "had ", msgprintf("followed a strict vegan diet until turn %d",
                                    int(c.since(conduct_vegan))));
    if (c.late(conduct_vegetarian))
        c.say("", "had ", msgprintf("followed a strict vegetarian diet until turn %d",
                                    int(c.since(conduct_vegetarian))));
}

void dress(conducts &c)
{
    // The counts become yes or no here. With both broken, none of the three lines below applies
    // and nothing is said about dress.
    const bool clothed = c.count(conduct_clothing), adorned = c.count(conduct_jewelry);
    if (!clothed && !adorned)
        c.say("have worn", "wore", " only your undergarments");
    else if (!clothed)
        c.say("have not worn", "did not wear", " any clothing or armor");
    else if (!adorned)
        c.say("have not adorned", "did not adorn", " yourself with jewelry or accessories");
    // The remaining lines are told only at the end of the game. That is why their present forms
    // are empty: say() cannot pick them past this return.
    if (!c.final)
        return;
    if (!c.count(conduct_conflict))
        c.say("", "did not cause", " conflict");
    if (!c.count(conduct_invisible))
        c.say("", "were not", " invisible");
    if (!c.count(conduct_reflection))
        c.say("", "did not have", " reflection");
    // The turn after which a first reflection counts as late. It is half the game, plus 10000 in
    // games longer than 20000 turns: 10000 moves give 5000, 30000 moves give 15000 + 10000 =
    // 25000.
    const int32_t half = int32_t(moves / 2) + (moves > 20000 ? 10000 : 0);
    if (c.since(conduct_reflection) > half)
        c.say("", "did not have", msgprintf(" reflection until turn %d",
                                           int(c.since(conduct_reflection))));
}

// A conduct kept ("never"), or how often it was broken since which turn.
void counted(conducts &c, player_conduct which, const char *never_present, const char *never_past,
             const char *kept, const char *broken, const char *unit)
{
    // The broken text is a format that must take, in this order, an unsigned count, the plural
    // suffix and a turn number. Three uses with the unit "s", begun on turn 50, read "3 times,
    // starting on turn 50". A format with other placeholders would misread its arguments.
    const int32_t n = c.count(which);
    if (!n)
        c.say(never_present, never_past, kept);
    else
        c.say("have ", "", msgprintf(broken, unsigned(n), plural(n, unit), int(c.since(which))));
}

void deeds(conducts &c)
{
    if (!c.count(conduct_displacement))
        c.say("have not been", "were not", " displaced");
    if (!c.count(conduct_gnostic))
        c.say("have been ", "were ", "an atheist");
    // Tested apart from the count above, because this line depends only on when the conduct was
    // dated. The past form is "had been", as the state had ended before the game did.
    if (c.late(conduct_gnostic))
        c.say("were ", "had been ", msgprintf("an atheist until turn %d", int(c.since(conduct_gnostic))));
    // The kept text does without the plural and turn, so only the last two strings differ in
    // shape: the format and its unit.
    counted(c, conduct_weaphit, "have never ", "never ", "hit with a wielded weapon",
            "used a wielded weapon %u time%s, starting on turn %d", "s");
    if (!c.count(conduct_killer))
        c.say("have been ", "were ", "a pacifist");
    if (c.late(conduct_killer))
        c.say("were ", "had been ", msgprintf("a pacifist until turn %d", int(c.since(conduct_killer))));
    // Goes from the broadest claim to the narrowest and tells only the first that holds: no tools
    // at all, else no containers, else no unicorn horn. The history is searched for the invocation
    // so that a hero who performed it still gets the first claim, with the exception spelled out.
    if (!c.count(conduct_tools))
        c.say("have not used", "did not use",
              msgprintf(" tools%s", historysearch("performed the invocation.", true)
                                        ? ", except for the invocation ritual"
                                        : ""));
    else if (!c.count(conduct_containers))
        c.say("have not used", "did not use", " containers");
    else if (!c.count(conduct_unihorns))
        c.say("have not applied", "did not apply", " a unicorn horn");
    // One line serves both fixtures. Neither used gives "plumbed fixtures", one unused names that
    // one, and both used gives no line.
    const bool fountains = c.count(conduct_fountains), sinks = c.count(conduct_sinks);
    if (!fountains || !sinks)
        c.say("have not used", "did not use",
              !fountains && !sinks ? " plumbed fixtures" : !fountains ? " fountains" : " sinks");
    if (!c.count(conduct_potions))
        c.say("have not drunk", "did not drink", " any magical draughts");
    // Unlike the potions line above, a broken conduct is reported too, with its count and first
    // turn.
    if (!c.count(conduct_illiterate))
        c.say("have been ", "were ", "illiterate");
    else
        c.say("have ", "", msgprintf("read items or engraved %d time%s, starting on turn %d",
                                     int(c.count(conduct_illiterate)),
                                     plural(c.count(conduct_illiterate)),
                                     int(c.since(conduct_illiterate))));
}

void magic(conducts &c)
{
    // The number comes from num_genocides() and not from a conduct counter; only the starting turn
    // is read from the conduct record. The suffix is passed twice because both "type" and
    // "monster" take a plural.
    const int genocides = num_genocides();
    if (!genocides)
        c.say("have never ", "never ", "genocided any monsters");
    else
        c.say("have ", "", msgprintf("genocided %d type%s of monster%s, starting on turn %d",
                                     genocides, plural(genocides), plural(genocides),
                                     int(c.since(conduct_genocide))));
    counted(c, conduct_polypile, "have never ", "never ", "polymorphed an object",
            "polymorphed %u item%s, starting on turn %d", "s");
    counted(c, conduct_polyself, "have never ", "never ", "changed form",
            "changed form %u time%s, starting on turn %d", "s");
}

void sokoban(conducts &c)
{
    // The history entry serves as proof of completion, and its turn is the one reported. A result
    // of 0 is treated as not completed.
    const int turn = historysearch("entered the Sokoban zoo.", true);
    // Turn and guilt give four cases: finished without guilt, finished with guilt, guilt without
    // finishing, and neither, which adds no line. Guilt is above 0 wherever its plural is chosen,
    // so testing for more than 1 is enough.
    const int32_t guilt = c.count(conduct_sokoban_guilt);
    if (turn && !guilt)
        c.say("have completed", "completed", msgprintf(" Sokoban on turn %d, according to the rules", turn));
    else if (turn)
        c.say("have cheated", "cheated", msgprintf(" %d time%s but completed Sokoban on turn %d",
                                                   int(guilt), guilt > 1 ? "s" : "", turn));
    else if (guilt)
        c.say("have cheated", "cheated", msgprintf(" in Sokoban %d time%s, without finishing",
                                                   int(guilt), guilt > 1 ? "s" : ""));
}

void wishes(conducts &c)
{
    // The artifact lines sit inside the branch for at least one wish, so a hero without wishes
    // gets a single line on the subject.
    const int32_t n = c.count(conduct_wish);
    if (!n) {
        c.say("have ", "", "used no wishes");
    } else {
        c.say("have ", "", msgprintf("used %u wish%s, starting on turn %d", unsigned(n),
                                     plural(n, "es"), int(c.since(conduct_wish))));
        if (!c.count(conduct_artiwish))
            c.say("have not wished", "did not wish", " for any artifacts");
        else
            c.say("have ", "", msgprintf("wished for your your first artifact on turn %d",
                                         int(c.since(conduct_artiwish))));
    }
    counted(c, conduct_puddingsplit, "have never ", "never ", "split a pudding",
            "split %u pudding%s, starting on turn %d", "s");
    // Written out in place of calling counted(), whose broken form starts with a fixed "have " and
    // has no separate past wording.
    const int32_t written = c.count(conduct_viridira);
    if (!written)
        c.say("have never written", "never wrote", " Viridira's name");
    else
        c.say("have written", "wrote", msgprintf(" Viridira's name %u time%s, starting on turn %d",
                                                 unsigned(written), plural(written),
                                                 int(c.since(conduct_viridira))));
    // This counter is reported as alignment points lost, not as the number of violations, so one
    // act may account for several.
    const int32_t lost = c.count(conduct_lostalign);
    if (!lost)
        c.say("have never violated", "never violated", " your personal moral code");
    else
        c.say("have violated", "violated",
              msgprintf(" your moral code, losing %u point%s of alignment, starting on turn %d",
                        unsigned(lost), plural(lost), int(c.since(conduct_lostalign))));
}

void options(conducts &c)
{
    // This section reads the game's option flags instead of the conduct counters, so its lines
    // carry neither counts nor turns.
    if (!flags.bones_enabled)
        c.say("have ", "", "disabled loading bones files");
    if (!flags.viridira_enabled)
        c.say("have ", "", "abstained from Viridira's help");
    if (flags.permahallu)
        c.say("are ", "were ", "permanently hallucinating");
    if (flags.permablind)
        c.say("are ", "were ", "permanently blind");
}

}  // namespace

void show_conduct(int final)
{
    conducts c(final);
    diet(c);
    dress(c);
    deeds(c);
    magic(c);
    sokoban(c);
    wishes(c);
    options(c);
    // Shown once, after all sections have added their lines. PICK_NONE makes the menu purely for
    // reading.
    display_menu(&c.menu, "Voluntary challenges:", PICK_NONE, PLHINT_ANYWHERE, nullptr);
}
