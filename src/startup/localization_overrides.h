// `LocalizationOverrides`: where the localizer finds the texts the game server publishes over its
// own: the localization stamp of the server options and the game server's address for a path.
// Installed through `UpwardLink`; the defaults (no stamp, no address) mean no overrides are
// fetched. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class LocalizationOverrides {
public:
    virtual ~LocalizationOverrides() = default;

    virtual std::string Stamp() const { return {}; }
    virtual std::optional<std::string> ServerUrl(std::string_view path) const {
        (void)path;
        return std::nullopt;
    }
};
