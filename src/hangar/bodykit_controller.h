// `BodykitController`: the bodykit controller on a battle vehicle's object. It shows and hides the
// vehicle's shield object (the child named after the title's short name and "_armor_shield"), with
// each title's look: the Yorvath particle shield on the player's own vehicle, the Vyndral one on
// every vehicle but bots, the Dolquay shield animation (not on bots), a plain object elsewhere.
// Camouflage, decals and special objects are not drawn here. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "src/vehicles/base/vehicle_bodykit.h"

namespace engine {
class GameObject;
}

class BodykitController : public engine::Behaviour, public VehicleBodykit {
public:
    void ShowShield(bool show, float duration) override;

    void SetVehicleId(std::int32_t /*vehicleId*/) override {}
    engine::Task<> SpecialObjectsLoading() override;
    void RefreshDefaultMaterials() override {}
    void DrawDecal(std::int32_t /*decalId*/) override {}
    void DrawCamouflage(std::int32_t /*patternId*/) override {}

private:
    engine::GameObject* ShieldObject() const;
    void StopShieldAnimation();
};
