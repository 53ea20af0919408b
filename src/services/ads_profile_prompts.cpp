/*
 * Finds the service by its name on each call and answers false when there is none.
 */
#include "src/services/ads_profile_prompts.h"

#include "src/services/third_party_ads_manager.h"

bool AdsProfilePrompts::HasRewardedVideos(std::string_view adsServiceName) const {
    const ThirdPartyAdsService* service = ThirdPartyAdsManager::GetServiceWithName(adsServiceName);
    return service != nullptr && service->HasRewardedVideos();
}
