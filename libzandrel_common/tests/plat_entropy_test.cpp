#include "plat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

TEST(PlatEntropy, DrawsAreFilledAndDiffer)
{
    std::array<unsigned char, 12> first{}, second{};
    ASSERT_TRUE(plat_entropy(first.data(), first.size()));
    ASSERT_TRUE(plat_entropy(second.data(), second.size()));
    // 96 random bits: equal draws, or a draw left all zero, mean nothing was read.
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](unsigned char b) { return b != 0; }));
}

TEST(PlatEntropy, LargeRequestsAreFilledToTheEnd)
{
    // Past the 256 bytes that one getrandom call is sure to return.
    std::vector<unsigned char> buf(1 << 20, 0);
    ASSERT_TRUE(plat_entropy(buf.data(), buf.size()));
    auto tail = buf.end() - 64;
    EXPECT_TRUE(std::any_of(tail, buf.end(), [](unsigned char b) { return b != 0; }));
}

} // namespace
