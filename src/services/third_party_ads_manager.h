// `ThirdPartyAdsManager`: hands each advertising section of the server options to the service
// whose parsing key it names (through its options readers) and keeps the free-ads days: the
// services list and the set-up. Static; main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "src/services/third_party_ads_service.h"

class ThirdPartyAdsManager {
public:
    // "freeAdsDays" of the settings becomes `GameData::adsFreeDaysQuantity`; then the first
    // service whose parsing key is `name` is set up, else a warning names the key.
    static void SetupService(std::string_view name, const Json& settings);
    // Sets up the services from "AdsServices/EngineAds" and "AdsServices/PartnerAds" of every
    // server options from now on.
    static void RegisterOptionsReaders();

    // The services referred to, in the order they are matched.
    inline static std::vector<std::shared_ptr<ThirdPartyAdsService>> services;
};
