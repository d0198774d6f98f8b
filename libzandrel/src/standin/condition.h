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
int domonability(const zd_cmd_arg *arg);

// ---- The hero's attributes, form and luck as the turn loop uses them
void rehumanize(int how, const char *killer);
void polyself(bool forcecontrol);
// The hero's sex changes; the stand-in only flips it.
void change_sex();
void makespoilers();
const char *mbodypart(const monst *mon, int part);

// ---- Body parts, dragon skin and luck as objects use them
// The name of a body part of the hero's form, by the naming tables' numbers.
const char *body_part(int part);
inline constexpr int PART_ARM = 0, PART_FACE = 2, PART_FINGER = 3, PART_FOOT = 5, PART_HAND = 6,
                     PART_HANDED = 7, PART_HEAD = 8, PART_LEG = 9, PART_NECK = 11, PART_TOE = 13,
                     PART_NOSE = 17, PART_STOMACH = 18, PART_BODY = 22;
// The dragon scales or scale mail merged into the hero's dragon form, else null.
obj *uskin();

struct monst;

// ---- The hero's form as hero initialisation sets it up
// The hero's monster record takes the form u.umonnum.
void set_uasmon();

// The hero's golem form reacts to elemental damage; the stand-in reacts not at all.
void ugolemeffects(int damtype, int dam);

// ---- Attack texts as the look commands use them
struct attack;
// One attack as plain text, null for the end marker; the stand-in gives only the dice.
const char *oneattack(const attack *attk);

// Whether touching a creature of the species turns the hero to stone: a cockatrice or
// chickatrice without stone resistance (the stand-in knows no stone golem form).
bool touched_monster(int mnum);

// A lycanthrope hero in animal form returns to normal; with purify the lycanthropy is cured.
