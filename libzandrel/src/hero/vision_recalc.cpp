// The recalculation of what the hero sees: the could-see scan, blindness, the Rogue level,
// water, pits, x-ray and night vision, lit and dark squares, and the redraw of exactly the
// squares whose answer changed. Also the area walk around the hero (`do_clear_area`).

#include "vision.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "checkpoint.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "light.h"
#include "permonst.h"
#include "prop.h"
#include "prop_internal.h"
#include "role.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision_internal.h"

namespace {

constexpr int last_col = map_cols - 1;
constexpr int last_row = map_rows - 1;

int sign(int v) { return (v > 0) - (v < 0); }

// The array being built, with the squares to redraw whatever their bytes say.
struct next_view {
    char **rows;
    char *rmin, *rmax;
    bool force_redraw[map_rows][map_cols];

    void add(int x, int y, char bits)
    {
        rows[y][x] |= bits;
        rmin[y] = char(std::min<int>(rmin[y], x));
        rmax[y] = char(std::max<int>(rmax[y], x));
    }
};

bool submerged_view() { return u.uinwater && !on_water_level(); }

// Calls fn(x, y) for each on-map square of the circle of radius r around (cx, cy).
template <typename Fn>
void for_circle(int cx, int cy, int r, Fn fn)
{
    const uint8_t *half = circle_rows(r);
    for (int y = std::max(0, cy - r); y <= std::min(last_row, cy + r); y++) {
        const int hw = half[std::abs(y - cy)];
        for (int x = std::max(0, cx - hw); x <= std::min(last_col, cx + hw); x++)
            fn(x, y);
    }
}

// Calls fn(x, y) for each on-map square of the 3 x 3 block around the hero.
template <typename Fn>
void for_hero_block(Fn fn)
{
    for (int y = std::max(0, u.uy - 1); y <= std::min(last_row, u.uy + 1); y++)
        for (int x = std::max(0, u.ux - 1); x <= std::min(last_col, u.ux + 1); x++)
            fn(x, y);
}

// Sets seenv to all directions; the square is redrawn when that changed it.
void see_from_everywhere(next_view &next, int x, int y)
{
    rm &loc = level->locations[x][y];
    if (loc.seenv != 0xff)
        next.force_redraw[y][x] = true;
    loc.seenv = 0xff;
}

void rogue_view(next_view &next)
{
    const int roomno = level->locations[u.ux][u.uy].roomno;
    if (roomno >= 3 && roomno - 3 < room_slots) {
        const mkroom &room = level->rooms[roomno - 3];
        for (int y = std::max(0, room.ly - 1); y <= std::min(last_row, room.hy + 1); y++)
            for (int x = std::max(0, room.lx - 1); x <= std::min(last_col, room.hx + 1); x++) {
                next.add(x, y, room.rlit ? COULD_SEE | IN_SIGHT : COULD_SEE);
                if (room.rlit)
                    see_from_everywhere(next, x, y);
            }
    }
    const bool in_doorway = level->locations[u.ux][u.uy].typ == DOOR;
    for_hero_block([&](int x, int y) {
        next.add(x, y, COULD_SEE | IN_SIGHT);
        if (in_doorway && (x == u.ux || y == u.uy))
            next.force_redraw[y][x] = true;
    });
}

void xray_view(next_view &next)
{
    for_circle(u.ux, u.uy, 3, [&](int x, int y) {
        if (!(next.rows[y][x] & IN_SIGHT))
            next.force_redraw[y][x] = true;
        next.add(x, y, IN_SIGHT);
        see_from_everywhere(next, x, y);
    });
}

void night_vision(next_view &next, bool xray)
{
    const int range = std::clamp<int>(u.nv_range, 0, 15);
    if (xray && range < 4)
        return;
    if (range == 0) {
        next.add(u.ux, u.uy, IN_SIGHT);
        return;
    }
    for_circle(u.ux, u.uy, range, [&](int x, int y) {
        if (next.rows[y][x])
            next.add(x, y, IN_SIGHT);
    });
}

// Steps 4 to 6: the could-see scan and the squares seen whatever the light.
void sighted_view(next_view &next)
{
    if (on_level(&u.uz, &gamestate.topology.d_rogue_level)) {
        rogue_view(next);
        return;
    }
    if (submerged_view()) {
        for_hero_block([&](int x, int y) {
            if (is_pool(level, x, y))
                next.add(x, y, COULD_SEE | IN_SIGHT);
        });
    } else if (u.utrap && u.utraptype == utt_pit) {
        for_hero_block([&](int x, int y) { next.add(x, y, COULD_SEE | IN_SIGHT); });
    } else {
        view_from(u.uy, u.ux, next.rows, next.rmin, next.rmax, 0, nullptr, nullptr);
    }
    const bool xray = u_have_property(XRAY_VISION, any_reason, false) != 0;
    if (xray)
        xray_view(next);
    if (!submerged_view())
        night_vision(next, xray);
}

bool hero_sees_in_dark()
{
    const permonst *form = creature_form(&youmonst);
    if (u.umonnum == u.umonster) {
        const int pm = u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum;
        if (pm >= 0 && pm < num_species)
            form = &mons[pm];
    }
    return (form->mflags3 & FlSeesInDark) != 0;
}

bool wall_or_door(int typ) { return (typ >= VWALL && typ <= DBWALL) || typ == SDOOR || typ == DOOR; }

// Whether a square that could be seen is bright enough to be in sight.
bool lit_enough(int x, int y, bool sees_in_dark)
{
    const rm &loc = level->locations[x][y];
    const char bits = viz_array[y][x];
    if (!loc.lit && !(bits & TEMP_LIT) &&
        !(sees_in_dark && (u.uinwater || !is_damp_terrain(level, x, y))))
        return false;
    if (!wall_or_door(loc.typ) || vision_state.clear[y][x])
        return true;
    // A blocking wall or door is lit from the hero's side only.
    const int nx = x + sign(u.ux - x), ny = y + sign(u.uy - y);
    return level->locations[nx][ny].lit || (viz_array[ny][nx] & TEMP_LIT);
}

// Step 8 for one square of the new array.
void settle_square(next_view &next, char **old, int x, int y, bool sees_in_dark)
{
    rm &loc = level->locations[x][y];
    const uint8_t seen_before = loc.seenv;
    bool redraw = next.force_redraw[y][x];
    char &bits = next.rows[y][x];
    if (bits & IN_SIGHT) {
        loc.seenv |= seenv_bit(u.ux, u.uy, x, y);
    } else if (bits & COULD_SEE) {
        if (lit_enough(x, y, sees_in_dark)) {
            bits |= IN_SIGHT;
            loc.seenv |= seenv_bit(u.ux, u.uy, x, y);
        } else if (loc.waslit && !loc.lit && !(bits & TEMP_LIT)) {
            loc.waslit = 0;
            redraw = true;
        }
    }
    if (redraw || loc.seenv != seen_before || bits != old[y][x])
        newsym(x, y);
}

}  // namespace

void vision_recalc(int control)
{
    turnstate.vision_full_recalc = false;
    if (in_mklev || !level || !viz_array || !vision_state.runs_built)
        return;
    const int old_index = vision_state.current, next_index = 1 - old_index;
    char **old = vision_state.cs_rows[old_index];
    const char *old_rmin = vision_state.cs_rmin[old_index];
    const char *old_rmax = vision_state.cs_rmax[old_index];
    next_view next{vision_state.cs_rows[next_index], vision_state.cs_rmin[next_index],
                     vision_state.cs_rmax[next_index], {}};
    std::memset(vision_state.could_see[next_index], 0, sizeof vision_state.could_see[0]);
    std::memset(next.rmin, last_col, map_rows);
    std::memset(next.rmax, 0, map_rows);

    const bool blind = control != 2 && !u.uswallow && u_have_property(BLINDED, any_reason, false);
    if (blind) {
        // Blind: what could be seen is still known, but nothing is in sight. The sources are
        // still followed, though none is applied, so that a full redraw, which applies them with
        // vision switched off, finds them as they were and changes nothing that is saved.
        view_from(u.uy, u.ux, next.rows, next.rmin, next.rmax, 0, nullptr, nullptr);
        choose_shining_sources();
        vision_use_array(next_index);
        // Scent reaches the squares the hero could see, so a square that became or ceased to
        // be one is drawn again as well as every square that was in sight.
        for (int y = 0; y < map_rows; y++)
            for (int x = std::min(old_rmin[y], next.rmin[y]);
                 x <= std::max(old_rmax[y], next.rmax[y]); x++)
                if ((old[y][x] & IN_SIGHT) || old[y][x] != next.rows[y][x])
                    newsym(x, y);
    } else {
        if (control != 2 && !u.uswallow)
            sighted_view(next);
        do_light_sources(next.rows);
        vision_use_array(next_index);
        const bool sees_in_dark = hero_sees_in_dark();
        for (int y = 0; y < map_rows; y++)
            for (int x = std::min(old_rmin[y], next.rmin[y]);
                 x <= std::max(old_rmax[y], next.rmax[y]); x++)
                settle_square(next, old, x, y, sees_in_dark);
    }
    if (!program_state.panicking)
        newsym(u.ux, u.uy);
}

void do_clear_area(int scol, int srow, int range, vision_callback func, void *arg)
{
    if (!vision_state.runs_built)
        return;
    if (scol != u.ux || srow != u.uy) {
        view_from(srow, scol, nullptr, nullptr, nullptr, range, func, arg);
        return;
    }
    if (range < 1 || range > 15)
        panic("do_clear_area:  illegal range %d", range);
    if (turnstate.vision_full_recalc && !in_mklev)
        vision_recalc(0);
    if (!viz_array)
        return;
    for_circle(scol, srow, range, [&](int x, int y) {
        if (viz_array[y][x] & COULD_SEE)
            func(x, y, arg);
    });
}
