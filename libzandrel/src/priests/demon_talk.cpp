// What gods and demons call a creature, the gold dialogue of a bribe, and a peaceful demon's
// demand for safe passage.

#include "minion.h"

#include <algorithm>
#include <optional>

#include "artifact.h"
#include "ascii.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "mathutil.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "shk_internal.h"
#include "teleport.h"
#include "worn.h"

namespace {

// The amount typed, clamped to the 32-bit range so a long line of digits cannot overflow;
// nothing when the answer holds no number.
std::optional<int64_t> offered_amount(const char *answer)
{
    // Reads leading blanks, one optional sign and then digits; whatever follows the digits is
    // ignored, so "50 gold" counts as 50. A sign with no digit after it is no number.
    const char *p = answer;
    while (ascii_isspace(*p))
        p++;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    if (!ascii_isdigit(*p))
        return std::nullopt;
    int64_t amount = 0;
    // The clamp runs after each digit, so the value before it is at most 2147483647 * 10 + 9, well
    // inside 64 bits. Typing 99999999999 therefore ends as 2147483647.
    for (; ascii_isdigit(*p); p++)
        amount = std::min<int64_t>(amount * 10 + (*p - '0'), INT32_MAX);
    return negative ? -amount : amount;
}

// The fixed false lets demon_talk return this call directly as its answer that the demon turned
// hostile.
bool becomes_hostile(monst *mtmp)
{
    msethostility(mtmp, true, true);
    return false;
}

int32_t clamp_gold(int64_t amount) { return int32_t(std::min<int64_t>(amount, INT32_MAX)); }

// What the demon asks of a hero carrying cash; 0 lets the meeting end without a word.
int32_t passage_demand(const monst *mtmp, int32_t cash)
{
    // m is the percentage of the hero's cash to ask for: 21 to 100 in Hell when cham is 0,
    // otherwise 1 to 80. A hero whose alignment has the demon's sign pays half that share. With
    // difficulty 10, cash 1000 and m 50 the demand is 2000 + 250 = 2250 for equal signs, else 2000
    // + 500 = 2500.
    const int m = In_hell(&u.uz) && !mtmp->cham ? rn2(80) + 21 : rn2(80) + 1;
    const int divisor = sgn(u.ualign.type) == sgn(mtmp->data->maligntyp) ? 200 : 100;
    return clamp_gold(200 * int64_t(mtmp->data->difficulty) + int64_t(cash) * m / divisor);
}

}  // namespace

const char *mortal_or_creature(const permonst *ptr, bool allow_creature)
{
    // The order of the tests decides the word: the human class wins over the demon and undead
    // flags, and a demon is called one even when it is undead.
    const bool undead = ptr->mflags2 & FlUndead;
    if (ptr->mlet == McHuman)
        return "mortal";
    if (ptr->mflags2 & FlDemon)
        return "demon";
    if (!undead && (ptr->mlet == McGolem || ptr->mlet == McVortex || ptr == &mons[PM_MANES]))
        return "construct";
    // Leaving here with allow_creature means the undead words and species names below are used
    // only without it.
    if (allow_creature)
        return "creature";
    if (!undead)
        return "mortal";
    switch (ptr->mlet) {
    case McLich: return "lich";
    case McMummy: return "mummy";
    case McVampire: return "vampire";
    case McZombie:
        if (ptr != &mons[PM_GHOUL] && ptr != &mons[PM_SKELETON])
            return "zombie";
        break;
    default: break;
    }
    // Reached by ghouls, skeletons and undead of classes outside the switch.
    return ptr->mname;
}

int32_t bribe(monst *mtmp)
{
    const int32_t umoney = money_cnt(invent);
    const std::optional<int64_t> typed = offered_amount(getlin("How much will you offer?", false));
    if (!typed || *typed == 0) {
        pline(msgc_yafm, "You refuse.");
        return 0;
    }
    if (*typed < 0) {
        pline(msgc_substitute, "You try to shortchange %s, but fumble.", mon_nam(mtmp));
        return 0;
    }
    if (umoney == 0) {
        pline(msgc_yafm, "You open your purse, but realize you have no gold.");
        return 0;
    }
    // The cast keeps the value, which is above 0 here and was clamped to INT32_MAX when read.
    int32_t offer = int32_t(*typed);
    if (offer < umoney) {
        pline(msgc_actionok, "You give %s %ld %s.", mon_nam(mtmp), long(offer), currency(offer));
    } else {
        pline(msgc_actionok, "You give %s all your gold.", mon_nam(mtmp));
        // An offer of all the gold or more is cut to what the hero holds: 500 typed with 300 in
        // the purse gives 300.
        offer = umoney;
    }
    return money2mon(mtmp, offer);
}

bool demon_talk(monst *mtmp)
{
    const obj *weapon = which_armor(&youmonst, os_wep);
    if (weapon && weapon->oartifact == ART_EXCALIBUR) {
        pline(msgc_npcanger, "%s looks very angry.", Amonnam(mtmp));
        return becomes_hostile(mtmp);
    }
    if ((mtmp->data->mflags2 & FlPrince) && mtmp->minvis) {
        mtmp->minvis = mtmp->perminvis = 0;
        if (!hero_blind())
            pline(msgc_levelwarning, "%s appears before you.", Amonnam(mtmp));
        newsym(mtmp->mx, mtmp->my);
    }
    // A hero in demon form passes free. The demon stays where it is if tele_restrict forbids
    // moving it, but the meeting still counts as settled.
    if (youmonst.data->mlet == McDemon) {
        pline(msgc_npcvoice, "%s says, \"Good hunting, %s.\"", Amonnam(mtmp),
              u.ufemale ? "Sister" : "Brother");
        if (!tele_restrict(mtmp))
            rloc(mtmp, true);
        return true;
    }
    const int32_t cash = money_cnt(invent);
    int32_t demand = passage_demand(mtmp, cash);
    if (demand == 0)
        return becomes_hostile(mtmp);
    // The demand becomes the cash plus 40 to 1039. The hero cannot give more than the cash, so the
    // gap is at least 40 and neither way of leaving below can succeed, unless clamp_gold cuts the
    // demand.
    if (mon_has_amulet(mtmp))
        demand = clamp_gold(int64_t(cash) + rn2(1000) + 40);
    pline(msgc_unpaid, "%s demands %ld %s for safe passage.", Amonnam(mtmp), long(demand),
          currency(demand));
    const int32_t offer = bribe(mtmp);
    if (offer >= demand) {
        pline(msgc_moncombatgood, "%s vanishes, laughing about cowardly %s.", Amonnam(mtmp),
              makeplural(mortal_or_creature(youmonst.data, false)));
        mongone(mtmp);
        return true;
    }
    // A near miss can still satisfy the demon: the draw is 1 to 40 and must exceed the shortfall.
    // Being 10 short works in 30 cases of 40, and being 40 short never does.
    if (offer > 0 && demand - offer < rn2(40) + 1) {
        pline(msgc_moncombatgood, "%s scowls at you menacingly, then vanishes.", Amonnam(mtmp));
        // The messages name mtmp, so the monster is removed only after them.
        mongone(mtmp);
        return true;
    }
    // Gold already handed over by bribe is not returned when the offer was too small.
    pline(msgc_npcanger, "%s gets angry...", Amonnam(mtmp));
    return becomes_hostile(mtmp);
}
