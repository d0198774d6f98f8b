#pragma once
// The hero's movement: whether one step is possible, the step itself with everything it can
// turn into, and what arriving on a square does.

#include "flag.h"
#include "dungeon.h"
#include "zandrel_types.h"

struct level;
struct monst;
struct obj;
struct permonst;

// What one step becomes.
enum u_interaction_attempt : int {
    uia_move_nopickup = 0,
    uia_move_pickup = 1,
    uia_opendoor = 2,
    uia_pushboulder = 3,
    uia_chat = 4,
    uia_displace = 5,
    uia_attack = 6,
    uia_search = 7,
    uia_halt = 8,
};

// The hero's condition, read once per step for every step test.
struct test_move_cache {
    bool blind, stunned, fumbling, halluc, passwall, grounded;
    bool instead_of_pushing_boulder;
    // Set only by the travel planner when it asks whether the load alone bars the way.
    bool squeeze_any_load;
};

// Modes of test_move.
inline constexpr int TEST_MOVE_ACT = 0;
inline constexpr int TEST_MOVE_ONLY = 1;
inline constexpr int TEST_MOVE_TRAVEL = 2;
inline constexpr int TEST_MOVE_SLOW = 3;

void init_test_move_cache(test_move_cache *cache);
// Whether the step from (ux, uy) by (dx, dy) may be taken; in TEST_MOVE_SLOW whether it is
// slow. Only TEST_MOVE_ACT prints anything or changes the game.
bool test_move(int ux, int uy, int dx, int dy, int dz, int mode, const test_move_cache *cache);
// Whether a creature of mdat cannot stand on (x, y) of the current level because of rock.
bool bad_rock(const permonst *mdat, xchar x, xchar y);
bool may_dig(const struct level *lev, xchar x, xchar y);
bool may_passwall(const struct level *lev, xchar x, xchar y);
// One turn of a tunnelling form chewing at (x, y): 1 while the obstacle remains, 0 once the
// way is free.
int still_chewing(xchar x, xchar y);
// Counts the turns spent chewing; a refused step that chewed still took its turn.
uint32_t chewing_bites();

// The mode of the next step of runs, travel and autoexplore.
u_interaction_mode exploration_interaction_status();
// Counts the steps of a counted command of kind occ; see domovecmd.
void limited_turns(const zd_cmd_arg *arg, occupation occ);
// What a step at (x, y) becomes in mode uim; weird_attack while engulfed.
u_interaction_attempt resolve_uim(u_interaction_mode uim, bool weird_attack, xchar x, xchar y);
// One step in the argument's direction; 1 when game time passed.
int domove(const zd_cmd_arg *arg, u_interaction_mode uim, occupation thismove);

// Command handlers of the movement commands and "wait"; 1 when game time passed.
int domovecmd(const zd_cmd_arg *arg);
int domovecmd_nopickup(const zd_cmd_arg *arg);
int dorun(const zd_cmd_arg *arg);
int dogo(const zd_cmd_arg *arg);
int dofight(const zd_cmd_arg *arg);
int donull(const zd_cmd_arg *arg);
// The "wipe" command: cream off the hero's face, a few turns at a time.
int dowipe(const zd_cmd_arg *arg);
// Leg sides of set_wounded_legs and heal_legs.
inline constexpr int LEFT_SIDE = 0x100, RIGHT_SIDE = 0x200, BOTH_SIDES = 0x300;
// The legs of side are wounded for timex turns (a leg wounded for good stays so).
void set_wounded_legs(int side, int timex);
// The legs of side heal.
void heal_legs(int side);

// ---- Watching runs (lookaround.cpp)

// After a step of a run, travel or autoexplore: stops, interrupts or turns the run.
void lookaround(u_interaction_mode uim);
// 1 when a neighbour holds a creature worth stopping a long action for.
int monster_nearby();
// Whether the monster is a threat the hero senses.
bool check_interrupt(monst *mon);

// ---- Step outcomes (hack_outcomes.cpp)

// Pushes the boulders on the step's target along the step; the step then goes on.
void moverock(schar dx, schar dy);
// Attacks the empty square (x, y) in the step's direction; 1 (time passes).
int domove_attackmon_at_empty(xchar x, xchar y, schar dx, schar dy);
// The hero has moved onto a pet's square: the pet takes the old square, or the hero goes
// back when it cannot.
void domove_swap_with_pet(monst *mtmp, xchar x, xchar y);
// One turn of struggling in the trap that holds the hero; the step (dx, dy) was asked.
void u_struggle_in_trap(schar dx, schar dy);

// ---- Arrival on a square (hack_arrive.cpp)

void spoteffects(bool pick);
void check_special_room(bool newlev);
// The room numbers (room index + 3) of the rooms holding (x, y) whose type is typewanted
// (0 any, 16 any shop), at most four, in a buffer valid until the next call.
char *in_rooms(struct level *lev, xchar x, xchar y, int typewanted);
// Whether (x, y) lies in the town of a level marked as a town: inside a room with subrooms,
// or anywhere when no room of the level has subrooms.
bool in_town(int x, int y);
// The hero loses n hit points (n < 0 heals); with interrupt the current action stops.
int xlosehp(int n, const char *killer, bool interrupt);
int losehp(int n, const char *killer);
// The warning of a hero low on hit points, at most once in 50 turns.
void maybe_wail();
// Moves a floor object of the current level to (x, y), redrawing both squares.
void movobj(obj *o, xchar x, xchar y);
// Whether (x, y) of dlev is the invocation position of the invocation level.
bool invocation_pos(const d_level *dlev, xchar x, xchar y);
// Tells the hero standing on the invocation position that it is there.
void invocation_message();
// Revives the Riders' and the Wizard's corpses at (x, y), telling msg (when given) once a
// turn; whether the last revival tried succeeded.
bool revive_nasty(int x, int y, const char *msg);
