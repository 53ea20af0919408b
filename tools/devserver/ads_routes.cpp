/*
 * Checks the screen a video request names and, for a finished video, runs the callback of that
 * screen, either of which may be empty.
 */
#include "tools/devserver/ads_routes.h"

namespace devserver {

bool AnswerAdsWatching(const std::string& path, const std::map<std::string, std::string>& fields,
                       nlohmann::ordered_json& answer, const std::function<void()>& deliveryWatched,
                       const std::function<nlohmann::ordered_json()>& afterBattleWatched) {
    if (path != "/ads/watching/finished" && path != "/ads/watching/canceled") return false;
    const auto screen = fields.find("screen");
    const bool known = screen != fields.end() && (screen->second == "afterBattle" || screen->second == "delivery");
    if (!known) answer = {{"status", 0}, {"error", 3000}};
    // A refused screen still returns true, because the path was handled; a canceled video also
    // stops here, so no callback runs for it.
    if (!known || path != "/ads/watching/finished") return true;
    if (deliveryWatched && screen->second == "delivery") deliveryWatched();
    if (afterBattleWatched && screen->second == "afterBattle") {
        nlohmann::ordered_json changes = afterBattleWatched();
        if (changes.is_null()) answer = {{"status", 0}, {"error", 1000}};
        else answer["profileChanges"] = std::move(changes);
    }
    return true;
}

}  // namespace devserver
