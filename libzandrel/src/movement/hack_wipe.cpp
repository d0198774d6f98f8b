// The "wipe" command, and wounding and healing the hero's legs.

#include "move.h"

#include "attrib.h"
#include "body_part.h"
#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "objnam.h"
#include "potion.h"
#include "prop.h"
#include "turnloop.h"
#include "you.h"
#include "zandrel_types.h"

#include <algorithm>
#include <cstdio>

namespace {

// Wipes cream off the hero's face over several turns, and keeps the wound counters of both legs
// together with the one point of dexterity they cost. dowipe lowers the cream and blindness
// counters in step and continues through action_incomplete until one runs out. set_wounded_legs
// takes the dexterity point when the first leg is hurt, and heal_legs gives it back only when no
// wounded leg is left.
constexpr uint32_t wipe_per_turn = 4;
constexpr uint32_t timeout_part = 0xffffff;

uint32_t &leg_word(int side) { return u.uintrinsic[side == LEFT_SIDE ? LWOUNDED_LEGS : RWOUNDED_LEGS]; }

bool any_leg_wounded() { return u.uintrinsic[LWOUNDED_LEGS] || u.uintrinsic[RWOUNDED_LEGS]; }

uint32_t wiped(uint32_t amount) { return amount < wipe_per_turn ? 0 : amount - wipe_per_turn; }

}  // namespace

int dowipe(const zd_cmd_arg *)
{
    const char *face = body_part(PART_FACE);
    if (!u.ucreamed) {
        pline(msgc_mispaste, "Your %s is already clean.", face);
        return 0;
    }
    const uint32_t cream_before = u.ucreamed;
    u.ucreamed = wiped(u.ucreamed);
    u.uintrinsic[BLINDED] = wiped(u.uintrinsic[BLINDED]);
    if (!u.uintrinsic[BLINDED]) {
        pline(msgc_actionok, "You've got the glop off.");
        u.ucreamed = 0;
        // The counter goes back to 1 so that make_blinded still finds a blind hero and makes the
        // change to sight itself.
        u.uintrinsic[BLINDED] = 1;
        make_blinded(0, true);
    } else if (cream_before < 5) {
        // A count of 4 or less has just been wiped to 0, while 5 leaves 1 and needs another turn.
        pline(msgc_actionok, "Your %s feels clean now.", face);
    } else {
        char gerund[64];
        std::snprintf(gerund, sizeof gerund, "wiping off your %s", face);
        action_incomplete(gerund, occ_wipe);
    }
    return 1;
}

void set_wounded_legs(int side, int timex)
{
    if (!any_leg_wounded())
        u.atemp.a[A_DEX]--;
    for (int leg : {LEFT_SIDE, RIGHT_SIDE}) {
        uint32_t &word = leg_word(leg);
        // A new time replaces the old one, even a longer one. A word with bits only above the low
        // 24 has no timeout and stays as it is.
        if ((side & leg) && (!word || (word & timeout_part)))
            word = uint32_t(std::max(timex, 0));
    }
    encumber_msg();
}

void heal_legs(int side)
{
    // True when each leg is either named in side or not wounded.
    const bool heals_all = ((side & LEFT_SIDE) || !u.uintrinsic[LWOUNDED_LEGS]) &&
                           ((side & RIGHT_SIDE) || !u.uintrinsic[RWOUNDED_LEGS]);
    const char *legs = makeplural(body_part(PART_LEG));
    if (!heals_all) {
        if (!u.usteed)
            pline(msgc_statusheal, "One of your %s feels somewhat better.", legs);
        if (side == LEFT_SIDE || side == RIGHT_SIDE)
            leg_word(side) = 0;
        return;
    }
    if (u.atemp.a[A_DEX] < 0)
        u.atemp.a[A_DEX]++;
    if (!u.usteed) {
        if (side == BOTH_SIDES)
            pline(msgc_statusheal, "Your %s feel somewhat better.", legs);
        else
            pline(msgc_statusheal, "Your %s feels somewhat better.", body_part(PART_LEG));
    }
    u.uintrinsic[LWOUNDED_LEGS] = u.uintrinsic[RWOUNDED_LEGS] = 0;
    encumber_msg();
}
