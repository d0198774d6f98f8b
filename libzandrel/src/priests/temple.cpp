// The hero in a temple: the priest's greeting or the feeling of an untended temple with its
// ghost, and the sanctuary a coaligned, peaceful priest gives against hostile monsters.

#include "priest.h"

#include "body_part.h"
#include "dungeon.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monmove_internal.h"
#include "move.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "turnloop.h"

namespace {

// Tested within the result of has_shrine, which is nonzero for any working shrine and carries this
// bit as well for a sanctum.
constexpr unsigned altar_sanctum_bit = 16;
// The same text is searched for and recorded; if the two differed, the event would be logged again
// at every entry.
constexpr const char *minetown_temple_event = "entered the Minetown temple";

// The hero's alignment record with what the carried items add.
int32_t standing() { return u.ualign.record + carried_alignment(); }

bool hero_sees_mon(const monst *mon) { return msensem(&youmonst, mon) & visual_senses; }

// Who intones: a high priest in its sanctum is named by its species alone (its god stays
// hidden) unless the hero hallucinates.
const char *intoning_name(monst *priest, bool sanctum)
{
    if (!hero_sees_mon(priest))
        return "A nearby voice";
    if (!sanctum || hero_has(HALLUC))
        return Monnam(priest);
    const unsigned ispriest = priest->ispriest, isminion = priest->isminion;
    // Both flags are cleared only around the Monnam call and must be put back before returning,
    // since other priest code, such as priest_talk, tells temple priests from roamers by ispriest.
    priest->ispriest = priest->isminion = 0;
    const char *name = Monnam(priest);
    priest->ispriest = ispriest;
    priest->isminion = isminion;
    return name;
}

// The priest turns hostile even if nothing is heard, for example while it sleeps. On later entries
// it is already hostile, so only the shorter rebuke remains.
void moloch_sanctum(monst *priest, bool intoned)
{
    if (priest->mpeaceful) {
        msethostility(priest, true, true);
        if (intoned) {
            verbalize(msgc_npcanger, "Infidel, you have entered Moloch's Sanctum!");
            verbalize(msgc_npcanger, "Be gone!");
        }
    } else if (intoned) {
        verbalize(msgc_npcanger, "You desecrate this place by your presence!");
    }
}

void tended_temple(monst *priest)
{
    const epri &e = *EPRI(priest);
    const unsigned shrined = has_shrine(priest);
    const bool sanctum = priest->data == &mons[PM_HIGH_PRIEST] && (shrined & altar_sanctum_bit);
    // Speech needs an awake, mobile priest and a hero who can hear; the feelings further down do
    // not depend on it.
    const bool intoned = priest->mcanmove && !priest->msleeping && canhear();
    if (intoned)
        pline(msgc_npcvoice, "%s intones:", intoning_name(priest, sanctum));
    // A sanctum of no god replaces the normal greeting entirely, so this test must come before it.
    if (sanctum && e.shralign == A_NONE) {
        moloch_sanctum(priest, intoned);
        return;
    }
    if (intoned)
        verbalize(msgc_npcvoice, "Pilgrim, you enter a %s place!",
                  shrined ? "sacred" : "desecrated");
    if (sanctum)
        return;
    // Three outcomes: no working shrine, a shrine of the hero's own alignment with a standing of
    // -3 or better, and all other shrines. The limit agrees with in_your_sanctuary: at -3 the hero
    // feels peace and may be protected, at -4 neither.
    if (!shrined)
        pline_implied(msgc_levelsound, "You have a%s forbidding feeling...", "");
    else if (e.shralign == u.ualign.type && standing() > -4)
        pline_implied(msgc_levelsound, "You experience a strange sense of peace.");
    else
        pline_implied(msgc_levelsound, "You have a%s forbidding feeling...", " strange");
}

// An untended temple is eerie, and now and then its ghost frightens the hero stiff.
void untended_temple()
{
    switch (rn2(3)) {
    case 0: pline(msgc_levelwarning, "You have an eerie feeling..."); break;
    case 1: pline(msgc_levelwarning, "You feel like you are being watched."); break;
    default:
        pline(msgc_levelwarning, "A shiver runs down your %s.", body_part(PART_SPINE));
        break;
    }
    // The ghost comes in 1 of 5 visits; the other four end with the feeling alone.
    if (rn2(5))
        return;
    // Creation can fail, and then the hero is neither frightened nor held.
    monst *ghost = makemon(&mons[PM_GHOST], level, u.ux, u.uy, 0);
    if (!ghost)
        return;
    const unsigned other_senses = SENSE_TELEPATHY | SENSE_DETECTION | SENSE_WARN_OF_MON;
    // The ghost is described only if the hero can see invisible things and is not blind, or
    // notices it by telepathy, detection or warning.
    if ((!hero_blind() && hero_has(SEE_INVIS)) || (msensem(&youmonst, ghost) & other_senses))
        pline(msgc_statusbad, "An enormous ghost appears next to you!");
    else
        pline(msgc_statusbad, "You sense a presence close by!");
    // Made hostile before the hero is held for 3 turns.
    msethostility(ghost, true, true);
    pline_implied(msgc_statusbad, "You are frightened to death, and unable to move.");
    helpless(3, hr_afraid, "frightened to death", "You regain your composure.");
}

}  // namespace

// The history entry is made first, so it does not depend on the greeting. A temple already listed
// in urooms0 then suppresses the greeting.
void intemple(int roomno)
{
    if (In_mines(&u.uz) && !historysearch(minetown_temple_event, true))
        historic_event(false, true, "%s", minetown_temple_event);
    if (temple_occupied(u.urooms0))
        return;
    // findpriest accepts only a priest standing in its temple, so a temple whose priest has
    // wandered off counts as untended and can produce the ghost.
    if (monst *priest = findpriest(char(roomno)))
        tended_temple(priest);
    else
        untended_temple();
}

// Nothing is remembered between calls: angering the priest, losing the shrine or dropping below -3
// in standing ends the protection at the next question.
bool in_your_sanctuary(monst *mon, xchar x, xchar y)
{
    if (mon) {
        // Riders and minions ignore sanctuary. With a null mon this test cannot be made, and the
        // given square alone decides.
        if (is_rider(mon->data) || (mon->data->mflags2 & FlMinion))
            return false;
        x = mon->mx;
        y = mon->my;
    }
    if (standing() < -3 || !isok_position(x, y))
        return false;
    const char roomno = temple_occupied(u.urooms);
    // The hero and the square must share one temple room. A roomno of 0 means that the hero is in
    // no temple, and is ruled out before the comparison.
    if (!roomno || roomno != *in_rooms(level, x, y, RTYPE_TEMPLE))
        return false;
    const monst *priest = findpriest(roomno);
    return priest && has_shrine(priest) && p_coaligned(priest) && priest->mpeaceful;
}
