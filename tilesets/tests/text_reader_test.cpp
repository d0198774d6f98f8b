// The text tileset reader: what each kind of line adds to the state, and the message each
// damaged input gets.
#include "text_reader.h"

#include "textcell.h"
#include "tilesequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Outcome of one load. Errors arrive on stderr and the notes about dropped names on stdout, so the
// two are kept apart and a test can check that a successful load still printed its notes.
struct load_result {
    bool ok;
    std::string err;
    std::string out;
};

// Loads into a state the caller keeps, so a test can preset options such as palette_locking,
// inspect the result, or load a second text on top of the first. The text goes in as bytes with an
// explicit length, not as a terminated string.
load_result load(compiler_state &st, const std::string &text)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    bool ok = load_text_tileset(st, reinterpret_cast<const uint8_t *>(text.data()), text.size());
    // Both captures have to be ended before returning: gtest permits one capture per stream at a
    // time, so one left open would abort the next load in the same process.
    std::string out = testing::internal::GetCapturedStdout();
    return {ok, testing::internal::GetCapturedStderr(), out};
}

// Starts from an empty state and drops it afterwards, so the rows of the error table cannot
// influence one another through sizes, palettes or counts left behind.
load_result load(const std::string &text)
{
    compiler_state st;
    return load(st, text);
}

struct error_case {
    const char *text;
    const char *message;
};

// clang-format off
const error_case error_cases[] = {
    {"corridor: 'x'",                         "line 1: Error: text file does not end with a newline\n"},
    {"corridor: 'x'\r\n",                     "line 1: Error: Invalid byte '\\x0D' in text file\n"},
    {"\n\x01\n",                              "line 2: Error: Invalid byte '\\x01' in text file\n"},
    {"corridor: \xC3\xA9\n",                  "line 1: Error: Invalid byte '\\xC3' in text file\n"},
    {"A = (1)\nAB = (2)\n",                   "line 2: Error: text file has inconsistent palette keys\n"},
    {"A = (1, 2\n",                           "line 1: Error: missing ')' in palette\n"},
    {"A = (1; 2)\n",                          "line 1: Error: unexpected ';' in palette\n"},
    {"A = (1, 2, 3, 4, 5)\n",                 "line 1: Error: images are limited to 4 channels\n"},
    {"A = (256, 0, 0)\n",                     "line 1: Error: channel value above 255\n"},
    {"A = (99999999999999999999, 0, 0)\n",    "line 1: Error: channel value above 255\n"},
    {"A = (1, 2)\n",                          "line 1: Error: palette entries must be 1, 3, or 4 channels wide\n"},
    {"A = (1)\nB = (1, 2, 3)\n",              "line 2: Error: image is both paletted and RGBA\n"},
    {"A = (1)\nA = (2)\n",                    "line 2: Error: duplicate palette key 'A'\n"},
    {"# name 123456789012345678901234567890123456789012345678901234567890123456789012345678901\n",
                                              "line 1: Error: tileset specifies overlong name\n"},
    {"# width 1x\n",                          "line 1: Error: unexpected 'x' in width/height\n"},
    {"# width 70000\n",                       "line 1: Error: Invalid tileset size\n"},
    {"# width 2\n# width 3\n",                "line 2: Error: inconsistent width/height (2, 3)\n"},
    {"corri#dor: 'x'\n",                      "line 1: Error: Syntax error or bad tile name 'corri#dor'\n"},
    {"corridor; sub lit sub * corridor: 'x'\n", "line 1: Error: 'sub *' tile 'sub lit sub * corridor' is not alone on its line\n"},
    {"sub lit sub * corridor; ice: 'x'\n",    "line 1: Error: Extra tile name 'ice' seen after a 'sub *' tile\n"},
    {"corridor:x\n",                          "line 1: Error: junk after tile name\n"},
    {"corridor\nice: 0x1\n",                  "line 2: Error: cannot mix map and tileset syntax\n"},
    {"corridor: 0x1g\n",                      "line 1: Error: bad hex number\n"},
    {"corridor: 0x123456789\n",               "line 1: Error: bad hex number\n"},
    {"# width 2\ncorridor: 'x'\n",            "line 2: Error: Image-based tilesets cannot have text data\n"},
    {"corridor: '\xC0\xAF'\n",                "line 1: Error: bad Unicode character\n"},
    {"corridor: 'xy'\n",                      "line 1: Error: multiple characters given for one text cell\n"},
    {"corridor: shiny\n",                     "line 1: Error: Unknown text description 'shiny'\n"},
    {"sub lit corridor: basechar\n",          "line 1: Error: 'base...' with no based-on tile\n"},
    {"# width 0\n# height 0\nA = (1, 2, 3)\ncorridor\n{\nA\n}\n",
                                              "line 5: Error: Text-based tilesets cannot have image data\n"},
    {"corridor\n{\nA\n}\n",                   "line 2: Error: Textual images need a palette\n"},
    {"A = (1, 2, 3)\ncorridor\n{\nA\n",       "line 3: Error: unmatched '{'\n"},
    {"A = (1, 2, 3)\ncorridor\n{ A\nA\n}\n",  "line 3: Error: Junk after opening brace\n"},
    {"A = (1, 2, 3)\ncorridor\n{\nA#\nA\n}\n","line 4: Error: Invalid '#' in image\n"},
    {"A = (1, 2, 3)\ncorridor\n{\nAB\nA\n}\n","line 4: Error: Undefined palette key\n"},
    {"A = (1, 2, 3)\nB = (4, 5, 6)\ncorridor\n{\nAB\nABA\n}\n",
                                              "line 6: Error: Image width is not consistent\n"},
    {"A = (1, 2, 3)\nB = (4, 5, 6)\ncorridor\n{\nABA\nAB\n}\n",
                                              "line 6: Error: Image width is not consistent\n"},
    {"A = (1, 2, 3)\ncorridor\n{\nA\nA\n}\nice\n{\nA\nA\nA\n}\n",
                                              "line 12: Error: Image height is not consistent\n"},
    {"A = (1, 2, 3)\ncorridor\n{\n\n}\n",     "line 4: Error: Image has zero width\n"},
    {"A = (1, 2, 3)\ncorridor\n{\n}\n",       "line 4: Error: Image has zero width\n"},
    {"corridor: 'x'\nice\n(\n",               "line 3: Error: Text-based tilesets cannot use image transformations\n"},
    {"ice\n(\n",                              "line 2: Error: Image transformation seen without known tile dimensions"},
    {"# width 1\n# height 1\nice\n(\n1,0,0,0,0\n", "line 4: Error: unmatched '('\n"},
    {"# width 1\n# height 1\nice\n(\n1,0,0,0,0\n)\n", "line 6: Error: image transformation has fewer than 3 channels\n"},
    {"# width 1\n# height 1\nice\n(\n1,0,0,0\n)\n", "line 5: Error: could not parse image transformation\n"},
    {"# width 1\n# height 1\nice\n(\n1,0,0,0,0\n0,1,0,0,0\n0,0,1,0,0\n0,0,0,1,0\n1,1,1,1,1\n)\n",
                                              "line 9: Error: image transformation has more than 4 channels\n"},
    {"# width 1\n# height 1\nice\n(\n1,0,0,0,0\n0,1,0,0,0\n0,0,1,0,0\n)\n",
                                              "line 3: Error: image transformation with no based-on tile\n"},
};
// clang-format on

TEST(TextReader, EachDamagedInputGetsItsMessage)
{
    for (const auto &c : error_cases) {
        // The expectations below do not stop the loop, so this trace is what ties a failure to its
        // input.
        SCOPED_TRACE(c.text);
        load_result r = load(c.text);
        EXPECT_FALSE(r.ok);
        // Whole-string equality also rejects a second message after the first, so reading has to
        // stop at the first error.
        EXPECT_EQ(r.err, c.message);
    }
}

TEST(TextReader, RepeatedUnsuffixedNamesCountThroughTheRun)
{
    compiler_state st;
    ASSERT_TRUE(load(st, "wall; wall: 'a'\nwall; corridor: 'b'\n").ok);
    ASSERT_EQ(st.tiles_seen.size(), 4u);
    // The n-th use of the bare name takes the n-th number of its group: three uses of "wall" give
    // walls 0, 1 and 2, which are tiles 2, 3 and 4. The third stands on another line with another
    // cell, so the count must outlive a line.
    int expected[] = {2, 3, 4, 13};
    for (size_t i = 0; i < 4; i++)
        EXPECT_EQ(st.tiles_seen[i].tilenumber, expected[i]);
    // Character data settles the size as 0, the mark of a text tileset; that is why the error
    // table has "# width 2" followed by a character refused.
    EXPECT_EQ(st.tileset_width, 0);
}

// An unusable name costs just that name: the load succeeds and prints a note. A substitution has
// to make sense for its tile, and a name has to be spelt as the tile tables spell it.
TEST(TextReader, SubstitutionsMustBeSensibleAndCanonical)
{
    compiler_state st;
    load_result r = load(st, "sub lit sub arc the floor of a room; sub female arrow trap; "
                             "warning 03; war*ing 9: 'x'\n");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(st.tiles_seen.size(), 1u);
    EXPECT_EQ(st.tiles_seen[0].tilenumber, 14);
    // The prefixes combine into one mask, bit 13 for "lit" and bit 18 for "arc".
    EXPECT_EQ(st.tiles_seen[0].substitution, (uint64_t{1} << 13) | (uint64_t{1} << 18));
    // The three names fail for different reasons: a trap has no "female" variant, "warning 03" is
    // not the canonical "warning 3" although a plain lookup would accept it, and the wildcard
    // matches nothing because warnings end at 5. The notes quote the names as written, prefix
    // included, in input order.
    EXPECT_EQ(r.out, "Note: deleting unknown reference 'sub female arrow trap'\n"
                     "Note: deleting unknown reference 'warning 03'\n"
                     "Note: deleting unknown reference 'war*ing 9'\n");

    // With copying switched on, the same kind of name is kept and numbered upwards from
    // tileseq_unknown_off in order of appearance. The list stores the name without its "sub"
    // prefix.
    compiler_state keep;
    keep.copy_unknown_tile_names = true;
    ASSERT_TRUE(load(keep, "sub female arrow trap; mystery: 'x'\n").ok);
    ASSERT_EQ(keep.tiles_seen.size(), 2u);
    EXPECT_EQ(keep.tiles_seen[0].tilenumber, tileseq_unknown_off);
    EXPECT_EQ(keep.tiles_seen[1].tilenumber, tileseq_unknown_off + 1);
    EXPECT_EQ(keep.unknown_tile_names[0], "arrow trap");
}

TEST(TextReader, WildcardsMatchCanonicalNames)
{
    compiler_state st;
    // '?' stands for exactly one character, so "walls 10" is left out, while '*' spans the whole
    // kind in "explosion noxious 4". The matching name is right of the slash in the first line and
    // left of it in the second; the other side adds no tile.
    ASSERT_TRUE(load(st, "cmap / walls ?: 'x'\nexplosion * 4 / ignored: 'y'\n").ok);
    EXPECT_EQ(st.tiles_seen.size(), 10u + 7u); // walls 0..9, then one centre per kind
}

// The base markers copy single fields from a tile defined earlier, here the plain corridor, so the
// order of the three lines matters.
TEST(TextReader, BasedOnTilesFillBaseMarkers)
{
    compiler_state st;
    ASSERT_TRUE(load(st, "corridor: gray 'x' underlined\n"
                         "sub lit corridor: basechar bright_green base_underline\n"
                         "sub unlit sub * corridor: basechar darkgray\n")
                    .ok);
    ASSERT_EQ(st.tiles_seen.size(), 3u);
    // In a text tileset image_index holds the packed cell itself, not the number of an image.
    uint32_t lit = st.tiles_seen[1].image_index;
    EXPECT_EQ(cell_char(lit), 'x');
    // The character and underline come from the base tile, but the colour is the line's own:
    // bright_green is 10, where the base has gray.
    EXPECT_EQ(cell_fg(lit), 10);
    EXPECT_EQ(cell_underline(lit), cell_ul_underlined);
    // "sub *" varies only the plain corridor: lit and unlit exclude each other.
    EXPECT_EQ(st.tiles_seen[2].substitution, uint64_t{1} << sub_unlit);
    EXPECT_EQ(cell_char(st.tiles_seen[2].image_index), 'x');
    EXPECT_EQ(cell_fg(st.tiles_seen[2].image_index), 8);
}

// A description starts from the invisible cell and each word replaces one field, so a lone ' '
// differs from "invisible" in its character field alone.
TEST(TextReader, CellDescriptionsBuildCells)
{
    compiler_state st;
    ASSERT_TRUE(
        load(st, "corridor: ' '\nice: invisible\nair: samefg bgred regular '\xE2\x94\x80'\n").ok);
    ASSERT_EQ(st.tiles_seen.size(), 3u);
    EXPECT_EQ(st.tiles_seen[0].image_index, cell_with_char(cell_invisible, ' '));
    EXPECT_EQ(st.tiles_seen[1].image_index, cell_invisible);
    // The three bytes E2 94 80 decode to one character, 0x2000 + 0x500 = 0x2500. The other fields
    // are 16 for samefg, 1 for bgred and 0 for regular.
    EXPECT_EQ(st.tiles_seen[2].image_index, make_cell(0x2500, 16, 1, 0));
}

TEST(TextReader, PalettesImagesAndTransformations)
{
    compiler_state st;
    ASSERT_TRUE(load(st, "A = (71, 108, 108)\nB = (71, 108, 108, 255)\nC = (200, 100, 0, 0)\n"
                         "D = (100, 50, 250)\n"
                         "corridor\n{\n  A B\n  C D\n}\n"
                         "sub lit corridor; sub unlit corridor\n(\n"
                         "0.5, 0, 0, 0, 0\n0, 1, 0, 0, 0\n0, 0, 1.2, 0, 0\n)\n")
                    .ok);
    // No size lines are given: the first image sets the size. The blanks between the keys are not
    // counted, so "A B" is two pixels wide.
    EXPECT_EQ(st.tileset_width, 2);
    EXPECT_EQ(st.tileset_height, 2);
    ASSERT_EQ(st.images_seen.size(), 2u); // the two transformed tiles share one image
    const tile_image &plain = *st.images_seen[0];
    // A three-channel (71, 108, 108) means transparent. The same colour with an explicit alpha of
    // 255, as in B, stays an ordinary opaque pixel.
    EXPECT_EQ(plain[0], transparent_pixel);
    EXPECT_EQ(plain[1], (pixel{71, 108, 108, 255}));
    EXPECT_EQ(plain[2], transparent_pixel); // alpha 0 is always the transparent colour
    const tile_image &dim = *st.images_seen[1];
    // Pixel 3 is D, (100, 50, 250). The rows give 0.5 * 100 = 50, 1 * 50 = 50 and 1.2 * 250 = 300,
    // which is clamped to 255. There is no fourth row, and alpha comes out as 255.
    EXPECT_EQ(dim[3], (pixel{50, 50, 255, 255}));
    EXPECT_EQ(st.tiles_seen[1].image_index, 1u);
    EXPECT_EQ(st.tiles_seen[2].image_index, 1u);
}

TEST(TextReader, OneChannelPalettesTakeFourKeysPerPixel)
{
    compiler_state st;
    // With one-channel entries a pixel is spelt as four keys, for red, green, blue and alpha. The
    // row has 16 key characters, which is 8 two-character keys and so 2 pixels.
    ASSERT_TRUE(load(st, "_A = (0)\n_B = (255)\ncorridor\n{\n_B_A_A_B _A_A_A_B\n}\n").ok);
    ASSERT_EQ(st.tileset_width, 2);
    EXPECT_EQ((*st.images_seen[0])[0], (pixel{255, 0, 0, 255}));
}

TEST(TextReader, FilePositionLinesCountFromTheReferenceStart)
{
    compiler_state st;
    st.start_of_reference_image = 5;
    // A bare name line refers to an image by position. Comment and blank lines use up no position,
    // and names joined by ';' share one, so corridor gets 5 and both ice and air get 6.
    ASSERT_TRUE(load(st, "corridor\n! comment\n\nice; air\n").ok);
    ASSERT_EQ(st.tiles_seen.size(), 3u);
    EXPECT_EQ(st.tiles_seen[0].image_index, 5u);
    EXPECT_EQ(st.tiles_seen[2].image_index, 6u);
}

TEST(TextReader, PaletteLockTakesTheDefinedEntriesOnce)
{
    compiler_state st;
    st.palette_locking = true;
    ASSERT_TRUE(load(st, "B = (1, 2, 3)\nA = (4, 5, 6)\n").ok);
    ASSERT_EQ(st.palette.size(), 2u);
    // B was defined first, but A has the lower key value and so the lower palette index. The
    // missing alpha is filled in as 255.
    EXPECT_EQ(st.palette[0], (pixel{4, 5, 6, 255})); // in key order
    // The second load reuses the state whose palette is already locked. Its message carries no
    // line number, unlike the errors tied to a line of text.
    load_result again = load(st, "A = (1, 1, 1)\n");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.err, "Error: attempt to lock the palette twice\n");
}

// Each row holds four channel factors and a constant that is added last; the sum must end up as a
// byte.
TEST(TextReader, TransformationChannelsClampAndRound)
{
    const double halve[5] = {0.5, 0, 0, 0, 0};
    const double shift[5] = {0, 0, 0, 0, -3};
    const double boost[5] = {0, 0, 0, 0, 300};
    const double nan_row[5] = {0, 0, 0, 0, std::nan("")};
    // 0.5 * 201 = 100.5 rounds up to 101, and -3 and 300 are clamped to 0 and 255. NaN needs its
    // own handling: it compares false with both limits, and converting it to an integer is
    // undefined behaviour.
    EXPECT_EQ(image_transformation(halve, {201, 0, 0, 0}), 101);
    EXPECT_EQ(image_transformation(shift, {0, 0, 0, 0}), 0);
    EXPECT_EQ(image_transformation(boost, {0, 0, 0, 0}), 255);
    EXPECT_EQ(image_transformation(nan_row, {0, 0, 0, 0}), 0);
    // Key characters are base-64 digits: '_' is 0, A to Z are 1 to 26, a to z follow from 27, then
    // the decimal digits up to 62, and '$' is 63. -1 marks a character that cannot be part of a
    // key.
    EXPECT_EQ(palette_key_to_int('_'), 0);
    EXPECT_EQ(palette_key_to_int('a'), 27);
    EXPECT_EQ(palette_key_to_int('$'), 63);
    EXPECT_EQ(palette_key_to_int('#'), -1);
}

} // namespace
