/*
 * Answers what vehicles ask of the battle by forwarding to the spawn points, the battle
 * controller, the score counter, the gold rush and the connect manager. It keeps no state of its
 * own and looks up the live instance on each call that needs one. Where that instance is absent,
 * queries give an empty or default answer and commands are dropped, so callers must handle a
 * missing result.
 */
#include "src/battle/vehicle_battle_link.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/gold_rush.h"
#include "src/battle/map_id.h"
#include "src/battle/score_counter.h"
#include "src/battle/spawn_points.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/enum_names.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

// Parses by kind, since a bot's payload also carries its leave time, yet handles both through the
// player type. A refused payload is logged and gives no value, so the caller must not build the
// vehicle from it.
std::optional<VehicleInstantiation> VehicleBattleLink::ParseInstantiation(const net::ObjectArray& data, bool isBot) {
    std::string error;
    const std::shared_ptr<InstantiationDataPlayer> payload =
        isBot ? InstantiationDataBase::Parse<InstantiationDataBot>(data, &error)
              : InstantiationDataBase::Parse<InstantiationDataPlayer>(data, &error);
    if (payload == nullptr) {
        engine::Debug::LogError(
            fmt::format("[VehicleBattleLink] {0} instantiation data refused: {1}", isBot ? "bot" : "player", error));
        return std::nullopt;
    }
    VehicleInstantiation made;
    // Copies the record, so the vehicle gets one of its own and changes to it do not reach the
    // payload.
    if (payload->VehicleData() != nullptr) made.VehicleData = std::make_shared<TankData>(*payload->VehicleData());
    made.SuperWeaponId = payload->SuperWeaponId();
    made.VehicleId = payload->VehicleId();
    // Only a bot fills `KickBotAt`; for a player it keeps its default.
    if (const InstantiationDataBot* bot = InstantiationDataPlayer::AsBot(payload.get())) {
        made.KickBotAt = bot->KickBotAt();
    }
    return made;
}

// The null point makes the correction work from the vehicle's present position: it is set on the
// ground where it is, not moved to a spawn point.
std::optional<engine::Vector3> VehicleBattleLink::GetCorrectPosition(VehicleController& vehicle) {
    const SpawnPoints* points = SpawnPoints::Instance();
    if (points == nullptr) return std::nullopt;
    return points->GetCorrectPosition(vehicle, nullptr);
}

// Works without a live `SpawnPoints`, as the test is static. It is more than a query: true means
// the vehicle has already been moved up.
bool VehicleBattleLink::WasRaisedForSafeSpawn(const VehicleController& vehicle) {
    return SpawnPoints::CorrectPointForSafeSpawn(*vehicle.gameObject());
}

// Calling this normally reserves the chosen point for 2 s, so ask once per spawn and use the
// answer.
std::optional<SpawnPose> VehicleBattleLink::GetRandomPoint(VehicleController& vehicle, std::int32_t teamId) {
    SpawnPoints* points = SpawnPoints::Instance();
    if (points == nullptr) return std::nullopt;
    const auto [position, rotation] = points->GetRandomPoint(vehicle, teamId);
    return SpawnPose{position, rotation};
}

std::optional<SpawnPose> VehicleBattleLink::GetRandomPointForced(VehicleController& vehicle) {
    SpawnPoints* points = SpawnPoints::Instance();
    if (points == nullptr) return std::nullopt;
    // A vehicle without data passes team 0, which does not affect the choice, as the forced cycle
    // ignores the team.
    const auto [position, rotation] =
        points->GetRandomPointForced(vehicle, vehicle.data != nullptr ? vehicle.data->teamId : 0);
    return SpawnPose{position, rotation};
}

void VehicleBattleLink::EndBattleForInactivity() {
    BattleController::EndBattle(BattleController::EndBattleCause::Inactivity);
}

std::int32_t VehicleBattleLink::TimeRemaining() { return BattleController::TimeRemaining(); }

void VehicleBattleLink::ProlongGameForFree(std::int32_t seconds) {
    // Without a live controller the request is dropped.
    if (BattleController* controller = BattleController::Instance()) controller->ProlongGameForFree(static_cast<float>(seconds));
}

void VehicleBattleLink::ScoreInto(VehicleController& vehicle, std::int32_t amount) {
    ScoreCounter::ScoreInto(vehicle, amount);
}

std::int32_t VehicleBattleLink::GoldRushTotalStake() { return GoldRush::TotalStake(); }

void VehicleBattleLink::SetGoldRushAwardPermission(bool value) { GoldRush::SetAwardPermission(value); }

// Without a connect manager this counts as the first connection, so true does not prove that a
// manager exists.
bool VehicleBattleLink::FirstConnect() {
    const BattleConnectManager* connect = BattleConnectManager::Instance();
    return connect == nullptr || connect->FirstConnect;
}

// Null can mean either no connect manager or no kept stat.
std::shared_ptr<PlayerStat> VehicleBattleLink::MyLastPlayerStat() {
    const BattleConnectManager* connect = BattleConnectManager::Instance();
    return connect != nullptr ? connect->MyLastPlayerStat : nullptr;
}

// Registers each `NetCallbacks` component found on the object, so one object may add several
// targets.
void VehicleBattleLink::AddNetMessageTarget(engine::GameObject& object) {
    for (net::NetCallbacks* target : object.GetComponents<net::NetCallbacks>()) BattleConnectManager::AddNetMessageTarget(target);
}

// Looks the components up afresh instead of remembering what was added, so call it while they are
// still on the object.
void VehicleBattleLink::RemoveNetMessageTarget(engine::GameObject& object) {
    for (net::NetCallbacks* target : object.GetComponents<net::NetCallbacks>()) BattleConnectManager::RemoveNetMessageTarget(target);
}

// No value means that there is no manager or nothing is stored under the name, which lets the
// caller tell that apart from a stored 0.
std::optional<float> VehicleBattleLink::GetStoredValue(std::string_view name) {
    const BattleConnectManager* connect = BattleConnectManager::Instance();
    const net::Value* stored = connect != nullptr ? connect->GetStoredValue(name) : nullptr;
    if (stored == nullptr) return std::nullopt;
    return stored->AsFloat();
}

// The name is copied into a string, so the caller's view need not outlive the call. Without a
// manager the value is lost.
void VehicleBattleLink::StoreValue(std::string_view name, float value) {
    if (BattleConnectManager* connect = BattleConnectManager::Instance()) connect->StoreValue(std::string(name), value);
}

void VehicleBattleLink::ForcedDisconnect() { BattleConnectManager::ForcedDisconnect({}); }

// Derives the map from the active scene's name, which must match a `MapId` name; other scenes,
// such as one outside a battle, give 0.
std::int32_t VehicleBattleLink::CurrentMap() {
    const std::optional<MapId> map = EnumNames::FindName<MapId>(engine::SceneManager::GetActiveScene().name(), false);
    return map ? static_cast<std::int32_t>(*map) : 0;
}
