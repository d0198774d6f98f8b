// Integer arithmetic: rounding division, square root, fixed-point logarithm, bit
// counts, primes and map distances. The exact results are relied on by game rules.

#include "mathutil.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace {

// Below this, squaring an int64_t cannot overflow.
constexpr int64_t ilog2_square_limit = 3037000499;
constexpr int64_t ilog2_scale = 1024;

int64_t abs64(int64_t v) { return v < 0 ? -v : v; }

} // namespace

int sgn(int n) { return (n > 0) - (n < 0); }

int rounddiv(long x, int y)
{
    constexpr long int_max = std::numeric_limits<int>::max();
    constexpr long int_min = std::numeric_limits<int>::min();
    if (y == 0)
        return x >= 0 ? static_cast<int>(int_max) : static_cast<int>(int_min);
    // Every quotient of the smallest long lies beyond the int range; this also keeps
    // the division by -1 defined.
    if (x == std::numeric_limits<long>::min())
        return y < 0 ? static_cast<int>(int_max) : static_cast<int>(int_min);
    long quotient = x / y;
    long remainder = x % y;
    if (2 * abs64(remainder) >= abs64(y))
        quotient += ((x < 0) == (y < 0)) ? 1 : -1;
    return static_cast<int>(std::clamp(quotient, int_min, int_max));
}

int64_t isqrt(int64_t val)
{
    if (val < 0)
        return std::numeric_limits<int32_t>::min();
    if (val == 0)
        return 0;
    int64_t r = 1;
    int64_t last_diff = std::numeric_limits<int64_t>::max();
    for (;;) {
        int64_t q = val / r;
        int64_t diff = abs64(r - q);
        // r + q can exceed int64_t for huge val; both are non-negative, so unsigned fits.
        auto next = static_cast<int64_t>((static_cast<uint64_t>(r) + static_cast<uint64_t>(q)) / 2);
        if (diff >= last_diff)
            return next;
        last_diff = diff;
        r = next;
    }
}

int64_t ilog2(int64_t val)
{
    if (val <= 0)
        return -ilog2_scale;
    int64_t rv = 0;
    int64_t scale = ilog2_scale;
    while (val > 1) {
        while (val < ilog2_square_limit && scale != 1 && (val & 1)) {
            val *= val;
            scale /= 2;
        }
        val >>= 1;
        rv += scale;
    }
    return rv;
}

int popcount(uint64_t bits) { return std::popcount(bits); }

int nextprime(int n)
{
    for (int candidate = n;;) {
        // Past the top the candidate wraps to the most negative value, which is returned.
        if (candidate == std::numeric_limits<int>::max())
            return std::numeric_limits<int>::min();
        ++candidate;
        if (candidate <= 0 || isqrt(candidate) < 2)
            return candidate;
        if (candidate % 2 == 0)
            continue;
        int64_t limit = isqrt(candidate);
        bool has_divisor = false;
        for (int64_t d = 3; d <= limit && !has_divisor; ++d)
            has_divisor = candidate % d == 0;
        if (!has_divisor)
            return candidate;
    }
}

int distmin(int x0, int y0, int x1, int y1)
{
    int dx = abs(x0 - x1);
    int dy = abs(y0 - y1);
    return dx > dy ? dx : dy;
}

int dist2(int x0, int y0, int x1, int y1)
{
    int dx = x0 - x1;
    int dy = y0 - y1;
    return dx * dx + dy * dy;
}

bool online2(int x0, int y0, int x1, int y1)
{
    int dx = x0 - x1;
    int dy = y0 - y1;
    return dx == 0 || dy == 0 || dx == dy || dx == -dy;
}
