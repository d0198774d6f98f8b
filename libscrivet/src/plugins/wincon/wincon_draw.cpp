// Writing the wanted screen to the terminal: the cells the library sends are written at
// the next redraw (a key wait or a delay) in one write, with cursor moves and colour
// changes only where the terminal needs them. Modes and signals are wincon_screen's.
#include "wincon.h"

#include "plat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr int unknown = -1;

struct draw_state {
    wincon_size size{0, 0};
    std::vector<unsigned char> drawn; // per cell, row by row: 1 once written
    int cursor_y = 0, cursor_x = 0;   // where the cursor goes at the next redraw
    int cursor_size = 1;              // 0 hidden, 1 normal, 2 large
    // What the terminal is known to show; unknown after a start or a stop.
    int at_y = unknown, at_x = unknown;
    int fg = unknown, bg = unknown; // colour numbers of the SGR in force
    int shown_cursor_size = unknown;
    std::string out; // kept so that a redraw allocates nothing
};
draw_state draw;

// clang-format off
// What the console shows for the control characters 0-31 (code page 437's glyphs; 0 is
// blank): a terminal would obey them instead, so they are never written as they are.
//   +0      +1      +2      +3      +4      +5      +6      +7
constexpr uint16_t control_glyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C, // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, // 0x18
};
// clang-format on
static_assert(std::size(control_glyphs) == 32);
constexpr uint16_t delete_glyph = 0x2302; // code page 437's 0x7F
constexpr uint16_t replacement_char = 0xFFFD;

struct char_range {
    uint16_t first, last;
};

// clang-format off
// Characters a terminal does not show in exactly one column: combining marks and
// zero-width characters, and the wide East Asian blocks. After one of them the cursor
// is placed again, so that the rest of the row cannot shift.
//   first    last
constexpr char_range not_one_column[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x1100, 0x115F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF},
    {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE00, 0xFE0F},
    {0xFE20, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
};
// clang-format on
static_assert(std::size(not_one_column) == 23);

bool one_column(uint16_t ch)
{
    return std::none_of(std::begin(not_one_column), std::end(not_one_column),
                        [ch](char_range r) { return ch >= r.first && ch <= r.last; });
}

// The character written for a cell's first character: never one the terminal would
// take as a control (C0, DEL, C1) or a lone surrogate, which is no character at all.
uint16_t safe_char(uint16_t ch)
{
    if (ch < std::size(control_glyphs))
        return control_glyphs[ch];
    if (ch == 0x7F)
        return delete_glyph;
    if ((ch >= 0x80 && ch <= 0x9F) || (ch >= 0xD800 && ch <= 0xDFFF))
        return replacement_char;
    return ch;
}

void append_utf8(std::string &out, uint16_t ch)
{
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

void append_number(std::string &out, int n)
{
    char digits[12];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), n);
    out.append(digits, result.ptr);
}

void append_move(std::string &out, int y, int x)
{
    out += "\x1b[";
    append_number(out, y + 1);
    out += ';';
    append_number(out, x + 1);
    out += 'H';
    draw.at_y = y;
    draw.at_x = x;
}

// Colour value bits (the cell's color_on_screen).
constexpr int default_fg = 0x10, default_bg = 0x200;

// The SGR numbers of a colour value; curses and ANSI share the colour bit order. The
// defaults are the console's grey on black.
int sgr_foreground(int value)
{
    const int fg = value & 0xF;
    return (value & default_fg) ? 37 : ((fg & 8) ? 90 : 30) + (fg & 7);
}

int sgr_background(int value)
{
    const int bg = (value >> 5) & 0xF;
    return (value & default_bg) ? 40 : ((bg & 8) ? 100 : 40) + (bg & 7);
}

// Underline is not shown, as on the console. A blank shows no foreground, so the one in
// force is kept for it.
void append_colors(std::string &out, int value, bool blank)
{
    const int fg = blank && draw.fg != unknown ? draw.fg : sgr_foreground(value);
    const int bg = sgr_background(value);
    const bool fg_changes = fg != draw.fg, bg_changes = bg != draw.bg;
    if (!fg_changes && !bg_changes)
        return;
    out += "\x1b[";
    if (draw.fg == unknown)
        out += "0;"; // whatever else was in force before us goes too
    if (fg_changes)
        append_number(out, fg);
    if (fg_changes && bg_changes)
        out += ';';
    if (bg_changes)
        append_number(out, bg);
    out += 'm';
    draw.fg = fg;
    draw.bg = bg;
}

void append_cell(std::string &out, int y, int x)
{
    if (draw.at_y != y || draw.at_x != x)
        append_move(out, y, x);
    // The first character only: combining characters are dropped, as on the console.
    const uint16_t ch = safe_char(scrivet_rhook_ucs2_at(y, x));
    append_colors(out, scrivet_rhook_color_at(y, x), ch == ' ');
    append_utf8(out, ch);
    draw.at_x = one_column(ch) ? x + 1 : unknown;
}

// clang-format off
// By cursor size.
//   sequence
constexpr std::string_view cursor_shapes[] = {
    "\x1b[?25l",         // 0: hidden
    "\x1b[?25h\x1b[4 q", // 1: normal, an underline
    "\x1b[?25h\x1b[2 q", // 2: large, a block
};
// clang-format on
static_assert(std::size(cursor_shapes) == 3);

void append_cursor(std::string &out)
{
    if (draw.cursor_size != 0 && (draw.at_y != draw.cursor_y || draw.at_x != draw.cursor_x))
        append_move(out, draw.cursor_y, draw.cursor_x);
    if (draw.cursor_size != draw.shown_cursor_size) {
        out += cursor_shapes[draw.cursor_size];
        draw.shown_cursor_size = draw.cursor_size;
    }
}

void forget_terminal()
{
    draw.at_y = draw.at_x = unknown;
    draw.fg = draw.bg = unknown;
    draw.shown_cursor_size = unknown;
}

bool in_grid(int y, int x)
{
    return y >= 0 && x >= 0 && y < draw.size.h && x < draw.size.w;
}

} // namespace

void wincon_draw_restart(wincon_size size)
{
    draw.size = size;
    draw.drawn.assign(static_cast<size_t>(size.h) * static_cast<size_t>(size.w), 0);
    forget_terminal();
}

void wincon_draw_invalidate()
{
    std::fill(draw.drawn.begin(), draw.drawn.end(), 0);
    forget_terminal();
}

void wincon_compose_redraw(std::string &out)
{
    for (int y = 0; y < draw.size.h; ++y) {
        for (int x = 0; x < draw.size.w; ++x) {
            unsigned char &drawn = draw.drawn[static_cast<size_t>(y) * draw.size.w + x];
            if (!drawn) {
                drawn = 1;
                append_cell(out, y, x);
            }
        }
    }
    append_cursor(out);
}

void wincon_redraw()
{
    draw.out.clear();
    wincon_compose_redraw(draw.out);
    // A terminal that is gone shows up as a hang-up at the key wait.
    if (!draw.out.empty())
        plat_write_full(STDOUT_FILENO, draw.out.data(), draw.out.size());
}

void wincon_hook_update(int y, int x)
{
    // The grid has exactly the size last reported; a cell outside it has nowhere to go.
    if (in_grid(y, x))
        draw.drawn[static_cast<size_t>(y) * draw.size.w + x] = 0;
    scrivet_rhook_updated(y, x);
}

void wincon_hook_fullredraw()
{
    wincon_draw_invalidate();
    for (int y = 0; y < draw.size.h; ++y)
        for (int x = 0; x < draw.size.w; ++x)
            scrivet_rhook_updated(y, x);
}

void wincon_hook_setcursorsize(int size)
{
    draw.cursor_size = size == 0 || size == 2 ? size : 1;
}

void wincon_hook_positioncursor(int y, int x)
{
    draw.cursor_y = y;
    draw.cursor_x = x;
}

void wincon_hook_delay(int) { wincon_redraw(); }

// Cells are written at the next redraw, never here.
void wincon_hook_flush() {}

void wincon_hook_beep() {}
