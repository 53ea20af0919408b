/*
 * Reads one title's row into a plain value, tolerating gaps: a missing or mistyped field becomes
 * an empty string, and an unknown id or platform does not stop the rest from being read.
 */
#include "src/hangar/pages/game_promo.h"

#include <optional>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "src/core/enum_names.h"

namespace {

// The type test matters because `get` would throw on a value of another type: a numeric "iosId" of
// 123 gives an empty text.
std::string Text(const Json& row, const char* key) {
    const auto value = row.find(key);
    return value != row.end() && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace

GamePromo GamePromo::fromDictionary(const Json& row) {
    GamePromo promo;
    if (!row.is_object()) return promo;
    const std::optional<Game> game = EnumNames::FindName<Game>(Text(row, "id"), true);
    // With an unknown id the promo keeps `Undefined`, and its remaining fields are still filled.
    if (game) {
        promo.GameId = *game;
    } else {
        engine::Debug::LogError("Incorrect GameId was passed, please use Undefined for games from other projects.");
    }
    promo.Texture = Text(row, "texture");
    promo.GoogleBundleId = Text(row, "googleBundleId");
    promo.AmazonBundleId = Text(row, "amazonBundleId");
    promo.Name = Text(row, "displayName");
    promo.WsaPdpId = Text(row, "wsaPdpId");
    promo.IosId = Text(row, "iosId");
    promo.IosScheme = Text(row, "iosScheme");
    promo.MacId = Text(row, "macId");
    if (const auto urls = row.find("webUrls"); urls != row.end() && urls->is_object()) {
        for (const auto& [key, url] : urls->items()) {
            const std::optional<SocialPlatform> platform = EnumNames::FindName<SocialPlatform>(key, false);
            // Entries whose key names no platform, or whose value is no string, are skipped
            // without a log line.
            if (platform && url.is_string()) promo.webUrls[*platform] = url.get<std::string>();
        }
    }
    return promo;
}
