// Freeing monsters from traps: pulling one out of a pit, and the gratitude of the freed.

#include <algorithm>

#include "attrib.h"
#include "body_part.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "trap.h"
#include "trap_disarm.h"
#include "trap_disarm_internal.h"
#include "trap_internal.h"
#include "worn.h"
#include "you.h"

namespace {

// Gets trapped monsters out and settles how they feel about it. untrap_pit checks that there is
// someone to rescue, rolls once for failure, and either stops there or hands over to
// pull_out_of_pit, which wakes, weighs and lifts the monster. reward_untrap closes a rescue and
// also serves the removal of bear traps and webs. The trap must still exist when it is called,
// because it reads who made it.
bool is_mindless(const monst *mon) { return (mon->data->mflags1 & FlMindless) != 0; }

// Whether a monster of this sort might warm to the hero's help at all.
bool can_warm_to_hero(const monst *mon)
{
    // A peaceful monster has nothing to gain, and mindless ones and those of the human class are
    // not won over.
    return !mon->mpeaceful && !is_mindless(mon) && mon->data->mlet != McHuman;
}

void wake_up(monst *mon)
{
    mon->msleeping = 0;
    pline(msgc_consequence, "%s awakens.", Monnam(mon));
}

// Whether the hero, carrying wt beyond its capacity plus the monster, can lift it; stuff when
// the monster's own inventory was counted in.
bool try_lift(monst *mon, const trap *ttmp, int32_t wt, bool stuff)
{
    // The division is in whole numbers, so the lift works while wt is below one and a half
    // capacities: with a capacity of 1000, 1400 gives 2 and passes, 1500 gives 3 and fails. The
    // floor of 1 avoids dividing by zero.
    if (2 * wt / std::max<int32_t>(1, weight_cap()) < 3)
        return true;
    pline(msgc_failcurse, "%s is %s for you to lift.", Monnam(mon),
          stuff ? "carrying too much" : "too heavy");
    // A failed lift can still win over a monster that is able to move, but not when the hero made
    // the pit.
    if (!ttmp->madeby_u && mon->mcanmove && can_warm_to_hero(mon) && rnl(10) < 3) {
        msethostility(mon, false, true);
        pline(msgc_npcvoice, "%s thinks it was nice of you to try.", Monnam(mon));
    }
    return false;
}

int32_t inventory_weight(const monst *mon)
{
    int32_t total = 0;
    for (const obj *o = mon->minvent; o; o = o->nobj)
        total += o->owt;
    return total;
}

// The hero grabs the monster, gloved or immune to its touch, and heaves.
int pull_out_of_pit(monst *mon, trap *ttmp, bool failed)
{
    // Just sleeping or immobile monsters get here with failed set, as untrap_pit has let the
    // others back away. The clumsy grab still wakes a sleeper.
    if (failed) {
        pline(msgc_failrandom, "You try to grab %s, but cannot get a firm grasp.", mon_nam(mon));
        if (mon->msleeping)
            wake_up(mon);
        return 1;
    }
    pline(msgc_occstart, "You reach out your %s and grab %s.", makeplural(body_part(PART_ARM)),
          mon_nam(mon));
    if (mon->msleeping) {
        wake_up(mon);
    } else if (mon->mfrozen && !rn2(mon->mfrozen)) {
        mon->mfrozen = 0;
        mon->mcanmove = 1;
        pline(msgc_consequence, "%s stirs.", Monnam(mon));
    }
    // The body is weighed alone first and with its belongings second, so the refusal can name the
    // right cause. inv_weight is negative for a hero below capacity, which leaves that much spare
    // strength for the lift.
    int32_t wt = inv_weight() + mon->data->cwt;
    if (!try_lift(mon, ttmp, wt, false))
        return 1;
    wt += inventory_weight(mon);
    if (!try_lift(mon, ttmp, wt, true))
        return 1;
    pline(msgc_actionok, "You pull %s out of the pit.", mon_nam(mon));
    mon->mtrapped = 0;
    // The reward has to come before fill_pit, since it reads ttmp.
    reward_untrap(ttmp, mon);
    fill_pit(level, mon->mx, mon->my);  // a boulder filling the pit deletes the trap
    return 1;
}

}  // namespace

int untrap_pit(trap *ttmp)
{
    monst *mon = level->monsters[ttmp->tx][ttmp->ty];
    if (!mon || mon->mburied) {
        pline(msgc_hint, "Try filling the pit instead.");
        return 0;
    }
    if (!mon->mtrapped) {
        pline(msgc_cancelled, "%s isn't trapped.", Monnam(mon));
        return 0;
    }
    // An overloaded hero loses the turn here, unlike in the refusals around it, which return 0.
    if (check_capacity(nullptr))
        return 1;
    if (hero_levitates()) {
        pline(msgc_cancelled, "You cannot reach %s.", mon_nam(mon));
        return 0;
    }
    // Rolled once and passed on, so the attempt is not judged twice.
    const bool failed = untrap_prob(ttmp) != 0;
    if (failed && mon->mcanmove && !mon->msleeping) {
        pline(msgc_failrandom, "You try to reach out your %s, but %s backs away skeptically.",
              makeplural(body_part(PART_ARM)), mon_nam(mon));
        return 1;
    }
    // Gloves settle the matter before touched_monster is asked. A harmful touch takes effect even
    // when the roll has failed, because failed is looked at just in pull_out_of_pit.
    if (which_armor(&youmonst, os_armg) || !touched_monster(monsndx(mon->data)))
        return pull_out_of_pit(mon, ttmp, failed);
    const char *species = mon->data->mname;
    pline(msgc_fatal_predone, "You grab the trapped %s using your bare %s.", species,
          makeplural(body_part(PART_HAND)));
    instapetrify(msgprintf("trying to help %s out of a pit", an(species)));
    return 1;
}

void reward_untrap(const trap *ttmp, monst *mon)
{
    // Undoing one's own trap earns neither gratitude nor alignment.
    if (ttmp->madeby_u)
        return;
    if (rnl(10) < 8 && can_warm_to_hero(mon) && !mon->msleeping && mon->mcanmove) {
        msethostility(mon, false, true);
        pline(msgc_npcvoice, "%s is grateful.", Monnam(mon));
    }
    // The lawful hero's point does not depend on whether the monster turned peaceful.
    if (u.ualign.type == A_LAWFUL) {
        adjalign(1);
        pline(msgc_aligngood, "You feel that you did the right thing.");
    }
}
