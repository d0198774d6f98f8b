#pragma once
// Traps: the trap kinds and their records, making and removing traps, what a trap does to
// the hero and to monsters, deep water, lava and levitation, and petrification by touch.

#include <cstdint>

#include "dungeon.h"
#include "level_types.h"
#include "rng.h"

struct monst;
struct obj;

enum trap_type : int {
    NO_TRAP = 0,
    ARROW_TRAP = 1,
    DART_TRAP = 2,
    FALLING_ROCK_TRAP = 3,
    SQUEAKY_BOARD = 4,
    BEAR_TRAP = 5,
    LANDMINE = 6,  // LAND_MINE names the object kind; the trap kind takes this name
    ROLLING_BOULDER_TRAP = 7,
    SLEEPING_GAS_TRAP = 8,
    RUST_TRAP = 9,
    FIRE_TRAP = 10,
    PIT = 11,
    SPIKED_PIT = 12,
    HOLE = 13,
    TRAPDOOR = 14,
    VIBRATING_SQUARE = 15,
    TELEPORTATION_TRAP = 16,
    LEVEL_TELEPORTER = 17,
    MAGIC_PORTAL = 18,
    WEB = 19,
    STATUE_TRAP = 20,
    MAGIC_TRAP = 21,
    ANTI_MAGIC_FIELD = 22,
    POLYMORPH_TRAP = 23,
    STINKING_CLOUD_TRAP = 24,
};
static_assert(STINKING_CLOUD_TRAP == max_trap_kind);

// What holds the hero (you::utraptype).
enum utrap_type : uint32_t {
    UTT_BEAR_TRAP = 0,
    UTT_PIT = 1,
    UTT_WEB = 2,
    UTT_LAVA = 3,
    UTT_IN_FLOOR = 4,
    UTT_IN_ICE = 5,
};

// dotrap flags.
inline constexpr int TRFLAG_NO_WEB_MESSAGE = 1;
inline constexpr int TRFLAG_FORCE_BUNGLE = 2;
inline constexpr int TRFLAG_RECURSIVE = 4;

// The display name of a trap kind 1..24 ("arrow trap").
const char *trap_name(int ttyp);

// ---- Records
// A trap of kind typ at (x, y), reusing one already there; null on a vibrating square or a
// magic portal, which are never overwritten. stream draws the kind's set-up.
trap *maketrap(struct level *lev, int x, int y, int typ, enum rng stream);
trap *t_at(struct level *lev, int x, int y);
// Unlinks and frees a trap of lev's list.
void deltrap(struct level *lev, trap *ttmp);
// Deletes a trap that may lie under the hero: a hero standing on it is let go, since
// whatever held her there goes with it. Every removal that can reach the hero's square
// takes this way, so that no hold outlives its trap.
void deltrap_freeing_hero(struct level *lev, trap *ttmp);
// Removes a trap that lies in the floor, freeing whoever it held; false when none or the
// kind does not lie in the floor.
bool delfloortrap(struct level *lev, trap *ttmp);
// A disarmed trap becomes cnt objects of type otyp on its square (sold to the shop when the
// hero made it); the trap is deleted.
void cnv_trap_obj(struct level *lev, int otyp, int cnt, trap *ttmp);
// The hero learns the trap by sight (seetrap) or by touch (feeltrap).
void seetrap(trap *ttmp);
void feeltrap(trap *ttmp);
// Walks distance steps from *cc; false when the path leaves the map or meets rock or a
// closed door. On success *cc is the end square.
bool isclearpath(struct level *lev, coord *cc, int distance, schar dx, schar dy);
// Whether a spiked pit is poisoned: the same answer every time for the game and square.
bool spikes_are_poisoned(struct level *lev, const trap *ttmp);

// What brings a statue to life.
enum statue_animation : int {
    cause_statue_trap = 0,
    cause_shatter = 1,  // a statue that would have shattered
    cause_stone_to_flesh = 2,
};
// Why animate_statue made no monster.
enum statue_animation_failure : int {
    animation_succeeded = 0,
    no_monster_made = 1,
    species_is_unique = 2,
};
// A statue comes to life at (x, y) by cause; *fail_reason, when given, takes a
// statue_animation_failure.
monst *animate_statue(obj *statue, xchar x, xchar y, statue_animation cause, int *fail_reason);
// A statue trap goes off (the trap is always deleted); the monster made, or null.
monst *activate_statue_trap(trap *ttmp, xchar x, xchar y, bool shatter);

// A booby-trapped door or container (named item) explodes on the hero; bodypart non-zero
// when a body part took the blast.
void b_trapped(const char *item, int bodypart);

// ---- The hero
void dotrap(trap *ttmp, int trflags);
// The hero falls to a lower level; td for a hole or trap door.
void fall_through(bool td);
// A trap's missile or blow against a monster; whether it killed the monster.
bool thitm(int tlev, monst *mon, obj *missile, int d_override, bool nocorpse);
// The hero sets off a known trap at cc with a polearm from a distance.
void trigger_trap_with_polearm(trap *ttmp, coord cc, obj *pole);
// The explosion of a land mine; the trap becomes a pit (or goes).
void blow_up_landmine(trap *ttmp);
// A fire trap under the hero (box null) or in a container the hero handles.
void dofiretrap(obj *box);

// ---- Monsters
// What the trap on the monster's square does to it: 0 free, 1 held, 2 died, 3 left level.
int mintrap(monst *mtmp);

// ---- Water, lava and levitation
// True when the hero got out of the water.
bool drown();
// True when the hero was moved (life-saved onto solid ground).
bool lava_effects();
void float_up();
// Clears the levitation reasons in hmask; 1 when the hero came down.
int float_down(unsigned hmask);
// A boulder on (x, y) drops into the pit there.
void fill_pit(struct level *lev, int x, int y);
void drain_en(int n);

// ---- Petrification by touch
void instapetrify(const char *killer);
void minstapetrify(monst *mon, bool by_hero);
void selftouch(const char *arg, const char *deathtype);
void mselftouch(monst *mon, const char *arg, bool by_hero);
