/*
 * Counts what the own player does in a battle and folds the result into all-time totals.
 * Dispatcher events raise entries of `battleStats` during play; `OnLeftRoom` and
 * `SetOtherBattleStats` then fill in values read from the own vehicle.
 * `SetAccomplishedBattleStats` ranks the players and marks a proper end, and
 * `CalcOverallBattleStatistics` adds the finished battle to `overallBattleStats`. Both maps are
 * static and outlast the component, so a new battle needs `ResetBattleStats` first. Keys are plain
 * strings built from a stem and a shell suffix, and their spelling has to match across all steps.
 */
#include "src/battle/battle_statistics_manager.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "src/battle/battle_controller.h"
#include "src/battle/score_counter.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/player_stat.h"
#include "src/battle_state/shell_type.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/bonus_type.h"
#include "src/data/game_data.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(BattleStatisticsManager);

namespace {

// The bare keys such as "Hits" count usual shells alone; they are not sums over the suffixed ones.
constexpr std::array<std::string_view, 56> kBattleKeys = {
    "EarnedReloadSpeedBoosters", "EarnedMoveSpeedBoosters", "EarnedAttackBoosters", "EarnedHeals", "EarnedMines",
    "EarnedGold", "EarnedSilver", "EarnedExperience", "EarnedMissiles", "Shoots", "Shoots_SACLOS", "Shoots_IRCM",
    "Shoots_ATGW", "Shoots_AGS", "Shoots_MachineGun", "Hits", "Hits_SACLOS", "Hits_ATGW", "Hits_AGS",
    "Hits_MachineGun", "Hits_Landmine", "TakenHits", "TakenHits_SACLOS", "TakenHits_ATGW", "TakenHits_AGS",
    "TakenHits_MachineGun", "TakenHits_Landmine", "GivenDamage", "TakenDamage", "GivenDamage_SACLOS",
    "GivenDamage_ATGW", "GivenDamage_AGS", "GivenDamage_MachineGun", "GivenDamage_Landmine", "TakenDamage_SACLOS",
    "TakenDamage_ATGW", "TakenDamage_AGS", "TakenDamage_MachineGun", "TakenDamage_Landmine", "Deaths", "Frags",
    "Accuracy", "Accuracy_SACLOS", "Accuracy_ATGW", "Accuracy_AGS", "Accuracy_MachineGun", "Mileage", "EarnedFuel",
    "MyPlayerId", "RoomLevel", "ProperEndBattle", "NetDisconnect", "TanksInRoomQuantity", "PlayedTime",
    "MaxKillsInARowPerBattle", "ConnectionFailed",
};

// The spellings "TotalGivenDemage" and "OverralAccuracy" are the keys in use here and in
// `CalcOverallBattleStatistics`. Correcting one would part it from totals already saved under it.
constexpr std::array<std::string_view, 36> kOverallKeys = {
    "TotalEarnedReloadSpeedBoosters", "TotalEarnedMoveSpeedBoosters", "TotalEarnedAttackBoosters", "TotalEarnedHeals",
    "TotalEarnedMines", "TotalEarnedGold", "TotalEarnedSilver", "TotalEarnedExperience", "TotalShoots",
    "TotalShoots_SACLOS", "TotalShoots_IRCM", "TotalShoots_ATGW", "TotalShoots_AGS", "TotalShoots_MachineGun",
    "TotalHits", "TotalHits_SACLOS", "TotalHits_ATGW", "TotalHits_AGS", "TotalHits_MachineGun", "TotalGivenDemage",
    "TotalGivenDamage_SACLOS", "TotalGivenDamage_ATGW", "TotalGivenDamage_AGS", "TotalGivenDamage_MachineGun",
    "TotalDeaths", "TotalFrags", "TotalMileage", "TotalEarnedFuel", "BattlesCount", "OverralAccuracy",
    "OverralAccuracy_SACLOS", "OverralAccuracy_ATGW", "OverralAccuracy_AGS", "OverralAccuracy_MachineGun",
    "TotalPlayedTime", "MaxKillsInARow",
};

// The suffixes whose shots and hits make an accuracy.
constexpr std::array<std::string_view, 5> kAccuracySuffixes = {"", "_SACLOS", "_ATGW", "_AGS", "_MachineGun"};

// Gives every listed key an entry of 0, so that lookups find it before anything has been counted.
template <std::size_t N>
BattleStatisticsManager::Stats Zeroed(const std::array<std::string_view, N>& keys) {
    BattleStatisticsManager::Stats stats;
    for (const std::string_view key : keys) stats.emplace(key, 0);
    return stats;
}

// The key suffix of a shell kind, and whether its shots and its hits count.
struct KindCount {
    std::string_view suffix;
    bool shots = false;
    bool hits = false;
};

// Countermeasures are fired but never hit, and mines hit without being fired, so neither gets an
// accuracy. An unknown kind has both flags false and is not counted at all.
KindCount CountOf(std::int32_t kind) {
    switch (static_cast<ShellType>(kind)) {
        case ShellType::Usual: return {"", true, true};
        case ShellType::Missile_SACLOS: return {"_SACLOS", true, true};
        case ShellType::IRCM: return {"_IRCM", true, false};
        case ShellType::Landmine: return {"_Landmine", false, true};
        case ShellType::Missile_ATGW: return {"_ATGW", true, true};
        case ShellType::Grenade_AGS: return {"_AGS", true, true};
        case ShellType::MachineGun: return {"_MachineGun", true, true};
        default: return {};
    }
}

// Sums are made in 64 bits and clamped here: 2147483647 + 1 stays 2147483647 and does not wrap to
// a negative total.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Creates a missing key at 0 first, which matters for totals loaded from a save that lacks it.
void Add(BattleStatisticsManager::Stats& stats, std::string_view key, std::int64_t amount) {
    auto found = stats.find(key);
    if (found == stats.end()) found = stats.emplace(std::string(key), 0).first;
    found->second = Saturated(std::int64_t{found->second} + amount);
}

// Unlike `operator[]`, reading an absent key adds no entry.
std::int32_t Read(const BattleStatisticsManager::Stats& stats, std::string_view key) {
    const auto found = stats.find(key);
    return found != stats.end() ? found->second : 0;
}

// Rounded to the nearest integer, halves to even.
std::int32_t RoundEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// Gives null for a null event as well as for one of another payload type, so handlers need a
// single test.
template <class T>
const T* Payload(EventInfo* info) {
    return dynamic_cast<const T*>(info);
}

// A missing or differently typed entry reads as 0, so a short payload cannot index past its end.
std::int32_t IntAt(const EventInfo_U& info, std::size_t index) {
    if (index >= info.objects.size()) return 0;
    const std::int32_t* value = info.objects[index].Get<std::int32_t>();
    return value != nullptr ? *value : 0;
}

// The component that holds the subscriptions; set in `Awake` and cleared in `OnDestroy`.
BattleStatisticsManager* g_battleStatisticsManager = nullptr;

}  // namespace

BattleStatisticsManager::Stats BattleStatisticsManager::battleStats = Zeroed(kBattleKeys);
BattleStatisticsManager::Stats BattleStatisticsManager::overallBattleStats = Zeroed(kOverallKeys);

BattleStatisticsManager* BattleStatisticsManager::Instance() { return g_battleStatisticsManager; }

// Only the values are zeroed; the keys stay in the map.
void BattleStatisticsManager::ResetBattleStats() {
    for (auto& [key, value] : battleStats) value = 0;
}

// Needs the own vehicle still alive and the shots and hits already counted. Without a vehicle
// nothing is changed.
void BattleStatisticsManager::SetOtherBattleStats() {
    VehicleController* mine = BattleController::MyVehicle();
    if (mine == nullptr) return;
    // 2147483520 is the largest float below 2^31. A larger one would not fit the integer, and that
    // cast is undefined.
    battleStats["Mileage"] = static_cast<std::int32_t>(std::clamp(mine->Odometer(), 0.0f, 2147483520.0f));
    for (const std::string_view suffix : kAccuracySuffixes) {
        const std::int32_t shots = Read(battleStats, fmt::format("Shoots{0}", suffix));
        // Guards the division; with no shots the accuracy keeps the value it had.
        if (shots <= 0) continue;
        const std::int32_t hits = Read(battleStats, fmt::format("Hits{0}", suffix));
        const float accuracy = static_cast<float>(hits) * 100.0f / static_cast<float>(shots);
        // Truncates where the all-time accuracy rounds: 2 hits of 3 shots give 66 here and 67
        // there.
        battleStats[fmt::format("Accuracy{0}", suffix)] = static_cast<std::int32_t>(accuracy);
    }
    battleStats["MyPlayerId"] = BattleController::MyPlayerId();
}

// Halves go to the even neighbour under the default rounding mode: 1 hit of 8 shots is 12.5 and
// gives 12, while 3 of 8 is 37.5 and gives 38.
std::int32_t BattleStatisticsManager::CalcOverallAccuracy(std::int32_t shots, std::int32_t hits) {
    if (shots < 1) return 0;
    return RoundEven(static_cast<float>(hits) * 100.0f / static_cast<float>(shots));
}

void BattleStatisticsManager::AddDataToOverallBattleStats(std::string_view overallKey, std::string_view battleKey) {
    Add(overallBattleStats, overallKey, Read(battleStats, battleKey));
}

// `replace` is for values that cannot be summed, such as percentages; otherwise the value is added
// with saturation. A missing key simply takes the value.
void BattleStatisticsManager::AddDataToOverallBattleStats(std::string_view overallKey, std::int32_t value,
                                                          bool replace) {
    const auto found = overallBattleStats.find(overallKey);
    if (found == overallBattleStats.end()) overallBattleStats.emplace(std::string(overallKey), value);
    else if (replace) found->second = value;
    else found->second = Saturated(std::int64_t{found->second} + value);
}

// Every call adds the whole of `battleStats` again, so it must run once per battle, after the
// battle's values are final and before they are reset.
void BattleStatisticsManager::CalcOverallBattleStatistics() {
    static constexpr std::array<std::string_view, 8> kEarned = {
        "EarnedGold", "EarnedSilver", "EarnedExperience", "EarnedReloadSpeedBoosters", "EarnedMoveSpeedBoosters",
        "EarnedAttackBoosters", "EarnedHeals", "EarnedMines"};
    // Relies on the all-time key being "Total" plus the battle key, as in "EarnedGold" and
    // "TotalEarnedGold".
    for (const std::string_view key : kEarned) AddDataToOverallBattleStats(fmt::format("Total{0}", key), key);
    for (const std::string_view suffix : kAccuracySuffixes) {
        AddDataToOverallBattleStats(fmt::format("TotalShoots{0}", suffix), fmt::format("Shoots{0}", suffix));
        AddDataToOverallBattleStats(fmt::format("TotalHits{0}", suffix), fmt::format("Hits{0}", suffix));
    }
    AddDataToOverallBattleStats("TotalShoots_IRCM", "Shoots_IRCM");
    AddDataToOverallBattleStats("TotalGivenDemage", "GivenDamage");
    for (const std::string_view suffix : {"_SACLOS", "_ATGW", "_AGS", "_MachineGun"}) {
        AddDataToOverallBattleStats(fmt::format("TotalGivenDamage{0}", suffix), fmt::format("GivenDamage{0}", suffix));
    }
    AddDataToOverallBattleStats("TotalDeaths", "Deaths");
    AddDataToOverallBattleStats("TotalFrags", "Frags");
    AddDataToOverallBattleStats("TotalMileage", "Mileage");
    AddDataToOverallBattleStats("TotalEarnedFuel", "EarnedFuel");
    // Has to follow the loop that adds shots and hits, because it works from the new totals. With
    // 90 shots and 40 hits before and 10 and 5 in this battle, it stores 45 of 100, that is 45, in
    // place of the old percentage.
    for (const std::string_view suffix : kAccuracySuffixes) {
        const std::int32_t accuracy = CalcOverallAccuracy(Read(overallBattleStats, fmt::format("TotalShoots{0}", suffix)),
                                                          Read(overallBattleStats, fmt::format("TotalHits{0}", suffix)));
        AddDataToOverallBattleStats(fmt::format("OverralAccuracy{0}", suffix), accuracy, true);
    }
    AddDataToOverallBattleStats("TotalPlayedTime", "PlayedTime");
    // A record, not a sum: a best of 5 stays 5 after a battle with a streak of 3.
    if (const auto best = overallBattleStats.find("MaxKillsInARow"); best != overallBattleStats.end()) {
        best->second = std::max(best->second, Read(battleStats, "MaxKillsInARowPerBattle"));
    } else {
        overallBattleStats.emplace("MaxKillsInARow", 0);
    }
    // Only battles marked as properly ended raise the count, though the other totals above grow
    // either way.
    if (Read(battleStats, "ProperEndBattle") == 1) AddDataToOverallBattleStats("BattlesCount", 1, false);
}

// Empty text, malformed JSON or anything but an object leaves the present totals untouched.
void BattleStatisticsManager::SetOverallBattleStatsDictionary(std::string_view json) {
    if (json.empty()) return;
    // The last argument turns exceptions off; a parse failure gives a discarded value, which the
    // next test rejects.
    const Json saved = Json::parse(json, nullptr, false);
    if (!saved.is_object()) return;
    Stats loaded;
    for (const auto& [key, value] : saved.items()) {
        if (!value.is_number()) continue;
        const double number = value.get<double>();
        // Fractions are rounded, halves to even: 2.5 loads as 2 and 3.5 as 4. Integers pass
        // unchanged.
        const double rounded = value.is_number_integer() ? number : std::nearbyint(number);
        if (rounded < -2147483648.0 || rounded > 2147483647.0) {
            engine::Debug::LogError(fmt::format("The {0} value {1} is outside the range of the Int32 type.",
                                                value.is_number_integer() ? "Int64" : "Double", value.dump()));
            loaded.insert_or_assign(key, std::numeric_limits<std::int32_t>::max());
            continue;
        }
        loaded.insert_or_assign(key, static_cast<std::int32_t>(rounded));
    }
    // Replaces the whole map, so a key absent from the save is absent afterwards too. `Read` then
    // gives 0 for it and `Add` creates it again.
    overallBattleStats = std::move(loaded);
}

// Meant for display: an unknown key gives a warning and the localized "NoData" text in place of a
// number.
std::string BattleStatisticsManager::GetOverallBattleStatStringSafely(std::string_view key) {
    const auto found = overallBattleStats.find(key);
    if (found != overallBattleStats.end()) return MiscTools::GetCultureSpecificFormatOfNumber(found->second);
    engine::Debug::LogWarning(fmt::format("Key \"{0}\" not found in OverallBattleStats.", key));
    return Localizer::GetText("NoData");
}

// Returns false and changes nothing while there is no own vehicle or the battle is not
// accomplished; `OnFailureQuit` and `OnPlayerFled` use that answer to choose the rank.
bool BattleStatisticsManager::SetAccomplishedBattleStats() {
    VehicleController* mine = BattleController::MyVehicle();
    if (mine == nullptr || !BattleController::BattleAccomplished()) return false;
    auto sorted = std::make_shared<std::vector<std::shared_ptr<PlayerStat>>>();
    for (const auto& [playerId, row] : BattleController::GameStat) {
        if (row != nullptr) sorted->push_back(row);
    }
    // Players whose time ran out are kept apart from `GameStat`, and are added so that they still
    // count in the ranking.
    for (const auto& [playerId, row] : OutOfTimeVehicles) {
        if (row != nullptr) sorted->push_back(row);
    }
    // Groups by team, then puts the higher score first, then more kills, then fewer deaths. Full
    // ties keep the order in which they were gathered.
    std::ranges::stable_sort(*sorted, [](const auto& a, const auto& b) {
        if (a->teamId != b->teamId) return a->teamId < b->teamId;
        if (a->score != b->score) return a->score > b->score;
        if (a->kills != b->kills) return a->kills > b->kills;
        return a->deaths < b->deaths;
    });
    AllVehiclesStatsSorted = sorted;
    const std::int32_t ownId = BattleController::MyPlayerId();
    const std::int32_t ownTeam = mine->data != nullptr ? mine->data->teamId : BattleController::MyPlayerTeamId();
    // The place is counted within the own team. With rows A of team 0, then B and the own player
    // of team 1, A is passed over, B raises the place to 2, and the own player is second.
    std::int32_t place = 1;
    for (const auto& row : *sorted) {
        if (row->playerId == ownId) {
            StatTablePlace::MyVehicleRank = place;
            break;
        }
        if (row->teamId == ownTeam) ++place;
    }
    // Only ever switched on here; a smaller table leaves the flag as it was.
    if (sorted->size() >= 2) StatTablePlace::IsEnoughPlayers = true;
    // Must come after the place is found, since it overrides it. A draw counts here like a defeat:
    // 3 to 3 also gives 99.
    if (GameData::IsTeamMode() && ScoreCounter::EnemyTeamScore >= ScoreCounter::FriendTeamScore) {
        StatTablePlace::MyVehicleRank = 99;
    }
    battleStats["ProperEndBattle"] = 1;
    battleStats["NetDisconnect"] = 0;
    return true;
}

// The first instance takes the subscriptions and starts with no timed-out players and a room not
// yet full. `battleStats` is not reset here.
void BattleStatisticsManager::Awake() {
    if (g_battleStatisticsManager != nullptr) {
        engine::Debug::LogError("There are more than one BattleStatisticsManager on scene");
        engine::Debug::LogError(fmt::format("First one {0}", g_battleStatisticsManager->gameObject()->name()));
        engine::Debug::LogError(fmt::format("Second one {0}", gameObject()->name()));
        // Marks the duplicate, so that its `OnDestroy` does not clear the first one's pointer or
        // subscriptions.
        inert = true;
        return;
    }
    g_battleStatisticsManager = this;
    OutOfTimeVehicles.clear();
    isRoomFull = false;
    Subscribe(true);
}

void BattleStatisticsManager::OnDestroy() {
    if (inert || g_battleStatisticsManager != this) return;
    Subscribe(false);
    g_battleStatisticsManager = nullptr;
}

// Both directions walk the same table, so a handler added here is also removed on destruction.
void BattleStatisticsManager::Subscribe(bool on) {
    using Handler = void (BattleStatisticsManager::*)(EventId, EventInfo*);
    struct Entry {
        EventId id;
        Handler handler;
        int order;
    };
    static constexpr std::array<Entry, 12> kHandlers = {{
        {EventId::MyTankShots, &BattleStatisticsManager::CountShoots, 3},
        {EventId::TankTakesDamage, &BattleStatisticsManager::OnVehicleTakesDamage, 3},
        {EventId::TankKilled, &BattleStatisticsManager::CountFragsInARawPerBattle, 3},
        {EventId::TankOutOfTime, &BattleStatisticsManager::OnTankOutOfTime, 3},
        {EventId::MainTankAppeared, &BattleStatisticsManager::SaveRoomLevel, 3},
        {EventId::LeftRoom, &BattleStatisticsManager::OnLeftRoom, 3},
        {EventId::TankJoinedBattle, &BattleStatisticsManager::OnVehicleConnected, 3},
        {EventId::ItemTaken, &BattleStatisticsManager::CountTakenItems, 4},
        {EventId::GoldAcquired, &BattleStatisticsManager::OnGoldAcquired, 3},
        {EventId::SilverAcquired, &BattleStatisticsManager::OnSilverAcquired, 3},
        {EventId::TroubleDisconnect, &BattleStatisticsManager::OnFailureQuit, 3},
        {EventId::PlayerFled, &BattleStatisticsManager::OnPlayerFled, 3},
    }};
    for (const Entry& entry : kHandlers) {
        if (on) Dispatcher::Subscribe(entry.id, {this, entry.handler}, entry.order);
        else Dispatcher::Unsubscribe(entry.id, {this, entry.handler});
    }
}

// The payload's integer is the shell kind, which selects the "Shoots" key.
void BattleStatisticsManager::CountShoots(EventId /*id*/, EventInfo* info) {
    const auto* shot = Payload<EventInfo_I>(info);
    if (shot == nullptr) return;
    const KindCount kind = CountOf(shot->int1);
    if (kind.shots) Add(battleStats, fmt::format("Shoots{0}", kind.suffix), 1);
}

// The payload's entries are, in order, victim, damage, attacker, shell kind and number of hits. If
// the own player deals 40 damage with 2 hits of `Missile_ATGW`, "GivenDamage_ATGW" grows by 40 and
// "Hits_ATGW" by 2.
void BattleStatisticsManager::OnVehicleTakesDamage(EventId /*id*/, EventInfo* info) {
    const auto* taken = Payload<EventInfo_U>(info);
    if (taken == nullptr) return;
    const std::int32_t victim = IntAt(*taken, 0);
    const std::int32_t damage = IntAt(*taken, 1);
    const std::int32_t attacker = IntAt(*taken, 2);
    const KindCount kind = CountOf(IntAt(*taken, 3));
    if (!kind.hits) return;
    const std::int32_t ownId = BattleController::MyPlayerId();
    if (attacker == ownId) {
        Add(battleStats, fmt::format("GivenDamage{0}", kind.suffix), damage);
        Add(battleStats, fmt::format("Hits{0}", kind.suffix), IntAt(*taken, 4));
    }
    const VehicleController* mine = BattleController::MyVehicle();
    // Not an alternative to the branch above: damage done to oneself counts on both sides.
    // Received damage counts only while the own vehicle has armour left when this runs, and each
    // event is one taken hit, whatever its hit number.
    if (victim == ownId && mine != nullptr && mine->Armor() >= 1) {
        Add(battleStats, fmt::format("TakenDamage{0}", kind.suffix), damage);
        Add(battleStats, fmt::format("TakenHits{0}", kind.suffix), 1);
    }
}

void BattleStatisticsManager::CountFragsInARawPerBattle(EventId /*id*/, EventInfo* info) {
    const auto* kill = Payload<EventInfo_III>(info);
    if (kill == nullptr) return;
    const std::int32_t ownId = BattleController::MyPlayerId();
    // The victim is tested first, so destroying oneself ends the streak and does not extend it.
    if (kill->int1 == ownId) {
        killsInARow = 0;
    } else if (kill->int2 == ownId) {
        ++killsInARow;
        // Keeps the longest streak: after 3 kills, a death and 2 more kills the running count is 2
        // and the stored value stays 3.
        battleStats["MaxKillsInARowPerBattle"] = std::max(killsInARow, Read(battleStats, "MaxKillsInARowPerBattle"));
    }
}

void BattleStatisticsManager::OnTankOutOfTime(EventId /*id*/, EventInfo* info) {
    const auto* ended = Payload<EventInfo_I>(info);
    if (ended == nullptr) return;
    const std::int32_t playerId = ended->int1;
    if (playerId == BattleController::MyPlayerId()) {
        // Set before the call below, which may return early without setting them.
        battleStats["ProperEndBattle"] = 1;
        battleStats["NetDisconnect"] = 0;
        SetAccomplishedBattleStats();
        return;
    }
    const auto vehicle = BattleController::allVehicles.find(playerId);
    if (vehicle == BattleController::allVehicles.end() || vehicle->second == nullptr) return;
    // The row is held by shared pointer, so it remains for the final ranking once the vehicle is
    // gone.
    std::shared_ptr<PlayerStat> row = vehicle->second->statistics;
    if (row == nullptr) return;
    if (!row->isBot) {
        // A player who reconnected under a new id is listed once.
        for (auto it = OutOfTimeVehicles.begin(); it != OutOfTimeVehicles.end(); ++it) {
            if (it->second == nullptr || it->second->profileId != row->profileId) continue;
            // Erasing invalidates the iterator, so both paths below leave the loop at once.
            OutOfTimeVehicles.erase(it);
            // A valid id in the row is preferred as the key; otherwise the row is stored under the
            // event's id after the loop.
            if (row->playerId >= 1) {
                OutOfTimeVehicles[row->playerId] = row;
                return;
            }
            break;
        }
    }
    OutOfTimeVehicles[playerId] = row;
}

// A missing level, or one that is no 32-bit integer, is logged and leaves the earlier value
// standing.
void BattleStatisticsManager::SaveRoomLevel(EventId /*id*/, EventInfo* /*info*/) {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return;
    const net::Value* level = room->CustomProperties.Find("lv");
    if (level == nullptr || level->Get<std::int32_t>() == nullptr) {
        engine::Debug::LogError("BattleStatisticsManager: the room has no level \"lv\"");
        return;
    }
    battleStats["RoomLevel"] = *level->Get<std::int32_t>();
}

void BattleStatisticsManager::OnLeftRoom(EventId /*id*/, EventInfo* /*info*/) {
    // Written before the vehicle is looked up, so the time is recorded even when no vehicle exists
    // any more.
    battleStats["PlayedTime"] = static_cast<std::int32_t>(std::clamp(BattleController::TimeInBattleNet(), 0.0f, 2147483520.0f));
    const VehicleController* mine = BattleController::MyVehicle();
    if (mine == nullptr || mine->Statistics() == nullptr) return;
    // These three are assigned, not added, so the vehicle's own record decides and a repeated
    // event does no harm. The score doubles as the earned experience.
    battleStats["EarnedExperience"] = mine->Statistics()->score;
    battleStats["Frags"] = mine->Statistics()->kills;
    battleStats["Deaths"] = mine->Statistics()->deaths;
}

// Latches: once the count has reached the maximum, the flag stays set when players leave, until
// the next `Awake`.
void BattleStatisticsManager::OnVehicleConnected(EventId /*id*/, EventInfo* /*info*/) {
    if (static_cast<std::int32_t>(BattleController::allVehicles.size()) == GameData::maxPlayers) isRoomFull = true;
}

// The payload's first integer is the bonus kind and its third the player who took it; items of
// other players are ignored. Kinds outside the switch are not counted here, and gold and silver
// amounts come in through their own events.
void BattleStatisticsManager::CountTakenItems(EventId /*id*/, EventInfo* info) {
    const auto* taken = Payload<EventInfo_III>(info);
    if (taken == nullptr || taken->int3 != BattleController::MyPlayerId()) return;
    std::string_view key;
    switch (static_cast<BonusType>(taken->int1)) {
        case BonusType::Fuel: key = "EarnedFuel"; break;
        case BonusType::Reload: key = "EarnedReloadSpeedBoosters"; break;
        case BonusType::Boost: key = "EarnedMoveSpeedBoosters"; break;
        case BonusType::Attack: key = "EarnedAttackBoosters"; break;
        case BonusType::Landmine: key = "EarnedMines"; break;
        case BonusType::Health: key = "EarnedHeals"; break;
        case BonusType::MissileShell: key = "EarnedMissiles"; break;
        default: return;
    }
    Add(battleStats, key, 1);
}

// Adds the amount carried by the event, where `CountTakenItems` counts pieces.
void BattleStatisticsManager::OnGoldAcquired(EventId /*id*/, EventInfo* info) {
    if (const auto* gold = Payload<EventInfo_I>(info)) Add(battleStats, "EarnedGold", gold->int1);
}

void BattleStatisticsManager::OnSilverAcquired(EventId /*id*/, EventInfo* info) {
    if (const auto* silver = Payload<EventInfo_I>(info)) Add(battleStats, "EarnedSilver", silver->int1);
}

// A battle that was already accomplished keeps its computed rank; otherwise the rank becomes 100,
// which differs from the 99 of a player who fled.
void BattleStatisticsManager::OnFailureQuit(EventId /*id*/, EventInfo* /*info*/) {
    if (!SetAccomplishedBattleStats()) StatTablePlace::MyVehicleRank = 100;
}

void BattleStatisticsManager::OnPlayerFled(EventId /*id*/, EventInfo* /*info*/) {
    if (!SetAccomplishedBattleStats()) StatTablePlace::MyVehicleRank = 99;
}
