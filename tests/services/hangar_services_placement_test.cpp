// The first hangar of a run makes the push notifications from their template and keeps the offer
// wall and the ads manager with its two networks (their keys and phone platforms) of its scene;
// later hangars add none of them.
#include <gtest/gtest.h>

#include "src/installers/links_installer.h"
#include "src/services/ad_network_service.h"
#include "src/services/offer_wall_hangar.h"
#include "src/services/video_ads_service.h"
#include "tests/hangar/support/hangar_placement_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

// The parameter is a scene name, so each hangar scene runs as a test of its own.
class HangarServicesPlacement : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HangarServicesPlacement, TheFirstHangarMakesThemOnceForTheRun) {
    LinksInstaller::Install();
    const OfferWallHangar* firstWall = nullptr;
    // Both visits belong to one test, because the second has to meet the objects that survived the
    // first.
    for (int visit = 1; visit <= 2; ++visit) {
        Open(GetParam());
        ASSERT_NE(scene, nullptr);
        // The frame lets the new scene's components start and surplus ones go before anything is
        // counted.
        Frames(1);
        const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
        for (const char* type : {"PushNotifications", "PushServiceRequestManager", "AndroidPusher", "ThirdPartyAdsManager",
                                 "AdNetworkService", "VideoAdsService"}) {
            // Exactly one is expected: 0 would mean a service was not made or not kept, and 2 that
            // a later hangar added its own.
            EXPECT_EQ(placed.count(type), 1u) << type << " at visit " << visit;
        }
        const auto videoAds = engine::FindObjectsOfType<VideoAdsService>(true);
        const auto adNetwork = engine::FindObjectsOfType<AdNetworkService>(true);
        // The sizes are asserted, not just expected, because the lines below index the first
        // element.
        ASSERT_EQ(videoAds.size(), 1u);
        ASSERT_EQ(adNetwork.size(), 1u);
        EXPECT_EQ(videoAds[0]->ParsingKey(), "EngineAds");
        EXPECT_EQ(adNetwork[0]->ParsingKey(), "PartnerAds");
        const std::vector<engine::RuntimePlatform> phones{engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer};
        EXPECT_EQ(videoAds[0]->supportedPlatforms, phones);
        EXPECT_EQ(adNetwork[0]->supportedPlatforms, phones);
        ASSERT_NE(OfferWallHangar::Instance(), nullptr);
        // The wall must outlive its scene; only then does the pointer kept from visit 1 still name
        // a live object at visit 2, where the two are compared.
        EXPECT_TRUE(engine::SceneManager::IsSurvivor(*OfferWallHangar::Instance()->gameObject()));
        if (visit == 1) firstWall = OfferWallHangar::Instance();
        EXPECT_EQ(OfferWallHangar::Instance(), firstWall) << "the later scene's wall does nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Hangars, HangarServicesPlacement,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_standart_ny", "scnh_ug_premium", "scnh_ug_premium_ny"));

}  // namespace
