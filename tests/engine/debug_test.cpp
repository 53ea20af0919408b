/*
 * Checks the path of a log line from the Debug calls to its destination. While a LogCapture lives
 * it receives the lines, and the tests query it by level and text; without one, the line goes to
 * standard error. The minimum level is static state that outlives a test, so a test that raises it
 * has to lower it again.
 */
#include "platform/engine/debug.h"

#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace {

using engine::Debug;
using engine::LogLevel;

TEST(Debug, EachCallLogsAtItsLevel) {
    kr_test::LogCapture log;
    Debug::Log(fmt::format("plain {0}", 1));
    Debug::LogWarning("careful");
    Debug::LogError(fmt::format("Can't Subscribe on passed time {0}!", 5));
    Debug::LogException(std::runtime_error("boom"));

    EXPECT_TRUE(log.Contains(LogLevel::Log, "plain 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "careful"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't Subscribe on passed time 5!"));
    // The same text under another level must not match, which shows that the level is part of the
    // lookup.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Can't Subscribe on passed time 5!"));
    // An exception is logged as its type name, a colon and its what() text.
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "std::runtime_error: boom"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(Debug, CaptureRestoresThePreviousSinkWhenItEnds) {
    kr_test::LogCapture outer;
    {
        // The inner capture takes over until its scope ends; after that, lines must reach the
        // outer one again.
        kr_test::LogCapture inner;
        Debug::Log("inner");
        EXPECT_TRUE(inner.Contains(LogLevel::Log, "inner"));
    }
    Debug::Log("outer");
    EXPECT_TRUE(outer.Contains(LogLevel::Log, "outer"));
    EXPECT_FALSE(outer.Contains(LogLevel::Log, "inner"));
}

TEST(Debug, MinimumLevelDropsLowerLines) {
    kr_test::LogCapture log;
    Debug::SetMinimumLevel(LogLevel::Warning);
    Debug::Log("dropped");
    Debug::LogWarning("kept");
    // Without this the raised minimum would stay for later tests and drop their plain log lines.
    Debug::SetMinimumLevel(LogLevel::Log);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept"));
}

TEST(Debug, WritesLevelAndTextToStandardErrorWithoutSink) {
    testing::internal::CaptureStderr();
    Debug::LogError("to the console");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] to the console\n");
}

}  // namespace
