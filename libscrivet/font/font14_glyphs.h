#pragma once
// The glyph table of the font image "font14.png": 256 glyphs of 8 by 14 pixels in code page
// 437 order, in blocks of eight glyphs shown side by side.

constexpr int font14_glyph_width = 8;
constexpr int font14_glyph_height = 14;
constexpr int font14_glyphs_per_block = 8;
constexpr int font14_block_count = 256 / font14_glyphs_per_block;
// Eight glyph rows and the seven spaces between them.
constexpr int font14_row_length = font14_glyphs_per_block * (font14_glyph_width + 1) - 1;

struct font14_block {
    const char *rows[font14_glyph_height];
};
extern const font14_block font14_blocks[font14_block_count];

// Whether pixel (x, y) of glyph g is lit.
inline bool font14_lit(int g, int x, int y)
{
    const char *row = font14_blocks[g / font14_glyphs_per_block].rows[y];
    return row[(g % font14_glyphs_per_block) * (font14_glyph_width + 1) + x] == '#';
}
