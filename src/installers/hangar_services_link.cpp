#include "src/installers/hangar_services_link.h"

#include "src/services/third_party_ads_manager.h"
#include "src/social/social_settings.h"

void HangarServicesLink::ShowAdvertisement(AdsShowingMode mode, std::function<void()> closed) {
    ::AdsShowingMode place = ::AdsShowingMode::AfterBattle;
    if (mode == AdsShowingMode::BeforeBattle) place = ::AdsShowingMode::BeforeBattle;
    if (mode == AdsShowingMode::OnQuit) place = ::AdsShowingMode::OnQuit;
    ThirdPartyAdsManager::Show(place, std::move(closed));
}

bool HangarServicesLink::IsWebPlatform() const { return SocialSettings::IsWebPlatform(); }
