// The door to the end of the game: the chances a dying hero still has (an amulet of life
// saving, or refusing to die in debug or explore mode), the restoration that follows, and a
// death at a monster's hands. The game-over sequence itself is in end_game_over.cpp.

#include "end.h"

#include "attrib.h"
#include "display.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "role.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"

namespace {

constexpr int32_t least_saved_nutrition = 500;
constexpr int32_t starting_nutrition = 900;
constexpr uint32_t lava_trap = 3;

bool has_life_saving() { return u_have_property(LIFESAVED, any_reason, false) != 0; }

// The amulet of life saving crumbles; true when the hero lives on.
bool saved_by_amulet(int how)
{
    pline(msgc_fatalavoid, "But wait...");
    discover_object(AMULET_OF_LIFE_SAVING, true, true, false);
    pline(msgc_fatalavoid, "Your medallion %s!",
          u_have_property(BLINDED, any_reason, false) ? "feels warm" : "begins to glow");
    if (how == CHOKING)
        pline(msgc_fatalavoid, "You vomit ...");
    pline(msgc_fatalavoid, "You feel much better!");
    pline(msgc_itemloss, "The medallion crumbles to dust!");
    if (obj *amulet = which_armor(&youmonst, os_amul))
        useup(amulet);
    adjattrib(A_CON, -1, 1);
    if (u.uhpmax < 1)
        u.uhpmax = 10;
    savelife(how);
    if (how == GENOCIDED) {
        pline(msgc_fatal_predone, "Unfortunately you are still genocided...");
        return false;
    }
    historic_event(false, true, "were saved from death by your amulet of life saving!");
    return true;
}

// Debug and explore mode ask whether to die; true when the player declined.
bool refused_to_die(int how)
{
    if (!flags.debug && !flags.explore)
        return false;
    if (yn_function("Die?", ynchars, 'n') == 'y')
        return false;
    pline(msgc_fatalavoid, "OK, so you don't %s.", how == CHOKING ? "choke" : "die");
    if (u.uhpmax < 1)
        u.uhpmax = u.ulevel * 8;
    savelife(how);
    historic_event(false, false, "were saved from death by your wizard powers!");
    return true;
}

// What a hero killed by the species rises as, or NON_PM.
int rises_as(const permonst *killer)
{
    int mndx = monsndx(killer);
    int arise = NON_PM;
    if (killer->mlet == McWraith && mndx != PM_GHOST && mndx != PM_SHADE)
        arise = PM_WRAITH;
    else if (killer->mlet == McMummy && urace.mummynum != NON_PM)
        arise = urace.mummynum;
    else if (killer->mlet == McVampire && urace.malenum == PM_HUMAN)
        arise = PM_VAMPIRE;
    else if (mndx == PM_GHOUL)
        arise = PM_GHOUL;
    if (arise != NON_PM && (mvitals[arise].mvflags & MV_GENOCIDED))
        return NON_PM;
    return arise;
}

}  // namespace

void done(int how, const char *killer)
{
    if (how == TRICKED) {
        if (flags.debug) {
            pline(msgc_debug, "You are a very tricky wizard, it seems.");
            return;
        }
    } else if (how < TRICKED) {
        u.umortality++;
        if (has_life_saving() && saved_by_amulet(how))
            return;
        if (refused_to_die(how))
            return;
    }
    done_noreturn(how, killer);
}

void savelife(int how)
{
    u.uswldtim = 0;
    turnstate.force_more_pending_until_done = 0;
    u.uhp = u.uhpmax;
    // A death in another form was a death of that form too: it lives on whole, not at the
    // hit points that killed it, which would end it again at its next turn.
    if (hero_is_polymorphed() && u.mh < 1)
        u.mh = u.mhmax;
    if (u.uhunger < least_saved_nutrition || how == CHOKING) {
        u.uhunger = how == CHOKING ? starting_nutrition : least_saved_nutrition;
        u.uhs = 1;  // both amounts are "not hungry"
    }
    if ((u.uintrinsic[SICK] & intrinsic_timeout_mask) == 1)
        make_sick(0, nullptr, false, 0);
    pline(msgc_fatalavoid, "You survived that attempt on your life.");
    cancel_helplessness(hm_all, "");
    if (u.utrap && u.utraptype == lava_trap)
        u.utrap = 0;
    u.ugrave_arise = NON_PM;
    u.uintrinsic[UNCHANGING] = 0;
    doredraw();
}

void done_in_by(const monst *killer_mon, const char *override_text)
{
    pline(msgc_fatal_predone, "You die...");
    const permonst *species = killer_mon->data;
    u.ugrave_arise = rises_as(species);
    int mndx = monsndx(species);
    int how = mndx == PM_COCKATRICE || mndx == PM_CHICKATRICE ? STONING : DIED;
    done(how, override_text ? override_text : killer_msg_mon(how, killer_mon));
}
