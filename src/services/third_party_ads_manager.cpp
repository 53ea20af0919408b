#include "src/services/third_party_ads_manager.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/options_sections.h"

void ThirdPartyAdsManager::RegisterOptionsReaders() {
    for (const char* name : {"EngineAds", "PartnerAds"}) {
        OptionsSections::Register(std::string("AdsServices/") + name,
                                  [name](const Json& settings) { SetupService(name, settings); });
    }
}

void ThirdPartyAdsManager::SetupService(std::string_view name, const Json& settings) {
    const JsonPrefs prefs(&settings);
    if (prefs.Contains("freeAdsDays")) {
        GameData::adsFreeDaysQuantity = prefs.ValueInt("freeAdsDays", GameData::adsFreeDaysQuantity);
    }
    for (const auto& service : services) {
        if (service && service->ParsingKey() == name) {
            service->Setup(settings);
            return;
        }
    }
    engine::Debug::LogWarning(fmt::format(
        "All referenced ThirdPartyAdsService doesn't match received settings key \"{0}\"! Try to assign proper parsing "
        "key for suitable ThirdPartyAdsService in ThirdPartyAdsManager or check incoming data.",
        name));
}
