#pragma once
// Stand-ins for hero movement and level changes.

#include <cstdint>

#include "dungeon.h"
#include "move.h"
#include "terrain_query.h"
#include "teleport_pos.h"
#include "flag.h"
#include "rng.h"
#include "golevel.h"
#include "zandrel_types.h"

void initrack();

// Command handlers not landed yet; each takes no time and does nothing.
int doride(const zd_cmd_arg *arg);
int dotele(const zd_cmd_arg *arg);
int dountrap(const zd_cmd_arg *arg);
int dowipe(const zd_cmd_arg *arg);

struct monst;
struct level;

// ---- What the turn loop runs of movement, traps and teleportation
void settrack();
void run_regions(struct level *lev);
void tele();
void tele_impl(bool wizard_tele, bool run_next_to_u);
void level_tele_impl(bool wizard_tele);
void drown();
void lava_effects();
void lookaround(u_interaction_mode uim);
void clear_travel_direction();

// ---- Traps and squares, as level generation uses them
struct trap;
struct mkroom;
struct permonst;
// A trap of kind typ at (x, y), reusing one already there; null when a vibrating square or a
// magic portal holds the square.
trap *maketrap(struct level *lev, int x, int y, int typ, enum rng stream);
trap *t_at(struct level *lev, int x, int y);
void deltrap(struct level *lev, trap *ttmp);
// Whether (x, y) of dlev is the invocation position.
bool invocation_pos(const d_level *dlev, xchar x, xchar y);

// Moves a floor object to a random location on its level.
void rloco(struct obj *otmp);

// ---- Regions as the display uses them
// The effect value (as a display cell holds it) of a visible region on the square; 0 none.
int32_t visible_region_effect_at(struct level *lev, int x, int y);

// Timer function: the corpse arg tries to come back to life; the stand-in corpse stays dead.
void revive_mon(void *arg, int32_t timeout);

// ---- Called by the special-level loader

// Moves a monster to a random free square of its level; the stand-in leaves it.
void rloc(monst *mtmp, bool suppress_impossible);

// ---- What arriving on a square sets off
// The trap at the hero's square takes effect; the stand-in trap does nothing.
void dotrap(trap *trap, int trflags);

// ---- What the timed effects use of movement, traps and riding
// Levitation ends for the reasons in the mask; the stand-in clears those reasons.
int float_down(unsigned reasons);
// The wounded legs in the mask (256 left, 512 right) heal; the stand-in clears their words.
void heal_legs(int mask);
// The hero turns to stone for the death text; the stand-in ends the game.
void instapetrify(const char *killer);
// The hero leaves the steed for the reason (0 falling); the stand-in drops the steed.
void dismount_steed(int reason);
