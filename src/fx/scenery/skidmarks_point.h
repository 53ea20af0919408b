// `SkidmarksPoint`: one wheel or track point of a ground vehicle that leaves marks. It follows the
// nearest wheel of its vehicle that no other point follows and adds its sections to the scene's
// `Skidmarks` at that wheel's ground contact, continuing its own strip. The vehicle's controller
// calls `CheckGroundContact`, then `Draw` or `Chop`, once a frame; a kill or respawn of its
// vehicle starts a new strip. A component on the vehicle template; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

class EventInfo;
class FxVehicle;
class ISkidmarksHittable;
class Skidmarks;

class SkidmarksPoint : public engine::Behaviour {
public:
    static constexpr std::int32_t DEFAULT_SKIDMARK_ID = -1;
    static constexpr float GROUND_OFFSET = 0.01f;

    // Takes its vehicle, the scene's marks and its wheel, and subscribes to kills and respawns.
    void Awake() override;
    void OnDestroy() override;

    // Ends the strip: the next section starts a new one.
    void Chop() { lastSkidmarkId = DEFAULT_SKIDMARK_ID; }
    // Reads the wheel's ground contact; false without a wheel or a contact.
    bool CheckGroundContact();
    // Adds a full-intensity section at the latest contact.
    void Draw();
    // The nearest wheel of the vehicle not yet followed, now marked as followed; null when none.
    ISkidmarksHittable* FindClosestWheelOrDefault() const;

    FxVehicle* vehicleController = nullptr;
    std::int32_t lastSkidmarkId = DEFAULT_SKIDMARK_ID;
    ISkidmarksHittable* closestWheel = nullptr;
    engine::Ref<Skidmarks> skidmarks;
    engine::Vector3 hitPoint;
    engine::Vector3 hitNormal;
    float skidmarkWidth = 0.56f;

private:
    void OnVehicleKilledOrRespawned(EventId id, EventInfo* info);

    // The object of the vehicle and of the wheel: both belong to the vehicle, which outlives the point.
    engine::Ref<engine::GameObject> m_vehicleObject;
    engine::Ref<engine::Component> m_wheelComponent;
};
