// The pages' services as the hangar has them: the wheel's award waits for the profile's ads network
// to play its rewarded video (the panels switch as the video starts, a closed video lets the player
// try again) and is taken at once without one; the daily bonus reports the money it brought; a new
// level goes to the wall of the network logged in.
#include "src/installers/pages_services_link.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/fortune_page.h"
#include "src/services/base/analytics_currency_parameters.h"
#include "src/services/base/analytics_metrics.h"
#include "src/social/social_service.h"
#include "src/social/social_settings.h"
#include "tests/services/support/fake_ads_service.h"
#include "tests/testing/engine_fixture.h"

namespace {

class EarnedMetrics : public AnalyticsMetrics {
public:
    // Keeps only the amounts computed by Result(), which the test can compare directly.
    void LogCurrencyEarned(const AnalyticsCurrencyParameters& earned) override { reports.push_back(earned.Result()); }
    std::vector<AnalyticsCurrencyParameters::Amounts> reports;
};

class PagesServicesLinkTest : public kr_test::EngineTest {
protected:
    PagesServicesLinkTest() {
        // The fixture installs its own link object, without LinksInstaller, and does so before the
        // page becomes active. The page and the direct calls in the tests thus use the same
        // object.
        UpwardLink<PagesServices>::Install(&link);
        network = kr_test::PlaceVideoAds().network;

        engine::GameObject* object = engine::GameObject::Create("FortunePage");
        object->SetActive(false);
        engine::GameObject::Create("Wrapper")->transform()->SetParent(object->transform());
        page = object->AddComponent<FortunePage>();
        videoPanel = engine::GameObject::Create("Video");
        noVideoPanel = engine::GameObject::Create("NoVideo");
        // The two panels start in opposite states, so a switch in either direction shows in both.
        noVideoPanel->SetActive(false);
        page->objectsToShowRewardedVideo = {videoPanel};
        page->objectsToShowDidntLoadVideo = {noVideoPanel};
        object->SetActive(true);
        Frames(1);
    }
    // link is a member of this fixture, so the global pointer to it is cleared before the member
    // is destroyed.
    ~PagesServicesLinkTest() override { UpwardLink<PagesServices>::Install(nullptr); }

    PagesServicesLink link;
    kr_test::FakeAdsService* network = nullptr;
    FortunePage* page = nullptr;
    engine::GameObject* videoPanel = nullptr;
    engine::GameObject* noVideoPanel = nullptr;
};

TEST_F(PagesServicesLinkTest, TheWheelsAwardWaitsForTheRewardedVideo) {
    EXPECT_TRUE(link.HasRewardedVideo());
    // The click only asks for the video: the count goes to 1 and the panels stay as they were. The
    // network's shown event is what switches them.
    page->OnTakeAwardClick();
    EXPECT_EQ(network->videos, 1);
    EXPECT_TRUE(videoPanel->activeSelf()) << "nothing switches before the video starts";
    network->RaiseOnRewardedVideoShown();
    EXPECT_FALSE(videoPanel->activeSelf());
    EXPECT_TRUE(noVideoPanel->activeSelf());
    // A click while the video is running is ignored, so the count stays at 1. The closed event
    // ends that state, and the next click raises it to 2.
    page->OnTakeAwardClick();
    EXPECT_EQ(network->videos, 1) << "one video at a time";
    network->RaiseOnRewardedVideoClosed();
    page->OnTakeAwardClick();
    EXPECT_EQ(network->videos, 2) << "closed without the end: the player may watch again";
    // Only the finished event brings the award, seen here by the panels returning to their first
    // state.
    network->RaiseOnRewardedVideoFinished();
    EXPECT_TRUE(videoPanel->activeSelf()) << "watched: the award is taken";
    EXPECT_FALSE(noVideoPanel->activeSelf());
}

TEST_F(PagesServicesLinkTest, WithoutAVideoTheAwardIsTakenAtOnce) {
    // Each round breaks one condition: first the right platform has no video, then a video is
    // ready but the profile names another platform. Either is enough for HasRewardedVideo to be
    // false and for the click to start no video.
    for (const auto& [hasVideo, platform] : {std::pair{false, "EngineAds"}, {true, "PartnerAds"}}) {
        network->hasVideo = hasVideo;
        ProfileInfo::adsPlatform = platform;
        EXPECT_FALSE(link.HasRewardedVideo()) << platform;
        page->OnTakeAwardClick();
        EXPECT_EQ(network->videos, 0) << platform;
    }
}

TEST_F(PagesServicesLinkTest, TheDailyBonusReportsTheMoneyItBrought) {
    EarnedMetrics metrics;
    UpwardLink<AnalyticsMetrics>::Install(&metrics);
    link.LogDailyBonusEarned(1000, 0);
    UpwardLink<AnalyticsMetrics>::Install(nullptr);
    ASSERT_EQ(metrics.reports.size(), 1u);
    // A zero amount stays in this report: (1000, 0) gives Silver 1000 and Gold 0.
    EXPECT_EQ(metrics.reports[0], (AnalyticsCurrencyParameters::Amounts{{"Silver", 1000}, {"Gold", 0}}));
}

// A logged-in network that counts its level posts.
class WallNetwork : public SocialService {
public:
    bool IsLoggedIn() const override { return true; }
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    void PostNewLevelToWall() override { ++levelPosts; }
    void ReportLogin() { LoginSucceed.Invoke(this); }
    int levelPosts = 0;
};

TEST_F(PagesServicesLinkTest, ANewLevelIsPostedToTheWallOfTheNetworkLoggedIn) {
    auto* hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
    auto service = std::make_unique<WallNetwork>();
    // This local name hides the fixture's ads network of the same name. The pointer is taken
    // before the move, because the hub receives the service itself.
    WallNetwork* network = service.get();
    hub->AddService(std::move(service));
    Frames(1);
    // The login event comes before the post, since the post goes to the network that the hub knows
    // as logged in.
    network->ReportLogin();
    link.PostNewLevelToWall();
    EXPECT_EQ(network->levelPosts, 1);
}

}  // namespace
