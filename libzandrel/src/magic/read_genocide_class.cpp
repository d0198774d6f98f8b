// The blessed scroll of genocide: every species of one monster class.

#include "read.h"

#include "read_internal.h"

#include "ascii.h"
#include "drawing.h"
#include "end.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "makemon.h"
#include "messagechannel.h"
#include "mon_eat.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prompts.h"
#include "prop.h"
#include "role.h"
#include "turnloop.h"
#include "you.h"

#include <cstring>
#include <string>

using namespace reading;

namespace {

// Asks for a class, then walks all species in index order and wipes out or refuses each one that
// belongs to it. ask_for_class uses class_named to read the answer and count_class to see whether
// anything is left to wipe out. genocide_species may doom the hero on the way, but it only records
// this in a death_watch and in u.uhp. do_class_genocide acts on that record after the loop, so the
// whole class is dealt with before the hero dies.
constexpr int genocide_tries = 5;
constexpr int how_genocided = 13;
constexpr uint8_t wiped_out = MV_GENOCIDED | MV_NOCORPSE;
constexpr const char *blessed_reason = "a blessed scroll of genocide";

std::string lower(const char *text)
{
    std::string s(text);
    for (char &c : s)
        c = char(ascii_tolower(c));
    return s;
}

bool is_none(const char *answer)
{
    const std::string s = lower(answer);
    return s == "none" || s == "nothing";
}

// The class the answer names: one symbol, or part of a class's description.
int class_named(const char *answer)
{
    if (std::strlen(answer) == 1)
        return def_char_to_monclass(answer[0] == ']' ? 'm' : answer[0]);
    // A longer answer is made singular and lower case, then looked for anywhere in a description.
    // The first match in index order wins, so a vague word picks the lowest matching class, and
    // McCount means that none matched.
    const std::string wanted = lower(makesingular(answer));
    for (int c = 1; c < McCount; c++)
        if (monexplain[c] && lower(monexplain[c]).find(wanted) != std::string::npos)
            return c;
    return McCount;
}

// The flags do not exclude each other: one class can hold species still to be wiped out, species
// already gone and immune ones.
struct class_census {
    bool available = false, gone = false, immune = false;
};

class_census count_class(int klass)
{
    class_census census;
    for (int i = 0; i < num_species; i++) {
        if (mons[i].mlet != klass)
            continue;
        // This test comes first, so a species without G_GENO counts as immune even when it is
        // already gone.
        if (!(mons[i].geno & G_GENO))
            census.immune = true;
        else if (mvitals[i].mvflags & MV_GENOCIDED)
            census.gone = true;
        else
            census.available = true;
    }
    return census;
}

bool is_own(int i)
{
    return i == urole.malenum || (urole.femalenum != NON_PM && i == urole.femalenum) ||
           i == urace.malenum || (urace.femalenum != NON_PM && i == urace.femalenum);
}

// Quest figures of other roles and (unless a Samurai) ninjas are passed over silently.
bool skipped_silently(int i)
{
    if (i == PM_NINJA)
        return urole.malenum != PM_SAMURAI;
    for (int r = 0; r < num_roles; r++) {
        // The hero's own role is left out, so its quest figures are not silenced on its account
        // and can get a refusal message.
        if (roles[r].malenum == urole.malenum)
            continue;
        if (i == roles[r].ldrnum || i == roles[r].guardnum || i == roles[r].neminum)
            return true;
    }
    return false;
}

// The class asked for; McCount when the reader gave up (or the level was cleared instead).
int ask_for_class()
{
    for (int tries = 0; tries < genocide_tries; tries++) {
        const char *answer =
            msgmungspaces(getlin("What class of monsters do you wish to genocide?", false));
        if (answer[0] == '\033' || is_none(answer))
            return McCount;
        const int klass = class_named(answer);
        // An answer that names no class gets an empty census, so the tests on gone and immune
        // below stay false for it.
        const class_census census = klass < McCount ? count_class(klass) : class_census{};
        // The class of the hero's role or race is accepted even with nothing available, because
        // do_class_genocide wipes out the hero's own species without asking for G_GENO.
        if (klass < McCount && (census.available || klass == mons[urole.malenum].mlet ||
                                klass == mons[urace.malenum].mlet))
            return klass;
        if (census.gone) {
            pline(msgc_cancelled, "All such monsters are already nonexistent.");
        } else if (census.immune || std::strcmp(answer, "I") == 0) {
            pline(msgc_cancelled, "You aren't permitted to genocide such monsters.");
        } else if (flags.debug && answer[0] == '*') {
            pline(msgc_debug, "Blessed genocide of '*' is deprecated. Use #levelcide for the same "
                              "result.\n");
            do_level_genocide();
            return McCount;
        } else {
            pline(msgc_cancelled, "That symbol does not represent any monster.");
        }
    }
    pline(msgc_cancelled, "That's enough tries!");
    return McCount;
}

void refuse_species(int i)
{
    const char *plural = makeplural(mons[i].mname);
    if (mvitals[i].mvflags & MV_GENOCIDED) {
        pline(msgc_yafm, "All %s are already nonexistent.", plural);
        return;
    }
    if (skipped_silently(i))
        return;
    // The high priest is not treated as unique here, so the message uses the plural. Other unique
    // monsters get their singular name, with "the" unless it is a proper name.
    const bool unique = (mons[i].geno & G_UNIQ) && i != PM_HIGH_PRIEST;
    const bool proper = mons[i].mflags2 & FlProperName;
    pline(msgc_yafm, "You aren't permitted to genocide %s%s.", unique && !proper ? "the " : "",
          unique ? mons[i].mname : plural);
}

// One reading can doom the hero more than once, for instance through both role and race, so only
// the first line is shown. say does not set must_die; the caller does that when death cannot be
// put off.
struct death_watch {
    bool must_die = false, announced = false;
    void say(msg_channel msgc, const char *line)
    {
        if (!announced)
            pline(msgc, "%s", line);
        announced = true;
    }
};

void genocide_species(int i, death_watch &death)
{
    mvitals[i].mvflags |= wiped_out;
    reset_rndmonst(i);
    kill_genocided_monsters();
    update_inventory();
    break_conduct(conduct_genocide);
    pline(msgc_intrgain, "Wiped out all %s.", makeplural(mons[i].mname));
    if (u.umonnum == i) {
        u.mh = -1;
        // Without UNCHANGING the hero is returned to the natural form; with it there is no way
        // out, so death is noted for the end of the loop.
        if (!hero_has(UNCHANGING)) {
            rehumanize(how_genocided, "arbitrary death reason");
        } else {
            death.say(msgc_fatal_predone, "You die.");
            death.must_die = true;
        }
    }
    if (i == urole.malenum || i == urace.malenum) {
        // The value -1 is also what do_class_genocide looks for afterwards, to set a delayed
        // killer for a polymorphed hero who is still alive.
        u.uhp = -1;
        if (!hero_polymorphed()) {
            death.say(msgc_fatal_predone, "You die.");
            death.must_die = true;
        } else {
            death.say(msgc_fatal, "You feel dead inside.");
        }
    }
}

}  // namespace

void do_class_genocide()
{
    const int klass = ask_for_class();
    if (klass >= McCount)
        return;
    death_watch death;
    for (int i = 0; i < num_species; i++) {
        if (mons[i].mlet != klass)
            continue;
        // Own species go through even if they lack G_GENO or are already gone. Once death is
        // certain the refusals fall silent, but the remaining species are still wiped out.
        if (is_own(i) || ((mons[i].geno & G_GENO) && !(mvitals[i].mvflags & MV_GENOCIDED)))
            genocide_species(i, death);
        else if (!death.must_die)
            refuse_species(i);
    }
    if (death.must_die)
        done(how_genocided, killer_msg(how_genocided, blessed_reason));
    else if (u.uhp == -1)
        set_delayed_killer(how_genocided, killer_msg(how_genocided, blessed_reason));
}
