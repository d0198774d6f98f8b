#pragma once
// Integer arithmetic and map distances shared by the engine and the tools. Widths are
// fixed because results feed saves and replays.

#include <cstdint>

int sgn(int n);
// x / y rounded to nearest, halves away from zero. A divisor of 0 gives INT_MAX for
// x >= 0 and INT_MIN for x < 0; a quotient beyond the int range is clamped.
int rounddiv(long x, int y);
// Newton's integer square root: the floor, except that k*k - 1 gives k (k >= 2).
// 0 gives 0, a negative value INT32_MIN.
int64_t isqrt(int64_t val);
// 1024 * log2(val), never above the exact value; -1024 for val <= 0.
int64_t ilog2(int64_t val);
int popcount(uint64_t bits);
// The smallest prime above n (1 for n = 0, and n + 1 itself when that is 0 or less).
int nextprime(int n);

// King's moves between two squares.
int distmin(int x0, int y0, int x1, int y1);
// Squared straight-line distance.
int dist2(int x0, int y0, int x1, int y1);
// The squares share a row, a column or a diagonal.
bool online2(int x0, int y0, int x1, int y1);
