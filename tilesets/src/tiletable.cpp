// Encoding and decoding of the binary tile table, field by field in little-endian order.
#include "tiletable.h"

#include <cstring>
#include <type_traits>

namespace {

template <typename T> T read_le(const uint8_t *p)
{
    // The bytes are gathered in the unsigned type so that the top byte may land in the sign bit,
    // and each is widened to 64 bits first because a promoted int cannot be shifted by 56. The
    // bytes 9f 86 01 00 give 0x1869F, which is 99999.
    std::make_unsigned_t<T> value = 0;
    for (size_t i = 0; i < sizeof(T); i++)
        value |= static_cast<std::make_unsigned_t<T>>(static_cast<uint64_t>(p[i]) << (8 * i));
    return static_cast<T>(value);
}

template <typename T> void append_le(std::string &out, T value)
{
    using unsigned_t = std::make_unsigned_t<T>;
    auto bits = static_cast<unsigned_t>(value);
    for (size_t i = 0; i < sizeof(T); i++)
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

} // namespace

int compare_tiles_for_tile_number(const tile *a, const tile *b)
{
    // Compared rather than subtracted, since the difference of two numbers can overflow and that
    // of two 64-bit masks does not fit an int.
    if (a->tilenumber != b->tilenumber)
        return a->tilenumber < b->tilenumber ? -1 : 1;
    if (a->substitution != b->substitution)
        return a->substitution < b->substitution ? -1 : 1;
    return 0;
}

bool tile_number_less(const tile &a, const tile &b)
{
    return compare_tiles_for_tile_number(&a, &b) < 0;
}

tile_table_status read_tile_table(std::span<const uint8_t> data, tile_table_header &header,
                                  std::vector<tile> &refs)
{
    // The size is checked first because the comparison and the subtraction below need a whole
    // header. Until all three checks pass, header and refs stay untouched; refs is then appended
    // to, not cleared.
    if (data.size() < tile_table_header_size)
        return tile_table_status::too_short;
    if (std::memcmp(data.data(), tile_table_magic.data(), tile_table_magic.size()) != 0)
        return tile_table_status::bad_header;
    if ((data.size() - tile_table_header_size) % tile_table_ref_size != 0)
        return tile_table_status::partial_reference;

    const uint8_t *name = data.data() + tile_table_magic.size();
    // A name that fills its field has no terminating zero, so the field size must bound the scan
    // as well.
    size_t name_len = 0;
    while (name_len < tile_table_name_size && name[name_len] != 0)
        name_len++;
    header.name.assign(reinterpret_cast<const char *>(name), name_len);
    header.width = read_le<uint16_t>(data.data() + 92);
    header.height = read_le<uint16_t>(data.data() + 94);

    for (size_t at = tile_table_header_size; at < data.size(); at += tile_table_ref_size) {
        const uint8_t *p = data.data() + at;
        refs.push_back({.tilenumber = read_le<int32_t>(p),
                        .substitution = read_le<uint64_t>(p + 4),
                        .image_index = read_le<uint32_t>(p + 12)});
    }
    return tile_table_status::ok;
}

std::string encode_tile_table(const tile_table_header &header, std::span<const tile> refs)
{
    std::string out(tile_table_magic);
    // Cutting and then zero-padding keeps width and height at the fixed offsets 92 and 94 that the
    // reader uses.
    std::string name = header.name.substr(0, tile_table_name_size);
    name.resize(tile_table_name_size, '\0');
    out += name;
    append_le(out, header.width);
    append_le(out, header.height);
    for (const tile &t : refs) {
        append_le(out, t.tilenumber);
        append_le(out, t.substitution);
        append_le(out, t.image_index);
    }
    return out;
}
