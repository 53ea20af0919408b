// A calendar date and time to the millisecond with its kind (UTC, device-local or unspecified), and
// the device's wall clock. "Now" can be driven: tests (and tools) install their own UTC clock.
// A plain value; the clock setting belongs to the main thread.
#pragma once

#include <cstdint>
#include <functional>

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    // Milliseconds from 1970-01-01 00:00 on this value's own wall clock (UTC for Utc, local for Local).
    std::int64_t milliseconds = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UtcNow();
    static DateTime Now();
    // Replaces the device clock with `utcMilliseconds` (null restores the system clock).
    static void SetClock(std::function<std::int64_t()> utcMilliseconds);

    // A Local or Unspecified value is taken as device-local time; a UTC value stays as it is.
    DateTime ToUniversalTime() const;
    // A UTC or Unspecified value is taken as UTC; a Local value stays as it is.
    DateTime ToLocalTime() const;
    DateTime AddMilliseconds(std::int64_t amount) const { return {milliseconds + amount, kind}; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    bool operator==(const DateTime&) const = default;
};
