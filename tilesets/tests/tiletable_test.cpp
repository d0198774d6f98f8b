// The binary tile table's byte layout and its checks on damaged data.
#include "tiletable.h"

#include <gtest/gtest.h>

namespace {

// Views the string's bytes without copying, so the string must outlive the span. The length is
// explicit, which keeps zero bytes in the data.
std::span<const uint8_t> bytes(const std::string &s)
{
    return {reinterpret_cast<const uint8_t *>(s.data()), s.size()};
}

TEST(Tiletable, EncodesLittleEndianFieldsAtFixedOffsets)
{
    tile_table_header header{.name = "abc", .width = 0x1234, .height = 0x0010};
    tile refs[] = {{.tilenumber = -2, .substitution = 0x0102030405060708ull,
                    .image_index = 0xA2000000u}};
    std::string out = encode_tile_table(header, refs);
    // A header of 96 bytes (12 magic, 80 name, 2 width, 2 height) plus one 16-byte reference:
    // number at 96, substitution at 100, image index at 108.
    ASSERT_EQ(out.size(), 112u);
    // The lengths are passed because a string built from the bare literal would stop at the first
    // zero byte.
    EXPECT_EQ(out.substr(0, 12), std::string("ZD4TILESET\0\0", 12));
    EXPECT_EQ(out.substr(12, 4), std::string("abc\0", 4));
    EXPECT_EQ(static_cast<uint8_t>(out[92]), 0x34);
    EXPECT_EQ(static_cast<uint8_t>(out[93]), 0x12);
    // -2 in two's complement, lowest byte first.
    EXPECT_EQ(out.substr(96, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(static_cast<uint8_t>(out[100]), 0x08);
    EXPECT_EQ(static_cast<uint8_t>(out[107]), 0x01);
    EXPECT_EQ(out.substr(108, 4), std::string("\0\0\0\xA2", 4));

    tile_table_header back;
    std::vector<tile> read;
    ASSERT_EQ(read_tile_table(bytes(out), back, read), tile_table_status::ok);
    EXPECT_EQ(back.name, "abc");
    EXPECT_EQ(back.width, 0x1234);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].tilenumber, -2);
    EXPECT_EQ(read[0].substitution, refs[0].substitution);
    EXPECT_EQ(read[0].image_index, refs[0].image_index);
}

TEST(Tiletable, EightyCharacterNameHasNoTerminator)
{
    std::string name(80, 'n');
    std::string out = encode_tile_table({.name = name, .width = 0, .height = 0}, {});
    ASSERT_EQ(out.size(), 96u);
    // The name fills bytes 12 to 91 completely, so a reader must stop at 80 characters and not
    // look for a zero byte; the width follows directly.
    EXPECT_EQ(out[91], 'n');
    tile_table_header back;
    std::vector<tile> read;
    ASSERT_EQ(read_tile_table(bytes(out), back, read), tile_table_status::ok);
    EXPECT_EQ(back.name, name);
    EXPECT_TRUE(read.empty());
}

TEST(Tiletable, RefusesDamagedTablesWithoutReadingPastThem)
{
    // Two references make 96 + 32 = 128 bytes. Cutting one byte leaves a whole reference and 15
    // bytes of the next, and even the whole one must not be handed out.
    std::string good = encode_tile_table({.name = "x", .width = 0, .height = 0},
                                         std::vector<tile>(2, tile{1, 0, 2}));
    std::string bad_magic = good;
    bad_magic[3] = 'X';
    struct damaged {
        std::string data;
        tile_table_status status;
    } cases[] = {
        {good.substr(0, 95), tile_table_status::too_short},
        {bad_magic, tile_table_status::bad_header},
        {good.substr(0, good.size() - 1), tile_table_status::partial_reference},
    };
    for (const auto &c : cases) {
        // Fresh outputs for each case, so the emptiness check below concerns this call alone.
        tile_table_header header;
        std::vector<tile> refs;
        EXPECT_EQ(read_tile_table(bytes(c.data), header, refs), c.status);
        EXPECT_TRUE(refs.empty());
    }
}

} // namespace
