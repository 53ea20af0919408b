/*
 * Answers the vehicle's calls to the layers above from members a test sets, and records what was
 * asked in counters and lists. `VehicleLinksFake` installs both fakes for its own lifetime.
 */
#include "tests/vehicles/support/vehicle_links_fake.h"

#include "platform/engine/game_object.h"
#include "src/battle_state/battle_state.h"
#include "src/core/upward_link.h"
#include "src/hud/indicators/tank_indicator.h"
#include "src/vehicles/base/tank_data.h"

namespace kr_test {

std::optional<VehicleInstantiation> FakeBattleServices::ParseInstantiation(const net::ObjectArray& data, bool) {
    if (data.empty()) return std::nullopt;
    VehicleInstantiation made = payload;
    // A record in the data wins. Otherwise the payload's record is copied, so the player id
    // written below changes neither the payload nor another vehicle.
    if (const auto record = data[0].GetCustom<TankData>()) {
        made.VehicleData = std::make_shared<TankData>(*record);
        return made;
    }
    if (payload.VehicleData == nullptr) return std::nullopt;
    made.VehicleData = std::make_shared<TankData>(*payload.VehicleData);
    if (const auto* playerId = data[0].Get<std::int32_t>()) made.VehicleData->playerId = *playerId;
    return made;
}

std::optional<engine::Vector3> FakeBattleServices::GetCorrectPosition(VehicleController&) { return ground; }

std::optional<SpawnPose> FakeBattleServices::GetRandomPoint(VehicleController&, std::int32_t teamId) {
    spawnTeams.push_back(teamId);
    return spawn;
}

std::optional<float> FakeBattleServices::GetStoredValue(std::string_view name) {
    const auto found = stored.find(std::string(name));
    return found != stored.end() ? std::optional<float>(found->second) : std::nullopt;
}

void FakeBattleServices::EndBattleForInactivity() {
    ++inactivityEnds;
    if (battle != nullptr) battle->playerInBattle = false;
}

std::shared_ptr<TankIndicator> FakeHudServices::AddIndicator(VehicleController&) {
    ++addedIndicators;
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<TankIndicator>();
    // The pointer shares ownership of the `Ref` holder but points at the marker, so dropping the
    // last copy frees the holder and does not delete the component.
    return {std::make_shared<engine::Ref<TankIndicator>>(marker), marker};
}

VehicleLinksFake::VehicleLinksFake() {
    UpwardLink<VehicleBattleServices>::Install(&battle);
    UpwardLink<VehicleHudServices>::Install(&hud);
}

VehicleLinksFake::~VehicleLinksFake() {
    // The links point at members of this object, so they are cleared before those members are
    // destroyed.
    UpwardLink<VehicleBattleServices>::Install(nullptr);
    UpwardLink<VehicleHudServices>::Install(nullptr);
}

}  // namespace kr_test
