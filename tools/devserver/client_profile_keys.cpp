/*
 * Filters a posted profile save against a fixed list of key names: ClientPart walks the top-level
 * members, asks Owns about each, copies the listed ones and logs the others to stderr. Only
 * top-level names are compared, so the value under a listed key passes through whole, whatever it
 * nests.
 */
#include "tools/devserver/client_profile_keys.h"

#include <algorithm>
#include <iostream>
#include <string_view>

namespace devserver {

namespace {

// The save's data as the client writes it; the money in it is the server's columns, never stored.
constexpr std::string_view kClientKeys[] = {
    "Gold", "Silver", "Fuel", "MaxFuel", "DoubleExpTanks", "CompletedTutorials", "InitialAcceleration",
    "OverallBattleStatisticsJson", "LaunchesCount", "TutorialIndex", "Achievements", "ConsumableInventoryPanelItems",
    "SuperWeaponsInventoryPanelItems", "Invert", "SliderControl", "FireOnDoubleTap", "HideMyFlag",
    "PushForDailyBonus", "PushForUpgrade", "PushForFuel", "VoiceDisabled", "AvatarOption", "ControlOption",
    "AutoAimingType", "LanguageIndex", "GameMode", "LastMapId", "LastSessionVipStatus"};

}  // namespace

bool ClientProfileKeys::Owns(const std::string& key) {
    return std::find(std::begin(kClientKeys), std::end(kClientKeys), key) != std::end(kClientKeys);
}

ClientProfileKeys::Json ClientProfileKeys::ClientPart(const Json& data) {
    Json part = Json::object();
    // A save that is an array, a number or null yields an empty object, so the result is an object
    // in every case.
    if (!data.is_object()) return part;
    for (const auto& [key, value] : data.items()) {
        if (Owns(key)) {
            part[key] = value;
        } else {
            std::cerr << "devserver: /player/save: the server's \"" << key << "\" ignored\n";
        }
    }
    return part;
}

}  // namespace devserver
