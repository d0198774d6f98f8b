// mosaicor writing and reading PNG tile sheets: the layout, the private chunks that carry the
// tileset, the palette's transparency and the sheets it refuses.
#include "mosaicor_run.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// PNG stores its integers with the high byte first. The cast to unsigned char prevents sign
// extension: where char is signed, a byte such as 0x89 would otherwise set all the higher bits.
// The caller must make sure that four bytes follow at.
uint32_t be32(const std::string &s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; i++)
        v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

struct chunk {
    std::string type, data;
};

// Walks the chunks after the 8-byte signature. Each one takes 12 bytes besides its data: 4 of
// length, 4 of type and 4 of CRC. The CRC is neither checked nor returned, so a caller that needs
// one has to compute it again.
std::vector<chunk> chunks_of(const std::string &png)
{
    std::vector<chunk> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = be32(png, at);
        chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

std::vector<std::string> chunk_types(const std::string &png)
{
    std::vector<std::string> types;
    for (const chunk &c : chunks_of(png))
        types.push_back(c.type);
    return types;
}

// The chunk rebuilt with new data and its CRC.
std::string with_chunk_data(const std::string &png, const std::string &type,
                            const std::string &data)
{
    // The signature is copied and each chunk written anew, so length and CRC always fit the data,
    // replaced or not. All chunks of the given type get the new data.
    std::string out = png.substr(0, 8);
    for (const chunk &c : chunks_of(png)) {
        const std::string &d = c.type == type ? data : c.data;
        const std::string body = c.type + d;
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(static_cast<char>(d.size() >> s));
        out += body;
        // The CRC of a PNG chunk covers its type and data but not its length, which is why body
        // holds just those two.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(body.data()),
                                static_cast<uInt>(body.size()));
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(static_cast<char>(crc >> s));
    }
    return out;
}

// Rows run from the top without padding, four bytes to a pixel, so pixel (x, y) starts at (y * w +
// x) * 4.
struct rgba_image {
    unsigned w = 0, h = 0;
    std::vector<uint8_t> pixels;
};

rgba_image read_rgba(const fs::path &path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    rgba_image out;
    // This must be EXPECT, since the ASSERT macros return without a value and so need a void
    // function.
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
    // Set between the two calls: the first fills in the size of the picture, and the format chosen
    // here makes the second convert any PNG, paletted ones included, to RGBA. PNG_IMAGE_SIZE
    // depends on both, so the buffer is sized only afterwards.
    image.format = PNG_FORMAT_RGBA;
    out.w = image.width;
    out.h = image.height;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr));
    return out;
}

void write_rgba(const fs::path &path, const rgba_image &img)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = img.w;
    image.height = img.h;
    image.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, img.pixels.data(), 0, nullptr));
}

using PngSheets = MosaicorFolder;

// There are nine names, so images_tileset takes at most 9 images.
const char *const tile_names[] = {"corridor", "ice", "molten lava", "doorway", "air",
                                  "cloud",    "water", "underwater", "solid rock"};

// A text tileset of n 2 by 2 images, image k having pixel (k, 0, 0) top left, a transparent
// pixel top right and opaque grey below; each used by one tile.
std::string images_tileset(int n)
{
    // Image keys run from 'A' to at most 'I' and so never meet Y and Z. The red value k + 1 makes
    // each image different from the others; image 0 is the rows "AZ" and "YY" with a red of 1.
    std::string text = "# name sheet\n# width 2\n# height 2\n";
    text += "Z = (71, 108, 108, 0)\nY = (50, 50, 50, 255)\n";
    for (int k = 0; k < n; k++)
        text += std::string(1, static_cast<char>('A' + k)) + " = (" + std::to_string(k + 1) +
                ", 0, 0, 255)\n";
    for (int k = 0; k < n; k++)
        text += std::string(tile_names[k]) + "\n{\n" + static_cast<char>('A' + k) + "Z\nYY\n}\n";
    return text;
}

TEST_F(PngSheets, TheGridHasTheIntegerRootOfTheImageCountAsItsColumns)
{
    // The columns are the root rounded to the nearest whole number, and the rows are as many as
    // the images then need: 5 has the root 2.24, giving 2 columns and 3 rows, while 8 has the root
    // 2.83, giving 3 and 3.
    const struct {
        int n, across, down;
    } cases[] = {{1, 1, 1}, {3, 2, 2}, {5, 2, 3}, {8, 3, 3}, {9, 3, 3}};
    for (const auto &c : cases) {
        spit(dir / "in.txt", images_tileset(c.n));
        const run_result r = run({"-o", "out.png", "-t", "image", "in.txt"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string info = "Info: wrote 'out.png', " + std::to_string(c.n) + " tiles (" +
                                 std::to_string(c.across) + " x " + std::to_string(c.down) + ")\n";
        EXPECT_NE(r.out.find(info), std::string::npos) << r.out;
        const rgba_image sheet = read_rgba(dir / "out.png");
        EXPECT_EQ(sheet.w, 2u * c.across);
        EXPECT_EQ(sheet.h, 2u * c.down);
        // The last image's top-left pixel, and an unused cell left transparent.
        const int k = c.n - 1;
        // Cells fill row by row and are two pixels wide and high. For 5 images k is 4, in row 2
        // and column 0 of a sheet 4 pixels wide, so at is 2 * 2 * 4 * 4 = 64, where the red value
        // must be 5.
        const size_t at = ((k / c.across) * 2 * sheet.w + (k % c.across) * 2) * 4;
        EXPECT_EQ(sheet.pixels[at], k + 1) << c.n;
        if (c.n < c.across * c.down) {
            // This is the bottom right pixel of the sheet. Every image has opaque grey in its
            // lower row, so an alpha of 0 here can only come from a cell that holds no image.
            const size_t unused = (sheet.h - 1) * sheet.w * 4 + (sheet.w - 1) * 4;
            EXPECT_EQ(sheet.pixels[unused + 3], 0) << c.n;
        }
    }
}

TEST_F(PngSheets, ACompiledSheetCarriesItsTilesetAndReadsBackTheSame)
{
    spit(dir / "in.txt", images_tileset(5));
    // The text written straight from the input is the reference for what the sheet must give back.
    ASSERT_EQ(run({"-o", "direct.txt", "-t", "text", "in.txt"}).status, 0);
    const run_result r = run({"-o", "sheet.zd4ct", "-t", "zd4ct", "in.txt"});
    ASSERT_EQ(r.status, 0) << r.err;

    const std::string png = slurp(dir / "sheet.zd4ct");
    const std::vector<std::string> types = chunk_types(png);
    // Guards the fixed indices below. A paletted sheet with both private chunks has at least IHDR,
    // those two, PLTE, IDAT and IEND.
    ASSERT_GE(types.size(), 5u);
    EXPECT_EQ(types[0], "IHDR");
    EXPECT_EQ(types[1], "zdTb");
    EXPECT_EQ(types[2], "zdTs");
    const auto plte = std::find(types.begin(), types.end(), "PLTE");
    const auto idat = std::find(types.begin(), types.end(), "IDAT");
    ASSERT_NE(plte, types.end()); // 7 colours make a paletted sheet
    EXPECT_LT(plte, idat);
    // Offset 25 is made up of the signature (8), the length and type of IHDR (8), then width (4),
    // height (4) and bit depth (1).
    EXPECT_EQ(png[8 + 8 + 9], 3); // IHDR colour type: paletted
    const std::string table = chunks_of(png)[1].data;
    EXPECT_EQ(table.substr(0, 10), "ZD4TILESET");
    EXPECT_NE(chunks_of(png)[2].data.find("# name sheet\n"), std::string::npos);

    const run_result back = run({"-o", "back.txt", "-t", "text", "sheet.zd4ct"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(slurp(dir / "back.txt"), slurp(dir / "direct.txt"));
}

TEST_F(PngSheets, ASheetWithBothChunksIsReadThroughItsText)
{
    spit(dir / "in.txt", images_tileset(3));
    ASSERT_EQ(run({"-o", "direct.txt", "-t", "text", "in.txt"}).status, 0);
    ASSERT_EQ(run({"-o", "sheet.zd4ct", "-t", "zd4ct", "in.txt"}).status, 0);
    // with_chunk_data gives the damaged table a correct CRC, so nothing but its content is wrong.
    // The run can succeed only if that content is not relied on while the text chunk is there.
    spit(dir / "damaged.zd4ct",
         with_chunk_data(slurp(dir / "sheet.zd4ct"), "zdTb", std::string(200, 'x')));
    const run_result r = run({"-o", "back.txt", "-t", "text", "damaged.zd4ct"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(dir / "back.txt"), slurp(dir / "direct.txt"));

    // Without the text the table is read, and its damage found.
    std::string no_text = slurp(dir / "damaged.zd4ct");
    // The new type has the same length, so the chunk boundaries stay in place, and its lower-case
    // first letter still marks a chunk that PNG readers may skip. The CRC remains the one computed
    // for zdTs.
    const size_t zdts = no_text.find("zdTs");
    no_text.replace(zdts, 4, "zdTx");
    spit(dir / "table_only.zd4ct", no_text);
    const run_result t = run({"-o", "back.txt", "-t", "text", "table_only.zd4ct"});
    EXPECT_EQ(t.status, 1);
    // The 200 bytes are longer than a header, so read_tile_table gets past its size check and
    // stops at the magic bytes. The 104 bytes after the header are no multiple of 16 either, but
    // that check comes later.
    EXPECT_NE(t.err.find("Bad binary tileset header"), std::string::npos) << t.err;
}

TEST_F(PngSheets, APlainSheetIsCutByTheGivenTileSize)
{
    // 100 by 50 pixels; tiles of 20 by 10 get the red channel of their reading position.
    rgba_image sheet{100, 50, std::vector<uint8_t>(100 * 50 * 4, 255)};
    // Each of the 25 tiles gets a red value of its own from 0 to 24, so a tile cut or placed
    // wrongly shows. Pixel (45, 23) lies in row 2, column 2 and gets 2 * 5 + 2 = 12.
    for (unsigned y = 0; y < 50; y++)
        for (unsigned x = 0; x < 100; x++)
            sheet.pixels[(y * 100 + x) * 4] = static_cast<uint8_t>((y / 10) * 5 + x / 20);
    write_rgba(dir / "plain.png", sheet);

    // Neither side fits here, as 100 leaves 4 over 32 and 50 leaves 2 over 16, and the width is
    // the one reported. The next run has a fitting width of 20, so that the height 15 is what
    // fails.
    const run_result wrong = run({"-z", "32", "16", "-o", "out.png", "-t", "image", "plain.png"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "Error: The width of one tile does not divide into the width of the "
                         "tile image\n");
    const run_result tall = run({"-z", "20", "15", "-o", "out.png", "-t", "image", "plain.png"});
    EXPECT_EQ(tall.err, "Error: The height of one tile does not divide into the height of the "
                        "tile image\n");

    // No tile refers to these images, and -k keeps them; without it they would be dropped as in
    // ASheetOfNoImagesIsRefused. 25 images are laid out 5 by 5, the arrangement of the input, so
    // the pixels must come back unchanged.
    const run_result r =
        run({"-z", "20", "10", "-k", "-o", "out.png", "-t", "image", "plain.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("25 tiles (5 x 5)"), std::string::npos) << r.out;
    EXPECT_EQ(read_rgba(dir / "out.png").pixels, sheet.pixels);
}

TEST_F(PngSheets, ASheetWithoutChunksNeedsATileSize)
{
    write_rgba(dir / "plain.png", {4, 4, std::vector<uint8_t>(64, 255)});
    const run_result r = run({"-o", "out.txt", "-t", "text", "plain.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: The dimensions of the tileset are unknown\n");
    // A size of 0 by 0 declares a text-based tileset, so the size is now known and the image
    // itself is what gets refused.
    const run_result text = run({"-z", "0", "0", "-o", "out.txt", "-t", "text", "plain.png"});
    EXPECT_EQ(text.err, "Error: Cannot use an image with a text-based tileset\n");
    // The signature and the IHDR chunk take 8 + 25 = 33 bytes, so the cut at 40 leaves the header
    // whole and ends inside the next chunk. The tile size of 2 by 2 would divide the sheet, so the
    // damage is the only fault to report.
    spit(dir / "broken.png", slurp(dir / "plain.png").substr(0, 40));
    const run_result broken = run({"-z", "2", "2", "-o", "out.txt", "-t", "text", "broken.png"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err, "Error reading image file: bad PNG format\n");
}

TEST_F(PngSheets, TransparencyIsKeptOnlyUpToTheLastEntryThatIsNotOpaque)
{
    // The transparent colour sorts first: a tRNS chunk of one entry.
    spit(dir / "in.txt", images_tileset(2));
    ASSERT_EQ(run({"-o", "t.png", "-t", "image", "in.txt"}).status, 0);
    const std::vector<chunk> with = chunks_of(slurp(dir / "t.png"));
    const auto trns = std::find_if(with.begin(), with.end(),
                                   [](const chunk &c) { return c.type == "tRNS"; });
    ASSERT_NE(trns, with.end());
    // One byte is enough although the palette has more colours: PNG treats the palette entries
    // beyond the end of tRNS as opaque.
    EXPECT_EQ(trns->data, std::string(1, '\0'));
    // A transparent pixel reads back as the one transparent colour.
    const rgba_image sheet = read_rgba(dir / "t.png");
    // Bytes 4 to 7 are the second pixel of the top row, the Z of the first image, with its colour
    // kept even though it is invisible.
    EXPECT_EQ(std::vector<uint8_t>(sheet.pixels.begin() + 4, sheet.pixels.begin() + 8),
              (std::vector<uint8_t>{71, 108, 108, 0}));

    // A colour of three parts has no alpha value and counts as opaque, so the sheet has a palette
    // but no tRNS chunk at all.
    spit(dir / "opaque.txt", "# name o\n# width 1\n# height 1\nA = (1, 2, 3)\ncorridor\n{\nA\n}\n");
    ASSERT_EQ(run({"-o", "o.png", "-t", "image", "opaque.txt"}).status, 0);
    const std::vector<std::string> types = chunk_types(slurp(dir / "o.png"));
    EXPECT_NE(std::find(types.begin(), types.end(), "PLTE"), types.end());
    EXPECT_EQ(std::find(types.begin(), types.end(), "tRNS"), types.end());
}

TEST_F(PngSheets, ALockedSheetTakesTheReferencesOfItsImages)
{
    // The sheet holds images A, B and C (red 1, 2, 3); the tileset uses C, A and a new one.
    const std::string palette = "# name sheet\n# width 2\n# height 2\nZ = (71, 108, 108, 0)\n"
                                "Y = (50, 50, 50, 255)\nA = (1, 0, 0, 255)\nB = (2, 0, 0, 255)\n"
                                "C = (3, 0, 0, 255)\nI = (9, 0, 0, 255)\n";
    const auto image = [](char key, const char *name) {
        return std::string(name) + "\n{\n" + key + "Z\nYY\n}\n";
    };
    spit(dir / "in.txt",
         palette + image('A', "corridor") + image('B', "ice") + image('C', "water"));
    spit(dir / "b.txt", palette + image('C', "air") + image('A', "cloud") + image('I', "doorway"));
    ASSERT_EQ(run({"-o", "lock.png", "-t", "image", "in.txt"}).status, 0);
    ASSERT_EQ(run({"-o", "lock.zd4ct", "-t", "zd4ct", "in.txt"}).status, 0);

    // The plain sheet brings no size, hence -z, and no tile names. Its three images lie in a 2 by
    // 2 grid, and the map goes through the cells in order: A is used by cloud, B by nothing, C by
    // air, and the fourth cell is empty. That makes two unused cells, numbered 0 and 1.
    const run_result plain = run({"-z", "2", "2", "-i", "lock.png", "b.txt", "-o", "out.map",
                                  "-t", "map"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err, "Warning: reference to tile 'doorway' deleted because it is not in the "
                         "locked image\n");
    EXPECT_FALSE(fs::exists(dir / "out.png")); // the locked sheet already exists
    EXPECT_EQ(slurp(dir / "out.map"), "# name sheet\n# width 2\n# height 2\n"
                                      "cloud\nunuseds 0\nair\nunuseds 1\n");

    // A compiled sheet brings its own references to its images.
    const run_result compiled = run({"-i", "lock.zd4ct", "b.txt", "-o", "out.map", "-t", "map"});
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    // Now the names stored in the sheet come first and those of b.txt join them on the same image:
    // corridor and cloud share A, water and air share C. B keeps ice, so the empty fourth cell is
    // the only unused one.
    EXPECT_EQ(slurp(dir / "out.map"), "# name sheet\n# width 2\n# height 2\n"
                                      "corridor; cloud\nice\nwater; air\nunuseds 0\n");
}

TEST_F(PngSheets, ASheetOfNoImagesIsRefused)
{
    // The only image is used by no tile, so it is dropped and nothing is left to lay out.
    spit(dir / "in.txt", "# name e\n# width 1\n# height 1\nA = (1, 2, 3)\n");
    // The tileset in in.txt gives the size 1 by 1, so this sheet can be cut without -z. Its one
    // pixel has the colour of A, but no tile refers to it.
    rgba_image one{1, 1, {1, 2, 3, 255}};
    write_rgba(dir / "one.png", one);
    for (const char *format : {"zd4ct", "image"}) {
        const run_result r = run({"-o", "out.png", "-t", format, "in.txt", "one.png"});
        EXPECT_EQ(r.status, 1) << format;
        EXPECT_EQ(r.err, "Error: Cannot write image with no image\n") << format;
        EXPECT_FALSE(fs::exists(dir / "out.png")) << format;
    }
}

} // namespace
