/*
 * Checks the application-wide functions for the data path, quitting, opening links and the
 * platform flag. They are static, so the tests call them directly, and only the quit test creates
 * a runtime. Values set through them are read back in the same test.
 */
#include "platform/engine/application.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/engine/runtime.h"
#include "tests/testing/log_capture.h"

namespace {

using engine::Application;
using engine::RuntimePlatform;

TEST(Application, DefaultDataPathFollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A null entry stands for an unset variable. A relative XDG path is ignored just like a
    // missing one, and with no home either the result is a relative directory.
    const Case cases[] = {
        {"/xdg", "/home/u", "/xdg/ugrastan"},
        {nullptr, "/home/u", "/home/u/.local/share/ugrastan"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/ugrastan"},
        {nullptr, nullptr, "ugrastan-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Both variables are set or removed for every case, so no case sees a value left by the
        // one before.
        c.xdg != nullptr ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home != nullptr ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(Application::DefaultDataPath(), c.expected);
    }
}

TEST(Application, FirstQuitRequestWins) {
    engine::Runtime runtime;
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit(3);
    // The second request must not replace the exit code, or a later plain quit would hide the
    // earlier 3.
    Application::Quit(0);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 3);
}

TEST(Application, OpenUrlIsRecordedAndLoggedNotLaunched) {
    kr_test::LogCapture log;
    Application::OpenURL("https://example.org/page?token=secret");
    ASSERT_EQ(Application::OpenedURLs().size(), 1u);
    // The recorded list keeps the full link, while the log line leaves out the query, where a
    // token may sit.
    EXPECT_EQ(Application::OpenedURLs()[0], "https://example.org/page?token=secret");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "https://example.org/page"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Log, "secret"));
}

TEST(Application, MobileFlagFollowsThePlatform) {
    // The default platform has to be read before the first SetPlatform call below.
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(engine::PlatformName(Application::platform()), "Android");
    Application::SetPlatform(RuntimePlatform::WebGLPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
}

}  // namespace
