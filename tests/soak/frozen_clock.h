#pragma once
// The soak's wall clock. The engine reads the time of day from the system's realtime clock;
// a soak game must read the same time whenever it is played again, so this process answers
// that clock from a setting of its own and leaves every other clock to the kernel.

#include <cstdint>

// From now on the realtime clock of this process reads `seconds` since the epoch.
void freeze_wall_clock(int64_t seconds);
