// PNG tile sheets: cutting a sheet into tile images (taking the tileset from its private
// chunks when it has them) and laying the held images out as a sheet. libpng's simplified
// API does the pixel work; the private chunks are found and placed in the PNG's chunk list
// here, since that API neither reads nor writes chunks of its own.
#include "png_sheet.h"

#include "binary_tileset.h"
#include "diag.h"
#include "input.h"
#include "mathutil.h"
#include "output_file.h"
#include "text_reader.h"
#include "text_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view png_signature{"\x89PNG\r\n\x1a\n", 8};
// The IHDR chunk: length, type, 13 bytes of data and the CRC, right after the signature.
constexpr size_t ihdr_end = png_signature.size() + 4 + 4 + 13 + 4;
// A sheet of more pixels than this is refused before its pixels are allocated.
constexpr uint64_t max_sheet_pixels = uint64_t{1} << 28;
constexpr size_t max_chunk_length = 0x7fffffff;
constexpr size_t max_palette_entries = 256;

struct file_closer {
    void operator()(FILE *f) const { std::fclose(f); }
};

struct image_freer {
    void operator()(png_image *image) const { png_image_free(image); }
};

uint32_t read_be32(const unsigned char *p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

void append_be32(std::string &out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The data of the first chunk of the type, if the file has one whole.
std::optional<std::span<const unsigned char>> find_chunk(std::span<const unsigned char> file,
                                                         std::string_view type)
{
    size_t at = png_signature.size();
    while (file.size() - at >= 12) {
        const size_t length = read_be32(&file[at]);
        const std::string_view found(reinterpret_cast<const char *>(&file[at + 4]), 4);
        if (length > file.size() - at - 12)
            return std::nullopt;
        if (found == type)
            return file.subspan(at + 8, length);
        if (found == "IEND")
            return std::nullopt;
        at += length + 12;
    }
    return std::nullopt;
}

std::string make_chunk(std::string_view type, const std::string &data)
{
    std::string chunk;
    append_be32(chunk, static_cast<uint32_t>(data.size()));
    chunk.append(type);
    chunk.append(data);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk.data() + 4),
                static_cast<uInt>(chunk.size() - 4));
    append_be32(chunk, static_cast<uint32_t>(crc));
    return chunk;
}

// The tileset from the sheet's chunks, the text one first; true when there is none.
bool load_chunk_tileset(compiler_state &st, std::span<const unsigned char> file)
{
    if (auto text = find_chunk(file, "zdTs"))
        return load_text_tileset(st, text->data(), text->size());
    if (auto table = find_chunk(file, "zdTb"))
        return load_binary_tileset(st, table->data(), table->size());
    return true;
}

bool check_tile_size(const compiler_state &st, uint32_t width, uint32_t height)
{
    if (st.tileset_width < 0 || st.tileset_height < 0) {
        diag_error("Error: The dimensions of the tileset are unknown\n");
        return false;
    }
    if (st.is_text_tileset()) {
        diag_error("Error: Cannot use an image with a text-based tileset\n");
        return false;
    }
    if (width % static_cast<uint32_t>(st.tileset_width) != 0) {
        diag_error("Error: The width of one tile does not divide into the width of the tile "
                   "image\n");
        return false;
    }
    if (height % static_cast<uint32_t>(st.tileset_height) != 0) {
        diag_error("Error: The height of one tile does not divide into the height of the "
                   "tile image\n");
        return false;
    }
    return true;
}

// The sheet's tile images in reading order, every fully transparent pixel made the one
// transparent colour.
std::vector<tile_image> cut_sheet(const compiler_state &st, const std::vector<png_byte> &rgba,
                                  size_t width, size_t height)
{
    const size_t tw = static_cast<size_t>(st.tileset_width);
    const size_t th = static_cast<size_t>(st.tileset_height);
    std::vector<tile_image> images;
    for (size_t top = 0; top < height; top += th) {
        for (size_t left = 0; left < width; left += tw) {
            tile_image &image = images.emplace_back();
            image.reserve(tw * th);
            for (size_t y = top; y < top + th; y++) {
                for (size_t x = left; x < left + tw; x++) {
                    const png_byte *p = &rgba[(y * width + x) * 4];
                    image.push_back(p[3] == 0 ? transparent_pixel : pixel{p[0], p[1], p[2], p[3]});
                }
            }
        }
    }
    return images;
}

struct sheet_layout {
    size_t across, down, width, height; // tiles and pixels
};

sheet_layout lay_out(const compiler_state &st, size_t n)
{
    const size_t across = static_cast<size_t>(isqrt(static_cast<int64_t>(n)));
    const size_t down = (n - 1) / across + 1;
    return {across, down, across * static_cast<size_t>(st.tileset_width),
            down * static_cast<size_t>(st.tileset_height)};
}

// The held images laid out in the sheet, as RGBA bytes or palette indices.
std::optional<std::vector<png_byte>> sheet_pixels(const compiler_state &st,
                                                  const sheet_layout &sheet, bool paletted)
{
    const size_t channels = paletted ? 1 : 4;
    const size_t tw = static_cast<size_t>(st.tileset_width);
    const size_t th = static_cast<size_t>(st.tileset_height);
    std::vector<png_byte> out(sheet.width * sheet.height * channels, 0);
    size_t k = 0;
    for (const auto &image : st.images_seen) {
        if (!image)
            continue;
        const size_t left = (k % sheet.across) * tw, top = (k / sheet.across) * th;
        k++;
        for (size_t i = 0; i < image->size(); i++) {
            const pixel &p = (*image)[i];
            png_byte *dst = &out[((top + i / tw) * sheet.width + left + i % tw) * channels];
            if (!paletted) {
                dst[0] = p.r;
                dst[1] = p.g;
                dst[2] = p.b;
                dst[3] = p.a;
                continue;
            }
            const auto entry = std::find(st.palette.begin(), st.palette.end(), p);
            if (entry == st.palette.end()) {
                diag_error("Error: pixel (%d, %d, %d, %d) not in palette\n", p.r, p.g, p.b, p.a);
                return std::nullopt;
            }
            dst[0] = static_cast<png_byte>(entry - st.palette.begin());
        }
    }
    return out;
}

// The PNG of the sheet, by libpng into memory; empty after a message.
std::string encode_sheet(const compiler_state &st, const sheet_layout &sheet)
{
    const bool paletted = st.palettechannels == 4 && !st.palette.empty() &&
                          st.palette.size() <= max_palette_entries;
    const auto pixels = sheet_pixels(st, sheet, paletted);
    if (!pixels)
        return {};
    std::vector<png_byte> colormap;
    for (const pixel &e : st.palette)
        colormap.insert(colormap.end(), {e.r, e.g, e.b, e.a});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(sheet.width);
    image.height = static_cast<png_uint_32>(sheet.height);
    image.format = paletted ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    image.colormap_entries = paletted ? static_cast<png_uint_32>(st.palette.size()) : 0;
    const void *cmap = paletted ? colormap.data() : nullptr;
    png_alloc_size_t size = 0;
    std::string png;
    if (sheet.width <= PNG_UINT_31_MAX && sheet.height <= PNG_UINT_31_MAX &&
        png_image_write_to_memory(&image, nullptr, &size, 0, pixels->data(), 0, cmap)) {
        png.resize(size);
        if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels->data(), 0, cmap))
            png.clear();
        png.resize(size);
    }
    if (png.size() < ihdr_end) {
        diag_error("Error: Unknown problem writing PNG.\n");
        return {};
    }
    return png;
}

// Where the tileset encoders hand their bytes, for the chunk being built.
struct chunk_buffer {
    std::string allocated_chunk;
};
chunk_buffer chunk_being_built;

int allocation_callback(const unsigned char *chunk, size_t len)
{
    try {
        chunk_being_built.allocated_chunk.assign(reinterpret_cast<const char *>(chunk), len);
    } catch (const std::bad_alloc &) {
        diag_error("Error: Could not allocate memory\n");
        return 0;
    }
    if (len > max_chunk_length) {
        diag_error("Error: Unknown problem writing PNG.\n");
        return 0;
    }
    return 1;
}

// The two private chunks, table first; empty when either cannot be built.
std::string tileset_chunks(compiler_state &st)
{
    if (!callback_with_binary_tileset(st, allocation_callback))
        return {};
    std::string chunks = make_chunk("zdTb", chunk_being_built.allocated_chunk);
    if (!callback_with_text_tileset(st, II_FILEPOS, allocation_callback))
        return {};
    chunks += make_chunk("zdTs", chunk_being_built.allocated_chunk);
    chunk_being_built.allocated_chunk.clear();
    return chunks;
}

} // namespace

bool load_png_file(compiler_state &st, FILE *file)
{
    std::unique_ptr<FILE, file_closer> in(file);
    st.start_of_reference_image = static_cast<uint32_t>(st.images_seen.size());
    std::string data(png_signature);
    if (!read_rest(in.get(), data)) {
        diag_error("Error reading image file: bad PNG format\n");
        return false;
    }
    in.reset();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        diag_error("Error reading image file: bad PNG format\n");
        return false;
    }
    std::unique_ptr<png_image, image_freer> reading(&image);
    if (uint64_t{image.width} * image.height > max_sheet_pixels) {
        diag_error("Error allocating image memory for PNG file\n");
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    const size_t width = image.width, height = image.height;
    std::vector<png_byte> rgba(width * height * 4);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), static_cast<png_int_32>(width * 4),
                               nullptr)) {
        diag_error("Error reading image file: bad PNG format\n");
        return false;
    }

    const std::span<const unsigned char> file_bytes(
        reinterpret_cast<const unsigned char *>(data.data()), data.size());
    if (!load_chunk_tileset(st, file_bytes) || !check_tile_size(st, image.width, image.height))
        return false;
    std::vector<tile_image> images = cut_sheet(st, rgba, width, height);
    // A locked sheet's images are held as well, so that references from its own chunks find
    // their images when the lock matches them.
    if (st.image_locking) {
        st.locked_images_seen = images;
        st.image_locking = false;
        st.image_locked = true;
    }
    for (tile_image &i : images)
        st.images_seen.emplace_back(std::move(i));
    return true;
}

bool write_png_file(compiler_state &st, const char *filename, bool add_zdTb_zdTs)
{
    size_t n = 0;
    for (const auto &image : st.images_seen)
        n += image.has_value();
    // With every image dropped there is no grid to lay out.
    if (n == 0) {
        diag_error("Error: Cannot write image with no image\n");
        return false;
    }
    if (st.tileset_width <= 0 || st.tileset_height <= 0) {
        diag_error("Error: Cannot write out images of unknown size\n");
        return false;
    }
    const sheet_layout sheet = lay_out(st, n);
    std::string png = encode_sheet(st, sheet);
    if (png.empty())
        return false;
    if (add_zdTb_zdTs) {
        const std::string chunks = tileset_chunks(st);
        if (chunks.empty())
            return false;
        png.insert(ihdr_end, chunks);
    }
    if (!write_output_file(filename, png))
        return false;
    diag_info("Info: wrote '%s', %d tiles (%d x %d)\n", filename, static_cast<int>(n),
              static_cast<int>(sheet.across), static_cast<int>(sheet.down));
    return true;
}
