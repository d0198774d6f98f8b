#pragma once
// Stand-ins for the hero's item actions: throwing and engravings.

#include <cstdint>

#include "obj_types.h"
#include "rng.h"
#include "zandrel_types.h"

// The object in flight, if any.
extern obj *thrownobj;

// Whether the hero's form could eat the object: now only food, otherwise also what some
// form could eat (coins, organic or metallic objects).
bool is_edible(const obj *otmp, bool now);

// Command handlers of item actions; until they land each takes no time and does nothing.
int doapply(const zd_cmd_arg *arg);
int doclose(const zd_cmd_arg *arg);
int doeat(const zd_cmd_arg *arg);
int doengrave(const zd_cmd_arg *arg);
int dofire(const zd_cmd_arg *arg);
int doforce(const zd_cmd_arg *arg);
int dojump(const zd_cmd_arg *arg);
int dokick(const zd_cmd_arg *arg);
int doopen(const zd_cmd_arg *arg);
int dorub(const zd_cmd_arg *arg);
int dosit(const zd_cmd_arg *arg);
int dothrow(const zd_cmd_arg *arg);
int doviridira(const zd_cmd_arg *arg);

// ---- What the turn loop runs of hunger, leashes and engravings
void gethungry();
void morehungry(int num);
void check_leash(xchar x, xchar y);
void u_wipe_engr(int cnt);
// The word for the surface of a square ("floor", "lava", ...).
const char *surface(int x, int y);

// ---- Engravings and graves, as level generation uses them
struct level;
void make_engr_at(struct level *lev, int x, int y, const char *text, int32_t when, int type);
void wipe_engr_at(struct level *lev, int x, int y, int cnt);
// A grave at (x, y) with the epitaph (a random one when null).
void make_grave(struct level *lev, int x, int y, const char *text);
// A random engraving text into buf (bufsize bytes); null when there is none.
const char *random_engraving(char *buf, int bufsize, enum rng stream);

// The full value scaled by the part of the object not yet eaten, at least 1.
int32_t eaten_stat(int32_t base, const obj *otmp);

// The volley being fired: n shots in all, i the current one, o the object type, s whether
// the shots are separate.
struct multishot {
    int n, i;
    int16_t o;
    bool s;
};
extern multishot m_shot;

// ---- Timer functions of the timer queue; arg is the object, timeout the turn it was due.
// An organic object or a corpse rots away; a figurine would come to life (it stays put).
void rot_organic(void *arg, int32_t timeout);
void rot_corpse(void *arg, int32_t timeout);
void fig_transform(void *arg, int32_t timeout);

// ---- What the object prompt asks of throwing, sacrificing and tinning
// Whether the object is made to be thrown by hand; the stand-in knows missiles and spears.
bool throwing_weapon(const obj *otmp);
// Whether the object could be offered at an altar, or tinned; corpses only.
bool can_sacrifice(const obj *otmp);
bool tinnable(const obj *corpse);

// ---- What the timed effects use of eating
// The hero vomits; the stand-in does nothing.
void vomit();
