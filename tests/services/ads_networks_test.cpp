// The two advertising networks behind the ads manager, over fake networks in driven time: an
// interstitial that fails, goes silent for 10 s or is clicked then dismissed; the video network
// continuing as its video starts; the rewarded-video notices; and the consent the network is told.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/crash_reports.h"
#include "platform/sdk/video_ads.h"
#include "src/data/profile_info.h"
#include "src/core/upward_link.h"
#include "src/installers/links_installer.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_metrics.h"
#include "src/services/ad_network_service.h"
#include "src/services/service_settings.h"
#include "src/services/third_party_ads_manager.h"
#include "src/services/video_ads_service.h"
#include "tests/data/support/options_fixture.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/value_scope.h"

namespace {

using engine::LogLevel;

// Keeps each event as its full text in order of arrival, so a test can compare the whole sequence,
// including that nothing extra was sent.
struct RecordedAnalytics : AnalyticsMetrics {
    void LogEvent(const AnalyticsEventParameters& event) override { events.push_back(event.ToString()); }
    std::vector<std::string> events;
};

class AdsNetworksTest : public kr_test::OptionsTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    // A run starts with no ads sections received; the tests' sections go when they end.
    kr_test::ValueScope<decltype(ThirdPartyAdsManager::receivedSettings)> keepSettings{ThirdPartyAdsManager::receivedSettings};
    // The links and current networks are process-wide pointers to members of this fixture. They
    // are set here, before a test calls Manager, because the services look for their networks as
    // they start.
    AdsNetworksTest() {
        // Cleared only after `keepSettings` has taken its copy, which member order guarantees.
        ThirdPartyAdsManager::receivedSettings.clear();
        LinksInstaller::Install();
        UpwardLink<AnalyticsMetrics>::Install(&analytics);
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        // Comes back as "id 42" among the calls the advertising network receives.
        ProfileInfo::profileId = 42;
        // Has to match the supportedPlatforms that Manager gives both services.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        sdk::AdNetwork::SetCurrent(&adNetwork);
        sdk::VideoAds::SetCurrent(&videoAds);
        sdk::CrashReports::SetCurrent(&crashReports);
    }
    // This body runs before the members are destroyed, so the process-wide pointers are taken back
    // while the fakes they name still exist.
    ~AdsNetworksTest() override {
        UpwardLink<AnalyticsMetrics>::Install(nullptr);
        sdk::AdNetwork::SetCurrent(nullptr);
        sdk::VideoAds::SetCurrent(nullptr);
        sdk::CrashReports::SetCurrent(nullptr);
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    }

    // The manager with the video network first and the advertising network second, both placed
    // everywhere with these priorities.
    void Manager(int videoPriority, int networkPriority) {
        engine::GameObject* object = engine::GameObject::Create("AdsServices");
        // Kept inactive while the settings, platforms and service list are filled in, so that the
        // components start with all of them in place once the object is activated.
        object->SetActive(false);
        auto* settings = object->AddComponent<ServiceSettings>();
        settings->services = {{ServiceSettingsKeys::Service::VideoAds, {{ServiceSettingsKeys::Field::GameID, "1234"}}}};
        auto* manager = object->AddComponent<ThirdPartyAdsManager>();
        video = object->AddComponent<VideoAdsService>();
        network = object->AddComponent<AdNetworkService>();
        for (ThirdPartyAdsService* service : {static_cast<ThirdPartyAdsService*>(video), static_cast<ThirdPartyAdsService*>(network)}) {
            service->supportedPlatforms = {engine::RuntimePlatform::Android};
            manager->services.emplace_back(service);
        }
        object->SetActive(true);
        // The lower number is asked first: with (1, 2) the video network gets the first turn, with
        // (2, 1) the advertising network does.
        video->Setup({videoPriority, AdsShowingMode::Everywhere});
        network->Setup({networkPriority, AdsShowingMode::Everywhere});
    }

    void Show() {
        // Counts continuations instead of setting a flag, so a showing that continued twice would
        // be noticed.
        ThirdPartyAdsManager::Show(AdsShowingMode::AfterBattle, [this] { ++continued; });
    }

    RecordedAnalytics analytics;
    sdk::FakeAdNetwork adNetwork;
    sdk::FakeVideoAds videoAds;
    sdk::FakeCrashReports crashReports;
    VideoAdsService* video = nullptr;
    AdNetworkService* network = nullptr;
    int continued = 0;
};

TEST_F(AdsNetworksTest, BothNetworksStartAndTheVideoNetworkContinuesAsItsVideoStarts) {
    Manager(1, 2);
    EXPECT_EQ(videoAds.gameId, "1234");
    EXPECT_NE(adNetwork.listener(), nullptr);
    // The whole list is compared, so both the order of the start-up calls and the absence of
    // others are checked.
    EXPECT_EQ(adNetwork.calls, (std::vector<std::string>{"autocache on", "cache video Default", "id 42",
                                                          "cache interstitial Default"}));
    int shown = 0;
    video->OnRewardedVideoShown.Add([&shown] { ++shown; });

    videoAds.ready.insert("video");
    Show();
    EXPECT_EQ(videoAds.shown, std::vector<std::string>{"video"});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(continued, 1) << "no wait for the end of the video";

    // With no video ready the turn passes to the advertising network, which has no interstitial
    // cached. Its last call is therefore a "cache" and not a "show", and the count stays at 1
    // because that showing is still waiting.
    videoAds.ready.clear();
    Show();  // nothing ready: the advertising network is asked next
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(adNetwork.calls.back(), "cache interstitial Default");
}

TEST_F(AdsNetworksTest, AnInterstitialEndsOnItsNoticeOrAfterTenSilentSeconds) {
    Manager(2, 1);
    ASSERT_NE(adNetwork.listener(), nullptr);

    // Nothing cached and no notice: the showing ends after 10 s, then the video network is asked.
    Show();
    // The two steps lie on either side of the limit: 9.5 s is still short of 10 s, and another 1.0
    // s makes 10.5 s.
    For(9.5f);
    EXPECT_EQ(continued, 0);
    For(1.0f);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "AdNetwork closed"));
    EXPECT_EQ(continued, 1) << "the video network has nothing ready either";

    // A load failure falls back at once and is reported; the silent seconds then do nothing.
    adNetwork.interstitialCached = true;
    // Gives the fallback something to show, so the failure below leads to one video, and the count
    // goes from 1 to 2 as that video starts.
    videoAds.ready.insert("video");
    Show();
    EXPECT_EQ(adNetwork.calls.back(), "show interstitial Default");
    adNetwork.listener()->OnInterstitialFailedToLoad("no fill");
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(videoAds.shown.size(), 1u);
    // Longer than the 10 s limit: if the wait of the failed showing were still running, it would
    // raise the count to 3 here.
    For(11.0f);
    EXPECT_EQ(continued, 2);

    // Clicked, then dismissed: one continuation.
    Show();
    // From here the notices belong to a new showing. The click and the dismissal could each
    // continue it, but the count may only go from 2 to 3.
    EXPECT_TRUE(adNetwork.listener()->OnInterstitialWillDisplay());
    adNetwork.listener()->OnInterstitialClicked();
    adNetwork.listener()->OnInterstitialDismissed();
    For(11.0f);
    EXPECT_EQ(continued, 3);
    // "video" has been ready since the failure case, so a further request would have made this 2.
    EXPECT_EQ(videoAds.shown.size(), 1u) << "a shown interstitial asks no further network";
    // The level changes before one more dismissal to show where eventValue comes from: the earlier
    // events carry 1, and this one carries 7, the level at the moment of the notice.
    ProfileInfo::level = 7;
    adNetwork.listener()->OnInterstitialDismissed();
    const std::string network = R"(eventCategory="Advertisement Ad Network"; )";
    // One event for each notice: the load failure gives "Failed", the display "Displayed", the
    // click "Finished", and each dismissal "Skipped". The showing that ended by silence has no
    // entry.
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{network + R"(eventAction="Failed "; eventLabel="Default "; eventValue="1")",
                                        network + R"(eventAction="Displayed "; eventLabel="Default "; eventValue="1")",
                                        network + R"(eventAction="Finished "; eventLabel="Default "; eventValue="1")",
                                        network + R"(eventAction="Skipped "; eventLabel="Default "; eventValue="1")",
                                        network + R"(eventAction="Skipped "; eventLabel="Default "; eventValue="7")"}));
}

TEST_F(AdsNetworksTest, RewardedVideoNoticesReachTheirEvents) {
    Manager(1, 2);
    std::vector<std::string> heard;
    // Both services write into one list, so the order of the entries also tells which network each
    // came from: first those of the video network, then those of the advertising network.
    for (ThirdPartyAdsService* service : {static_cast<ThirdPartyAdsService*>(video), static_cast<ThirdPartyAdsService*>(network)}) {
        service->OnRewardedVideoLoaded.Add([&heard] { heard.push_back("loaded"); });
        service->OnRewardedVideoFailedToLoad.Add([&heard] { heard.push_back("failed"); });
        service->OnRewardedVideoFinished.Add([&heard] { heard.push_back("finished"); });
        service->OnRewardedVideoClosed.Add([&heard] { heard.push_back("closed"); });
    }
    sdk::VideoAds::Listener* videoListener = videoAds.listener();
    ASSERT_NE(videoListener, nullptr);
    // Of the six notices that follow, three reach an event: ready gives "loaded", a skipped video
    // "closed" and a finished one "finished". The two for the "video" placement are not about a
    // rewarded video and give nothing, nor does the unknown result.
    videoListener->OnPlacementReady("rewardedVideo");
    videoListener->OnPlacementReady("video");
    videoListener->OnPlacementFinished("rewardedVideo", sdk::VideoAds::ShowResult::Skipped);
    videoListener->OnPlacementFinished("video", sdk::VideoAds::ShowResult::Finished);
    videoListener->OnPlacementFinished("rewardedVideo", sdk::VideoAds::ShowResult::Finished);
    // A result outside the handled values must be logged with its number and raise no event.
    videoListener->OnPlacementFinished("rewardedVideo", static_cast<sdk::VideoAds::ShowResult>(7));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is a unknow result: 7"));
    adNetwork.listener()->OnRewardedVideoCached();
    adNetwork.listener()->OnRewardedVideoFailedToLoad();
    adNetwork.listener()->OnRewardedVideoDismissed();
    adNetwork.listener()->OnRewardedVideoCompleted();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "closed", "finished", "loaded", "failed", "closed", "finished"}));

    // An error is recorded twice: as a non-fatal report with the bare message, and as a log line
    // with the service's name in front.
    videoListener->OnError("bad placement");
    EXPECT_EQ(crashReports.nonFatals, std::vector<std::string>{"bad placement"});
    EXPECT_EQ(crashReports.lines, std::vector<std::string>{"VideoAdsService: bad placement"});
}

TEST_F(AdsNetworksTest, TheNetworkIsToldNoConsentUnlessTheChoiceWasStored) {
    engine::Prefs prefs{dataDir.Path()};
    // Set to the opposite of what is expected, so the false below proves that the service told the
    // network, and is not just the fake's initial value.
    adNetwork.consents = true;
    Manager(1, 2);
    EXPECT_FALSE(adNetwork.consents);
    // The destruction is carried out with the next frame, so the listener is checked only after
    // one has run.
    engine::Object::Destroy(network->gameObject());
    Frames(1);
    EXPECT_EQ(adNetwork.listener(), nullptr) << "a network that goes away stops hearing its notices";

    // Stored before the new manager is made, because the network is told the choice as its service
    // starts.
    prefs.SetInt(AdNetworkService::kConsentKey, 1);
    Manager(1, 2);
    EXPECT_TRUE(adNetwork.consents);
}

TEST_F(AdsNetworksTest, UnavailableOrUnsupportedNetworksAreDropped) {
    // Taken away before Manager runs, so both services start without a network and are dropped
    // from the list. With nobody left to ask, Show continues at once.
    sdk::AdNetwork::SetCurrent(nullptr);
    sdk::VideoAds::SetCurrent(nullptr);
    Manager(1, 2);
    EXPECT_TRUE(ThirdPartyAdsManager::Instance()->services.empty());
    Show();
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "AdNetwork: the network is unavailable"));
}

}  // namespace
