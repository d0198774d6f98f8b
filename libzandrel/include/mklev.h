#pragma once
// Room-and-corridor levels: making a level the first time it is asked for, and the pieces
// the other generators reuse (rooms and their shapes, doors, corridors, niches, stairs,
// branches, random traps), room placement on free rectangles, the branch portals and the
// invocation area. Every draw is on the level's own stream unless a comment says otherwise.

#include "level_types.h"
#include "rng.h"

// ---- The level as a whole

// The level of levnum, made the first time it is asked for and kept in levels.
struct level *mklev(const d_level *levnum);

// The generator's state for the level being made, reset when a level is started.
struct mklev_generation {
    xchar vault_x, vault_y;  // top-left floor square of the vault candidate; x -1 for none
    bool made_branch;        // a branch staircase or portal has been placed
};
mklev_generation &mklev_gen();

// Whether lev is the rogue tribute level.
bool is_rogue_level(const struct level *lev);

// ---- Rooms

void add_room(struct level *lev, int lowx, int lowy, int hix, int hiy, bool lit, schar rtype,
              bool special, bool canbeshaped);
void add_subroom(struct level *lev, mkroom *proom, int lowx, int lowy, int hix, int hiy,
                 bool lit, schar rtype, bool special);
// Orders rooms[0 .. nroom-1] by lx, then ly.
void sort_rooms(struct level *lev);
// Numbers the room's squares and marks its walls as edges (subrooms too).
void topologize(struct level *lev, mkroom *croom);

// ---- Room placement (free rectangles)

// Places a room (negative arguments are random) and draws it; a vault is only recorded as
// the candidate in rooms[nroom]. smeq may be null.
bool create_room(struct level *lev, int x, int y, int w, int h, int xalign, int yalign,
                 int rtype, int rlit, int *smeq, bool canbeshaped);
// Shrinks the proposed floor away from non-rock squares; false when nothing is left.
bool check_room(struct level *lev, xchar *lowx, xchar *ddx, xchar *lowy, xchar *ddy, bool vault);
// One secret door in one of the walls named by the bits of walls (1 N, 2 S, 4 E, 8 W).
void create_secret_door(struct level *lev, mkroom *croom, int walls);
// The door numbered cnt (from 0) along one wall of the room; x, y keep the last door seen.
bool search_door(struct level *lev, mkroom *croom, xchar *x, xchar *y, int wall, int cnt);
// Digs from org to dest through btyp, leaving ftyp; an optional (nxcor) corridor may stop
// early.
bool dig_corridor(struct level *lev, coord org, coord dest, bool nxcor, schar ftyp, schar btyp);

// ---- Doors and corridors

inline constexpr int door_max = max_doors;

bool okdoor(struct level *lev, int x, int y);
bool bydoor(struct level *lev, int x, int y);
void add_door(struct level *lev, int x, int y, mkroom *aroom);
void dodoor(struct level *lev, int x, int y, mkroom *aroom);
void dosdoor(struct level *lev, int x, int y, mkroom *aroom, int type);
void join(struct level *lev, int a, int b, bool nxcor, int *smeq);
void makecorridors(struct level *lev, int *smeq);
// A niche off a room's top or bottom wall, with a trap of trap_type (0 for none).
void makeniche(struct level *lev, int trap_type);

// ---- Stairs, branches, traps

void mkstairs(struct level *lev, int x, int y, bool up, mkroom *croom);
// Places the branch's stairs or portal; x = 79 chooses the square.
void place_branch(struct level *lev, branch *br, int x, int y);
// A random trap (num 0) or one of kind num, in croom, anywhere (mazeflag) or at *tm.
void mktrap(struct level *lev, int num, int mazeflag, mkroom *croom, const coord *tm);
bool occupied(struct level *lev, int x, int y);
// Places the portal to the advent calendar on lev when it is due; true when placed.
bool mk_advcal_portal(struct level *lev);
// After the vault at (x, y): the branch into "Vive Vivudi" when it is due here.
void mk_knox_portal(struct level *lev, int x, int y);
// Opens the invocation area around gamestate.inv_pos on the current level.
void mkinvokearea();

// ---- The rogue tribute level

// Lays out the 3 x 3 cells, their rooms and the corridors between them.
void makeroguerooms(struct level *lev, int *smeq);
// The named ghost and its old adventurer's kit in one of the rooms.
void makerogueghost(struct level *lev);

// ---- Helpers shared by the generator's files

// Whether a monster just made goes to sleep: not when it resists sleep, is mindless or is
// an incubus or succubus.
bool mklev_may_sleep(const monst *mon);
