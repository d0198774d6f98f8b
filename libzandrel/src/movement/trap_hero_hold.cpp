// The traps that hold the hero or blow the floor open: bear traps, pits and spiked pits,
// webs, and land mines.

#include "trap.h"

#include <algorithm>

#include "attrib.h"
#include "ball.h"
#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "you.h"

namespace {

// Works out what happens when the hero meets a trap that pins or blasts. Each handler first tests
// the ways out, such as being airborne or having a form the trap can't grip, and then applies the
// hold or the harm. A hold is a pair, the turns in u.utrap and the kind in u.utraptype. A steed
// may suffer in the hero's place, so its share is settled before the hero's final damage or hold.
// The land mine ends by running whatever trap its blast leaves on the square, and a file-wide flag
// keeps its steed effects from setting off a second mine.
constexpr int left_leg = 256, right_leg = 512;
// The cap lies below 255, so a capped sum still fits the uint8_t it is stored in.
constexpr int max_slowness = 150;

// Set while a land mine's steed effects run, so that a mine entered meanwhile does nothing.
// Only a guard sets it, so an unwinding game call never leaves it set.
bool recursive_mine = false;

// The destructor clears the flag outright instead of restoring an earlier value. That works
// because land_mine returns before making a guard when the flag is already set, so guards do not
// nest. Copying is deleted since a dying copy would clear the flag early.
struct recursive_mine_guard {
    recursive_mine_guard() { recursive_mine = true; }
    ~recursive_mine_guard() { recursive_mine = false; }
    recursive_mine_guard(const recursive_mine_guard &) = delete;
    recursive_mine_guard &operator=(const recursive_mine_guard &) = delete;
};

bool in_clinging_form() { return youmonst.data->mflags1 & FlCling; }


// Words the fall outside Sokoban. A mounted hero falls together with the steed when a mine's blast
// led here (TRFLAG_RECURSIVE), and otherwise leads it in.
void pit_fall_message(const trap *ttmp, int trflags)
{
    const bool spiked = ttmp->ttyp == SPIKED_PIT;
    if (trflags & TRFLAG_RECURSIVE && u.usteed)
        pline(msgc_petwarning, "You and %s fall into %s pit!", steed_name(false), a_your(ttmp));
    else if (u.usteed)
        pline(msgc_petwarning, "You lead %s into %s pit!", steed_name(true), a_your(ttmp));
    else
        pline(msgc_petwarning, "You fall into %s pit!", a_your(ttmp));
    // The ranger's line takes precedence over the pit viper and pit fiend pun, so at most one of
    // the two is printed.
    const bool ranger_locate = urole.malenum == PM_RANGER &&
                               on_level(&u.uz, &gamestate.topology.d_qlocate_level) &&
                               !ttmp->madeby_u && !ttmp->once;
    if (ranger_locate)
        pline(msgc_nonmongood, "Fortunately it has a bottom after all...");
    else if (u.umonnum == PM_PIT_VIPER || u.umonnum == PM_PIT_FIEND)
        pline(msgc_nonmongood, "How pitiful.  Isn't that the pits?");
    if (spiked) {
        constexpr const char *spikes = "on a set of sharp iron spikes";
        if (u.usteed)
            pline(msgc_petwarning, "%s lands %s!", msgupcasefirst(steed_name(true)), spikes);
        else
            pline(msgc_petwarning, "You land %s!", spikes);
    }
}

// Takes the damage of the fall, 1 to 10 on spikes and 1 to 6 without, then its side effects.
// pit_trap skips this call when the steed was affected instead.
void pit_hurts(trap *ttmp)
{
    if (ttmp->ttyp == SPIKED_PIT) {
        losehp(rnd(10), killer_msg(DIED, "fell into a pit of iron spikes"));
        if (spikes_are_poisoned(level, ttmp))
            poisoned("spikes", A_STR, killer_msg(POISONING, "a fall onto poison spikes"), 8);
    } else {
        losehp(rnd(6), killer_msg(DIED, "fell into a pit"));
    }
    // A carried ball stays as it is. One that is not carried is lifted and then laid down again
    // together with its chain, in that order.
    if (obj *ball = u.utracked[tos_ball]; ball && ball->where != OBJ_INVENT) {
        unplacebc();
        placebc();
    }
    selftouch("Falling, you", "falling into a pit while wielding");
    turnstate.vision_full_recalc = true;
    exercise(A_STR, false);
    exercise(A_DEX, false);
}

// How long a web holds a hero of the given strength (18/xx counts as 18 + xx).
int web_hold_turns(int strength)
{
    // The bands shorten as strength grows: strength 3 gives 6 to 11 turns, 10 gives 2 to 5, and 16
    // gives 1 or 2. With 18/xx counted as a sum, 18/50 is 68 and still costs one turn, while 18/51
    // is 69 and costs none.
    if (strength < 4) return 6 + rn2(6);
    if (strength < 6) return 4 + rn2(6);
    if (strength < 9) return 4 + rn2(4);
    if (strength < 12) return 2 + rn2(4);
    if (strength < 15) return 2 + rn2(2);
    if (strength < 18) return 1 + rn2(2);
    if (strength < 69) return 1;
    // Zero tells web_trap that the web tears at once and has to be removed.
    return 0;
}

// A form that flows through webs, or destroys them; whether the web was dealt with.
bool web_passes_form(trap *ttmp, bool quiet)
{
    const permonst *form = youmonst.data;
    if (!passes_through_traps(form))
        return false;
    // Tested after the way through, so an acidic form that cannot pass has already been answered
    // with false and goes on to be caught.
    const bool destroys = (form->mflags1 & FlAcid) || u.umonnum == PM_FIRE_ELEMENTAL ||
                          u.umonnum == PM_GELATINOUS_CUBE;
    if (destroys) {
        if (!quiet)
            pline(msgc_playerimmune, "You %s %s spider web!",
                  u.umonnum == PM_FIRE_ELEMENTAL ? "burn" : "dissolve", a_your(ttmp));
        // The removal happens in quiet mode too. It comes after the message because a_your still
        // reads the trap, and after a true result the caller must leave ttmp alone.
        remove_trap_here(ttmp);
    } else if (!quiet) {
        pline(msgc_playerimmune, "You flow through %s spider web.", a_your(ttmp));
    }
    return true;
}

// Each web adds 5 to 11 to the slowness already there, so webs in a row add up: 145 plus a draw of
// 9 makes 154 and is stored as 150. The message is given when no slowness was there before.
void slow_in_web()
{
    if (!youmonst.mslowed)
        pline(msgc_statusbad, "The web impedes your movement.");
    const int slowed = youmonst.mslowed + 5 + rn2(4) + rn2(4);
    youmonst.mslowed = uint8_t(std::min(slowed, max_slowness));
}

}  // namespace

// A rider leads the steed even while levitating, as the steed is tested first. The result has to
// fit between "You" and a preposition, as in web_trap and polymorph_trap.
const char *hero_strides(const char *plain)
{
    if (u.usteed)
        return msgcat("lead ", steed_name(true));
    if (hero_levitates())
        return "float";
    return locomotion(youmonst.data, plain);
}

// An airborne hero leaves before feeltrap and learns nothing. Forms the jaws cannot hold do set
// the trap off and discover it, but leave with u.utrap untouched.
void bear_trap(trap *ttmp, int)
{
    if (hero_levitates() || hero_flies())
        return;
    feeltrap(ttmp);
    if (passes_through_traps(youmonst.data)) {
        pline(msgc_playerimmune, "%s bear trap closes harmlessly through you.", A_Your(ttmp));
        return;
    }
    // Size matters just for an unmounted hero; a small rider is still held, through the steed's
    // foot.
    if (!u.usteed && youmonst.data->msize < MzMedium) {
        pline(msgc_playerimmune, "%s bear trap closes harmlessly over you.", A_Your(ttmp));
        return;
    }
    // The hold lasts 4 to 7 turns and sits on the hero even when the jaws close on the steed.
    u.utrap = uint32_t(4 + rn2(4));
    u.utraptype = UTT_BEAR_TRAP;
    if (u.usteed) {
        pline(msgc_nonmonbad, "%s bear trap closes on %s %s!", A_Your(ttmp),
              s_suffix(steed_name(false)), mbodypart(u.usteed, part_foot));
    } else {
        pline(msgc_nonmonbad, "%s bear trap closes on your %s!", A_Your(ttmp),
              body_part(part_foot));
        if (u.umonnum == PM_OWLBEAR || u.umonnum == PM_BUGBEAR)
            pline_implied(msgc_nonmonbad, "You howl in anger!");
    }
    exercise(A_DEX, false);
}

// In Sokoban neither flight, levitation nor clinging avoids the pit. Elsewhere an airborne hero
// passes unaware, and a clinging one discovers the pit without falling in.
void pit_trap(trap *ttmp, int trflags)
{
    const bool sokoban = in_sokoban(&u.uz);
    if (!sokoban && (hero_levitates() || hero_flies()))
        return;
    // Read before feeltrap, so that the clinging messages reflect what the hero knew on arrival.
    const bool was_seen = ttmp->tseen;
    feeltrap(ttmp);
    const bool spiked = ttmp->ttyp == SPIKED_PIT;
    if (!sokoban && in_clinging_form()) {
        if (was_seen) {
            pline(msgc_playerimmune, "You see %s %spit below you.", a_your(ttmp),
                  spiked ? "spiked " : "");
        } else {
            pline(msgc_youdiscover, "%s pit %sopens up under you!", A_Your(ttmp),
                  spiked ? "full of spikes " : "");
            pline_implied(msgc_youdiscover, "You don't fall in!");
        }
        return;
    }
    if (!sokoban)
        pit_fall_message(ttmp, trflags);
    else if (spiked)
        pline(msgc_petwarning, "You land on a set of sharp iron spikes!");
    // A hero who passes through walls is not held, yet still goes on to the damage below. Others
    // are held for 2 to 7 turns.
    if (!u_have_property(PASSES_WALLS, any_reason, false)) {
        u.utrap = uint32_t(2 + rn2(6));
        u.utraptype = UTT_PIT;
        turnstate.vision_full_recalc = true;
    }
    // A nonzero answer means that the steed took the effect or died of it, which spares the hero
    // the damage. The hold set above stays.
    if (u.usteed && steedintrap(ttmp, nullptr))
        return;
    pit_hurts(ttmp);
}

// With TRFLAG_NO_WEB_MESSAGE this handler's own messages are dropped and the steed gets no try at
// the web, though slow_in_web may still speak.
void web_trap(trap *ttmp, int trflags)
{
    const bool quiet = trflags & TRFLAG_NO_WEB_MESSAGE;
    feeltrap(ttmp);
    if (web_passes_form(ttmp, quiet))
        return;
    if (u.umonnum == PM_CAVE_SPIDER || u.umonnum == PM_GIANT_SPIDER) {
        if (!quiet)
            pline(msgc_playerimmune, ttmp->madeby_u ? "You take a walk on your web."
                                                     : "There is a spider web here.");
        return;
    }
    if (!quiet)
        pline(msgc_nonmonbad, "You %s into %s spider web!", hero_strides("stumble"), a_your(ttmp));
    u.utraptype = UTT_WEB;
    // The slowing comes before the hold is worked out, so it applies even when the web tears at
    // once.
    slow_in_web();
    bool steed_tried = false;
    if (u.usteed && !quiet) {
        steed_tried = true;
        monst *steed = u.usteed;
        // mintrap is given just the monster, so the steed must stand on the hero's square for this
        // web to be the one it meets.
        steed->mx = u.ux;
        steed->my = u.uy;
        if (mintrap(steed) == 0)
            return;
        // The steed's own trapped mark is cleared because the hold is kept in u.utrap for both. A
        // strong steed makes it 1 or 2 turns; with another the hero's strength decides.
        steed->mtrapped = 0;
        if (steed->data->mflags2 & FlStrong) {
            u.utrap = uint32_t(1 + rn2(2));
            return;
        }
    }
    const int turns = web_hold_turns(acurr(A_STR));
    u.utrap = uint32_t(turns);
    if (turns)
        return;
    if (!quiet && !steed_tried)
        pline(msgc_nonmongood, "You tear through %s web!", a_your(ttmp));
    remove_trap_here(ttmp);
}

// Airborne, the hero sets the mine off on one draw in three, whether it was known or not. An
// unknown mine that stays quiet goes unnoticed, while a known one is mentioned each time. On the
// ground it goes off unless a mine's steed effects are already running. Both ways share the damage
// and the aftermath at the end.
void land_mine(trap *ttmp, int trflags)
{
    if (hero_levitates() || hero_flies()) {
        const bool was_seen = ttmp->tseen;
        if (!was_seen && rn2(3))
            return;
        feeltrap(ttmp);
        pline(msgc_youdiscover, "%s %s in a pile of soil below you.",
              was_seen ? "There is" : "You discover",
              ttmp->madeby_u ? "the trigger of your mine" : "a trigger");
        if (was_seen && rn2(3))
            return;
        pline(msgc_nonmonbad, "KAABLAMM!!!  %s %s%s off!",
              (trflags & TRFLAG_FORCE_BUNGLE) ? "Your inept attempt sets" : "The air currents set",
              was_seen ? a_your(ttmp) : "it", was_seen ? " land mine" : "");
        blow_up_landmine(ttmp);
    } else {
        if (recursive_mine)
            return;
        feeltrap(ttmp);
        pline(msgc_nonmonbad, "KAABLAMM!!!  You triggered %s land mine!", a_your(ttmp));
        // The steed may die in steedintrap, so its id is kept instead of a pointer. An id with no
        // steed left afterwards means it was lost here.
        const uint32_t steed_mid = u.usteed ? u.usteed->m_id : 0;
        if (u.usteed) {
            // The guard covers the steed's effects alone; the blast and the dotrap call below run
            // with the flag clear again.
            const recursive_mine_guard guard;
            steedintrap(ttmp, nullptr);
        }
        obj *saddle = sobj_at(SADDLE, level, u.ux, u.uy);
        // The legs are drawn separately, 41 to 75 for each.
        set_wounded_legs(left_leg, 41 + rn2(35));
        set_wounded_legs(right_leg, 41 + rn2(35));
        exercise(A_DEX, false);
        blow_up_landmine(ttmp);
        if (steed_mid && !u.usteed)
            keep_saddle_with_steedcorpse(steed_mid, level->objlist, saddle);
    }
    newsym(u.ux, u.uy);
    losehp(rnd(16), killer_msg(DIED, "a land mine"));
    // The square is looked up afresh, since the blast may have changed the trap there. The fall
    // has to run before fill_pit, while there is still a pit to fall into.
    if (trap *pit = t_at(level, u.ux, u.uy)) {
        dotrap(pit, TRFLAG_RECURSIVE);
        fill_pit(level, u.ux, u.uy);
    } else {
        spoteffects(true);
    }
}
