// An advertising network for tests: it initialises when told to, has a rewarded video when told
// to, counts what it was asked, and lets the test raise the network's notices. Its interstitial
// reports nothing until the test ends it. `PlaceVideoAds` puts one on the scene with the rewarded
// videos' controller, as the hangar has them. Test thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/data/profile_info.h"
#include "src/services/rewarded_video_controller.h"
#include "src/services/third_party_ads_manager.h"
#include "src/services/third_party_ads_service.h"

namespace kr_test {

class FakeAdsService : public ThirdPartyAdsService {
public:
    bool initializes = true;
    bool hasVideo = true;
    int initialized = 0;
    int terminated = 0;
    // Counts terminations where the test outlives the network.
    int* terminations = nullptr;
    int interstitials = 0;
    int videos = 0;
    std::vector<AdsSettings> setups;

    bool HasRewardedVideos() const override { return hasVideo; }
    bool Initialize() override {
        ++initialized;
        return initializes;
    }
    void Terminate() override {
        ++terminated;
        if (terminations != nullptr) ++*terminations;
    }
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedVideo() override { ++videos; }
    void Setup(const AdsSettings& settings) override {
        setups.push_back(settings);
        ThirdPartyAdsService::Setup(settings);
    }

    // The network's report on the interstitial being shown.
    void EndInterstitial(bool shown) { ClosingCallback()(shown); }
};

struct VideoAds {
    FakeAdsService* network = nullptr;
    RewardedVideoController* controller = nullptr;
};

// The ads object with one network, named as the profile's ads platform, and the videos' controller.
inline VideoAds PlaceVideoAds() {
    ProfileInfo::adsPlatform = "EngineAds";
    engine::GameObject* ads = engine::GameObject::Create("Ads");
    ads->SetActive(false);
    VideoAds placed;
    placed.network = ads->AddComponent<FakeAdsService>();
    placed.network->parsingKey = "EngineAds";
    ads->AddComponent<ThirdPartyAdsManager>()->services = {placed.network};
    ads->SetActive(true);
    placed.controller = engine::GameObject::Create("Videos")->AddComponent<RewardedVideoController>();
    return placed;
}

}  // namespace kr_test
