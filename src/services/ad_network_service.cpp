/*
 * Drives interstitials and rewarded videos through the network's shared instance. `Initialize`
 * must come first, since the other calls use the default location it stores. `ShowInterstitial`
 * starts a ten-second watch beside the showing; the interstitial notices set `m_anyEventFired`,
 * which silences that watch, and those that end a showing call the closing callback. Rewarded
 * videos use neither: their notices are passed on through the inherited `RaiseOn...` methods.
 */
#include "src/services/ad_network_service.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/engine/wait_instructions.h"
#include "src/data/profile_info.h"
#include "src/services/ads_service_extensions.h"

KR_COMPONENT(AdNetworkService, KR_FIELD(parsingKey), KR_FIELD(supportedPlatforms));

namespace {

using AnalyticsEnums::Action;

void Report(Action result) {
    AdsServiceExtensions::ReportAnalyticsEvent(AnalyticsEnums::Subject::AdNetwork, result, AnalyticsEnums::Label::Default);
}

// Exactly 1 counts as consent; a key never stored, another number or absent preferences all mean
// no.
bool PlayerConsents() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs != nullptr && prefs->GetInt(AdNetworkService::kConsentKey, 0) == 1;
}

}  // namespace

bool AdNetworkService::Initialize() {
    sdk::AdNetwork& network = sdk::AdNetwork::Current();
    if (!IsSupportedOnCurrentPlatform()) {
        engine::Debug::LogWarning(fmt::format("AdNetwork is not supported on {0}",
                                              engine::PlatformName(engine::Application::platform())));
        return false;
    }
    if (!network.IsAvailable()) {
        engine::Debug::LogWarning("AdNetwork: the network is unavailable");
        return false;
    }
    m_defaultLocation = network.DefaultLocation();
    // Set before the first `CacheRewardedVideo`, so that request is made with the player's choice
    // known. This class passes it nowhere else: a changed preference counts from the next
    // `Initialize`.
    network.SetPersonalDataConsent(PlayerConsents());
    network.SetAutoCacheAds(true);
    network.SetListener(this);
    network.CacheRewardedVideo(m_defaultLocation);
    return true;
}

void AdNetworkService::Terminate() {
    if (!IsSupportedOnCurrentPlatform()) return;
    sdk::AdNetwork& network = sdk::AdNetwork::Current();
    if (network.listener() == this) network.SetListener(nullptr);
}

void AdNetworkService::OnDestroy() {
    sdk::AdNetwork& network = sdk::AdNetwork::Current();
    // The network was given a plain pointer to this component, which must not outlive it. The
    // comparison spares a listener set by another object since.
    if (network.listener() == this) network.SetListener(nullptr);
}

void AdNetworkService::Setup(const AdsSettings& settings) {
    ThirdPartyAdsService::Setup(settings);
    sdk::AdNetwork& network = sdk::AdNetwork::Current();
    network.SetCustomId(std::to_string(ProfileInfo::profileId));
    if (settings.ShowingMode != AdsShowingMode::Nowhere && !network.HasInterstitial(m_defaultLocation)) {
        network.CacheInterstitial(m_defaultLocation);
    }
}

bool AdNetworkService::HasRewardedVideos() const { return sdk::AdNetwork::Current().HasRewardedVideo(m_defaultLocation); }

void AdNetworkService::ShowInterstitial() {
    engine::Debug::LogError("ShowInterstitial: ");
    if (!IsSupportedOnCurrentPlatform()) {
        ClosingCallback()(false);
        return;
    }
    // Cleared before the network is asked, so a notice from an earlier showing cannot silence the
    // new watch, while one sent during the calls below still counts.
    m_anyEventFired = false;
    // A showing that starts anew has its own ten seconds.
    StopRoutine(m_emergencyClosing);
    m_emergencyClosing = StartRoutine(EmergencyClosing());
    sdk::AdNetwork& network = sdk::AdNetwork::Current();
    if (network.HasInterstitial(m_defaultLocation)) {
        network.ShowInterstitial(m_defaultLocation);
    } else {
        // Nothing is cached, so this call only requests a load.
        network.CacheInterstitial(m_defaultLocation);
    }
}

engine::Routine AdNetworkService::EmergencyClosing() {
    for (int second = 0; second < static_cast<int>(EMERGENCY_CLOSING_TIME); ++second) co_yield engine::WaitSeconds{1.0f};
    // Read only after all ten one-second waits. A notice at second 3, even just
    // `OnInterstitialWillDisplay`, makes the routine end quietly, so an ad running longer than ten
    // seconds is not closed from here.
    if (m_anyEventFired) co_return;
    engine::Debug::LogWarning(fmt::format("AdNetwork closed: no useful notice came in {0} s", EMERGENCY_CLOSING_TIME));
    ClosingCallback()(false);
}

void AdNetworkService::ShowRewardedVideo() {
    engine::Debug::LogError("ShowRewardedVideo: ");
    sdk::AdNetwork::Current().ShowRewardedVideo(m_defaultLocation);
}

void AdNetworkService::OnInterstitialFailedToLoad(const std::string& error) {
    m_anyEventFired = true;
    engine::Debug::Log("AdNetwork: the interstitial failed to load: " + error);
    // A load requested by `Setup` can fail with no showing to close, so the callback is checked
    // first; without one, no analytics event is sent either.
    if (!HasClosingCallback()) {
        engine::Debug::LogError("AdNetwork: the closing callback is null");
        return;
    }
    ClosingCallback()(false);
    Report(Action::Failed);
}

bool AdNetworkService::OnInterstitialWillDisplay() {
    m_anyEventFired = true;
    Report(Action::Displayed);
    return true;
}

void AdNetworkService::OnInterstitialClicked() {
    m_anyEventFired = true;
    ClosingCallback()(true);
    Report(Action::Finished);
}

void AdNetworkService::OnInterstitialDismissed() {
    m_anyEventFired = true;
    ClosingCallback()(true);
    Report(Action::Skipped);
}

bool AdNetworkService::OnRewardedVideoWillDisplay() {
    RaiseOnRewardedVideoShown();
    return true;
}
