// Reading and writing binary tile tables into and from the compiler state.
#include "binary_tileset.h"

#include "diag.h"
#include "output_file.h"
#include "tilesequence.h"

#include <algorithm>

namespace {

// A size read from a table must agree with the one known from earlier inputs.
bool merge_dimension(int32_t &known, int32_t found, const char *what)
{
    if (known != -1 && known != found) {
        diag_error("Error: inconsistent %s (%ld, %ld)\n", what, static_cast<long>(known),
                   static_cast<long>(found));
        return false;
    }
    known = found;
    return true;
}

// Sorts the references and encodes the state into out; false after printing an error
// (unknown or oversized tile dimensions, no name).
bool encode_binary_tileset(compiler_state &st, std::string &out)
{
    if (st.tileset_width < 0 || st.tileset_height < 0) {
        diag_error("Error: Cannot convert a tileset to binary without knowing the tile "
                   "dimensions\n");
        return false;
    }
    // The size fields are 16-bit: a larger size would be written truncated.
    if (st.tileset_width > tile_table_max_dimension ||
        st.tileset_height > tile_table_max_dimension) {
        diag_error("Error: Invalid tileset size\n");
        return false;
    }
    if (st.tileset_name.empty()) {
        diag_error("Error: Binary tilesets need a name (-n)\n");
        return false;
    }
    std::stable_sort(st.tiles_seen.begin(), st.tiles_seen.end(), tile_number_less);
    std::vector<tile> refs = st.tiles_seen;
    bool images = !st.images_seen.empty();
    if (images)
        for (tile &t : refs)
            t.image_index = st.output_position(t.image_index);
    tile_table_header header{.name = st.tileset_name,
                             .width = static_cast<uint16_t>(st.tileset_width),
                             .height = static_cast<uint16_t>(st.tileset_height)};
    out = encode_tile_table(header, refs);
    return true;
}

} // namespace

bool load_binary_tileset(compiler_state &st, const unsigned char *data, size_t size)
{
    tile_table_header header;
    std::vector<tile> refs;
    switch (read_tile_table({data, size}, header, refs)) {
    case tile_table_status::too_short:
        diag_error("Binary tileset too short");
        return false;
    case tile_table_status::bad_header:
        diag_error("Bad binary tileset header");
        return false;
    case tile_table_status::partial_reference:
        // A trailing partial reference would be read past the data: refuse the table.
        diag_error("Binary tileset has a partial tile reference");
        return false;
    case tile_table_status::ok:
        break;
    }
    // Only base tiles have numbers that outlive a run: any other number names no tile.
    for (const tile &t : refs)
        if (t.tilenumber < 0 || t.tilenumber >= tileseq_count) {
            diag_error("Binary tileset has an invalid tile number (%ld)",
                       static_cast<long>(t.tilenumber));
            return false;
        }
    st.tileset_name = header.name;
    if (!merge_dimension(st.tileset_width, header.width, "width") ||
        !merge_dimension(st.tileset_height, header.height, "height"))
        return false;
    for (tile &t : refs) {
        t.image_index += st.start_of_reference_image;
        st.tiles_seen.push_back(t);
    }
    return true;
}

bool write_binary_tileset_inner(compiler_state &st, const char *filename, std::string *out)
{
    std::string bytes;
    if (!encode_binary_tileset(st, out ? *out : bytes))
        return false;
    if (out)
        return true;
    if (!write_output_file(filename, bytes))
        return false;
    diag_info("Info: wrote '%s', %d tile references\n", filename,
              static_cast<int>(st.tiles_seen.size()));
    return true;
}

bool write_binary_tileset(compiler_state &st, const char *filename)
{
    return write_binary_tileset_inner(st, filename, nullptr);
}

int callback_with_binary_tileset(compiler_state &st,
                                 int (*callback)(const unsigned char *data, size_t size))
{
    std::string bytes;
    if (!write_binary_tileset_inner(st, nullptr, &bytes))
        return 0;
    return callback(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}
