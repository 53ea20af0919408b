// Display forms of dates: the clock time of log lines and the short date of the current culture.
// Stateless; the thread's culture decides the short date.
#pragma once

#include <string>

#include "src/core/date_time.h"

struct DateTimeExtensions {
    // "09:05:07": 24-hour clock, two digits each, no fraction.
    static std::string GetTimeString(const DateTime& dateTime);
};

struct MissingExtensions {
    static std::string ToShortDateString(const DateTime& dateTime);
};
