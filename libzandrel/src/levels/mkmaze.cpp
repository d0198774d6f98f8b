// Maze levels: choosing the level file or carving a random maze with its contents, and the
// maze primitives the loader and the room generator share (walkfrom, wallification, mazexy),
// the non-diggable border and magic portals.

#include "mkmaze.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mklev.h"
#include "mkobj.h"
#include "mon.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "save.h"
#include "sp_lev.h"
#include "terrain.h"
#include "trap.h"

namespace {

constexpr int last_col = map_cols - 1;
constexpr int last_row = map_rows - 1;
// These are trap type numbers handed to maketrap; the region code tests for the same traps as
// MAGIC_PORTAL and VIBRATING_SQUARE, so the values have to agree.
constexpr int magic_portal = 18;
constexpr int vibrating_square = 15;
constexpr unsigned nondiggable_bit = 8;
// The longest level file name the loader takes, ".lev" included.
constexpr size_t max_level_file_name = 63;

// clang-format off
constexpr std::array<schar, 16> spine_array = {
//  bits: N 8, S 4, E 2, W 1
    VWALL, HWALL, HWALL, HWALL, VWALL, TRCORNER, TLCORNER, TDWALL,
    VWALL, BRCORNER, BLCORNER, TUWALL, VWALL, TLWALL, TRWALL, CROSSWALL,
};
// clang-format on
static_assert(spine_array.size() == 16);

// The maze walker's directions: 0 north, 1 east, 2 south, 3 west.
constexpr int step_dx[4] = {0, 1, 0, -1};
constexpr int step_dy[4] = {-1, 0, 1, 0};

// Doors, secret doors and iron bars count as walls here, so that a wall beside one is drawn
// joining it. A square off the map is not a wall.
bool iswall(const struct level *lev, int x, int y)
{
    if (!isok_position(x, y))
        return false;
    const schar typ = lev->locations[x][y].typ;
    return is_wall_terrain(typ) || typ == SDOOR || typ == IRONBARS || typ == DOOR;
}

// Unlike iswall, this says yes off the map, so a wall on the map's edge sees nothing open beyond
// it.
bool iswall_or_stone(const struct level *lev, int x, int y)
{
    return !isok_position(x, y) || lev->locations[x][y].typ == STONE || iswall(lev, x, y);
}

bool is_solid_at(const struct level *lev, int x, int y)
{
    return !isok_position(x, y) || is_solid_terrain(lev->locations[x][y].typ);
}

// The distance in king's moves: from (3,3) to (10,5) it is 7, the larger of the two differences.
int distmin(int x0, int y0, int x1, int y1)
{
    return std::max(std::abs(x0 - x1), std::abs(y0 - y1));
}

// Frees everything on lev and makes it a fresh empty level of the same place, so that a
// file that failed half-way leaves nothing of itself under the fallback maze. The record
// keeps its address: the level generator holds it.
void reset_level(struct level *lev)
{
    // Copied first, because the swap below overwrites lev->z while the place is still needed.
    const d_level z = lev->z;
    const int ledger = ledger_no(&z);
    struct level *old = alloc_level(&z);
    // The contents change places, not the addresses: lev now holds the fresh level and old the
    // failed one.
    std::swap(*old, *lev);
    // subrooms points into its own level's rooms array. The swap crossed the two pointers, so each
    // is aimed back at its own array; otherwise lev would point into memory about to be freed.
    lev->subrooms = &lev->rooms[first_subroom];
    old->subrooms = &old->rooms[first_subroom];
    struct level *slot = levels[ledger];
    // freelev takes a ledger number, not a pointer, so the discarded level sits in the slot just
    // long enough to be freed and the real entry is then put back.
    levels[ledger] = old;
    freelev(ledger);
    levels[ledger] = slot;
    mklev_gen().made_branch = false;
}

// ---- The level file's name

// The variant suffix of a special level with alternatives: "-<n>" with a fresh draw.
std::string variant_suffix(struct level *lev, const s_level *sp)
{
    // Returns before drawing, so a level without alternatives uses up no random number.
    if (!sp || !sp->rndlevs)
        return "";
    return std::string("-").append(std::to_string(mklev_rn2(sp->rndlevs, lev) + 1));
}

// A name given by the caller wins; otherwise it is built from the dungeon's proto. An empty result
// tells makemaz to go straight to a random maze.
std::string level_file_name(struct level *lev, const char *s)
{
    const s_level *sp = Is_special(&lev->z);
    if (s[0])
        return s + variant_suffix(lev, sp);
    const dungeon &dgn = gamestate.dungeons[lev->z.dnum];
    if (!dgn.proto[0])
        return "";
    if (dgn.num_dunlevs <= 1)
        return dgn.proto + variant_suffix(lev, sp);
    // The variant is drawn before the level number is read.
    const std::string variant = variant_suffix(lev, sp);
    // With proto "abc", third level of the dungeon and a variant draw of 1, the name is "abc3-2";
    // makemaz adds the ".lev".
    return dgn.proto + std::to_string(dunlev(&lev->z)) + variant;
}

// ---- The random maze

struct maze_shape {
    // Widths of corridors and walls in squares. The default of 1 and 1 is the carving grid itself,
    // which widen leaves alone.
    int xcorr = 1, xwall = 1, ycorr = 1, ywall = 1;
};

// Shrinks one of the two widths at random until at least four corridor and wall pairs fit in span.
// With span 19 a sum of 5 is still too wide (19 / 5 = 3), while 4 passes (19 / 4 = 4). Each cut
// takes at most the width less one, so neither falls below 1; a cut of 0 just goes round again.
void narrow(int &corr, int &wall, int span, const char *axis, enum rng stream)
{
    while (span / (corr + wall) <= 3) {
        if (corr + wall <= 2)
            panic("%s too low for maze generation (need at least 10).", axis);
        if (!rn2_on_rng(3, stream))
            corr -= rn2_on_rng(corr, stream);
        else
            wall -= rn2_on_rng(wall, stream);
    }
}

maze_shape draw_maze_shape(enum rng stream)
{
    maze_shape s;
    if (!rn2_on_rng(5, stream))
        return s;
    // The nested draw favours narrow corridors: the inner one picks a limit from 1 to 6, the outer
    // a width from 1 up to that limit.
    s.xcorr = rn2_on_rng(rn2_on_rng(6, stream) + 1, stream) + 1;
    s.xwall = rn2_on_rng(rn2_on_rng(4, stream) + 1, stream) + 1;
    s.ycorr = rn2_on_rng(4, stream) + 1;
    s.ywall = rn2_on_rng(3, stream) + 1;
    narrow(s.ycorr, s.ywall, 19, "ROWNO", stream);
    narrow(s.xcorr, s.xwall, 77, "COLNO", stream);
    return s;
}

schar maze_wall_terrain(struct level *lev)
{
    if (!In_hell(&lev->z))
        return HWALL;
    // The range shrinks with depth, so the low results grow likelier further down. At depth 40 the
    // draw is 0 to 19: lava comes up 3 times in 20, and the pool results 20 and 30 cannot occur.
    const int r = mklev_rn2(60 - depth(&lev->z), lev);
    if (r >= 1 && r <= 3)
        return LAVAPOOL;
    switch (r) {
    case 4: return IRONBARS;
    case 5: return GRAVE;
    case 20:
    case 30: return POOL;
    default: return HWALL;
    }
}

bool passable_at(const struct level *lev, int x, int y)
{
    // Relies on the numeric order of the terrain types: whatever is numbered above IRONBARS counts
    // as passable.
    return lev->locations[x][y].typ > IRONBARS;
}

// Works on the unwidened grid, where cells sit on odd squares with one wall square between them. A
// cell with three or more closed sides gets one of them opened, and cells scanned later see that
// opening.
void open_dead_ends(struct level *lev)
{
    for (int x = 2; x <= 77; x++)
        for (int y = 2; y <= 19; y++) {
            if (!(x % 2 && y % 2) || !passable_at(lev, x, y))
                continue;
            int closed = 0, openable[4], nopen = 0;
            for (int dir = 0; dir < 4; dir++) {
                const int x1 = x + step_dx[dir], y1 = y + step_dy[dir];
                const int x2 = x1 + step_dx[dir], y2 = y1 + step_dy[dir];
                // A side facing the edge is closed but can't be opened. For cell (3,3), north and
                // west both lead to coordinate 1 and count here, so one more closed side makes it
                // a dead end.
                if (x2 < 2 || x2 > 77 || y2 < 2 || y2 > 19 || x1 < 2 || x1 > 77 || y1 < 2 ||
                    y1 > 19) {
                    closed++;
                } else if (!passable_at(lev, x1, y1) && passable_at(lev, x2, y2)) {
                    closed++;
                    openable[nopen++] = dir;
                }
            }
            if (closed > 2 && nopen) {
                const int dir = openable[rn2_on_rng(nopen, rng_main)];
                lev->locations[x + step_dx[dir]][y + step_dy[dir]].typ = ROOM;
            }
        }
}

void copy_column(struct level *lev, int to, int from)
{
    for (int y = 0; y < map_rows; y++) {
        lev->locations[to][y].typ = lev->locations[from][y].typ;
        lev->locations[to][y].flags = lev->locations[from][y].flags;
    }
}

void copy_row(struct level *lev, int to, int from)
{
    for (int x = 0; x < map_cols; x++) {
        lev->locations[x][to].typ = lev->locations[x][from].typ;
        lev->locations[x][to].flags = lev->locations[x][from].flags;
    }
}

// Spreads each grid column (row) pair over xtot real columns (rows), working from the far
// end so that no source is overwritten before it is copied.
void widen(struct level *lev, int tot, int wall, int corr, int span,
           void (*copy)(struct level *, int, int))
{
    // For columns with wall 1 and corr 2, tot is 3 and n is 52. The first pass has c = 51 and d =
    // 78: column 78 is copied from 52, and 77 and 76 from 51. The last has c = 1 and d = 3: column
    // 3 comes from 2, and 2 and 1 from 1.
    const int n = span / tot;
    if (tot <= 2 || n <= 1)
        return;
    for (int c = n - 1; c > 0; c -= 2) {
        const int d = tot * (c + 1) / 2;
        for (int k = 0; k < wall; k++)
            copy(lev, d - k, c + 1);
        for (int k = 0; k < corr; k++)
            copy(lev, d - wall - k, c);
    }
}

// Needs the up stairs to be in place already, since the square is chosen by its relation to them.
void place_invocation(struct level *lev, const stairway &up)
{
    // Cleared first, so that a failed search doesn't leave the position of an earlier level
    // behind.
    gamestate.inv_pos = {0, 0};
    // Bounded: a maze always has qualifying squares, but a damaged one must not hang.
    for (int tries = 0; tries < 10000; tries++) {
        const int x = mklev_rn2(67, lev) + 7, y = mklev_rn2(11, lev) + 6;
        // The square must not share a row, column or diagonal with the up stairs and must be at
        // least 12 moves away. With stairs at (20,10), (32,15) passes this test, but (32,10) is in
        // the same row and (30,15) is too near.
        if (x == up.sx || y == up.sy || std::abs(x - up.sx) == std::abs(y - up.sy) ||
            distmin(x, y, up.sx, up.sy) <= 11 || lev->locations[x][y].typ <= DOOR ||
            occupied(lev, x, y))
            continue;
        gamestate.inv_pos = {xchar(x), xchar(y)};
        maketrap(lev, x, y, vibrating_square, rng_for_level(&lev->z));
        return;
    }
    impossible("no place for the vibrating square");
}

void sleep_if_able(monst *mon)
{
    // mon may be null when makemon could not create the monster.
    if (mon && mklev_may_sleep(mon))
        mon->msleeping = 1;
}

void maze_contents(struct level *lev)
{
    const enum rng stream = rng_for_level(&lev->z);
    coord mm;
    // A draw below 8 plus 11 makes 11 to 18 objects, about half of them gems by the first draw;
    // the loops below set their counts the same way.
    for (int n = mklev_rn2(8, lev) + 11; n; n--) {
        mazexy(lev, &mm);
        mkobj_at(mklev_rn2(2, lev) ? OCLASS_GEM : RANDOM_CLASS, lev, mm.x, mm.y, true, stream);
    }
    for (int n = mklev_rn2(10, lev) + 2; n; n--) {
        mazexy(lev, &mm);
        mksobj_at(BOULDER, lev, mm.x, mm.y, true, false, stream);
    }
    for (int n = mklev_rn2(3, lev); n; n--) {
        mazexy(lev, &mm);
        sleep_if_able(makemon(&mons[PM_MINOTAUR], lev, mm.x, mm.y, MKMON_RNG_ALL_LEVEL));
    }
    for (int n = mklev_rn2(5, lev) + 7; n; n--) {
        mazexy(lev, &mm);
        sleep_if_able(makemon(nullptr, lev, mm.x, mm.y, MKMON_RNG_ALL_LEVEL));
        mklev_rn2(1, lev);
    }
    for (int n = mklev_rn2(6, lev) + 7; n; n--) {
        mazexy(lev, &mm);
        mkgold(0, lev, mm.x, mm.y, stream);
    }
    for (int n = mklev_rn2(6, lev) + 7; n; n--)
        mktrap(lev, 0, 1, nullptr, nullptr);
}

void make_random_maze(struct level *lev)
{
    const enum rng stream = rng_for_level(&lev->z);
    lev->flags.is_maze_lev = 1;
    const maze_shape s = draw_maze_shape(stream);
    const int xtot = s.xcorr + s.xwall, ytot = s.ycorr + s.ywall;
    // Sized so that the grid fills the map once widened. With xtot 5, maxx is 30 and xrange 14, so
    // starting columns run from 3 to 29; with xtot 2 they run from 3 to 77.
    const int maxx = 2 * (78 / xtot), xrange = 78 / xtot - 1;
    const int maxy = 2 * (20 / ytot), yrange = 20 / ytot - 1;
    const schar wall = maze_wall_terrain(lev);
    // STONE on odd squares marks a cell not yet carved. walkfrom depends on that mark, so nothing
    // may change these squares in between.
    for (int x = 0; x <= maxx && x < map_cols; x++)
        for (int y = 0; y <= maxy && y < map_rows; y++)
            lev->locations[x][y].typ = (x % 2 && y % 2) ? schar(STONE) : wall;
    // The first walk carves every cell it can reach, which is the whole grid; later tries find
    // ROOM and do nothing but use up their two draws.
    for (int i = 0; i < 50; i++) {
        const int x = 2 * rn2_on_rng(xrange, stream) + 3;
        const int y = 2 * rn2_on_rng(yrange, stream) + 3;
        if (isok_position(x, y) && lev->locations[x][y].typ == STONE)
            walkfrom(lev, x, y, maxx, maxy);
    }
    // Must come before widening, because open_dead_ends expects cells two squares apart.
    if (!rn2_on_rng(5, stream))
        open_dead_ends(lev);
    widen(lev, xtot, s.xwall, s.xcorr, 156, copy_column);
    widen(lev, ytot, s.ywall, s.ycorr, 40, copy_row);
    // Wall shapes depend on their final neighbours, so this waits until both widenings are done.
    wallification(lev, 0, 0, last_col, last_row);
    coord mm;
    mazexy(lev, &mm);
    mkstairs(lev, mm.x, mm.y, true, nullptr);
    // The invocation level gets the vibrating square in place of down stairs.
    if (Invocation_lev(&lev->z)) {
        place_invocation(lev, lev->upstair);
    } else {
        mazexy(lev, &mm);
        mkstairs(lev, mm.x, mm.y, false, nullptr);
    }
    place_branch(lev, Is_branchlev(&lev->z), map_cols, map_rows);
    maze_contents(lev);
}

}  // namespace

// Tries the level file first and falls back to a random maze when there is no name, the name is
// too long or loading fails. Either failure is reported but doesn't stop the game.
void makemaz(struct level *lev, const char *s, int *smeq)
{
    std::string name = level_file_name(lev, s);
    if (!name.empty()) {
        name += ".lev";
        if (name.size() > max_level_file_name) {
            impossible("Level file name too long: \"%s\" - making a maze.", name.c_str());
        } else if (load_special(lev, name.c_str(), smeq)) {
            fixup_special(lev);
            dmonsfree(lev);
            return;
        } else {
            impossible("Couldn't load \"%s\" - making a maze.", name.c_str());
        }
        // Whatever the file put on the level before it failed goes before the maze is made.
        reset_level(lev);
    }
    make_random_maze(lev);
}

// Carves depth first: it steps to a random uncarved cell two squares away, opens the square
// between and recurses. Since only STONE cells are entered, no cell is visited twice and the
// passages form no loops. On the full grid the recursion can go as deep as its 38 by 9 cells, 342
// calls.
void walkfrom(struct level *lev, int x, int y, int maxx, int maxy)
{
    rm &here = lev->locations[x][y];
    // A door at the starting square stays a door.
    if (here.typ != DOOR) {
        here.typ = ROOM;
        here.flags = 0;
    }
    // The directions are listed afresh each time round, because the recursive call may have carved
    // cells that were free before.
    for (;;) {
        int dirs[4], n = 0;
        for (int dir = 0; dir < 4; dir++) {
            const int x2 = x + 2 * step_dx[dir], y2 = y + 2 * step_dy[dir];
            if (x2 >= 3 && x2 <= maxx && y2 >= 3 && y2 <= maxy && isok_position(x2, y2) &&
                lev->locations[x2][y2].typ == STONE)
                dirs[n++] = dir;
        }
        if (!n)
            return;
        const int dir = dirs[mklev_rn2(n, lev)];
        lev->locations[x + step_dx[dir]][y + step_dy[dir]].typ = ROOM;
        walkfrom(lev, x + 2 * step_dx[dir], y + 2 * step_dy[dir], maxx, maxy);
    }
}

namespace {

bool all_wall_or_stone(const struct level *lev, std::initializer_list<std::array<int, 2>> sqs)
{
    for (const auto &sq : sqs)
        if (!iswall_or_stone(lev, sq[0], sq[1]))
            return false;
    return true;
}

// Sets a bit for each neighbouring wall this one should join. A join is left out when the four
// squares flanking it are all wall or rock, since it could not be seen from open ground. A wall
// with walls to the south and east and floor to the southeast gets 4 + 2 = 6, which is TLCORNER in
// spine_array.
int spine_bits(const struct level *lev, int x, int y)
{
    int bits = 0;
    if (iswall(lev, x, y - 1) &&
        !all_wall_or_stone(lev, {{x - 1, y}, {x + 1, y}, {x - 1, y - 1}, {x + 1, y - 1}}))
        bits |= 8;
    if (iswall(lev, x, y + 1) &&
        !all_wall_or_stone(lev, {{x - 1, y}, {x + 1, y}, {x - 1, y + 1}, {x + 1, y + 1}}))
        bits |= 4;
    if (iswall(lev, x + 1, y) &&
        !all_wall_or_stone(lev, {{x, y - 1}, {x, y + 1}, {x + 1, y - 1}, {x + 1, y + 1}}))
        bits |= 2;
    if (iswall(lev, x - 1, y) &&
        !all_wall_or_stone(lev, {{x, y - 1}, {x, y + 1}, {x - 1, y - 1}, {x - 1, y + 1}}))
        bits |= 1;
    return bits;
}

bool joinable_wall(schar typ) { return typ >= VWALL && typ < DBWALL; }

}  // namespace

// Works in two passes: walls with no open square around them become rock, then the remaining walls
// get shapes that join their neighbours. The order matters, as a wall must not join one that is
// about to turn into rock.
void wallification(struct level *lev, int x1, int y1, int x2, int y2)
{
    if (x1 < 0 || x2 > last_col || x2 < x1 || y1 < 0 || y2 > last_row || y2 < y1)
        panic("wallification: bad bounds (%d,%d) to (%d,%d)", x1, y1, x2, y2);
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++) {
            if (!joinable_wall(lev->locations[x][y].typ))
                continue;
            bool enclosed = true;
            for (int dx = -1; dx <= 1 && enclosed; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    if ((dx || dy) && !is_solid_at(lev, x + dx, y + dy)) {
                        enclosed = false;
                        break;
                    }
            if (enclosed)
                lev->locations[x][y].typ = STONE;
        }
    // Shapes can be changed in place: every value in spine_array is still a wall to iswall, so
    // squares examined later get the same answer. With no bits set the wall keeps its type.
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++)
            if (joinable_wall(lev->locations[x][y].typ))
                if (const int bits = spine_bits(lev, x, y))
                    lev->locations[x][y].typ = spine_array[size_t(bits)];
}

void mazexy(struct level *lev, coord *cc)
{
    for (int tries = 0; tries < 99; tries++) {
        // Gives odd columns 3 to 77 and odd rows 3 to 19, the squares that are cells in an
        // unwidened maze.
        const int x = 2 * mklev_rn2(38, lev) + 3, y = 2 * mklev_rn2(9, lev) + 3;
        if (lev->locations[x][y].typ == ROOM) {
            *cc = {xchar(x), xchar(y)};
            return;
        }
    }
    // Random tries can miss when little floor is left, so the same squares are then searched in
    // order. cc is therefore set whenever this function returns.
    for (int x = 3; x <= 77; x += 2)
        for (int y = 3; y <= 19; y += 2)
            if (lev->locations[x][y].typ == ROOM) {
                *cc = {xchar(x), xchar(y)};
                return;
            }
    panic("mazexy: can't find a place!");
}

namespace {

// The border margin of a line of squares that holds something other than rock.
int border_margin(const struct level *lev, bool column, int i, int from, int to)
{
    for (int j = from; j <= to; j++) {
        const rm &sq = column ? lev->locations[i][j] : lev->locations[j][i];
        if (!is_wall_terrain(sq.typ) && sq.typ != STONE)
            return 2;
    }
    // Only a maze level's line of nothing but wall and rock gets 1, which puts the line itself
    // inside the undiggable border; with 2 the border stops one line further out.
    return lev->flags.is_maze_lev ? 1 : 2;
}

bool line_has_terrain(const struct level *lev, bool column, int i, int from, int to)
{
    for (int j = from; j <= to; j++)
        if ((column ? lev->locations[i][j] : lev->locations[j][i]).typ != STONE)
            return true;
    return false;
}

}  // namespace

// Finds the outermost columns and rows holding anything but rock and marks all from there outwards
// undiggable. If the leftmost such column is 5, xmin is 5 with margin 1 and 4 with margin 2. A
// level of pure rock keeps the starting bounds, so only the map's edge is marked.
void bound_digging(struct level *lev)
{
    if (on_level(&lev->z, &gamestate.topology.d_earth_level))
        return;
    int xmin = 0, xmax = last_col, ymin = 0, ymax = last_row;
    for (int x = 0; x < map_cols; x++)
        if (line_has_terrain(lev, true, x, 0, last_row)) {
            // Clamped because xmin and xmax serve as column indexes in the row scans below. ymin
            // and ymax are only compared, so they may fall one outside the map, and then no row on
            // that side is marked.
            xmin = std::max(0, x + 1 - border_margin(lev, true, x, 0, last_row));
            break;
        }
    for (int x = last_col; x >= 0; x--)
        if (line_has_terrain(lev, true, x, 0, last_row)) {
            xmax = std::min(last_col, x - 1 + border_margin(lev, true, x, 0, last_row));
            break;
        }
    for (int y = 0; y < map_rows; y++)
        if (line_has_terrain(lev, false, y, xmin, xmax)) {
            ymin = y + 1 - border_margin(lev, false, y, xmin, xmax);
            break;
        }
    for (int y = last_row; y >= 0; y--)
        if (line_has_terrain(lev, false, y, xmin, xmax)) {
            ymax = y - 1 + border_margin(lev, false, y, xmin, xmax);
            break;
        }
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (x <= xmin || x >= xmax || y <= ymin || y >= ymax)
                lev->locations[x][y].flags |= nondiggable_bit;
}

struct trap *mkportal(struct level *lev, xchar x, xchar y, xchar todnum, xchar todlevel)
{
    struct trap *ttmp = maketrap(lev, x, y, magic_portal, rng_for_level(&lev->z));
    // Callers must expect null: no portal is made when maketrap refuses the square.
    if (!ttmp) {
        impossible("portal on top of portal??");
        return nullptr;
    }
    ttmp->dst = {todnum, todlevel};
    return ttmp;
}
