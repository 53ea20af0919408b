// `LocalizationOverridesLink`: the localizer's `LocalizationOverrides`: the options' localization
// stamp (`GameData::localizationStamp`) and the chosen game server's address for a path, as a
// request of `Http::Manager` would go to (the request itself is never sent). Stateless; installed
// by `LinksInstaller`; main thread only.
#pragma once

#include "src/startup/localization_overrides.h"

class LocalizationOverridesLink : public LocalizationOverrides {
public:
    std::string Stamp() const override;
    std::optional<std::string> ServerUrl(std::string_view path) const override;
};
