#pragma once
// The calendar: the current time, the date and time of day of the game clock (flags.turntime,
// real time shifted by the time-zone option, so it is broken down as if it were UTC and the
// machine's own zone never matters) and the moon phase and dates that game events depend on.

#include <cstdint>

#include "flag.h"

// The current time in whole seconds, as microseconds since 1970 (UTC).
microseconds utc_time();
// The current time in whole seconds shifted by flags.timezone: the value the game log's time
// lines compare with the game clock.
microseconds time_for_time_line();

// The game clock's year (such as 2018), month (1 to 12), day of the month (1 to 31) and day
// of the week (0 Sunday to 6 Saturday).
int getyear();
int getmonth();
int getmday();
int getwday();

// year * 10000 + month * 100 + day of an out-of-game time; two-digit years up to 69 count
// from 2000. A date of 0 is a fatal error: it is the unset game clock, not a time.
int32_t yyyymmdd(microseconds date);

// 0 (new moon) to 7 from the game clock; 4 is full moon.
int phase_of_the_moon();
// Whether the game clock is on a Friday the 13th.
bool friday_13th();
// Whether the game clock's hour is 22 to 5.
bool night();
// Whether the game clock's hour is 0.
bool midnight();
