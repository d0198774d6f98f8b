// The wounds a Healer sees on a monster.

#include "mon_wounds.h"

#include <array>

#include "gamestate.h"
#include "messages.h"
#include "mon.h"
#include "mon_names.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "you.h"

namespace {

constexpr std::array hallu_adverb = {
    "mildly",    "mostly",       "somewhat", "slightly",    "probably",
    "massively", "extremely",    "flagrantly", "flamboyantly", "supremely",
    "excessively", "truly",      "terribly", "incredibly",  "unbelievably",
    "obscenely", "insanely",     "amazingly", "absolutely",
};
// The table size is the range of the draw in mon_wounds, so a word added or lost would change
// which adverb a given draw gives.
static_assert(hallu_adverb.size() == 19);

bool is_species(const permonst *pm, int pmnum) { return pm == &mons[pmnum]; }

// Golems, manes, vortices and the undead are destroyed rather than killed.
bool is_construct_or_undead(const permonst *pm)
{
    return pm->mlet == McGolem || pm->mlet == McVortex || is_species(pm, PM_MANES) ||
           (pm->mflags2 & FlUndead);
}

// Chooses between "wounded" and "damaged" in mon_wounds.
bool bleeds(const permonst *pm)
{
    switch (pm->mlet) {
    case McGolem:
        return is_species(pm, PM_FLESH_GOLEM);
    case McVortex:
    case McJelly:
    case McFungus:
        return false;
    case McEye:
        return is_species(pm, PM_FLOATING_EYE);
    case McElemental:
        return is_species(pm, PM_STALKER);
    case McPudding:
        return is_species(pm, PM_BLACK_PUDDING) || is_species(pm, PM_BLOOD_PUDDING);
    // Zombies, mummies and vampires are settled before the default case, whose undead test would
    // deny blood to any species flagged undead.
    case McZombie:
        return !is_species(pm, PM_SKELETON);
    case McMummy:
    case McVampire:
        return true;
    default:
        return !is_species(pm, PM_MANES) && !(pm->mflags2 & FlUndead);
    }
}

bool hero_sees(monst *mon)
{
    const bool blind = u_have_property(BLINDED, any_reason, false);
    // From inside the engulfer the ordinary sight test does not apply; only blindness hides it.
    if (u.uswallow && mon == u.ustuck)
        return !blind;
    return msensem(&youmonst, mon) & seen_senses;
}

}  // namespace

const char *mon_wounds(monst *mon)
{
    if (urole.malenum != PM_HEALER || monster_gone(mon) ||
        mon->mhp >= mon->mhpmax || !hero_sees(mon))
        return nullptr;
    const permonst *pm = mon->data;
    const char *noun = bleeds(pm) ? "wounded" : "damaged";
    if (u_have_property(HALLUC, any_reason, false)) {
        // The noun ignores the real species, and the adverb below ignores the real hit points, so
        // the text gives nothing away.
        noun = rn2_on_display_rng(2) ? "damaged" : "wounded";
        return msgprintf("%s %s", hallu_adverb[rn2_on_display_rng(int(hallu_adverb.size()))],
                         noun);
    }
    const int32_t h = mon->mhp, m = mon->mhpmax;
    // Multiplying instead of dividing avoids rounding. With a maximum of 60, up to 10 hit points
    // is almost dead, 11 to 15 horribly, 16 to 20 heavily, 21 to 45 moderately and 46 to 59
    // lightly wounded.
    if (6 * h <= m)
        return msgprintf("almost %s", is_construct_or_undead(pm) ? "destroyed" : "dead");
    const char *degree = 4 * h <= m ? "horribly" : 3 * h <= m ? "heavily"
                       : 4 * h <= 3 * m           ? "moderately"
                                                  : "lightly";
    return msgprintf("%s %s", degree, noun);
}

void wounds_message(monst *mon)
{
    // Null means there is nothing to tell, and no message appears.
    if (const char *wounds = mon_wounds(mon))
        pline(msgc_wounds, "%s is %s.", Monnam(mon), wounds);
}
