// The frozen wall clock in a test program and in a program a test starts in a terminal.
#include "frozen_clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "terminal.h"

namespace {

int64_t realtime_seconds()
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

TEST(FrozenClock, AChosenDateHoldsWhileItLivesAndTheOrdinaryDateAfter)
{
    EXPECT_EQ(realtime_seconds(), ordinary_test_date);
    {
        const wall_clock_date friday_13th(1794578400);  // 2026-11-13 14:00 UTC
        EXPECT_EQ(realtime_seconds(), 1794578400);
    }
    EXPECT_EQ(realtime_seconds(), ordinary_test_date);
}

TEST(FrozenClock, AProgramStartedInATerminalReadsTheOrdinaryDate)
{
    terminal_session t(24, 80, {CLOCK_PROBE}, {});
    EXPECT_TRUE(t.wait_for("clock " + std::to_string(ordinary_test_date))) << t.screen();
    EXPECT_EQ(t.wait_exit(), 0);
}

}  // namespace
