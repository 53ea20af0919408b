// Filling the profile: the local start of every run, the full load of the server's profile
// document in its fixed order, and the parsers of its sub-objects that the partial changes reuse.
#include <cmath>
#include <exception>
#include <memory>

#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "src/core/collection_extensions.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/json_convert.h"
#include "src/core/json_prefs.h"
#include "platform/engine/json_text.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/clan_info.h"
#include "src/data/game_data.h"
#include "src/data/profile_fields.h"
#include "src/data/profile_info.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_language.h"
#include "src/data/user_vehicle.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/records/vehicle_upgrades.h"

namespace {

// Lives as long as the program, so `ApplyLoadedData` can hold a reference to it for the whole
// load.
const Json kEmptyObject = Json::object();

// A failing step of the full load: logs its text and ends the load.
bool Fail(const char* error) {
    engine::Debug::LogError(error);
    return false;
}

// Asks the link at each call; until a hangar is installed the default `ProfileHangar` answers
// false.
bool HangarInitialized() { return UpwardLink<ProfileHangar>::Get().HangarInitialized(); }

// The panel slots of one inventory panel: exactly `capacity` ids, -1 for an empty slot.
// A fresh list: the one a hangar panel shares stays the panel's until the page saves again.
void LoadPanel(InventorySlots& slots, const Json* list, std::int32_t capacity) {
    slots = std::make_shared<std::vector<std::int32_t>>();
    std::vector<std::int32_t>& panel = *slots;
    // Anything but an array counts as no items, so a null list fills the whole panel with -1.
    const std::size_t items = list != nullptr && list->is_array() ? list->size() : 0;
    for (std::int32_t slot = 0; slot < capacity; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        // With a capacity of 4, the list [7, 4] gives 7, 4, -1, -1, and a list of six ids loses
        // its last two. An item that cannot be read as an integer also becomes -1, so the later
        // ids keep their slots.
        panel.push_back(index < items ? JsonConvert::ToInteger<std::int32_t>((*list)[index]).value_or(-1) : -1);
    }
}

engine::Vector3 ReadVector(const JsonPrefs& data, std::string_view key) {
    // Each component falls back to 0 on its own: {"x": 1.5} gives (1.5, 0, 0).
    const JsonPrefs vector(&data.ValueObjectDict(key));
    return {vector.ValueFloat("x", 0.0f), vector.ValueFloat("y", 0.0f), vector.ValueFloat("z", 0.0f)};
}

}  // namespace

engine::Task<> ProfileInfo::Load() {
    // The key is built only after this frame, so a region chosen by `SetRegion` in the meantime
    // decides which stored id is read.
    co_await engine::NextFrame{};
    const engine::Prefs* prefs = engine::Prefs::Instance();
    const std::string key = DeviceGuidKey();
    // Assigned directly and not through `SetAppGuid`, which would write the value just read back
    // to the preferences. Without a stored id `appGUID` is left as it was.
    if (prefs != nullptr && prefs->HasKey(key)) appGUID = prefs->GetString(key);
    LoadDefaults();
}

bool ProfileInfo::LoadProfile(const Json& profile) {
    if (!profile.is_object()) {
        engine::Debug::LogError("Can't get profile data for loading!");
        return false;
    }
    // These tests have to come before the reads below: `[]` on a const object needs the key to
    // exist.
    if (!profile.contains("data") || !profile.contains("timestamp") || !profile.contains("playerId")) {
        engine::Debug::LogError("Can't get 'data', 'timestamp' or 'playerId' from profile data for loading!");
        return false;
    }
    const auto playerId = JsonConvert::ToInteger<std::int32_t>(profile["playerId"]);
    const auto timestamp = JsonConvert::ToInteger<std::int64_t>(profile["timestamp"]);
    // Both numbers are checked before a member is touched, so a bad envelope leaves the profile as
    // it was. Past this point `profileId` changes even if the data object is then refused.
    if (!playerId || !timestamp) {
        engine::Debug::LogError("Can't read 'timestamp' or 'playerId' of the profile for loading!");
        return false;
    }
    profileId = *playerId;
    const Json& data = profile["data"];
    return ApplyLoadedData(data.is_object() ? &data : nullptr, *timestamp);
}

// Members are written as the steps run and nothing is rolled back: a failing check leaves the
// earlier ones with their loaded values. In that case `lastProfileSaveTimestamp` keeps its old
// value and the closing `NotifyAboutChanges` is not reached. The checks that can fail the load all
// come before the end of the "Tanks" test; later steps log or fall back instead.
bool ProfileInfo::ApplyLoadedData(const Json* data, std::int64_t timestamp) {
    // A null `data` reads as an empty object, whose missing "Gold" gives -1 and ends the load at
    // the first check.
    const Json& object = data != nullptr ? *data : kEmptyObject;
    const JsonPrefs prefs(&object);

    ProfileFields::Gold().Read(prefs);
    if (gold < 0) return Fail("Can't read Gold value");
    ProfileFields::Silver().Read(prefs);
    if (silver < 0) return Fail("Can't read Silver value");
    std::string name = prefs.ValueString("NickName");
    if (name.empty()) return Fail("Can't read NickName value");
    SetPlayerName(std::move(name));
    playerEmail = prefs.ValueString("Email");
    // Read into a local first, so a missing or negative value never reaches `SetExperience`; gold
    // and silver, in contrast, are filled before they are tested.
    const std::int32_t loadedExperience = prefs.ValueInt("Experience", -1);
    if (loadedExperience < 0) return Fail("Can't read Experience value");
    SetExperience(loadedExperience);
    ProfileFields::Fuel().Read(prefs);
    // Written as a negated comparison so that a NaN fails as well; `fuel < 0.0` would let it
    // through. "LastVisit" is tested the same way.
    if (!(fuel >= 0.0)) return Fail("Can't read Fuel value");
    ProfileFields::MaxFuel().Read(prefs);
    if (maxFuel < 0) return Fail("Can't read MaxFuel value");
    lastVisit = prefs.ValueDouble("LastVisit", -1.0);
    if (!(lastVisit >= 0.0)) return Fail("Can't read LastVisit value");
    isFuelForInviteAvailable = prefs.ValueBool("IsFuelForInviteAvailable", true);
    const std::int32_t vehicle = prefs.ValueInt("CurrentTank", -1);
    if (vehicle < 0) return Fail("Can't read CurrentTank value");
    // Sends VehicleSelected while `vehicleUpgrades` still holds the garage from before this load,
    // or null on the first one. `GetVehiclesFromDict` therefore builds `InstalledUserVehicle`
    // again further down.
    SetInstalledVehicle(vehicle);

    const std::int32_t expiry =
        prefs.ValueInt("VipExpiration", static_cast<std::int32_t>(std::trunc(MiscTools::unixOrigin)));
    SetVIPExpirationDate(expiry);
    const double serverUnixTime =
        MiscTools::ConvertToUnixTimestamp(GameData::ServerTime()) + static_cast<double>(GameData::TIME_BUGFIX_1970_SECONDS);
    // The comparison is strict: with an expiry of 1000 the player is VIP at 999.5 and no longer at
    // 1000. This has to precede `GetVehiclesFromDict`, whose fuel limit depends on `IsPlayerVIP`.
    SetIsPlayerVIP(serverUnixTime < static_cast<double>(expiry));
    ReadFields(prefs, ProfileFields::VipRates());

    // Tested here but applied near the end, once the VIP state, the fuel limit and the installed
    // vehicle's id are in place. The reference is used again there.
    const Json& tanks = prefs.ValueObjectDict("Tanks");
    if (tanks.empty()) return Fail("Can't read Tanks value");
    GetDoubleExpVehiclesList(&prefs.ValueObjectList("DoubleExpTanks"));
    if (prefs.Contains("InitialAcceleration")) initialAcceleration = ReadVector(prefs, "InitialAcceleration");
    GetSocialActivity(prefs.ValueObjectList("SocialActivity", nullptr));
    ReadFields(prefs, ProfileFields::Awards());
    SetGameMode(prefs);
    UpwardLink<ProfileBattleStats>::Get().SetOverallBattleStats(prefs.ValueString("OverallBattleStatisticsJson"));
    ReadFields(prefs, ProfileFields::Controls());
    ProfileLanguage& language = UpwardLink<ProfileLanguage>::Get();
    // Fetched before `SetLanguage` runs below, and used only when the profile holds no choice of
    // its own.
    const std::int32_t deviceLanguage = language.DefaultLanguage();
    ProfileFields::LanguageIndex().Read(prefs);
    // 0 (`Undefined`) and the fresh profile's -1 both mean that the player never chose one.
    if (languageIndex == 0 || languageIndex == -1) languageIndex = deviceLanguage;
    language.SetLanguage(languageIndex);
    ReadFields(prefs, ProfileFields::Progress());
    LoadKrovalOffers(prefs);

    // For the optional blocks guarded by `Contains`, an absent key leaves the member as it was. A
    // key that is present with an unusable value still reaches its parser: "Consumables" that is
    // no object empties the inventory.
    if (prefs.Contains("BattleInterfaceData")) LoadBattleInterfaceAgents(prefs.Value("BattleInterfaceData"));
    if (prefs.Contains("Consumables")) LoadInventory(prefs.Value("Consumables"));
    if (prefs.Contains("ConsumableInventoryPanelItems")) {
        LoadConsumableInventoryPanelItemsFromDict(prefs.Value("ConsumableInventoryPanelItems"));
    }
    if (prefs.Contains("SuperWeaponsInventoryPanelItems")) {
        LoadSuperWeaponsInventoryPanelItemsFromDict(prefs.Value("SuperWeaponsInventoryPanelItems"));
    }
    if (prefs.Contains("WheelOfFortune")) LoadRoulettParamsFromDict(prefs.Value("WheelOfFortune"));
    if (prefs.Contains("weeklyAwards")) weeklyAwardsDict = prefs.ValueObjectDict("weeklyAwards");
    if (prefs.Contains("ClanInfo")) ClanInfo::Load(prefs.ValueObjectDict("ClanInfo"));
    if (prefs.Contains(notificationsJsonObjectName)) {
        const Json* delivered = prefs.Value(notificationsJsonObjectName);
        notificationsList = delivered != nullptr ? *delivered : Json();
    }
    GetVehiclesFromDict(&tanks);
    // Taken over only once the required checks have passed, so a refused profile does not move the
    // save time forward.
    lastProfileSaveTimestamp = timestamp;
    engine::Debug::Log("Profile data loaded, lastProfileSaveTimestamp=" + std::to_string(timestamp));
    if (prefs.Contains("isServerLogsEnabled")) {
        isServerLogsEnabled = prefs.ValueBool("isServerLogsEnabled", false);
        engine::Debug::Log(std::string("isServerLogsEnabled set to ") + (isServerLogsEnabled ? "True" : "False"));
    }
    if (prefs.Contains("Ads")) LoadAdsParametersFromDic(prefs.Value("Ads"));
    // Called without a `Contains` test on purpose of its null case: a null pointer gives every
    // tutorial its default value.
    LoadTutorials(prefs.Value("CompletedTutorials"));
    League = CollectionExtensions::ExtractOrDefault(object, "League", ::League::None);
    LastLeague = CollectionExtensions::ExtractOrDefault(object, "LastLeague", ::League::None);
    if (prefs.Contains("EULA")) {
        eula = prefs.ValueBool("EULA", false);
    } else {
        engine::Debug::LogError("!!!Could't load EULA!!!");
    }
    if (prefs.Contains("Platoons")) {
        const Json* platoons = prefs.Value("Platoons");
        // Anything but a list is stored as null, the same state as before platoons were received.
        myPlatoonsObjectList = JsonPrefs::IsList(platoons) ? *platoons : Json();
    }
    // Comes last, so the interface is refreshed from a complete profile. The events sent earlier
    // in the load, such as NickNameChanged, go out while later members still hold their old
    // values.
    NotifyAboutChanges(true);
    return true;
}

void ProfileInfo::LoadKrovalOffers(const JsonPrefs& data) {
    // Emptied before the object is read, so an offer that the new data no longer lists does not
    // survive.
    krovalOffers.clear();
    const Json& offers = data.ValueObjectDict("KrovalOffers");
    for (auto it = offers.begin(); it != offers.end(); ++it) {
        const JsonPrefs offer(&it.value());
        // An entry that is no object goes on with an empty status instead of being read as one. An
        // unknown status is logged and skipped, and the remaining offers are still taken.
        const std::string status = it.value().is_object() ? offer.ValueString("status") : std::string();
        const auto state = EnumNames::FindName<KrovalOffersStates>(status, true);
        if (!state) {
            engine::Debug::LogError("Can't parse offer state for game " + it.key());
            continue;
        }
        krovalOffers[it.key()] = *state;
    }
}

void ProfileInfo::GetSocialActivity(const Json* list) {
    // Entries are appended to what is already there, without a test for duplicates: loading the
    // same list twice holds each action twice. A missing list changes nothing.
    if (!JsonPrefs::IsList(list)) return;
    for (const Json& item : *list) {
        const auto action = item.is_string() ? EnumNames::FindName<SocialAction>(item.get<std::string>(), false)
                                             : std::nullopt;
        if (!action) {
            engine::Debug::LogError("cant parse socialactivity: " + JsonText::Write(item));
            continue;
        }
        socialActivity.push_back(*action);
    }
}

void ProfileInfo::SetGameMode(const JsonPrefs& data) {
    if (!data.Contains("GameMode")) return;
    const std::int32_t number = data.ValueInt("GameMode", 0);
    // A number that matches no member gives the default mode, so `SetMode` is not handed a value
    // outside the enum. A missing key returned above and keeps the current mode.
    GameData::GameMode mode = GameData::DefaultGameMode();
    for (const auto& member : EnumNames::Members<GameData::GameMode>()) {
        if (EnumNames::Number(member.value) == number) mode = member.value;
    }
    GameData::SetMode(mode);
}

void ProfileInfo::LoadBattleInterfaceAgents(const Json*) {
    // The battle interface's layout lives in the device preferences, not in the profile.
    engine::Debug::LogError("Clear this");
}

void ProfileInfo::LoadInventory(const Json* dict) {
    // Cleared before the type test, so a null or malformed `dict` leaves an empty inventory and
    // not the old one.
    consumableInventory.clear();
    if (!JsonPrefs::IsDict(dict)) return;
    for (const auto& [key, value] : dict->items()) {
        std::int32_t id = 0;
        std::int32_t count = 0;
        // The id comes from the entry itself, not from its key. An entry whose id or count cannot
        // be extracted ends the loop, and the holdings taken before it stay.
        if (!value.is_object() || !CollectionExtensions::Extract(value, "id", id, true) ||
            !CollectionExtensions::Extract(value, "count", count, true)) {
            break;
        }
        try {
            // The first entry with an id wins. A repeated one is thrown to the handler below, as
            // is a record that throws while it is built; it is logged and the loop goes on.
            if (consumableInventory.contains(id)) throw std::invalid_argument("An item with the same key has already been added.");
            consumableInventory.emplace(id, std::make_shared<ConsumableProfileData>(value));
        } catch (const std::exception&) {
            engine::Debug::LogError("Error while parsing inventory data");
        }
    }
}

void ProfileInfo::LoadConsumableInventoryPanelItemsFromDict(const Json* list) {
    LoadPanel(consumableInventoryPanelItems, list, GameData::consumablesInventoryCapacity);
}

void ProfileInfo::LoadSuperWeaponsInventoryPanelItemsFromDict(const Json* list) {
    LoadPanel(superWeaponsInventoryPanelItems, list, GameData::consumablesSuperWeaponInventoryCapacity);
}

void ProfileInfo::LoadRoulettParamsFromDict(const Json* dict) {
    const JsonPrefs wheel(JsonPrefs::IsDict(dict) ? dict : nullptr);
    // Replaces the whole map, so "attempts", "sector" and "timeout" are present after each load,
    // with 0 for a missing value.
    roulettParams = {{"attempts", wheel.ValueInt("attempts", 0)},
                     {"sector", wheel.ValueInt("sector", 0)},
                     {"timeout", wheel.ValueInt("timeout", 0)}};
}

void ProfileInfo::GetVehiclesFromDict(const Json* dict) {
    // Returns before the old garage is touched, so an empty or malformed object does not take the
    // player's vehicles away.
    if (!JsonPrefs::IsDict(dict) || dict->empty()) {
        engine::Debug::LogError("No user vehicles loaded");
        return;
    }
    // Filled aside and moved in when complete, so `vehicleUpgrades` never shows a half-read
    // garage, and vehicles missing from the new object disappear with the old map.
    auto loaded = std::make_unique<VehicleUpgradesMap>();
    for (const auto& [key, value] : dict->items()) {
        // The object's keys are ids as text: "6" becomes 6. An unreadable key loses only its own
        // vehicle, while a readable one makes the vehicle owned even when its value is no object.
        const auto id = NumberText::ParseInteger<std::int32_t>(key);
        if (!id) {
            engine::Debug::LogError("Can't read the vehicle id " + key);
            continue;
        }
        (*loaded)[*id] = VehicleUpgrades::FromDictionary(value.is_object() ? &value : nullptr);
    }
    vehicleUpgrades = std::move(loaded);
    const bool ownsVehicle6 = vehicleUpgrades->contains(6);
    // Vehicle 6 raises the limit: owning it turns a maximum of 10 or 11 into 12, and 15 stays.
    // Without it a player who is not VIP drops from 11 or more to 10, while a VIP keeps the loaded
    // value.
    if (ownsVehicle6 && MaxFuel() <= 11) {
        SetMaxFuel(12);
    } else if (!ownsVehicle6 && !IsPlayerVIP() && MaxFuel() >= 11) {
        SetMaxFuel(10);
    }
    // Has to follow the move above, because `InstalledVehicleUpgrades` searches the new map.
    InstalledUserVehicle = std::make_shared<UserVehicle>(InstalledVehicle(), InstalledVehicleUpgrades());
    RemoveExpiredBodykits();
    if (HangarInitialized()) {
        EventInfo_SimpleEvent info;
        Dispatcher::SendLocalEvent(EventId::VehiclesUpgradesReceived, &info);
    }
}

void ProfileInfo::LoadAdsParametersFromDic(const Json* dict) {
    const JsonPrefs ads(JsonPrefs::IsDict(dict) ? dict : nullptr);
    // The flags and the time fall back to off and 0 when a key is missing, but `adsPlatform`
    // passes its own value as the default and so keeps the last known platform.
    mustToShowBtnGetDoubleRewardOnAfterBattleScreen = ads.ValueBool("afterBattleScreen/show", false);
    mustToShowBtnModuleDeliveryForAdsViewing = ads.ValueBool("deliveryScreen/show", false);
    timeToShowBtnModuleDeliveryForAdsViewing = ads.ValueInt("deliveryScreen/timeToShow", 0);
    adsPlatform = ads.ValueString("platform", adsPlatform);
    adsServicesByPriority = ads.ValueBool("byPriority", false);
}

void ProfileInfo::LoadTutorials(const Json* dict) {
    // A malformed answer must not move the player back or forth in the sequence.
    if (dict != nullptr && !dict->is_object()) {
        engine::Debug::LogError("CompletedTutorials is not an object; the tutorials are kept");
        return;
    }
    bool malformed = false;
    // Each tutorial is settled on its own. With {"battleTutorial": true, "enterName": 1} the first
    // becomes true, the second keeps its value and the others, being absent, take their defaults.
    for (auto& [tutorial, done] : accomplishedTutorials) {
        const std::string name(EnumNames::Name(tutorial));
        const auto found = dict != nullptr ? dict->find(name) : Json::const_iterator{};
        // The null test must stay first: the placeholder iterator belongs to no object and may not
        // be compared or read. The branches below are reached only with a real entry.
        if (dict == nullptr || found == dict->end()) {
            done = GetTutorDefaultValue(tutorial);
        } else if (found->is_boolean()) {
            done = found->get<bool>();
        } else {
            malformed = true;
        }
    }
    // Logged once for the whole object, however many values were malformed.
    if (malformed) engine::Debug::LogError("CompletedTutorials holds a value that is no bool; that tutorial is kept");
}
