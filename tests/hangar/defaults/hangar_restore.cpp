// Every test starts at the run's first hangar entry with no hangar reload asked for, as the program
// does. Both are process-wide: the entry turns later when a hangar controller goes, and a reload
// asked for is only taken back by the next hangar's start; without this the next test of the binary
// would open a later entry, or a hangar that at once goes back to the main menu. Registered with
// the test runner when the binary loads.
#include <gtest/gtest.h>

#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/vip_manager.h"
#include "src/social/social_settings.h"

namespace {

class HangarRestore : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        HangarController::HangarReenter();
        VIPManager::SetIsHangarReloadRequired(false);
        SocialSettings::SetIsHangarReloadRequired(false);
    }
};

[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangarRestore);
    return true;
}();

}  // namespace
