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

// ---- What the monster turn and movement step use of engravings and digging
struct monst;
// The text of the engraving on the square, or null; no level has engravings yet.
const char *engraving_text_at(struct level *lev, int x, int y);
// A tunnelling monster digs through its square; whether it died. The stand-in digs nothing.
bool mdig_tunnel(monst *mon);
// The town watch warns about, or turns on, the hero damaging (x, y); no town yet.
void watch_warn(monst *watchman, int x, int y, bool zapped);

// ---- What weapon hits call of thrown objects and hurtling.
struct monst;
// The monster is knocked range squares along (dx, dy); the stand-in leaves it in place.
void mhurtle(monst *mon, int dx, int dy, int range);
// Whether the object breaks on impact; the stand-in: glass breaks.
bool breaktest(const obj *otmp);

// ---- What traps use of digging
// Objects buried at (x, y) of lev come up; the stand-in leaves them buried.
void unearth_objs(struct level *lev, int x, int y);
// The word for what is above a square ("ceiling", "sky", ...); the stand-in says "ceiling".
const char *ceiling(int x, int y);

// ---- What erosion uses of lamps and candles
// Puts out a lit object; whether it was lit. No light source goes out in the stand-in.
bool snuff_lit(struct obj *otmp);
// A flammable light source catches fire instead of burning; the stand-in lights none.
bool catch_lit(struct obj *otmp);

// ---- What picking up and dropping use of the hero's reach and the floor
// Whether the hero can touch the floor; the stand-in hero always can.
bool can_reach_floor();
// Reads the engraving at (x, y); the stand-in game has none.
void read_engr_at(int x, int y);
// A dropped object falls from out of reach onto the hero's square.
void hitfloor(struct obj *otmp);
// The object falls to the level below from (x, y); true when it left. None falls in the stand-in.
bool ship_object(struct obj *otmp, xchar x, xchar y, bool shop_floor_obj);
// Buries the objects lying at (x, y) of the current level.
void bury_objs(int x, int y);
// Whether the hero has a hand free; the stand-in hero always has.
bool freehand();
// Every leashed pet comes loose; the stand-in clears their leashed marks.
void unleash_all();
// The candles among the objects of the chain are lit; the stand-in lights none.
void ignite_items(struct obj *chain);

// ---- What monster death uses of leashes
// The leash tied to the monster comes off.
void m_unleash(monst *mon, bool feedback);

// ---- What blasts and rolling boulders use of objects and engravings
// Objects at (x, y) fly apart with the force; the stand-in leaves them.
void scatter(int x, int y, int force, unsigned flags, struct obj *only);
// A boulder breaks into rocks where it lies; the stand-in turns it into one rock.
void fracture_rock(struct obj *otmp);
// The engraving at (x, y) of lev goes; the stand-in keeps it.
void del_engr_at(struct level *lev, int x, int y);
// Whether an object flying into iron bars at (x, y) stops there; the stand-in lets it pass.
bool hits_bars(struct obj **obj_p, int x, int y, int always_hit, int whodidit);
// Whether the door at (x, y) of lev belongs to an artifact vault; none does yet.
bool artifact_door(struct level *lev, int x, int y);
// How many pets the hero leads on a leash.
int number_leashed();
// A pit attack opens under the defender; the stand-in opens none.
void do_pit_attack(struct level *lev, monst *mdef, monst *magr);
// A curse takes an intrinsic away; the stand-in takes none.
void attrcurse();
