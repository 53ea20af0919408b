// Every test starts with no texts loaded, as the program does before its first load. The texts
// are process-wide and go only with the service; a test loads them directly, and without this the
// next test of the binary would read them. Registered with the test runner when the binary loads.
#include <gtest/gtest.h>

#include "src/startup/localizer.h"

namespace {

class TextsRestore : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { Localizer::Unload(); }
};

[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TextsRestore);
    return true;
}();

}  // namespace
