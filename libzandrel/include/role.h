#pragma once
// Roles, races, genders and alignments: the read-only tables, the validity rules and name
// parsing, the game's copies of the chosen role and race (`urole`, `urace` and the five
// adjusted species records), the pantheon and the greeting words.

#include <cstdint>

#include "dungeon.h"
#include "permonst.h"
#include "rng.h"
#include "you.h"

struct monst;

inline constexpr int num_roles = 13;
inline constexpr int num_races = 8;
inline constexpr int num_genders = 2;  // choosable; the table has a third row, neuter
inline constexpr int num_aligns = 3;   // choosable; the table has a fourth row, unaligned
inline constexpr int num_ranks = 9;

// Bits of the `allow` masks of roles, races, genders and alignments. The race bits are the
// races' `selfmask` values.
inline constexpr int16_t ROLE_RACEMASK = 0x0ff8;
inline constexpr int16_t ROLE_MALE = 0x1000;
inline constexpr int16_t ROLE_FEMALE = 0x2000;
inline constexpr int16_t ROLE_NEUTER = 0x4000;
inline constexpr int16_t ROLE_GENDMASK = static_cast<int16_t>(0xf000);
inline constexpr int16_t ROLE_LAWFUL = 4;
inline constexpr int16_t ROLE_NEUTRAL = 2;
inline constexpr int16_t ROLE_CHAOTIC = 1;
inline constexpr int16_t ROLE_ALIGNMASK = 7;

// Index values of a choice that is not a row.
inline constexpr int ROLE_NONE = -1;
inline constexpr int ROLE_RANDOM = -2;

struct RoleName {
    const char *m;
    const char *f;  // null when there is no female form
};

struct RoleAdvance {
    xchar infix, inrnd;  // at creation
    xchar lofix, lornd;  // below the role's xlev
    xchar hifix, hirnd;  // from xlev on
};

struct Role {
    RoleName name;
    RoleName rank[num_ranks];
    const char *lgod, *ngod, *cgod;  // a leading '_' marks a goddess; all null for the priest
    const char *filecode;
    const char *homebase, *intermed;
    int16_t malenum, femalenum, petnum, ldrnum, guardnum, neminum, enemy1num, enemy2num;
    char enemy1sym, enemy2sym;
    int16_t questarti;
    int16_t allow;
    xchar attrbase[6], attrdist[6], attrmaxm[6];
    RoleAdvance hpadv, enadv;
    xchar xlev;
    xchar initrecord;
    int spelbase, spelheal, spelshld, spelarmr, spelstat, spelspec, spelsbon;
};

struct Race {
    const char *noun, *adj, *coll, *filecode;
    RoleName individual;
    int16_t basespeed;
    int16_t malenum, femalenum, mummynum, zombienum;
    int16_t allow;
    int16_t selfmask, lovemask, hatemask;
    xchar attrmin[6], attrmax[6];
    RoleAdvance hpadv, enadv;
};

struct Gender {
    const char *adj, *he, *him, *his, *filecode;
    int16_t allow;
};

struct Align {
    const char *noun, *adj, *filecode;
    int16_t allow;
    aligntyp value;
};

// The tables, each followed by a terminator row whose names are null.
extern const Role roles[num_roles + 1];
extern const Race races[num_races + 1];
extern const Gender genders[3];
extern const Align aligns[4];

// The game's copies, rebuilt by role_init whenever a game is created or restored.
extern Role urole;
extern Race urace;
extern permonst pm_leader, pm_guardian, pm_nemesis, pm_you_male, pm_you_female;

// Each check rejects an out-of-range index of its own and of every earlier argument.
bool validrole(int rolenum);
bool validrace(int rolenum, int racenum);
bool validgend(int rolenum, int racenum, int gendnum);
bool validalign(int rolenum, int racenum, int alignnum);
// Whether the race fits the other choices; an out-of-range choice restricts nothing, and an
// out-of-range race fits when any race does.
bool ok_race(int rolenum, int racenum, int gendnum, int alignnum);
int randrole(rng stream);

// A row index, ROLE_RANDOM for "*", "@" or a prefix of "random", ROLE_NONE otherwise.
int str2role(const char *text);
int str2race(const char *text);
int str2gend(const char *text);
int str2align(const char *text);

// Fills urole, urace and the five species records from the hero record's choices.
void role_init();
// Chooses the pantheon for a new game (rng_charstats_role) and fills urole's god names.
void pantheon_init(bool newgame);

// The name of the hero's god of that alignment (1 lawful, 0 neutral, -1 chaotic), "Moloch"
// for -128.
const char *align_gname(int8_t alignment);

const char *Hello(const monst *mtmp);
const char *Goodbye();

// The sylph rules; mon is a monster or the hero's own record youmonst. A sylph feels the
// ground barefoot on ordinary terrain and draws from it only in cloth, wood or its quest
// artifact.
bool can_feel_ground(const monst *mon);
bool can_draw_from_environment(const monst *mon, bool healing);
