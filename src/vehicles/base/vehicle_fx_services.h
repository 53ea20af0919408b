// `VehicleFxServices`: what a battle vehicle asks of the effect pool (`EffectPoolDispatcher`) and
// of its `vehicleSettings` (sound collection, object type), reached through `UpwardLink` (the
// effects install it). The defaults stand for "no effect pool and no settings in this program":
// nothing is shown, pooled effects have no parent to go back to, the vehicle has no sound
// collection. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "src/fx/audio/sound_enums.h"

namespace engine {
class ObjectTemplate;
class Transform;
}

class SoundsCollectionData;
class VehicleController;

class VehicleFxServices {
public:
    virtual ~VehicleFxServices() = default;
    // `EffectPoolDispatcher.GetFromPool`, without an effect mover.
    virtual void GetFromPool(const engine::ObjectTemplate& /*effect*/, engine::Vector3 /*position*/,
                             engine::Quaternion /*rotation*/) {}
    // `EffectPoolDispatcher.GetFromPool` following `target` (and its rotation when asked).
    virtual void GetFromPoolFollowing(const engine::ObjectTemplate& /*effect*/, engine::Vector3 /*position*/,
                                      engine::Quaternion /*rotation*/, engine::Transform& /*target*/,
                                      bool /*keepTargetRotation*/) {}
    // `EffectPoolDispatcher.GetEffectsParent`.
    virtual engine::Transform* GetEffectsParent() { return nullptr; }
    // `vehicleSettings.SoundsCD` and `vehicleSettings.objectType` of the vehicle.
    virtual std::shared_ptr<const SoundsCollectionData> SoundsCD(const VehicleController& /*vehicle*/) {
        return nullptr;
    }
    virtual Kroval::ObjectEnum ObjectType(const VehicleController& /*vehicle*/) { return Kroval::ObjectEnum::Unknown; }
};
