// The special-level loader: reading the file, the common data, coordinates of map parts and
// rooms, the shuffles, and the fix-ups applied after a level is built.

#include "sp_lev.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "checkpoint.h"
#include "dlb.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messages.h"
#include "mkmap.h"
#include "mkroom.h"
#include "prop.h"
#include "rng.h"
#include "sp_lev_read.h"
#include "sp_lev_state.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"

namespace {

sp_loader_state state = {};

constexpr uint32_t level_flag_noteleport = 1, level_flag_hardfloor = 2, level_flag_nommap = 4,
                   level_flag_shortsighted = 8, level_flag_arboreal = 16;

// Appends to bytes in blocks of up to 4096 until a read yields nothing more. False means only that
// the file couldn't be opened.
bool read_whole_file(const char *name, std::vector<uint8_t> *bytes)
{
    unique_dlb fd(dlb_fopen(name, "rb"));
    if (!fd)
        return false;
    char buf[4096];
    for (int n; (n = dlb_fread(buf, 1, int(sizeof buf), fd.get())) > 0;)
        bytes->insert(bytes->end(), buf, buf + n);
    return true;
}

bool on_water_level(const struct level *lev)
{
    return on_level(&lev->z, &gamestate.topology.d_water_level);
}

}  // namespace

sp_loader_state &sp_state() { return state; }

// The loader state is shared by all special levels, so whatever the previous one left must go
// before a new file is read. ralign isn't reset here because apply_common_data fills it afresh.
void begin_special_level()
{
    state.walklist.clear();
    state.lev_message.clear();
    state.lregions.clear();
    state.init_lev = {};
    for (schar *table : {state.robjects, state.rmonst, state.rloc_x, state.rloc_y})
        std::fill(table, table + sp_register_size, schar(0));
    state.xstart = state.ystart = 0;
    state.xsize = state.ysize = 0;
    for (auto &column : state.map_marked)
        std::fill(std::begin(column), std::end(column), false);
    sp_lev_clear_container();
}

// Shuffles in place by swapping each position, from the last down, with a random one at or before
// it. When list2 is given it gets the same swaps, so pairs such as x and y coordinates stay
// together.
void sp_lev_shuffle(schar *list1, schar *list2, int n, struct level *lev)
{
    for (int i = n - 1; i > 0; i--) {
        const int j = mklev_rn2(i + 1, lev);
        if (j == i)
            continue;
        std::swap(list1[i], list1[j]);
        if (list2)
            std::swap(list2[i], list2[j]);
    }
}

// Only the entries given take part in the shuffle; the rest of the table keeps its zeros from
// begin_special_level. The table must have room for all entries.
void load_register(struct level *lev, schar *table, const std::vector<int8_t> &entries)
{
    if (entries.empty())
        return;
    std::copy(entries.begin(), entries.end(), table);
    sp_lev_shuffle(table, nullptr, int(entries.size()), lev);
}

// Down to depth 11 the first draw is at most 11 and can't fail, so only the 1 in 77 chance of
// darkness remains. At depth 24 the first draw succeeds 12 times in 25.
bool sp_random_light(struct level *lev)
{
    return mklev_rn2(1 + std::abs(int(depth(&lev->z))), lev) <= 11 && mklev_rn2(77, lev);
}

void apply_common_data(struct level *lev, const sp_lev::level_common &common, int kind)
{
    schar *ralign = state.ralign;
    // The three values are altar masks: 4 is lawful, 2 neutral and 1 chaotic. The two swaps below
    // put them in random order: with i = 0 they become 4, 2, 1, and the second swap, if drawn,
    // makes that 2, 4, 1.
    ralign[0] = 1, ralign[1] = 2, ralign[2] = 4;
    const int i = mklev_rn2(3, lev);
    std::swap(ralign[i], ralign[2]);
    if (mklev_rn2(2, lev))
        std::swap(ralign[0], ralign[1]);
    lev->flags.is_maze_lev = kind == sp_lev::kind_maze;
    state.init_lev = common.init;
    if (state.init_lev.init_present) {
        // A negative lit leaves the choice to chance. It is settled in the state's copy before
        // mkmap reads it, and the decoded file data stays as it was.
        if (state.init_lev.lit < 0)
            state.init_lev.lit = schar(mklev_rn2(2, lev));
        mkmap(lev, &state.init_lev);
    }
    const uint32_t f = common.flags;
    lev->flags.noteleport = (f & level_flag_noteleport) != 0;
    lev->flags.hardfloor = (f & level_flag_hardfloor) != 0;
    lev->flags.nommap = (f & level_flag_nommap) != 0;
    lev->flags.shortsighted = (f & level_flag_shortsighted) != 0;
    lev->flags.arboreal = (f & level_flag_arboreal) != 0;
    state.lev_message = common.message;
    // The hallucinatory message replaces the normal one only if the file has one, so a
    // hallucinating hero otherwise still gets the normal text.
    if (!common.hallumsg.empty() && u_have_property(HALLUC, any_reason, false))
        state.lev_message = common.hallumsg;
}

// Reads and decodes the whole file before building, so a missing or damaged file returns false
// without the level having been changed here.
bool load_special(struct level *lev, const char *name, int *smeq)
{
    begin_special_level();
    std::vector<uint8_t> bytes;
    if (!read_whole_file(name, &bytes))
        return false;
    sp_level_file file;
    std::string why;
    if (!decode_special_level(bytes, &file, &why)) {
        impossible("Damaged level file \"%s\": %s.", name, why.c_str());
        return false;
    }
    if (auto *rooms = std::get_if<sp_lev::room_level>(&file))
        build_room_level(lev, *rooms, smeq);
    else
        build_maze_level(lev, std::get<sp_lev::maze_level>(file));
    return true;
}

// ---- Coordinates

bool is_ok_location(struct level *lev, schar x, schar y, int humidity)
{
    if (on_water_level(lev))
        return true;
    if (t_at(lev, x, y))
        return false;
    const schar typ = lev->locations[x][y].typ;
    if ((humidity & dry) && (typ == CORR || typ == ROOM || typ == ICE || typ == PUDDLE ||
                             typ == AIR || typ == CLOUD))
        return true;
    return (humidity & wet) && (is_damp_terrain(lev, x, y) || is_lava(lev, x, y));
}

// The value of x selects the mode: 0 or more is an offset into the current map part, -1 to -10
// names a shuffled register, and anything lower asks for a random square. Only the random mode
// checks humidity.
void get_location(struct level *lev, schar *x, schar *y, int humidity)
{
    int cx = *x, cy = *y;
    if (cx >= 0) {
        cx += state.xstart;
        cy += state.ystart;
    } else if (cx >= -10) {
        // Both fields name the same register: a pair shuffled together.
        const int reg = -cx - 1;
        cy = state.ystart + state.rloc_y[reg];
        cx = state.xstart + state.rloc_x[reg];
    } else {
        // Column 0 is never part of the playing area, not even of a part that is the whole
        // grid (a level without a map).
        const int x_first = std::max(int(state.xstart), 1);
        // For a part starting at column 0 with 80 columns, x_first is 1 and 79 columns remain to
        // draw from.
        const int x_count = state.xstart + state.xsize - x_first;
        bool found = false;
        for (int tries = 0; tries < 100 && !found; tries++) {
            cx = x_first + mklev_rn2(x_count, lev);
            cy = state.ystart + mklev_rn2(state.ysize, lev);
            found = isok_position(cx, cy) && is_ok_location(lev, schar(cx), schar(cy), humidity);
        }
        // After 100 failed draws the part is searched square by square, so panic is reached only
        // when no square in it fits.
        for (int xx = 0; xx < x_count && !found; xx++)
            for (int yy = 0; yy < state.ysize && !found; yy++) {
                cx = x_first + xx, cy = state.ystart + yy;
                found = isok_position(cx, cy) &&
                        is_ok_location(lev, schar(cx), schar(cy), humidity);
            }
        if (!found)
            panic("get_location:  can't find a place!");
    }
    if (!in_playing_area(cx, cy)) {
        impossible("get_location:  (%d,%d) out of bounds", cx, cy);
        cx = map_cols - 1, cy = map_rows - 1;
    }
    *x = schar(cx), *y = schar(cy);
}

void get_room_loc(struct level *lev, schar *x, schar *y, mkroom *croom)
{
    if (*x < 0 && *y < 0) {
        coord c;
        if (!somexy(lev, croom, &c, rng_for_level(&lev->z)))
            panic("get_room_loc : can't find a place!");
        *x = c.x, *y = c.y;
        return;
    }
    // Offsets count from the room's left and top edges. With lx 10 and hx 14 the draw is from 0 to
    // 4, giving columns 10 to 14 once lx is added.
    if (*x < 0)
        *x = schar(mklev_rn2(croom->hx - croom->lx + 1, lev));
    if (*y < 0)
        *y = schar(mklev_rn2(croom->hy - croom->ly + 1, lev));
    // A file's offsets may reach past the room; they stay on the map.
    *x = schar(std::min(*x + croom->lx, map_cols - 1));
    *y = schar(std::min(*y + croom->ly, map_rows - 1));
}

void get_free_room_loc(struct level *lev, schar *x, schar *y, mkroom *croom)
{
    for (int tries = 0; tries <= 100; tries++) {
        // get_room_loc overwrites negative coordinates, so each try starts from fresh copies and
        // can draw again. Fixed coordinates give the same square each time and so must name a ROOM
        // square.
        schar tx = *x, ty = *y;
        get_room_loc(lev, &tx, &ty, croom);
        if (lev->locations[tx][ty].typ == ROOM) {
            *x = tx, *y = ty;
            return;
        }
    }
    panic("get_free_room_loc:  can't find a place!");
}
