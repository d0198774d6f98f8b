// Petrification by touch: the hero or a monster turning to stone at once, and the touch of
// a wielded cockatrice corpse when its wielder falls.

#include "trap.h"

#include "combat_msg.h"
#include "end.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "trap_internal.h"
#include "vision.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worn.h"

namespace {

bool petrifying_corpse(const obj *o)
{
    // The null test comes first because callers pass whatever is in the hand, and that may be
    // nothing.
    return o && o->otyp == CORPSE &&
           (o->corpsenm == PM_COCKATRICE || o->corpsenm == PM_CHICKATRICE);
}

bool monster_resists_stone(const monst *mon) { return mon->mintrinsics & MR_STONE; }

bool wears_gloves(const monst *mon) { return which_armor(mon, os_armg) != nullptr; }

// One wielded corpse of the hero touches the hero; whether the hero let go of it.
bool touch_own_corpse(obj *corpse, const char *arg, const char *deathtype)
{
    if (!petrifying_corpse(corpse) || hero_has(STONE_RES))
        return false;
    const char *species = mons[corpse->corpsenm].mname;
    pline(msgc_fatal_predone, "%s touch the %s corpse.", arg, species);
    instapetrify(killer_msg(STONING, msgprintf("%s %s corpse", deathtype, an(species))));
    // instapetrify can return with the hero alive, so resistance is asked again: a new form that
    // resists keeps its grip. Gloves don't prevent the touch, they only keep the corpse in hand.
    return !hero_has(STONE_RES) && !wears_gloves(&youmonst) && !hero_hallucinates();
}

}  // namespace

void instapetrify(const char *killer)
{
    if (hero_has(STONE_RES))
        return;
    if (hero_hallucinates()) {
        pline(msgc_playerimmune, "You are already stoned.");
        return;
    }
    // A form that can turn into a stone golem survives this way; if polymon fails, the hero goes
    // on to die below.
    if (poly_when_stoned(youmonst.data) && polymon(PM_STONE_GOLEM, true))
        return;
    pline(msgc_fatal_predone, "You turn to stone...");
    // done returns when the hero's life is saved, so callers must be ready to carry on.
    done(STONING, killer);
}

void minstapetrify(monst *mon, bool by_hero)
{
    if (monster_resists_stone(mon))
        return;
    // The monster lives on in its new form, which is why mselftouch checks for death afterwards.
    if (poly_when_stoned(mon->data)) {
        mon_to_stone(mon);
        return;
    }
    mon_adjust_speed(mon, -3, nullptr);
    if (cansee(mon->mx, mon->my))
        pline(combat_msgc(by_hero ? &youmonst : nullptr, mon, cr_kill), "%s turns to stone.",
              Monnam(mon));
    if (by_hero) {
        // The flag has to be up before xkilled handles the death as the hero's kill.
        stoned = true;
        xkilled(mon, 0);
    } else {
        monstone(mon);
    }
}

void selftouch(const char *arg, const char *deathtype)
{
    if (touch_own_corpse(which_armor(&youmonst, os_wep), arg, deathtype))
        uwepgone();
    // The second weapon counts only while fighting with two. Resistance is tested afresh, so a
    // hero changed by the first corpse may be spared the second.
    if (u.twoweap && touch_own_corpse(which_armor(&youmonst, os_swapwep), arg, deathtype))
        uswapwepgone();
}

void mselftouch(monst *mon, const char *arg, bool by_hero)
{
    obj *weapon = mon->mw;
    if (!petrifying_corpse(weapon) || monster_resists_stone(mon))
        return;
    // With arg "Falling, " the line opens "Falling, the newt touches"; with null it opens "The
    // newt touches".
    if (cansee(mon->mx, mon->my))
        pline(combat_msgc(by_hero ? &youmonst : nullptr, mon, cr_kill0), "%s%s touches the %s corpse.",
              arg ? arg : "", arg ? mon_nam(mon) : Monnam(mon), mons[weapon->corpsenm].mname);
    minstapetrify(mon, by_hero);
    // A dead monster's weapon is left alone here; a survivor drops the corpse only if it is still
    // bare-handed and unresisting.
    if (!mon->deadmonster && !wears_gloves(mon) && !monster_resists_stone(mon))
        mwepgone(mon);
}
