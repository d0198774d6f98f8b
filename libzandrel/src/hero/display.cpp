// The display buffer: the cells the client is sent, the appearance rule that keeps an
// unidentified object's type from the client, brandings, the flush, the full redraw and
// the text picture for dump files. What each cell shows is decided in display_memory.

#include "display.h"

#include <cstring>
#include <iterator>

#include "botl.h"
#include "colors.h"
#include "drawing.h"
#include "level.h"
#include "objclass.h"
#include "prop_internal.h"
#include "vision.h"

namespace {

struct display_state {
    // Objects are held as type + 1 and given their look as the buffer is sent, so that a type
    // the hero has just learned shows as a redraw from memory would show it.
    zd_dbuf_entry dbuf[map_rows][map_cols];
};

display_state display;

// The type that stands for every type that looks like it while its name is unknown.
struct look_alike {
    int16_t first, last;  // a run of consecutive types
    int16_t representative;
};

// clang-format off
constexpr look_alike look_alikes[] = {
//   first              last                representative
    {CORNUTHAUM,        DUNCE_CAP,          CORNUTHAUM},
    {FAKE_AMULET_OF_ZADUZI, AMULET_OF_ZADUZI, AMULET_OF_ZADUZI},
    {SACK,              BAG_OF_TRICKS,      SACK},
    {TALLOW_CANDLE,     WAX_CANDLE,         TALLOW_CANDLE},
    {OIL_LAMP,          MAGIC_LAMP,         OIL_LAMP},
    {TIN_WHISTLE,       MAGIC_WHISTLE,      TIN_WHISTLE},
    {WOODEN_FLUTE,      MAGIC_FLUTE,        WOODEN_FLUTE},
    {TOOLED_HORN,       HORN_OF_PLENTY,     TOOLED_HORN},
    {WOODEN_HARP,       MAGIC_HARP,         WOODEN_HARP},
    {LEATHER_DRUM,      DRUM_OF_EARTHQUAKE, LEATHER_DRUM},
    {LUCKSTONE,         FLINT,              FLINT},
};
// clang-format on
static_assert(std::size(look_alikes) == 11);
static_assert(DUNCE_CAP == CORNUTHAUM + 1 && BAG_OF_TRICKS == SACK + 3 &&
              HORN_OF_PLENTY == TOOLED_HORN + 3 && FLINT == LUCKSTONE + 3);

// A precious gem looks like the worthless glass of its colour, when there is one.
int glass_of_colour(int gem)
{
    for (int glass = WORTHLESS_WHITE_GLASS; glass <= WORTHLESS_VIOLET_GLASS; glass++)
        if (objects[glass].oc_color == objects[gem].oc_color)
            return glass;
    return gem;
}

int representative_of(int otyp)
{
    if (objects[otyp].oc_name_known)
        return otyp;
    if (otyp >= DILITHIUM_CRYSTAL && otyp <= JADE)
        return glass_of_colour(otyp);
    for (const look_alike &group : look_alikes)
        if (otyp >= group.first && otyp <= group.last)
            return group.representative;
    return otyp;
}

// The character of a cell in the dump picture, in rising priority.
char dump_char(const zd_dbuf_entry &cell)
{
    char ch = cell.bg >= 0 && cell.bg < num_bg_symbols ? defsyms[cell.bg].ch : ' ';
    zd_symdef sym{};
    if (cell.trap > 0 && cell.trap <= num_trap_symbols)
        ch = trapsyms[cell.trap - 1].ch;
    if (cell.obj > 0 && cell.obj <= num_object_types) {
        populate_obj_symdef(cell.obj - 1, &sym);
        ch = sym.ch;
    }
    if (cell.invis) {
        ch = 'I';
    } else if (cell.mon > num_species && (cell.monflags & MON_WARNING) &&
               cell.mon - num_species - 1 < num_warning_levels) {
        ch = warnsyms[cell.mon - num_species - 1].ch;
    } else if (cell.mon > 0 && cell.mon <= num_species) {
        populate_mon_symdef(cell.mon - 1, &sym);
        ch = sym.ch;
    }
    return ch ? ch : ' ';
}

// Sends the buffer with each object's look as the hero knows it now.
void send_screen(int cursor_x, int cursor_y)
{
    zd_dbuf_entry shown[map_rows][map_cols];
    std::memcpy(shown, display.dbuf, sizeof shown);
    for (auto &row : shown)
        for (zd_dbuf_entry &cell : row)
            cell.obj = int16_t(obfuscate_object(cell.obj));
    windowprocs.win_update_screen(shown, cursor_x, cursor_y);
}

}  // namespace

int obfuscate_object(int otyp_plus_one)
{
    if (otyp_plus_one <= 0 || otyp_plus_one > num_object_types || !objects)
        return 0;
    return 1 + objects[representative_of(otyp_plus_one - 1)].oc_descr_idx;
}

void dbuf_set(int x, int y, int bg, int trap, int obj, int obj_mn, bool invis, int mon,
              int monflags, int effect, int branding)
{
    if (!isok_position(x, y))
        return;
    display.dbuf[y][x] = zd_dbuf_entry{
        .effect = effect,
        .bg = int16_t(bg),
        .trap = int16_t(trap),
        .obj = int16_t(obj),
        .obj_mn = int16_t(obj_mn),
        .mon = int16_t(mon),
        .monflags = int16_t(monflags),
        .branding = int16_t(branding),
        .invis = invis,
        .visible = cansee(x, y),
    };
}

void dbuf_set_memory(struct level *lev, int x, int y)
{
    if (!isok_position(x, y))
        return;
    const rm &loc = lev->locations[x][y];
    dbuf_set(x, y, loc.mem_bg, loc.mem_trap, loc.mem_obj, loc.mem_obj_mn, loc.mem_invis, 0, 0,
             0, dbuf_branding(lev, x, y));
}

void dbuf_set_effect(int x, int y, int effect)
{
    if (isok_position(x, y))
        display.dbuf[y][x].effect = effect;
}

void dbuf_set_marker(int x, int y)
{
    if (isok_position(x, y))
        display.dbuf[y][x].invis = true;
}

void dbuf_set_object(int x, int y, int oid, int omn)
{
    if (!isok_position(x, y))
        return;
    display.dbuf[y][x].obj = int16_t(oid);
    display.dbuf[y][x].obj_mn = int16_t(omn);
}

int16_t dbuf_branding(struct level *lev, int x, int y)
{
    if (!isok_position(x, y))
        return 0;
    const rm &loc = lev->locations[x][y];
    int branding = loc.mem_stepped ? BRANDING_STEPPED : 0;
    if (loc.mem_door_l)
        branding |= (loc.flags & door_locked) ? BRANDING_LOCKED : BRANDING_UNLOCKED;
    if (loc.mem_door_t)
        branding |= (loc.flags & door_trapped) ? BRANDING_TRAPPED : BRANDING_UNTRAPPED;
    const char bits = viz_array ? viz_array[y][x] : 0;
    if (bits & IN_SIGHT)
        branding |= BRANDING_SEEN;
    if (loc.waslit)
        branding |= BRANDING_LIT;
    else if ((bits & IN_SIGHT) && (bits & TEMP_LIT))
        branding |= BRANDING_TEMP_LIT;
    return int16_t(branding);
}

int dbuf_get_mon(int x, int y) { return isok_position(x, y) ? display.dbuf[y][x].mon : 0; }

void cls() { std::memset(display.dbuf, 0, sizeof display.dbuf); }

void flush_screen()
{
    if (turnstate.delay_flushing)
        return;
    send_screen(u.ux, u.uy);
    if (program_state.panicking)
        return;
    zd_player_info info;
    make_player_info(&info);
    windowprocs.win_update_status(&info);
}

void flush_screen_nopos() { send_screen(-1, -1); }

void flush_screen_disable() { turnstate.delay_flushing = true; }

void flush_screen_enable() { turnstate.delay_flushing = false; }

int doredraw()
{
    // The special views draw what the hero sees, so sight must be known, also after a load.
    if (level && turnstate.vision_full_recalc)
        vision_recalc(0);
    if (u.uswallow) {
        swallowed(1);
        return 0;
    }
    if (u.uinwater && !on_level(&u.uz, &gamestate.topology.d_water_level)) {
        under_water(1);
        return 0;
    }
    if (u.uburied) {
        under_ground(1);
        return 0;
    }
    if (!level)
        return 0;
    vision_recalc(2);
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            dbuf_set_memory(level, x, y);
    vision_recalc(0);
    see_monsters(false);
    return 0;
}

int doredrawcmd(const zd_cmd_arg *) { return doredraw(); }

void dump_screen(FILE *file)
{
    for (int y = 0; y < map_rows; y++) {
        char line[map_cols + 2];
        for (int x = 0; x < map_cols; x++)
            line[x] = dump_char(display.dbuf[y][x]);
        line[map_cols] = '\n';
        line[map_cols + 1] = '\0';
        std::fputs(line, file);
    }
}
