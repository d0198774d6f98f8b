// The screen's start and end, the palettes and the colour pairs.
#include "screen.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "clientstate.h"
#include "cmdinput.h"
#include "layout.h"
#include "options.h"
#include "sidebar.h"
#include "tiles.h"

namespace {

constexpr int min_rows = 24, min_cols = 80;
constexpr int full_pair_count = 72; // pairs for every foreground on every background

// clang-format off
// Colours 0 to 15 as 0xRRGGBB, indexed by the `palette` option less 1.
constexpr uint32_t palettes[][16] = {
    {0x000000, 0xAF0000, 0x008700, 0xAF5F00, 0x0000AF, 0x870087, 0x00AF87, 0xAFAFAF, 0x5F5F5F, 0xFF5F00, 0x00FF00, 0xFFFF00, 0x875FFF, 0xFF5FAF, 0x00D7FF, 0xFFFFFF}, // scrivet default
    {0x000000, 0xCC0000, 0x4E9A06, 0xC4A000, 0x3465A4, 0x75507B, 0x06989A, 0xD3D7CF, 0x555753, 0xEF2929, 0x8AE234, 0xFCE94F, 0x739FCF, 0xAD7FA8, 0x34E2E2, 0xEEEEEC}, // alternative 1
    {0x000000, 0xCC0000, 0x3EAA06, 0xC4C000, 0x3465FF, 0xA5709B, 0x06B8BA, 0xEEEEEE, 0x888888, 0xEF2929, 0x8AE234, 0xFCE94F, 0x739FFF, 0xAD7FA8, 0x34E2E2, 0xFFFFFF}, // alternative 2
    {0x000000, 0xDC322F, 0x859900, 0xB58900, 0x268BD2, 0xAD7FA8, 0x2AA198, 0xEEE8D5, 0x888888, 0xEF2929, 0x8AE234, 0xFCE94F, 0x739FFF, 0xF33682, 0x34E2E2, 0xFFFFFF}, // alternative 3
    {0x000000, 0xBB0000, 0x00BB00, 0xCB6E00, 0x0000CC, 0xB100BC, 0x00BBAA, 0xBBBBBB, 0x555555, 0xFF9933, 0xBBFF00, 0xFFEE00, 0x00AAFF, 0xFF7FBB, 0x7FFFFF, 0xFFFFFF}, // saturated bold
    {0x22403D, 0xAB6D63, 0x86A060, 0xB58752, 0x4876A9, 0x7453B8, 0x4EA291, 0xC0B7A7, 0x3D736E, 0xFFC461, 0xC1F894, 0xFFED76, 0x94D3F8, 0xF8ACD7, 0x94F8E2, 0xFFF3DE}, // tertiary colors
    {0x2E3436, 0xCC0000, 0x4E9A06, 0xC4A000, 0x3465A4, 0xFF00E4, 0x00FBFF, 0xD3D7CF, 0x565654, 0xEE3030, 0x8AE234, 0xFCE94F, 0x729FCF, 0xB292AF, 0xA2FFFF, 0xEEEEEC}, // typical X11 terminal
    {0x000000, 0xB21818, 0x18B218, 0xB26818, 0x1818B2, 0xB218B2, 0x18B2B2, 0xB2B2B2, 0x686868, 0xFF5454, 0x54FF54, 0xFFFF54, 0x5454FF, 0xFF54FF, 0x54FFFF, 0xFFFFFF}, // Linux console
    {0x3F3F3F, 0xDC0000, 0x00A200, 0xA17500, 0x6161FF, 0xBF00BF, 0x009595, 0xBFBFBF, 0x7F7F7F, 0xFF9A9A, 0x00F300, 0xC9C900, 0xB5B5FF, 0xFF7CFF, 0x00E0E0, 0xFFFFFF}, // equiluminous
    {0x3F3F3F, 0x705050, 0x60B48A, 0xDFAF8F, 0x9AB9D7, 0xDC8CC4, 0x8CD1D3, 0xDCDCCD, 0x709080, 0xDCA3A3, 0x72D5A2, 0xF0DFAF, 0x94C0F3, 0xEC93D5, 0x93E1E3, 0xFFFFFF}, // dark pastels
    {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF}, // Windows console
    {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA, 0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF}, // VGA text mode
    {0x000000, 0xCC0000, 0x00AA11, 0xAA5533, 0x0055CC, 0xAA00CC, 0x00CCBB, 0xCCCCCC, 0x666666, 0xFF8844, 0x99FF33, 0xFFFF33, 0x55AAFF, 0xCC11FF, 0x11FFDD, 0xFFFFFF}, // September Compromise
    {0x000000, 0xFF0000, 0x00EE11, 0xCC7755, 0x0088FF, 0xBB33EE, 0x00FFCC, 0xDDDDDD, 0x999999, 0xFF8844, 0xBBFF66, 0xFFFF33, 0x88BBFF, 0xFF55FF, 0xAAFFDD, 0xFFFFFF}, // September Bright
};
// clang-format on
static_assert(std::size(palettes) == PALETTE_SEPTBRITE);

[[noreturn]] void cannot_start()
{
    fputs("Could not initialise the UI.\n", stderr);
    fputs("Press <Return> to exit.\n", stderr);
    getchar();
    exit(1);
}

// Blocks in a size message until the screen is large enough; q or a hang-up end the process.
void wait_for_large_screen()
{
    while (LINES < min_rows || COLS < min_cols) {
        show_too_small(min_cols, min_rows);
        const int key = getch();
        if (key == 'q' || key == KEY_HANGUP) {
            endwin();
            exit(1);
        }
    }
}

// The foreground of pair colour f on background b: colour 0 shows as dark grey or blue, and
// text in the background's own colour as black.
int pair_foreground(int f, int b)
{
    const int fg = f == 0 ? (settings.darkgray ? 8 : COLOR_BLUE) : f;
    return fg == b ? COLOR_BLACK : fg;
}

} // namespace

void show_too_small(int cols, int rows)
{
    erase();
    printw("Your terminal is too small for Zandrel 4.\n");
    printw("Current size: (%d, %d)\n", COLS, LINES);
    printw("Minimum size: (%d, %d)\n", cols, rows);
    printw("Size your terminal larger, or press 'q' to quit.\n");
    // In a game q closes it as the save menu does, and says so in that menu's words.
    if (ui_flags.ingame && ui_flags.current_followmode == FM_PLAY) {
        for (const char *row : save_kept_rows)
            printw("%s\n", row);
    }
}

void init_curses_ui(const char *dataprefix)
{
    setlocale(LC_CTYPE, "");
    scrivet_set_title("Zandrel Oskel");
    if (!initscr())
        cannot_start();
    tileprefix = dataprefix;
    set_font_file("font14.png");
    setup_tiles();
    setup_palette();

    noecho();
    raw();
    nonl();
    meta(stdscr, true);
    leaveok(stdscr, true);
    curs_set(1);
    ui_flags.want_cursor = true;
    keypad(stdscr, true);

    wait_for_large_screen();
    init_zdcolors();
    ui_flags.initialized = true;
    ui_flags.playmode = MODE_NORMAL;
    basewin = stdscr;
}

void exit_curses_ui()
{
    cleanup_sidebar(true);
    curs_set(1); // the visibility the terminal had: the rendering library shows it normally
    endwin();
    basewin = nullptr;
}

void setup_palette()
{
    if (settings.palette < PALETTE_DEFAULT || settings.palette > PALETTE_SEPTBRITE) {
        scrivet_reset_palette16();
        return;
    }
    scrivet_palette16 p;
    for (int c = 0; c < 16; c++) {
        const uint32_t rgb = palettes[settings.palette - 1][c];
        p.color[c][0] = static_cast<unsigned char>(rgb >> 16);
        p.color[c][1] = static_cast<unsigned char>(rgb >> 8);
        p.color[c][2] = static_cast<unsigned char>(rgb);
    }
    scrivet_set_palette16(&p);
}

void init_zdcolors()
{
    if (COLOR_PAIRS < full_pair_count) {
        for (int f = 0; f < 8; f++)
            init_pair(static_cast<scrivet_color>(f + 1),
                      static_cast<scrivet_color>(pair_foreground(f, 0)), COLOR_BLACK);
        return;
    }
    for (int b = 0; b <= 8; b++)
        for (int f = 0; f < 8; f++)
            init_pair(static_cast<scrivet_color>(8 * b + f + 1),
                      static_cast<scrivet_color>(pair_foreground(f, b)),
                      static_cast<scrivet_color>(b));
    // Bright text on a background of its own hue.
    for (int i = 1; i <= 7; i++)
        init_pair(static_cast<scrivet_color>(64 + i), static_cast<scrivet_color>(i + 8),
                  static_cast<scrivet_color>(i));
    if (COLOR_PAIRS > full_pair_count)
        init_pair(full_pair_count, COLOR_WHITE, COLOR_BLACK); // the main frame
}

void set_darkgray() { init_zdcolors(); }

attr_t curses_color_attr(int colour, int background)
{
    if (COLOR_PAIRS < full_pair_count) {
        if (colour < 8)
            return COLOR_PAIR(colour + 1);
        return COLOR_PAIR(colour - 7) | A_BOLD;
    }
    if (colour < 8)
        return COLOR_PAIR(8 * background + colour + 1);
    if (colour > 8 && colour - 8 == background)
        return COLOR_PAIR(64 + colour - 8);
    return COLOR_PAIR(8 * background + (colour - 8) + 1) | (colour == 8 ? A_NORMAL : A_BOLD);
}

bool zd_curs_set(bool visible)
{
    const bool previous = ui_flags.want_cursor;
    ui_flags.want_cursor = visible;
    if (!visible && previous)
        curs_set(0);
    return previous;
}
