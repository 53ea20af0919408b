// `SpawnPoints`: the battle scene's places where vehicles enter the battle and respawn. A map has one
// spawn-point object per mode, named "..._T" (team) or "..._D" (deathmatch), with the groups "0" and
// "1" (one a team; "1" needed in team battles only) holding the points as direct children. The
// object that fits the battle's mode stays active and its first component is the instance. It picks
// a free point of a team, spreading spawns out (a point used in the last 2 s of engine time or with
// a vehicle within 10 m is skipped), sets a vehicle down 5 cm above the ground under a point, and
// lifts a spawn where another vehicle already stands. Owned by its object; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"

class VehicleController;

class SpawnPoints : public engine::Behaviour {
public:
    static constexpr float CHECK_RADIUS = 10.0f;
    static constexpr float SPAWN_POINT_CD = 2.0f;
    static constexpr float SPAWN_POINT_SHIFT = 4.0f;

    using Pose = std::pair<engine::Vector3, engine::Quaternion>;

    // The active spawn-point set, or null.
    static SpawnPoints* Instance();
    // Every vehicle layer but "Player"; worked out once for the process.
    static std::int32_t OtherTanksMask();

    // A free point of the team's group (in deathmatch of a group drawn at random); the start point of
    // the search, with a warning, when none is free. An empty group answers the group's own place.
    engine::Transform* GetRandomPoint(std::int32_t teamId);
    // That point's place corrected for `vehicle`, and its rotation.
    Pose GetRandomPoint(VehicleController& vehicle, std::int32_t teamId);
    // Where `vehicle` rests on the ground under `point` (its own position without a point): its
    // lowest collider 5 cm above the terrain; the point's own place without terrain below, and for
    // aircraft and ships.
    engine::Vector3 GetCorrectPosition(VehicleController& vehicle, const engine::Transform* point) const;
    // The next free point of the forced respawn cycle, corrected for `vehicle`, and its rotation.
    Pose GetRandomPointForced(VehicleController& vehicle, std::int32_t teamId);
    // All points of all groups, group "0" first, in one cycle that goes on across calls.
    engine::Transform* GetForcedRespawnPoint();
    // Free (and then reserved for 2 s) unless used in the last 2 s or a vehicle is within 10 m.
    bool CheckPointAccessibility(std::size_t list, std::size_t index);
    // No vehicle of the battle's registry within 10 m.
    bool FastCheckPointAccessibility(const engine::Transform& point) const;
    // Lifts `object` by 4 m when another vehicle lies under it; whether it did.
    static bool CorrectPointForSafeSpawn(engine::GameObject& object);

    // By group, then point; read by the bots to find each team's centre.
    const std::vector<std::vector<engine::Ref<engine::Transform>>>& Points() const { return m_points; }

    void Awake() override;
    void OnDestroy() override;

private:
    void CollectPoints();
    // The group's own place, logged, for a group without points.
    engine::Transform* EmptyGroup(std::size_t list);

    std::vector<std::vector<engine::Ref<engine::Transform>>> m_points;
    std::vector<std::vector<float>> pointsLastUsingTime;
    std::vector<engine::Ref<engine::Transform>> m_groups;
    bool didSpawnForTutorial = false;
    std::size_t currentDebugPointIndex = 0;

    inline static std::optional<std::int32_t> s_otherTanksMask;
};
