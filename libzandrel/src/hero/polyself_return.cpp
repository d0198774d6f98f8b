// The hero's return to the own form: when the monster form runs out or is
// killed, and the steps every way back shares.

#include "polyself.h"

#include "display.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "permonst.h"
#include "polyself_internal.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "spell.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "wield.h"
#include "you.h"

namespace {

// Brings the hero back from a monster form to the own one. rehumanize first settles whether the
// hero dies instead, then hands over to polyman, which snapshots the old form, restores the stored
// own-form values, rebuilds the form with set_uasmon and only then adjusts what depends on it. The
// order matters: the late steps compare the snapshot with the finished new form.
bool own_species_genocided()
{
    for (int mndx :
         {int(urole.malenum), int(urole.femalenum), int(urace.malenum), int(urace.femalenum)})
        if (mndx != NON_PM && (mvitals[mndx].mvflags & MV_GENOCIDED))
            return true;
    return false;
}

}  // namespace

void polyman(const char *fmt, const char *arg)
{
    using namespace polyself_detail;
    // Both snapshots must come before u.umonnum changes, since afterwards the old form can no
    // longer be asked.
    const old_form before = remember_form();
    const int old_mndx = u.umonnum;
    if (polymorphed()) {
        u.umonnum = u.umonster;
        u.acurr = u.macurr;
        u.amax = u.mamax;
        u.ufemale = u.mfemale;
    }
    set_uasmon();
    follow_form_light(old_mndx);
    u.mh = u.mhmax = 0;
    u.uundetected = 0;
    u.mtimedone = 0;
    if (before.held_sticky)
        uunstick();
    cancel_mimicking(nullptr);
    newsym(u.ux, u.uy);

    if (own_species_genocided()) {
        pline(msgc_fatal_predone, "As you return to %s form, you die!", urace.adj);
        done(GENOCIDED, delayed_killer(GENOCIDED));
    } else {
        pline(msgc_statusend, fmt, arg);
    }

    // Fighting with two weapons needs a form whose second attack, mattk[1], is also a weapon
    // attack.
    if (u.twoweap && youmonst.data->mattk[1].aatyp != AtWeapon)
        untwoweapon();
    // Gives u.utrap a fresh value of 2 to 7 for a hero in a pit who could phase until now.
    if (u.utraptype == UTT_PIT && before.had_phasing)
        u.utrap = rn2_on_rng(6, rng_main) + 2;
    see_again_if_cured(before);
    if (!hero_has(LEVITATION) && !u.ustuck &&
        (is_pool(level, u.ux, u.uy) || is_lava(level, u.ux, u.uy)))
        spoteffects(true);
    // The own form sees with its own senses again.
    turnstate.vision_full_recalc = true;
    show_new_form(before);
    update_supernatural_abilities();
    touch_wielded_corpse();
}

void rehumanize(int how, const char *killer)
{
    using namespace polyself_detail;
    // At zero or less the form was killed rather than timed out. An unchanging hero dies with it;
    // if done returns, the change goes on.
    if (u.mh <= 0) {
        if (!killer)
            impossible("Monster HP dropped to 0 without a check for death");
        if (hero_has(UNCHANGING))
            done(how, killer);
    }
    turnstate.force_more_pending_until_done = false;
    polyman("You return to %s form!", urace.adj);
    // u.uhp belongs to the own form, so it is judged only once polyman has brought that form back.
    if (u.uhp <= 0) {
        pline(msgc_fatal, "Your old form was not healthy enough to survive.");
        done(DIED,
             killer_msg(DIED, msgcat_many("reverting to unhealthy ", urace.adj, " form", nullptr)));
    }
    action_interrupted();
    encumber_msg();
}
