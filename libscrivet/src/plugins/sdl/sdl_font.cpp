// The font image: 256 glyphs of one cell each, 16 rows of 16 in code page 437 order,
// white on transparent, so that colouring a copy gives any foreground.
#include "sdl.h"

#include <cstdio>

void sdl_draw_glyph(int g, int px, int py, const unsigned char rgb[3])
{
    const int fw = sdl.fontwidth, fh = sdl.fontheight;
    const SDL_Rect source{(g % 16) * fw, (g / 16) * fh, fw, fh};
    const SDL_Rect cell{px, py, fw, fh};
    SDL_SetTextureColorMod(sdl.font, rgb[0], rgb[1], rgb[2]);
    SDL_RenderCopy(sdl.render, sdl.font, &source, &cell);
}

void sdl_hook_set_faketerm_font_file(const char *file)
{
    int w = 0, h = 0;
    SDL_Texture *font = load_png_file_to_texture(file, &w, &h);
    if (font == nullptr)
        return;
    // A cell must be at least one pixel, or every position would divide by zero.
    if (w % 16 != 0 || h % 16 != 0) {
        std::fprintf(stderr, "Error loading font %s: %d by %d pixels is not 16 by 16 glyphs\n",
                     file, w, h);
        SDL_DestroyTexture(font);
        return;
    }
    SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
    if (sdl.font != nullptr)
        SDL_DestroyTexture(sdl.font);
    sdl.font = font;
    sdl.fontwidth = w / 16;
    sdl.fontheight = h / 16;
    sdl_update_window_sizes(true);
    sdl_hook_fullredraw();
    sdl.cursor_timestamp++;
}
