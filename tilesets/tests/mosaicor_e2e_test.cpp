// mosaicor run as a program on real tileset files: the default tilesets, conversions between
// the text and binary forms, the command line and its failures.
#include "mosaicor_run.h"
#include "textcell.h"
#include "tiletable.h"
#include "tilesequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Mosaicor : public MosaicorFolder {
protected:
    // Reads a binary table back through read_tile_table, filling header for the caller. A bad
    // status is only recorded as a test failure, so the caller still gets a vector, empty in that
    // case, and must check its size before indexing.
    std::vector<tile> table_of(const fs::path &file, tile_table_header &header)
    {
        std::string bytes = slurp(file);
        std::vector<tile> refs;
        EXPECT_EQ(read_tile_table({reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()},
                                  header, refs),
                  tile_table_status::ok);
        return refs;
    }
};

const std::string unicode_source = TILESET_DAT_DIR "/textunicode.txt";
const std::string ascii_source = TILESET_DAT_DIR "/textascii.txt";

TEST_F(Mosaicor, DefaultTilesetCompilesCleanlyWithEveryBaseTile)
{
    // The empty error stream matters under -W: the same option makes
    // MissingBaseTilesAreWarnedAbout see a warning for a base tile that has no line.
    run_result r = run({"-W", "-t", "zd4ct", "-o", "textunicode.zd4ct", unicode_source});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.find("Note:"), std::string::npos) << r.out;
    tile_table_header header;
    std::vector<tile> refs = table_of(dir / "textunicode.zd4ct", header);
    EXPECT_EQ(header.name, "textunicode");
    EXPECT_EQ(header.width, 0);
    // A plain reference for every base tile, and for every species its corpse, statue and
    // figurine.
    constexpr uint64_t object_forms = uint64_t{7} << 15;
    // References with no mask go to plain in file order. Any other must lie in the range from
    // tileseq_mon_off up to tileseq_monbranding_off and use only mask bits 15 to 17, since 7 << 15
    // is 0x38000.
    std::vector<tile> plain;
    for (const tile &t : refs) {
        if (t.substitution == 0)
            plain.push_back(t);
        else
            EXPECT_TRUE(t.tilenumber >= tileseq_mon_off && t.tilenumber < tileseq_monbranding_off &&
                        (t.substitution & ~object_forms) == 0)
                << name_from_tileno(t.tilenumber);
    }
    constexpr int species = tileseq_monbranding_off - tileseq_mon_off;
    // Together with the next check this leaves exactly three masked references per species on
    // average, beside one plain reference per tile number.
    EXPECT_EQ(refs.size(), static_cast<size_t>(tileseq_count + 3 * species));
    // Fatal on a mismatch, because the loops below index plain up to tileseq_count. Finding number
    // n at position n then shows that the table is sorted and has neither gaps nor duplicates.
    ASSERT_EQ(plain.size(), static_cast<size_t>(tileseq_count));
    for (int n = 0; n < tileseq_count; n++) {
        EXPECT_EQ(plain[n].tilenumber, n);
        EXPECT_LE(cell_fg(plain[n].image_index), cell_fg_disturb) << n;
        EXPECT_LE(cell_bg(plain[n].image_index), cell_bg_samebg) << n;
    }
    // Objects and monsters keep the drawing tables' symbols and colours: a changed table shows
    // here as a tile that needs a new line in textunicode.txt.
    for (int n = tileseq_obj_off; n < tileseq_monbranding_off; n++) {
        if (n != tileseq_invis_off) {
            EXPECT_EQ(plain[n].image_index, cchar_from_tileno(n)) << name_from_tileno(n);
        }
    }
}

TEST_F(Mosaicor, AsciiVariantHasOnlyAsciiCharacters)
{
    // The ASCII file is read second, so its lines replace those of the Unicode file for the same
    // tile and mask, and its name becomes the name of the table. A tile it forgets would keep its
    // Unicode character and fail the loop below.
    run_result r =
        run({"-W", "-t", "zd4ct", "-o", "textascii.zd4ct", unicode_source, ascii_source});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    tile_table_header header;
    std::vector<tile> refs = table_of(dir / "textascii.zd4ct", header);
    EXPECT_EQ(header.name, "textascii");
    // Without this check an empty table would pass the loop without testing anything.
    ASSERT_GE(refs.size(), static_cast<size_t>(tileseq_count));
    for (const tile &t : refs)
        EXPECT_LT(cell_char(t.image_index), 0x80u) << name_from_tileno(t.tilenumber);
}

TEST_F(Mosaicor, TextHexAndBinaryConversionsAreLossless)
{
    // The chain runs binary, hex, text, binary, text. Comparing a with d shows that both text
    // forms carry all that the table holds, name included; comparing c with e shows that the text
    // form is stable after a pass through binary.
    ASSERT_EQ(run({"-t", "zd4ct", "-o", "a.zd4ct", unicode_source}).status, 0);
    ASSERT_EQ(run({"-t", "hex", "-o", "b.txt", "a.zd4ct"}).status, 0);
    ASSERT_EQ(run({"-t", "text", "-o", "c.txt", "b.txt"}).status, 0);
    ASSERT_EQ(run({"-t", "binary", "-o", "d.bin", "c.txt"}).status, 0);
    ASSERT_EQ(run({"-t", "text", "-o", "e.txt", "d.bin"}).status, 0);
    EXPECT_EQ(slurp(dir / "a.zd4ct"), slurp(dir / "d.bin"));
    EXPECT_EQ(slurp(dir / "c.txt"), slurp(dir / "e.txt"));
}

TEST_F(Mosaicor, LaterInputsReplaceTheSameTileAndMask)
{
    // The plain corridor and its "sub lit" form differ only in mask, so they are two separate
    // entries. The second file replaces the first of them, 'a' (0x61) becoming 'c' (0x63), and
    // leaves 'b' (0x62) alone, hence two references. Its CRLF line end must not disturb the
    // parsing.
    spit(dir / "one.txt", "# name mix\ncorridor: 'a'\nsub lit corridor: 'b'\n");
    spit(dir / "two.txt", "corridor: 'c'\r\n");
    run_result r = run({"-t", "hex", "-o", "out.txt", "one.txt", "two.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Reading 'one.txt'...\nReading 'two.txt'...\n"
                     "Info: wrote 'out.txt', 2 tile references\n");
    EXPECT_EQ(slurp(dir / "out.txt"), "# name mix\n# width 0\n# height 0\n"
                                      "corridor: 0xA2000063\nsub lit corridor: 0xA2000062\n");
}

TEST_F(Mosaicor, MissingBaseTilesAreWarnedAbout)
{
    ASSERT_EQ(run({"-t", "hex", "-o", "full.txt", unicode_source}).status, 0);
    std::string full = slurp(dir / "full.txt");
    // The leading newline ties the match to the start of a line, so a line such as "sub lit
    // corridor: " is not taken instead. The cut keeps that newline and drops everything up to and
    // including the next one.
    size_t corridor = full.find("\ncorridor: ");
    ASSERT_NE(corridor, std::string::npos);
    std::string gap = full.substr(0, corridor + 1) + full.substr(full.find('\n', corridor + 1) + 1);
    // The masked reference is put back on purpose: it does not stand in for the missing plain one,
    // so the warning must still appear.
    spit(dir / "gap.txt", gap + "sub lit corridor: 0xA2000023\n");
    run_result r = run({"-W", "-t", "zd4ct", "-o", "out.zd4ct", "gap.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "Warning: missing base tile 'corridor'\n");
}

TEST_F(Mosaicor, FailuresLeaveNoOutputFile)
{
    spit(dir / "bad.txt", "# name bad\ncorridor: 'x'\nice: nonsense\n");
    spit(dir / "out.zd4ct", "old content");
    run_result r = run({"-t", "zd4ct", "-o", "out.zd4ct", "bad.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "line 3: Error: Unknown text description 'nonsense'\n");
    EXPECT_EQ(slurp(dir / "out.zd4ct"), "old content");

    spit(dir / "nameless.txt", "corridor: 'x'\n");
    r = run({"-t", "zd4ct", "-o", "new.zd4ct", "nameless.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: Binary tilesets need a name (-n)\n");
    EXPECT_FALSE(fs::exists(dir / "new.zd4ct"));
    // run() deletes its two capture files before it returns, so they do not add to the count.
    std::vector<fs::path> left;
    for (const auto &entry : fs::directory_iterator(dir))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left.size(), 3u); // the two inputs and the old output, no temporary file
}

struct command_case {
    std::vector<std::string> args;
    int status;
    std::string err_start;
};

// Each case gives the arguments, the exit status and the start of the error stream. The usage text
// of --help is expected on that stream too, though with status 0. A size of 0 by 0 is accepted,
// while 0 by 5 is refused.
TEST_F(Mosaicor, CommandLineErrors)
{
    // The explicit length keeps the two zero bytes, at which a plain literal would end. The file
    // has 13 bytes, less than the 96 of a header; partial.bin below has a whole header and 5 bytes
    // more, which is no multiple of the 16-byte reference.
    spit(dir / "short.bin", std::string("ZD4TILESET\0\0", 12) + "x");
    const std::string header = std::string("ZD4TILESET\0\0", 12) + std::string(84, '\0');
    spit(dir / "partial.bin", header + "12345");
    spit(dir / "empty.txt", "");
    // One reference each (number, mask, value, little-endian) to a tile that no name has.
    spit(dir / "high.bin", header + std::string("\x9f\x86\x01\0", 4) + std::string(12, '\0'));
    // Four 0xFF bytes read as a signed number give -1, so the lower bound of the tile numbers is
    // tested as well as the upper one.
    spit(dir / "negative.bin", header + std::string(4, '\xff') + std::string(12, '\0'));
    // clang-format off
    const command_case cases[] = {
        {{"-t", "jpeg", "-o", "x"},                    1, "Error: unknown format 'jpeg'\n"},
        {{"-t", "text", "-o", "x", "-z", "70000", "1"}, 1, "Error: Invalid tileset size\n"},
        {{"-t", "text", "-o", "x", "-z", "0", "5"},     1, "Error: Invalid tileset size\n"},
        {{"-t", "text", "-o", "x", "-b", "1", "2", "256"}, 1, "Error: Invalid background color\n"},
        {{"-t", "text", "-o", "x", "-n", std::string(81, 'n')}, 1, "Error: tileset name too long"},
        {{"-t", "text", "-o", "x", "-q"},               1, "Error: Unknown option '-q'\nUsage: mosaicor"},
        {{"-t", "text", "-o"},                          1, "Error: Unknown option '-o'\nUsage: mosaicor"},
        {{"-o", "x"},                                   1, "Error: No format given (-t)\nUsage: mosaicor"},
        {{"-t", "text"},                                1, "Error: No output file given (-o)\nUsage: mosaicor"},
        {{"--help"},                                    0, "Usage: mosaicor options file [file [...]]\n"},
        {{"-t", "text", "-o", "x"},                     1, "Error: Cannot write out images of unknown size\n"},
        {{"-t", "text", "-o", "x", "short.bin"},        1, "Binary tileset too short"},
        {{"-t", "text", "-o", "x", "partial.bin"},      1, "Binary tileset has a partial tile reference"},
        {{"-t", "text", "-o", "x", "high.bin"},         1, "Binary tileset has an invalid tile number (99999)"},
        {{"-t", "text", "-o", "x", "negative.bin"},     1, "Binary tileset has an invalid tile number (-1)"},
        {{"-t", "text", "-o", "x", "empty.txt"},        1, "Error: empty input file\n"},
        {{"-t", "text", "-o", "x", "missing.txt"},      1, "missing.txt: No such file or directory\n"},
        {{"-t", "image", "-o", "x", "-z", "0", "0"},    1, "Error: Cannot write image with no image\n"},
        {{"-t", "map", "-o", "x", "-z", "0", "0"},      1, "Error: Cannot write map + image with no image\n"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.back());
        run_result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        // Only the beginning is compared, so a case can leave out the rest of a long message. An
        // error stream shorter than err_start still fails.
        EXPECT_EQ(r.err.substr(0, c.err_start.size()), c.err_start);
    }
}

TEST_F(Mosaicor, SizesAndEndOfOptions)
{
    // The file unread.txt does not exist, yet the run succeeds: what follows "--" is not opened
    // here, whereas missing.txt in CommandLineErrors fails the run.
    run_result r = run({"-z", "0", "0", "-t", "text", "-o", "sizes.txt", "--", "unread.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(dir / "sizes.txt"), "# width 0\n# height 0\n");

    // A size that the table's 16-bit fields cannot hold is refused, not written truncated.
    spit(dir / "wide.txt", "# width 65536\n");
    // The name is given with -n so that its absence cannot be the reason for the failure. Cut to
    // 16 bits, 65536 would become 0.
    r = run({"-t", "zd4ct", "-o", "wide.zd4ct", "-n", "w", "wide.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "line 1: Error: Invalid tileset size\n");
    EXPECT_FALSE(fs::exists(dir / "wide.zd4ct"));
}

TEST_F(Mosaicor, InconsistentBinaryInputsAreRefused)
{
    spit(dir / "a.txt", "# name a\n# width 16\n# height 16\ncorridor: 0x0\n");
    spit(dir / "b.txt", "# name b\n# width 32\n# height 16\ncorridor: 0x0\n");
    ASSERT_EQ(run({"-t", "binary", "-o", "a.bin", "a.txt"}).status, 0);
    // The size given on the command line contradicts the 16 by 16 stated in a.txt, so this run has
    // to fail.
    ASSERT_EQ(run({"-t", "binary", "-o", "b.bin", "-z", "32", "16", "a.txt"}).status, 1);
    spit(dir / "b16.txt", "# name b\n# width 32\n# height 16\nice: 0x0\n");
    ASSERT_EQ(run({"-t", "binary", "-o", "b.bin", "b16.txt"}).status, 0);
    // Both tables are valid alone and share the height 16, so the width is the only size they can
    // disagree on.
    run_result r = run({"-t", "hex", "-o", "ab.txt", "a.bin", "b.bin"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: inconsistent width (16, 32)\n");
}

} // namespace
