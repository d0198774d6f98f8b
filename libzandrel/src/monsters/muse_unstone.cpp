// A monster turning to stone eats a lizard or an acidic corpse, or drinks acid, to stop it;
// a confused one eats a lizard to steady itself.

#include "muse.h"

#include "dog.h"
#include "gamestate.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mthrowu.h"
#include "muse_internal.h"
#include "objclass.h"
#include "objnam.h"
#include "worn.h"

#include <algorithm>

namespace {

// The corpse species is checked for being negative before it indexes mons. Green slime is acidic
// but is refused as a cure.
bool cures_stoning(const obj *otmp)
{
    if (otmp->otyp == POT_ACID)
        return true;
    if (otmp->otyp != CORPSE || otmp->corpsenm < 0)
        return false;
    return otmp->corpsenm == PM_LIZARD ||
           ((mons[otmp->corpsenm].mflags1 & FlAcid) && otmp->corpsenm != PM_GREEN_SLIME);
}

// Decides whether the meal burns, not whether it cures: a lizard corpse cures without being
// acidic, while green slime counts here.
bool is_acidic(const obj *otmp)
{
    return otmp->otyp == POT_ACID ||
           (otmp->otyp == CORPSE && otmp->corpsenm >= 0 && (mons[otmp->corpsenm].mflags1 & FlAcid));
}

// The acid burns; true when it killed the monster.
bool stomach_acid(monst *mon, obj *otmp, bool by_you)
{
    if (m_has_property(mon, ACID_RES, any_reason, false))
        return false;
    // The burn takes 1 to 15 hit points.
    mon->mhp -= rn2(15) + 1;
    const msg_channel hurt = mon->mtame ? msgc_petwarning
                             : by_you   ? msgc_consequence
                                        : msgc_monneutral;
    pline(hurt, "%s has a very bad case of stomach acid.", Monnam(mon));
    if (mon->mhp > 0)
        return false;
    // Used up before the death, so the item eaten is not left among the monster's belongings. The
    // caller must then touch neither the item nor the monster.
    m_useup(mon, otmp);
    // xkilled credits the hero with the kill, mondead does not.
    if (by_you) {
        pline(msgc_kill, "%s dies!", Monnam(mon));
        xkilled(mon, 0);
    } else {
        pline(mon->mtame ? msgc_petfatal : msgc_monneutral, "%s dies!", Monnam(mon));
        mondead(mon);
    }
    return true;
}

}  // namespace

// True means a cure was taken, even if its acid then killed the monster. The first cure in pack
// order is used, so acid lying before a lizard is drunk although it burns.
bool munstone(monst *mon, bool by_you)
{
    if (m_has_property(mon, STONE_RES, any_reason, false) || mon->meating || !mon->mcanmove ||
        mon->msleeping)
        return false;
    for (obj *o = mon->minvent; o; o = o->nobj) {
        if (cures_stoning(o)) {
            mon_consume_unstone(mon, o, by_you, true);
            return true;
        }
    }
    return false;
}

void mon_consume_unstone(monst *mon, obj *otmp, bool by_you, bool stoning)
{
    const bool potion = otmp->otyp == POT_ACID;
    const bool lizard = otmp->otyp == CORPSE && otmp->corpsenm == PM_LIZARD;
    // Worked out now, because the corpse is gone by the time the pet's hunger is adjusted.
    // Anything but a corpse counts as 0.
    const int32_t nutrit = otmp->otyp == CORPSE ? dog_nutrition(mon, otmp) : 0;
    if (stoning)
        mon_adjust_speed(mon, -3, nullptr);
    if (hero_sees(mon)) {
        obj *single = otmp;
        pline(mon->mtame ? msgc_petwarning : msgc_monneutral, "%s %ss %s.", Monnam(mon),
              potion ? "quaff" : "eat",
              distant_name(single, [](const obj *o) { return singular(o, full_name); }));
    } else {
        You_hear(msgc_levelsound, "%s.", potion ? "drinking" : "chewing");
    }
    // The acid comes before the cure is announced. If it kills, stomach_acid has already used up
    // the item, so returning here avoids doing it twice.
    if (is_acidic(otmp) && stomach_acid(mon, otmp, by_you))
        return;
    if (stoning && hero_spots(mon)) {
        if (hero_has(HALLUC))
            pline(msgc_monneutral, "What a pity - %s just ruined a future piece of art!",
                  mon_nam(mon));
        else
            pline(msgc_monneutral, "%s seems limber!", Monnam(mon));
    }
    if (lizard && mon->mconf) {
        mon->mconf = 0;
        if (hero_spots(mon))
            pline(msgc_monneutral, "%s seems steadier now.", Monnam(mon));
    }
    if (mon->mtame && !mon->isminion && nutrit > 0) {
        if (edog *e = EDOG(mon)) {
            mon->mconf = 0;
            // Counts from now if the pet was already hungry: hungrytime 900 at move 1000 with 40
            // nutrition becomes 1040, not 940.
            e->hungrytime = std::max<uint32_t>(e->hungrytime, moves) + uint32_t(nutrit);
        }
    }
    // Records this turn as the monster's last move.
    mon->mlstmv = moves;
    m_useup(mon, otmp);
}
