// Short timer texts of two parts ("1 d 2 h", "59 min 59 s") with the unit words taken from the
// localization on every call, and conversion between Unix times and dates. Static; main thread
// (the unit words are shared).
#pragma once

#include <cstdint>
#include <string>

#include "src/core/date_time.h"

class Clock {
public:
    static constexpr std::int64_t MINUTE_SECONDS = 60;
    static constexpr std::int64_t HOUR_SECONDS = 3600;
    static constexpr std::int64_t DAY_SECONDS = 86'400;
    static constexpr std::int64_t MONTH_SECONDS = 2'592'000;
    static constexpr std::int64_t YEAR_SECONDS = 31'536'000;

    static std::string daysTitle;
    static std::string hoursTitle;
    static std::string minutesTitle;
    static std::string secondsTitle;

    // `trimmedResult` puts a blank between number and unit and drops a second part of 0.
    static std::string GetTimerString(std::int64_t seconds, bool trimmedResult);
    static DateTime UnixTimeStampToDateTime(double unixTimeStamp);
    // Whole seconds, rounded down; a date not marked UTC is taken as local time.
    static double DateTimeToUnixTimeStamp(const DateTime& dateTime);
};
