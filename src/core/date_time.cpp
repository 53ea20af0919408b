/*
 * Calendar arithmetic on a signed count of milliseconds since 1970, marked as UTC or local wall
 * time. The part getters read that count without looking at its kind, so convert first to get the
 * parts in another zone. The two kinds differ by the device's offset at the instant concerned, and
 * `UtcNow` takes its time from a replaceable clock.
 */
#include "src/core/date_time.h"

#include <chrono>
#include <ctime>

namespace {

using namespace std::chrono;

// An empty function means the system clock. As a function-local static it is constructed on first
// use, whatever the order in which other statics are initialised.
std::function<std::int64_t()>& UtcClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

// Plain division cuts toward zero, which is wrong before 1970: -1 ms divided by a day gives 0,
// while this gives -1, the day 31 December 1969.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

year_month_day Date(std::int64_t ms) { return year_month_day{sys_days{days{FloorDiv(ms, 86'400'000)}}}; }
// Stays within 0 to 86,399,999 for negative times too: -1 ms gives 86,399,999, or 23:59:59.999.
std::int64_t TimeOfDay(std::int64_t ms) { return ms - FloorDiv(ms, 86'400'000) * 86'400'000; }

// The device's offset from UTC, in seconds, at the UTC instant `utcSeconds`.
std::int64_t LocalOffset(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    // The month must be 1 to 12; a day past the month's end runs on, so 31 April becomes 1 May.
    const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
    // The LL factors keep the sums in 64 bits. 2 January 1970, 01:00 gives 86,400,000 + 3,600,000
    // = 90,000,000.
    const std::int64_t ms = date.time_since_epoch().count() * 86'400'000LL +
                            ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
    return {ms, kind};
}

DateTime DateTime::UtcNow() {
    if (UtcClock()) return {UtcClock()(), DateTimeKind::Utc};
    return {duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count(),
            DateTimeKind::Utc};
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// Passing an empty function brings the system clock back.
void DateTime::SetClock(std::function<std::int64_t()> utcMilliseconds) { UtcClock() = std::move(utcMilliseconds); }

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // Local wall time to UTC: guess with the offset at the wall time read as UTC, then correct once.
    const std::int64_t wallSeconds = FloorDiv(milliseconds, 1000);
    std::int64_t offset = LocalOffset(wallSeconds);
    // The second look-up matters near a clock change. Where UTC+1 becomes UTC+2 at 01:00 UTC, wall
    // time 01:30 first finds 7,200, then looks at 23:30 the day before and finds 3,600, giving
    // 00:30 UTC.
    offset = LocalOffset(wallSeconds - offset);
    return {milliseconds - offset * 1000, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    // The count is already UTC here, so one look-up is exact.
    return {milliseconds + LocalOffset(FloorDiv(milliseconds, 1000)) * 1000, DateTimeKind::Local};
}

int DateTime::Year() const { return static_cast<int>(Date(milliseconds).year()); }
// `std::chrono::month` converts explicitly only to unsigned, hence the two casts.
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date(milliseconds).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date(milliseconds).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(milliseconds) / 3'600'000); }
// The remainder drops whole hours: 3,661,001 ms into the day is minute 61, shown as 1.
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(milliseconds) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(milliseconds) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay(milliseconds) % 1000); }
