// The map window: copying the engine's display buffer, drawing the cells that changed layer
// by layer (the layers themselves are drawn in tiles.cpp), and the key reader of map prompts.
#include "map.h"

#include "clientstate.h"
#include "keywait.h"
#include "layout.h"
#include "messages.h"
#include "options.h"
#include "screen.h"
#include "status.h"
#include "tiles.h"
#include "tilesequence.h"

#include <algorithm>
#include <string_view>

// Keeps the engine's latest map and repaints the cells that differ from what was last drawn. An
// update is copied into the display buffer, then compared cell by cell with a second buffer
// recording what was painted; a differing cell is composed from layers and bound to its mouse
// codes. The key reader runs the same comparison after the keys it accepts, so the map stays
// current while a prompt waits. The queries at the end read the engine's buffer, not the painted
// record.
zd_dbuf_entry display_buffer[map_rows][map_cols];

namespace {

zd_dbuf_entry onscreen_display_buffer[map_rows][map_cols];
// Stays set while there is no map window, since draw_map returns before clearing it; the request
// is honoured once a window exists.
bool fully_refresh_display_buffer = false;

// The interrupt checks of a long action: how many in a row with the hero in one place.
struct interrupt_wait {
    int consecutive = 0;
    int last_x = -1, last_y = -1;
};
// Shared by interrupt_check_timeout, which counts, and get_map_key, which resets the count for any
// other kind of prompt.
interrupt_wait interrupts;

// The two lines shown where an image tileset cannot be drawn, centred with a blank on each
// side; the text cells start with them, so they show only when no layer covers them.
constexpr std::string_view cannot_render[] = {
    "Your selected interface cannot render this tileset.",
    "Select a different tileset with the 'tileset' option.",
};
constexpr int cannot_render_rows[] = {9, 11};

// The first text has 51 characters, so it starts at column (79 - 51) / 2 = 14 and fills 14 to 64,
// with blanks at 13 and 65. Zero means the cell starts with no text.
char start_character(int x, int y)
{
    for (int i = 0; i < 2; i++) {
        if (y != cannot_render_rows[i])
            continue;
        const int first = (map_cols - static_cast<int>(cannot_render[i].size())) / 2;
        const int offset = x - first;
        if (offset == -1 || offset == static_cast<int>(cannot_render[i].size()))
            return ' ';
        if (offset >= 0 && offset < static_cast<int>(cannot_render[i].size()))
            return cannot_render[i][static_cast<size_t>(offset)];
    }
    return 0;
}

// A field that affects drawing must be compared here, or a change in it alone would leave the old
// picture standing.
bool same_cell(const zd_dbuf_entry &a, const zd_dbuf_entry &b)
{
    return a.effect == b.effect && a.bg == b.bg && a.trap == b.trap && a.obj == b.obj &&
           a.obj_mn == b.obj_mn && a.mon == b.mon && a.monflags == b.monflags &&
           a.branding == b.branding && a.invis == b.invis && a.visible == b.visible;
}

// Cell (3, 2) gives 16127 + 2 * 79 + 3 = 16288 for the left button, 17947 for middle and right,
// and 19606 for hovering. A negative x removes the bindings.
void bind_mouse_keys(int x, int y)
{
    const auto bind = [](scrivet_mousebutton b, int key) {
        wset_mouse_event(mapwin, b, static_cast<wint_t>(key), key ? KEY_CODE_YES : -1);
    };
    const int left = x < 0 ? 0 : map_click_key(x, y);
    bind(scrivet_mbutton_left, left);
    bind(scrivet_mbutton_middle, left ? left + map_cells : 0);
    bind(scrivet_mbutton_right, left ? left + map_cells : 0);
    bind(scrivet_mbutton_hover, left ? left + 2 * map_cells : 0);
}

constexpr uint64_t object_form_bits = uint64_t{7} << 15; // corpse, statue, figurine

int species_count() { return static_cast<int>(default_drawing.monsters.size()); }

void draw_object(const zd_dbuf_entry &dbe, uint64_t subs)
{
    if (!dbe.obj)
        return;
    // An object in one of these forms is drawn with the picture of the monster it represents; the
    // bits stay in subs so that the tile can differ from the living one.
    if ((subs & object_form_bits) && dbe.obj_mn >= 1 && dbe.obj_mn <= species_count()) {
        print_tile(mapwin, symbol_at(default_drawing.monsters, dbe.obj_mn - 1), nullptr,
                   tileseq_mon_off, subs);
        return;
    }
    print_tile(mapwin, symbol_at(default_drawing.objects, dbe.obj - 1), nullptr, tileseq_obj_off,
               subs);
}

void draw_monster(const zd_dbuf_entry &dbe, uint64_t subs)
{
    // The substitutions are worked out for the whole cell, so the object form bits are masked off
    // here: a monster standing on a statue must not be drawn as one.
    if (dbe.mon >= 1 && dbe.mon <= species_count())
        print_tile(mapwin, symbol_at(default_drawing.monsters, dbe.mon - 1), nullptr,
                   tileseq_mon_off, subs & ~object_form_bits);
    else if (dbe.mon > species_count() && (dbe.monflags & MON_WARNING))
        print_tile(mapwin, symbol_at(default_drawing.warnings, dbe.mon - species_count() - 1),
                   nullptr, tileseq_warning_off, subs);
}

void draw_effect(int32_t effect, uint64_t subs)
{
    if (effect <= 0)
        return;
    // The value less one holds the kind above bit 15 and the id below. For an explosion, id 22 is
    // symbol 22 % 9 = 4 of type 22 / 9 = 2.
    const int id = (effect - 1) & 0xFFFF;
    const int kind = (effect - 1) >> 16;
    const curses_drawing_info &d = default_drawing;
    switch (kind) {
    case E_EXPLOSION:
        print_tile(mapwin, symbol_at(d.explsyms, id % 9), symbol_at(d.expltypes, id / 9),
                   tileseq_explode_off, subs);
        break;
    case E_SWALLOW:
        print_tile(mapwin, symbol_at(d.swallowsyms, id % 8), nullptr, tileseq_swallow_off, subs);
        break;
    case E_ZAP:
        print_tile(mapwin, symbol_at(d.zapsyms, id % 4), symbol_at(d.zaptypes, id / 4),
                   tileseq_zap_off, subs);
        break;
    case E_MISC:
        print_tile(mapwin, symbol_at(d.effects, id), nullptr, tileseq_effect_off, subs);
        break;
    default:
        break; // an unknown kind draws nothing
    }
}

// Draws one cell's layers, bottom first.
void draw_cell(int x, int y)
{
    const zd_dbuf_entry &dbe = display_buffer[y][x];
    const uint64_t subs = dbe_substitution(&dbe);
    onscreen_display_buffer[y][x] = dbe;
    wmove(mapwin, y, x);
    // The layers build up one character, which print_cchar puts out at the end; the mouse keys
    // must be bound before that output.
    init_cchar(start_character(x, y));
    bind_mouse_keys(x, y);

    print_background_tile(mapwin, &dbe);
    print_low_priority_brandings(mapwin, &dbe);
    if (dbe.trap)
        print_tile(mapwin, symbol_at(default_drawing.traps, dbe.trap - 1), nullptr,
                   tileseq_trap_off, subs);
    draw_object(dbe, subs);
    if (dbe.invis)
        print_tile(mapwin, symbol_at(default_drawing.invis, 0), nullptr, tileseq_invis_off, subs);
    draw_monster(dbe, subs);
    print_high_priority_brandings(mapwin, &dbe);
    draw_effect(dbe.effect, subs);
    print_cchar(mapwin);
}

bool on_map(int x, int y) { return x >= 0 && x < map_cols && y >= 0 && y < map_rows; }

} // namespace

void mark_mapwin_for_full_refresh() { fully_refresh_display_buffer = true; }

void draw_map(int, int)
{
    if (!mapwin)
        return;
    const int cury = mapwin->y, curx = mapwin->x;
    // A window smaller than the map limits the drawing to the cells that fit.
    const int last_row = std::min(map_rows - 1, mapwin->maxy);
    const int last_col = std::min(map_cols - 1, mapwin->maxx);
    for (int y = 0; y <= last_row; y++)
        for (int x = 0; x <= last_col; x++)
            if (fully_refresh_display_buffer ||
                !same_cell(display_buffer[y][x], onscreen_display_buffer[y][x]))
                draw_cell(x, y);
    // Without this, later output to the window would carry the mouse keys of the last cell drawn.
    bind_mouse_keys(-1, -1);
    fully_refresh_display_buffer = false;
    wmove(mapwin, cury, curx);
    wnoutrefresh(mapwin);
}

void curses_update_screen(zd_dbuf_entry dbuf[21][79], int ux, int uy)
{
    // Copied even without a map window, so the queries below still answer from the newest data.
    std::copy(&dbuf[0][0], &dbuf[0][0] + map_cells, &display_buffer[0][0]);
    draw_map(ux, uy);
    if (!mapwin)
        return;
    // A negative ux means there is no position to show, and the cursor is hidden.
    if (ux >= 0) {
        wmove(mapwin, uy, ux);
        zd_curs_set(true);
    } else {
        zd_curs_set(false);
    }
    wnoutrefresh(mapwin);
}

void redraw_map_at_hero()
{
    draw_map(player.x, player.y);
    if (mapwin && on_map(player.x, player.y)) {
        wmove(mapwin, player.y, player.x);
        wnoutrefresh(mapwin);
    }
}

// The wait shrinks while the hero stays put: 700 / 11 = 63 ms at the first check, 700 / 12 = 58 at
// the second. Slow animation starts at 454. A move starts the count again.
int interrupt_check_timeout(int x, int y)
{
    if (x != interrupts.last_x || y != interrupts.last_y)
        interrupts.consecutive = 0;
    interrupts.last_x = x;
    interrupts.last_y = y;
    interrupts.consecutive++;
    const int base = settings.animation == ANIM_SLOW ? 5000 : 700;
    return base / (interrupts.consecutive + 10);
}

int get_map_key(bool place_cursor, bool report_clicks, keyreq_context context)
{
    WINDOW *win = mapwin ? mapwin : stdscr;
    const bool interrupt_check = context == krc_interrupt_long_action;
    if (interrupt_check) {
        draw_messages_nowait();
        wtimeout(win, interrupt_check_timeout(player.x, player.y));
    } else {
        // Recording the present position lets the next long action begin its count at one.
        interrupts = {.consecutive = 0, .last_x = player.x, .last_y = player.y};
    }
    if (place_cursor && player.x != 0 && mapwin) {
        wmove(mapwin, player.y, player.x);
        zd_curs_set(true);
    }
    int key;
    for (;;) {
        key = zd_wgetch(win, context);
        // Skipped keys go back to waiting without a redraw. Click codes lie below the hover codes,
        // so they need the second test.
        if (key == KEY_UNHOVER || key >= map_hover_first || (!report_clicks && key >= map_left_first))
            continue;
        draw_map(player.x, player.y);
        // A timeout (-1) is an answer for an interrupt check, meaning no key came; other prompts
        // keep waiting.
        if (key != -1 || interrupt_check)
            break;
    }
    // Restores blocking reads, or the short wait would carry over to the next reader of this
    // window.
    wtimeout(win, -1);
    return key;
}

// True if at least one bit of the mask is set; on_map is tested first so that the buffer is not
// indexed out of range.
bool branding_is_at(int branding, int x, int y)
{
    return on_map(x, y) && (display_buffer[y][x].branding & branding);
}

bool monflag_is_at(int monflag, int x, int y)
{
    return on_map(x, y) && (display_buffer[y][x].monflags & monflag);
}

bool apikey_is_at(const char *apikey, int x, int y)
{
    if (!on_map(x, y) || !apikey)
        return false;
    const zd_dbuf_entry &dbe = display_buffer[y][x];
    const curses_drawing_info &d = default_drawing;
    const auto names = [apikey](const curses_symdef *sym) { return sym && sym->symname == apikey; };
    // The background number is an index as it stands, while trap, object and monster numbers start
    // at 1, with 0 for none.
    if (names(symbol_at(d.bgelements, dbe.bg)))
        return true;
    if (dbe.trap && names(symbol_at(d.traps, dbe.trap - 1)))
        return true;
    if (dbe.obj && names(symbol_at(d.objects, dbe.obj - 1)))
        return true;
    if (!dbe.mon)
        return false;
    if (dbe.monflags & MON_WARNING)
        return names(symbol_at(d.warnings, dbe.mon - species_count() - 1));
    return names(symbol_at(d.monsters, dbe.mon - 1));
}
