// Drawing one map cell's layers through the loaded tile table: the substitution mask of a
// cell, the lookup of a tile under it, and the text cell the layers compose. Which layers a
// cell has is the map's business (map.cpp).
#include "tiles.h"

#include "ascii.h"
#include "brandings.h"
#include "map.h"
#include "options.h"
#include "screen.h"
#include "status.h"
#include "textcell.h"
#include "tilesequence.h"

#include <algorithm>
#include <cstring>

int curses_level_display_mode = 0;

namespace {

// The red "?" on black: what a cell shows when no layer draws anything.
constexpr uint32_t start_cchar = 0x20003F;
static_assert(start_cchar == make_cell('?', 1, 0, cell_ul_regular));

// The text cell being composed.
uint32_t curcchar = start_cchar;

// clang-format off
// What a "disturb" foreground makes of the foreground beneath it, by colour 0 to 15.
//                                         black red green brown blue magenta cyan gray
constexpr int disturbed_foreground[16] = { 3,    5,  3,    1,    6,   3,      2,   3,
//                                         darkgray orange bright_green yellow bright_blue
                                           -1,      13,    3,           9,     13,
//                                         bright_magenta bright_cyan white
                                           3,             3,          11 };
// clang-format on
static_assert(std::size(disturbed_foreground) == cell_num_colors);

constexpr int disturb(int fg, bool darkgray)
{
    // Colour 8 depends on the darkgray setting and is answered here, so the table's -1 is never
    // returned. Other values index the table directly and must lie in 0 to 15, which
    // layer_text_cell checks before the call.
    if (fg == 8)
        return darkgray ? 4 : 6;
    return disturbed_foreground[fg];
}

const curses_symdef *background_of(const zd_dbuf_entry *dbe)
{
    return symbol_at(default_drawing.bgelements, dbe->bg);
}

bool background_is(const zd_dbuf_entry *dbe, const char *name)
{
    const curses_symdef *bg = background_of(dbe);
    return bg && bg->symname == name;
}

// Tile numbers looked up once by name: the two furthest backgrounds and the unexplored area.
struct background_tiles {
    int room, corridor, unexplored;
};
const background_tiles &fixed_backgrounds()
{
    // The static is filled at the first call, and later cells reuse the three numbers without
    // searching by name.
    static const background_tiles tiles = {
        .room = tileno_from_name("the floor of a room", tileseq_bg_off),
        .corridor = tileno_from_name("corridor", tileseq_bg_off),
        .unexplored = tileno_from_name("unexplored area", tileseq_bg_off),
    };
    return tiles;
}

// The mask of a "sub NAME " prefix; names that are no substitution add nothing.
uint64_t named_substitution(const std::string &name)
{
    const std::string text = "sub " + name + " ";
    const char *at = text.c_str();
    return substitution_from_name(&at);
}

bool is_quest_level(int mode) { return mode == 2 || (mode >= 7 && mode <= 10); }

} // namespace

const curses_symdef *symbol_at(const std::vector<curses_symdef> &table, int i)
{
    // The range check lets callers pass "number - 1" for one-based numbers: 0, meaning none,
    // becomes -1 and gives null.
    return i >= 0 && static_cast<size_t>(i) < table.size() ? &table[static_cast<size_t>(i)]
                                                           : nullptr;
}

void curses_notify_level_changed(int dmode)
{
    curses_level_display_mode = dmode;
    // The mode is part of every cell's substitution mask, so cells already drawn may now need
    // other tiles.
    mark_mapwin_for_full_refresh();
}

uint64_t dbe_substitution(const zd_dbuf_entry *dbe)
{
    const int mode = settings.dungeoncolor ? curses_level_display_mode : 0;
    // Modes 0 to 12 each have their own bit, so mode 3 gives 8. Any other mode falls back to bit
    // 0, which also keeps the shift within range.
    uint64_t subs = mode >= 0 && mode < 13 ? uint64_t{1} << mode : 1;

    // For a corridor, having been seen is not enough to count as lit; for other backgrounds it is.
    const int lit_bits = background_is(dbe, "corr") ? BRANDING_LIT | BRANDING_TEMP_LIT
                                                    : BRANDING_SEEN | BRANDING_LIT | BRANDING_TEMP_LIT;
    subs |= uint64_t{1} << ((dbe->branding & lit_bits) ? sub_lit : sub_unlit);

    if (const curses_symdef *obj = symbol_at(default_drawing.objects, dbe->obj - 1)) {
        static const char *const forms[] = {"corpse", "statue", "figurine"};
        for (int i = 0; i < 3; i++)
            if (obj->symname == forms[i])
                subs |= uint64_t{1} << (15 + i);
    }
    if (settings.dungeoncolor && is_quest_level(curses_level_display_mode) && player.rolename[0]) {
        // The substitution is named by the role's first three letters with the first in lower
        // case: "Wizard" gives "wiz", looked up as "sub wiz ".
        std::string role(player.rolename, strnlen(player.rolename, 3));
        role[0] = static_cast<char>(ascii_tolower(static_cast<unsigned char>(role[0])));
        subs |= named_substitution(role);
    }
    subs |= named_substitution(std::string(player.gendername, strnlen(player.gendername, 32)));
    subs |= named_substitution(std::string(player.racename, strnlen(player.racename, 32)));
    return subs;
}

const tile *find_tile_reference(std::span<const tile> refs, int tileno, uint64_t subs)
{
    // The binary search needs refs sorted by tile number. The comparison ignores the masks, so the
    // run holds all variants of this tile in table order.
    const auto run = std::equal_range(refs.begin(), refs.end(),
                                      tile{.tilenumber = tileno, .substitution = 0, .image_index = 0},
                                      [](const tile &a, const tile &b) {
                                          return a.tilenumber < b.tilenumber;
                                      });
    // A number the table lacks draws nothing rather than a neighbouring tile.
    if (run.first == run.second)
        return nullptr;
    // The search goes from the back, so the last variant whose bits are all in subs wins. For
    // masks 0, 1, 2 and subs 9, mask 2 fails because 2 & 9 is 0, and mask 1 is chosen. A mask of 0
    // fits any cell.
    for (auto it = run.second; it != run.first;) {
        --it;
        if ((it->substitution & subs) == it->substitution)
            return &*it;
    }
    // When no variant fits, the first of the run is used, so a tile number that is in the table
    // still draws something.
    return &*run.first;
}

// Lays one cell over another field by field: a character of 0, or a colour or underline value
// outside the ordinary range, leaves what is beneath. A layer can thus recolour a cell without
// changing its character.
uint32_t layer_text_cell(uint32_t beneath, uint32_t cell, bool darkgray)
{
    uint32_t result = beneath;
    if (cell_char(cell))
        result = cell_with_char(result, cell_char(cell));
    const int fg = cell_fg(cell);
    if (fg < cell_num_colors)
        result = cell_with_fg(result, fg);
    else if (fg == cell_fg_disturb && cell_fg(result) < cell_num_colors)
        result = cell_with_fg(result, disturb(cell_fg(result), darkgray));
    if (cell_bg(cell) < cell_num_bg_colors)
        result = cell_with_bg(result, cell_bg(cell));
    if (cell_underline(cell) <= cell_ul_underlined)
        result = cell_with_underline(result, cell_underline(cell));
    return result;
}

void init_cchar(char c)
{
    // The cast to unsigned char keeps a character above 127 from being sign-extended into the
    // colour bits. A c of 0 starts from the red "?" instead.
    curcchar = c ? 0x1600000u | static_cast<unsigned char>(c) : start_cchar;
}

void print_tile_number(WINDOW *win, int tileno, uint64_t substitutions)
{
    const tile *ref = find_tile_reference(tiletable.refs, tileno, substitutions);
    if (!ref)
        return;
    // In a text tile set image_index holds a packed cell, which is only merged into curcchar here;
    // print_cchar must follow to show it. In an image set the tile goes to the window at once.
    if (tiletable.is_cchar)
        curcchar = layer_text_cell(curcchar, ref->image_index, settings.darkgray);
    else
        wset_tiles_tile(win, static_cast<int>(ref->image_index));
}

void print_tile(WINDOW *win, const curses_symdef *api_name, const curses_symdef *api_type,
                int offset, uint64_t substitutions)
{
    if (!api_name)
        return;
    const int tileno = tileno_from_api_name(api_name->symname.c_str(),
                                            api_type ? api_type->symname.c_str() : nullptr, offset);
    // A name without a tile number is drawn as tile 0 rather than skipped.
    print_tile_number(win, tileno < 0 ? 0 : tileno, substitutions);
}

void print_background_tile(WINDOW *win, const zd_dbuf_entry *dbe)
{
    // A background outside the table draws nothing at all, so the gap shows.
    if (!background_of(dbe))
        return;
    const uint64_t subs = dbe_substitution(dbe);
    const background_tiles &fixed = fixed_backgrounds();
    // The floor or corridor goes first as the lowest layer, and the cell's own background is laid
    // over it.
    print_tile_number(win, background_is(dbe, "corr") ? fixed.corridor : fixed.room, subs);
    // With visible_rock off, stone looks the same as unexplored area.
    if (!settings.visible_rock && background_is(dbe, "stone"))
        print_tile_number(win, fixed.unexplored, subs);
    else
        print_tile(win, background_of(dbe), nullptr, tileseq_bg_off, subs);
}

void print_low_priority_brandings(WINDOW *win, const zd_dbuf_entry *dbe)
{
    const uint64_t subs = dbe_substitution(dbe);
    if (background_is(dbe, "vcdoor") || background_is(dbe, "hcdoor")) {
        // A door with both bits set is shown as locked.
        if (dbe->branding & BRANDING_LOCKED)
            print_tile_number(win, tileseq_genbranding_off + zdcurses_genbranding_locked, subs);
        else if (dbe->branding & BRANDING_UNLOCKED)
            print_tile_number(win, tileseq_genbranding_off + zdcurses_genbranding_unlocked, subs);
    } else if ((background_is(dbe, "room") || background_is(dbe, "corr")) &&
               (dbe->branding & BRANDING_STEPPED) && settings.floorcolor) {
        print_tile_number(win, tileseq_genbranding_off + zdcurses_genbranding_stepped, subs);
    }
}

void print_high_priority_brandings(WINDOW *win, const zd_dbuf_entry *dbe)
{
    const uint64_t subs = dbe_substitution(dbe);
    // At most one attitude is drawn, and the first match wins: detected, then peaceful, then tame.
    // A detected monster still gets one of the other two when use_inverse is off and hilite_pet is
    // on.
    int attitude = zdcurses_no_branding;
    if ((dbe->monflags & MON_DETECTED) && settings.use_inverse)
        attitude = zdcurses_monbranding_detected;
    else if (settings.hilite_pet && (dbe->monflags & MON_PEACEFUL))
        attitude = zdcurses_monbranding_peaceful;
    else if (settings.hilite_pet && (dbe->monflags & MON_TAME))
        attitude = zdcurses_monbranding_tame;
    if (attitude != zdcurses_no_branding)
        print_tile_number(win, tileseq_monbranding_base + attitude, subs);

    const curses_symdef *trap = symbol_at(default_drawing.traps, dbe->trap - 1);
    // These two traps get no mark from their type, but the branding bit below can still add one.
    const bool marked_trap = trap && trap->symname != "magic portal" &&
                             trap->symname != "vibrating square";
    if (marked_trap || (dbe->branding & BRANDING_TRAPPED))
        print_tile_number(win, tileseq_genbranding_off + zdcurses_genbranding_trapped, subs);
}

void print_cchar(WINDOW *win)
{
    const wchar_t text[2] = {static_cast<wchar_t>(cell_char(curcchar)), 0};
    attr_t attr = curses_color_attr(cell_fg(curcchar), cell_bg(curcchar));
    if (cell_underline(curcchar) & cell_ul_underlined)
        attr |= A_UNDERLINE;
    cchar_t cell;
    // setcchar takes the colour pair as an argument of its own, so it is extracted from attr.
    setcchar(&cell, text, attr, static_cast<scrivet_color>(PAIR_NUMBER(attr)), nullptr);
    wadd_wch(win, &cell);
    // Resetting here keeps this cell's layers from showing through in the next one.
    curcchar = start_cchar;
}
