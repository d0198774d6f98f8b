// Luck, the luck items the hero carries, and the alignment record with its conscience.

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "dungeon.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"

namespace {

// Maintains three related scores: u.uluck, the extra luck in u.moreluck that comes from carried
// items, and the alignment record. set_moreluck condenses the signed total from stone_luck into a
// fixed bonus or penalty, and sokoban_guilt consults both luck values before punishing. adjalign
// moves the record and picks a message from the new standing, which is the record plus
// carried_alignment; that extra part is used for the wording and is not stored.
int starting_record()
{
    int record = urole.initrecord;
    if (u.ualign.type == A_CHAOTIC)
        record += 10;
    else if (u.ualign.type == A_NEUTRAL)
        record += 5;
    return record;
}

// The tests run from the lowest standing upward, so each one relies on those before it: -9 has
// stopped listening, -8 still ignores, 8 is bothered and 9 hesitates. Below -20 there is no
// message, and the caller must expect null.
const char *conscience_after_loss(int standing)
{
    if (standing < -20)
        return nullptr;
    if (standing < -8)
        return "You have stopped listening to your conscience.";
    if (standing < -3)
        return "You ignore your conscience.";
    if (standing <= 0)
        return "Your conscience bothers you, but you dismiss it.";
    if (standing <= 8)
        return "Your conscience bothers you.";
    if (standing < 20)
        return "You hesitate for a moment, bothered by your conscience.";
    return "You hesitate for just a moment.";
}

// Returns null outside -8 to 20, so a very low or an already high standing improves without
// comment.
const char *conscience_after_amends(int standing)
{
    if (standing < -8 || standing > 20)
        return nullptr;
    if (standing < 0)
        return "Your conscience bothers you just a little less.";
    if (standing < 20)
        return "Your conscience bothers you a little less.";
    return "Your conscience is assuaged.";
}

}  // namespace

// The sum is formed as int and clamped before it is narrowed, so it cannot wrap.
void change_luck(schar n) { u.uluck = schar(std::clamp(u.uluck + n, -10, 10)); }

void sokoban_guilt()
{
    if (u.uz.dnum != gamestate.topology.d_sokoban_dnum ||
        historysearch("entered the Sokoban zoo.", true))
        return;
    // The conduct is recorded before luck is looked at, so it counts even when the next test
    // spares the hero the punishment.
    break_conduct(conduct_sokoban_guilt);
    if (u.moreluck > 0 || u.uluck + u.moreluck < -2)
        return;
    // Exactly one penalty follows: a point of luck, or, when hallucinating, a real boulder on the
    // square and damage.
    if (!u_have_property(HALLUC, any_reason, false)) {
        pline(msgc_statusbad, "You feel like a cheater.");
        change_luck(-1);
        return;
    }
    pline(msgc_consequence, "Avalanche!");
    mksobj_at(BOULDER, level, u.ux, u.uy, true, false, rng_main);
    const obj *helmet = which_armor(&youmonst, os_armh);
    // Without a helmet the material is 0. A helmet from iron to mithril in the material order
    // limits the damage to 1 to 4 instead of 1 to 12.
    const unsigned material = helmet ? objects[helmet->otyp].oc_material : 0;
    if (material >= MAT_IRON && material <= MAT_MITHRIL)
        losehp(rn2(4) + 1, "crushed by a hallucinatory boulder, despite wearing a hard helmet.");
    else
        losehp(rn2(12) + 1, "crushed by a hallucinatory boulder");
}

// Stacks count by quantity and only the sign is returned: two blessed and three cursed items total
// -1 and give -1. Uncursed items count as positive only when asked for.
int stone_luck(bool count_uncursed)
{
    int32_t total = 0;
    for (const obj *item = invent; item; item = item->nobj) {
        if (!confers_luck(item))
            continue;
        if (item->cursed)
            total -= item->quan;
        else if (item->blessed || count_uncursed)
            total += item->quan;
    }
    return total > 0 ? 1 : total < 0 ? -1 : 0;
}

// The result is stored, so it follows the inventory only when this runs again. A total of zero
// still gives 3 if a luckstone is carried, as with one blessed and one cursed.
void set_moreluck()
{
    int sign = stone_luck(true);
    if (sign == 0)
        u.moreluck = schar(carrying(LUCKSTONE) ? 3 : 0);
    else
        u.moreluck = schar(sign > 0 ? 3 : -3);
}

void adjalign(int n)
{
    int old_record = u.ualign.record;
    int record = std::clamp(old_record + n, -100, 100);
    if (n < 0) {
        if (record >= old_record)
            return;
        // The conduct is broken once per point really lost: a record of -98 reduced by 5 stops at
        // -100 and counts 2. At -100 the function has already returned.
        for (int lost = old_record - record; lost > 0; lost--)
            break_conduct(conduct_lostalign);
        u.ualign.record = record;
        if (const char *text = conscience_after_loss(record + carried_alignment()))
            pline(msgc_alignbad, "%s", text);
        return;
    }
    if (record == old_record)
        return;
    u.ualign.record = record;
    int standing = record + carried_alignment();
    // Below the starting record a gain speaks of amends, and only if alignment was ever lost. From
    // the starting record on, the message needs a standing of exactly 20, so a step from 18 to 21
    // passes silently.
    if (old_record < starting_record()) {
        const char *text = u.uconduct[conduct_lostalign] ? conscience_after_amends(standing) : nullptr;
        if (text)
            pline(msgc_aligngood, "%s", text);
    } else if (standing == 20) {
        pline(msgc_aligngood, "Your conscience is clear.");
    }
}
