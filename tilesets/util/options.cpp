// Option handling and the usage text of mosaicor.
#include "options.h"

#include "diag.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// clang-format off
constexpr const char *fn_strings[] = {"text", "zd4ct", "map", "hex", "binary", "image", "palette"};
// clang-format on
static_assert(std::size(fn_strings) == FN_PALETTE + 1);

constexpr int32_t max_tile_size = tile_table_max_dimension; // the table's 16-bit size fields

// A whole argument as a decimal number within min..max.
bool parse_number(const char *text, long min, long max, long &value)
{
    // from_chars takes no leading space or plus sign, and p == end refuses leftovers, so "16x"
    // fails although 16 was read. An empty text or an overflow gives an error code, and a negative
    // number parses but falls below the minimum, which is 0 in every call here.
    const char *end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && p == end && value >= min && value <= max;
}

option_result handle_size(char **values, compiler_state &st)
{
    long w = 0, h = 0;
    // Both sizes must be zero or both nonzero: 0 0 selects a text tileset, 16 16 is a tile size,
    // and 16 0 is refused.
    bool ok = parse_number(values[0], 0, max_tile_size, w) &&
              parse_number(values[1], 0, max_tile_size, h) && ((w == 0) == (h == 0));
    if (!ok) {
        diag_error("Error: Invalid tileset size\n");
        return option_result::exit_error;
    }
    // The casts cannot lose anything after the range check, and a refused pair leaves the old size
    // in place.
    st.tileset_width = static_cast<int32_t>(w);
    st.tileset_height = static_cast<int32_t>(h);
    return option_result::handled;
}

option_result handle_colour(char **values, run_options &opts)
{
    long c[3];
    for (int i = 0; i < 3; i++)
        if (!parse_number(values[i], 0, 255, c[i])) {
            diag_error("Error: Invalid background color\n");
            return option_result::exit_error;
        }
    // Palette building compares only red, green and blue with this colour, so the alpha of 0 plays
    // no part in the match.
    opts.transparent_color = pixel{static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]),
                                   static_cast<uint8_t>(c[2]), 0};
    return option_result::handled;
}

option_result handle_format(const char *name, run_options &opts)
{
    // The position becomes the enum value, so fn_strings must keep the order of formatname: "hex"
    // is found at 3, which is FN_HEX. The static_assert compares only the lengths and would not
    // notice two swapped names.
    for (size_t i = 0; i < std::size(fn_strings); i++)
        if (std::strcmp(name, fn_strings[i]) == 0) {
            opts.format = static_cast<formatname>(i);
            return option_result::handled;
        }
    diag_error("Error: unknown format '%s'\n", name);
    return option_result::exit_error;
}

option_result handle_name(const char *name, compiler_state &st)
{
    // The length is counted in bytes, and a name of exactly the limit is accepted.
    if (std::strlen(name) > tile_table_name_size) {
        diag_error("Error: tileset name too long");
        return option_result::exit_error;
    }
    st.tileset_name = name;
    return option_result::handled;
}

// Options without values: the flag each one sets.
bool *flag_of(std::string_view option, run_options &opts, compiler_state &st)
{
    // This flag and the next take no value here: the file shown after them in the usage stays in
    // argv and is read by the main loop as the next input.
    if (option == "-p")
        return &st.palette_locking;
    if (option == "-i")
        return &st.image_locking;
    if (option == "-f")
        return &opts.fuzz;
    if (option == "-l")
        return &opts.largepalette;
    if (option == "-k")
        return &opts.keep_unused;
    if (option == "-u")
        return &st.copy_unknown_tile_names;
    if (option == "-W")
        return &opts.all_base_tiles;
    return nullptr;
}

// Zero stands for an option unknown here, so the flags must have been handled before this is
// asked.
int value_count(std::string_view option)
{
    if (option == "-o" || option == "-t" || option == "-n")
        return 1;
    if (option == "-z")
        return 2;
    return option == "-b" ? 3 : 0;
}

} // namespace

option_result handle_option(int argc, char **argv, int *at, run_options &opts,
                            compiler_state &st)
{
    std::string_view option = argv[*at];
    if (option == "--")
        return option_result::end_of_line;
    if (option == "--help") {
        print_usage();
        return option_result::exit_ok;
    }
    // The pointer leads into opts or the state, so the flag is set in place; nothing here clears
    // it again.
    if (bool *flag = flag_of(option, opts, st)) {
        *flag = true;
        return option_result::handled;
    }
    int count = value_count(option);
    // With argc 4, -z at index 2 would need index 4 and is refused; with argc 5 its values are at
    // 3 and 4.
    if (count == 0 || *at + count >= argc) { // an option lacking its values is unknown
        diag_error("Error: Unknown option '%s'\n", argv[*at]);
        print_usage();
        return option_result::exit_error;
    }
    // Taken before *at moves. The index then rests on the last value and the caller's loop steps
    // past it: -z at 1 leaves 3, and reading goes on at 4.
    char **values = argv + *at + 1;
    *at += count;
    if (option == "-o") {
        // Only the pointer is kept, as argv outlives the run. A repeated -o replaces the earlier
        // name.
        opts.outfile = values[0];
        return option_result::handled;
    }
    if (option == "-t")
        return handle_format(values[0], opts);
    if (option == "-n")
        return handle_name(values[0], st);
    if (option == "-z")
        return handle_size(values, st);
    // Only -b can get here, since value_count gives a count to no other remaining option.
    return handle_colour(values, opts);
}

void print_usage()
{
    // Goes to the error stream for --help as well, leaving standard output to the progress lines.
    std::fputs(
        "Usage: mosaicor options file [file [...]]\n"
        "Combines any number of tilesets, and converts between tileset formats.\n"
        "All output formats are also valid input formats; for a format that is written\n"
        "as two files, give the image first.\n"
        "\n"
        "Required options:\n"
        "  -o outfile     The file to output into (the extensions of multiple output\n"
        "                 files are overridden)\n"
        "  -t format      The format to output in; for image-based tilesets:\n"
        "                   text     Murvane-style text format [.txt]\n"
        "                   zd4ct    Zandrel 4 compiled tileset [.zd4ct]\n"
        "                   map      Image, tilemap for it [.png, .map]\n"
        "                   hex      Image, references to it [.png, .txt]\n"
        "                   binary   Like 'hex' but in binary [.png, .bin]\n"
        "                   image    Image only; discard metadata [.png]\n"
        "                 for text-based tilesets:\n"
        "                   text     Editable text format [.txt]\n"
        "                   hex      Compiled text format [.txt]\n"
        "                   zd4ct    Zandrel 4 compiled tileset [.zd4ct]\n"
        "                   binary   Equivalent to 'zd4ct' [.bin]\n"
        "\n"
        "Options needed when the inputs do not give them:\n"
        "  -z width height  The size of one tile\n"
        "  -n name          The name of the tileset\n"
        "\n"
        "Other options:\n"
        "  -p file        Lock the palette to the given file\n"
        "  -i file        Lock the image to the given file\n"
        "  -f             Adjust colors to match a locked palette\n"
        "  -b r g b       Edit the given color to transparent\n"
        "  -l             Allow large palettes\n"
        "  -k             Keep unused tile images\n"
        "  -u             Copy unrecognised tile names\n"
        "  -W             Warn if base tiles are missing\n",
        stderr);
}
