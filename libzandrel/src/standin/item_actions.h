#pragma once
// Stand-ins for the hero's item actions.

#include <cstdint>

#include "obj_types.h"
#include "rng.h"
#include "zandrel_types.h"
#include "leash.h"  // leashes have landed; their callers still include this file
#include "apply.h"  // applying and lights have landed; their callers still include this file
#include "light_tool.h"
#include "zap.h"  // fracture_rock, for the callers that still reach it here


// Command handlers of item actions; until they land each takes no time and does nothing.

struct level;

// ---- Timer functions of the timer queue; arg is the object, timeout the turn it was due.
// A figurine would come to life (it stays put).
void fig_transform(void *arg, int32_t timeout);

// ---- What the monster turn and movement step use of digging
struct monst;
// A tunnelling monster digs through its square; whether it died. The stand-in digs nothing.
bool mdig_tunnel(monst *mon);
// The town watch warns about, or turns on, the hero damaging (x, y); no town yet.
void watch_warn(monst *watchman, int x, int y, bool zapped);

// ---- What traps use of digging

// ---- What erosion uses of lamps and candles

// ---- What picking up and dropping use of the hero's reach and the floor
// The object falls to the level below from (x, y); true when it left. None falls in the stand-in.
bool ship_object(struct obj *otmp, xchar x, xchar y, bool shop_floor_obj);

// ---- What blasts and rolling boulders use of objects
// Objects at (x, y) fly apart with the force; the stand-in leaves them.
void scatter(int x, int y, int force, unsigned flags, struct obj *only);
// A pit attack opens under the defender; the stand-in opens none.
void do_pit_attack(struct level *lev, monst *mdef, monst *magr);

// ---- What throwing uses of lamps, apply and kicking

// ---- What drinking and dipping use of prayer troubles
// Turns left until the hero's digging makes a hole here, or -1 when not digging down; the
// stand-in digs no holes.
int holetime();

// ---- What breaking a wand uses of digging
// Whether digging is possible at (x, y), told on msgc by madeby (null: the hero); the
// stand-in allows none.
bool dig_check(monst *madeby, msg_channel msgc, int x, int y);
// Digs a pit or hole (ttyp) at (x, y) made by madeby (null: the hero); the stand-in digs none.
void digactualhole(int x, int y, monst *madeby, int ttyp);

// ---- What applying uses of tools not built yet; each takes no time and does nothing.
int use_pick_axe(struct obj *obj, const zd_cmd_arg *arg);
int use_whip(struct obj *obj, const zd_cmd_arg *arg);
int use_pole(struct obj *obj, const zd_cmd_arg *arg);
int use_grapple(struct obj *obj, const zd_cmd_arg *arg);
int use_mirror(struct obj *obj, const zd_cmd_arg *arg);
int use_camera(struct obj *obj, const zd_cmd_arg *arg);
int use_stethoscope(struct obj *obj, const zd_cmd_arg *arg);
int use_figurine(struct obj *obj, const zd_cmd_arg *arg);
int use_saddle(struct obj *obj, const zd_cmd_arg *arg);
int do_play_instrument(struct obj *obj, const zd_cmd_arg *arg);
int use_trap(struct obj *obj);
int use_whistle(struct obj *obj);
int use_magic_whistle(struct obj *obj);
int use_stone(struct obj *obj);
