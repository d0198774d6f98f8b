/*
 * Checks the wall clock against time() and measures sleeps with the monotonic clock, which clock
 * changes do not move.
 */
#include "plat.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <thread>

#include <pthread.h>

namespace {

void ignore_signal(int) {}

TEST(PlatClock, RealtimeIsMicrosecondsSince1970)
{
    // time() drops the fraction of a second, so now may be almost 1000000 larger; the upper limit
    // leaves room for that.
    int64_t before = static_cast<int64_t>(time(nullptr)) * 1000000;
    int64_t now = plat_realtime_us();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 2000000);
}

TEST(PlatClock, SleepLastsItsTimeEvenWhenSignalsArrive)
{
    struct sigaction action {};
    struct sigaction old {};
    action.sa_handler = ignore_signal; // no SA_RESTART: the sleep is interrupted
    sigaction(SIGUSR2, &action, &old);
    int64_t slept = 0;
    std::thread sleeper([&] {
        int64_t start = plat_monotonic_us();
        plat_sleep_us(60000);
        slept = plat_monotonic_us() - start;
    });
    // The signals come after about 10, 20 and 30 ms, inside the 60 ms sleep. A sleep that ended at
    // the first one would measure about 10000.
    for (int i = 0; i < 3; i++) {
        plat_sleep_us(10000);
        pthread_kill(sleeper.native_handle(), SIGUSR2);
    }
    sleeper.join();
    sigaction(SIGUSR2, &old, nullptr);
    EXPECT_GE(slept, 60000);
    EXPECT_LT(slept, 2000000);
}

TEST(PlatClock, NonPositiveSleepReturnsAtOnce)
{
    int64_t start = plat_monotonic_us();
    plat_sleep_us(0);
    plat_sleep_us(-5000000);
    EXPECT_LT(plat_monotonic_us() - start, 100000);
}

} // namespace
