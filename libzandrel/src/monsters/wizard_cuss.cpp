// What a cursing monster says to the hero: the Wizard's taunts, built from an insult and an
// opening curse, and the rebukes of lawful minions and other cursers from the quest texts.

#include "wizard.h"

#include "attrib.h"
#include "gamestate.h"
#include "makemon.h"
#include "messages.h"
#include "mon_names.h"
#include "obj_location.h"
#include "prop.h"
#include "quest_text.h"
#include "rng.h"

#include <iterator>

namespace {

// clang-format off
constexpr const char *random_insult[] = {
    "antic",      "blackguard", "caitiff",    "chucklehead", "coistrel",   "craven",   "cretin",
    "cur",        "dastard",    "demon fodder", "dimwit",    "dolt",       "fool",     "footpad",
    "imbecile",   "knave",      "maledict",   "miscreant",   "niddering",  "poltroon", "rattlepate",
    "reprobate",  "scapegrace", "varlet",     "villein",     "wittol",     "worm",     "wretch",
};
// Each entry must read on into an insult and an exclamation mark, as in "Thou art doomed, dolt!".
constexpr const char *random_malediction[] = {
    "Hell shall soon claim thy remains,", "I chortle at thee, thou pathetic", "Prepare to die, thou",
    "Resistance is useless,",             "Surrender or die, thou",           "There shall be no mercy, thou",
    "Thou shalt repent of thy cunning,",  "Thou art as a flea to me,",        "Thou art doomed,",
    "Thy fate is sealed,",                "Verily, thou shalt be one dead",
};
// clang-format on
static_assert(std::size(random_insult) == 28 && std::size(random_malediction) == 11);

const char *insult() { return random_insult[rn2(int(std::size(random_insult)))]; }

// While polymorphed the hero lives on u.mh, so that is the count that shows how near death it is.
int hero_hit_points() { return hero_is_polymorphed() ? u.mh : u.uhp; }

void wizard_taunts(monst *wiz)
{
    // Each test is reached only when those before it failed: one taunt in 5 is a laugh, and with
    // the Amulet carried 4/5 * 1/28, or 1 in 35, demands it back.
    if (rn2(5) == 0) {
        pline(msgc_npcvoice, "%s laughs fiendishly.", Monnam(wiz));
    } else if (u_carries_amulet() && rn2(28) == 0) {
        verbalize(msgc_npcvoice, "Relinquish the amulet, %s!", insult());
    } else if (hero_hit_points() < 5 && rn2(2) == 0) {
        // Drawn in its own statement: the order in which call arguments are evaluated is
        // unspecified, and the order of random draws would be too.
        const char *name = insult();
        verbalize(msgc_npcvoice, rn2(2) ? "Even now thy life force ebbs, %s!"
                                        : "Savor thy breath, %s, it be thy last!",
                  name);
    } else if (wiz->mhp < 5 && rn2(2) == 0) {
        verbalize(msgc_npcvoice, "%s", rn2(2) ? "I shall return." : "I'll be back.");
    } else {
        // The usual case: with neither side below 5 hit points and no Amulet carried, 4 taunts in
        // 5 end here.
        const char *name = insult();
        const char *curse = random_malediction[rn2(int(std::size(random_malediction)))];
        verbalize(msgc_npcvoice, "%s %s!", curse, name);
    }
}

}  // namespace

void cuss(monst *mon)
{
    if (mon->iswiz) {
        wizard_taunts(mon);
    } else if (is_lawful_minion(mon)) {
        // Picks text 10 to 18, or up to 19 for a hallucinating hero.
        com_pager(10 + rn2(hero_has(HALLUC) ? 10 : 9));
    } else if (rn2(5)) {
        // Four times in 5 a text from 30 to 49 is shown; the remaining time gets the plain line
        // below.
        com_pager(30 + rn2(20));
    } else {
        pline(msgc_npcvoice, "%s casts aspersions on your ancestry.", Monnam(mon));
    }
}
