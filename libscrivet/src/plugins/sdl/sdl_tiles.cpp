// Tile regions: a grid of tiles drawn into a texture of its own, shown in an area of cells
// with a cursor overlay. A grid larger than its area scrolls to keep the cursor's tile in
// view; a smaller one is centred.
#include "sdl.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// Copies src of a texture (texw by texh pixels) onto dst of the same size, leaving out
// what lies outside the texture on either side.
void copy_clipped(SDL_Texture *tex, int texw, int texh, SDL_Rect src, SDL_Rect dst)
{
    if (src.x < 0) {
        dst.x -= src.x;
        dst.w += src.x;
        src.w += src.x;
        src.x = 0;
    }
    if (src.y < 0) {
        dst.y -= src.y;
        dst.h += src.y;
        src.h += src.y;
        src.y = 0;
    }
    src.w = dst.w = std::min(src.w, texw - src.x);
    src.h = dst.h = std::min(src.h, texh - src.y);
    if (src.w > 0 && src.h > 0)
        SDL_RenderCopy(sdl.render, tex, &src, &dst);
}

SDL_Rect area_pixels(const sdl_tile_region &r)
{
    return {r.loc_l * sdl.fontwidth, r.loc_t * sdl.fontheight, r.loc_w * sdl.fontwidth,
            r.loc_h * sdl.fontheight};
}

// Copies the part of the region's texture and overlay that falls on dst (inside the area).
void copy_region_part(const sdl_tile_region &r, const SDL_Rect &dst)
{
    const SDL_Rect area = area_pixels(r);
    const SDL_Rect src{r.pixelshift_x + dst.x - area.x, r.pixelshift_y + dst.y - area.y, dst.w,
                       dst.h};
    copy_clipped(r.texture, r.texsize_w, r.texsize_h, src, dst);
    copy_clipped(r.cursor, r.texsize_w, r.texsize_h, src, dst);
}

// How far into the texture the area starts along one axis, for the cursor at area cell c.
int pixel_shift(int c, int area_cells, int tilecount, int texsize, int cellsize)
{
    const int area_px = area_cells * cellsize;
    double proportion;
    if (texsize < area_px)
        proportion = 0.5;
    else if (c == area_cells - 1)
        proportion = 1;
    else if (tilecount == 1) // a single tile fills the area from its start
        proportion = 0;
    else
        proportion = std::clamp(static_cast<double>(c) / (tilecount - 1), 0.0, 1.0);
    return static_cast<int>((texsize - area_px) * proportion);
}

bool cursor_in_region(const sdl_tile_region &r)
{
    const int cx = sdl.cursor_x - r.loc_l, cy = sdl.cursor_y - r.loc_t;
    return cx >= 0 && cx < r.loc_w && cy >= 0 && cy < r.loc_h &&
           scrivet_rhook_region_at(sdl.cursor_y, sdl.cursor_x) == &r;
}

void mark_cursor_tile(sdl_tile_region &r, int cx, int cy)
{
    sdl_set_render_target(r.cursor);
    if (r.cursortile_x != -1) {
        SDL_SetRenderDrawColor(sdl.render, 0, 0, 0, 0);
        SDL_RenderClear(sdl.render);
    }
    if (cx != -1) {
        const SDL_Rect tile{cx * r.tilesize_w, cy * r.tilesize_h, r.tilesize_w, r.tilesize_h};
        SDL_SetRenderDrawColor(sdl.render, 255, 255, 255, 255);
        SDL_RenderDrawRect(sdl.render, &tile);
    }
    r.cursortile_x = cx;
    r.cursortile_y = cy;
    r.dirty = true;
}

// Follows the cursor: the shown part of the texture and the overlay's marked tile.
void follow_cursor(sdl_tile_region &r)
{
    if (r.pixelshift_timestamp == sdl.cursor_timestamp || sdl.cursor_visible == 0)
        return;
    r.pixelshift_timestamp = sdl.cursor_timestamp;
    int cx = -1, cy = -1;
    if (cursor_in_region(r)) {
        cx = sdl.cursor_x - r.loc_l;
        cy = sdl.cursor_y - r.loc_t;
        const int shift_x =
            pixel_shift(cx, r.loc_w, r.tilecount_w, r.texsize_w, sdl.fontwidth);
        const int shift_y =
            pixel_shift(cy, r.loc_h, r.tilecount_h, r.texsize_h, sdl.fontheight);
        if (shift_x != r.pixelshift_x || shift_y != r.pixelshift_y) {
            r.pixelshift_x = shift_x;
            r.pixelshift_y = shift_y;
            r.dirty = true;
        }
    }
    if (cx != r.cursortile_x || cy != r.cursortile_y)
        mark_cursor_tile(r, cx, cy);
}

SDL_Texture *make_target_texture(int w, int h)
{
    return SDL_CreateTexture(sdl.render, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w,
                             h);
}

} // namespace

sdl_tile_region::~sdl_tile_region()
{
    for (SDL_Texture *t : {texture, cursor, tileset}) {
        if (t == nullptr)
            continue;
        if (sdl.rendertarget == t)
            sdl_set_render_target(nullptr);
        SDL_DestroyTexture(t);
    }
}

void sdl_draw_region_cell(sdl_tile_region &r, int y, int x)
{
    follow_cursor(r);
    sdl_set_render_target(sdl.screen);
    if (!r.dirty) {
        const SDL_Rect cell{x * sdl.fontwidth, y * sdl.fontheight, sdl.fontwidth,
                            sdl.fontheight};
        SDL_SetRenderDrawColor(sdl.render, 0, 0, 0, 255);
        SDL_RenderFillRect(sdl.render, &cell);
        copy_region_part(r, cell);
        return;
    }
    const SDL_Rect area = area_pixels(r);
    sdl_fill_rect(area, 0);
    copy_region_part(r, area);
    r.dirty = false;
    for (int cx = 0; cx < r.loc_w; cx++)
        for (int cy = 0; cy < r.loc_h; cy++)
            sdl_update_cell(r.loc_t + cy, r.loc_l + cx, &r);
}

void sdl_hook_set_tiles_tile_file(const char *file, int h, int w)
{
    sdl.tileset_filename.clear();
    // Every tile position divides by the tile size, and the dimension query multiplies by it.
    if (file == nullptr || h <= 0 || w <= 0)
        return;
    sdl.tileset_filename = file;
    sdl.tileset_height = h;
    sdl.tileset_width = w;
}

void sdl_hook_get_tile_dimensions(int down, int across, int *h, int *w)
{
    if (sdl.tileset_filename.empty()) {
        *h = down;
        *w = across;
        return;
    }
    const auto cells = [](int tiles, int tile_px, int cell_px) {
        const int64_t px = int64_t{tiles} * tile_px;
        return static_cast<int>((px + cell_px - 1) / cell_px);
    };
    *h = cells(down, sdl.tileset_height, sdl.fontheight);
    *w = cells(across, sdl.tileset_width, sdl.fontwidth);
}

void *sdl_hook_allocate_tiles_region(int rows, int cols, int loc_h, int loc_w, int loc_t,
                                     int loc_l)
{
    // A named sheet has a tile size of at least one pixel; positions also divide by the
    // sheet's tile count.
    if (sdl.tileset_filename.empty() || rows <= 0 || cols <= 0)
        return nullptr;
    auto r = std::make_unique<sdl_tile_region>();
    r->loc_w = loc_w;
    r->loc_h = loc_h;
    r->loc_l = loc_l;
    r->loc_t = loc_t;
    r->tilesize_w = sdl.tileset_width;
    r->tilesize_h = sdl.tileset_height;
    r->tilecount_w = cols;
    r->tilecount_h = rows;
    int sheet_w = 0, sheet_h = 0;
    r->tileset = load_png_file_to_texture(sdl.tileset_filename.c_str(), &sheet_w, &sheet_h);
    if (r->tileset == nullptr)
        return nullptr;
    r->tileset_cols = sheet_w / r->tilesize_w;
    r->tileset_rows = sheet_h / r->tilesize_h;
    const int64_t texsize_w = int64_t{cols} * r->tilesize_w;
    const int64_t texsize_h = int64_t{rows} * r->tilesize_h;
    if (r->tileset_cols == 0 || r->tileset_rows == 0 || texsize_w > sdl_max_image_side ||
        texsize_h > sdl_max_image_side)
        return nullptr;
    r->texsize_w = static_cast<int>(texsize_w);
    r->texsize_h = static_cast<int>(texsize_h);
    r->texture = make_target_texture(r->texsize_w, r->texsize_h);
    r->cursor = make_target_texture(r->texsize_w, r->texsize_h);
    if (r->texture == nullptr || r->cursor == nullptr)
        return nullptr;
    // A tile replaces what was drawn at its place, transparent pixels included; the region
    // then shows over the area's background.
    SDL_SetTextureBlendMode(r->tileset, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(r->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(r->cursor, SDL_BLENDMODE_BLEND);
    // -1: no tile drawn yet, so that tile 0 is drawn like any other.
    r->tiles.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), -1);
    for (SDL_Texture *t : {r->texture, r->cursor}) {
        sdl_set_render_target(t);
        SDL_SetRenderDrawColor(sdl.render, 0, 0, 0, 0);
        SDL_RenderClear(sdl.render);
    }
    r->pixelshift_timestamp = static_cast<uint16_t>(sdl.cursor_timestamp - 1);
    return r.release();
}

void sdl_hook_deallocate_tiles_region(void *region)
{
    delete static_cast<sdl_tile_region *>(region);
}

void sdl_hook_draw_tile_at(int tile, void *region, int y, int x)
{
    auto &r = *static_cast<sdl_tile_region *>(region);
    if (y < 0 || y >= r.tilecount_h || x < 0 || x >= r.tilecount_w)
        return;
    int &shown = r.tiles[static_cast<size_t>(y) * r.tilecount_w + x];
    if (shown == tile)
        return;
    const SDL_Rect source{(tile % r.tileset_cols) * r.tilesize_w,
                          (tile / r.tileset_cols) * r.tilesize_h, r.tilesize_w, r.tilesize_h};
    const SDL_Rect dest{x * r.tilesize_w, y * r.tilesize_h, r.tilesize_w, r.tilesize_h};
    sdl_set_render_target(r.texture);
    SDL_RenderCopy(sdl.render, r.tileset, &source, &dest);
    shown = tile;
    r.dirty = true;
}
