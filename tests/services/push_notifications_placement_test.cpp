// The first hangar of a run makes the push notifications from their template, kept across scenes.
#include <gtest/gtest.h>

#include "src/installers/links_installer.h"
#include "tests/hangar/support/hangar_placement_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

class PushNotificationsPlacement : public kr_test::HangarPlacementTest {};

TEST_F(PushNotificationsPlacement, TheFirstHangarMakesThemOnceForTheRun) {
    LinksInstaller::Install();
    for (int visit = 1; visit <= 2; ++visit) {
        Open("scnh_ug_standart");
        ASSERT_NE(scene, nullptr);
        Frames(1);
        const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
        for (const char* type : {"PushNotifications", "PushServiceRequestManager", "AndroidPusher"}) {
            EXPECT_EQ(placed.count(type), 1u) << type << " at visit " << visit;
        }
    }
}

}  // namespace
