#pragma once
// Monsters using the items they carry and the terrain around them: to escape or heal
// (defensive), to attack (offensive) and to improve themselves (miscellaneous). The find_*
// calls choose and fill a musable; the use_* calls act on that choice and return 0 when
// nothing happened, 1 when the monster died, 2 when it used its move.

#include "dungeon.h"
#include "rng.h"

struct monst;
struct obj;

enum monuse : int {
    MUSE_NONE = 0,
    // defensive uses
    MUSE_SCR_TELEPORTATION = 1,
    MUSE_WAN_TELEPORTATION_SELF = 2,
    MUSE_POT_HEALING = 3,
    MUSE_POT_EXTRA_HEALING = 4,
    MUSE_WAN_DIGGING = 5,
    MUSE_TRAPDOOR = 6,
    MUSE_TELEPORT_TRAP = 7,
    MUSE_UPSTAIRS = 8,
    MUSE_DOWNSTAIRS = 9,
    MUSE_WAN_CREATE_MONSTER = 10,
    MUSE_SCR_CREATE_MONSTER = 11,
    MUSE_UP_LADDER = 12,
    MUSE_DN_LADDER = 13,
    MUSE_SSTAIRS = 14,
    MUSE_WAN_TELEPORTATION = 15,
    MUSE_BUGLE = 16,
    MUSE_UNICORN_HORN = 17,
    MUSE_POT_FULL_HEALING = 18,
    MUSE_LIZARD_CORPSE = 19,
    // offensive uses
    MUSE_WAN_DEATH = 20,
    MUSE_WAN_SLEEP = 21,
    MUSE_WAN_FIRE = 22,
    MUSE_WAN_COLD = 23,
    MUSE_WAN_LIGHTNING = 24,
    MUSE_WAN_MAGIC_MISSILE = 25,
    MUSE_WAN_STRIKING = 26,
    MUSE_WAN_UNDEAD_TURNING = 27,
    MUSE_WAN_SLOW_MONSTER = 28,
    MUSE_SCR_FIRE = 29,
    MUSE_POT_PARALYSIS = 30,
    MUSE_POT_BLINDNESS = 31,
    MUSE_POT_CONFUSION = 32,
    MUSE_FROST_HORN = 33,
    MUSE_FIRE_HORN = 34,
    MUSE_POT_ACID = 35,
    MUSE_POT_SLEEPING = 36,
    MUSE_SCR_EARTH = 37,
    // miscellaneous uses
    MUSE_POT_GAIN_LEVEL = 38,
    MUSE_WAN_MAKE_INVISIBLE = 39,
    MUSE_WAN_MAKE_INVISIBLE_SELF = 40,
    MUSE_POT_INVISIBILITY = 41,
    MUSE_POLY_TRAP = 42,
    MUSE_WAN_POLYMORPH = 43,
    MUSE_WAN_POLYMORPH_SELF = 44,
    MUSE_POT_SPEED = 45,
    MUSE_WAN_SPEED_MONSTER = 46,
    MUSE_WAN_SPEED_MONSTER_SELF = 47,
    MUSE_BULLWHIP = 48,
    MUSE_POT_POLYMORPH = 49,
    MUSE_SCR_REMOVE_CURSE = 50,
};

// One decision: the chosen items and uses, and the trap square chosen for a trap use.
struct musable {
    obj *offensive = nullptr;
    obj *defensive = nullptr;  // none for terrain and for a unicorn's own horn
    obj *misc = nullptr;
    monuse has_offense = MUSE_NONE;
    monuse has_defense = MUSE_NONE;
    monuse has_misc = MUSE_NONE;
    xchar trapx = 0, trapy = 0;
};

// ---- Shared by every use (muse_msg.cpp)
// The checks made before any item use: 0 when it may go ahead, else the use's result (a
// ghost or djinni came out of the bottle, or the wand exploded).
int precheck(monst *mon, obj *otmp, musable &m);
void mzapmsg(monst *mon, obj *wand, bool self);
void mreadmsg(monst *mon, obj *scroll);
void mquaffmsg(monst *mon, obj *potion);

// ---- Escape and healing (muse_defensive.cpp)
bool find_defensive(monst *mon, musable &m);
int use_defensive(monst *mon, musable &m);
// An object type to give a new monster, or 0.
int rnd_defensive_item(monst *mon, enum rng stream);

// ---- Curing stoning (muse_unstone.cpp)
// Whether the monster cured its stoning by eating or drinking something it carries.
bool munstone(monst *mon, bool by_you);
void mon_consume_unstone(monst *mon, obj *otmp, bool by_you, bool stoning);

// ---- Attacks (muse_offensive.cpp)
bool find_offensive(monst *mon, musable &m);
int use_offensive(monst *mon, musable &m);
int rnd_offensive_item(monst *mon, enum rng stream);
// The wand's beam from the monster towards its target (tbx, tby); bhitpos ends where it
// stopped.
void mbhit(monst *mon, int range, obj *wand);

// ---- Improving itself (muse_misc.cpp)
bool find_misc(monst *mon, musable &m);
int use_misc(monst *mon, musable &m);
int rnd_misc_item(monst *mon, enum rng stream);
// Reveals the monster to the hero (a cursed potion of invisibility).
void you_aggravate(monst *mon);
// Whether the monster wants the object for its item uses.
bool searches_for_item(monst *mon, obj *otmp);
