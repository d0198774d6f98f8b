// The conversations of the speaking kinds: everyday talk, the nurse's check-up, seduction,
// vampires and the librarian.

#include <cstdint>
#include <initializer_list>

#include "body_part.h"
#include "calendar.h"
#include "flag.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_noise_internal.h"
#include "mondata.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "rng.h"
#include "role.h"
#include "seduce.h"
#include "trap.h"
#include "weapon.h"
#include "worn.h"

namespace mon_noise {

namespace {

// What a content creature chats about, by its kind.
int small_talk(monst *m, const permonst *ptr)
{
    // The first match wins: race flags, then the spell-collecting flag, then the monster class,
    // and the exact species last. An elf that also collects magic therefore curses orcs.
    if (ptr->mflagsr & FlElf)
        return narrate(m, "curses orcs.");
    if (ptr->mflagsr & FlDwarf)
        return narrate(m, "talks about mining.");
    if (ptr->mflags2 & FlMagicCollect)
        return narrate(m, "talks about spellcraft.");
    if (ptr->mlet == McCentaur)
        return narrate(m, "discusses hunting.");
    switch (monsndx(ptr)) {
    case PM_HOBBIT:
        // humanoid_talk has already dealt with creatures below half health, so the complaint needs
        // a hobbit of at least 19 maximum points: with 9 of 19 left it lacks 10 and complains,
        // while 9 of 18 still asks about the Ring.
        return narrate(m, m->mhpmax - m->mhp >= 10 ? "complains about unpleasant dungeon conditions."
                                                   : "asks you about the One Ring.");
    case PM_PRISONER: return speak("Thank you for freeing me!");
    case PM_ARCHEOLOGIST: return narrate(m, "describes a recent article in \"Spelunker Today\" magazine.");
    case PM_TOURIST: return speak("Aloha.");
    default: return narrate(m, "discusses dungeon exploration.");
    }
}

const char *confused_word()
{
    // One third goes to the first word and the remaining two thirds are halved, so the three words
    // are equally likely.
    if (!rn2(3))
        return "Huh?";
    return rn2(2) ? "What?" : "Eh?";
}

bool wears_more_than_skin()
{
    const obj *body = which_armor(&youmonst, os_arm);
    // Body armour that is the hero's own skin cannot be taken off and does not count.
    if (body && body != uskin())
        return true;
    // The shirt slot is left out because nurse_talk asks for the shirt separately, once this
    // returns false.
    for (objslot slot : {os_armc, os_armh, os_arms, os_armg, os_armf})
        if (which_armor(&youmonst, slot))
            return true;
    return false;
}

// The hero's race as one of its members is called.
const char *race_word()
{
    // A race without a word for its women falls back to the men's word, and one without either to
    // the noun.
    if (u.ufemale && urace.individual.f)
        return urace.individual.f;
    return urace.individual.m ? urace.individual.m : urace.noun;
}

bool hero_form_is(std::initializer_list<int> species)
{
    // Compares the form the hero has now, so a polymorphed hero is greeted as what he or she has
    // become.
    for (int pm : species)
        if (u.umonnum == pm)
            return true;
    return false;
}

void hostile_vampire(bool kindred)
{
    // Kinship is settled first and silver dragons second; everyone else gets one of the two
    // threats with equal chance.
    if (kindred) {
        speak("This is my hunting ground that you dare to prowl!");
    } else if (u.umonnum == PM_SILVER_DRAGON || u.umonnum == PM_BABY_SILVER_DRAGON) {
        verbalize(msgc_npcvoice, "%s! Your silver sheen does not frighten me!",
                  u.umonnum == PM_SILVER_DRAGON ? "Fool" : "Young Fool");
    } else if (!rn2(2)) {
        verbalize(msgc_npcvoice, "I vant to suck your %s!", body_part(PART_BLOOD));
    } else {
        // A hero in another form is named after that form, one in the original form after the
        // race.
        const bool polymorphed = u.umonnum != u.umonster;
        verbalize(msgc_npcvoice, "I vill come after %s without regret!",
                  an(polymorphed ? youmonst.data->mname : race_word()));
    }
}

// The librarian's plea for quiet, as long as the draws make it.
void hush()
{
    // Each draw has its own variable because function arguments have no fixed order of evaluation,
    // and the random sequence would depend on it. A zero adds letters: second = 0 alone adds five,
    // all of the last three together eight. The plea ends in a full stop once in four.
    const int first = rn2(4), second = rn2(5), third = rn2(4), fourth = rn2(3);
    verbalize(msgc_npcvoice, "Shh%s%s%s%s", fourth ? "" : "h", third ? "" : "hh",
              second ? "" : "hhhhh", first ? "!" : ".");
}

}  // namespace

int humanoid_talk(monst *m, const permonst *ptr)
{
    // Troubles are tested in order of precedence and the first one found is the whole answer;
    // small talk is left for a creature with none of them.
    if (m->mflee)
        return narrate(m, "wants nothing to do with you.");
    // Of 40 points, fewer than 10 bring the moan and 10 to 19 the request for a potion below,
    // unless confusion, blindness or a trap comes first. The division rounds down, so a creature
    // with a maximum of 3 does not moan.
    if (m->mhp < m->mhpmax / 4)
        return narrate(m, "moans.");
    if (m->mstun || m->mconf)
        return speak(confused_word());
    if (!m->mcansee)
        return speak("I can't see!");
    if (m->mtrapped) {
        // The complaint shows the hero the trap. With no trap on the square the line is spoken all
        // the same.
        if (trap *t = t_at(m->dlevel, m->mx, m->my))
            seetrap(t);
        return speak("I'm trapped!");
    }
    if (m->mhp < m->mhpmax / 2)
        return narrate(m, "asks for a potion of healing.");
    // A minion is left out before its hunger is looked up.
    if (m->mtame && !m->isminion && pet_hungry(m))
        return speak("I'm hungry.");
    return small_talk(m, ptr);
}

int nurse_talk()
{
    const obj *weapon = which_armor(&youmonst, os_wep);
    // Other things held in the hand pass; a weapon or a tool that serves as one must go before
    // clothes are discussed.
    if (weapon && (weapon->oclass == OCLASS_WEAPON || is_weptool(weapon)))
        return speak("Put that weapon away before you hurt someone!");
    // The order is that of undressing: outer armour, then the shirt, and the harmless line once
    // both are off.
    if (wears_more_than_skin())
        return speak(urole.malenum == PM_HEALER ? "Doc, I can't help you unless you cooperate."
                                                : "Please undress so I can examine you.");
    if (which_armor(&youmonst, os_armu))
        return speak("Take off your shirt, please.");
    return speak("Relax, this won't hurt a bit.");
}

int seduction_talk(monst *m, const permonst *ptr)
{
    // Nymphs are kept from the full encounter and get by with words, as does everyone when the
    // option is off.
    if (ptr->mlet != McNymph && flags.seduce_enabled && could_seduce(m, &youmonst, nullptr) == 1) {
        doseduce(m);
        return 1;
    }
    // Equal gender settles the answer without a draw. Otherwise 0 falls to the default, which
    // makes the three answers equally likely.
    if (int(m->female) == poly_gender())
        return narrate(m, "cajoles you.");
    switch (rn2(3)) {
    case 1: return narrate(m, "comes on to you.");
    case 2: return speak("Hello, sailor.");
    default: return narrate(m, "cajoles you.");
    }
}

int vampire_talk(const monst *m)
{
    // Read once, so that each part of a greeting agrees on the time of day.
    const bool dark = night();
    const bool kindred = hero_form_is({PM_VAMPIRE, PM_VAMPIRE_LORD});
    const bool night_child = hero_form_is({PM_WOLF, PM_WINTER_WOLF_CUB, PM_WINTER_WOLF});
    if (m->mtame && kindred) {
        verbalize(msgc_npcvoice, "Good %s to you Master%s", dark ? "evening" : "day",
                  dark ? "!" : ".  Why do we not rest?");
    } else if (m->mtame) {
        // Midnight is asked before dark, since it is itself part of the night and would otherwise
        // be hidden by the wider test.
        const char *plea = midnight() ? "I can stand this craving no longer!"
                           : dark     ? "I beg you, help me satisfy this growing craving!"
                                      : "I find myself growing a little weary.";
        verbalize(msgc_npcvoice, "%s%s", night_child ? "Child of the night, " : "", plea);
    } else if (m->mpeaceful) {
        // Both special greetings need darkness; by day a peaceful vampire gives even its kin the
        // line about potions.
        if (kindred && dark)
            verbalize(msgc_npcvoice, "Good feeding %s!", poly_gender() == 1 ? "sister" : "brother");
        else if (night_child && dark)
            speak("How nice to hear you, child of the night!");
        else
            speak("I only drink... potions.");
    } else {
        hostile_vampire(kindred);
    }
    return 1;
}

int librarian_talk(const monst *m)
{
    if (!m->mpeaceful)
        return speak("You are banned!  What are you doing on Library property?");
    // Draws 0, 8 and 9 reach the default, so the plea for quiet comes three times in ten.
    switch (rn2(10)) {
    case 1:
    case 2: return speak("Have you checked out any good books lately?");
    case 3:
    case 4: return speak("Is there something I can help you find?");
    case 5: return speak("Periodicals are shelved in the vestibule and in the atrium.");
    case 6: return speak("We have the largest spell collection of any library in Zaduzi.");
    case 7: return speak("With our magical checkout system, renewals are automatic.");
    default: hush(); return 1;
    }
}

}  // namespace mon_noise
