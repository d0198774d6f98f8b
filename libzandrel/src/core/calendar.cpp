// The calendar: the current time and the breakdown of the game clock into dates, times of
// day and the moon phase. Breakdowns always use UTC rules: the game clock already carries
// the configured time-zone offset, so the machine's local zone never enters.
#include "calendar.h"

#include <ctime>

#include "checkpoint.h"
#include "gamestate.h"
#include "plat.h"

namespace {

constexpr microseconds us_per_second = 1000000;

int64_t whole_seconds_now() { return plat_realtime_us() / us_per_second; }

// The UTC breakdown of a time; the Unix epoch for a time the C library cannot break down,
// so that callers always get a valid date.
struct tm breakdown(microseconds when)
{
    const time_t seconds = static_cast<time_t>(when / us_per_second);  // truncates toward 0
    struct tm result = {};
    if (!gmtime_r(&seconds, &result)) {
        const time_t epoch = 0;
        gmtime_r(&epoch, &result);
    }
    return result;
}

struct tm game_clock() { return breakdown(flags.turntime); }

}  // namespace

microseconds utc_time() { return whole_seconds_now() * us_per_second; }

microseconds time_for_time_line() { return (whole_seconds_now() + flags.timezone) * us_per_second; }

int getyear() { return game_clock().tm_year + 1900; }

int getmonth() { return game_clock().tm_mon + 1; }

int getmday() { return game_clock().tm_mday; }

int getwday() { return game_clock().tm_wday; }

int32_t yyyymmdd(microseconds date)
{
    if (date == 0)
        panic("Attempted to log in-game time as out-of-game time");
    const struct tm t = breakdown(date);
    // Years since 1900 of 69 or fewer are read as two-digit years of this century.
    const int year = t.tm_year + (t.tm_year <= 69 ? 2000 : 1900);
    return year * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

int phase_of_the_moon()
{
    const struct tm t = game_clock();
    const int golden = t.tm_year % 19 + 1;
    int epact = (11 * golden + 18) % 30;
    if ((epact == 25 && golden > 11) || epact == 24)
        epact++;
    return ((((t.tm_yday + epact) * 6) + 11) % 177) / 22 & 7;
}

bool friday_13th()
{
    const struct tm t = game_clock();
    return t.tm_wday == 5 && t.tm_mday == 13;
}

bool night()
{
    const int hour = game_clock().tm_hour;
    return hour < 6 || hour > 21;
}

bool midnight() { return game_clock().tm_hour == 0; }
