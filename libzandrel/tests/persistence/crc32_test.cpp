// The CRC-32 that ends every diff: the standard check value, and zlib's value for lengths on
// both sides of each step of the folding (below its minimum, whole blocks of 64 and 16 bytes
// and every tail), from aligned and unaligned starts.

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

}  // namespace
