// The hub on this platform: it adds VK, the callback queue, Facebook and OK to its own object, in
// that order, and drops all three services, whose SDKs are not there, settling the platform; the
// networks' settings assets.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "src/social/ok/odnoklassniki_settings.h"
#include "src/social/vk/vk_settings.h"
#include "src/social/callback_processor.h"
#include "src/social/facebook/facebook.h"
#include "src/social/ok/ok_mobile.h"
#include "src/social/social_settings.h"
#include "src/social/vk/vk_mobile.h"
#include "tests/data/support/event_log.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SocialPlatformServicesTest : public kr_test::EngineTest {};

TEST_F(SocialPlatformServicesTest, TheHubAddsThePhoneServicesInOrderAndDropsThoseWithoutAnSdk) {
    kr_test::EventLog events{EventId::AfterWebPlatformDefined};
    auto* hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    Frames(1);
    std::vector<int> order;
    for (engine::Component* component : hub->gameObject()->GetComponents<engine::Component>()) {
        if (dynamic_cast<VkMobile*>(component)) order.push_back(1);
        if (dynamic_cast<CallbackProcessor*>(component)) order.push_back(2);
        if (dynamic_cast<SocialNetworks::Facebook*>(component)) order.push_back(3);
        if (dynamic_cast<SocialNetworks::OkMobile*>(component)) order.push_back(4);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    Frames(2);
    EXPECT_TRUE(SocialSettings::AvailableSocialServices().empty());
    EXPECT_EQ(events.entries.size(), 1u);
    EXPECT_FALSE(SocialSettings::IsLoggedIn());
}

TEST_F(SocialPlatformServicesTest, TheTitleCarriesBothNetworkSettingsAssetsAndTheirAbsenceGivesZeros) {
    EXPECT_EQ(VkSettings::MobileAppId(), "0");  // no resources folder: the defaults
    EXPECT_EQ(SocialNetworks::OdnoklassnikiSettings::BaseUrlForPostImages(), "0");
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    EXPECT_NE(engine::Resources::Load<VkSettings>("Ugrastan/VkSettings"), nullptr);
    EXPECT_NE(engine::Resources::Load<SocialNetworks::OdnoklassnikiSettings>("Ugrastan/OkSettings"), nullptr);
}

}  // namespace
