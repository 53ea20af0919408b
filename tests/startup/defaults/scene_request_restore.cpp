// Every test starts with no scene asked for, as the program does. The request is process-wide and
// stays until its scene has opened; without this the next test of the binary would find the scene an
// earlier one asked for, and its loading scene would open that one. Registered with the test runner
// when the binary loads.
#include <gtest/gtest.h>

#include "src/startup/loading.h"

namespace {

class SceneRequestRestore : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { Loading::ForgetSceneRequest(); }
};

[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SceneRequestRestore);
    return true;
}();

}  // namespace
