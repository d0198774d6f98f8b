// Putting a monster to sleep, and what it lets go of when it sleeps.

#include "sleep_mon.h"

#include <algorithm>

#include "display_effects.h"
#include "gamestate.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "zap.h"

int sleep_monst(monst *mon, int amt, int how)
{
    const permonst *ptr = mon->data;
    // A negative how skips the resistance roll, but the immunities tested before it still hold.
    if ((mon->mintrinsics & MR_SLEEP) || (ptr->mflags1 & FlMindless) ||
        ptr == &mons[PM_SUCCUBUS] || ptr == &mons[PM_INCUBUS] ||
        (how >= 0 && resist(mon, char(how), 0, 0))) {
        shieldeff(mon->mx, mon->my);
        return 0;
    }
    if (!mon->mcanmove)
        return 0;
    // Time already on the counter is added, and the sum is capped at 127: 200 turns become 127. A
    // total of zero or less means sleep without a counter.
    amt += mon->mfrozen;
    if (amt > 0) {
        mon->mcanmove = 0;
        mon->mfrozen = uint8_t(std::min(amt, 127));
    } else {
        mon->msleeping = 1;
    }
    return 1;
}

void slept_monst(monst *mon)
{
    // Nothing happens while the hero is swallowed, or when the hero's own form does the sticking.
    if (mon != u.ustuck || u.uswallow || (mon->mcanmove && !mon->msleeping) ||
        sticks(youmonst.data))
        return;
    pline(msgc_statusheal, "%s grip relaxes.", s_suffix(Monnam(mon)));
    unstuck(mon);
}
