#pragma once
// Stand-ins for the hero's condition, vision and the map display.

#include "attrib.h"
#include "display.h"
#include "display_effects.h"
#include "exper.h"
#include "gamestate.h"
#include "light.h"
#include "look.h"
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
int domonability(const zd_cmd_arg *arg);

// ---- Object records as the object chains use them
// A new record with the given tail in the old one's place; the old one is freed.
obj *realloc_obj(obj *otmp, int oextra_size, const void *oextra_src, int oname_size,
                 const char *name);

// ---- The hero's attributes, form and luck as the turn loop uses them
void rehumanize(int how, const char *killer);
void polyself(bool forcecontrol);
void you_were();
void show_conduct(int mode);
void makespoilers();
void enlightenment(int mode);
void unspoilered_intrinsics();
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
// The name of a body part of the hero's form, by the naming tables' numbers.
const char *body_part(int part);
inline constexpr int PART_ARM = 0, PART_FACE = 2, PART_FINGER = 3, PART_FOOT = 5, PART_HAND = 6,
                     PART_HANDED = 7, PART_HEAD = 8, PART_LEG = 9, PART_NECK = 11, PART_TOE = 13,
                     PART_NOSE = 17, PART_STOMACH = 18, PART_BODY = 22;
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

// Asks the player to name the object's type; the stand-in asks nothing.
void docall(obj *otmp);

// ---- Names as monster creation uses them
// A watchman's record named after the town's watch; the record may move.
monst *namewatchman(monst *mtmp);
// A random ghost name; the stand-in gives none ("").
const char *rndghostname();
// The hero's golem form reacts to elemental damage; the stand-in reacts not at all.
void ugolemeffects(int damtype, int dam);

// ---- Names and attack texts as the look commands use them
struct attack;
// A coyote's joke description; the stand-in gives its plain name.
const char *coyotename(const monst *mtmp);
// One attack as plain text, null for the end marker; the stand-in gives only the dice.
const char *oneattack(const attack *attk);
