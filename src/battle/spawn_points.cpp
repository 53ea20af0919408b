/*
 * Chooses where vehicles enter the battle and fits them to the ground there. `Awake` keeps the
 * object whose name suits the mode and collects its points by group; the pickers then work on
 * these lists. `GetRandomPoint` searches one group and reserves what it finds, while the forced
 * cycle runs through the points of all groups without reserving. Both pass the chosen point to
 * `GetCorrectPosition`. The lists of points, last-use times and groups are filled together and
 * must keep the same indices.
 */
#include "src/battle/spawn_points.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/battle_state/battle_state.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(SpawnPoints);

namespace {

SpawnPoints* g_spawnPoints = nullptr;

// Last-use times start at 0, so a smaller value than this means the point was not used yet.
// Without the test a fresh point at time 1.0 would look used 1 s ago and be refused.
constexpr float kNeverUsedBelow = 0.1f;
// The ground ray starts this far above the point, so a point lying on the surface or slightly
// under it still finds the ground.
constexpr float kGroundRayLift = 1.0f;
constexpr float kGroundRayLength = 100.0f;
constexpr float kGroundClearance = 0.05f;
// Measured from the raised start: 4 m up and 5 m down reaches 1 m below the object's position.
constexpr float kSafeSpawnRayLength = 5.0f;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

SpawnPoints* SpawnPoints::Instance() { return g_spawnPoints; }

std::int32_t SpawnPoints::OtherTanksMask() {
    if (!s_otherTanksMask) {
        s_otherTanksMask = BattleState::CommonVehicleMask() & ~engine::LayerMask::GetMask({"Player"});
    }
    return *s_otherTanksMask;
}

// The object of the other mode switches itself off. A second fitting object stays active but
// collects no points and does not replace the instance.
void SpawnPoints::Awake() {
    const bool fits = EndsWith(gameObject()->name(), GameData::IsTeamMode() ? "_T" : "_D");
    if (!fits) {
        gameObject()->SetActive(false);
        return;
    }
    if (g_spawnPoints != nullptr) return;
    g_spawnPoints = this;
    CollectPoints();
}

// The check keeps an object that never became the instance from clearing the live one.
void SpawnPoints::OnDestroy() {
    if (g_spawnPoints == this) g_spawnPoints = nullptr;
}

void SpawnPoints::CollectPoints() {
    engine::Transform* first = transform()->Find("0");
    engine::Transform* second = transform()->Find("1");
    // On this failure the lists stay empty, and the pickers answer with this object's own
    // transform through `EmptyGroup`.
    if (first == nullptr || (second == nullptr && GameData::IsTeamMode())) {
        engine::Debug::LogError(
            "SpawnPoints Parent not found! The object SpawnPoints must contains object <0> in both modes and object "
            "<1> only in team mode.");
        return;
    }
    // The order matters: group "0" must land at index 0 and "1" at index 1, because a team id is
    // used directly as the list index.
    for (engine::Transform* group : {first, second}) {
        if (group == nullptr) continue;
        m_groups.emplace_back(group);
        auto& points = m_points.emplace_back();
        points.reserve(static_cast<std::size_t>(group->childCount()));
        for (int i = 0; i < group->childCount(); ++i) points.emplace_back(group->GetChild(i));
        pointsLastUsingTime.emplace_back(points.size(), 0.0f);
    }
}

// `list` may lie past the end, as it does for a negative team id; the object's own transform then
// stands in, so callers get a place they can dereference.
engine::Transform* SpawnPoints::EmptyGroup(std::size_t list) {
    engine::Transform* place = list < m_groups.size() && m_groups[list] ? m_groups[list].Get() : transform();
    engine::Debug::LogError(fmt::format("SpawnPoints: no spawn points in group {0}", list));
    return place;
}

// Tests the cooldown before walking the vehicles, and stamps the time only on success, so a
// refused point is not blocked further. A point used at 10.0 is refused at 11.9 and can be taken
// again at 12.0.
bool SpawnPoints::CheckPointAccessibility(std::size_t list, std::size_t index) {
    float& lastUse = pointsLastUsingTime[list][index];
    const float now = engine::Time::time();
    if (lastUse >= kNeverUsedBelow && now - lastUse < SPAWN_POINT_CD) return false;
    const engine::Ref<engine::Transform>& point = m_points[list][index];
    if (!point || !FastCheckPointAccessibility(*point)) return false;
    lastUse = now;
    return true;
}

// Compares squared distances (under 100) to spare the root. Height counts too, and a vehicle
// exactly 10 m away does not block. Registry entries without a vehicle are skipped.
bool SpawnPoints::FastCheckPointAccessibility(const engine::Transform& point) const {
    const engine::Vector3 place = point.position();
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr) continue;
        if ((vehicle->transform()->position() - place).sqrMagnitude() < CHECK_RADIUS * CHECK_RADIUS) return false;
    }
    return true;
}

engine::Transform* SpawnPoints::GetRandomPoint(std::int32_t teamId) {
    // The first spawn of a tutorial takes the first point of group "0" without testing or
    // reserving it; later ones go through the normal search.
    if (ProfileInfo::IsBattleTutorial() && !didSpawnForTutorial && !m_points.empty() && !m_points[0].empty() &&
        m_points[0][0]) {
        didSpawnForTutorial = true;
        return m_points[0][0].Get();
    }
    // A negative team id becomes an index past the end, which the bounds check below catches.
    std::size_t list = teamId >= 0 ? static_cast<std::size_t>(teamId) : m_points.size();
    if (!GameData::IsTeamMode() && m_points.size() > 1) {
        list = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_points.size())));
    }
    if (list >= m_points.size() || m_points[list].empty()) return EmptyGroup(list);
    const std::size_t count = m_points[list].size();
    const auto start = static_cast<std::size_t>(MiscTools::random.Next(static_cast<std::int32_t>(count)));
    // Starts at a random point and wraps, so each point is tried once: with 4 points and start 3
    // the order is 3, 0, 1, 2.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = (start + i) % count;
        if (CheckPointAccessibility(list, index)) return m_points[list][index].Get();
    }
    engine::Debug::LogWarning("There are no available spawn points!");
    // The fallback is not reserved, as no check passed for it.
    engine::Transform* fallback = m_points[list][start].Get();
    return fallback != nullptr ? fallback : EmptyGroup(list);
}

SpawnPoints::Pose SpawnPoints::GetRandomPoint(VehicleController& vehicle, std::int32_t teamId) {
    const engine::Transform* point = GetRandomPoint(teamId);
    return {GetCorrectPosition(vehicle, point), point->rotation()};
}

engine::Vector3 SpawnPoints::GetCorrectPosition(VehicleController& vehicle, const engine::Transform* point) const {
    const engine::Vector3 place = point != nullptr ? point->position() : vehicle.transform()->position();
    // Aircraft keep the point's height in the air, ships on the water.
    if (dynamic_cast<const FlightController*>(&vehicle) != nullptr || GameData::IsGame(Game::Dolquay)) return place;
    // The first collider replaces this value even if it lies higher; the vehicle's own y counts
    // only when there are no colliders, which makes the height below 0.
    float lowest = vehicle.transform()->position().y;
    bool anyCollider = false;
    for (const physics::Collider* collider : vehicle.gameObject()->GetComponentsInChildren<physics::Collider>()) {
        const float bottom = collider->bounds().min().y;
        lowest = anyCollider ? std::fmin(lowest, bottom) : bottom;
        anyCollider = true;
    }
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(place + engine::Vector3(0.0f, kGroundRayLift, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f),
                                   hit, kGroundRayLength, BattleState::TerrainLayerMask())) {
        return place;
    }
    if (std::isnan(hit.point.x) || std::isnan(hit.point.y) || std::isnan(hit.point.z)) {
        engine::Debug::LogError("GetCorrectPosition(): hit.point == new Vector3(float.NaN, float.NaN, float.NaN)");
        return place;
    }
    // Distance from the vehicle's origin to its lowest collider edge. With the origin at 10.0, the
    // edge at 9.2 and ground at 3.0, the new y is 3.0 + 0.8 + 0.05 = 3.85. x and z stay the
    // point's.
    const float height = std::fabs(vehicle.transform()->position().y - lowest);
    return {place.x, hit.point.y + height + kGroundClearance, place.z};
}

// The team id plays no part: the cycle covers both groups.
SpawnPoints::Pose SpawnPoints::GetRandomPointForced(VehicleController& vehicle, std::int32_t /*teamId*/) {
    const engine::Transform* point = GetForcedRespawnPoint();
    return {GetCorrectPosition(vehicle, point), point->rotation()};
}

engine::Transform* SpawnPoints::GetForcedRespawnPoint() {
    std::size_t total = 0;
    for (const auto& points : m_points) total += points.size();
    if (total == 0) return EmptyGroup(0);
    // Maps a running number onto the groups: with sizes 3 and 4, position 5 is index 2 of the
    // second group.
    const auto at = [this](std::size_t position) -> engine::Transform* {
        for (const auto& points : m_points) {
            if (position < points.size()) return points[position].Get();
            position -= points.size();
        }
        return nullptr;
    };
    if (currentDebugPointIndex >= total) currentDebugPointIndex = 0;
    const std::size_t start = currentDebugPointIndex;
    // Tests each position at most once, starting after the one tested last, so consecutive calls
    // move on through the points. Only nearby vehicles count here, not the 2 s cooldown.
    for (std::size_t tested = 0; tested < total; ++tested) {
        if (currentDebugPointIndex >= total) currentDebugPointIndex = 0;
        const std::size_t position = currentDebugPointIndex++;
        engine::Transform* point = at(position);
        if (point == nullptr) continue;
        if (FastCheckPointAccessibility(*point)) {
            engine::Debug::Log(fmt::format("Choose spawn point '{0}'({1}/{2}).", point->gameObject()->name(),
                                           position + 1, total));
            return point;
        }
        engine::Debug::Log(fmt::format("Spawn point '{0}' hasn't pass availability check. Skipping it...",
                                       point->gameObject()->name()));
    }
    // With no free point the one the search started from is used regardless, or this object's
    // transform if that point is gone.
    engine::Transform* first = at(start);
    return first != nullptr ? first : transform();
}

// Casts from 4 m above the object down through its place. The mask leaves out the "Player" layer,
// so a vehicle on that layer is not taken for an obstacle. It lifts once and does not test the new
// place.
bool SpawnPoints::CorrectPointForSafeSpawn(engine::GameObject& object) {
    engine::Transform& place = *object.transform();
    const engine::Vector3 up(0.0f, SPAWN_POINT_SHIFT, 0.0f);
    if (!physics::Physics::Raycast(place.position() + up, engine::Vector3(0.0f, -1.0f, 0.0f), kSafeSpawnRayLength,
                                   OtherTanksMask())) {
        return false;
    }
    engine::Debug::LogWarning("Точка спауна уже занята, приподнимаем танк");
    place.SetPosition(place.position() + up);
    return true;
}
