// The realtime clock of the soak's process, frozen at the date of the game it plays.
//
// The engine is a shared library that reads the clock through the C library's
// clock_gettime; a definition in the program comes first in the dynamic lookup, so this one
// answers every such call of the process.

#include "frozen_clock.h"

#include <ctime>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

int64_t frozen_seconds = 0;

}  // namespace

void freeze_wall_clock(int64_t seconds) { frozen_seconds = seconds; }

extern "C" int clock_gettime(clockid_t clock, struct timespec *now)
{
    if (clock == CLOCK_REALTIME) {
        now->tv_sec = static_cast<time_t>(frozen_seconds);
        now->tv_nsec = 0;
        return 0;
    }
    // The time limits of the games and everything else keep the kernel's clocks.
    return static_cast<int>(syscall(SYS_clock_gettime, clock, now));
}
