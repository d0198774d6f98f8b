// The combat message channels: one table indexed by the two attitudes and whether the
// attack missed, with the kill, immunity and off-level results decided before it.

#include "combat_msg.h"

#include <iterator>

#include "gamestate.h"
#include "prop.h"

namespace {

// Indexed by 10 x attitude(attacker) + 2 x attitude(defender) + (1 for a miss).
// clang-format off
constexpr msg_channel channel_table[] = {
//  defender: hostile                      known peaceful                     known tame                         hero                               no target
    /* hostile */
    msgc_monneutral,    msgc_monneutral,   msgc_moncombatbad,  msgc_moncombatgood, msgc_moncombatbad, msgc_moncombatgood, msgc_moncombatbad, msgc_moncombatgood, msgc_moncombatbad, msgc_moncombatgood,
    /* known peaceful */
    msgc_petcombatgood, msgc_petcombatbad, msgc_monneutral,    msgc_monneutral,    msgc_moncombatbad, msgc_moncombatbad,  msgc_moncombatbad, msgc_moncombatbad,  msgc_monneutral,   msgc_monneutral,
    /* known tame */
    msgc_petcombatgood, msgc_petcombatbad, msgc_petcombatgood, msgc_petcombatbad,  msgc_petfatal,     msgc_petfatal,      msgc_petwarning,   msgc_petwarning,    msgc_petneutral,   msgc_petneutral,
    /* hero */
    msgc_combatgood,    msgc_failrandom,   msgc_combatgood,    msgc_failrandom,    msgc_badidea,      msgc_failrandom,    msgc_badidea,      msgc_failrandom,    msgc_actionok,     msgc_failrandom,
    /* no target */
    msgc_monneutral,    msgc_monneutral,   msgc_monneutral,    msgc_monneutral,    msgc_petwarning,   msgc_nonmongood,    msgc_nonmonbad,    msgc_nonmongood,    msgc_monneutral,   msgc_monneutral,
};
// clang-format on
static_assert(std::size(channel_table) == 50);

// The factor 10 skips one attacker row of five defender pairs, the factor 2 picks the pair, and
// the last term its miss half. A known tame monster that misses a hostile one gives 10 * 2 + 2 * 0
// + 1 = 21, msgc_petcombatbad. Two null fighters and a miss give 40 + 8 + 1 = 49, the last entry,
// so another monster_attitude value would need a larger table and new factors.
msg_channel from_table(const monst *magr, const monst *mdef, bool miss)
{
    const int index = 10 * monster_known_attitude(magr) + 2 * monster_known_attitude(mdef) +
                      (miss ? 1 : 0);
    return channel_table[index];
}

bool is_monster(const monst *mon) { return mon && mon != &youmonst; }

// Null and the hero never count as elsewhere, so dlevel is read from real monsters only.
bool elsewhere(const monst *mon) { return is_monster(mon) && mon->dlevel != level; }

}  // namespace

monster_attitude monster_known_attitude(const monst *mtmp)
{
    if (mtmp == &youmonst)
        return matt_player;
    if (!mtmp)
        return matt_notarget;
    // An unsensed pet is classed as hostile, and mtame matters only once mpeaceful is set.
    if ((msensem(&youmonst, mtmp) & ordinary_senses) && mtmp->mpeaceful)
        return mtmp->mtame ? matt_knowntame : matt_knownpeaceful;
    return matt_hostile;
}

msg_channel combat_msgc(const monst *magr, const monst *mdef, combatresult cr)
{
    if (elsewhere(magr) || elsewhere(mdef))
        return msgc_offlevel;
    if (cr == cr_kill || cr == cr_kill0) {
        if (mdef == &youmonst)
            return msgc_fatal_predone;
        // Reads the mtame flag itself, not the known attitude, so the death of an unsensed pet is
        // still told as a pet's. Coming before the test of magr, it gives msgc_petfatal, not
        // msgc_kill, when the hero is the killer and the result is cr_kill.
        if (mdef && mdef->mtame)
            return cr == cr_kill ? msgc_petfatal : msgc_petwarning;
        if (magr == &youmonst)
            return msgc_kill;
        if (magr && magr->mtame)
            return msgc_petkill;
        return from_table(magr, mdef, false);
    }
    if (cr == cr_immune) {
        if (magr == &youmonst)
            return mdef ? msgc_combatimmune : msgc_yafm;
        if (mdef == &youmonst)
            return msgc_playerimmune;
        // Between other fighters an immune defender is filed as a miss.
        return from_table(magr, mdef, true);
    }
    // cr_hit and cr_resist share the hit half of each pair.
    return from_table(magr, mdef, cr == cr_miss);
}
