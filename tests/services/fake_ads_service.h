// An advertising network for the tests of this folder: it initialises when told to, has a
// rewarded video when told to, counts what it was asked, and lets the test raise the network's
// notices. Its interstitial reports nothing until the test ends it. Test thread only.
#pragma once

#include <string>
#include <vector>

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

}  // namespace kr_test
