// Talking to a priest: an angered or desecrated priest's refusal, alms for a penniless hero,
// and the temple donation with its rewards by size.

#include "priest.h"

#include "attrib.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "messages.h"
#include "minion.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk_internal.h"
#include "turnloop.h"

namespace {

// Divine protection already granted by the role, race, a polymorphed form or an outside
// source, at their reason positions in the intrinsic word.
constexpr uint32_t granted_protection = 0x7040000;
constexpr uint32_t outside_protection = 0x4000000;
constexpr uint32_t cleansing_interval = 5000;

// The record plus what carried items add, recomputed at each call, so an adjalign or a change of
// inventory shows at the next call.
int32_t standing() { return u.ualign.record + carried_alignment(); }

void turns_hostile(monst *priest) { msethostility(priest, true, false); }

// Ends with the priest hostile whatever its state was, and is reached for roamers as well as for
// temple priests that are away, angry or helpless.
void refuses_to_talk(monst *priest)
{
    // A sleeping or frozen priest is freed first; otherwise it would turn hostile while still
    // unable to act.
    if (!priest->mcanmove || priest->msleeping) {
        pline(msgc_moncombatbad, "%s breaks out of %s reverie!", Monnam(priest), mhis(priest));
        priest->mfrozen = 0;
        priest->msleeping = 0;
        priest->mcanmove = 1;
    }
    turns_hostile(priest);
    static constexpr const char *words[] = {
        "Thou wouldst have words, eh?  I'll give thee a word or two!",
        "Talk?  Here is what I have to say!",
        "Pilgrim, I would speak no longer with thee.",
    };
    // The bound of rn2 must equal the number of entries in words, so adding a line means changing
    // the 3 as well.
    verbalize(msgc_npcanger, "%s", words[rn2(3)]);
}

// A hero without gold: a worthy one is given a coin or two for an ale.
void alms(monst *priest, bool worthy)
{
    if (!worthy) {
        pline(msgc_npcvoice, "%s is not interested.", Monnam(priest));
        return;
    }
    const int32_t pmoney = money_cnt(priest->minvent);
    if (!pmoney) {
        pline(msgc_npcvoice, "%s preaches the virtues of poverty.", Monnam(priest));
        return;
    }
    // The gift never exceeds what the priest holds: 1 coin when it has exactly 1, otherwise 2.
    const int32_t gift = pmoney == 1 ? 1 : 2;
    pline(msgc_npcvoice, "%s gives you %s for an ale.", Monnam(priest),
          gift == 1 ? "one bit" : "two bits");
    money2u(priest, gift);
}

// The first reward sets the outside bit, which is itself part of granted_protection, so later
// rewards take the increment branch. A hero with no protection at all starts at 2 to 4 points and
// gains 1 with each further reward.
void devotion_rewarded()
{
    verbalize(msgc_intrgain, "Thy devotion has been rewarded.");
    uint32_t &protection = u.uintrinsic[PROTECTION];
    if (protection & granted_protection) {
        u.ublessed++;
    } else {
        protection |= outside_protection;
        // Points already present are kept; only a hero at 0 gets the starting roll.
        if (!u.ublessed)
            u.ublessed = rn2(3) + 2;
    }
}

// The offer is judged in bands scaled by experience level. At level 10, offers below 2000 earn
// only words, those below 4000 a blessing, those below 6000 possibly protection, and the rest
// alignment. The bands are tested in ascending order, so each test relies on the earlier ones
// having failed.
void donation(monst *priest, bool coaligned, bool strayed)
{
    pline(msgc_uiprompt, "%s asks you for a contribution for the temple.", Monnam(priest));
    const int64_t offer = bribe(priest);
    // Counted after bribe returns, so it is compared with the offer as the hero's gold stands at
    // that point.
    const int64_t kept = money_cnt(invent);
    const int64_t level_unit = u.ulevel;
    const bool rich = kept >= 2 * offer;
    if (offer == 0) {
        verbalize(msgc_alignbad, "Thou shalt regret thine action!");
        if (coaligned)
            adjalign(-1);
    } else if (offer < 200 * level_unit) {
        // The comparison is strict: for an offer of 100, keeping 201 is called cheap but keeping
        // 200 is thanked. The rich flag, in contrast, already holds at 200.
        verbalize(msgc_npcvoice, "%s",
                  kept > 2 * offer ? "Cheapskate." : "I thank thee for thy contribution.");
    } else if (offer < 400 * level_unit) {
        verbalize(msgc_aligngood, "Thou art indeed a pious individual.");
        if (rich)
            return;
        // Only a coaligned hero whose standing is -4 or lower gains the point here; the blessing
        // below is given either way.
        if (coaligned && standing() < -3)
            adjalign(1);
        verbalize(msgc_statusgood, "I bestow upon thee a blessing.");
        // Adds 500 to 999 to the clairvoyance timeout.
        incr_itimeout(&u.uintrinsic[CLAIRVOYANT], rn2(500) + 500);
    } else if (offer < 600 * level_unit && u.ublessed < 20 &&
               (u.ublessed < 9 || !rn2(u.ublessed))) {
        // Protection is certain below 9 points, has a 1 in ublessed chance from 9 to 19, and stops
        // at 20. When the roll fails, the offer falls through to the generosity branch below,
        // though it is under 600 per level.
        devotion_rewarded();
    } else {
        verbalize(msgc_aligngood, "Thy selfless generosity is deeply appreciated.");
        if (rich || !coaligned)
            return;
        // A strayed hero has the record wiped to 0 only when more than 5000 moves have passed
        // since the stored cleansing; within that span the gift adds 2 instead. Storing the
        // current move restarts the wait.
        if (strayed && moves - uint32_t(u.ucleansed) > cleansing_interval) {
            u.ualign.record = 0;
            u.ucleansed = int32_t(moves);
        } else {
            adjalign(2);
        }
    }
}

}  // namespace

// The checks run from the harshest refusal to the donation, and each one returns, so the later
// steps can assume a peaceful, awake temple priest at its own working shrine.
void priest_talk(monst *priest)
{
    // Done before any refusal, so even a talk that the priest rejects counts against the conduct.
    break_conduct(conduct_gnostic);
    const bool coaligned = p_coaligned(priest);
    // Taken once before any gold changes hands; alms and donation both judge the hero by this
    // earlier standing.
    const bool strayed = standing() < 0;
    if (priest->mflee || (!priest->ispriest && coaligned && strayed)) {
        pline(msgc_npcanger, "%s doesn't want anything to do with you!", Monnam(priest));
        turns_hostile(priest);
        return;
    }
    // Testing ispriest first keeps histemple_at from being asked about a roamer. A roamer is
    // therefore never at home, and talking to one ends in refuses_to_talk at best.
    const bool at_home = priest->ispriest && histemple_at(priest, priest->mx, priest->my);
    if (!at_home || !priest->mpeaceful || !priest->mcanmove || priest->msleeping) {
        refuses_to_talk(priest);
        return;
    }
    if (!has_shrine(priest)) {
        verbalize(msgc_npcanger, "Begone!  Thou desecratest this holy place with thy presence.");
        turns_hostile(priest);
        return;
    }
    if (money_cnt(invent) == 0) {
        alms(priest, coaligned && !strayed);
        return;
    }
    donation(priest, coaligned, strayed);
}
