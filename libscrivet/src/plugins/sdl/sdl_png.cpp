// Reading a PNG file (any colour type and depth) into an RGBA texture of the renderer, for
// the font and the tile sheets. libpng's simplified reader does every conversion to 8-bit
// RGBA, with an opaque alpha where the image has none.
#include "sdl.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct file_closer {
    void operator()(FILE *f) const { std::fclose(f); }
};

struct image_freer {
    void operator()(png_image *image) const { png_image_free(image); }
};

struct surface_freer {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};

} // namespace

SDL_Texture *load_png_file_to_texture(const char *file, int *w, int *h)
{
    if (file == nullptr)
        return nullptr;
    std::unique_ptr<FILE, file_closer> in(std::fopen(file, "rb"));
    if (!in) {
        std::perror(file);
        return nullptr;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, in.get())) {
        std::fprintf(stderr, "Error reading image file: bad PNG format\n");
        return nullptr;
    }
    std::unique_ptr<png_image, image_freer> reading(&image);
    // The side limit keeps the pixel count far from any overflow and within what every
    // renderer can make a texture of.
    if (image.width == 0 || image.height == 0 || image.width > sdl_max_image_side ||
        image.height > sdl_max_image_side) {
        std::fprintf(stderr, "Error reading image file: %u by %u pixels is too large\n",
                     image.width, image.height);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    const size_t stride = size_t{image.width} * 4;
    std::vector<png_byte> pixels;
    try {
        pixels.resize(stride * image.height);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "Error allocating image memory for PNG file\n");
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, pixels.data(), static_cast<png_int_32>(stride),
                               nullptr)) {
        std::fprintf(stderr, "Error reading image file: bad PNG format\n");
        return nullptr;
    }
    // Bytes red, green, blue, alpha in memory, whatever the byte order.
    std::unique_ptr<SDL_Surface, surface_freer> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height), 32,
        static_cast<int>(stride), SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        std::fprintf(stderr, "Error creating SDL image surface: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Texture *texture = SDL_CreateTextureFromSurface(sdl.render, surface.get());
    if (texture == nullptr) {
        std::fprintf(stderr, "Error creating SDL image texture: %s\n", SDL_GetError());
        return nullptr;
    }
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    return texture;
}
