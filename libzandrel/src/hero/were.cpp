// Lycanthropes changing form and calling their kind, and the hero's lycanthropy.

#include "were.h"

#include "calendar.h"
#include "display.h"
#include "dog.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prompts.h"
#include "prop.h"
#include "weapon_mon.h"
#include "worn.h"
#include "you.h"

namespace {

// The senses by which a change of form is seen: sight and its kin, or a worm's tail.
constexpr unsigned seen_change = 0x100017;
// Any sense, a worm's tail or a warning.
constexpr unsigned sensed_summons = 0x3003ff;

// A kind of lycanthrope as its two species. A kind listed here also needs a case in
// summoned_species and a name that starts with four letters to drop, for animal_word.
struct were_pair {
    int human, animal;
};
constexpr were_pair were_pairs[] = {
    {PM_HUMAN_WEREJACKAL, PM_WEREJACKAL},
    {PM_HUMAN_WEREWOLF, PM_WEREWOLF},
    {PM_HUMAN_WERERAT, PM_WERERAT},
};

// The other form of a lycanthrope species, or NON_PM.
int other_form(int mndx)
{
    // Both columns are searched, so the same call works either way: PM_WEREWOLF gives
    // PM_HUMAN_WEREWOLF, and that gives PM_WEREWOLF back.
    for (const were_pair &p : were_pairs) {
        if (mndx == p.human)
            return p.animal;
        if (mndx == p.animal)
            return p.human;
    }
    return NON_PM;
}

bool is_were(const permonst *ptr) { return ptr->mflags2 & FlWere; }
bool human_form(const permonst *ptr) { return ptr->mflagsr & FlHuman; }
bool shape_protected() { return u_have_property(PROT_FROM_SHAPE_CHANGERS, any_reason, false); }

// "jackal", "wolf" or "rat": either form's name without its "were".
const char *animal_word(int mndx) { return mons[mndx].mname + 4; }

// Both forms call the same animals. The nested rolls make rats 2/3 sewer, 2/9 giant and 1/9 rabid;
// one wolf in five is a winter wolf.
int summoned_species(int summoner)
{
    switch (summoner) {
    case PM_WEREJACKAL: case PM_HUMAN_WEREJACKAL:
        return PM_JACKAL;
    case PM_WEREWOLF: case PM_HUMAN_WEREWOLF:
        return rn2(5) ? PM_WOLF : PM_WINTER_WOLF;
    case PM_WERERAT: case PM_HUMAN_WERERAT:
        return rn2(3) ? PM_SEWER_RAT : rn2(3) ? PM_GIANT_RAT : PM_RABID_RAT;
    default:
        return NON_PM;
    }
}

// The chance, one in so many, that a human-form lycanthrope changes this turn.
int change_odds()
{
    const bool full_moon = flags.moonphase == 4;
    if (night())
        return full_moon ? 3 : 30;
    return full_moon ? 10 : 50;
}

}  // namespace

void new_were(monst *mon)
{
    const int target = other_form(monsndx(mon->data));
    if (target == NON_PM) {
        impossible("unknown lycanthrope %s.", mon->data->mname);
        return;
    }
    // Told before set_mon_data, while Monnam can still name the old form. A hallucinating hero
    // gets no message.
    if ((msensem(&youmonst, mon) & seen_change) && !u_have_property(HALLUC, any_reason, false))
        pline(msgc_monneutral, "%s changes into a %s.", Monnam(mon),
              human_form(&mons[target]) ? "human" : animal_word(target));
    set_mon_data(mon, &mons[target], 0);
    // Changing form also ends sleep and paralysis, so a helpless lycanthrope can act again.
    if (mon->msleeping || !mon->mcanmove) {
        mon->mfrozen = 0;
        mon->mcanmove = 1;
        mon->msleeping = 0;
    }
    // A quarter of the lost hit points comes back, rounded down: 10 of 30 becomes 15, while a loss
    // under 4 heals nothing.
    mon->mhp += (mon->mhpmax - mon->mhp) / 4;
    newsym(mon->mx, mon->my);
    // Armor and weapon come after set_mon_data because these calls get only the monster, and so
    // must judge it by its new form.
    mon_break_armor(mon, false);
    possibly_unwield(mon, false);
}

void were_change(monst *mon)
{
    if (!is_were(mon->data))
        return;
    if (human_form(mon->data)) {
        // Protection keeps a human form human. Otherwise the change happens when the roll is 0, so
        // odds of 30 mean one turn in 30.
        if (shape_protected() || rn2(change_odds()))
            return;
        new_were(mon);
        const int now = monsndx(mon->data);
        // The howl replaces the sight of the change, and wererats make none. The species is read
        // again because new_were has just replaced it.
        if (!(msensem(&youmonst, mon) & seen_change) &&
            (now == PM_WEREJACKAL || now == PM_WEREWOLF))
            You_hear(msgc_levelsound, "a %s howling at the moon.", animal_word(now));
        return;
    }
    // Protection forces an animal form back to human at once; without it the chance is 1 in 30.
    if (!rn2(30) || shape_protected())
        new_were(mon);
}

int were_summon(monst *msummoner, int *visible, const char **genbuf)
{
    *visible = 0;
    const bool yours = msummoner == &youmonst;
    // Protection stops monsters from calling help, but not the hero.
    if (!yours && shape_protected())
        return 0;
    const int summoner = monsndx(msummoner->data);
    if (!is_were(msummoner->data))
        return 0;
    const xchar x = yours ? u.ux : msummoner->mx, y = yours ? u.uy : msummoner->my;
    struct level *lev = yours ? level : msummoner->dlevel;
    int made = 0;
    // One to five attempts, each rolling its own species, so a pack can mix wolves and winter
    // wolves.
    for (int n = rn2(5) + 1; n > 0; n--) {
        const int species = summoned_species(summoner);
        // Names the summoner's kind, not the animal rolled: a winter wolf is still reported as
        // "wolf".
        if (genbuf)
            *genbuf = animal_word(summoner);
        monst *animal = makemon(&mons[species], lev, x, y, MKMON_NEARBY_OK);
        if (!animal)
            continue;
        made++;
        if (msensem(&youmonst, animal) & sensed_summons)
            ++*visible;
        if (yours)
            tamedog(animal, nullptr);
    }
    return made;
}

void you_were()
{
    // u.ulycn must be a real species here, since it indexes mons below; -1 is the value for no
    // infection.
    if (u_have_property(UNCHANGING, any_reason, false) || u.umonnum == u.ulycn)
        return;
    if (u_have_property(POLYMORPH_CONTROL, any_reason, false)) {
        const char *query = msgprintf("Do you want to change into %s? ", an(animal_word(u.ulycn)));
        if (yn_function(query, ynchars, 'n') == 'n')
            return;
    }
    polymon(u.ulycn, true);
}

void you_unwere(bool purify)
{
    if (purify) {
        pline(msgc_statusheal, "You feel purified.");
        u.ulycn = -1;
    }
    // Tests the current body, not u.ulycn, so it still works after the cure above has reset that
    // field.
    if (u_have_property(UNCHANGING, any_reason, false) || !is_were(youmonst.data) ||
        u.umonnum == u.umonster)
        return;
    if (u_have_property(POLYMORPH_CONTROL, any_reason, false) &&
        yn_function("Remain in beast form?", ynchars, 'n') != 'n')
        return;
    rehumanize(0, nullptr);
}
