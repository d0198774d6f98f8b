// Draws the font image from the glyph table: 16 rows of 16 glyphs, white on transparent, so
// that the graphical back end can colour each copy. Run by the data build:
//   scrivet_font14png <output.png>
#include "font14_glyphs.h"

#include "plat.h"

#include <png.h>

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s output.png\n", argv[0]);
        return 1;
    }
    constexpr int glyphs_across = 16;
    constexpr int width = glyphs_across * font14_glyph_width;
    constexpr int height = 256 / glyphs_across * font14_glyph_height;
    std::vector<png_byte> rgba(size_t{width} * height * 4, 0);
    for (int g = 0; g < 256; g++) {
        const int left = g % glyphs_across * font14_glyph_width;
        const int top = g / glyphs_across * font14_glyph_height;
        for (int y = 0; y < font14_glyph_height; y++)
            for (int x = 0; x < font14_glyph_width; x++)
                if (font14_lit(g, x, y))
                    for (int c = 0; c < 4; c++)
                        rgba[(static_cast<size_t>(top + y) * width + left + x) * 4 + c] = 255;
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::vector<png_byte> png;
    bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    if (ok) {
        png.resize(size);
        ok = png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr);
    }
    // Written whole or not at all, so that a failed build leaves no image to install.
    if (!ok || !plat_rewrite_file(argv[1], std::string_view(reinterpret_cast<char *>(png.data()),
                                                            size), 0644)) {
        std::fprintf(stderr, "%s: could not write the font image\n", argv[1]);
        return 1;
    }
    return 0;
}
