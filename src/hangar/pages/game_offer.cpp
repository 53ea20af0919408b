/*
 * Turns one options entry into a shared offer; the id is passed in separately, and an entry
 * without an "enabled" flag yields an offer that stays off.
 */
#include "src/hangar/pages/game_offer.h"

#include "src/core/json_prefs.h"

std::shared_ptr<GameOffer> GameOffer::fromDictionary(const std::string& id, const Json* offer) {
    auto result = std::make_shared<GameOffer>();
    result->id = id;
    const JsonPrefs prefs(offer);
    result->enabled = prefs.ValueBool("enabled", false);
    result->name = prefs.ValueString("displayName");
    result->bundleId = prefs.ValueString("bundleId");
    result->url = prefs.ValueString("url");
    result->award = ProfileInfo::Price::FromDictionary(prefs.Value("price"));
    return result;
}
