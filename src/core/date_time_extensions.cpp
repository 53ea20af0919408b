/*
 * Reads a date's own clock fields without converting its kind, so a UTC value is shown with its
 * UTC hour and day.
 */
#include "src/core/date_time_extensions.h"

#include <fmt/format.h>

#include "platform/engine/culture.h"

std::string DateTimeExtensions::GetTimeString(const DateTime& dateTime) {
    return fmt::format("{:02}:{:02}:{:02}", dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

std::string MissingExtensions::ToShortDateString(const DateTime& dateTime) {
    return engine::Culture::Current().FormatShortDate(dateTime.Year(), dateTime.Month(), dateTime.Day());
}
