/*
 * Builds a request only to read the address the manager gives it; without a manager there is no
 * address, hence no overrides.
 */
#include "src/startup/localization_overrides_link.h"

#include "src/data/game_data.h"
#include "src/server/manager.h"

std::string LocalizationOverridesLink::Stamp() const { return GameData::localizationStamp; }

std::optional<std::string> LocalizationOverridesLink::ServerUrl(std::string_view path) const {
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return std::nullopt;
    return manager->CreateRequest(path)->Url();
}
