// The Windows-store Facebook service: made by the hub only with the store SDK, its app page group
// once the server options arrive, and its invitation reward against the devserver.
#include "src/social/facebook/facebook_uwp.h"

#include <gtest/gtest.h>

#include "platform/sdk/facebook_store.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/game_options.h"
#include "src/data/game_titles.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "tests/testing/empty_scenes.h"
#include "tests/social/invite_reward_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Makes the store SDK current for the test and takes it away again before the fake is destroyed.
class FacebookUwpTest : public kr_test::InviteRewardTest {
protected:
    void SetUp() override {
        InviteRewardTest::SetUp();
        sdk::FacebookStore::SetCurrent(&store);
    }
    void TearDown() override {
        InviteRewardTest::TearDown();
        sdk::FacebookStore::SetCurrent(nullptr);
    }
    sdk::FakeFacebookStore store;
};

TEST_F(FacebookUwpTest, OutsideTheHangarTheAppPageComesWithTheServerOptionsAndNeedsAnFbGroup) {
    auto* hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    Frames(1);
    ASSERT_EQ(SocialSettings::AvailableSocialServices().size(), 1u);
    // The test never adds the service itself: finding it on the hub's own object shows that the
    // hub made it.
    auto* service = hub->gameObject()->GetComponent<SocialNetworks::FacebookUWP>();
    ASSERT_NE(service, nullptr);
    // The user id is empty because nobody has logged in yet, while the app id is already known
    // from the store.
    EXPECT_EQ(service->GetAuthParams(), (ISocialService::AuthParams{{"facebook", ""}, {"fbApp", "store-fb-app"}}));
    int logins = 0;
    service->LoginSucceed.Add([&](ISocialService*) { ++logins; });
    GameOptions::socialGroups = Json{{"fb", ""}};
    // Called directly in place of a login through the store. It succeeds without a group, since
    // outside the hangar the page waits for the server options.
    service->LoginCallback();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(service->AllSocialGroups().empty());
    // The event alone is not enough: with an empty "fb" id there is no page to make a group of.
    // The same event adds it once the id is "4242".
    Dispatcher::SendLocalEvent(EventId::ServerDataReceived);
    EXPECT_TRUE(service->AllSocialGroups().empty());
    GameOptions::socialGroups = Json{{"fb", "4242"}};
    Dispatcher::SendLocalEvent(EventId::ServerDataReceived);
    ASSERT_EQ(service->AllSocialGroups().size(), 1u);
    EXPECT_EQ(service->AllSocialGroups()[0]->Info().Id(), "4242");
    // The page counts as joined from the moment it is added.
    EXPECT_TRUE(service->AllSocialGroups()[0]->IsMember());
}

TEST_F(FacebookUwpTest, InTheHangarTheAppPageComesAtOnce) {
    // Supplies empty scenes, so the hangar can be loaded by name without its content.
    kr_test::SceneSourceScope scenes(std::make_shared<kr_test::EmptyScenes>());
    // Loading a scene destroys the objects of the old one, so those made by the fixture are marked
    // to survive it.
    for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
    ASSERT_TRUE(GameTitles::IsHangarScene());
    auto* service = engine::GameObject::Create("Fb")->AddComponent<SocialNetworks::FacebookUWP>();
    // Set before the login callback, which reads the id at once in the hangar; no server event is
    // sent in this test.
    GameOptions::socialGroups = Json{{"fb", "4242"}};
    service->LoginCallback();
    ASSERT_EQ(service->AllSocialGroups().size(), 1u);
    EXPECT_EQ(service->AllSocialGroups()[0]->Info().Id(), "4242");
}

TEST_F(FacebookUwpTest, AFailedRewardLogsTheFuelLineOnly) {
    auto* service = engine::GameObject::Create("Fb")->AddComponent<SocialNetworks::FacebookUWP>();
    // An invitation that did not go through asks for no reward. The single request counted at the
    // end belongs to the second call.
    service->FriendsInviteCallback(false);
    server->SetFault("/shop/fuelForInvite", {devserver::Fault::Kind::Status0, 1000});
    service->FriendsInviteCallback(true);
    // The fuel line comes on failure as well, so it serves as the sign that the request has ended
    // and the missing analytics event can be checked.
    ASSERT_TRUE(Pump([&] { return log.ContainsPart(engine::LogLevel::Log, "Fuel inreased by "); }));
    EXPECT_EQ(Requests("/shop/fuelForInvite"), 1u);
    EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
