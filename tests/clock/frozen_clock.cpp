// The realtime clock of a test process, frozen at a date the test chooses.
//
// The engine is a shared library that reads the clock through the C library's
// clock_gettime; a definition in the program comes first in the dynamic lookup, so this one
// answers every such call of the process. Preloaded into a program a test starts, the same
// unit comes before the C library and freezes that program's clock at the ordinary date.

#include "frozen_clock.h"

#include <ctime>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

int64_t frozen_seconds = ordinary_test_date;

}  // namespace

void freeze_wall_clock(int64_t seconds) { frozen_seconds = seconds; }

extern "C" int clock_gettime(clockid_t clock, struct timespec *now)
{
    if (clock == CLOCK_REALTIME) {
        now->tv_sec = static_cast<time_t>(frozen_seconds);
        now->tv_nsec = 0;
        return 0;
    }
    // Time limits, sleeps and everything else keep the kernel's clocks.
    return static_cast<int>(syscall(SYS_clock_gettime, clock, now));
}
