/*
 * Checks the logging front end: which numbered channels write, how a message is formatted, and
 * whether it goes to the log or to the on-screen panel. The switches are static, so a change made
 * in one test would reach the next unless it is undone. The fixture therefore copies them before
 * the test body and puts them back afterwards.
 */
#include "src/core/dt.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/debug_panel.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;

class DTTest : public kr_test::EngineTest {
protected:
    // The switches are the program's for the process: each test leaves them as it found them.
    ~DTTest() override {
        DT::debugsEnabled = debugsEnabled;
        DT::useDebugPanelForLogging = useDebugPanelForLogging;
    }
    // Both are copies made while the fixture is built, so they hold the values from before the
    // test body changes anything.
    const decltype(DT::debugsEnabled) debugsEnabled = DT::debugsEnabled;
    const bool useDebugPanelForLogging = DT::useDebugPanelForLogging;

    // One message on each channel; the channels that wrote, as digits.
    std::string WritingChannels() {
        // Earlier lines must go first, since the result joins the text of each captured entry.
        log.Clear();
        DT1::Log("{0}", 1);
        DT2::Log("{0}", 2);
        DT3::Log("{0}", 3);
        DT4::Log("{0}", 4);
        DT5::Log("{0}", 5);
        DT6::Log("{0}", 6);
        std::string written;
        for (const auto& entry : log.Entries()) written += entry.text;
        return written;
    }
};

TEST_F(DTTest, OnlyChannelThreeWritesAtFirstAndAllWriteWithoutTheFilter) {
    EXPECT_EQ(WritingChannels(), "3");
    // Entry 0 is the filter itself: while it is true only the enabled channels write, and when it
    // is false the entries for single channels no longer matter.
    DT::debugsEnabled[0] = false;
    EXPECT_EQ(WritingChannels(), "123456");
}

TEST_F(DTTest, LevelsContextColourAndFormatting) {
    engine::GameObject* tank = engine::GameObject::Create("Tank");
    DT::debugsEnabled[1] = true;
    DT1::LogWarning(tank, "shell {0} of {1}", 2, "Usual");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "shell 2 of Usual (object \"Tank\")"));
    DT3::LogColored("reloaded {0}", "red", 7);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "<color=red>reloaded 7</color>"));
    // Without arguments the text is not treated as a format, so braces pass through unchanged.
    DT::LogError("no placeholders {x}");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no placeholders {x}"));

    log.Clear();
    // The second placeholder has no argument. The raw text is still logged, and one error line
    // reports the failure.
    DT::Log("{0} and {1}", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "{0} and {1}"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(DTTest, PanelRoutingFillsThePanelOrIsOneFixedErrorWithoutOne) {
    DT::useDebugPanelForLogging = true;
    DT::LogWarning("lost {0}", 1);
    // With no panel the message is not sent to the log instead: its text is lost and only this
    // error remains.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Instance = NULL. Cant Log to DebugPanel!"));
    EXPECT_FALSE(log.ContainsPart(LogLevel::Warning, "lost"));

    engine::GameObject* shown = engine::GameObject::Create("Shown");
    shown->SetActive(false);
    engine::GameObject* object = engine::GameObject::Create("Panel");
    // The object stays inactive until `wrapper` is set, because activating it is what makes the
    // panel show its wrapper.
    object->SetActive(false);
    auto* panel = object->AddComponent<DebugPanel>();
    panel->wrapper = shown;
    object->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    DT::LogError("kept {0}", 2);
    DT3::Log("and {0}", 3);
    // Plain and numbered channels fill the same list, in order of writing.
    EXPECT_EQ(panel->listLog, (std::vector<std::string>{"kept 2", "and 3"}));
    panel->Toggle();
    EXPECT_FALSE(shown->activeSelf());
    panel->Clear();
    EXPECT_TRUE(panel->listLog.empty());
}

}  // namespace
