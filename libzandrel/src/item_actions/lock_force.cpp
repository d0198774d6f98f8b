// Forcing the lock of a box with the wielded weapon: prying with a blade (which may snap) or
// bashing (which may smash the box and what it holds), and the shop's bill for the damage.

#include "lock.h"

#include <algorithm>

#include "attrib.h"
#include "engrave.h"
#include "invent.h"
#include "level.h"
#include "lock_internal.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_react.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "potion.h"
#include "rng.h"
#include "shk.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "weapon.h"
#include "worn.h"
#include "zap.h"

namespace {

// Compared with the progress counter before it is raised, so calls that see 0 to 49 still get
// their roll and the one that sees 50 gives up.
constexpr int give_up_after = 50;

// Null means bare hands. Only code that runs after uwep_can_force has agreed may use the result
// unchecked.
obj *wielded() { return which_armor(&youmonst, os_wep); }

// A blade pries the lock open; everything else bashes it.
bool wielding_blade()
{
    // This is a range test on skill numbers, so it relies on the blade skills lying together
    // between P_DAGGER and P_SABER. Bare hands count as no blade.
    const obj *wep = wielded();
    return wep && objects[wep->otyp].oc_subtyp >= P_DAGGER &&
           objects[wep->otyp].oc_subtyp <= P_SABER;
}

// What is left of a smashed object, by what it is made of.
const char *destruction_verb(const obj *o)
{
    switch (objects[o->otyp].oc_material) {
    case MAT_WAX: return "is crushed";
    case MAT_ORGANIC: return "is pulped";
    case MAT_FLESH: return "is mashed";
    case MAT_PAPER: return "is torn to shreds";
    case MAT_WOODEN: return "splinters to fragments";
    case MAT_GLASS: return "shatters";
    default: return "is destroyed";
    }
}

// The keeper who pays for what the hero breaks here: only on a costly square of a shop.
monst *charging_keeper()
{
    // An empty u.ushops means the hero is in no shop; otherwise its first character is the room
    // handed to shop_keeper.
    if (!*u.ushops || !costly_spot(u.ux, u.uy))
        return nullptr;
    return shop_keeper(level, *u.ushops);
}

// One content object of a smashed box breaks; its value joins the loss.
void smash_content(obj *o, monst *keeper, int32_t *loss)
{
    if (o->oclass == OCLASS_POTION) {
        pline(msgc_itemloss, "You %s %s shatter!", lock_hero_blind() ? "hear" : "see",
              an(bottlename()));
        if (!(youmonst.data->mflags1 & FlBreathless) || !(youmonst.data->mflags1 & FlNoEyes))
            potionbreathe(o);
    } else {
        // One unit breaks at a time, so the name is made singular even when o is a stack.
        pline(msgc_itemloss, "%s %s!", an(singular(o, xname)), destruction_verb(o));
    }
    // The loss grows only when there is a keeper to collect it. The value is taken while the
    // object still exists, since destroy_box may free it right after this call.
    if (keeper)
        *loss += stolen_value(o, u.ux, u.uy, keeper->mpeaceful, true);
}

// The box is smashed to pieces; some of its contents with it, the rest fall out.
void destroy_box(obj *box, monst *keeper)
{
    pline(msgc_substitute, "In fact, you've totally destroyed %s.", the(xname(box)));
    int32_t loss = 0;
    // Each pass takes the head of the contents and unlinks it, which is what moves the loop on. An
    // object must be off this chain before it is freed or placed on the floor.
    while (obj *o = box->cobj) {
        obj_extract_self(o);
        // A potion stack is hit without a roll; anything else is hit one time in three.
        if (o->oclass == OCLASS_POTION || !rn2(3)) {
            smash_content(o, keeper, &loss);
            // Only one unit of a stack is lost: a single object is freed and skipped, while a
            // stack of 4 goes on as 3 and lands on the floor.
            if (o->quan == 1) {
                obfree(o, nullptr);
                continue;
            }
            o->quan--;
            // The weight depends on the quantity, so it is worked out again before the rest is
            // placed.
            o->owt = uint32_t(weight(o));
        }
        place_object(o, level, u.ux, u.uy);
        stackobj(o);
    }
    if (keeper) {
        // The box itself joins the bill here because it no longer exists after delobj below.
        loss += stolen_value(box, u.ux, u.uy, keeper->mpeaceful, true);
        if (loss)
            pline(msgc_unpaid, "You owe %ld %s for objects destroyed.", long(loss),
                  currency(loss));
    }
    delobj(box);
}

// The blade may snap while prying; true when it did and the attempt is over.
bool blade_snaps(obj *wep)
{
    // The worse of the two kinds of erosion counts; they do not add up.
    const int erosion = std::max<int>(wep->oeroded, wep->oeroded2);
    // An uneroded +0 blade passes this roll on 993 to 999, 7 times in 1000; with erosion 3 the
    // bound falls to 962 and it is 37 in 1000. Enchantment shrinks the roll: at +7 the highest
    // result is 992, so an uneroded blade cannot snap. A cursed blade does not snap either.
    if (rn2(1000 - wep->spe) <= 992 - 10 * erosion || wep->cursed || obj_resists(wep, 0, 99))
        return false;
    pline(msgc_substitute, "%sour %s broke!", wep->quan > 1 ? "One of y" : "Y", xname(wep));
    // The message above names the weapon, so it has to come before the weapon is used up.
    useup(wep);
    pline_implied(msgc_failcurse, "You can't exactly force that lock now.");
    exercise(A_DEX, true);
    return true;
}

// Ends a successful attempt. A bashed box may not outlive this call, so the caller must not touch
// it afterwards and has to clear the tracked pointer.
void forced_open(obj *box, bool blade)
{
    pline(msgc_actionok, "You succeed in forcing the lock.");
    box->olocked = 0;
    // A forced lock is both unlocked and broken; doforce later turns such a box away as already
    // broken.
    box->obroken = 1;
    monst *keeper = charging_keeper();
    // Prying never smashes the box; bashing does so one time in three. In that case destroy_box
    // does the billing, so the keeper's line below is kept for a box that survives.
    if (!blade && !rn2(3)) {
        destroy_box(box, keeper);
    } else if (keeper) {
        verbalize(msgc_unpaid, "You damage it, you bought it!");
        bill_dummy_object(box);
    }
    exercise(blade ? A_DEX : A_STR, true);
}

}  // namespace

// Checked when forcing starts and again on each turn of it, since the weapon may change in
// between. It prints its own refusal, so callers simply stop.
bool uwep_can_force()
{
    const obj *wep = wielded();
    const bool weapon_like = wep && (wep->oclass == OCLASS_WEAPON || wep->oclass == OCLASS_LARGE_STONE ||
                                     is_weptool(wep));
    // The skill number is trusted only together with weapon_like, because other classes of object
    // may use the same field differently. Bare hands get 0 and fail on weapon_like.
    const int skill = wep ? objects[wep->otyp].oc_subtyp : 0;
    if (weapon_like && skill >= P_DAGGER && skill <= P_LANCE && wep->otyp != FLAIL &&
        wep->otyp != AKLYS && wep->otyp != RUBBER_HOSE)
        return true;
    pline(msgc_cancelled, "You can't force anything without a %sweapon.", wep ? "proper " : "");
    return false;
}

// One turn of the occupation: 1 asks for another turn, 0 ends it. Every path that returns 0 clears
// the tracked box first, so no stale pointer or count is left for the next attempt.
int forcelock()
{
    obj *box = u.utracked[tos_lock];
    // The slot is shared with lock picking, where &zeroobj stands for a door, and a door cannot be
    // forced here. The weapon test comes last because it prints a message.
    if (!box || box == &zeroobj || !obj_with_u(box) || !uwep_can_force()) {
        reset_lock_action();
        return 0;
    }
    const bool blade = wielding_blade();
    if (u.uoccupation_progress[tos_lock]++ >= give_up_after || lock_hero_handless()) {
        pline(msgc_failrandom, "You give up your attempt to force the lock.");
        if (!lock_hero_handless())
            exercise(blade ? A_DEX : A_STR, true);
        reset_lock_action();
        return 0;
    }
    obj *wep = wielded();
    // Bashing makes noise on every turn, while prying is quiet but risks the blade before the
    // success roll is made.
    if (!blade)
        wake_nearby(false);
    else if (blade_snaps(wep)) {
        reset_lock_action();
        return 0;
    }
    // The chance per turn is twice oc_wldam in percent: a value of 8 gives 16 in 100, and 50 or
    // more succeeds at once.
    if (rn2(100) >= 2 * objects[wep->otyp].oc_wldam)
        return 1;
    forced_open(box, blade);
    reset_lock_action();
    return 0;
}

int doforce(const zd_cmd_arg *)
{
    if (u.uswallow) {
        pline(msgc_cancelled, "You can't force anything from inside here.");
        return 0;
    }
    if (!uwep_can_force())
        return 0;
    if (!can_reach_floor()) {
        pline(msgc_cancelled, "You can't reach the %s.", surface(u.ux, u.uy));
        return 0;
    }
    const obj *tracked = u.utracked[tos_lock];
    // An earlier attempt goes on with its count kept. Whether the box is still with the hero is
    // not asked here; forcelock checks it on its first turn.
    if (tracked && tracked != &zeroobj && u.uoccupation_progress[tos_lock]) {
        if (turnstate.continue_message)
            pline(msgc_occstart, "You resume your attempt to force the lock.");
        one_occupation_turn(forcelock, "forcing the lock", occ_lock);
        return 1;
    }
    // Clears the old target and its count, so the new attempt below starts from 0 even though only
    // the box is set there.
    reset_lock_action();
    obj *chosen = nullptr;
    for (obj *o = level->objects[u.ux][u.uy]; o && !chosen; o = o->nexthere) {
        if (!is_lock_box(o))
            continue;
        // Such a box is reported and passed over, so a locked one further down the pile can still
        // be offered.
        if (!o->olocked || o->obroken) {
            pline(msgc_cancelled, "There is %s here, but its lock is already %s.", doname(o),
                  o->obroken ? "broken" : "unlocked");
            continue;
        }
        const char answer = ask_about_box(o, ", force its lock?");
        // Quitting ends the search without the closing message; answering no moves on to the next
        // box.
        if (answer == 'q')
            return 0;
        if (answer == 'n')
            continue;
        if (wielding_blade())
            pline(msgc_occstart, "You force your %s into a crack and pry.", xname(wielded()));
        else
            pline(msgc_occstart, "You start bashing it with your %s.", xname(wielded()));
        chosen = o;
    }
    if (!chosen) {
        pline(msgc_cancelled, "You decide not to force the issue.");
        return 0;
    }
    // The box must be stored before the occupation starts, since forcelock takes no argument and
    // reads it from here.
    u.utracked[tos_lock] = chosen;
    one_occupation_turn(forcelock, "forcing the lock", occ_lock);
    return 1;
}
