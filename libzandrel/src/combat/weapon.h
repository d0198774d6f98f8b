#pragma once
// The numbers every weapon hit rests on: an object's to-hit and damage against a monster,
// the hero's Strength and Dexterity bonuses, the skill an object trains and the names of
// skills and kinds of weapons; and the hero's weapon skills: training, advancing through
// the "enhance" command, losing advances, and the bonuses of a skill level.

#include <span>

#include "u_init_kits.h"
#include "zandrel_types.h"

struct obj;
struct monst;

// ---- Values (weapon.cpp)

// The to-hit adjustment of otmp (null: none) against mon.
int hitval(const obj *otmp, const monst *mon);
// The damage of otmp against mon (&zeromonst: a target of no species, so no species
// bonus); 0 or more.
int dmgval(const obj *otmp, const monst *mon);
// The hero's to-hit bonus and damage bonus from Strength, Dexterity and level.
int abon();
int dbon();
// The skill the object trains: bare hands for none, the type's skill made positive for
// weapons, tools and gems, 0 otherwise.
int weapon_type(const obj *otmp);
// The skill's name ("no skill" for an unknown number).
const char *skill_name(int skill);
// A singular noun for the kind of weapon the object is ("arrow", "polearm", "gem").
const char *weapon_descr(const obj *otmp);
// A tool that trains a weapon skill (pick-axe, unicorn horn, grappling hook).
bool is_weptool(const obj *otmp);
// A bow, sling or crossbow.
bool is_launcher(const obj *otmp);
// Whether the hero's role fights with martial arts (Samurai, Monk).
bool martial_bonus();

// ---- Skills (weapon_skill.cpp)

// Sets every skill up from the role's table and the starting inventory.
void skill_init(std::span<const def_skill> class_skill);
// Whether the skill may be advanced now; speedy (debug mode) skips the practice and slots.
bool can_advance(int skill, bool speedy);
// Adds practice; tells the hero once when the skill becomes advanceable.
void use_skill(int skill, int degree);
// Advancement slots gained or lost with experience levels.
void add_weapon_skill(int n);
void lose_weapon_skill(int n);
// Undoes n advances chosen at random.
void drain_weapon_skill(int n);
// A restricted skill becomes trainable up to Basic.
void unrestrict_weapon_skill(int skill);
// The command "enhance": lists the skills and advances the one picked; takes no time.
int enhance_weapon_skill(const zd_cmd_arg *arg);
// The skills at the end of a game, as a menu.
int dump_skills();
// The skill of the hero's current way of fighting.
int uwep_skill_type();
// The to-hit and damage adjustments of fighting with weapon (null: bare hands).
int weapon_hit_bonus(const obj *weapon);
int weapon_dam_bonus(const obj *weapon);
// The slots an advance from the skill's current level costs.
int slots_required(int skill);
