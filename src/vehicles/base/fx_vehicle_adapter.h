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
    engine::Transform* LookPoint() const override;
    engine::Transform* ForCam() const override;
    engine::Transform* CameraEndPoint() const override;
    engine::Transform* Turret() const override;
    engine::Transform* ShotPoint() const override;
    engine::Transform* CannonEnd() const override;
    engine::Vector3 TargetPosition() const override;
    bool IsVisible() const override;
    void SetIsVisible(bool value) override;
    void SetIsMarked(bool value) override;
    std::int32_t VehicleId() const override;
    std::int32_t CamouflageId() const override;
    std::span<const engine::Ref<render::Renderer>> Renderers() const override;
    std::span<engine::Transform* const> SpecialObjectTransforms() const override;

    FxVehicleClips clips;

private:
    // The controller on the same object, looked for until there is one, whatever the order the
    // components were added in.
    VehicleController* Controller() const;
    // The controller once it holds its record, else null.
    VehicleController* Recorded() const;

    mutable engine::Ref<VehicleController> vehicle;
};
