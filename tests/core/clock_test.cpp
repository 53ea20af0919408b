/*
 * Tests the timer text and the Unix time conversions of `Clock`. Unit words come from a lookup
 * installed in a global link, so each test that installs one removes it before it ends.
 */
#include "src/core/clock.h"

#include <map>

#include <gtest/gtest.h>

#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"

namespace {

struct ShortWords : TextLookup {
    std::string Text(std::string_view key) const override {
        static const std::map<std::string_view, std::string> words = {
            {"TimeDays", "d"}, {"TimeHours", "h"}, {"TimeMinutes", "min"}, {"TimeSeconds", "s"}};
        // `at` throws for a key outside these four, so an unexpected key fails the test.
        return words.at(key);
    }
} g_shortWords;

TEST(ClockTest, TimerStrings) {
    UpwardLink<TextLookup>::Install(&g_shortWords);
    // Two neighbouring units are shown: 93,784 s is 1 d 2 h 3 min 4 s and gives "1 d 2 h".
    // Trimming drops a zero second unit but keeps a zero first one, as for 59. Negative times
    // divide toward zero: -75 gives -1 and -15.
    struct Case {
        std::int64_t seconds;
        bool trimmed;
        const char* text;
    } cases[] = {
        {93784, true, "1 d 2 h"},  {93784, false, "1d 2h"},       {7200, true, "2 h"},
        {7200, false, "2h 0min"},  {59, true, "0 min 59 s"},      {3599, true, "59 min 59 s"},
        {86399, true, "23 h 59 min"}, {-75, true, "-1 min -15 s"}, {86400, true, "1 d"},
    };
    for (const auto& c : cases) EXPECT_EQ(Clock::GetTimerString(c.seconds, c.trimmed), c.text) << c.seconds;
    UpwardLink<TextLookup>::Install(nullptr);
}

TEST(ClockTest, UnitWordsFollowTheLookupOnEveryCall) {
    // Without a lookup the keys themselves serve as the words.
    EXPECT_EQ(Clock::GetTimerString(61, true), "1 TimeMinutes 1 TimeSeconds");
    UpwardLink<TextLookup>::Install(&g_shortWords);
    EXPECT_EQ(Clock::GetTimerString(61, true), "1 min 1 s");
    EXPECT_EQ(Clock::minutesTitle, "min");
    UpwardLink<TextLookup>::Install(nullptr);
}

TEST(ClockTest, UnixDates) {
    EXPECT_EQ(Clock::UnixTimeStampToDateTime(0), DateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    // The 900 ms are cut off, not rounded up.
    EXPECT_EQ(Clock::DateTimeToUnixTimeStamp(DateTime::FromParts(1970, 1, 1, 0, 0, 1, 900, DateTimeKind::Utc)), 1.0);
    EXPECT_EQ(Clock::DateTimeToUnixTimeStamp(Clock::UnixTimeStampToDateTime(1700000000)), 1700000000.0);
}

}  // namespace
