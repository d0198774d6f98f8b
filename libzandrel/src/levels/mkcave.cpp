// Cave levels: the grid grown square by square, its passages, walls and lonely corridors,
// the stair search, rivers and pools, and the terrain written from the grid. Embedded
// pieces are in mkcave_embed.cpp, the creatures and objects in mkcave_populate.cpp.

#include "mkcave.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>

#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mkcave_internal.h"
#include "mklev.h"

namespace {

tivcav_state state;

// clang-format off
// The terrain of a solid cell by its wall-direction bits (east, north, west, south).
//                             bits: 0      1      2      3         4      5      6
constexpr schar wallglyph[] = {STONE, HWALL, VWALL, BLCORNER, HWALL, HWALL, BRCORNER,
//                             7       8      9         10     11      12        13
                               TUWALL, VWALL, TLCORNER, VWALL, TRWALL, TRCORNER, TDWALL,
//                             14      15
                               TLWALL, CROSSWALL};
// clang-format on
static_assert(std::size(wallglyph) == 16);

// The eight neighbours, in the order east, south-east, south, south-west, west, north-west,
// north, north-east.
constexpr int ring_dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int ring_dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
enum ring_index { east, south_east, south, south_west, west, north_west, north, north_east };

// Budgets of the searches: the stair draws and the passes of the diagonal thinning.
constexpr int stair_attempts = 1000;
constexpr int thinning_passes = 9999;
constexpr int stair_prob_limit = 2000;

int &cell(int x, int y) { return state.map[x][y]; }
bool solid(int v) { return v & tiv_solid; }
bool corridor(int v) { return v & tiv_corridor; }
bool solid_or_corridor(int v) { return v & (tiv_solid | tiv_corridor); }
bool on_border(int x, int y) { return x == 0 || x == map_cols - 1 || y == 0 || y == map_rows - 1; }
bool names_square(const coord &c) { return c.x != 0 || c.y != 0; }

struct neighborhood {
    int n[8];
};

neighborhood neighbors(int x, int y)
{
    neighborhood nb;
    for (int i = 0; i < 8; i++)
        nb.n[i] = cell(x + ring_dx[i], y + ring_dy[i]);
    return nb;
}

int solid_orthogonals(int x, int y)
{
    return solid(cell(x + 1, y)) + solid(cell(x, y + 1)) + solid(cell(x - 1, y)) +
           solid(cell(x, y - 1));
}

void tiv_block_pt(int x, int y, bool check, bool mark_corridors);

// A passage square stays floor where it opens onto a 2 x 2 open area, else is a corridor.
void mark_passage(int x, int y)
{
    const neighborhood nb = neighbors(x, y);
    for (int o = east; o <= north; o += 2) {
        const int next = (o + 2) % 8;
        if (!solid(nb.n[o]) && !solid(nb.n[next]) && !solid(nb.n[o + 1])) {
            cell(x, y) = tiv_floor;
            return;
        }
    }
    cell(x, y) = tiv_corridor;
}

// Makes the square rock (with check only a dead end, three sides rock) and fills the dead
// ends that this leaves around it; the recursion ends because each call turns a square solid.
void tiv_block_pt(int x, int y, bool check, bool mark_corridors)
{
    if (on_border(x, y) || state.embedmask[x][y] || (check && solid(cell(x, y))))
        return;
    if (!check || solid_orthogonals(x, y) == 3) {
        cell(x, y) = tiv_solid;
        for (int i : {east, south, west, north})
            tiv_block_pt(x + ring_dx[i], y + ring_dy[i], true, mark_corridors);
        if (mark_corridors)
            for (int i : {south_east, north_east, south_west, north_west})
                tiv_block_pt(x + ring_dx[i], y + ring_dy[i], true, true);
    } else if (mark_corridors && !solid_or_corridor(cell(x, y))) {
        mark_passage(x, y);
    }
}

void reset_grid(struct level *lev)
{
    state = tivcav_state{};
    state.lev = lev;
    state.rng = rng_for_level(&lev->z);
    state.tivdepth = 2 * depth(&lev->z) - 50;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            cell(x, y) = on_border(x, y) ? tiv_solid : tiv_undecided;
    int i = 0;
    for (int x = 1; x <= map_cols - 2; x++)
        for (int y = 1; y <= map_rows - 2; y++)
            state.shuffledcoord[i++] = {xchar(x), xchar(y)};
}

void shuffle_coords()
{
    for (coord &c : state.shuffledcoord)
        std::swap(c, state.shuffledcoord[tiv_rn2(tiv_coords)]);
}

// Solid/open changes around the square, a diagonal between two solid orthogonals counting
// as open.
int ring_changes(int x, int y)
{
    neighborhood nb = neighbors(x, y);
    for (int d = south_east; d <= north_east; d += 2)
        if (solid(nb.n[d - 1]) && solid(nb.n[(d + 1) % 8]) && solid(nb.n[d]))
            nb.n[d] = tiv_floor;
    int changes = 0;
    for (int i = 0; i < 8; i++)
        changes += solid(nb.n[i]) != solid(nb.n[(i + 1) % 8]);
    return changes;
}

void grow()
{
    const int scale = tiv_scale();
    const int pillar_chance = int(int64_t(scale) * scale * scale / 10000);
    for (const coord &c : state.shuffledcoord) {
        if (!names_square(c) || cell(c.x, c.y) != tiv_undecided)
            continue;
        const int changes = ring_changes(c.x, c.y);
        bool make_solid = changes == 2;
        if (changes == 0)
            make_solid = tiv_rn2(100) < pillar_chance;
        if (make_solid) {
            cell(c.x, c.y) = tiv_solid;
            tiv_block_pt(c.x, c.y, false, false);
        } else {
            cell(c.x, c.y) = tiv_floor;
        }
    }
}

void remove_lone_pillars()
{
    for (int x = 1; x <= map_cols - 2; x++)
        for (int y = 1; y <= map_rows - 3; y++)
            if (solid(cell(x, y)) && !state.embedmask[x][y] && solid_orthogonals(x, y) == 0)
                cell(x, y) = tiv_floor;
}

bool corridor_beside(int x, int y)
{
    return corridor(cell(x + 1, y)) || corridor(cell(x, y + 1)) || corridor(cell(x - 1, y)) ||
           corridor(cell(x, y - 1));
}

// One pass of the thinning: an open square touching a corridor only diagonally, with rock
// or corridor beyond, is filled. An embedded piece's corridor is no passage of the cave:
// filling beside it could wall a pocket off. True when something changed.
bool thin_diagonals_once()
{
    // For each diagonal, the two orthogonal neighbours on its far side.
    constexpr int far_side[4][3] = {
        {south_east, west, north}, {south_west, north, east},
        {north_west, east, south}, {north_east, south, west}};
    bool changed = false;
    for (const coord &c : state.shuffledcoord) {
        const int x = c.x, y = c.y;
        if (!names_square(c) || state.embedmask[x][y] || solid_or_corridor(cell(x, y)) ||
            corridor_beside(x, y))
            continue;
        const neighborhood nb = neighbors(x, y);
        for (const auto &side : far_side)
            if (corridor(nb.n[side[0]]) &&
                !state.embedmask[x + ring_dx[side[0]]][y + ring_dy[side[0]]] &&
                (solid_or_corridor(nb.n[side[1]]) || solid_or_corridor(nb.n[side[2]]))) {
                tiv_block_pt(x, y, false, true);
                changed = true;
                break;
            }
    }
    return changed;
}

void add_wall_directions()
{
    // clang-format off
    //                               E   SE  S  SW  W  NW  N  NE
    constexpr int bits_for[8] = {10, 6, 5, 3, 10, 9, 5, 12};
    // clang-format on
    for (int x = 1; x <= map_cols - 2; x++)
        for (int y = 1; y <= map_rows - 2; y++) {
            if (cell(x, y) != tiv_floor)
                continue;
            for (int i = 0; i < 8; i++) {
                int &v = cell(x + ring_dx[i], y + ring_dy[i]);
                if (v != tiv_floor)
                    v |= bits_for[i];
            }
        }
}

void unmark_open_directions()
{
    constexpr int bit_dx[4] = {1, 0, -1, 0}, bit_dy[4] = {0, -1, 0, 1};
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            int &v = cell(x, y);
            if (v == tiv_floor)
                continue;
            for (int b = 0; b < 4; b++) {
                const int nx = x + bit_dx[b], ny = y + bit_dy[b];
                if (isok_position(nx, ny) && !solid_or_corridor(cell(nx, ny)))
                    v &= ~(1 << b);
            }
        }
}

void settle_lonely_corridors()
{
    for (const coord &c : state.shuffledcoord) {
        int &v = cell(c.x, c.y);
        if (!names_square(c) || !corridor(v) || state.embedmask[c.x][c.y] ||
            corridor_beside(c.x, c.y))
            continue;
        if (v & tiv_wall_bits)
            v = tiv_floor;
        else
            v |= tiv_solid;
    }
}

// A floor square near one edge, taken with a chance that grows with each sweep; embedded
// squares are favoured. (0, 0) when no floor square exists in the columns searched.
coord tivstairloc(int baseprob, int edge, int dir, const char *which)
{
    int rows[map_rows];
    for (int p = 1; p < map_rows; p++)
        rows[p] = p;
    for (int p = 1; p < map_rows; p++)
        std::swap(rows[p], rows[tiv_rn2(map_rows - 2) + 1]);
    int considered = 0, prob = baseprob;
    for (; prob <= stair_prob_limit; prob++)
        for (int x = edge; x >= 1 && x <= map_cols - 1; x += dir)
            for (int p = 1; p < map_rows; p++) {
                const int y = rows[p];
                considered++;
                if (cell(x, y) != tiv_floor)
                    continue;
                if (tiv_rn2(1000) + (state.embedmask[x][y] ? 500 : 0) < prob) {
                    cell(x, y) = tiv_stairs;
                    return {xchar(x), xchar(y)};
                }
            }
    if (flags.debug)
        pline(msgc_debug,
              "Failed to find %s stair location at prob %d (starting from %d) having "
              "considered %d positions",
              which, prob - 1, baseprob, considered);
    return {0, 0};
}

void dopool(int cx, int cy, int radius)
{
    const int stretch = tiv_rn2(50) + 1;
    tiv_rn2(50);
    const int xvar = stretch * radius / 100;
    for (int x = cx - xvar; x <= cx + xvar; x++) {
        if (x < 1 || x > map_cols - 2)
            continue;
        for (int y = cy - radius; y <= cy + radius; y++) {
            const int draw = tiv_rn2(1);
            if (y < 0 || y >= map_rows)
                continue;
            const int across = (x - cx) / stretch, down = y - cy;
            const int dist = int(std::sqrt(double(across * across + down * down)) + draw);
            int &v = cell(x, y);
            if (dist <= radius && !state.embedmask[x][y] &&
                !(v & (tiv_solid | tiv_corridor | tiv_stairs)))
                v = state.liquid;
        }
    }
}

void thin_diagonals()
{
    for (int pass = 0; pass < thinning_passes; pass++)
        if (!thin_diagonals_once())
            return;
}

void place_stairs()
{
    for (int attempt = 0; attempt < stair_attempts; attempt++) {
        const int p = tiv_rn2(6) * tiv_rn2(6);
        state.upstair = tivstairloc(p, 1, 1, "up");
        state.dnstair = tivstairloc(p, map_cols - 1, -1, "down");
        if (state.upstair.x && state.dnstair.x)
            return;
    }
}

// The river's drift grows until it leaps by a draw; a draw of 0 leaps as far as 1 does.
void make_river()
{
    const int w = tiv_rn2(1) + 1;
    int x = tiv_rn2(39) + 19;
    const bool down = tiv_rn2(100) <= 50;
    int row = down ? 0 : map_rows - 1, drift = 0;
    for (int step = 0; step < map_rows; step++) {
        if (x >= 72) {
            drift = -2;
            x += 1 - tiv_rn2(1);
        } else if (x <= 7) {
            drift = 2;
            x += tiv_rn2(1) - 1;
        } else if (std::abs(drift) > 2 * w) {
            const int divisor = tiv_rn2(100);
            drift = drift * 100 / (divisor ? divisor : 1);
            x += drift;
        } else {
            drift += 1 - tiv_rn2(1);
            x += drift;
        }
        dopool(x, row, tiv_rn2(1) + w);
        row += down ? 1 : -1;
    }
}

void make_pools()
{
    const int n = (tiv_rn2(6) * tiv_rn2(tiv_scale() * 8) - 150) / 100;
    for (int i = 0; i < n; i++) {
        const int x = tiv_rn2(map_cols), y = tiv_rn2(map_rows);
        tiv_rn2(700), tiv_rn2(1), tiv_rn2(1);
        dopool(x, y, 2);
    }
}

void place_liquid()
{
    state.liquid = tiv_rn2(1000) / 9 < state.tivdepth ? tiv_lava : tiv_water;
    if (tiv_rn2(tiv_scale()) < 2)
        make_river();
    else
        make_pools();
}

bool liquid(int v) { return v & (tiv_water | tiv_lava); }

// For each square the fewest liquid squares a walk crosses to reach it, and the square that
// walk came from.
struct wet_walk {
    std::array<std::array<int, tiv_rows>, tiv_cols> wet_squares;
    std::array<std::array<coord, tiv_rows>, tiv_cols> came_from{};
};

// The fewest liquid squares on a walk between the two squares, INT_MAX when none joins them;
// an embedded piece's liquid is crossed only when allowed.
int fewest_wet_squares(wet_walk &walk, coord from, coord to, bool cross_embedded)
{
    auto &wet_squares = walk.wet_squares;
    auto &came_from = walk.came_from;
    for (auto &column : wet_squares)
        column.fill(INT_MAX);
    // Breadth first with dry steps in front of wet ones: each square gets its fewest.
    std::deque<coord> todo{from};
    wet_squares[from.x][from.y] = 0;
    while (!todo.empty()) {
        const coord at = todo.front();
        todo.pop_front();
        for (int i = 0; i < 8; i++) {
            const int x = at.x + ring_dx[i], y = at.y + ring_dy[i];
            if (!isok_position(x, y))
                continue;
            const int v = cell(x, y);
            if ((solid(v) && !corridor(v)) ||
                (liquid(v) && state.embedmask[x][y] && !cross_embedded))
                continue;
            const int wet = wet_squares[at.x][at.y] + (liquid(v) ? 1 : 0);
            if (wet >= wet_squares[x][y])
                continue;
            wet_squares[x][y] = wet;
            came_from[x][y] = at;
            const coord next = {xchar(x), xchar(y)};
            if (liquid(v))
                todo.push_back(next);
            else
                todo.push_front(next);
        }
    }
    return wet_squares[to.x][to.y];
}

// Pools and rivers are poured over the floor without regard to the stairs, and now and then
// they seal one stair into a pocket of its own, or the stair lands in a pocket that only an
// embedded piece's moat borders. The fewest liquid squares on a walk between the two squares
// turn back into floor, on the grid and on the map, the piece's own liquid only when no
// other way exists; a level whose stairs were joined already is left as it is.
void drain_a_way(struct level *lev, coord from, coord to)
{
    if (!names_square(from) || !names_square(to))
        return;
    wet_walk walk;
    if (fewest_wet_squares(walk, from, to, false) == INT_MAX &&
        fewest_wet_squares(walk, from, to, true) == INT_MAX)
        return;
    for (coord c = to; c.x != from.x || c.y != from.y; c = walk.came_from[c.x][c.y])
        if (liquid(cell(c.x, c.y))) {
            cell(c.x, c.y) = tiv_floor;
            lev->locations[c.x][c.y].typ = ROOM;
        }
}

schar terrain_of(int v)
{
    if (solid(v) && corridor(v))
        return SCORR;
    if (solid(v))
        return wallglyph[v & tiv_wall_bits];
    if (v & tiv_lava)
        return LAVAPOOL;
    if (v & tiv_water)
        return POOL;
    if (corridor(v))
        return CORR;
    return ROOM;
}

void write_terrain(struct level *lev, bool invocation)
{
    const coord up = state.upstair, dn = state.dnstair;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            lev->locations[x][y].typ = STONE;
            if (x == up.x && y == up.y) {
                if (up.x && up.y)
                    mkstairs(lev, x, y, true, nullptr);
                else
                    impossible("Badly chosen upstair location, (%d,%d)", up.x, up.y);
            } else if (x == dn.x && y == dn.y) {
                if (invocation)
                    continue;
                if (dn.x && dn.y)
                    mkstairs(lev, x, y, false, nullptr);
                else
                    impossible("Badly chosen downstair location, (%d,%d)", dn.x, dn.y);
            } else {
                lev->locations[x][y].typ = terrain_of(cell(x, y));
            }
        }
}

void choose_embedding(struct level *lev, const char *proto)
{
    if (can_tivcav_embed(proto)) {
        do_tivcav_embed(lev, proto);
    } else if (std::strncmp(proto, "gehcav", 6) == 0 && !Invocation_lev(&lev->z)) {
        if (tiv_rn2(flags.challenge ? 2 : 4) == 0)
            do_tivcav_embed(lev, "challenge");
        else if (tiv_rn2(3) == 0)
            do_tivcav_embed(lev, "fakewiz3");
    }
}

}  // namespace

tivcav_state &tivcav() { return state; }

bool can_tivcav_embed(const char *proto) { return std::strncmp(proto, "fakewiz", 7) == 0; }

void mktivcav(struct level *lev, const char *proto)
{
    reset_grid(lev);
    branch *br = Is_branchlev(&lev->z);
    const bool invocation = Invocation_lev(&lev->z);
    choose_embedding(lev, proto);
    shuffle_coords();
    grow();
    remove_lone_pillars();
    for (int x = 1; x <= map_cols - 2; x++)
        for (int y = 1; y <= map_rows - 2; y++)
            tiv_block_pt(x, y, true, true);
    if (tiv_rn2(100) > 50)
        thin_diagonals();
    add_wall_directions();
    unmark_open_directions();
    settle_lonely_corridors();
    place_stairs();
    place_liquid();
    drain_a_way(lev, state.upstair, state.dnstair);
    write_terrain(lev, invocation);
    if (invocation)
        tivcav_vibrating_square(lev);
    if (br) {
        const coord at = tivstairloc(0, 1, 1, "branch");
        drain_a_way(lev, state.upstair, at);
        // Without a floor square the branch code chooses one itself.
        place_branch(lev, br, at.x ? at.x : map_cols, at.x ? at.y : map_rows);
    }
    tivcav_populate(lev);
}
