#pragma once
// Riding: saddling a monster, mounting and dismounting, galloping, and the steed's part in
// the hero's moves. The steed shares the hero's square and is kept off the monster map.

#include "dungeon.h"
#include "zandrel_types.h"

struct monst;
struct obj;

// Why the hero leaves the steed.
enum dismount_reason : int {
    DISMOUNT_GENERIC = 0,
    DISMOUNT_FELL = 1,
    DISMOUNT_THROWN = 2,
    DISMOUNT_POLYMORPH = 3,
    DISMOUNT_ENGULFED = 4,
    DISMOUNT_BONES = 5,
    DISMOUNT_BY_CHOICE = 6,
};

// Whether the species can wear a saddle; whether the hero's form can ride the monster now.
bool can_saddle(const monst *mtmp);
bool can_ride(const monst *mtmp);
// Applying a saddle to the monster in the argument's direction; 1 when time was used.
int use_saddle(obj *saddle, const zd_cmd_arg *arg);
// The "ride" command: mounts the monster in the direction, or gets off the steed.
int doride(const zd_cmd_arg *arg);
// Where the hero lands getting off; with forceit a farther square when no neighbour will do
// (the result stays false then). True when a neighbour was found.
bool landing_spot(coord *spot, int reason, bool forceit);
void dismount_steed(int reason);
// Kicking or whipping the steed: it gallops, or throws the hero.
void kick_steed();
// Each move while riding; now and then it trains the riding skill.
void exercise_steed();
// Whether the steed refuses to move (asleep, paralysed, or eating when checkfeeding).
bool stucksteed(bool checkfeeding);
// Wakes the steed when it can be woken; a paralysed one may stay so for half the time.
void maybewakesteed(monst *steed);
void rider_cant_reach();
// A wielded weapon or tool of the pole-arm skill: mounting turns its bash message on.
bool hero_wields_polearm();
