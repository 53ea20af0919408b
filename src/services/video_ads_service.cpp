/*
 * Shows interstitials and rewarded videos through the engine's shared video-ads network.
 * `Initialize` registers this object as the network's listener and starts the network with the
 * game id from the settings. After that the show methods only start a video, and news comes back
 * through the private listener callbacks, which turn it into the events of the base class.
 * `Terminate` gives up the listener's place.
 */
#include "src/services/video_ads_service.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/sdk/crash_reports.h"
#include "src/services/service_settings.h"

KR_COMPONENT(VideoAdsService, KR_FIELD(parsingKey), KR_FIELD(supportedPlatforms));

namespace {

using ShowResult = sdk::VideoAds::ShowResult;

std::string GameId() {
    ServiceSettings* settings = ServiceSettings::Services();
    if (settings == nullptr) {
        engine::Debug::LogError("VideoAdsService: no service settings, so no game id");
        return {};
    }
    // The lookup goes from the service to its field; settings without a video-ads service end in
    // an empty id, and only missing settings are logged.
    const ServiceSettings::Service* videoAds = (*settings)[ServiceSettingsKeys::Service::VideoAds];
    return videoAds != nullptr ? (*videoAds)[ServiceSettingsKeys::Field::GameID] : std::string();
}

}  // namespace

bool VideoAdsService::DoesCurrentPlacementHaveContent(std::string_view placement) {
    return sdk::VideoAds::Current().IsReady(placement);
}

bool VideoAdsService::HasRewardedVideos() const { return DoesCurrentPlacementHaveContent(videoAds_RewardedZoneKey); }

bool VideoAdsService::Initialize() {
    sdk::VideoAds& network = sdk::VideoAds::Current();
    if (!network.IsSupported() || !IsSupportedOnCurrentPlatform()) return false;
    // The listener is set before the network starts, so an event raised during the start already
    // finds it.
    network.SetListener(this);
    network.Initialize(GameId());
    return true;
}

void VideoAdsService::Terminate() {
    sdk::VideoAds& network = sdk::VideoAds::Current();
    // The place is cleared only while it is still held by this object, so a listener registered
    // later stays. This also makes a second call harmless, as when `OnDestroy` follows an explicit
    // `Terminate`.
    if (network.listener() == this) network.SetListener(nullptr);
}

void VideoAdsService::OnDestroy() { Terminate(); }

void VideoAdsService::ShowInterstitial() {
    if (!IsSupportedOnCurrentPlatform() || !DoesCurrentPlacementHaveContent(videoAds_VideoZoneKey)) {
        ClosingCallback()(false);
        return;
    }
    RaiseOnRewardedVideoShown();
    sdk::VideoAds::Current().Show(videoAds_VideoZoneKey);
    ClosingCallback()(true);
}

void VideoAdsService::ShowRewardedVideo() {
    engine::Debug::LogError("ShowRewardedVideo: ");
    sdk::VideoAds::Current().Show(videoAds_RewardedZoneKey);
}

void VideoAdsService::OnPlacementReady(std::string_view placement) {
    if (placement == videoAds_RewardedZoneKey) RaiseOnRewardedVideoLoaded();
}

void VideoAdsService::OnError(const std::string& message) {
    sdk::CrashReports& reports = sdk::CrashReports::Current();
    reports.Log(fmt::format("VideoAdsService: {0}", message));
    reports.RecordNonFatal(message);
}

void VideoAdsService::OnPlacementFinished(std::string_view placement, ShowResult result) {
    // The end of an interstitial is dropped here, because `ShowInterstitial` has already answered
    // its closing callback.
    if (placement != videoAds_RewardedZoneKey) return;
    switch (result) {
        case ShowResult::Failed: RaiseOnRewardedVideoFailedToLoad(); return;
        case ShowResult::Skipped: RaiseOnRewardedVideoClosed(); return;
        case ShowResult::Finished: RaiseOnRewardedVideoFinished(); return;
    }
    // Each known result returns from its case, so only a value outside the three gets this far; it
    // is logged and raises no event.
    engine::Debug::LogError(fmt::format("There is a unknow result: {0}", static_cast<std::int32_t>(result)));
}
