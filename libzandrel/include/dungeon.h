#pragma once
// The records of the dungeon tree: level names, the dungeons of a game, the special levels
// placed in them, the branches between them and where the named levels lie. The code that
// builds and queries the tree lives with the dungeon unit.

#include <cstdint>

// Signed 8-bit map and level numbers, as the saved records store them.
using xchar = int8_t;
using schar = int8_t;
// A signed 8-bit truth value.
using boolean = int8_t;

// A map position (column, row).
struct coord {
    xchar x;
    xchar y;
};

// Names one level: the dungeon (an index into gamestate.dungeons) and the level in it, from 1.
struct d_level {
    xchar dnum;
    xchar dlevel;
};

// The properties of a dungeon or special level, one 32-bit word, lowest bit first.
struct d_flags {
    uint32_t town : 1;
    uint32_t hellish : 1;
    uint32_t maze_like : 1;
    uint32_t rogue_like : 1;
    uint32_t align : 3;  // alignment mask: 1 chaotic, 2 neutral, 4 lawful, 0 none
    uint32_t unused : 1;
};

inline constexpr int max_dungeons = 16;
inline constexpr int max_dungeon_levels = 32;

struct dungeon {
    char dname[24];        // such as "The Radodev Irevi"
    char proto[15];        // base name of the filler-level files; empty when none
    char boneid;           // letter in the names of this dungeon's bones files
    d_flags flags;         // town is always clear for a dungeon
    xchar entry_lev;       // where the branch from the parent arrives
    xchar num_dunlevs;     // at most max_dungeon_levels
    xchar dunlev_ureached; // deepest level reached; 0 while never entered
    int32_t ledger_start;  // ledger number of level 0 of this dungeon
    int32_t depth_start;   // absolute depth of level 1
};

// One placed special level, on the chain gamestate.sp_levchn.
struct s_level {
    s_level *next;
    d_level dlevel;
    char proto[15];
    char boneid;
    uint8_t rndlevs;  // alternative description files to choose from; 0 for one
    d_flags flags;
};

enum branch_type : int32_t {
    BRANCH_STAIR = 0,
    BRANCH_CONNECTION = 1,
    BRANCH_ONE_WAY = 2,
    BRANCH_PORTAL = 3,
};

// One connection between a level of a parent dungeon (end1) and one of a child (end2).
struct branch {
    branch *next;
    int32_t id;
    int32_t type;  // branch_type
    d_level end1;
    d_level end2;
    boolean end1_up;
};

// Where this game's named levels and dungeons lie; {0, 0} names no level.
struct dgn_topology {
    d_level d_oracle_level;
    d_level d_bigroom_level;
    d_level d_rogue_level;
    d_level d_medusa_level;
    d_level d_stronghold_level;
    d_level d_valley_level;
    d_level d_wiz1_level;
    d_level d_wiz2_level;
    d_level d_wiz3_level;
    d_level d_juiblex_level;
    d_level d_orcus_level;
    d_level d_baalzebub_level;
    d_level d_asmodeus_level;
    d_level d_portal_level;
    d_level d_sanctum_level;
    d_level d_earth_level;
    d_level d_water_level;
    d_level d_fire_level;
    d_level d_air_level;
    d_level d_astral_level;
    xchar d_tower_dnum;
    xchar d_sokoban_dnum;
    xchar d_mines_dnum;
    xchar d_quest_dnum;
    d_level d_qstart_level;
    d_level d_qlocate_level;
    d_level d_nemesis_level;
    d_level d_knox_level;
    d_level d_advcal_level;
};

// ---- The tree of the current game

// The trap kind of a magic portal.
inline constexpr int magic_portal_trap = 18;

struct level;
enum rng : int;

// Every branch of the game, sorted by branch_sort_key; a branch whose end1.dnum is n_dgns is
// floating (its upper end is placed later, by level generation).
extern branch *branches;
// The number of dungeons of the game: the first n_dgns slots of gamestate.dungeons.
extern int32_t n_dgns;

// Builds the tree of a new game from the compiled description "dungeon" of the data archive,
// drawing on rng_dungeon_gen; any fault of the file is a panic. Frees a tree built before.
void init_dungeons();
// Frees every branch and special-level record and empties both lists.
void free_dungeon();
// The saved record of the tree (save_dungeon, restore_dungeon) is declared with the other
// records of the snapshot in save.h.

// Moves br to its sorted place in branches; with extract_first it is unlinked first (and must
// be on the list: "insert_branch: not found" otherwise).
void insert_branch(branch *br, bool extract_first);

// ---- Level queries

xchar dunlev(const d_level *lev);
xchar dunlevs_in_dungeon(const d_level *lev);
xchar ledger_no(const d_level *lev);
// The ledger number of the last level of the last dungeon.
xchar maxledgerno();
// The dungeon and level of a ledger number; a number outside 1 .. maxledgerno() is a panic.
xchar ledger_to_dnum(xchar ledgerno);
xchar ledger_to_dlev(xchar ledgerno);
// The absolute depth of a level.
schar depth(const d_level *lev);
boolean on_level(const d_level *a, const d_level *b);
void assign_level(d_level *dest, const d_level *src);

// The special level placed on lev, or null.
s_level *Is_special(const d_level *lev);
// The special level of that name (ASCII case ignored), or null.
s_level *find_level(const char *name);
// The first branch with an end on lev, or null.
branch *Is_branchlev(const d_level *lev);
// The branch into the named dungeon; a panic when there is none.
branch *dungeon_branch(const char *dname);
boolean at_dgn_entrance(const d_level *lev, const char *dname);
// The dungeon of that exact name; a panic when there is none.
xchar dname_to_dnum(const char *dname);

boolean Is_botlevel(const d_level *lev);
boolean Invocation_lev(const d_level *lev);
boolean In_quest(const d_level *lev);
boolean In_mines(const d_level *lev);
boolean In_V_tower(const d_level *lev);
boolean In_hell(const d_level *lev);
// Whether lev is in the endgame, the dungeon of the Astral Plane.
boolean In_endgame(const d_level *lev);
// Whether the level lies in the dungeon of a named level of the topology; false when this
// game does not have that level.
bool in_dungeon_of(const d_level *lev, const d_level *named);
boolean On_W_tower_level(const d_level *lev);
// Whether (x, y) lies inside the Wizard's Tower on one of its levels.
boolean In_W_tower(int x, int y, const d_level *lev);
// Whether the hero at (x, y) of lev could go up through the ceiling.
boolean Can_rise_up(int x, int y, const d_level *lev);
boolean can_dig_down(const struct level *lev);
boolean can_fall_thru(const struct level *lev);

// The deepest depth the hero has reached, leaving the quest out with noquest; 0 for none.
xchar deepest_lev_reached(boolean noquest);
// The difficulty that monster and object generation use on lev.
xchar level_difficulty(const d_level *lev);
// An alignment mask for lev: the special level's or dungeon's alignment with pct percent
// chance each (drawn on stream), else a random one.
int induced_align(const d_level *lev, int pct, enum rng stream);
// The level of the hero's dungeon (or of a dungeon above it) at an absolute depth.
void get_level(d_level *out, int levdepth);
// The first level of the hellish dungeon.
void find_hell(d_level *lev);
// The depth of the level a player names ("the castle", "hell", "Sokoban"), 0 when it is
// unknown or out of reach.
schar lev_by_name(const char *name);

// ---- The hero on the level's stairs

// Puts the hero (and the steed) at (x, y); a position off the map is a panic.
void u_on_newpos(int x, int y);
void u_on_upstairs();
void u_on_dnstairs();
// On the branch stairs, else on a random free floor or corridor square (rng_main).
void u_on_sstairs();
// Whether the hero is on the Plane of Water, of Air or of Earth.
bool on_water_level();
bool on_air_level();
bool on_earth_level();
// Whether (x, y) holds one of the current level's stairways or ladders.
boolean On_stairs(xchar x, xchar y);
// The hero goes one level down, or up, through the branch stairs when standing on them and
// at_stairs is set; climbing out of the top of the dungeon without the Amulet ends the game.
void next_level(boolean at_stairs);
void prev_level(boolean at_stairs);
// The hero goes to the first level of the valley's dungeon.
void goto_hell(boolean at_stairs, boolean falling);
