// `ThirdPartyAdsManager`: hands each advertising section of the server options to the service
// whose parsing key it names (through the options receiver this library installs) and keeps the
// free-ads days. Least form: the services list and the set-up; showing ads comes with the
// services. Static; main thread only.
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

    // The services referred to, in the order they are matched.
    inline static std::vector<std::shared_ptr<ThirdPartyAdsService>> services;
};
