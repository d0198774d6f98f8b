// The background symbol a square's terrain shows (`back_to_cmap`), walls included: a wall
// shows the shape joined from its wall mode and the directions the hero has seen it from.

#include "display.h"

#include <iterator>

#include "drawing.h"
#include "messages.h"
#include "prop_internal.h"
#include "terrain_query.h"

namespace {

// Stairs and ladders both keep their direction in this bit of the square's flags.
constexpr unsigned stair_down = 0x02;

// clang-format off
// The T walls' symbols by column; rows TDWALL, TLWALL, TUWALL, TRWALL.
constexpr int8_t wall_matrix[4][5] = {
//   0         1          2          3         4
    {S_stone,  S_tlcorn,  S_trcorn,  S_hwall,  S_tdwall},
    {S_stone,  S_trcorn,  S_brcorn,  S_vwall,  S_tlwall},
    {S_stone,  S_brcorn,  S_blcorn,  S_hwall,  S_tuwall},
    {S_stone,  S_blcorn,  S_tlcorn,  S_vwall,  S_trwall},
};

// The cross walls' symbols by column; rows for modes 3, 1, 2, 4.
constexpr int8_t cross_matrix[4][6] = {
//   0         1          2          3          4          5
    {S_brcorn, S_blcorn,  S_tlcorn,  S_tuwall,  S_trwall,  S_crwall},
    {S_blcorn, S_tlcorn,  S_trcorn,  S_trwall,  S_tdwall,  S_crwall},
    {S_tlcorn, S_trcorn,  S_brcorn,  S_tdwall,  S_tlwall,  S_crwall},
    {S_trcorn, S_brcorn,  S_blcorn,  S_tlwall,  S_tuwall,  S_crwall},
};

// A corner's own symbol and the seen directions that show it in modes 1 and 2.
struct corner_masks {
    int8_t typ;
    int8_t symbol;
    // In either mode the corner shows if at least one direction of the mask was seen. Mode 2
    // leaves out just the middle direction of mode 1's three: for TLCORNER, 0x38 is centred on
    // 0x10, and 0xef is everything but 0x10.
    uint8_t mode1, mode2;
    const char *name;
};
constexpr corner_masks corners[] = {
//   typ        symbol    mode1  mode2  name
    {TLCORNER,  S_tlcorn, 0x38,  0xef,  "tlcorn"},
    {TRCORNER,  S_trcorn, 0xe0,  0xbf,  "trcorn"},
    {BLCORNER,  S_blcorn, 0x0e,  0xfb,  "blcorn"},
    {BRCORNER,  S_brcorn, 0x83,  0xfe,  "brcorn"},
};

// A T wall's row of wall_matrix, the rotation that turns it into a TDWALL, and its name.
struct twall_shape {
    int8_t typ;
    int8_t row;
    // Counted in bits to the left, as rot takes it.
    int8_t rotation;
    const char *name;
};
constexpr twall_shape twalls[] = {
//   typ      row rotation name
    {TDWALL,  0,  0,       "tdwall"},
    {TLWALL,  1,  6,       "tlwall"},
    {TUWALL,  2,  4,       "tuwall"},
    {TRWALL,  3,  2,       "trwall"},
};
// clang-format on
static_assert(std::size(corners) == 4 && std::size(twalls) == 4);

// Turns the set of eight seen directions by k places, with bits pushed off the top coming back at
// the bottom. rot(0x40, 6) is 0x10. v must fit in eight bits.
unsigned rot(unsigned v, int k) { return ((v << k) | (v >> (8 - k))) & 0xff; }

int straight_symbol(unsigned mode, unsigned v, bool horizontal)
{
    const int symbol = horizontal ? S_hwall : S_vwall;
    // Each mode accepts five neighbouring directions, and the two masks overlap at the wall's
    // ends. A horizontal wall seen only from 0x02 is stone in mode 1 and a wall in mode 2, while
    // 0x08 or 0x80 shows it in both.
    const unsigned mask1 = horizontal ? 0xf8 : 0x3e, mask2 = horizontal ? 0x8f : 0xe3;
    switch (mode) {
    case 0: return symbol;
    case 1: return v & mask1 ? symbol : int(S_stone);
    case 2: return v & mask2 ? symbol : int(S_stone);
    default:
        impossible("wall_angle: unknown %s mode %d", horizontal ? "hwall" : "vwall", int(mode));
        return S_stone;
    }
}

int corner_symbol(const corner_masks &c, unsigned mode, unsigned v)
{
    switch (mode) {
    case 0: return c.symbol;
    case 1: return v & c.mode1 ? c.symbol : int(S_stone);
    case 2: return v & c.mode2 ? c.symbol : int(S_stone);
    default:
        impossible("wall_angle: unknown %s mode %d", c.name, int(mode));
        return S_stone;
    }
}

// The wall_matrix column of a T wall seen as a TDWALL from directions w; -1 to report.
int twall_column(unsigned mode, unsigned w)
{
    switch (mode) {
    case 0:
        // Equality matters here: a corner shows only while this is the one direction seen, and a
        // second direction moves the result to a later line.
        if (w == 0x10) return 1;
        if (w == 0x40) return 2;
        if ((w & 0xa8) || (w & 0x50) == 0x50) return 4;
        // Only 0x07, 0x10 and 0x40 can be left, and not the last two together. The flat side alone
        // looks like a straight wall; with either of the others the whole T shows. Nothing but an
        // empty w reaches the -1.
        if (w & 0x07) return w & 0x50 ? 4 : 3;
        return -1;
    case 1:
        // The bits of 0x07 are not tested, so 0x10 and 0x11 both give column 1.
        if ((w & 0x18) && !(w & 0xe0)) return 1;
        if (w & 0xc0) return w & 0x38 ? 4 : 2;
        if (w & 0x20) return 4;
        // What is left lies within 0x07, the side this mode hides, and shows as stone.
        return (w & 0x07) && w < 0x08 ? 0 : -1;
    case 2:
        // Directions 0x10 and 0x20 alone show a corner. Directions from 0x87, with or without
        // 0x40, show a straight wall, and 0x40 by itself shows stone.
        if ((w & 0x30) && !(w & 0xcf)) return 1;
        if ((w & 0x87) && !(w & 0x38)) return 3;
        return w == 0x40 ? 0 : 4;
    default:  // mode 3
        // The mirror image of mode 2: bits 0x10 and 0x40 change places, as do 0x08 and 0x80, and
        // the corner is column 2 instead of 1.
        if ((w & 0x60) && !(w & 0x9f)) return 2;
        if ((w & 0x0f) && !(w & 0xe0)) return 3;
        return w == 0x10 ? 0 : 4;
    }
}

int twall_symbol(const twall_shape &t, unsigned mode, unsigned v)
{
    // Column 0 is stone in every row, so a bad mode still yields a valid symbol.
    if (mode > 3) {
        impossible("wall_angle: unknown T wall mode %d", int(mode));
        return wall_matrix[t.row][0];
    }
    // Turning the directions lets one set of column rules serve all four T walls. A TLWALL in mode
    // 0 seen only from 0x40 is turned by 6 to 0x10, which is column 1, and its row gives S_trcorn.
    const unsigned w = t.rotation ? rot(v, t.rotation) : v;
    int column = twall_column(mode, w);
    if (column < 0) {
        // The report shows the directions as stored, before the turn.
        impossible("wall_angle: %s: case %d: seenv = 0x%x", t.name, int(mode), v);
        column = 0;
    }
    return wall_matrix[t.row][column];
}

int crosswall_mode0(unsigned v)
{
    // One diagonal direction alone shows just the corner that faces it, so these exact matches
    // must precede the wider tests.
    if (v == 0x01) return S_brcorn;
    if (v == 0x04) return S_blcorn;
    if (v == 0x10) return S_tlcorn;
    if (v == 0x40) return S_trcorn;
    // Three neighbouring directions make a T when the middle one was seen or both outer ones were:
    // 0x02 and 0x05 each give S_tuwall. The next two lines apply the same rule to the following
    // sides.
    if (!(v & 0xf8) && ((v & 0x02) || v == 0x05)) return S_tuwall;
    if (!(v & 0xe3) && ((v & 0x08) || v == 0x14)) return S_trwall;
    if (!(v & 0x8f) && ((v & 0x20) || v == 0x50)) return S_tdwall;
    // The fourth side wraps round from 0x80 to 0x01, so it is found by exclusion: only 0x41, or
    // 0x80 with or without 0x40 and 0x01, gets past this line.
    if ((v & 0x3e) || (!(v & 0x80) && v != 0x41)) return S_crwall;
    return S_tlwall;
}

int crosswall_column(unsigned w)
{
    // Direction 0x10 adds nothing in these modes: 0x11 counts as 0x01, and none of the masks below
    // include it. The caller has already handled 0x10 alone, so with at least one direction seen
    // the report at the end is not reached.
    if (w == 0x01 || w == 0x11) return 1;
    if (w & 0x0c) return w & 0xe0 ? 5 : w & 0x03 ? 4 : 2;
    if (w & 0x60) return w & 0x0e ? 5 : w & 0x81 ? 3 : 0;
    if (w & 0x02) return w & 0x80 ? 5 : 4;
    if (w & 0x80) return 3;
    impossible("wall_angle: bottom of crwall check");
    return 5;
}

int crosswall_symbol(unsigned mode, unsigned v)
{
    // Rows of cross_matrix and rotations for modes 1 to 4.
    constexpr int rows[] = {0, 1, 2, 0, 3};
    constexpr int rotations[] = {0, 4, 2, 6, 0};
    switch (mode) {
    case 0: return crosswall_mode0(v);
    case 1: case 2: case 3: case 4: {
        // The turn brings the mode's one hidden direction to 0x10, which alone shows stone. In
        // mode 2, 0x04 becomes 0x10 and gives stone, while 0x40 becomes 0x01, column 1 of row 2,
        // S_trcorn.
        const unsigned w = rotations[mode] ? rot(v, rotations[mode]) : v;
        return w == 0x10 ? int(S_stone) : cross_matrix[rows[mode]][crosswall_column(w)];
    }
    case 5:
        // Modes 5 and 6 hide two opposite directions, here 0x01 and 0x10. Seen only from one side
        // between them, the wall shows a corner; from the hidden ones alone, stone; from anything
        // else, the whole cross. So 0x11 is stone and 0x13 is S_crwall.
        if ((v & 0x0e) && !(v & 0xf1)) return S_blcorn;
        if ((v & 0xe0) && !(v & 0x1f)) return S_trcorn;
        if (!(v & 0x11)) return S_crwall;
        return v & 0xee ? S_crwall : int(S_stone);
    case 6:
        if ((v & 0x83) && !(v & 0x7c)) return S_brcorn;
        if ((v & 0x38) && !(v & 0xc7)) return S_tlcorn;
        if (!(v & 0x44)) return S_crwall;
        return v & 0xbb ? S_crwall : S_stone;
    default:
        impossible("wall_angle: unknown crosswall mode");
        return S_stone;
    }
}

int drawbridge_under(const rm &loc)
{
    // These three bits hold what lies under the raised bridge. Values above 0x10 are reported and
    // drawn as room floor.
    switch (loc.flags & 0x1c) {
    case 0x00: return S_pool;
    case 0x04: return S_lava;
    case 0x08: return S_ice;
    case 0x10: return S_room;
    default:
        impossible("Strange db-under: %d", int(loc.flags & 0x1c));
        return S_room;
    }
}

int door_symbol(const rm &loc)
{
    // Broken is tested before open, so a door with both flags shows as no door.
    if (loc.flags == 0 || (loc.flags & door_broken))
        return S_ndoor;
    if (loc.flags & door_open)
        return loc.horizontal ? S_hodoor : S_vodoor;
    // Whatever other flag is set, the door looks closed, so a lock or a trap does not show in the
    // symbol.
    return loc.horizontal ? S_hcdoor : S_vcdoor;
}

int stairs_symbol(struct level *lev, int x, int y)
{
    const bool down = lev->locations[x][y].flags & stair_down;
    // The level's sstairs position is compared first, because the terrain type is STAIRS for both
    // kinds.
    if (lev->sstairs.sx == x && lev->sstairs.sy == y)
        return down ? S_dnsstair : S_upsstair;
    return down ? S_dnstair : S_upstair;
}

// Terrain whose symbol does not depend on the square's state.
// clang-format off
struct plain_symbol {
    int8_t typ;
    int8_t symbol;
};
constexpr plain_symbol plain_symbols[] = {
//   typ           symbol
    {TREE,         S_tree},
    {POOL,         S_pool},
    {MOAT,         S_pool},
    {WATER,        S_water},
    {LAVAPOOL,     S_lava},
    {IRONBARS,     S_bars},
    {CORR,         S_corr},
    {ROOM,         S_room},
    {FOUNTAIN,     S_fountain},
    {BENCH,        S_bench},
    {THRONE,       S_throne},
    {SINK,         S_sink},
    {GRAVE,        S_grave},
    {ALTAR,        S_altar},
    {MAGIC_CHEST,  S_magic_chest},
    {ICE,          S_ice},
    {PUDDLE,       S_puddle},
    {AIR,          S_air},
    {CLOUD,        S_cloud},
};
// clang-format on
static_assert(std::size(plain_symbols) == 19);

}  // namespace

int wall_angle(struct level *lev, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    // A secret door keeps its door state where a wall keeps its mode; it shows as a plain wall.
    const unsigned v = loc.seenv, mode = loc.typ == SDOOR ? 0 : loc.flags & wall_mode_mask;
    // A wall not yet seen from any direction looks like stone. This also promises the helpers
    // below a nonzero v, on which their last cases rely.
    if (!v)
        return S_stone;
    switch (loc.typ) {
    case VWALL: return straight_symbol(mode, v, false);
    case HWALL: return straight_symbol(mode, v, true);
    case SDOOR: return straight_symbol(mode, v, loc.horizontal);
    case CROSSWALL: return crosswall_symbol(mode, v);
    default: break;
    }
    for (const corner_masks &c : corners)
        if (c.typ == loc.typ)
            return corner_symbol(c, mode, v);
    for (const twall_shape &t : twalls)
        if (t.typ == loc.typ)
            return twall_symbol(t, mode, v);
    impossible("wall_angle: unexpected wall type %d", int(loc.typ));
    return S_stone;
}

int back_to_cmap(struct level *lev, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    // Types found in the table return here, so the switch deals only with terrain that depends on
    // flags, orientation or the level.
    for (const plain_symbol &row : plain_symbols)
        if (row.typ == loc.typ)
            return row.symbol;
    switch (loc.typ) {
    case STONE:
    // A secret corridor shares the look of solid stone, so its symbol gives nothing away.
    case SCORR:
        return lev->flags.arboreal ? S_tree : S_stone;
    case DBWALL:
        return loc.horizontal ? S_hcdbridge : S_vcdbridge;
    case DRAWBRIDGE_UP:
        return drawbridge_under(loc);
    case DOOR:
        return door_symbol(loc);
    case STAIRS:
        return stairs_symbol(lev, x, y);
    case LADDER:
        return loc.flags & stair_down ? S_dnladder : S_upladder;
    case DRAWBRIDGE_DOWN:
        return loc.horizontal ? S_hodbridge : S_vodbridge;
    default:
        // The range test relies on the wall types from VWALL to TRWALL being numbered
        // consecutively; SDOOR is named separately, since it too is drawn as a wall.
        if ((loc.typ >= VWALL && loc.typ <= TRWALL) || loc.typ == SDOOR)
            return wall_angle(lev, x, y);
        impossible("back_to_cmap:  unknown location type [ = %d ]", int(loc.typ));
        return S_room;
    }
}
