// The CRC-32 that ends every diff: the standard check value, and zlib's value for lengths on
// both sides of each step of the folding (below its minimum, whole blocks of 64 and 16 bytes
// and every tail), from aligned and unaligned starts; and joining two checksums by a length
// worked out beforehand.

#include "crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <zlib.h>

namespace {

TEST(Crc32, StandardCheckValue)
{
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc32_of(digits, sizeof digits), 0xCBF43926u);
    EXPECT_EQ(crc32_of(digits, 0), 0u);
}

TEST(Crc32, MatchesZlibForEveryLengthAndStart)
{
    std::vector<uint8_t> bytes(1100);
    uint32_t state = 12345;
    for (uint8_t &b : bytes) {
        state = state * 1103515245u + 12345u;
        b = uint8_t(state >> 16);
    }
    for (size_t start = 0; start < 3; start++)
        for (size_t len = 0; start + len <= bytes.size(); len++) {
            const uint8_t *at = bytes.data() + start;
            ASSERT_EQ(crc32_of(at, len), uint32_t(crc32(0, at, uInt(len))))
                << "start " << start << ", " << len << " bytes";
        }
}

TEST(Crc32, JoiningByAnOperatorIsJoiningByLength)
{
    const uint32_t first = 0x12345678u, second = 0x9abcdef0u;
    for (size_t len : {size_t{0}, size_t{1}, size_t{3}, size_t{64}, size_t{1000}, size_t{20480}}) {
        SCOPED_TRACE(len);
        EXPECT_EQ(crc32_joined_by(first, second, crc32_join_operator(len)),
                  crc32_joined(first, second, len));
    }
}

}  // namespace
