// Vision: the sight-blocking table with its per-row runs, lines of sight, and the scanner
// that finds every square that could be seen from a point. The recalculation that turns
// this into what the hero sees is in vision_recalc.

#include "vision.h"

#include "checkpoint.h"
#include "drawing.h"
#include "level.h"
#include "objclass.h"
#include "prop.h"
#include "prop_internal.h"
#include "region.h"
#include "vision_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

vision_arrays vision_state;

namespace {

constexpr int last_col = map_cols - 1;
constexpr int last_row = map_rows - 1;

// clang-format off
// Half-widths of the circles of radius 1..15, row distance 0 first; the final 16 stops the
// row-by-row comparison after the last row of radius 15.
constexpr uint8_t circle_data[] = {
    /* 1*/  1,  1,
    /* 2*/  2,  2,  1,
    /* 3*/  3,  3,  2,  1,
    /* 4*/  4,  4,  4,  3,  2,
    /* 5*/  5,  5,  5,  4,  3,  2,
    /* 6*/  6,  6,  6,  5,  5,  4,  2,
    /* 7*/  7,  7,  7,  6,  6,  5,  4,  2,
    /* 8*/  8,  8,  8,  7,  7,  6,  6,  4,  2,
    /* 9*/  9,  9,  9,  9,  8,  8,  7,  6,  5,  3,
    /*10*/ 10, 10, 10, 10,  9,  9,  8,  7,  6,  5,  3,
    /*11*/ 11, 11, 11, 11, 10, 10,  9,  9,  8,  7,  5,  3,
    /*12*/ 12, 12, 12, 12, 11, 11, 10, 10,  9,  8,  7,  5,  3,
    /*13*/ 13, 13, 13, 13, 12, 12, 12, 11, 10, 10,  9,  7,  6,  3,
    /*14*/ 14, 14, 14, 14, 13, 13, 13, 12, 12, 11, 10,  9,  8,  6,  3,
    /*15*/ 15, 15, 15, 15, 14, 14, 14, 13, 13, 12, 11, 10,  9,  8,  6,  3,
    16,
};
constexpr uint8_t circle_start[] = {0, 0, 2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 77, 90, 104, 119};

// The seenv bit by [sign(hero row - square row) + 1][sign(square column - hero column) + 1].
constexpr uint8_t seenv_matrix[3][3] = {
    {0x04, 0x02, 0x01},
    {0x08, 0xff, 0x80},
    {0x10, 0x20, 0x40},
};
// clang-format on
static_assert(std::size(circle_data) == 136 && std::size(circle_start) == 16);

int sign(int v) { return (v > 0) - (v < 0); }

bool is_clear(int row, int col) { return vision_state.clear[row][col] != 0; }

// The run tables of one row from its clear bytes, as vision_reset defines them.
void rebuild_row_runs(int row)
{
    uint8_t *left = vision_state.left_ptrs[row], *right = vision_state.right_ptrs[row];
    const char *clear = vision_state.clear[row];
    int start = 0;
    while (start < map_cols) {
        int end = start;
        while (end + 1 < map_cols && (clear[end + 1] != 0) == (clear[start] != 0))
            end++;
        const bool is_open = clear[start] != 0;
        const uint8_t run_left = uint8_t(is_open ? std::max(start - 1, 0) : start);
        const uint8_t run_right = uint8_t(is_open ? std::min(end + 1, last_col) : end);
        for (int x = start; x <= end; x++) {
            left[x] = run_left;
            right[x] = run_right;
        }
        start = end + 1;
    }
}

bool blocking_disguise(const monst *mon)
{
    if (!mon || mon->mburied)
        return false;
    if (m_has_property(mon, INVIS, any_reason, false) &&
        !u_have_property(SEE_INVIS, any_reason, false))
        return false;
    return (mon->m_ap_type == M_AP_FURNITURE &&
            (mon->mappearance == S_vcdoor || mon->mappearance == S_hcdoor)) ||
           (mon->m_ap_type == M_AP_OBJECT && mon->mappearance == BOULDER);
}

bool holds_boulder(const struct level *lev, int x, int y)
{
    for (const obj *o = lev->objects[x][y]; o; o = o->nexthere)
        if (o->otyp == BOULDER)
            return true;
    return false;
}

// A Bresenham walk from (scol, srow) to (x2, y2) testing the squares strictly between.
bool quadrant_path(int scol, int srow, int x2, int y2)
{
    const int dx = std::abs(x2 - scol), dy = std::abs(y2 - srow);
    const int sx = sign(x2 - scol), sy = sign(y2 - srow);
    // The long axis is walked one step at a time; the short one steps on the error.
    const bool steep = dx < dy;
    const int longer = steep ? dy : dx, shorter = steep ? dx : dy;
    int x = scol, y = srow;
    int err = 2 * shorter - longer;
    for (int step = 1; step < longer; step++) {
        const bool side_step = err >= 0;
        if (steep) {
            y += sy;
            x += side_step ? sx : 0;
        } else {
            x += sx;
            y += side_step ? sy : 0;
        }
        if (!is_clear(y, x))
            return false;
        err += 2 * shorter - (side_step ? 2 * longer : 0);
    }
    return true;
}

// One run of the scanner: where it started, which way it goes, and where it writes.
struct scan {
    int srow, scol;
    int step;
    char **cs_rows;
    char *left_most, *right_most;
    vision_callback func;
    void *arg;

    void mark(int row, int left, int right) const
    {
        if (func) {
            for (int x = left; x <= right; x++)
                func(x, row, arg);
            return;
        }
        for (int x = left; x <= right; x++)
            cs_rows[row][x] |= COULD_SEE;
        left_most[row] = char(std::min<int>(left_most[row], left));
        right_most[row] = char(std::max<int>(right_most[row], right));
    }

    bool path_to(int row, int col) const { return quadrant_path(scol, srow, col, row); }

    // Whether the scan continues past this row: the next row is on the map and, within a
    // circle, no wider than this one.
    bool deeper(int row, const uint8_t *limits) const
    {
        const int next = row + step;
        return next >= 0 && next <= last_row && (!limits || limits[0] >= limits[1]);
    }

    void right_side(int row, int left, int right_mark, const uint8_t *limits) const;
    void left_side(int row, int left_mark, int right, const uint8_t *limits) const;
};

void scan::right_side(int row, int left, int right_mark, const uint8_t *limits) const
{
    const bool go_deeper = deeper(row, limits);
    const int lim_max = limits ? std::min(scol + limits[0], last_col) : last_col;
    right_mark = std::min(right_mark, lim_max);
    const uint8_t *next_limits = limits ? limits + 1 : nullptr;
    while (left <= right_mark) {
        int right_edge = std::min<int>(vision_state.right_ptrs[row][left], lim_max);
        if (!is_clear(row, left)) {
            // The wall beside a doorway is seen one square past the opening.
            if (right_edge > right_mark)
                right_edge = right_mark + (is_clear(row - step, right_mark) ? 1 : 0);
            mark(row, left, right_edge);
            left = right_edge + 1;
            continue;
        }
        if (left != scol) {
            while (left <= right_edge && !path_to(row, left))
                left++;
            if (left > lim_max)
                return;
            if (left == lim_max) {
                mark(row, left, left);
                return;
            }
            if (left >= right_edge) {
                left = right_edge;
                continue;
            }
        }
        int right = right_edge;
        if (right_mark < right_edge) {
            right = right_mark;
            while (right < right_edge && path_to(row, right + 1))
                right++;
        }
        if (left <= right) {
            if (left == right && left == scol && scol != last_col && !is_clear(row, scol + 1))
                right = scol + 1;
            right = std::min(right, lim_max);
            mark(row, left, right);
            if (go_deeper)
                right_side(row + step, left, right, next_limits);
            left = right + 1;
        }
    }
}

void scan::left_side(int row, int left_mark, int right, const uint8_t *limits) const
{
    const bool go_deeper = deeper(row, limits);
    const int lim_min = limits ? std::max(scol - limits[0], 0) : 0;
    left_mark = std::max(left_mark, lim_min);
    const uint8_t *next_limits = limits ? limits + 1 : nullptr;
    while (right >= left_mark) {
        int left_edge = std::max<int>(vision_state.left_ptrs[row][right], lim_min);
        if (!is_clear(row, right)) {
            if (left_edge < left_mark)
                left_edge = left_mark - (is_clear(row - step, left_mark) ? 1 : 0);
            mark(row, left_edge, right);
            right = left_edge - 1;
            continue;
        }
        if (right != scol) {
            while (right >= left_edge && !path_to(row, right))
                right--;
            if (right < lim_min)
                return;
            if (right == lim_min) {
                mark(row, right, right);
                return;
            }
            if (right <= left_edge) {
                right = left_edge;
                continue;
            }
        }
        int left = left_edge;
        if (left_mark > left_edge) {
            left = left_mark;
            while (left > left_edge && path_to(row, left - 1))
                left--;
        }
        if (left <= right) {
            if (left == right && right == scol && scol != 0 && !is_clear(row, scol - 1))
                left = scol - 1;
            left = std::max(left, lim_min);
            mark(row, left, right);
            if (go_deeper)
                left_side(row + step, left, right, next_limits);
            right = left - 1;
        }
    }
}

// The run of the start row: its clear run with the squares that bound it, or a blocking
// start square widened by one on each side.
void start_run(int srow, int scol, int &left, int &right)
{
    if (is_clear(srow, scol)) {
        left = vision_state.left_ptrs[srow][scol];
        right = vision_state.right_ptrs[srow][scol];
        return;
    }
    left = scol;
    if (scol > 0) {
        left = scol - 1;
        if (is_clear(srow, left))
            left = vision_state.left_ptrs[srow][left];
    }
    right = scol;
    if (scol < last_col) {
        right = scol + 1;
        if (is_clear(srow, right))
            right = vision_state.right_ptrs[srow][right];
    }
}

}  // namespace

void vision_use_array(int which)
{
    vision_state.current = which;
    viz_array = vision_state.cs_rows[which];
}

void vision_init()
{
    for (int which = 0; which < 2; which++)
        for (int y = 0; y < map_rows; y++)
            vision_state.cs_rows[which][y] = vision_state.could_see[which][y];
    for (int y = 0; y < map_rows; y++)
        vision_state.clear_rows[y] = vision_state.clear[y];
    std::memset(vision_state.could_see, 0, sizeof vision_state.could_see);
    vision_state.runs_built = false;
    vision_use_array(0);
}

bool does_block(struct level *lev, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    if (loc.typ < POOL || loc.typ == WATER || loc.typ == CLOUD ||
        (loc.typ == MOAT && u.uinwater))
        return true;
    if (loc.typ == DOOR && (loc.flags & (door_closed | door_locked | door_trapped)))
        return true;
    // A region blocks sight from the moment it is linked until it expires; the table rebuilt
    // after a load must still know it, or a reload would change what the level's creatures see.
    return holds_boulder(lev, x, y) || blocking_disguise(lev->monsters[x][y]) ||
           region_covers(lev, x, y);
}

void vision_reset()
{
    vision_init();
    std::memset(vision_state.cs_rmin, last_col, sizeof vision_state.cs_rmin);
    std::memset(vision_state.cs_rmax, 0, sizeof vision_state.cs_rmax);
    std::memset(vision_state.clear, 0, sizeof vision_state.clear);
    for (int y = 0; y < map_rows; y++) {
        for (int x = 0; x < map_cols; x++)
            vision_state.clear[y][x] = level && !does_block(level, x, y);
        rebuild_row_runs(y);
    }
    vision_state.runs_built = true;
    turnstate.vision_full_recalc = true;
}

void fill_point(int row, int col)
{
    vision_state.clear[row][col] = 0;
    rebuild_row_runs(row);
}

void dig_point(int row, int col)
{
    vision_state.clear[row][col] = 1;
    rebuild_row_runs(row);
}

void block_point(int x, int y)
{
    if (!isok_position(x, y))
        return;
    fill_point(y, x);
    // Out of sight too: a square that starts to block can come into view as a wall does, and
    // hide what was seen past it; a reload computes the view afresh.
    turnstate.vision_full_recalc = true;
}

void unblock_point(int x, int y)
{
    if (!isok_position(x, y))
        return;
    // A gas cloud over an opened door or a moved boulder's square still hides what lies past.
    if (level && region_covers(level, x, y))
        return;
    dig_point(y, x);
    // Out of sight too: opening a square widens the clear run of its row, which the scan
    // follows past it, so squares beyond can come into view; a reload computes the view afresh.
    turnstate.vision_full_recalc = true;
}

void recheck_sight_block(int x, int y)
{
    if (!level || !isok_position(x, y))
        return;
    const bool blocks = does_block(level, x, y);
    if (blocks == !vision_state.clear[y][x])
        return;
    if (blocks)
        block_point(x, y);
    else
        unblock_point(x, y);
}

void dampness_changed(int x, int y)
{
    if (isok_position(x, y) && couldsee(x, y))
        turnstate.vision_full_recalc = true;
}

void set_hero_underwater(bool under)
{
    if (bool(u.uinwater) == under)
        return;
    u.uinwater = under;
    if (!level || !vision_state.runs_built)
        return;
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++)
            if (level->locations[x][y].typ == MOAT)
                recheck_sight_block(x, y);
}

bool clear_path(int col1, int row1, int col2, int row2, char **couldsee_data)
{
    if (!isok_position(col1, row1) || !isok_position(col2, row2))
        return false;
    if (couldsee_data) {
        if (col1 == u.ux && row1 == u.uy)
            return couldsee_data[row2][col2] & COULD_SEE;
        if (col2 == u.ux && row2 == u.uy)
            return couldsee_data[row1][col1] & COULD_SEE;
    }
    return quadrant_path(col1, row1, col2, row2);
}

void view_from(int srow, int scol, char **cs_rows, char *left_most, char *right_most,
               int range, vision_callback func, void *arg)
{
    if (range < 0 || range > 15)
        panic("view_from called with range %d", range);
    int left, right;
    start_run(srow, scol, left, right);
    const uint8_t *limits = nullptr;
    if (range) {
        left = std::max(left, scol - range);
        right = std::min(right, scol + range);
        limits = circle_rows(range) + 1;
    }
    scan s{srow, scol, 1, cs_rows, left_most, right_most, func, arg};
    s.mark(srow, left, right);
    for (int step : {1, -1}) {
        const int next = srow + step;
        if (next < 0 || next > last_row)
            continue;
        s.step = step;
        if (scol != last_col)
            s.right_side(next, scol, right, limits);
        if (scol != 0)
            s.left_side(next, left, scol, limits);
    }
}

const uint8_t *circle_rows(int radius) { return circle_data + circle_start[radius]; }

uint8_t seenv_bit(int from_x, int from_y, int x, int y)
{
    return seenv_matrix[sign(from_y - y) + 1][sign(x - from_x) + 1];
}
