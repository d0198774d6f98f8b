// The text writer's forms, and that each form reads back to the same tileset.
#include "text_writer.h"

#include "binary_tileset.h"
#include "text_reader.h"
#include "textcell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Returns the text form as a string. No file name is needed because the output goes to the given
// string. The check is an EXPECT since gtest's ASSERT macros cannot be used in a function that
// returns a value.
std::string build(compiler_state &st, iiformat iif)
{
    std::string out;
    EXPECT_TRUE(write_text_tileset_inner(st, nullptr, &out, iif));
    return out;
}

// Reads text into st with the notes on stdout discarded. The capture must be ended before
// returning, or the next one would abort; stderr is left alone so that a caller may be capturing
// it at the same time.
bool read_back(compiler_state &st, const std::string &text)
{
    testing::internal::CaptureStdout();
    bool ok = load_text_tileset(st, reinterpret_cast<const uint8_t *>(text.data()), text.size());
    testing::internal::GetCapturedStdout();
    return ok;
}

// A tileset of cells, marked by the size 0 x 0. The tiles are deliberately out of number order, so
// a writer that does not sort is noticed, and 0x1F600 takes four bytes in UTF-8.
compiler_state text_fixture()
{
    compiler_state st;
    st.tileset_name = "cells";
    st.tileset_width = st.tileset_height = 0;
    st.tiles_seen = {{13, uint64_t{1} << 13, make_cell('.', 7, 8, 0)},
                     {13, 0, make_cell('#', 16, 4, 2)},
                     {2, 0, cell_invisible},
                     {924, 0, make_cell(0x1F600, 17, 0, 1)}};
    return st;
}

TEST(TextWriter, SpeltOutCellsUseTheirWords)
{
    compiler_state st = text_fixture();
    st.tiles_seen.pop_back();
    // Tiles come out by number, with the plain corridor ahead of its lit variant. Fields that mean
    // "same" are left unsaid: the '#' cell has foreground 16 and underline 2 and so shows just its
    // background and character.
    EXPECT_EQ(build(st, II_SPELTOUT), "# name cells\n# width 0\n# height 0\n"
                                      "walls 0: invisible\n"
                                      "corridor: bgblue '#'\n"
                                      "sub lit corridor: gray regular '.'\n");
    // Cells have no position in an image, so this form has nothing to write beyond the header
    // lines.
    EXPECT_EQ(build(st, II_FILEPOS), "# name cells\n# width 0\n# height 0\n");
}

// Values outside the colour range have no word in the text form, so the write has to fail instead
// of producing text that cannot be read back. One capture spans both attempts, hence the two
// messages in a row.
TEST(TextWriter, IllegalCellFieldsAreRefused)
{
    compiler_state st = text_fixture();
    st.tiles_seen = {{13, 0, make_cell('.', 19, 8, 0)}};
    std::string out;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(write_text_tileset_inner(st, nullptr, &out, II_SPELTOUT));
    st.tiles_seen = {{13, 0, make_cell('.', 7, 10, 0)}};
    EXPECT_FALSE(write_text_tileset_inner(st, nullptr, &out, II_SPELTOUT));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Illegal foreground color 19\nError: Illegal background color 10\n");
}

// Uses the binary encoding as the yardstick: it contains the name, size and sorted references, so
// equal bytes mean that nothing was lost on the way through text.
TEST(TextWriter, TextFormsAndBinaryRoundTripLosslessly)
{
    compiler_state original = text_fixture();
    std::string binary;
    // This capture stays open through the whole test. It can coexist with read_back, which
    // captures stdout.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(write_binary_tileset_inner(original, nullptr, &binary));
    for (iiformat iif : {II_SPELTOUT, II_HEX}) {
        SCOPED_TRACE(iif);
        compiler_state st;
        ASSERT_TRUE(read_back(st, build(original, iif)));
        std::string again;
        ASSERT_TRUE(write_binary_tileset_inner(st, nullptr, &again));
        EXPECT_EQ(again, binary);
    }
    // The opposite direction: a state filled from the binary form must give the same text as the
    // original.
    compiler_state from_binary;
    ASSERT_TRUE(load_binary_tileset(
        from_binary, reinterpret_cast<const unsigned char *>(binary.data()), binary.size()));
    EXPECT_EQ(build(from_binary, II_SPELTOUT), build(original, II_SPELTOUT));
    testing::internal::GetCapturedStderr();
}

// A form written without a stream goes to its file, which then holds what the stream got,
// and is announced with its count.
TEST(TextWriter, TheFileFormsHoldWhatTheStreamFormsHold)
{
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char tmpl[] = "/tmp/tileset_forms_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string folder = tmpl, binary_file = folder + "/cells.bin",
                      text_file = folder + "/cells.txt";
    compiler_state st = text_fixture();
    std::string binary, text;
    // The expected contents are made before stdout is captured, so the captured text can hold
    // nothing but the two announcements of the file forms.
    ASSERT_TRUE(write_binary_tileset_inner(st, nullptr, &binary));
    ASSERT_TRUE(write_text_tileset_inner(st, nullptr, &text, II_SPELTOUT));

    testing::internal::CaptureStdout();
    EXPECT_TRUE(write_binary_tileset(st, binary_file.c_str()));
    EXPECT_TRUE(write_text_tileset(st, text_file.c_str(), II_SPELTOUT));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Info: wrote '" + binary_file + "', 4 tile references\n" + "Info: wrote '" +
                  text_file + "', 4 tile references\n");
    // Reads in binary mode, so the bytes are compared without newline translation. A file that
    // cannot be opened yields an empty string and fails the comparison.
    const auto contents = [](const std::string &path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    };
    EXPECT_EQ(contents(binary_file), binary);
    EXPECT_EQ(contents(text_file), text);
    EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
}

TEST(TextWriter, PaletteKeysWidenPastSixtyTwoEntries)
{
    std::string keys;
    write_palette_key(keys, 1, 1);
    write_palette_key(keys, 62, 1);
    // One-character keys run from 1 to 62, which leaves out '_' (0) and '$' (63).
    EXPECT_EQ(keys, "A9");
    keys.clear();
    for (int key : {0, 63, 64, 4095})
        write_palette_key(keys, key, 2);
    // Two-character keys are two base-64 digits, high digit first: 0 is "__", 63 is "_$", 64 = 1 *
    // 64 + 0 is "A_", and 4095 = 63 * 64 + 63 is "$$".
    EXPECT_EQ(keys, "___$A_$$");

    compiler_state st;
    st.tileset_width = st.tileset_height = 1;
    // 63 entries are one more than single characters can name, so the keys become two wide and
    // numbering starts at 0 instead of 1.
    for (int i = 0; i < 63; i++)
        st.palette.push_back({static_cast<uint8_t>(i), 0, 0, 255});
    std::string text = build(st, II_NONE);
    EXPECT_EQ(text.substr(0, 16), "__ = (0, 0, 0)\n_");
    st.palette.push_back(pixel{71, 108, 108, 255});
    st.palette.push_back(transparent_pixel);
    text = build(st, II_NONE);
    // Entry 63 is opaque but has the transparent colour, so its alpha must be written out; the
    // three-channel form would be read back as transparent. Other opaque entries can drop their
    // alpha.
    EXPECT_NE(text.find("_$ = (71, 108, 108, 255)\nA_ = (71, 108, 108)\n"), std::string::npos);
}

// Image 1 is an empty slot, image 3 belongs to no tile, and the tiles are not in image order.
// Output positions therefore differ from the indices held in the state: image 2 is written as 1
// and image 3 as 2.
compiler_state image_fixture()
{
    compiler_state st;
    st.tileset_name = "pics";
    st.tileset_width = 2;
    st.tileset_height = 1;
    st.palette = {transparent_pixel, {0, 0, 0, 255}, {255, 0, 0, 128}};
    st.images_seen = {tile_image{transparent_pixel, {0, 0, 0, 255}}, std::nullopt,
                      tile_image{{255, 0, 0, 128}, {0, 0, 0, 255}},
                      tile_image{{0, 0, 0, 255}, {0, 0, 0, 255}}};
    st.tiles_seen = {{13, 0, 2}, {14, uint64_t{1} << 14, 0}, {14, 0, 0}};
    return st;
}

TEST(TextWriter, ImagesAreWrittenWithKeysAndTheirNames)
{
    compiler_state st = image_fixture();
    // Images are written in output order, with the names that share one joined by ';'. An image
    // without a tile still needs a name line to hold its place, which is what "unuseds 0" is for.
    EXPECT_EQ(build(st, II_SPELTOUT), "# name pics\n"
                                      "A = (71, 108, 108)\nB = (0, 0, 0)\nC = (255, 0, 0, 128)\n"
                                      "# tile 0 (sub unlit the floor of a room; the floor of a room)\n"
                                      "{\n  AB\n}\n"
                                      "# tile 1 (corridor)\n{\n  CB\n}\n"
                                      "# tile 2 (unuseds 0)\n{\n  BB\n}\n");
    EXPECT_EQ(build(st, II_FILEPOS), "# name pics\n# width 2\n# height 1\n"
                                     "sub unlit the floor of a room; the floor of a room\n"
                                     "corridor\nunuseds 0\n");
    // The three header lines take 12 + 10 + 11 = 33 characters. This form lists tiles, not images,
    // so the unused image does not appear, and corridor shows the output position 1.
    EXPECT_EQ(build(st, II_HEX).substr(33), "sub unlit the floor of a room: 0x00000000\n"
                                            "the floor of a room: 0x00000000\n"
                                            "corridor: 0x00000001\n");

    compiler_state back;
    ASSERT_TRUE(read_back(back, build(st, II_SPELTOUT)));
    ASSERT_EQ(back.images_seen.size(), 3u);
    // The empty slot is gone after the round trip, so the old image 2 is now at 1. "unuseds 0"
    // brings its image back but adds no tile.
    EXPECT_EQ(*back.images_seen[1], *st.images_seen[2]);
    EXPECT_EQ(back.tiles_seen.size(), 3u);
}

TEST(TextWriter, PixelsMissingFromThePaletteAreAnError)
{
    compiler_state st = image_fixture();
    // Removes (255, 0, 0, 128), which image 2 still uses. Without an entry the pixel has no key to
    // be written with.
    st.palette.pop_back();
    std::string out;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(write_text_tileset_inner(st, nullptr, &out, II_SPELTOUT));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: pixel (255, 0, 0, 128) not in palette\n");
}

// Tile number and substitution play no part: 900 with image 3 comes before 1 with image 7. Two
// tiles on the same image compare equal, so their relative order is up to the sort that uses this.
TEST(TextWriter, TilesOrderByImageIndexAlone)
{
    const tile first{900, 0, 3}, later{1, 1, 7}, same_image{2, 5, 7};
    EXPECT_EQ(compare_tiles_for_image_index(&first, &later), -1);
    EXPECT_EQ(compare_tiles_for_image_index(&later, &first), 1);
    EXPECT_EQ(compare_tiles_for_image_index(&later, &same_image), 0);
}

TEST(TextWriter, TileNamesOfUnknownAndInvalidNumbers)
{
    compiler_state st;
    st.unknown_tile_names = {"mystery"};
    EXPECT_STREQ(tile_name_wrapper(st, 13), "corridor");
    // Unknown names are numbered from 1047, so with one stored name 1048 is already past the end.
    // 1046 lies between the last base tile, 1045, and the first unknown one and belongs to
    // neither.
    EXPECT_STREQ(tile_name_wrapper(st, 1047), "mystery");
    EXPECT_STREQ(tile_name_wrapper(st, 1048), "invalid tile number");
    EXPECT_STREQ(tile_name_wrapper(st, 1046), "invalid tile number");
    EXPECT_STREQ(tile_name_wrapper(st, -5), "invalid tile number");
}

} // namespace
