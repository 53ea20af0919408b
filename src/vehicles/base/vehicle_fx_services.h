// `VehicleFxServices`: what a battle vehicle asks of the effect pool (`EffectPoolDispatcher`),
// reached through `UpwardLink` (the effects install it). The defaults stand for "no effect pool in
// this program": nothing is shown and pooled effects have no parent to go back to. Main thread only.
#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace engine {
class ObjectTemplate;
class Transform;
}

class VehicleFxServices {
public:
    virtual ~VehicleFxServices() = default;
    // `EffectPoolDispatcher.GetFromPool`, without an effect mover.
    virtual void GetFromPool(const engine::ObjectTemplate& /*effect*/, engine::Vector3 /*position*/,
                             engine::Quaternion /*rotation*/) {}
    // `EffectPoolDispatcher.GetEffectsParent`.
    virtual engine::Transform* GetEffectsParent() { return nullptr; }
};
