// The status lines that probing shows for a monster and for the hero, and the message for a
// hero who has just turned invisible.
#include <string>

#include "attrib.h"
#include "body_part.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "worn.h"
#include "you.h"

namespace {

// Body part number of the form's word for leg.
constexpr int body_part_leg = 9;

// The kinds of sickness in u.usick_type.
constexpr unsigned sick_food_poisoning = 1;
constexpr unsigned sick_illness = 2;

// Strategy bits of a monster waiting for the hero to come near (a covetous or quest
// monster meditating).
constexpr int32_t strategy_waiting = 0x10000000 | 0x20000000;

// "Very fast" takes a reason other than the role, race, outside and form.
constexpr unsigned very_fast_reasons = 0xf8fbffff;

// The alignment a probe reports: the one a priest or minion serves, else the species'
// reduced to its sign (or unaligned).
aligntyp monster_alignment(monst *mtmp)
{
    if (const epri *priest = mtmp->ispriest ? EPRI(mtmp) : nullptr)
        return priest->shralign;
    if (const emin *minion = mtmp->isminion ? EMIN(mtmp) : nullptr)
        return minion->min_align;
    const int species_alignment = mtmp->data->maligntyp;
    if (species_alignment == A_NONE)
        return A_NONE;
    return species_alignment > 0 ? A_LAWFUL : species_alignment < 0 ? A_CHAOTIC : A_NEUTRAL;
}

void append_tameness(std::string &info, monst *mtmp)
{
    if (mtmp->mtame) {
        info += ", tame";
        if (flags.debug) {
            info += msgprintf(" (%d", mtmp->mtame);
            if (const edog *pet = mtmp->isminion ? nullptr : EDOG(mtmp))
                info += msgprintf("; hungry %u; apport %d", pet->hungrytime, pet->apport);
            info += ")";
        }
    } else if (mtmp->mpeaceful) {
        info += ", peaceful";
    }
}

// What the monster is doing or suffering, in the order a probe lists it.
void append_monster_states(std::string &info, const monst *mtmp)
{
    if (mtmp->meating)
        info += ", eating";
    if (mtmp->mcan)
        info += ", cancelled";
    if (mtmp->mconf)
        info += ", confused";
    if (mtmp->mblinded || !mtmp->mcansee)
        info += ", blind";
    if (mtmp->mstun)
        info += ", stunned";
    if (mtmp->msleeping)
        info += ", asleep";
    else if (mtmp->mfrozen || !mtmp->mcanmove)
        info += ", can't move";
    else if (mtmp->mstrategy & strategy_waiting)
        info += ", meditating";
    else if (mtmp->mflee)
        info += ", scared";
    if (mtmp->mtrapped)
        info += ", trapped";
    static const char *const speed_words[] = {"", ", slow", ", fast", ", ???? speed"};
    info += mtmp->mnitro ? ", frantic" : speed_words[mtmp->mspeed];
    if (mtmp->mundetected)
        info += ", concealed";
    if (mtmp->minvis)
        info += ", invisible";
}

void append_monster_hold(std::string &info, const monst *mtmp)
{
    if (mtmp == u.ustuck) {
        if (sticks(youmonst.data))
            info += ", held by you";
        else if (u.uswallow)
            info += (mtmp->data->mflags1 & FlAnimal) ? ", swallowed you" : ", engulfed you";
        else
            info += ", holding you";
    }
    if (mtmp == u.usteed)
        info += ", carrying you";
}

void append_sickness(std::string &info)
{
    if (!hero_has(SICK))
        return;
    info += ", dying from";
    if (u.usick_type & sick_food_poisoning)
        info += " food poisoning";
    if ((u.usick_type & sick_food_poisoning) && (u.usick_type & sick_illness))
        info += " and";
    if (u.usick_type & sick_illness)
        info += " illness";
}

// Blindness with cream on the face: "blinded by sticky goop" when the cream is all that
// blinds the hero, "blind, covered by sticky goop" when the blindness lasts longer than
// the cream or has another cause too.
void append_blindness(std::string &info)
{
    if (!hero_has(BLINDED))
        return;
    info += ", blind";
    if (!u.ucreamed)
        return;
    const uint32_t blind_turns = u.uintrinsic[BLINDED] & intrinsic_timeout_mask;
    const bool other_cause =
        u_have_property(BLINDED, any_reason & ~reason_bit(os_timeout), false) != 0;
    if (blind_turns > u.ucreamed || other_cause)
        info += ", cover";
    info += "ed by sticky goop";
}

void append_limbs(std::string &info)
{
    const bool left_leg = hero_has(LWOUNDED_LEGS);
    const bool right_leg = hero_has(RWOUNDED_LEGS);
    if (!u.usteed && (left_leg || right_leg)) {
        const char *leg = body_part(body_part_leg);
        info += ", injured ";
        info += left_leg && right_leg ? makeplural(leg) : leg;
    }
    if (hero_has(GLIB)) {
        info += ", slippery ";
        info += makeplural(body_part(PART_HAND));
    }
}

void append_hero_states(std::string &info)
{
    append_sickness(info);
    if (hero_has(STONED))
        info += ", solidifying";
    if (hero_has(SLIMED))
        info += ", becoming slimy";
    if (hero_has(STRANGLED))
        info += ", being strangled";
    if (hero_has(VOMITING))
        info += ", nauseated";
    if (hero_has(CONFUSION))
        info += ", confused";
    append_blindness(info);
    if (hero_has(STUNNED))
        info += ", stunned";
    append_limbs(info);
    if (u.utrap)
        info += ", trapped";
    if (u_have_property(FAST, very_fast_reasons, false))
        info += ", very fast";
    else if (hero_has(FAST))
        info += ", fast";
    if (u.uundetected)
        info += ", concealed";
    if (hero_has(INVIS))
        info += ", invisible";
    if (u.ustuck) {
        info += sticks(youmonst.data) ? ", holding " : ", held by ";
        info += mon_nam(u.ustuck);
    }
}

// How devoutly the hero serves the god, by the alignment record and what is carried.
const char *piety_adverb()
{
    const int piety = u.ualign.record + carried_alignment();
    if (piety >= 20)
        return "piously ";
    if (piety >= 14)
        return "devoutly ";
    if (piety >= 9)
        return "fervently ";
    if (piety >= 4)
        return "stridently ";
    if (piety == 3)
        return "";
    if (piety >= 1)
        return "haltingly ";
    return piety == 0 ? "nominally " : "insufficiently ";
}

}  // namespace

void mstatusline(monst *mtmp)
{
    std::string info;
    append_tameness(info, mtmp);
    append_monster_states(info, mtmp);
    append_monster_hold(info, mtmp);
    pline(msgc_info, "Status of %s (%s):  Level %d  HP %d(%d)  Def %d%s.",
          x_monnam(mtmp, MNAM_ART_THE, nullptr, 0, false), align_str(monster_alignment(mtmp)),
          mtmp->m_lev, mtmp->mhp, mtmp->mhpmax, 10 - find_mac(mtmp), info.c_str());
}

void ustatusline()
{
    std::string info;
    append_hero_states(info);
    const bool polymorphed = hero_is_polymorphed();
    pline(msgc_info, "Status of %s (%s%s):  Level %d  HP %d(%d)  Def %d%s.", u.uplname,
          piety_adverb(), align_str(u.ualign.type),
          polymorphed ? mons[u.umonnum].mlevel : u.ulevel, polymorphed ? u.mh : u.uhp,
          polymorphed ? u.mhmax : u.uhpmax, 10 - find_mac(&youmonst), info.c_str());
}

void self_invis_message()
{
    pline(msgc_statusgood, "%s %s.",
          hero_has(HALLUC) ? "Far out, man!  You" : "Gee!  All of a sudden, you",
          hero_has(SEE_INVIS) ? "can see right through yourself" : "can't see yourself");
}
