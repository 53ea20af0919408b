// The base of tests that need the engine: a fresh Runtime, a fresh temporary data folder (set as
// the application's persistent data path) and the console log captured. Frames are driven by the
// test (`Frames`, `For`), never by the clock. One per test, on the test's thread.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/runtime.h"
#include "tests/testing/log_capture.h"
#include "tests/testing/temp_dir.h"

namespace kr_test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // Ends the runtime (its objects get their OnDisable and OnDestroy) while the test's own members
    // still live; a fixture that overrides TearDown calls this one last.
    void TearDown() override;

    // Frames of `dt` seconds (0.1 by default: ten frames are one second).
    void Frames(int count, float dt = 0.1f) { runtime.RunFrames(count, dt); }
    void For(float seconds, float dt = 0.1f) { runtime.RunFor(seconds, dt); }

    // Declared in this order so the log outlives the runtime's last messages.
    TempDir dataDir;
    LogCapture log;

private:
    std::unique_ptr<engine::Runtime> m_runtime;

protected:
    engine::Runtime& runtime;
};

}  // namespace kr_test
