// Drawing cells into the screen texture and showing it: colours from the palette, glyphs
// from the font (or blocks without one), underline and the cursor outline.
#include "sdl.h"

#include <cstring>

// clang-format off
//   red  green blue
const scrivet_palette16 builtin_palette = {{
    {0,   0,   0},   {175, 0,   0},   {0,   135, 0},   {175, 95,  0},
    {0,   0,   175}, {135, 0,   135}, {0,   175, 135}, {175, 175, 175},
    {95,  95,  95},  {255, 95,  0},   {0,   255, 0},   {255, 255, 0},
    {135, 95,  255}, {255, 95,  175}, {0,   215, 255}, {255, 255, 255},
}};
// clang-format on

namespace {

// Bits of a cell's colour value.
constexpr int color_default_fg = 16;
// Bits 0 to 3 hold the foreground and bits 5 to 8 the background; a default bit overrides its own
// colour field, whatever that field contains.
constexpr int color_default_bg = 512;
constexpr int color_underline = 1024;

// The steps paint over one another, so their order matters: background, glyph or block, underline,
// cursor outline. For v = 44 without flags, fg is 44 & 15 = 12 and bg is 44 >> 5 = 1.
void draw_text_cell(int y, int x)
{
    const int g = static_cast<unsigned char>(scrivet_rhook_cp437_at(y, x));
    const int v = scrivet_rhook_color_at(y, x);
    const int fg = (v & color_default_fg) ? 7 : v & 15;
    const int bg = (v & color_default_bg) ? 0 : (v >> 5) & 15;
    const int fw = sdl.fontwidth, fh = sdl.fontheight;
    const SDL_Rect cell{x * fw, y * fh, fw, fh};

    sdl_set_render_target(sdl.screen);
    // Glyphs are blended, so without this fill the cell's previous content would show through.
    sdl_fill_rect(cell, bg);
    if (sdl.font != nullptr)
        sdl_draw_glyph(g, cell.x, cell.y, sdl.palette->color[fg]);
    else
        sdl_fill_rect({cell.x + 2, cell.y + 2, fw - 4, fh - 4}, fg);
    // Set again because the glyph path leaves the background as the draw colour; the underline and
    // the outline both use the foreground.
    sdl_set_draw_color(fg);
    if (v & color_underline)
        SDL_RenderDrawLine(sdl.render, cell.x, cell.y + fh - 2, cell.x + fw - 1, cell.y + fh - 2);
    if (y == sdl.cursor_y && x == sdl.cursor_x && sdl.cursor_visible != 0)
        SDL_RenderDrawRect(sdl.render, &cell);
}

} // namespace

// Skips the SDL call when the target is already current. The remembered value holds only as long
// as target changes go through here.
void sdl_set_render_target(SDL_Texture *target)
{
    if (target == sdl.rendertarget)
        return;
    SDL_SetRenderTarget(sdl.render, target);
    sdl.rendertarget = target;
}

void sdl_set_draw_color(int palette_index)
{
    const unsigned char *rgb = sdl.palette->color[palette_index];
    SDL_SetRenderDrawColor(sdl.render, rgb[0], rgb[1], rgb[2], 255);
}

void sdl_fill_rect(const SDL_Rect &rect, int palette_index)
{
    sdl_set_draw_color(palette_index);
    SDL_RenderFillRect(sdl.render, &rect);
}

// A non-null `drawing` stops a region that is copying itself from being entered again through its
// own cells. The acknowledgement at the end is made in all three cases.
void sdl_update_cell(int y, int x, const sdl_tile_region *drawing)
{
    auto *region = static_cast<sdl_tile_region *>(scrivet_rhook_region_at(y, x));
    if (region == nullptr)
        draw_text_cell(y, x);
    else if (region != drawing)
        sdl_draw_region_cell(*region, y, x);
    scrivet_rhook_updated(y, x);
}

void sdl_hook_update(int y, int x) { sdl_update_cell(y, x, nullptr); }

void sdl_hook_fullredraw()
{
    sdl_set_render_target(sdl.screen);
    sdl_set_draw_color(0);
    SDL_RenderClear(sdl.render);
    for (int y = 0; y < sdl.winheight; y++)
        for (int x = 0; x < sdl.winwidth; x++)
            sdl_update_cell(y, x, nullptr);
    sdl_hook_flush();
}

// Shows whole cells only. The window stays the render target afterwards, so code drawing cells
// must select the screen texture first.
void sdl_hook_flush()
{
    const SDL_Rect shown{0, 0, sdl.winwidth * sdl.fontwidth, sdl.winheight * sdl.fontheight};
    sdl_set_render_target(nullptr);
    SDL_RenderCopy(sdl.render, sdl.screen, &shown, &shown);
    SDL_RenderPresent(sdl.render);
}

void sdl_hook_setcursorsize(int size)
{
    sdl.cursor_visible = size;
    sdl_update_cell(sdl.cursor_y, sdl.cursor_x, nullptr);
}

// The new position is stored before either cell is drawn, so the second update paints the old cell
// without its outline. The timestamp moves first too, letting tile regions notice the change while
// they are drawn.
void sdl_hook_positioncursor(int y, int x)
{
    const int old_y = sdl.cursor_y, old_x = sdl.cursor_x;
    sdl.cursor_timestamp++;
    sdl.cursor_y = y;
    sdl.cursor_x = x;
    sdl_update_cell(y, x, nullptr);
    sdl_update_cell(old_y, old_x, nullptr);
}

// Keeps a copy, so the caller's palette need not outlive the call; p must not be null. Cells
// already drawn keep their colours until they are next updated.
void sdl_hook_setpalette16(const scrivet_palette16 *p)
{
    std::memcpy(&sdl.custom_palette, p, sizeof sdl.custom_palette);
    sdl.palette = &sdl.custom_palette;
}

void sdl_hook_resetpalette16() { sdl.palette = &builtin_palette; }
