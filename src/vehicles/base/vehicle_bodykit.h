// `VehicleBodykit`: what a battle vehicle asks of the bodykit controller on its object (camouflage
// and decal drawing, special objects), implemented by `BodykitController` above the vehicles and
// found among the object's components. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/task.h"

namespace engine {
class Transform;
}

class VehicleBodykit {
public:
    virtual ~VehicleBodykit() = default;
    virtual void SetVehicleId(std::int32_t vehicleId) = 0;
    // Done when the bodykit's special objects have loaded.
    virtual engine::Task<> SpecialObjectsLoading() = 0;
    virtual void RefreshDefaultMaterials() = 0;
    virtual void DrawDecal(std::int32_t decalId) = 0;
    virtual void DrawCamouflage(std::int32_t patternId) = 0;
    // The bodykit's special objects, which a wreck hides; none by default.
    virtual std::span<engine::Transform* const> SpecialObjectTransforms() const { return {}; }
    // Shows or hides the vehicle's shield for `duration` seconds; nothing without a shield object.
    virtual void ShowShield(bool /*show*/, float /*duration*/) {}
};
