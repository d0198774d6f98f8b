// Cellular cave maps: seeding, the automaton passes, joining the regions into rooms, walls,
// light and ice; the scan-line flood fill and the removal of rooms under a map part.

#include "mkmap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mklev.h"
#include "mkroom.h"
#include "rng.h"

namespace {

constexpr int seeded_squares = 624;
constexpr int work_cols = map_cols;      // the work buffer's rows are 79 bytes
constexpr int work_rows = map_rows - 1;  // rows 0..19

// Shared by all fills. It grows across the recursion of flood_fill_rm and is not cleared there, so
// a caller resets it before a fill and reads it before the next one.
flood_extent extent = {};

// clang-format off
constexpr int dirs[8][2] = {
//   dx  dy
    {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1},
};
// clang-format on

using work_buffer = std::vector<schar>;

schar get_map(const struct level *lev, int col, int row, schar bg)
{
    // Column 0, row 20 and everything off the map read as background, so foreground next to them
    // has fewer neighbours and tends to erode.
    if (col <= 0 || col >= map_cols || row < 0 || row >= map_rows - 1)
        return bg;
    return lev->locations[col][row].typ;
}

int fg_neighbours(const struct level *lev, int x, int y, schar bg, schar fg)
{
    int n = 0;
    for (const auto &d : dirs)
        if (get_map(lev, x + d[0], y + d[1], bg) == fg)
            n++;
    return n;
}

void init_map(struct level *lev, schar bg_typ)
{
    for (auto &column : lev->locations)
        for (rm &square : column)
            square.typ = bg_typ;
}

void init_fill(struct level *lev, schar bg_typ, schar fg_typ)
{
    for (int changed = 0; changed < seeded_squares;) {
        const int x = mklev_rn2(map_cols - 2, lev) + 1;
        const int y = mklev_rn2(map_rows - 2, lev) + 1;
        // Squares changed earlier are drawn again without counting, so with two different terrains
        // the number of seeds is exact.
        if (lev->locations[x][y].typ == bg_typ) {
            lev->locations[x][y].typ = fg_typ;
            changed++;
        }
    }
}

void pass_one(struct level *lev, schar bg_typ, schar fg_typ)
{
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < work_rows; y++) {
            // Works in place, so the counts include squares already changed in this pass and the
            // scan order shapes the result. Counts of 3 and 4 leave the square alone.
            const int n = fg_neighbours(lev, x, y, bg_typ, fg_typ);
            if (n <= 2)
                lev->locations[x][y].typ = bg_typ;
            else if (n >= 5)
                lev->locations[x][y].typ = fg_typ;
        }
}

// One buffered pass: squares whose neighbour count passes `to_bg` become background.
template <class Rule>
void buffered_pass(struct level *lev, work_buffer &buf, schar bg_typ, schar fg_typ, Rule to_bg)
{
    // Counts come from the untouched map and the results are copied back afterwards, so scan order
    // does not matter. The highest index is 78 + 79 * 19 = 1579, the last of 79 * 20 entries.
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < work_rows; y++) {
            const int n = fg_neighbours(lev, x, y, bg_typ, fg_typ);
            buf[size_t(x + work_cols * y)] = to_bg(n) ? bg_typ : lev->locations[x][y].typ;
        }
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < work_rows; y++)
            lev->locations[x][y].typ = buf[size_t(x + work_cols * y)];
}

void join_map(struct level *lev, schar bg_typ, schar fg_typ)
{
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < work_rows && lev->nroom < max_rooms; y++) {
            // roomno has to be 0 across the cave beforehand: a square with a number is taken as
            // filled already.
            if (lev->locations[x][y].typ != fg_typ || lev->locations[x][y].roomno)
                continue;
            extent = {x, x, y, y, 0};
            // The number that belongs to slot nroom, where add_room will put the region;
            // topologize uses the same offset of 3.
            const int rmno = lev->nroom + 3;
            flood_fill_rm(lev, x, y, rmno, false, false);
            // Four squares or more make a room. add_room is told to draw nothing, and it clears
            // irregular, which is why the flag is set after it.
            if (extent.n_loc_filled > 3) {
                add_room(lev, extent.min_rx, extent.min_ry, extent.max_rx, extent.max_ry, false,
                         RTYPE_ORDINARY, true, false);
                lev->rooms[lev->nroom - 1].irregular = true;
                continue;
            }
            // A smaller region turns back to background. Its box may hold squares of other
            // regions, so the number is tested; clearing it frees the number for the next region.
            for (int sx = extent.min_rx; sx <= extent.max_rx; sx++)
                for (int sy = extent.min_ry; sy <= extent.max_ry; sy++)
                    if (int(lev->locations[sx][sy].roomno) == rmno) {
                        lev->locations[sx][sy].typ = bg_typ;
                        lev->locations[sx][sy].roomno = 0;
                    }
        }
    const enum rng stream = rng_for_level(&lev->z);
    mkroom *croom = &lev->rooms[0];
    for (int i = 1; i < lev->nroom; i++) {
        mkroom *croom2 = &lev->rooms[i];
        coord sm, em;
        if (!somexy(lev, croom, &sm, stream) || !somexy(lev, croom2, &em, stream)) {
            impossible("No start/end room loc in join_map.");
            sm = {xchar(croom->lx + (croom->hx - croom->lx) / 2),
                  xchar(croom->ly + (croom->hy - croom->ly) / 2)};
            em = {xchar(croom2->lx + (croom2->hx - croom2->lx) / 2),
                  xchar(croom2->ly + (croom2->hy - croom2->ly) / 2)};
        }
        dig_corridor(lev, sm, em, false, fg_typ, bg_typ);
        // The starting room moves on when the next one lies wholly to its right or, two times in
        // three, when their rows do not overlap. Otherwise the same room is joined to the
        // following one as well.
        if (croom2->lx > croom->hx ||
            ((croom2->ly > croom->hy || croom2->hy < croom->ly) && mklev_rn2(3, lev)))
            croom = croom2;
    }
}

// The last ROOM neighbour decides: another row gives a horizontal wall, the same row a
// vertical one.
void wallify_map(struct level *lev)
{
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            if (lev->locations[x][y].typ != STONE)
                continue;
            for (int yy = y - 1; yy <= y + 1; yy++)
                for (int xx = x - 1; xx <= x + 1; xx++)
                    if (isok_position(xx, yy) && lev->locations[xx][yy].typ == ROOM)
                        lev->locations[x][y].typ = yy != y ? HWALL : VWALL;
        }
}

void finish_map(struct level *lev, schar fg_typ, schar bg_typ, bool lit, bool walled,
                bool icedpools)
{
    // Walls come first because the lighting below looks for them.
    if (walled)
        wallify_map(lev);
    if (lit) {
        for (auto &column : lev->locations)
            for (rm &sq : column)
                if ((fg_typ >= POOL && sq.typ == fg_typ) ||
                    (bg_typ >= POOL && sq.typ == bg_typ) || (bg_typ == TREE && sq.typ == TREE) ||
                    (walled && is_wall_terrain(sq.typ)))
                    sq.lit = 1;
        for (int i = 0; i < lev->nroom; i++)
            lev->rooms[i].rlit = 1;
    }
    for (auto &column : lev->locations)
        for (rm &sq : column) {
            if (sq.typ == LAVAPOOL)
                sq.lit = 1;
            else if (sq.typ == ICE)
                sq.flags = icedpools ? 8 : 16;
        }
}

// A square the fill may take: any floor-like terrain with anyroom, else the region's own.
bool fill_qualifies(const struct level *lev, int x, int y, schar fg, bool anyroom)
{
    const schar typ = lev->locations[x][y].typ;
    return anyroom ? typ >= ROOM : typ == fg;
}

void mark_edges(struct level *lev, int i, int start, int sy, int rmno, bool lit)
{
    // The column to the left is looked at for the first square of a run; for later squares it was
    // covered by the one before.
    for (int ii = (i == start ? i - 1 : i); ii <= i + 1; ii++)
        for (int jj = sy - 1; jj <= sy + 1; jj++) {
            if (!isok_position(ii, jj))
                continue;
            rm &sq = lev->locations[ii][jj];
            if (!is_wall_terrain(sq.typ) && sq.typ != DOOR)
                continue;
            sq.edge = 1;
            if (lit)
                sq.lit = 1;
            if (int(sq.roomno) != rmno)
                sq.roomno = 1;  // shared between rooms
        }
}

bool fill_from(const struct level *lev, int x, int y, schar fg, int rmno)
{
    return isok_position(x, y) && lev->locations[x][y].typ == fg &&
           int(lev->locations[x][y].roomno) != rmno;
}

}  // namespace

flood_extent &flood_fill_extent() { return extent; }

// Fills one run in a row, then calls itself for the rows above and below. Squares get rmno as they
// are filled, and squares with that number are not entered again, which ends the recursion. lit is
// written either way, so false darkens them.
void flood_fill_rm(struct level *lev, int sx, int sy, int rmno, bool lit, bool anyroom)
{
    const schar fg = lev->locations[sx][sy].typ;
    while (sx >= 0 && fill_qualifies(lev, sx, sy, fg, anyroom) &&
           int(lev->locations[sx][sy].roomno) != rmno)
        sx--;
    const int start = sx + 1;
    extent.min_rx = std::min(extent.min_rx, start);
    extent.min_ry = std::min(extent.min_ry, sy);
    int i = start;
    for (; i < map_cols && lev->locations[i][sy].typ == fg; i++) {
        lev->locations[i][sy].roomno = unsigned(rmno);
        lev->locations[i][sy].lit = lit;
        if (anyroom)
            mark_edges(lev, i, start, sy, rmno, lit);
        extent.n_loc_filled++;
    }
    const int nx = i;
    if (start < map_cols)
        for (int row : {sy - 1, sy + 1}) {
            if (row < 0 || row >= map_rows)
                continue;
            for (i = start; i < nx; i++) {
                if (lev->locations[i][row].typ == fg) {
                    if (int(lev->locations[i][row].roomno) != rmno)
                        flood_fill_rm(lev, i, row, rmno, lit, anyroom);
                    continue;
                }
                // Reaches diagonal neighbours, so regions touching at a corner count as one. At
                // the ends of the run this looks one column further out, as far as the map goes.
                if ((i > start || i - 1 >= 0) && fill_from(lev, i - 1, row, fg, rmno))
                    flood_fill_rm(lev, i - 1, row, rmno, lit, anyroom);
                if ((i < nx - 1 || i + 1 < map_cols) && fill_from(lev, i + 1, row, fg, rmno))
                    flood_fill_rm(lev, i + 1, row, rmno, lit, anyroom);
            }
        }
    extent.max_rx = std::max(extent.max_rx, nx - 1);
    extent.max_ry = std::max(extent.max_ry, sy);
}

namespace {

void remove_room(struct level *lev, int i)
{
    const int last = lev->nroom - 1;
    lev->nroom--;
    // The last room moves into the gap and its squares are renumbered: from slot 7 to slot 2, 10
    // becomes 5. Pointers to the last slot are stale afterwards.
    if (i != last) {
        mkroom &moved = lev->rooms[i];
        moved = lev->rooms[last];
        for (int x = moved.lx; x <= moved.hx; x++)
            for (int y = moved.ly; y <= moved.hy; y++)
                if (isok_position(x, y) && int(lev->locations[x][y].roomno) == last + 3)
                    lev->locations[x][y].roomno = unsigned(i + 3);
    }
    lev->rooms[last].hx = -1;
}

}  // namespace

void remove_rooms(struct level *lev, int lx, int ly, int hx, int hy)
{
    // Runs downwards because remove_room refills slot i from the end, with a room that has been
    // looked at already.
    for (int i = lev->nroom - 1; i >= 0; i--) {
        const mkroom &r = lev->rooms[i];
        // hx and hy are one past the area, unlike a room's own: with lx 10 and hx 20, a room on
        // columns 15 to 19 can go, while one reaching 20 overlaps in part and stays.
        if (r.hx < lx || r.lx >= hx || r.hy < ly || r.ly >= hy)
            continue;
        if (r.lx >= lx && r.hx < hx && r.ly >= ly && r.hy < hy)
            remove_room(lev, i);
        else if (!r.irregular)
            impossible("regular room in joined map");
    }
}

void mkmap(struct level *lev, const sp_lev::lev_init *init_lev)
{
    const schar fg_typ = init_lev->fg, bg_typ = init_lev->bg;
    int lit = init_lev->lit;
    // Up to depth 9 the first draw passes every time, at depth 19 in half the cases; the second
    // then leaves one map in 77 dark.
    if (lit < 0)
        lit = mklev_rn2(std::abs(int(depth(level ? &level->z : &lev->z))) + 1, lev) < 10 &&
              mklev_rn2(77, lev) != 0;
    work_buffer buf(size_t(work_cols) * work_rows, STONE);
    init_map(lev, bg_typ);
    init_fill(lev, bg_typ, fg_typ);
    pass_one(lev, bg_typ, fg_typ);
    buffered_pass(lev, buf, bg_typ, fg_typ, [](int n) { return n == 5; });
    if (init_lev->smoothed)
        for (int pass = 0; pass < 2; pass++)
            buffered_pass(lev, buf, bg_typ, fg_typ, [](int n) { return n <= 2; });
    // Has to come before the walls, since dig_corridor gives up at terrain other than the two cave
    // types and SCORR. The squares it digs can then be walled too.
    if (init_lev->joined)
        join_map(lev, bg_typ, fg_typ);
    const bool walled = init_lev->walled != 0;
    finish_map(lev, fg_typ, bg_typ, lit != 0, walled, init_lev->icedpools != 0);
    if (walled && init_lev->joined) {
        lev->flags.is_maze_lev = 0;
        lev->flags.is_cavernous_lev = 1;
    }
}
