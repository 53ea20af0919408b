// `FxVehicleAdapter`: the battle vehicle as the effect and sound controllers on its object read it
// (`FxVehicle`), answered from the `VehicleController` beside it, and the holder of the sound clips
// the template sets for those controllers. It sits on the vehicle template with the controller,
// listed before the effect and sound controllers, which look it up when they wake. Without a
// controller (or before the controller has its record) it answers the interface's defaults. Owned
// by its object; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/fx_vehicle_clips.h"

class VehicleController;

class FxVehicleAdapter : public engine::Behaviour, public FxVehicle {
public:
    std::int32_t PlayerId() const override;
    std::int32_t OwnerId() const override;
    bool IsMain() const override;
    bool IsMine() const override;
    bool IsExploded() const override;
    bool IsAvailable() const override;
    std::int32_t Armor() const override;
    std::int32_t MaxArmor() const override;
    float XAxisAcceleration() const override;
    float CurrentSpeed() const override;
    float MaxSpeed() const override;
    float SpeedKmH() const override;
    std::int32_t OthersLayerMask() const override;
    engine::Transform* Body() const override;
    std::int32_t QualityLevel() const override;
    const FxVehicleClips& Clips() const override { return clips; }

    FxVehicleClips clips;

private:
    // The controller on the same object, looked for until there is one, whatever the order the
    // components were added in.
    VehicleController* Controller() const;
    // The controller once it holds its record, else null.
    VehicleController* Recorded() const;

    mutable engine::Ref<VehicleController> vehicle;
};
