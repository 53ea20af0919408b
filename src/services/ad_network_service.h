// `AdNetworkService`: interstitials and rewarded videos from the advertising network. An
// interstitial ends with its closing action on the network's notice, or after 10 s without one.
// The network is told the player's recorded choice on behavioural use of personal data: the stored
// preference `kConsentKey` (1 allows), no when never stored. A component of the ads manager's
// object; main thread only.
#pragma once

#include <string>

#include "platform/engine/routine.h"
#include "platform/sdk/ad_network.h"
#include "src/services/third_party_ads_service.h"

class AdNetworkService : public ThirdPartyAdsService, private sdk::AdNetwork::Listener {
public:
    static constexpr float EMERGENCY_CLOSING_TIME = 10.0f;
    static constexpr const char* kConsentKey = "AdsPersonalDataConsent";

    bool HasRewardedVideos() const override;
    bool Initialize() override;
    void Terminate() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    void Setup(const AdsSettings& settings) override;

    void OnDestroy() override;

private:
    void OnInterstitialFailedToLoad(const std::string& error) override;
    bool OnInterstitialWillDisplay() override;
    void OnInterstitialClicked() override;
    void OnInterstitialDismissed() override;
    void OnRewardedVideoCached() override { RaiseOnRewardedVideoLoaded(); }
    bool OnRewardedVideoWillDisplay() override;
    void OnRewardedVideoClosed() override { RaiseOnRewardedVideoClosed(); }
    void OnRewardedVideoDismissed() override { RaiseOnRewardedVideoClosed(); }
    void OnRewardedVideoFailedToLoad() override { RaiseOnRewardedVideoFailedToLoad(); }
    void OnRewardedVideoCompleted() override { RaiseOnRewardedVideoFinished(); }

    engine::Routine EmergencyClosing();

    bool m_anyEventFired = false;
    std::string m_defaultLocation;
    engine::RoutineHandle m_emergencyClosing{};
};
