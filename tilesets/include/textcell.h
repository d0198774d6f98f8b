#pragma once
// The 32-bit text cell of text tilesets: a character and how its colours and underline combine
// with what lies beneath.
//   bits 0-20 character (0: the character beneath shows), 21-25 foreground, 26-29 background,
//   30-31 underline mode.

#include <array>
#include <cstdint>

constexpr uint32_t cell_max_char = 0x10FFFF;
constexpr int cell_num_colors = 16;
constexpr int cell_fg_samefg = 16;
constexpr int cell_fg_disturb = 17;
constexpr int cell_fg_basefg = 18; // only while a text tileset is read
constexpr int cell_num_bg_colors = 8;
constexpr int cell_bg_samebg = 8;
constexpr int cell_bg_basebg = 9; // only while a text tileset is read
constexpr int cell_ul_regular = 0;
constexpr int cell_ul_underlined = 1;
constexpr int cell_ul_same = 2;
constexpr int cell_ul_base = 3; // only while a text tileset is read
// Inside the compiler the character of "basechar": the based-on tile's character. A surrogate,
// so it can never be a character of a cell.
constexpr uint32_t cell_char_basechar = 0xD800;
// No character, the foreground and background beneath, the underline beneath.
constexpr uint32_t cell_invisible = 0xA2000000u;

constexpr uint32_t cell_char(uint32_t cell) { return cell & 0x1FFFFF; }
constexpr int cell_fg(uint32_t cell) { return static_cast<int>((cell >> 21) & 0x1F); }
constexpr int cell_bg(uint32_t cell) { return static_cast<int>((cell >> 26) & 0xF); }
constexpr int cell_underline(uint32_t cell) { return static_cast<int>(cell >> 30); }

constexpr uint32_t make_cell(uint32_t ch, int fg, int bg, int underline)
{
    return (ch & 0x1FFFFF) | (static_cast<uint32_t>(fg & 0x1F) << 21) |
           (static_cast<uint32_t>(bg & 0xF) << 26) | (static_cast<uint32_t>(underline & 3) << 30);
}
constexpr uint32_t cell_with_char(uint32_t cell, uint32_t ch)
{
    return make_cell(ch, cell_fg(cell), cell_bg(cell), cell_underline(cell));
}
constexpr uint32_t cell_with_fg(uint32_t cell, int fg)
{
    return make_cell(cell_char(cell), fg, cell_bg(cell), cell_underline(cell));
}
constexpr uint32_t cell_with_bg(uint32_t cell, int bg)
{
    return make_cell(cell_char(cell), cell_fg(cell), bg, cell_underline(cell));
}
constexpr uint32_t cell_with_underline(uint32_t cell, int ul)
{
    return make_cell(cell_char(cell), cell_fg(cell), cell_bg(cell), ul);
}

static_assert(make_cell(0, cell_fg_samefg, cell_bg_samebg, cell_ul_same) == cell_invisible);

constexpr int num_cchar_color_names = 19;
// The sixteen colours, then "samefg", "disturb", "basefg"; then a null entry.
extern const std::array<const char *, num_cchar_color_names + 1> cchar_color_names;
