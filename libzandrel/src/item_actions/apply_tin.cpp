// The tinning kit: a corpse from the floor or the pack becomes a home-made tin.

#include "apply.h"

#include "eat.h"
#include "gamestate.h"
#include "invent.h"
#include "messages.h"
#include "mkobj.h"
#include "mondata.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "revive.h"
#include "rng.h"
#include "shk.h"
#include "trap.h"
#include "worn.h"

namespace {

bool is_cockatrice(int pm) { return pm == PM_COCKATRICE || pm == PM_CHICKATRICE; }

bool is_rider(int pm) { return pm == PM_DEATH || pm == PM_PESTILENCE || pm == PM_FAMINE; }

// Handling a cockatrice corpse bare-handed; the hero may live on (lifesaving, polymorph).
void tin_bare_handed(const obj *corpse)
{
    const char *species = an(mons[corpse->corpsenm].mname);
    if (poly_when_stoned(youmonst.data))
        pline(msgc_consequence, "You tin %s without wearing gloves.", species);
    else
        pline(msgc_badidea, "Tinning %s without wearing gloves is a fatal mistake...", species);
    instapetrify(msgprintf("trying to tin %s without gloves", species));
}

// The corpse is read for shop ownership before it is consumed. A carried one is judged by its
// unpaid flag, one on the floor by the shop square and no_charge. One corpse is taken from a floor
// stack.
void use_up_corpse(obj *corpse)
{
    if (corpse->where == OBJ_INVENT) {
        if (corpse->unpaid)
            verbalize(msgc_unpaid, "You tin it, you bought it!");
        useup(corpse);
        return;
    }
    if (costly_spot(corpse->ox, corpse->oy) && !corpse->no_charge)
        verbalize(msgc_unpaid, "You tin it, you bought it!");
    useupf(corpse, 1);
}

}  // namespace

int use_tinning_kit(obj *kit)
{
    if (kit->spe <= 0) {
        pline(kit->known ? msgc_cancelled1 : msgc_failcurse, "You seem to be out of tins.");
        kit->known = 1;
        return 1;
    }
    obj *corpse = floorfood("tin", nullptr);
    if (!corpse)
        return 0;
    if (corpse->oeaten) {
        pline(msgc_cancelled, "You cannot tin something which is partly eaten.");
        return 0;
    }
    const int pm = corpse->corpsenm;
    // Gloves or stone resistance from any source avoid the danger. If the hero survives
    // tin_bare_handed, control returns here and the tinning goes on.
    if (is_cockatrice(pm) && !u_have_property(STONE_RES, any_reason, false) &&
        !which_armor(&youmonst, os_armg))
        tin_bare_handed(corpse);
    // A Rider comes back to life instead of being tinned. The turn is used, but no charge is spent
    // because the kit is not touched until further down.
    if (is_rider(pm)) {
        revive_corpse(corpse);
        verbalize(msgc_badidea, "Yes...  But War does not preserve its enemies...");
        return 1;
    }
    if (mons[pm].cnutrit == 0) {
        pline(msgc_cancelled, "That's too insubstantial to tin.");
        return 0;
    }
    // The charge goes only after the refusals above, so a cancelled attempt costs none. It is not
    // given back if the tin can't be made.
    kit->spe--;
    obj *tin = mksobj(level, TIN, false, false, rng_main);
    if (!tin) {
        impossible("Tinning failed.");
        return 1;
    }
    tin->corpsenm = pm;
    tin->cursed = kit->cursed;
    tin->blessed = kit->blessed;
    tin->spe = -1;
    tin->known = 1;
    // Weighed again now that the contents are set, since mksobj didn't know the species.
    tin->owt = weight(tin);
    use_up_corpse(corpse);
    hold_another_object(tin, "You make, but cannot pick up, %s.", doname(tin), nullptr);
    return 1;
}
