// Drawing the hints window: the situation is gathered from the screen, the map and the last
// status, composed into rows (hints_compose.cpp) and written with underlined, clickable keys.
#include "hints.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "clientstate.h"
#include "gamewin.h"
#include "hints_compose.h"
#include "layout.h"
#include "map.h"
#include "options.h"
#include "status.h"
#include "zandrel_client.h"

namespace {

// Draws the hint text for a wait and takes it away again. draw_extrawin picks a window, packs the
// client state, the squares around the hero and the hover text into one hint_situation, lets
// compose_hints turn that into rows and writes these piece by piece. Key pieces and marked letters
// are written between clickable and unclickable, which set and reset the window's underline and
// mouse event. The extrawin_populated flag links the two entry points: drawing sets it, and
// clear_extrawin does nothing until it is set.
bool is_blind(const zd_player_info &pi)
{
    const int count = std::clamp(pi.nr_items, 0, static_cast<int>(std::size(pi.statusitems)));
    for (int i = 0; i < count; i++) {
        const char *item = pi.statusitems[i];
        if (std::string_view(item, strnlen(item, sizeof pi.statusitems[i])) == "Blind")
            return true;
    }
    return false;
}

bool shows_container(int x, int y)
{
    return apikey_is_at("chest", x, y) || apikey_is_at("large box", x, y);
}

// Whether any square of the 3-by-3 block around the hero passes the test.
template <typename square_test> bool near_hero(square_test test)
{
    // The hero's own square (dx and dy both 0) is part of the block, so a chest underfoot sets
    // container_near as well as container_here.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (test(player.x + dx, player.y + dy))
                return true;
    return false;
}

hint_surroundings surroundings()
{
    const int x = player.x, y = player.y;
    return {
        .blind = is_blind(player),
        .container_here = shows_container(x, y),
        .fountain_here = apikey_is_at("fountain", x, y),
        .sink_here = apikey_is_at("sink", x, y),
        .altar_here = apikey_is_at("altar", x, y),
        .throne_here = apikey_is_at("throne", x, y),
        .corpse_here = apikey_is_at("corpse", x, y),
        .trapped_here = branding_is_at(BRANDING_TRAPPED, x, y),
        .chat_partner_near = near_hero([](int sx, int sy) {
            return monflag_is_at(MON_TAME | MON_PEACEFUL, sx, sy);
        }),
        .trap_near = near_hero([](int sx, int sy) {
            return branding_is_at(BRANDING_TRAPPED, sx, sy);
        }),
        .locked_door_near = near_hero([](int sx, int sy) {
            return (apikey_is_at("vcdoor", sx, sy) || apikey_is_at("hcdoor", sx, sy)) &&
                   branding_is_at(BRANDING_LOCKED, sx, sy);
        }),
        .open_door_near = near_hero([](int sx, int sy) {
            return apikey_is_at("vodoor", sx, sy) || apikey_is_at("hodoor", sx, sy);
        }),
        .container_near = near_hero(shows_container),
        .shopkeeper_near = near_hero([](int sx, int sy) {
            return apikey_is_at("shopkeeper", sx, sy);
        }),
    };
}

std::string hover_line()
{
    // Zeroed first, so a text that the call leaves alone reads as empty in hover_description.
    zd_desc_buf desc{};
    int is_in = 0;
    zdnet_describe_pos(ui_flags.maphoverx, ui_flags.maphovery, &desc, &is_in);
    return hover_description(desc, ui_flags.mapwidth);
}

// The key is tested first: a key piece is written from its code, and its text serves only for
// layout. Each piece goes to its own column, so gaps stay as the erase left them.
void write_row(WINDOW *win, int y, const hint_row &row)
{
    for (const hint_piece &piece : row) {
        wmove(win, y, piece.x);
        if (piece.key)
            zd_waddkey(win, piece.key);
        else if (piece.plain)
            waddstr(win, piece.text.c_str());
        else
            zd_waddstr(win, piece.text.c_str());
    }
}

void clickable(WINDOW *win, int key)
{
    // The event type tells the two kinds of key apart: codes below 256 go with 0 as characters,
    // higher ones with KEY_CODE_YES.
    wattron(win, A_UNDERLINE);
    if (key < 256)
        wset_mouse_event(win, scrivet_mbutton_left, static_cast<wint_t>(key), 0);
    else
        wset_mouse_event(win, scrivet_mbutton_left, static_cast<wint_t>(key), KEY_CODE_YES);
}

// Has to follow each clickable, or the text written next would be underlined and answer clicks
// too.
void unclickable(WINDOW *win)
{
    wattroff(win, A_UNDERLINE);
    wset_mouse_event(win, scrivet_mbutton_left, 0, -1);
}

} // namespace

void zd_waddstr(WINDOW *win, const char *text)
{
    const std::string_view view(text);
    const std::vector<bool> keys = hint_key_letters(view);
    for (size_t i = 0; i < view.size(); i++) {
        // Without the cast, a byte above 127 could turn negative and reach waddch and the mouse
        // event as a wrong code.
        const unsigned char c = static_cast<unsigned char>(view[i]);
        if (keys[i])
            clickable(win, c);
        waddch(win, c);
        if (keys[i])
            unclickable(win);
    }
}

int zd_waddkey(WINDOW *win, int key)
{
    const std::string name = friendly_keyname(key);
    clickable(win, key);
    waddstr(win, name.c_str());
    unclickable(win);
    return static_cast<int>(name.size());
}

void draw_extrawin(keyreq_context context)
{
    if (!ui_flags.ingame)
        return;
    WINDOW *win = extrawin;
    int height = ui_flags.extraheight;
    // Position prompts borrow the status lines when there is no hints window.
    if (height == 0 && context == krc_getpos) {
        win = statuswin;
        height = ui_flags.statusheight;
    }
    // Returning here leaves both the window and extrawin_populated as they were.
    if (!win || height <= 0 || popup_overlaps(win))
        return;
    // compose_hints may return empty rows and write_row fills no gaps, so old text would show
    // through without this.
    werase(win);
    hint_situation situation{
        .context = context,
        .rows = height,
        .width = ui_flags.mapwidth,
        .sidebar = sidebar && ui_flags.sidebarwidth > 0,
        .followmode = ui_flags.current_followmode,
        .zero_time = ui_flags.in_zero_time_command,
        .alt_is_esc = settings.alt_is_esc != 0,
        .hovering = ui_flags.maphoverx >= 0 && ui_flags.maphovery >= 0,
        .hover = {},
        .around = surroundings(),
    };
    // The square is described only when both hover coordinates are 0 or more; a negative one means
    // there is no square to ask about.
    if (situation.hovering)
        situation.hover = hover_line();
    ui_flags.extrawin_populated = true;
    const std::vector<hint_row> rows = compose_hints(situation);
    for (size_t y = 0; y < rows.size(); y++)
        write_row(win, static_cast<int>(y), rows[y]);
    wnoutrefresh(win);
}

void clear_extrawin()
{
    if (!ui_flags.extrawin_populated || !ui_flags.ingame)
        return;
    // Reset before the window is restored, so a second call without a new draw returns at once.
    ui_flags.extrawin_populated = false;
    if (ui_flags.extraheight == 0) {
        // The hints stood in the status lines.
        redraw_status();
    } else if (extrawin) {
        werase(extrawin);
        wnoutrefresh(extrawin);
    }
}
