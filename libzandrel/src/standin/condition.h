#pragma once
// Stand-ins for the hero's condition, vision and the map display.

#include "attrib.h"
#include "display.h"
#include "display_effects.h"
#include "exper.h"
#include "gamestate.h"
#include "light.h"
#include "mon_names.h"
#include "timer.h"
#include "prop.h"
#include "timeout_effects.h"
#include "vision.h"

int polymon(int mntmp, bool noisy);

// Command handlers of the hero's condition and the display; until they land each takes no time and does nothing.
int do_mname(const zd_cmd_arg *arg);
int do_naming(const zd_cmd_arg *arg);
int do_oname(const zd_cmd_arg *arg);
int do_tname(const zd_cmd_arg *arg);
int doidtrap(const zd_cmd_arg *arg);
int dolicense(const zd_cmd_arg *arg);
int domonability(const zd_cmd_arg *arg);
int doquickwhatis(const zd_cmd_arg *arg);
int dosearch(const zd_cmd_arg *arg);
int doverhistory(const zd_cmd_arg *arg);
int dowhatis(const zd_cmd_arg *arg);

// ---- Object records as the object chains use them
// A new record with the given tail in the old one's place; the old one is freed.
obj *realloc_obj(obj *otmp, int oextra_size, const void *oextra_src, int oname_size,
                 const char *name);

// ---- The hero's attributes, form and luck as the turn loop uses them
void rehumanize(int how, const char *killer);
void polyself(bool forcecontrol);
void you_were();
void dosearch0(int aflag);
void do_vicinity_map();
void show_conduct(int mode);
void makespoilers();
void enlightenment(int mode);
void unspoilered_intrinsics();
void findit(int radius);
void do_mapping(bool showtraps);
inline constexpr int FOOT = 4;
const char *mbodypart(const monst *mon, int part);

// ---- The map display and names, as level generation uses them
// Names the monster; returns the (possibly moved) record.
monst *christen_monst(monst *mtmp, const char *name);
// The name of the rogue tribute level's ghost (main stream).
const char *roguename();

// ---- Names, body parts, dragon skin and luck as objects use them
enum rng : int;
// The object carrying the name (cut to 62 characters; "" removes it); the record may move.
obj *oname(obj *otmp, const char *name);
// Names a single weapon with a made-up heroic name; the record may move.
obj *oname_random_weapon(obj *otmp, enum rng stream);
// The name of a body part of the hero's form (BP_HAND and friends).
const char *body_part(int part);
inline constexpr int BP_HAND = 8;
// The dragon scales or scale mail merged into the hero's dragon form, else null.
obj *uskin();

// ---- What the monster schedule uses of the senses
struct monst;
// A lycanthrope's per-turn chance to change form; the stand-in never changes it.
void were_change(monst *mon);

// ---- The hero's form as hero initialisation sets it up
// The hero's monster record takes the form u.umonnum.
void set_uasmon();

// ---- Colour words as the timed effects use them
// The colour word, or while hallucinating a silly one; the stand-in gives the word itself.
const char *hcolor(const char *colour);
