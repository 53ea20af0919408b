// Every test starts at the run's first hangar entry with no hangar reload asked for and no online
// seconds counted, as the program does. All three are process-wide: the entry turns later when a
// hangar controller goes, a reload asked for is only taken back by the next hangar's start, and the
// wheel's seconds outlive a hangar until they are saved; without this the next test of the binary
// would open a later entry, a hangar that at once goes back to the main menu, or save seconds an
// earlier test counted. Registered with the test runner when the binary loads.
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/fortune_wheel_controller.h"
#include "src/hangar/pages/vip_manager.h"
#include "src/social/social_settings.h"
#include "tests/testing/before_each_test.h"

namespace {

[[maybe_unused]] const bool g_registered = kr_test::BeforeEachTest([] {
    HangarController::HangarReenter();
    VIPManager::SetIsHangarReloadRequired(false);
    SocialSettings::SetIsHangarReloadRequired(false);
    FortuneWheelController::ResetTimer();
});

}  // namespace
