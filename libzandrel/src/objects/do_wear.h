#pragma once
// Putting equipment on and taking it off: the wear and take-off checks, the per-slot wishes
// and the heartbeat that carries them out one progress point per turn, the commands "wear",
// "takeoff" and "equip", the effects of an item entering or leaving a slot, and the ways
// armour and rings are lost.

#include <cstdarg>

#include "messagechannel.h"
#include "obj_types.h"
#include "prop.h"
#include "zandrel_types.h"

struct monst;
struct permonst;

// How a slot change is announced.
enum equipmsg : int {
    em_silent = 0,
    em_voluntary = 1,  // the hero does it
    em_magicheal = 2,  // the item falls off by magic
};

// ---- Checks (do_wear_checks.cpp)
// Prints the formatted line on the channel: the texts of checks and effects that are told
// or kept quiet by the caller's switches come through here.
void pline_va(msg_channel msgc, const char *fmt, va_list args);
// The name of an equipment slot (0..13) in messages: "suit", "cloak", ...
const char *equip_slot_name(objslot slot);
// Whether the hero's form is smaller than huge (two-handed weapons take both hands).
bool form_needs_both_hands();
// The channel of a refusal: failcurse for a real attempt, cancelled for a told check,
// muted for a silent one.
msg_channel check_channel(bool noisy, bool spoil);
// Whether the object can be put on now; *mask receives the slot bits it may go to.
bool canwearobj(obj *otmp, int32_t *mask, bool noisy, bool spoil, bool cblock);
// The same for one slot; the weapon slots use the wielding checks.
bool canwearobjon(obj *otmp, objslot slot, bool noisy, bool spoil, bool cblock);
bool canunwearobj(obj *otmp, bool noisy, bool spoil, bool cblock);

// ---- The plan (do_wear_plan.cpp)
// Records the wish that slot hold otmp (null: empty it) and runs the process; 1 when time
// passed.
int equip_in_slot(obj *otmp, objslot slot, bool keep_swapwep);
// One turn of the process: 2 more turns needed, 1 finished after time, 0 without time.
int equip_heartbeat();
// Whether any slot has a wish.
bool equip_plan_pending();
// The wish and the stored progress of a slot.
obj *&equip_wish(objslot slot);
int32_t &equip_progress(objslot slot);
// Sets a slot's wish, resetting its progress when the wish changes.
void set_equip_wish(objslot slot, obj *target);

// ---- Commands (do_wear_cmd.cpp)
int dowear(const zd_cmd_arg *arg);
int dounequip(const zd_cmd_arg *arg);
int doequip(const zd_cmd_arg *arg);

// ---- Slot changes and their effects (do_wear_effects.cpp)
// Puts otmp into slot (null or &zeroobj: empties it) with its effects; true when the
// object left the hero's pack in the process (used up, burnt up in lava, or dropped as the
// hero crawled out of water), so that the caller must not touch it again.
bool setequip(objslot slot, obj *otmp, equipmsg msgtype);
// Empties the worn slot (0..10) the object fills, silently; true as for setequip.
bool setunequip(obj *otmp);
// The slot whose single bit equals the mask's slot bits; panics otherwise.
objslot objslot_from_mask(int32_t wearmask);
// At game start: the effects of the armour already worn, silently.
void set_wear();
// The attribute bonuses of the worn gauntlets of dexterity or helmet change by delta.
void adj_abon(obj *otmp, int delta);

// ---- Losing armour and rings (do_wear_loss.cpp)
// Slippery fingers: rings and weapons slip off.
void glibr();
// Destroys a worn piece of armour (atmp, or the first that can go); 1 when one went.
int destroy_arm(obj *atmp);
// A random piece of the victim's worn armour, or null.
obj *some_armor(monst *victim);
// What keeps the ring of type otyp on the hand, or null.
obj *stuck_ring(obj *ring, int otyp);
// The worn amulet of unchanging, or null.
obj *unchanger();
