// Clock readings in microseconds and a sleep that signals cannot cut short.
#include "plat.h"

#include <cerrno>
#include <ctime>

namespace {

int64_t read_clock_us(clockid_t clock)
{
    struct timespec now;
    // Both clocks always exist on Linux, so the call cannot fail here.
    clock_gettime(clock, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

} // namespace

int64_t plat_monotonic_us() { return read_clock_us(CLOCK_MONOTONIC); }

int64_t plat_realtime_us() { return read_clock_us(CLOCK_REALTIME); }

void plat_sleep_us(int64_t us)
{
    if (us <= 0)
        return;
    // An absolute deadline: a signal handled meanwhile resumes the same sleep, not a new one.
    struct timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += static_cast<time_t>(us / 1000000);
    deadline.tv_nsec += static_cast<long>(us % 1000000) * 1000;
    if (deadline.tv_nsec >= 1000000000) {
        deadline.tv_sec++;
        deadline.tv_nsec -= 1000000000;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}
