// The Wizard of Zaduzi after the Amulet: the Amulet betraying itself, his double, and what a
// hero who killed him must live with until he returns.

#include "wizard.h"

#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "makemon.h"
#include "mathutil.h"
#include "messages.h"
#include "migrate.h"
#include "mon_ability.h"
#include "mon_goal.h"
#include "mon_react.h"
#include "nasty.h"
#include "obj_location.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "prop_internal.h"
#include "rng.h"
#include "sit.h"
#include "trap.h"
#include "worn.h"

#include <algorithm>
#include <iterator>

namespace {

// The shapes the Wizard's double hides in.
constexpr int wizapp[] = {
    PM_HUMAN,  PM_WATER_DEMON, PM_VAMPIRE,    PM_RED_DRAGON,   PM_TROLL,         PM_UMBER_HULK,
    PM_XORN,   PM_XAN,         PM_COCKATRICE, PM_FLOATING_EYE, PM_GUARDIAN_NAGA, PM_TRAPPER,
};
static_assert(std::size(wizapp) == 12);

// The Amulet the hero has on or in hand, or null.
const obj *amulet_in_use()
{
    for (objslot slot : {os_amul, os_wep})
        if (const obj *o = which_armor(&youmonst, slot); o && o->otyp == AMULET_OF_ZADUZI)
            return o;
    return nullptr;
}

// The Amulet warms as the hero nears the level's magic portal.
void feel_portal(const obj *amulet)
{
    for (const trap *t = level->lev_traps; t; t = t->ntrap) {
        if (t->ttyp != MAGIC_PORTAL)
            continue;
        const int d = dist2(u.ux, u.uy, t->tx, t->ty);
        if (d < 10)
            pline(msgc_hint, "%s hot!", Tobjnam(amulet, "feel"));
        else if (d <= 64)
            pline(msgc_hint, "%s very warm.", Tobjnam(amulet, "feel"));
        else if (d <= 144)
            pline(msgc_hint, "%s warm.", Tobjnam(amulet, "feel"));
        return;
    }
}

// A Wizard who left the level and may return now, taken off the migrating list; or null.
monst *returning_wizard()
{
    for (monst **link = &migrating_mons; monst *wiz = *link; link = &wiz->nmon) {
        if (!wiz->iswiz || mon_has_amulet(wiz))
            continue;
        const int64_t elapsed = int64_t(moves) - int64_t(wiz->mlstmv);
        if (elapsed <= 0)
            continue;
        mon_catchup_elapsed_time(wiz, int32_t(std::min<int64_t>(elapsed, INT32_MAX)));
        if (wiz->msleeping && rn2(int(std::min<int64_t>(elapsed, 32766)) / 50 + 1))
            wiz->msleeping = 0;
        if (wiz->mfrozen == 1) {
            wiz->mfrozen = 0;
            wiz->mcanmove = 1;
        }
        if (wiz->mcanmove && !wiz->msleeping) {
            *link = wiz->nmon;
            return wiz;
        }
    }
    return nullptr;
}

}  // namespace

void amulet()
{
    if (const obj *amu = amulet_in_use(); amu && rn2(15) == 0)
        feel_portal(amu);
    if (!flags.no_of_wizards)
        return;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || !mon->iswiz || !mon->msleeping || rn2(40))
            continue;
        mon->msleeping = 0;
        if (dist2(u.ux, u.uy, mon->mx, mon->my) > 2)
            pline(msgc_levelwarning,
                  "You get the creepy feeling that somebody noticed you taking the Amulet.");
        return;
    }
}

void intervene()
{
    const bool astral = on_level(&u.uz, &gamestate.topology.d_astral_level);
    const int which = astral ? 1 + rn2_on_rng(4, rng_intervention) : rn2_on_rng(6, rng_intervention);
    switch (which) {
    case 0:
    case 1:
        pline(msgc_levelsound, "You feel vaguely nervous.");
        break;
    case 2:
        if (!hero_blind())
            pline(msgc_itemloss, "You notice a %s glow surrounding you.", hcolor("black"));
        rndcurse();
        break;
    case 3:
        aggravate();
        break;
    case 4:
        nasty(nullptr);
        break;
    case 5:
        resurrect();
        break;
    }
}

void resurrect()
{
    monst *wiz;
    const char *verb;
    if (!flags.no_of_wizards) {
        wiz = makemon(&mons[PM_WIZARD_OF_ZADUZI], level, u.ux, u.uy, MKMON_NO_WAIT);
        if (!wiz)
            return;
        verb = "kill";
    } else {
        wiz = returning_wizard();
        if (!wiz)
            return;
        mon_arrive(wiz, true);
        // An arrival with the hero may take the hero's own square, which only a change of
        // level sorts out; here nobody else would.
        if (wiz->mx == u.ux && wiz->my == u.uy)
            mnexto(wiz);
        verb = "elude";
    }
    wiz->msleeping = 0;
    msethostility(wiz, true, true);
    pline(msgc_npcvoice, "A voice booms out...");
    verbalize(msgc_npcanger, "So thou thought thou couldst %s me, fool.", verb);
}

void wizdead()
{
    if (flags.no_of_wizards)
        flags.no_of_wizards--;
    if (!u.uevent.udemigod) {
        u.uevent.udemigod = 1;
        u.udg_cnt = uint32_t(50 + rn2(250));
    }
}

void clonewiz()
{
    monst *double_ = makemon(&mons[PM_WIZARD_OF_ZADUZI], level, u.ux, u.uy, 0);
    if (!double_)
        return;
    double_->msleeping = 0;
    msethostility(double_, true, false);
    if (!u_carries_amulet() && rn2(2))
        mongets(double_, FAKE_AMULET_OF_ZADUZI, rng_main);
    double_->m_ap_type = M_AP_MONSTER;
    double_->mappearance = uint32_t(wizapp[rn2(int(std::size(wizapp)))]);
    newsym(double_->mx, double_->my);
}
