// The partial profile of a server answer ("profileChanges"): only what the server changed while
// handling a request, applied in a fixed order, and the notice that tells the interface.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/core/collection_extensions.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/json_prefs.h"
#include "src/core/upward_link.h"
#include "src/data/clan_info.h"
#include "src/data/game_data.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_info.h"
#include "src/data/profile_social.h"
#include "src/data/user_vehicle.h"

namespace {

// The keys whose change the interface hears about through NotifyAboutChanges.
constexpr std::string_view kMarkingKeys[] = {
    "EULA",         "Gold",          "Silver",      "NickName",          "Email",      "Experience",
    "Fuel",         "MaxFuel",       "LastVisit",   "CurrentTank",       "DoubleExpTanks",
    "CompletedTutorials", "Tanks",   "VipExpiration", "IsPlayerVip",     "KrovalOffers",
    "DailyTasks",   "UnreadMessages", "NickEntered", "ClanInfo",         "Platoons",
};

// Drops the fraction and holds the result within 32 bits: 12.9 gives 12 and 3000000000 gives
// 2147483647. The clamp and the NaN test come before the cast because converting a double that
// does not fit is undefined.
std::int32_t Truncate(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace

// Works in three stages: keys that need their own handling are applied only when present, plain
// fields are then read with their current value as the fallback, and at the end one notice covers
// the whole answer. Data that is no object changes nothing and sends nothing.
void ProfileInfo::ApplyProfileChanges(const Json& data) {
    if (!data.is_object()) return;
    const JsonPrefs prefs(&data);
    ProfileHangar& hangar = UpwardLink<ProfileHangar>::Get();
    const auto has = [&prefs](std::string_view key) { return prefs.Contains(key); };

    // The presence test is what keeps a field when the server did not mention it. The default
    // counts only for a key that is there but unusable: such gold or silver becomes 0, while a
    // name, e-mail or experience keeps its old value.
    if (has("EULA")) eula = prefs.ValueBool("EULA", false);
    if (has("Gold")) gold = prefs.ValueInt("Gold", 0);
    if (has("Silver")) silver = prefs.ValueInt("Silver", 0);
    if (has("NickName")) SetPlayerName(prefs.ValueString("NickName", playerName));
    if (has("Email")) playerEmail = prefs.ValueString("Email", playerEmail);
    if (has("Experience")) SetExperience(prefs.ValueInt("Experience", experience));
    if (has("Fuel")) {
        fuel = prefs.ValueDouble("Fuel", fuel);
        // The event carries a whole number, while the field keeps the fraction.
        EventInfo_I info(Truncate(fuel));
        Dispatcher::SendLocalEvent(EventId::FuelUpdated, &info);
    }
    if (has("MaxFuel")) maxFuel = prefs.ValueInt("MaxFuel", maxFuel);
    if (has("LastVisit")) {
        // A visit time that is no number would refuel for the time since the previous one.
        const double visit = prefs.ValueDouble("LastVisit", std::numeric_limits<double>::quiet_NaN());
        if (std::isfinite(visit)) {
            // Stored before the refuel, which takes the time since this visit: with a visit at
            // 1000 and a clock at 1600 it gets 600. Fuel and MaxFuel of the same answer are
            // already in place by then, so keep this block after theirs.
            lastVisit = visit;
            if (hangar.HangarExists()) hangar.RefuelByTime(GameData::CurrentTimeStamp() - lastVisit);
        } else {
            engine::Debug::LogError("[ProfileInfo] profile changes: LastVisit is no number");
        }
    }
    if (has("IsFuelForInviteAvailable")) {
        // The old value is kept because the social side is told only about a real change; a
        // repeated value sends nothing. The field itself is updated even when no receiver is
        // installed.
        const bool before = isFuelForInviteAvailable;
        isFuelForInviteAvailable = prefs.ValueBool("IsFuelForInviteAvailable", true);
        ProfileSocial* social = UpwardLink<ProfileSocial>::Installed();
        if (isFuelForInviteAvailable != before && social != nullptr) {
            social->LastInviteChanged();
            // Only the change from available to unavailable counts as a successful invitation; the
            // change back reports just through LastInviteChanged.
            if (!isFuelForInviteAvailable) Dispatcher::SendLocalEvent(EventId::FriendInviteSuccess, nullptr);
        }
    }
    if (has("CurrentTank")) {
        SetInstalledVehicle(prefs.ValueInt("CurrentTank", currentVehicle));
        // Built after SetInstalledVehicle, because both arguments depend on which vehicle is
        // installed.
        InstalledUserVehicle = std::make_shared<UserVehicle>(currentVehicle, InstalledVehicleUpgrades());
    }
    if (has("DoubleExpTanks")) GetDoubleExpVehiclesList(&prefs.ValueObjectList("DoubleExpTanks"));
    if (has("CompletedTutorials")) LoadTutorials(prefs.Value("CompletedTutorials"));
    if (has("InitialAcceleration")) {
        // A second reader over the nested object; an axis that is missing becomes 0 and does not
        // keep its former value.
        const JsonPrefs vector(&prefs.ValueObjectDict("InitialAcceleration"));
        initialAcceleration = {vector.ValueFloat("x", 0.0f), vector.ValueFloat("y", 0.0f), vector.ValueFloat("z", 0.0f)};
    }
    if (has("Tanks")) GetVehiclesFromDict(&prefs.ValueObjectDict("Tanks"));
    if (has("VipExpiration")) SetVIPExpirationDate(prefs.ValueInt("VipExpiration", 0));
    if (has("IsPlayerVip")) SetIsPlayerVIP(prefs.ValueBool("IsPlayerVip", false));
    // Gets the whole reader instead of one value, unlike the loaders around it.
    if (has("KrovalOffers")) LoadKrovalOffers(prefs);
    if (has("BattleInterfaceData")) LoadBattleInterfaceAgents(prefs.Value("BattleInterfaceData"));
    if (has("Consumables")) LoadInventory(prefs.Value("Consumables"));
    if (has("ConsumableInventoryPanelItems")) {
        LoadConsumableInventoryPanelItemsFromDict(prefs.Value("ConsumableInventoryPanelItems"));
    }
    if (has("SuperWeaponsInventoryPanelItems")) {
        LoadSuperWeaponsInventoryPanelItemsFromDict(prefs.Value("SuperWeaponsInventoryPanelItems"));
    }
    if (has("WheelOfFortune")) LoadRoulettParamsFromDict(prefs.Value("WheelOfFortune"));
    if (has("DailyTasks")) questsDict = prefs.ValueObjectDict("DailyTasks");
    if (has("UnreadMessages")) unreadMessages = prefs.ValueInt("UnreadMessages", 0);
    if (has(notificationsJsonObjectName)) {
        const Json* delivered = prefs.Value(notificationsJsonObjectName);
        // The delivered value replaces the whole list, with JSON null standing in when there is no
        // value to copy.
        notificationsList = delivered != nullptr ? *delivered : Json();
    }
    if (has("NickEntered")) nickEntered = prefs.ValueBool("NickEntered", false);
    if (has("ClanInfo")) ClanInfo::Load(prefs.ValueObjectDict("ClanInfo"));
    if (has("Platoons")) {
        const Json* platoons = prefs.Value("Platoons");
        // Anything other than a list is stored as JSON null, so a former platoon list does not
        // outlive such an answer.
        myPlatoonsObjectList = JsonPrefs::IsList(platoons) ? *platoons : Json();
    }
    if (has("Ads")) LoadAdsParametersFromDic(prefs.Value("Ads"));

    // From here on no presence test is needed: an absent key returns the current value, and the
    // assignment changes nothing. A slash reaches into a nested object, so "DailyBattleBonus/day"
    // is the "day" of "DailyBattleBonus".
    nickRejected = prefs.ValueBool("NickRejected", nickRejected);
    daysInARow = prefs.ValueInt("DaysInARow", daysInARow);
    ratedForBonus = prefs.ValueBool("RatedForBonus", ratedForBonus);
    isGameRated = prefs.ValueBool("IsGameRated", isGameRated);
    nextDayServerTime = prefs.ValueDouble("NextDayServerTime", nextDayServerTime);
    dailyBonusDay = prefs.ValueInt("DailyBattleBonus/day", dailyBonusDay);
    dailyBonusMissed = prefs.ValueInt("DailyBattleBonus/missed", dailyBonusMissed);
    dailyBonusIsAvailable = prefs.ValueBool("DailyBattleBonus/isAvailable", dailyBonusIsAvailable);
    goldKitAwardIsObtained = prefs.ValueBool("GoldKitAwardIsObtained", goldKitAwardIsObtained);
    goldKitAwardVal = prefs.ValueInt("GoldKitAwardVal", goldKitAwardVal);
    lastLevelUpAward = prefs.ValueInt("LastLevelUpAward", lastLevelUpAward);
    LastLeague = CollectionExtensions::ExtractOrDefault(data, "LastLeague", LastLeague);

    // One listed key is enough. An answer with only "DaysInARow" updates its field silently, since
    // that key is not in the list; a new field that the interface must hear about needs its key
    // added there.
    bool marked = false;
    for (const std::string_view key : kMarkingKeys) marked = marked || has(key);
    // Tested apart from the table because this key is held in a variable of the profile.
    marked = marked || has(notificationsJsonObjectName);
    // Comes after the assignments above, so that the money event and the level are worked out from
    // the new values. The argument says whether vehicle data came along, which decides about the
    // shop event.
    if (marked) NotifyAboutChanges(has("Tanks") || has("CurrentTank") || has("DoubleExpTanks"));
    // Done for every answer that is an object, whether or not a notice went out.
    SetGameMode(prefs);
}

// The level is recalculated first, on every path. Then either the hangar is reloaded and no event
// is sent, or the money event goes out, followed by the shop event when vehicles changed and the
// profile event when the hangar is initialised.
void ProfileInfo::NotifyAboutChanges(bool tanksChanged) {
    CalcLevel();
    ProfileHangar& hangar = UpwardLink<ProfileHangar>::Get();
    const bool hangarReady = hangar.HangarInitialized();
    // An initialised hangar whose scene is not the active one is loaded afresh. The return skips
    // the events below, so listeners must not count on a money event for each change.
    if (hangarReady && engine::SceneManager::GetActiveScene().name() != GameData::HangarSceneName()) {
        hangar.ReloadHangar(GameData::HangarSceneName());
        return;
    }
    EventInfo_II money(gold, silver);
    Dispatcher::SendLocalEvent(EventId::ProfileMoneyChange, &money);
    if (tanksChanged) {
        EventInfo_SimpleEvent shop;
        Dispatcher::SendLocalEvent(EventId::ShopInfoLoadedFromServer, &shop);
    }
    if (hangarReady) {
        EventInfo_SimpleEvent loaded;
        Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer, &loaded);
    }
}
