#include "tools/devserver/ads_routes.h"

namespace devserver {

bool AnswerAdsWatching(const std::string& path, const std::map<std::string, std::string>& fields,
                       nlohmann::ordered_json& answer, const std::function<void()>& deliveryWatched) {
    if (path != "/ads/watching/finished" && path != "/ads/watching/canceled") return false;
    const auto screen = fields.find("screen");
    const bool known = screen != fields.end() && (screen->second == "afterBattle" || screen->second == "delivery");
    if (!known) answer = {{"status", 0}, {"error", 3000}};
    if (known && deliveryWatched && path == "/ads/watching/finished" && screen->second == "delivery") deliveryWatched();
    return true;
}

}  // namespace devserver
