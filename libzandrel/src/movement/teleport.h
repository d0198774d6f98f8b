#pragma once
// Teleportation within a level: the hero by command, trap, vault teleporter and magic
// portal; monsters by traps, wands and their own blinks; objects sent to random squares.

#include "gamestate.h"
#include "zandrel_types.h"

struct level;
struct monst;
struct obj;
struct trap;

// ---- The hero
// Whether a jump between the two squares keeps to the level's arrival areas: it may not
// cross the edge of an inner rectangle of the down or the up area.
bool tele_jump_ok(struct level *lev, int x1, int y1, int x2, int y2);
// Whether the hero may teleport to (x, y) of the current level.
bool u_teleok(int x, int y, bool trapok, bool wizard_tele);
// Puts the hero at (nux, nuy) as a teleport, with everything the arrival sets off.
void teleds(int nux, int nuy, bool allow_drag);
// Teleports the hero to a random safe square; false (the hero stays) when 401 tries fail.
bool safe_teleds(bool allow_drag);
// A teleport of the hero, controlled when the hero can; 1 when it took time, 0 cancelled.
int tele_impl(bool wizard_tele, bool run_next_to_u);
int tele();
// To a random square of the level's vault when one is good, else an ordinary teleport.
void vault_tele();
// The "teleport" command.
int dotele(const zd_cmd_arg *arg);
// The hero enters a teleportation trap or a magic portal.
void tele_trap(trap *trap);
void domagicportal(trap *trap);

// ---- Monsters
// Whether the pet may be teleported away from its leash; false for the steed.
bool teleport_pet(monst *mtmp, bool force_it);
// Whether the level forbids teleporting (told when the hero sees the monster).
bool tele_restrict(monst *mon);
// The monster enters a teleportation trap.
void mtele_trap(monst *mtmp, trap *trap, bool in_sight);
// The hero's wand or spell teleports the monster; false when it stays.
bool u_teleport_mon(monst *mtmp, bool give_feedback);
// Moves the monster to a random square of lev; false when there is none.
bool rloc(monst *mtmp, bool suppress_impossible, struct level *lev = level);
// Moves the monster to (x, y) of lev, leaving its old square.
void rloc_to(monst *mtmp, int x, int y, struct level *lev);

// ---- Objects
// A random square of lev for the object (inside the down area for one arriving from above).
void rloco_pos(struct level *lev, obj *otmp, int *nx, int *ny);
// Moves a floor object to a random square of the current level.
void rloco(obj *otmp);
