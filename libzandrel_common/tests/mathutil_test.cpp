/*
 * Fixes the results of the integer maths helpers with tables of inputs and expected outputs,
 * including zero, negative and extreme values. One test instead compares ilog2 with the
 * floating-point logarithm over a range of inputs. Several expected values are conventions of
 * these functions and not plain mathematics, so changing a helper's rounding or limits shows up
 * here.
 */
#include "mathutil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

// 7 / -2 is -3.5 and gives -4. A zero divisor gives INT_MAX, or INT_MIN for a negative x, and
// quotients outside int are clamped: 5000000000 / 2 gives INT_MAX.
TEST(Mathutil, RounddivRoundsHalvesAwayFromZero)
{
    struct div_case {
        long x;
        int y, out;
    };
    constexpr div_case cases[] = {
        {5, 2, 3},
        {-5, 2, -3},
        {7, -2, -4},
        {-7, -2, 4},
        {4, 3, 1},
        {-4, 3, -1},
        {0, 5, 0},
        {1, 0, INT_MAX},
        {0, 0, INT_MAX},
        {-1, 0, INT_MIN},
        {INT_MIN, -1, INT_MAX},
        {INT_MAX, 2, 1073741824},
        {INT_MIN, 2, INT_MIN / 2},
        {5000000000L, 2, INT_MAX},
        {-5000000000L, 2, INT_MIN},
        {5000000001L, 5, 1000000000},
        {LONG_MIN, -1, INT_MAX},
        {LONG_MIN, INT_MIN, INT_MAX},
        {LONG_MIN, INT_MAX, INT_MIN},
    };
    for (const div_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " / " << c.y);
        EXPECT_EQ(rounddiv(c.x, c.y), c.out);
    }
}

// The result is not always rounded down: 15 gives 4 and 24 gives 5, yet 23 gives 4. A negative
// input gives INT32_MIN.
TEST(Mathutil, IsqrtKeepsItsNewtonQuirk)
{
    struct root_case {
        int64_t in, out;
    };
    constexpr root_case cases[] = {
        {0, 0},
        {1, 1},
        {2, 1},
        {3, 2},
        {4, 2},
        {5, 2},
        {8, 3},
        {9, 3},
        {15, 4},
        {23, 4},
        {24, 5},
        {99, 10},
        {100, 10},
        {-5, INT32_MIN},
        {1000000000000000000, 1000000000},
        {INT64_MAX, 3037000499},
    };
    for (const root_case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(isqrt(c.in), c.out);
    }
}

// Results are in units of 1/1024: log2(10) is about 3.3219, times 1024 is 3401.65, cut to 3401.
// Zero and negative inputs give -1024.
TEST(Mathutil, Ilog2MatchesKnownValues)
{
    struct log_case {
        int64_t in, out;
    };
    constexpr log_case cases[] = {
        {1, 0},     {2, 1024},     {8, 3072},  {3, 1623},   {5, 2377},
        {10, 3401}, {1000, 10204}, {0, -1024}, {-7, -1024}, {int64_t{1} << 62, 62 * 1024}};
    for (const log_case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ilog2(c.in), c.out);
    }
}

TEST(Mathutil, Ilog2StaysWithinOneUnitBelowTheExactValue)
{
    for (int64_t v = 1; v < 5000; v += 7) {
        SCOPED_TRACE(v);
        double exact = 1024.0 * std::log2(static_cast<double>(v));
        // The small allowance absorbs floating-point error where the logarithm is whole, as at 8
        // or 64.
        EXPECT_LE(static_cast<double>(ilog2(v)), exact + 1e-9);
        EXPECT_GT(static_cast<double>(ilog2(v)), exact - 1.0);
    }
}

TEST(Mathutil, PopcountAndSign)
{
    EXPECT_EQ(popcount(0), 0);
    EXPECT_EQ(popcount(0x8000000000000001ULL), 2);
    EXPECT_EQ(popcount(~0ULL), 64);
    EXPECT_EQ(sgn(-9), -1);
    EXPECT_EQ(sgn(0), 0);
    EXPECT_EQ(sgn(INT_MAX), 1);
}

// The result is above the input even when that is prime: 7 gives 11. The table also fixes the
// edges: 0 gives 1, -5 gives -4 and INT_MAX gives INT_MIN.
TEST(Mathutil, NextprimeFindsTheNextPrime)
{
    struct prime_case {
        int in, out;
    };
    constexpr prime_case cases[] = {{7, 11},      {13, 17},          {1, 2},   {0, 1},
                                    {2, 3},       {-5, -4},          {23, 29}, {100, 101},
                                    {7919, 7927}, {INT_MAX, INT_MIN}};
    for (const prime_case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(nextprime(c.in), c.out);
    }
}

TEST(Mathutil, MapDistances)
{
    // distmin takes the larger of the two offsets, 5 from 3 and 5; dist2 stays squared, 9 + 16 =
    // 25.
    EXPECT_EQ(distmin(0, 0, 3, -5), 5);
    EXPECT_EQ(dist2(0, 0, 3, -4), 25);
    EXPECT_TRUE(online2(1, 1, 4, 4));
    EXPECT_TRUE(online2(1, 4, 4, 1));
    EXPECT_TRUE(online2(2, 2, 2, 2));
    EXPECT_TRUE(online2(0, 3, 9, 3));
    EXPECT_FALSE(online2(0, 0, 1, 2));
}
