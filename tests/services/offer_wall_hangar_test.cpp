/*
 * Plays both sides of an OfferWallHangar: tests announce hangars through Dispatcher, raise the
 * SDK's notices through the fake's listener, and compare the ordered list of calls the fake
 * recorded. The first hangar configures and connects, the connection sends the user and requests
 * content, and ready content is announced to the game. The key, the option and the profile id are
 * in place before the component is made.
 */
#include "src/services/offer_wall_hangar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/sdk/offer_wall.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Counts the announcements for as long as it lives. It unsubscribes with the same object and
// method it subscribed with, so the dispatcher holds no pointer to it afterwards.
class ContentAnnouncements {
public:
    ContentAnnouncements() { Dispatcher::Subscribe(EventId::OfferWallContentReceived, {this, &ContentAnnouncements::On}, 3); }
    ~ContentAnnouncements() { Dispatcher::Unsubscribe(EventId::OfferWallContentReceived, {this, &ContentAnnouncements::On}); }
    int count = 0;

private:
    void On(EventId, EventInfo*) { ++count; }
};

class OfferWallHangarTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    OfferWallHangarTest() {
        sdk::OfferWall::SetCurrent(&service);
        GameData::offerWallAndroidSdkKey = "key-1";
        GameData::isOfferWallEnabled = true;
        ProfileInfo::profileId = 77;
        wall = engine::GameObject::Create("OfferWall")->AddComponent<OfferWallHangar>();
    }
    ~OfferWallHangarTest() override { sdk::OfferWall::SetCurrent(nullptr); }

    void HangarReady() { Dispatcher::SendLocalEvent(EventId::AfterHangarInit); }

    sdk::FakeOfferWall service;
    OfferWallHangar* wall = nullptr;
    ContentAnnouncements announced;
};

TEST_F(OfferWallHangarTest, TheFirstHangarConnectsAndTheConnectionIdentifiesThePlayerAndLoadsTheBank) {
    HangarReady();
    HangarReady();
    EXPECT_EQ(service.calls, (Calls{"configure key-1", "connect key-1"})) << "a second hangar sets nothing up";

    // The fake's state and its notice are separate: the flag is set first, so that a listener
    // asking during the notice sees a connected service.
    service.connected = true;
    service.listener()->OnConnected();
    EXPECT_EQ(service.calls, (Calls{"configure key-1", "connect key-1", "user 77", "request Bank"}));
    // Being connected is not enough; the wall counts as initialised only once its content is
    // ready.
    EXPECT_FALSE(OfferWallHangar::IsOfferWallInitialized());
    service.contentReady = true;
    service.listener()->OnContentReady("Bank");
    EXPECT_EQ(announced.count, 1);
    EXPECT_TRUE(OfferWallHangar::IsOfferWallInitialized());

    OfferWallHangar::ShowOfferWall();
    service.listener()->OnContentShown("Bank");
    EXPECT_EQ(service.calls.back(), "request Bank") << "a fresh wall for the next tap";
    EXPECT_EQ(service.calls.end()[-2], "show Bank");
}

TEST_F(OfferWallHangarTest, AFailedConnectionIsRetriedEveryTwoSecondsAndAnUnavailableServiceNever) {
    HangarReady();
    service.listener()->OnConnectFailed("timeout");
    // The retry is due after 2 seconds: at 1.9 there are still the two calls of the set-up, and at
    // 2.1 the third has been made.
    For(1.9f);
    EXPECT_EQ(service.calls.size(), 2u);
    For(0.2f);
    EXPECT_EQ(service.calls.back(), "connect ");
    service.listener()->OnConnectFailed("unavailable");
    // Five seconds would cover two more retries, so an unchanged count of 3 shows that none was
    // planned.
    For(5.0f);
    EXPECT_EQ(service.calls.size(), 3u);
}

TEST_F(OfferWallHangarTest, WithTheOptionOffNoContentIsAskedFor) {
    // Switched off after the wall was made, so the option takes effect when it is read later. The
    // player is still identified.
    GameData::isOfferWallEnabled = false;
    HangarReady();
    service.listener()->OnConnected();
    EXPECT_EQ(service.calls.back(), "user 77");
    EXPECT_FALSE(wall->BankPlacement());
}

TEST_F(OfferWallHangarTest, ALaterOneDoesNothing) {
    engine::GameObject::Create("Later")->AddComponent<OfferWallHangar>();
    EXPECT_EQ(OfferWallHangar::Instance(), wall);
    HangarReady();
    // One configure and one connect; a second working wall would have doubled them to four.
    EXPECT_EQ(service.calls.size(), 2u);
}

}  // namespace
