// Ringing a bell: the ordinary bell (a cursed one may call a nymph) and the Bell of Opening,
// which opens, finds, raises undead or, on the invocation square, takes part in the ritual.

#include "apply.h"

#include "detect.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkroom.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "read.h"
#include "rng.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// Rings a bell and picks the result from its type, charges, curse state and place. use_bell
// announces the ringing and deals with muffled and silent cases, then hands over to the mundane or
// the charged path. A Bell of Opening without charges counts as mundane. A charge is spent only on
// the charged path, so a muffled ring costs none. Summoning is ruled out as soon as one of the
// three nymph species is gone, even if the others remain.
bool nymphs_remain()
{
    for (int pm : {PM_WOOD_NYMPH, PM_WATER_NYMPH, PM_MOUNTAIN_NYMPH})
        if (mvitals[pm].mvflags & (MV_GENOCIDED | MV_EXTINCT))
            return false;
    return true;
}

void bell_identified(obj *bell)
{
    discover_object(BELL_OF_OPENING, true, true, false);
    bell->known = 1;
}

// A cursed bell may call a nymph, and may break doing it.
void summon_nymph(obj *bell)
{
    // Either the class yields no species or no monster can be placed; in both cases the bell stays
    // whole and nothing is said.
    const permonst *species = mkclass(&u.uz, McNymph, 0, rng_main);
    monst *nymph = species ? makemon(species, level, u.ux, u.uy, 1) : nullptr;
    if (!nymph)
        return;
    pline(msgc_substitute, "You summon %s!", a_monnam(nymph));
    if (!obj_resists(bell, 93, 100)) {
        pline(msgc_substitute, "%s shattered!", Tobjnam(bell, "have"));
        useup(bell);
        return;
    }
    // Reached only if the bell survived. Each outcome has one chance in three, and the freeze
    // lasts 1 or 2 turns.
    switch (rn2(3)) {
    case 1: mon_adjust_speed(nymph, 2, nullptr); break;
    case 2:
        pline(msgc_statusbad, "You freeze for a moment in surprise.");
        helpless(rn2(2) + 1, hr_afraid, "surprised by a nymph", nullptr);
        break;
    default: break;
    }
}

int ring_mundane(obj *bell)
{
    if (bell->cursed && !rn2(4) && nymphs_remain())
        summon_nymph(bell);
    // Runs even after the nymph's arrival has destroyed the bell, so the bell must not be touched
    // from here on.
    wake_nearby(true);
    return 1;
}

int blessed_opening(obj *bell)
{
    int opened = 0;
    // Losing the chain counts as one opening. A chained hero with nothing else to open thus gets a
    // total of 1 and the "Something opens" message.
    if (u.utracked[tos_chain]) {
        unpunish();
        opened++;
    }
    opened += openit();
    if (opened == 0)
        pline(msgc_notarget, "Nothing happens.");
    else if (opened == 1)
        pline(msgc_actionok, "Something opens...");
    else
        pline(msgc_actionok, "Things open around you...");
    bell_identified(bell);
    return 1;
}

int ring_charged_opening(obj *bell, bool invoking)
{
    // Paid before the outcome is known, so a ring with no effect still costs a charge.
    bell->spe--;
    if (u.uswallow) {
        if (bell->cursed) {
            pline(bell->bknown ? msgc_cancelled1 : msgc_failcurse, "Nothing happens.");
            bell->bknown = 1;
        } else {
            openit();
        }
        return 1;
    }
    // Tested before invoking, so a cursed bell raises undead even on the invocation square.
    if (bell->cursed) {
        coord here = {u.ux, u.uy};
        mkundead(level, &here, false, 1);
        wake_nearby(true);
        return 1;
    }
    if (invoking) {
        pline(msgc_actionok, "%s an unsettling shrill sound...", Tobjnam(bell, "issue"));
        // Records the turn of this ring on the bell itself.
        bell->age = int32_t(moves);
        bell_identified(bell);
        wake_nearby(true);
        return 1;
    }
    if (bell->blessed)
        return blessed_opening(bell);
    if (findit(12) == 0)
        pline(msgc_notarget, "Nothing happens.");
    else
        bell_identified(bell);
    return 1;
}

}  // namespace

int use_bell(obj *bell)
{
    pline(msgc_occstart, "You ring %s.", the(xname(bell)));
    const bool opening = bell->otyp == BELL_OF_OPENING;
    const bool mundane = !opening || bell->spe <= 0;
    // Standing on stairs rules the ritual out. Ringing for it is the one use that leaves the tools
    // conduct alone.
    const bool invoking = opening && invocation_pos(&u.uz, u.ux, u.uy) && !On_stairs(u.ux, u.uy);
    if (!invoking)
        break_conduct(conduct_tools);
    if (u.uinwater || (mundane && u.uswallow)) {
        pline(msgc_cancelled1, "But the sound is muffled.");
        return 1;
    }
    if (mundane && invoking) {
        pline(bell->known ? msgc_cancelled1 : msgc_failcurse, "But it makes no sound.");
        bell_identified(bell);
        return 1;
    }
    if (mundane)
        return ring_mundane(bell);
    return ring_charged_opening(bell, invoking);
}
