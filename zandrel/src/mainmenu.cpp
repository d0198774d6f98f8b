// The main menu under the title picture, with the engine's banner and the client's version at
// the foot of the screen, and the dispatch of the choices.
#include "mainmenu.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "clientstate.h"
#include "cmdline.h"
#include "keymap.h"
#include "gamewin.h"
#include "layout.h"
#include "menu.h"
#include "netgame.h"
#include "options_menu.h"
#include "play.h"
#include "screen.h"
#include "scrivet.h"
#include "topten.h"
#include "version.h"
#include "zandrel.h"

namespace {

enum menuitems { NEWGAME = 1, LOAD = 2, REPLAY = 3, OPTIONS = 4, TOPTEN = 5, NETWORK = 6, EXITGAME = 7 };

constexpr zd_menuitem item(int id, const char *caption, char accel, char group_accel = 0)
{
    zd_menuitem row{.id = id, .role = MI_NORMAL, .level = 0, .caption = {}, .accel = accel,
                    .group_accel = group_accel, .selected = 0};
    for (size_t i = 0; caption[i] && i < sizeof row.caption - 1; i++)
        row.caption[i] = caption[i];
    return row;
}

// clang-format off
//        id        caption               accel  group
constexpr zd_menuitem mainmenu_items[] = {
    item(NEWGAME,  "new game",           'n'),
    item(LOAD,     "load game",          'l'),
    item(REPLAY,   "view replay",        'v'),
    item(OPTIONS,  "set options",        'o'),
    item(TOPTEN,   "show score list",    's'),
    item(NETWORK,  "connect to server",  'c'),
    item(EXITGAME, "quit",               'q',   'x'),
};
// clang-format on
static_assert(std::size(mainmenu_items) == 7);

// The same without the server, for a playfield given with -H.
constexpr auto mainmenu_items_noclient = [] {
    std::array<zd_menuitem, std::size(mainmenu_items) - 1> rows{};
    size_t n = 0;
    for (const zd_menuitem &row : mainmenu_items)
        if (row.id != NETWORK)
            rows[n++] = row;
    return rows;
}();

// clang-format off

// The game's name in large letters: 14 rows of 29 characters.
constexpr const char *zdlogo_large[] = {
    " ___________________________ ",
    "|                           |",
    "|###  #  ##  ##  ##  ### #  |",
    "|  # # # # # # # # # #   #  |",
    "| #  ### # # # # ##  ##  #  |",
    "|#   # # # # # # # # #   #  |",
    "|### # # # # ##  # # ### ###|",
    "|                           |",
    "|         O S K E L         |",
    "|___________________________|",
    "   -------       ---------   ",
    "   |..@..+#######+....>..|   ",
    "   |.....|       |.......|   ",
    "   -------       ---------   ",
    nullptr,
};
// The same for short screens: 6 rows of 25 characters.
constexpr const char *zdlogo_small[] = {
    " _______________________ ",
    "|     Z A N D R E L     |",
    "|       O S K E L       |",
    "|_______________________|",
    "  |.@..+#####+....>.|    ",
    "  ------     --------    ",
    nullptr,
};
// clang-format on
static_assert(std::size(zdlogo_large) == 15 && std::size(zdlogo_small) == 7);

constexpr int tall_screen_rows = 30;

struct title_lines {
    const char *const *banner;
    const char *const *versions;
    int count;
};

void redraw_title(gamewin *gw)
{
    const title_lines &lines = *static_cast<title_lines *>(gamewin_extra(gw));
    draw_title_screen(lines.banner, lines.versions, lines.count);
}

// The answer of a player who gave up waiting at the size message of a screen too small for
// the menu: q quits, as the message says; a hang-up leaves the menu.
int given_up() { return ui_flags.done_hup ? MENU_CANCELLED : EXITGAME; }

int choose(const title_texts &texts)
{
    const char *const version = texts.version;
    const title_backdrop title(texts.banner, &version, 1);
    if (!wait_for_menu_room())
        return given_up();
    zd_menulist menu;
    const bool noclient = cmdline.hackdir != nullptr;
    menu.items = const_cast<zd_menuitem *>(noclient ? mainmenu_items_noclient.data() : mainmenu_items);
    menu.icount = static_cast<int>(noclient ? mainmenu_items_noclient.size() : std::size(mainmenu_items));
    menu.size = 0; // borrowed items: nothing is freed
    int chosen = EXITGAME;
    const int top = title_picture_rows() - 1;
    curses_display_menu_core(&menu, nullptr, PICK_ONE, &chosen, curses_menu_callback, 0, top,
                             COLS, LINES - 3, false, nullptr, false);
    // Left at the size message of a screen that shrank under it: q quits there too.
    if (chosen == MENU_CANCELLED && !screen_has_menu_room())
        return given_up();
    return chosen;
}

} // namespace

title_backdrop::title_backdrop(const char *const *banner, const char *const *versions, int count)
    : popup_(alloc_gamewin(sizeof(title_lines), false))
{
    // Drawn on the base window, so the record has no window of its own.
    popup_->draw = redraw_title;
    popup_->resize = redraw_title;
    *static_cast<title_lines *>(gamewin_extra(popup_)) = {banner, versions, count};
    redraw_title(popup_);
}

title_backdrop::~title_backdrop() { delete_gamewin(popup_); }

int title_picture_rows() { return LINES >= tall_screen_rows ? 14 : 6; }

void draw_title_screen(const char *const *banner, const char *const *versions, int count)
{
    werase(basewin);
    const char *const *logo = LINES >= tall_screen_rows ? zdlogo_large : zdlogo_small;
    const int x = (COLS - static_cast<int>(strlen(logo[0]))) / 2;
    wattron(basewin, curses_color_attr(COLOR_YELLOW, COLOR_BLACK) | A_BOLD);
    for (int row = 0; logo[row]; row++)
        mvwaddstr(basewin, row, x, logo[row]);
    wattrset(basewin, A_NORMAL);
    for (int i = 0; i < 3 && banner[i]; i++)
        mvwaddstr(basewin, LINES - 3 + i, 0, banner[i]);
    for (int i = 0; i < count; i++)
        mvwaddstr(basewin, LINES - 3 - count + i, COLS - static_cast<int>(strlen(versions[i])),
                  versions[i]);
    wnoutrefresh(basewin);
}

title_texts make_title_texts()
{
    title_texts texts{};
    texts.banner = zd_get_copyright_banner();
    snprintf(texts.version, sizeof texts.version, "Version 4.%d.%d.%d", client_version_major,
             client_version_minor, client_version_patch);
    return texts;
}

void mainmenu_loop(const title_texts &texts)
{
    bool first = true;
    for (;;) {
        if (first) {
            const char *const version = texts.version;
            draw_title_screen(texts.banner, &version, 1);
            network_motd();
        }
        first = false;
        switch (choose(texts)) {
        case NEWGAME:
            rungame(false);
            break;
        case LOAD:
            loadgame();
            break;
        case REPLAY:
            replay();
            break;
        case TOPTEN:
            show_topten(nullptr, -1, 0, false);
            break;
        case OPTIONS:
            display_options(true);
            break;
        case NETWORK:
            free_keymap();
            netgame();
            load_keymap();
            break;
        case EXITGAME:
            free_keymap();
            return;
        case MENU_CANCELLED:
            if (ui_flags.done_hup) {
                free_keymap();
                return;
            }
            break;
        default:
            break;
        }
    }
}
