#pragma once
// Stand-ins for artifacts.

#include <cstdint>

#include "zandrel_types.h"

void init_artilist();
void init_artifacts();

// Command handlers of magic; until they land each takes no time and does nothing.
int docast(const zd_cmd_arg *arg);
int dodip(const zd_cmd_arg *arg);
int dodrink(const zd_cmd_arg *arg);
int doinvoke(const zd_cmd_arg *arg);
int dopray(const zd_cmd_arg *arg);
int doread(const zd_cmd_arg *arg);
int dosacrifice(const zd_cmd_arg *arg);
int doturn(const zd_cmd_arg *arg);
int dovspell(const zd_cmd_arg *arg);
int dozap(const zd_cmd_arg *arg);

// ---- What the turn loop and the debug commands use of magic
void make_sick(int32_t xtime, const char *cause, bool talk, int type);
void age_spells();
void prayer_done();
void makewish(int wishquality);
// Creates the monsters the argument describes; whether any was made.
bool create_particular(const zd_cmd_arg *arg);
void do_level_genocide();
// The name of the hero's god of that alignment; "Moloch" for -128.
const char *align_gname(int8_t alignment);
// Set the timeout of a trouble (0 ends it), with its message when talk is set.
void make_vomiting(int32_t xtime, bool talk);
void make_hallucinated(int32_t xtime, bool talk);
void make_stunned(int32_t xtime, bool talk);
void make_confused(int32_t xtime, bool talk);
void make_blinded(int32_t xtime, bool talk);

// ---- Artifacts as object creation and names use them
struct obj;
struct level;
enum rng : int;
// Turns the object into a random artifact of its type that does not exist yet; returns it
// (possibly moved), or the object unchanged when none fits.
obj *mk_artifact(struct level *lev, obj *otmp, int8_t alignment, enum rng stream);
// A luckstone, or an artifact that gives luck.
bool confers_luck(const obj *otmp);
// Whether artifact number art is not yet in the discovered-artifacts list.
bool undiscovered_artifact(int art);
// Appends the discovered artifacts to the menu; their number.
int disp_artifact_discoveries(zd_menulist *menu);

struct obj;
struct monst;
// Brings the corpse back to life; the monster, or null when it stays dead.
monst *revive(obj *corpse);

// The name of artifact number artinum; "" until the artifact table lands.
const char *artiname(int artinum);

// Whether the object is an artifact that defends its wielder against damage kind adtyp, and
// whether it protects its carrier against it; no artifact does until the table lands.
bool defends(int adtyp, const obj *otmp);
bool protects(int adtyp, const obj *otmp);

// Whether the object is the artifact that gives light; none until the artifact table lands.
bool artifact_light(const obj *otmp);

// ---- What worn and carried items grant, as the equipment slots ask
// The reasons for which the object grants the property: the type's own property through the
// slots that count for its class; no artifact power until the artifact table lands.
uint32_t item_provides_extrinsic(const obj *otmp, int property, int32_t *warntype);
// Switches an artifact's invoked power off; no artifact has one until the table lands.
void uninvoke_artifact(obj *otmp);
// Recomputes the hero's supernatural abilities; none exists until the spell list lands.
void update_supernatural_abilities();
// Ends the hero's punishment; no ball and chain exist until punishment lands.
void unpunish();
// Whether the object can be recharged: wands, rings and tools that carry charges.
bool is_chargeable(const obj *otmp);

// ---- What the thunderstorms use of rays
// A ray of the given type and dice from (sx, sy) in the direction (dx, dy); the stand-in sends none.
void buzz(int type, int nd, int sx, int sy, int dx, int dy);
