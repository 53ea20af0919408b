/*
 * Checks loggers built directly on channel options, and then the ones that the installer binds in
 * a container. A logger follows the level in its channel's options, so tests set it there and
 * count the captured engine lines. Installing adds the channels that the stored list lacks and
 * binds a logger under each channel name, so tests that need a special list edit it before they
 * call Install.
 */
#include "src/core/loggers_installer.h"

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "src/core/date_time.h"
#include "src/core/logger_engine.h"
#include "src/core/logs_manager.h"
#include "tests/testing/log_capture.h"

namespace {

using KR::ILogger;
using KR::Logger::ChannelOptions;
using ChannelLevel = KR::Logger::LogLevel;
using engine::LogLevel::Error;
using engine::LogLevel::Warning;

class LoggersInstallerTest : public ::testing::Test {
protected:
    LoggersInstallerTest() {
        // Minute 5 and second 3 have one digit, so a line without padding to two digits would not
        // match.
        DateTime::SetClock([] { return DateTime::FromParts(2024, 3, 1, 9, 5, 3, 0, DateTimeKind::Utc).milliseconds; });
    }
    // The clock is set for the whole program, so it is taken back for the tests that follow.
    ~LoggersInstallerTest() override { DateTime::SetClock(nullptr); }

    void Install() { context.Install(installer); }
    std::shared_ptr<ILogger> Logger(const char* name) { return context.Resolve<ILogger>(name); }

    kr_test::LogCapture log;
    KR::DI::LoggersInstaller installer;
    // Members are destroyed in reverse order, so the context goes before the installer and the log
    // capture.
    di::Context context;
};

TEST_F(LoggersInstallerTest, LevelsFilterLinesAndTheAnswersAgree) {
    ChannelOptions channel("test", ChannelLevel::Warning, engine::Color::white(), false);
    KR::Logger::Engine::LoggerEngine logger(channel);
    struct Case {
        ChannelLevel level;
        bool verbose, log, warning, error;
    };
    // A level lets through its own lines and the more severe ones; Disable stops them all.
    const Case cases[] = {
        {ChannelLevel::Verbose, true, true, true, true},   {ChannelLevel::Log, false, true, true, true},
        {ChannelLevel::Warning, false, false, true, true}, {ChannelLevel::Error, false, false, false, true},
        {ChannelLevel::Disable, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The logger already exists, so it has to read the level from the channel on each call.
        channel.level.SetValue(c.level);
        log.Clear();
        logger.Verbose("v");
        logger.Log("l");
        logger.Warning("w {0}", 1);
        logger.Error("e");
        EXPECT_EQ(logger.IsVerboseEnabled(), c.verbose);
        EXPECT_EQ(logger.IsLogEnabled(), c.log);
        EXPECT_EQ(logger.IsWarningEnabled(), c.warning);
        EXPECT_EQ(logger.IsErrorEnabled(), c.error);
        // Verbose lines also arrive at the engine's Log level: the count is 2 at Verbose, 1 at Log
        // and 0 from Warning on.
        EXPECT_EQ(log.Count(engine::LogLevel::Log), int{c.verbose} + int{c.log});
        EXPECT_EQ(log.Count(Warning), int{c.warning});
        EXPECT_EQ(log.Count(Error), int{c.error});
    }
}

TEST_F(LoggersInstallerTest, LinesCarryTheLocalTimeOfDay) {
    ChannelOptions channel("test", ChannelLevel::Verbose, engine::Color::white(), false);
    KR::Logger::Engine::LoggerEngine logger(channel);
    // The clock is given in UTC but the line shows local time, so the expected parts come from the
    // same conversion and hold in any time zone.
    const DateTime local = DateTime::Now();
    logger.Warning("{0} of {1}", "part", 2);
    EXPECT_TRUE(log.Contains(Warning, fmt::format("<{0:02}:{1:02}:{2:02}> part of 2", local.Hour(), local.Minute(),
                                                  local.Second())));
}

TEST_F(LoggersInstallerTest, InstallingCompletesTheListAndBindsOneLoggerPerChannel) {
    // A stored list with its own http level and without buffs.
    installer.m_channels->clear();
    installer.m_channels->emplace_back("http", ChannelLevel::Log, engine::Color::black(), true);
    Install();
    auto manager = context.Resolve<KR::Logger::LogsManager>();
    // The manager works on the installer's own list and not on a copy.
    EXPECT_EQ(&manager->Channels(), installer.m_channels.get());
    // One stored channel and 16 added ones; http is not added a second time.
    EXPECT_EQ(manager->Channels().size(), 17u);
    // The stored level is kept; a newly added http channel would be at Error.
    EXPECT_EQ(manager->GetChannel("http")->level.Value(), ChannelLevel::Log);
    const ChannelOptions* buffs = manager->GetChannel("buffs");
    ASSERT_NE(buffs, nullptr);
    EXPECT_EQ(buffs->level.Value(), ChannelLevel::Warning);
    EXPECT_TRUE(buffs->useColor.Value());
    // Channel names are case-sensitive, and an unknown one gives null.
    EXPECT_EQ(manager->GetChannel("Buffs"), nullptr);

    auto http = Logger("http");
    // Resolving a name again returns the same logger.
    EXPECT_EQ(http, Logger("http"));
    EXPECT_TRUE(http->IsLogEnabled());
    const auto* engineLogger = dynamic_cast<KR::Logger::Engine::LoggerEngine*>(Logger("buffs").get());
    ASSERT_NE(engineLogger, nullptr);
    // Red, green and blue as hex digits, without a hash sign or alpha.
    EXPECT_EQ(engineLogger->color, "00FFFF");
    EXPECT_EQ(dynamic_cast<KR::Logger::Engine::LoggerEngine*>(Logger("http").get())->color, "000000");
}

TEST_F(LoggersInstallerTest, AChangedLevelTakesEffectAtOnce) {
    Install();
    auto http = Logger("http");
    http->Log("before");
    // http starts at Error, which drops a Log line.
    EXPECT_EQ(log.Count(engine::LogLevel::Log), 0);
    // The logger resolved earlier is used again below, so the change must reach it without a new
    // Resolve.
    context.Resolve<KR::Logger::LogsManager>()->GetChannel("http")->level.SetValue(ChannelLevel::Log);
    http->Log("after");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "> after"));
}

TEST_F(LoggersInstallerTest, DefaultColoursOfAFreshInstallerAndOfAddedChannels) {
    // A fresh list holds the initial colours; a channel added on installing gets the added colour.
    EXPECT_EQ((*installer.m_channels)[0].color.Value(), engine::Color::black());
    // The first entry is http: once erased, it is added again on installing, with D28737 in place
    // of black.
    installer.m_channels->erase(installer.m_channels->begin());
    Install();
    const auto* http = dynamic_cast<KR::Logger::Engine::LoggerEngine*>(Logger("http").get());
    EXPECT_EQ(http->color, "D28737");
    EXPECT_EQ(http->level, ChannelLevel::Error);
    EXPECT_EQ(dynamic_cast<KR::Logger::Engine::LoggerEngine*>(Logger("input").get())->color, "FFEB04");
}

}  // namespace
