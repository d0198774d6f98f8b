#pragma once
// The hero's throwing: the throw and fire commands with their volleys and quiver, the flight
// of one thrown object, its hits on monsters, breakage, and hurtling along straight lines.

#include <cstdint>

#include "dungeon.h"
#include "zandrel_types.h"

struct monst;
struct obj;

// The volley in progress (the hero's or a monster's); all zero between volleys. n shots, i
// the current one counted from 1, o the object type named by the volley, s shot from a
// launcher rather than thrown.
struct multishot {
    int n, i;
    int16_t o;
    bool s;
};
extern multishot m_shot;

// The object in flight; cleared when it comes to rest or is freed.
extern obj *thrownobj;

// ---- Commands and volleys (dothrow.cpp)
int dothrow(const zd_cmd_arg *arg);
int dofire(const zd_cmd_arg *arg);
// Throws a volley of the inventory object in the argument's direction; cancel_unquivers
// when the command itself quivered it. 1 when time passed.
int throw_obj(obj *otmp, const zd_cmd_arg *arg, bool cancel_unquivers);
// Whether the object is made for throwing by hand.
bool throwing_weapon(const obj *otmp);
// Ammunition of a bow, sling or crossbow whose launcher is the wielded weapon.
bool matched_ammo(const obj *otmp);

// ---- One object in flight (dothrow_flight.cpp)
// Throws one object already out of the inventory; wep_mask the slots it was worn in,
// twoweap the two-weapon state before the throw, appraisestack the rest of its stack.
void throwit(obj *otmp, int32_t wep_mask, bool twoweap, schar dx, schar dy, schar dz,
             obj *appraisestack);
// Something splashed over the hero's face blinds the hero for amount more turns.
void cream_hero(int amount);
// Shows the object flying back from bhitpos to the hero against (dx, dy).
void sho_obj_return_to_u(obj *otmp, schar dx, schar dy);

// ---- Hits on monsters (dothrow_hit.cpp)
// The hero's thrown object reaches mon; 1 when the object is gone.
int thitmonst(monst *mon, obj *otmp, obj *appraisestack);
// The to-hit adjustment of the object against mon; mon_notices lets it wake or recover.
int omon_adj(monst *mon, obj *otmp, bool mon_notices);
// Reports that the object missed mon.
void tmiss(obj *otmp, monst *mon);

// ---- Breakage and the floor (dothrow_break.cpp)
bool breaktest(const obj *otmp);
void breakmsg(obj *otmp, bool in_view);
// The effects of the breakage at (x, y) and the object's deletion.
void breakobj(obj *otmp, xchar x, xchar y, bool hero_caused, bool from_invent);
// Breaks an object the hero threw or dropped; 1 when it broke.
int hero_breaks(obj *otmp, xchar x, xchar y, bool from_invent);
// Breaks an object the hero had no part in; 1 when it broke.
int breaks(obj *otmp, xchar x, xchar y);
// An object falls at the hero's feet.
void hitfloor(obj *otmp);
// Settles the bill of an object that leaves the hero's hands in a shop.
void check_shop_obj(obj *otmp, xchar x, xchar y, bool broken);
// Forgets the breakages of the last turn; for freeing all game data.
void reset_breakage_state();

// ---- Straight paths and hurtling (dothrow_hurtle.cpp)
// Walks the squares from src to dest, asking check_proc for each; false with dest set to the
// last accepted square when a square was refused.
bool walk_path(coord *src_cc, coord *dest_cc, bool (*check_proc)(void *, int, int), void *arg);
// Step checks: the hero (arg: the int range left) or a monster (arg) enters (x, y).
bool hurtle_step(void *arg, int x, int y);
bool mhurtle_step(void *arg, int x, int y);
// The hero flies range squares along the signs of (dx, dy).
void hurtle(int dx, int dy, int range, bool verbose);
// The monster is knocked range squares along the signs of (dx, dy).
void mhurtle(monst *mon, int dx, int dy, int range);
