/*
 * Splits a duration into days, hours, minutes and seconds and prints two neighbouring units,
 * chosen by its size. The unit words sit in shared statics that each call overwrites before use.
 * The date conversions translate between Unix seconds and the milliseconds that `DateTime` counts.
 */
#include "src/core/clock.h"

#include <cmath>

#include "src/core/number_text.h"
#include "src/core/text_lookup.h"

std::string Clock::daysTitle;
std::string Clock::hoursTitle;
std::string Clock::minutesTitle;
std::string Clock::secondsTitle;

std::string Clock::GetTimerString(std::int64_t seconds, bool trimmedResult) {
    daysTitle = TextLookup::GetText("TimeDays");
    hoursTitle = TextLookup::GetText("TimeHours");
    minutesTitle = TextLookup::GetText("TimeMinutes");
    secondsTitle = TextLookup::GetText("TimeSeconds");
    const char* separator = trimmedResult ? " " : "";

    // Each remainder feeds the next division: 93,784 seconds are 1 day with 7,384 left, then 2
    // hours with 184 left, then 3 minutes and 4 seconds. Only the days and hours of these are
    // printed.
    const std::int64_t days = seconds / DAY_SECONDS;
    const std::int64_t r = seconds % DAY_SECONDS;
    const std::int64_t hours = r / HOUR_SECONDS;
    const std::int64_t r2 = r % HOUR_SECONDS;
    const std::int64_t minutes = r2 / MINUTE_SECONDS;
    const std::int64_t secs = r2 % MINUTE_SECONDS;

    auto part = [separator](std::int64_t number, const std::string& title) {
        return std::to_string(number) + separator + title;
    };
    // Minutes and seconds are the default pair and also serve below a minute: 45 seconds print as
    // 0 minutes and 45 seconds.
    std::int64_t first = minutes, second = secs;
    const std::string* firstTitle = &minutesTitle;
    const std::string* secondTitle = &secondsTitle;
    if (seconds >= DAY_SECONDS) {
        first = days, second = hours, firstTitle = &daysTitle, secondTitle = &hoursTitle;
    } else if (r >= HOUR_SECONDS) {
        first = hours, second = minutes, firstTitle = &hoursTitle, secondTitle = &minutesTitle;
    }
    // Dropping a zero second part leaves the joining blank at the end, which `Trim` then takes
    // off.
    const std::string secondPart = trimmedResult && second == 0 ? std::string() : part(second, *secondTitle);
    return std::string(NumberText::Trim(part(first, *firstTitle) + " " + secondPart));
}

DateTime Clock::UnixTimeStampToDateTime(double unixTimeStamp) {
    // Rounding to the nearest millisecond, not cutting, keeps the value when the product lands
    // just below a whole number.
    return {static_cast<std::int64_t>(std::llround(unixTimeStamp * 1000.0)), DateTimeKind::Utc};
}

double Clock::DateTimeToUnixTimeStamp(const DateTime& dateTime) {
    // `floor` goes to the earlier second before 1970 too: -1,500 ms gives -2, where a cast would
    // give -1.
    return std::floor(static_cast<double>(dateTime.ToUniversalTime().milliseconds) / 1000.0);
}
