#pragma once
// The wall clock of the test programs. The engine dates a game, and the phase of the moon,
// Friday the 13th and the time of day in it, from the system's realtime clock; a test that
// makes a game must read the same date on every day it runs. A program linked with this unit
// answers that clock from a setting of its own and leaves every other clock to the kernel.

#include <cstdint>

// 2026-06-24 12:00 UTC, a Wednesday noon with the moon in its first quarter: no moon luck,
// no Friday the 13th, no night. The clock reads it until a test sets another date.
inline constexpr int64_t ordinary_test_date = 1782302400;

// From now on the realtime clock of this process reads `seconds` since the epoch.
void freeze_wall_clock(int64_t seconds);

// The clock frozen at another date while the object lives, and at the ordinary date again
// after it, for a test of a behaviour that depends on the date.
class wall_clock_date {
public:
    explicit wall_clock_date(int64_t seconds) { freeze_wall_clock(seconds); }
    ~wall_clock_date() { freeze_wall_clock(ordinary_test_date); }
    wall_clock_date(const wall_clock_date &) = delete;
    wall_clock_date &operator=(const wall_clock_date &) = delete;
};
