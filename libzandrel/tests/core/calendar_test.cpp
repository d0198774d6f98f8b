// The calendar on a fixed game clock: dates, times of day, moon phase, the out-of-game date
// number, and independence from the machine's own time zone.

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "calendar.h"
#include "checkpoint.h"
#include "core_fixture.h"
#include "frozen_clock.h"

namespace {

constexpr microseconds us(int64_t seconds) { return seconds * 1000000; }
// 2018-04-07 10:23:46 UTC, a Saturday.
constexpr int64_t april_7_2018 = 1523096626;
constexpr int64_t day = 86400, hour = 3600, minute = 60;

class Calendar : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        // A zone far from UTC: any use of the local zone would shift every answer below.
        const char *old = std::getenv("TZ");
        saved_tz_ = old ? old : "";
        had_tz_ = old != nullptr;
        setenv("TZ", "XYZ-11", 1);
        tzset();
    }
    void TearDown() override
    {
        if (had_tz_)
            setenv("TZ", saved_tz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        core_fixture::TearDown();
    }

private:
    std::string saved_tz_;
    bool had_tz_ = false;
};

TEST_F(Calendar, GameClockBreaksDownAsUtc)
{
    flags.turntime = us(april_7_2018);
    EXPECT_EQ(getyear(), 2018);
    EXPECT_EQ(getmonth(), 4);
    EXPECT_EQ(getmday(), 7);
    EXPECT_EQ(getwday(), 6);
    EXPECT_FALSE(night());
    EXPECT_FALSE(midnight());
}

TEST_F(Calendar, NightAndMidnightByTheHour)
{
    struct hour_case {
        int64_t since_midnight;
        bool night, midnight;
    };
    const hour_case cases[] = {
        {0, true, true},
        {59 * minute + 59, true, true},
        {1 * hour, true, false},
        {5 * hour + 59 * minute, true, false},
        {6 * hour, false, false},
        {21 * hour + 59 * minute, false, false},
        {22 * hour, true, false},
        {23 * hour + 59 * minute, true, false},
    };
    const int64_t midnight_april_7 = april_7_2018 - (10 * hour + 23 * minute + 46);
    for (const hour_case &c : cases) {
        SCOPED_TRACE(c.since_midnight);
        flags.turntime = us(midnight_april_7 + c.since_midnight);
        EXPECT_EQ(night(), c.night);
        EXPECT_EQ(midnight(), c.midnight);
    }
}

TEST_F(Calendar, ShiftedClockGivesTheZonesNewYear)
{
    // 2017-12-31 23:00 UTC; in a zone two hours east the game clock reads 01:00 on 1 January.
    const int64_t utc = 1514761200;
    flags.timezone = 2 * hour;
    flags.turntime = us(utc + flags.timezone);
    EXPECT_EQ(getyear(), 2018);
    EXPECT_EQ(getmonth(), 1);
    EXPECT_EQ(getmday(), 1);
    EXPECT_TRUE(night());
    EXPECT_FALSE(midnight());
}

TEST_F(Calendar, TimeLineClockIsShiftedByTheZoneOption)
{
    const wall_clock_date date(april_7_2018);
    flags.timezone = -5 * hour;
    EXPECT_EQ(utc_time(), us(april_7_2018));
    EXPECT_EQ(time_for_time_line(), us(april_7_2018 - 5 * hour));
}

TEST_F(Calendar, DateNumbers)
{
    EXPECT_EQ(yyyymmdd(us(april_7_2018)), 20180407);
    // 1969 counts as a two-digit year of this century.
    EXPECT_EQ(yyyymmdd(us(-1)), 20691231);
    EXPECT_EQ(yyyymmdd(us(day)), 19700102);
    EXPECT_EQ(yyyymmdd(us(4102444800)), 21000101);
    // Truncation toward zero: half a second before 1970 is still 1 January 1970.
    EXPECT_EQ(yyyymmdd(-500000), 19700101);
}

TEST_F(Calendar, DateZeroIsFatal)
{
    const int status = run_checkpointed(
        [] {
            yyyymmdd(0);
            return -1;
        },
        [](int s) { return s; });
    EXPECT_NE(status, -1);
    EXPECT_THAT(trouble_log(), ::testing::HasSubstr("Attempted to log in-game time as out-of-game time"));
}

TEST_F(Calendar, MoonPhaseFollowsTheLunarMonth)
{
    struct moon_case {
        int64_t when;  // midday UTC
        int phase;
    };
    const moon_case cases[] = {
        {1516190400, 0},  // 2018-01-17, new moon
        {1514894400, 4},  // 2018-01-02, full moon
        {1517400000, 4},  // 2018-01-31, full moon
        {1523102400, 6},  // 2018-04-07, a day before the last quarter
    };
    for (const moon_case &c : cases) {
        SCOPED_TRACE(c.when);
        flags.turntime = us(c.when);
        EXPECT_EQ(phase_of_the_moon(), c.phase);
    }
}

TEST_F(Calendar, FridayThirteenth)
{
    flags.turntime = us(april_7_2018 + 6 * day);  // Friday, 13 April 2018
    EXPECT_TRUE(friday_13th());
    flags.turntime = us(april_7_2018 + 5 * day);
    EXPECT_FALSE(friday_13th());
    flags.turntime = us(april_7_2018 + 13 * day);  // Friday the 20th
    EXPECT_FALSE(friday_13th());
}

}  // namespace
