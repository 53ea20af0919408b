#include "src/startup/localizer.h"

#include <gtest/gtest.h>

#include "src/core/clock.h"
#include "tests/testing/log_capture.h"

namespace {

TEST(LocalizerTest, TextsWithParametersAndMissingKeys) {
    kr_test::LogCapture log;
    EXPECT_FALSE(Localizer::Loaded());
    Localizer::Load({{"Hello", "Hi {0}, {1}!"}, {"Brace", "{2}"}});
    EXPECT_TRUE(Localizer::Loaded());
    EXPECT_TRUE(Localizer::ContainsKey("Hello"));
    const std::string params[] = {"Ann", "go"};
    EXPECT_EQ(Localizer::GetText("Hello", params), "Hi Ann, go!");
    EXPECT_EQ(Localizer::GetText("Brace", params), "{2}");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "does not format"));
    EXPECT_EQ(Localizer::GetText("Nope"), "Nope");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Localizer: no text for the key 'Nope'"));
}

TEST(LocalizerTest, ClockUnitWordsComeFromTheTable) {
    Localizer::Load({{"TimeDays", "d"}, {"TimeHours", "h"}, {"TimeMinutes", "min"}, {"TimeSeconds", "s"}});
    EXPECT_EQ(Clock::GetTimerString(93784, true), "1 d 2 h");
    Localizer::Load({{"TimeDays", "дн"}, {"TimeHours", "ч"}, {"TimeMinutes", "мин"}, {"TimeSeconds", "с"}});
    EXPECT_EQ(Clock::GetTimerString(93784, false), "1дн 2ч");
}

}  // namespace
