/*
 * Changes the player's identity, clan and vehicle and answers queries about tutorials and the
 * flag. The name, clan and vehicle setters store first and send their local event last, so a
 * listener that reads the profile back sees the new value. The device id is stored per region, so
 * `SetRegion` has to run before the id is read or written.
 */
#include "src/data/profile_info.h"

#include <exception>

#include "platform/engine/ascii.h"
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_titles.h"
#include "src/data/user_vehicle.h"

namespace {

WorldRegion g_region = WorldRegion::Europe;
}  // namespace

void ProfileInfo::SetPlayerName(std::string name) {
    playerName = std::move(name);
    EventInfo_SimpleEvent info;
    Dispatcher::SendLocalEvent(EventId::NickNameChanged, &info);
}

void ProfileInfo::SetClan(std::shared_ptr<::Clan> value) {
    if (value == nullptr && clan == nullptr) return;
    if (clan != nullptr && clan->Equals(value.get())) return;
    clan = std::move(value);
    Dispatcher::SendLocalEvent(EventId::ClanChanged);
}

void ProfileInfo::SetCountryCode(std::string code) {
    if (countryCode.empty()) countryCode = std::move(code);
}

void ProfileInfo::SetInstalledVehicle(std::int32_t vehicleId) {
    currentVehicle = vehicleId;
    // `currentVehicle` is already set, because `InstalledVehicleUpgrades` looks up by it. Without
    // a catalogue the previous `InstalledUserVehicle` stays, yet the event below still goes out.
    if (GameCatalogues::vehicleInfos && !GameCatalogues::vehicleInfos->empty()) {
        InstalledUserVehicle = std::make_shared<UserVehicle>(vehicleId, InstalledVehicleUpgrades());
    }
    EventInfo_I info(vehicleId);
    Dispatcher::SendLocalEvent(EventId::VehicleSelected, &info);
}

std::string ProfileInfo::AppGuid() {
    if (!appGUID.empty()) return appGUID;
    engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs ? prefs->GetString(DeviceGuidKey()) : std::string();
}

void ProfileInfo::SetAppGuid(const std::string& guid) {
    // Kept in memory first, so `AppGuid` answers with it for this run even when the store is
    // absent or throws.
    appGUID = guid;
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) {
        engine::Debug::LogError("ProfileInfo: no preference store for the device id");
        return;
    }
    try {
        prefs->SetString(DeviceGuidKey(), guid);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
        return;
    }
    prefs->TrySave("ProfileInfo:");
}

void ProfileInfo::SetRegion(WorldRegion region) { g_region = region; }

std::string ProfileInfo::DeviceGuidKey() { return "GUID_" + EnumNames::Name(g_region); }

std::int32_t ProfileInfo::TutorialIndex() {
    std::int32_t done = 0;
    for (const auto& [tutorial, accomplished] : accomplishedTutorials) {
        // Stops at the first gap: true, true, false, true gives 2, and the later finished tutorial
        // is not counted.
        if (!accomplished) break;
        ++done;
    }
    return done;
}

bool ProfileInfo::IsBattleTutorialCompleted() {
    const auto it = accomplishedTutorials.find(Tutorials::battleTutorial);
    return it != accomplishedTutorials.end() && it->second;
}

bool ProfileInfo::IsEnterNickTutorialCompleted() {
    const auto it = accomplishedTutorials.find(Tutorials::enterName);
    return it != accomplishedTutorials.end() && it->second;
}

std::string ProfileInfo::FlagSprite() {
    const std::string lower = engine::ToAsciiLower(countryCode);
    if (lower.empty() || lower == "unknown") return std::string(GameTitles::UNKNOWN_FLAG_NAME);
    return lower;
}
