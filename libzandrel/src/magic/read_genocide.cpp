// Genocide: one species by name (and the reverse genocide of a cursed scroll), a whole class
// for the blessed scroll, and the debug removal of every monster of the level.

#include "read.h"

#include "read_internal.h"

#include "ascii.h"
#include "attrib.h"
#include "drawing.h"
#include "end.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "minion.h"
#include "mon_death.h"
#include "mon_eat.h"
#include "mondata.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "turnloop.h"
#include "you.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace reading;

namespace {

// Turns a typed name, a random pick or the hero's own kind into one species index, then wipes that
// species out or creates a group of it beside the hero. do_genocide reads the flags in how and
// hands a genocide_choice to real_genocide or reverse_genocide. The lasting state is in mvitals,
// whose flags mark a species as gone. Whether the hero dies is settled while the choice is made,
// and wipe_out_own_kind carries it out.
constexpr int genocide_tries = 5;
constexpr int how_genocided = 13;  // the end reason "were wiped out"
constexpr uint8_t wiped_out = MV_GENOCIDED | MV_NOCORPSE;

bool same_nocase(const char *a, const char *b)
{
    // The loop ends with the shorter string, so the last comparison holds only when both end
    // together: "none" against "nones" leaves a terminator against 's' and fails.
    for (; *a && *b; a++, b++)
        if (ascii_tolower(*a) != ascii_tolower(*b))
            return false;
    return *a == *b;
}

bool is_none(const char *answer) { return same_nocase(answer, "none") || same_nocase(answer, "nothing"); }

bool escaped(const char *answer) { return answer[0] == '\033'; }

bool is_unique(int mndx) { return (mons[mndx].geno & G_UNIQ) != 0; }
bool has_proper_name(int mndx) { return (mons[mndx].mflags2 & FlProperName) != 0; }
bool genocided(int mndx) { return (mvitals[mndx].mvflags & MV_GENOCIDED) != 0; }

bool own_kind(int mndx)
{
    // A role or race without a separate female species holds NON_PM there, which must not count as
    // a match.
    return mndx == urole.malenum || (urole.femalenum != NON_PM && mndx == urole.femalenum) ||
           mndx == urace.malenum || (urace.femalenum != NON_PM && mndx == urace.femalenum);
}

// "the Oracle", "Medusa", or "all <plural>": how a wiped-out species is named.
std::string species_words(int mndx, bool with_all)
{
    if (is_unique(mndx) && mndx != PM_HIGH_PRIEST)
        return has_proper_name(mndx) ? std::string(mons[mndx].mname)
                                     : std::string("the ") + mons[mndx].mname;
    return std::string(with_all ? "all " : "") + makeplural(mons[mndx].mname);
}

// While hallucinating the hero names their own kind.
std::string hallucinated_kind()
{
    if (u.mtimedone > 0)
        return youmonst.data->mname;
    std::string role = u.ufemale && urole.name.f ? urole.name.f : urole.name.m;
    for (char &c : role)
        c = ascii_tolower(c);
    return role;
}

struct genocide_choice {
    int mndx = NON_PM;
    bool real = false;
    bool kills_hero = false;
};

// Asks until a species is accepted; false when the player gives up.
bool ask_for_species(genocide_choice &choice)
{
    for (int tries = 0; tries < genocide_tries; tries++) {
        const char *answer =
            msgmungspaces(getlin("What monster do you want to genocide? [type the name]", false));
        if (escaped(answer) || is_none(answer)) {
            // Giving up cancels a real genocide, but a reverse one goes on with a random species,
            // so escaping does not avoid it.
            if (choice.real)
                return false;
            const permonst *random = rndmonst(&u.uz, rng_main);
            if (!random)
                return false;
            choice.mndx = monsndx(random);
            return true;
        }
        const int mndx = name_to_mon(answer);
        // NON_PM has to be tested first, since it is no valid index into mvitals.
        if (mndx == NON_PM || genocided(mndx)) {
            pline(msgc_cancelled, "Such creatures %s exist in this world.",
                  mndx == NON_PM ? "do not" : "no longer");
            continue;
        }
        // The hero's own role or race is accepted before the G_GENO test, so it can be chosen even
        // without that flag.
        if (own_kind(mndx)) {
            choice.mndx = mndx;
            choice.kills_hero = true;
            return true;
        }
        // Only the sign of the alignment type counts: with a type of 1, naming a human species
        // costs 1 point and naming a demon gains 1, while a type of 0 changes nothing. The shift
        // is made as soon as the name is accepted, for a reverse genocide too.
        if (mons[mndx].geno & G_GENO) {
            if (mons[mndx].mflagsr & FlHuman)
                adjalign(-sign_of(u.ualign.type));
            if (mons[mndx].mflags2 & FlDemon)
                adjalign(sign_of(u.ualign.type));
            choice.mndx = mndx;
            // With UNCHANGING the hero cannot leave a form that is being wiped out, so the choice
            // is fatal; without it real_genocide calls rehumanize instead.
            choice.kills_hero = u.umonnum == mndx && hero_has(UNCHANGING);
            return true;
        }
        pline(msgc_npcvoice, "A thunderous voice booms through the caverns:");
        verbalize(msgc_hint, "No, %s!  That will not be done.",
                  mortal_or_creature(youmonst.data, true));
    }
    pline(msgc_cancelled, "That's enough tries!");
    return false;
}

// A role or race loses both its species when either is chosen.
void wipe_out_pair(int mndx, int male, int female)
{
    if (mndx != male && (female == NON_PM || mndx != female))
        return;
    mvitals[male].mvflags |= wiped_out;
    if (female != NON_PM)
        mvitals[female].mvflags |= wiped_out;
}

void wipe_out_own_kind(int mndx, int how)
{
    wipe_out_pair(mndx, urole.malenum, urole.femalenum);
    wipe_out_pair(mndx, urace.malenum, urace.femalenum);
    u.uhp = -1;
    const char *reason = killer_msg(how_genocided, how & GENO_OWN_KIND ? "genocidal confusion"
                                                   : how & GENO_THRONE ? "an imperious order"
                                                                        : "a scroll of genocide");
    // Death is immediate in the natural form, or when the current form is the one wiped out.
    // Otherwise the hero lives on in the other form and the reason is stored as a delayed killer.
    if (!hero_polymorphed() || u.umonnum == mndx) {
        done(how_genocided, reason);
    } else {
        pline(msgc_fatal, "You feel dead inside.");
        set_delayed_killer(how_genocided, reason);
    }
}

void real_genocide(const genocide_choice &choice, int how)
{
    const int mndx = choice.mndx;
    // The flags go in before the calls below, so reset_rndmonst and kill_genocided_monsters run
    // with the species already marked.
    mvitals[mndx].mvflags |= wiped_out;
    const std::string name =
        hero_hallucinating() ? std::string("all ") + makeplural(hallucinated_kind().c_str())
                             : species_words(mndx, true);
    pline(msgc_intrgain, "Wiped out %s.", name.c_str());
    if (choice.kills_hero)
        wipe_out_own_kind(mndx, how);
    else if (u.umonnum == mndx && hero_polymorphed())
        rehumanize(how_genocided, "arbitrary death reason");
    reset_rndmonst(mndx);
    break_conduct(conduct_genocide);
    kill_genocided_monsters();
    update_inventory();
}

void reverse_genocide(int mndx)
{
    int made = 0;
    if (!is_unique(mndx) && !(mvitals[mndx].mvflags & (MV_GENOCIDED | MV_EXTINCT))) {
        // rn2(3) yields 0 to 2, so 4 to 6 monsters are attempted. The loop ends early when makemon
        // fails or when a new arrival makes the species extinct.
        const int n = rn2(3) + 4;
        for (int i = 0; i < n; i++) {
            if (!makemon(&mons[mndx], level, u.ux, u.uy, MKMON_EMPTY_HANDED))
                break;
            made++;
            if (mvitals[mndx].mvflags & MV_EXTINCT)
                break;
        }
    }
    if (made)
        pline(msgc_substitute, "Sent in some %s.", makeplural(mons[mndx].mname));
    else
        pline(msgc_noconsequence, "Nothing happens.");
}

}  // namespace

void do_genocide(int how)
{
    genocide_choice choice;
    choice.real = how & GENO_REAL;
    // GENO_OWN_KIND skips the prompt and takes u.umonster, the natural form, even while the hero
    // is polymorphed. kills_hero has an effect only in a real genocide.
    if (how & GENO_OWN_KIND) {
        choice.mndx = u.umonster;
        choice.kills_hero = true;
    } else if (!ask_for_species(choice)) {
        return;
    }
    if (choice.real)
        real_genocide(choice, how);
    else
        reverse_genocide(choice.mndx);
}

void do_level_genocide()
{
    int count = 0;
    // The step to m->nmon comes after mongone, so the walk relies on a removed monster keeping its
    // link.
    for (monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster) {
            mongone(m);
            count++;
        }
    pline(msgc_debug, "Eliminated %d monster%s.", count, count == 1 ? "" : "s");
}
