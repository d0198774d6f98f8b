#pragma once
// The graphical back end "sdl": a resizable SDL window that imitates a terminal, drawing
// every cell from a bitmap font and tile regions from tile sheets. What its units call of
// each other: sdl_screen owns the window and its size, sdl_draw the cells, sdl_font and
// sdl_png the images, sdl_tiles the tile regions, sdl_input the key wait, sdl_keys the key
// translation and sdl_timer the wake-ups and watched descriptors.

#include "scrivet_hooks.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// ---- Hook slots, exported under these names (the table is sdl_register's)

extern "C" {
SCRIVET_EXPORT void sdl_hook_init(int *h, int *w, const char *title);
SCRIVET_EXPORT void sdl_hook_exit(void);
SCRIVET_EXPORT void sdl_hook_beep(void);
SCRIVET_EXPORT void sdl_hook_rawsignals(int raw);
SCRIVET_EXPORT void sdl_hook_setcursorsize(int size);
SCRIVET_EXPORT void sdl_hook_positioncursor(int y, int x);
SCRIVET_EXPORT void sdl_hook_resetpalette16(void);
SCRIVET_EXPORT void sdl_hook_setpalette16(const scrivet_palette16 *p);
SCRIVET_EXPORT void sdl_hook_update(int y, int x);
SCRIVET_EXPORT void sdl_hook_fullredraw(void);
SCRIVET_EXPORT void sdl_hook_flush(void);
SCRIVET_EXPORT void sdl_hook_set_faketerm_font_file(const char *file);
SCRIVET_EXPORT void sdl_hook_set_tiles_tile_file(const char *file, int h, int w);
SCRIVET_EXPORT void sdl_hook_get_tile_dimensions(int down, int across, int *h, int *w);
SCRIVET_EXPORT void *sdl_hook_allocate_tiles_region(int rows, int cols, int loc_h, int loc_w,
                                                    int loc_t, int loc_l);
SCRIVET_EXPORT void sdl_hook_deallocate_tiles_region(void *region);
SCRIVET_EXPORT void sdl_hook_draw_tile_at(int tile, void *region, int y, int x);
SCRIVET_EXPORT void sdl_hook_delay(int ms);
SCRIVET_EXPORT void sdl_hook_activatemouse(int active);
SCRIVET_EXPORT int sdl_hook_getkeyorcodepoint(int timeout_ms);
SCRIVET_EXPORT void sdl_hook_signal_getch(void);
SCRIVET_EXPORT void sdl_hook_watch_fd(int fd, int watch);
}

// ---- Window and drawing state

struct sdl_window_state {
    SDL_Window *win = nullptr;
    SDL_Renderer *render = nullptr;
    SDL_Texture *screen = nullptr;       // the drawn screen, as large as the window
    SDL_Texture *rendertarget = nullptr; // the current render target; null: the window
    SDL_Texture *font = nullptr;         // null: cells are drawn as blocks
    int fontwidth = 8, fontheight = 14;  // pixels of one cell
    int winwidth = 132, winheight = 39;  // the window in cells
    const scrivet_palette16 *palette = nullptr;
    scrivet_palette16 custom_palette{};
    int cursor_x = 0, cursor_y = 0;
    int cursor_visible = 1;
    uint16_t cursor_timestamp = 0;  // moves with the cursor and the font
    bool resize_queued = false;     // the grid changed size: the next key wait says so
    std::string tileset_filename;   // empty: no tile sheet for new regions
    int tileset_width = 0, tileset_height = 0;
    bool debug = false;
};
extern sdl_window_state sdl;

extern const scrivet_palette16 builtin_palette;

// ---- Drawing (sdl_draw.cpp)

void sdl_set_render_target(SDL_Texture *target);
void sdl_set_draw_color(int palette_index);
void sdl_fill_rect(const SDL_Rect &rect, int palette_index);

struct sdl_tile_region;
// Draws cell (y, x) into the screen texture and acknowledges it. `drawing` is the region
// being copied to the screen: its own cells are only acknowledged.
void sdl_update_cell(int y, int x, const sdl_tile_region *drawing);

// ---- The window (sdl_screen.cpp)

// Recomputes the grid from the window's pixel size and remakes the screen texture; a
// changed grid queues KEY_RESIZE, an unchanged one is redrawn. `hard` also sets the
// window's minimum size.
void sdl_update_window_sizes(bool hard);

// ---- Images (sdl_png.cpp)

// The largest image side accepted, within every renderer's texture limit.
constexpr int sdl_max_image_side = 16384;
// A texture of the renderer from a PNG file, *w by *h pixels; null after a message on
// standard error (or for a null name).
SDL_Texture *load_png_file_to_texture(const char *file, int *w, int *h);

// ---- Font (sdl_font.cpp)

// Copies glyph g of the font onto the cell rectangle at (px, py), in the colour given.
void sdl_draw_glyph(int g, int px, int py, const unsigned char rgb[3]);

// ---- Tile regions (sdl_tiles.cpp)

struct sdl_tile_region {
    int loc_w = 0, loc_h = 0, loc_l = 0, loc_t = 0; // the area in cells
    SDL_Texture *texture = nullptr; // every tile drawn so far
    SDL_Texture *cursor = nullptr;  // the cursor overlay, blended
    SDL_Texture *tileset = nullptr; // the tile sheet
    std::vector<int> tiles;         // the tile last drawn at each grid position
    int tilesize_w = 0, tilesize_h = 0;
    int texsize_w = 0, texsize_h = 0;
    int tilecount_w = 0, tilecount_h = 0;
    int tileset_cols = 0, tileset_rows = 0;
    int pixelshift_x = 0, pixelshift_y = 0;   // the part of the texture shown
    int cursortile_x = -1, cursortile_y = -1; // marked in the overlay; -1 none
    uint16_t pixelshift_timestamp = 0;
    bool dirty = true; // to be copied to the screen texture again
    ~sdl_tile_region();
};

// Draws cell (y, x) of region r, first bringing the region up to date with the cursor
// and copying it whole when it changed.
void sdl_draw_region_cell(sdl_tile_region &r, int y, int x);

// ---- Key input (sdl_input.cpp, sdl_keys.cpp)

// The key value of a key press, or 0 for keys that give none (locks and modifiers).
int sdl_translate_key(SDL_Keycode sym, uint16_t mod);
// The key value of the first character of a text input event: a code point, or
// KEY_BIAS + KEY_INVALID for text that is not well-formed UTF-8.
int sdl_decode_text_input(const char *text);

// ---- Wake-ups and watched descriptors (sdl_timer.cpp)

// Starts the 10 ms timer (removed at process exit) with an empty watched set.
void sdl_start_timer();
// Marks a key wait as running, so that watched descriptors are polled.
void sdl_begin_key_wait();
// Ends a key wait: removes every queued wake-up and descriptor event, keeping count of
// the wake-ups for the next wait.
void drain_userevents();
// Queues a user event carrying a key code (KEY_SIGNAL or KEY_OTHERFD).
void sdl_post_user_event(int code);
