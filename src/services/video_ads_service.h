// `VideoAdsService`: interstitials and rewarded videos from the engine's video-ads network, with
// its game id from the service settings. An interstitial counts as shown as soon as its video
// starts. A component of the ads manager's object; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/video_ads.h"
#include "src/services/third_party_ads_service.h"

class VideoAdsService : public ThirdPartyAdsService, private sdk::VideoAds::Listener {
public:
    static constexpr std::string_view videoAds_RewardedZoneKey = "rewardedVideo";
    static constexpr std::string_view videoAds_VideoZoneKey = "video";

    bool HasRewardedVideos() const override;
    bool Initialize() override;
    void Terminate() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;

    static bool DoesCurrentPlacementHaveContent(std::string_view placement);

    void OnDestroy() override;

private:
    void OnPlacementReady(std::string_view placement) override;
    void OnError(const std::string& message) override;
    void OnPlacementFinished(std::string_view placement, sdk::VideoAds::ShowResult result) override;
};
