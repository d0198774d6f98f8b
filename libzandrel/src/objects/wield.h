#pragma once
// Wielding: the hero's three weapon slots (wielded, alternate, quiver), the checks for
// wielding and readying, the act of wielding, the weapon commands, the silent setters and
// loss handlers the rest of the engine uses, welded weapons and enchanting the weapon.

#include "messagechannel.h"
#include "obj_types.h"
#include "zandrel_types.h"

struct monst;

// ---- Silent setters (wield.cpp): the object (or null) goes into the slot, list refreshed.
void setuwep(obj *otmp);
void setuqwep(obj *otmp);
void setuswapwep(obj *otmp);

// Readiness bits of canreadyobj.
inline constexpr int ready_at_all = 1;
inline constexpr int ready_quiver = 2;
inline constexpr int ready_alternate = 4;
// The readiness bits of the object (7 for nothing); 0 when it is worn or wielded.
int canreadyobj(obj *wep, bool noisy, bool spoil, bool cblock);
// 0 cannot be wielded, 1 can (not a proper weapon), 2 a proper weapon or bare hands.
int canwieldobj(obj *wep, bool noisy, bool spoil, bool cblock);
// Wields the object (null or &zeroobj: bare hands); 1 when time passed.
int ready_weapon(obj *wep);

// ---- Losing weapons (wield.cpp)
void uwepgone();
void uswapwepgone();
void uqwepgone();
// The object leaves whichever of the three weapon slots it fills, silently.
void unwield_silently(obj *otmp);
// All three weapon slots are emptied and two-weapon combat ends.
void unwield_weapons_silently();
// The alternate weapon slips from the hero's hands and is dropped.
void drop_uswapwep();
// Two-weapon combat ends with a message while it was active.
void untwoweapon();

// ---- Welding (wield.cpp)
// The hero's wielded weapon is cursed and weldable; the curse becomes known.
bool welded(obj *otmp);
// The same test for a monster's wielded weapon, without side effects.
bool mwelded(const monst *mon, const obj *otmp);
// "Your <weapon> is welded to your hand!" on the channel.
void weldmsg(msg_channel msgc, obj *otmp);
// Whether the object can weld itself to a hand when cursed.
bool is_weldable(const obj *otmp);
// A two-handed weapon or weapon-tool.
bool is_bimanual(const obj *otmp);
// "sword", "axe" (battle-axe only with axe_word) or "weapon", for the refusal texts.
const char *weapon_word(const obj *otmp, bool axe_word);

// ---- Commands and actions (wield_cmd.cpp)
int dowield(const zd_cmd_arg *arg);
int doswapweapon(const zd_cmd_arg *arg);
int dowieldquiver(const zd_cmd_arg *arg);
int dotwoweapon(const zd_cmd_arg *arg);
// Wields a tool an action needs. 1 wielded without time, 0 not wielded; with time 7 (the
// equipment occupation goes on), 3 (wielded) or 2 (refused).
int wield_tool(obj *otmp, const char *occ_txt, int occupation);
// Whether two-weapon combat is possible now; the refusal is told.
bool can_twoweapon();
// Enchants the wielded weapon by amount (otmp: the source, null for none); 1 when it worked.
int chwepon(obj *otmp, int amount);
