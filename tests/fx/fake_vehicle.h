// A vehicle the effect and sound tests set by hand: every value the fx components read is a
// field. `FakeEngineSound` stands in for the ground vehicles' layered engine sound.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/render/renderer.h"
#include "src/fx/audio/engine_sound_control.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/fx_vehicle_clips.h"

namespace kr_test {

// Getters return the fields as they stand and derive nothing from one another, so a test must set
// each value its component reads. Setting currentSpeed to 10, for instance, leaves speedKmH at 0.
struct FakeVehicle : engine::Behaviour, FxVehicle {
    std::int32_t PlayerId() const override { return playerId; }
    bool IsMain() const override { return isMain; }
    bool IsMine() const override { return isMine; }
    bool IsExploded() const override { return isExploded; }
    bool IsAvailable() const override { return isAvailable; }
    std::int32_t Armor() const override { return armor; }
    std::int32_t MaxArmor() const override { return maxArmor; }
    float YAxisControl() const override { return yAxis; }
    float XAxisAcceleration() const override { return xAxisAcceleration; }
    float CurrentSpeed() const override { return currentSpeed; }
    float MaxSpeed() const override { return maxSpeed; }
    float SpeedKmH() const override { return speedKmH; }
    std::int32_t OthersLayerMask() const override { return othersLayerMask; }
    engine::Transform* Body() const override { return body; }
    float AccelerationProgress() const override { return accelerationProgress; }
    float PureAccelerationProgress() const override { return pureAccelerationProgress; }
    std::int32_t QualityLevel() const override { return qualityLevel; }
    // Reading consumes the value: after a test stores a weapon type, the first call returns it and
    // later calls return None until the field is set again.
    SuperWeaponType TakeReloadedSuperWeapon() override {
        const SuperWeaponType ready = reloadedSuperWeapon;
        reloadedSuperWeapon = SuperWeaponType::None;
        return ready;
    }
    // This refers to the field itself, so a later change to `clips` shows through a reference
    // already held, which is valid only as long as this vehicle.
    const FxVehicleClips& Clips() const override { return clips; }
    engine::Transform* LookPoint() const override { return lookPoint; }
    engine::Transform* ForCam() const override { return forCam; }
    engine::Transform* CameraEndPoint() const override { return cameraEndPoint; }
    engine::Transform* Turret() const override { return turret; }
    engine::Transform* ShotPoint() const override { return shotPoint; }
    engine::Transform* CannonEnd() const override { return cannonEnd; }
    engine::Vector3 TargetPosition() const override { return targetPosition; }
    bool IsVisible() const override { return visible; }
    void SetIsVisible(bool value) override { visible = value; }
    // There is no matching getter here; a test reads `marked` directly to see what a component
    // asked for.
    void SetIsMarked(bool value) override { marked = value; }
    std::int32_t VehicleId() const override { return vehicleId; }
    std::int32_t CamouflageId() const override { return camouflageId; }
    // The span views the vector without copying it. Adding or removing renderers can move the
    // elements, so a span taken earlier must not be used after such a change. The same holds for
    // the special objects.
    std::span<const engine::Ref<render::Renderer>> Renderers() const override { return renderers; }
    std::span<engine::Transform* const> SpecialObjectTransforms() const override { return specialObjects; }

    // The defaults describe the player's own main vehicle, alive and undamaged, standing still; a
    // test for another player's vehicle has to clear the flags and give it a different id.
    std::int32_t playerId = 1;
    bool isMain = true;
    bool isMine = true;
    bool isExploded = false;
    bool isAvailable = true;
    std::int32_t armor = 100;
    // With a maximum of 100, armor values read as percentages: armor 45 is 45 percent. Changing
    // this alone changes that share.
    std::int32_t maxArmor = 100;
    float yAxis = 0.0f;
    float xAxisAcceleration = 0.0f;
    float currentSpeed = 0.0f;
    float maxSpeed = 10.0f;
    float speedKmH = 0.0f;
    std::int32_t othersLayerMask = 0;
    // The transforms are not owned, and they stay null until a test assigns them, so a component
    // that needs one must get it before it runs.
    engine::Transform* body = nullptr;
    float accelerationProgress = 0.0f;
    float pureAccelerationProgress = 0.0f;
    std::int32_t qualityLevel = 2;
    SuperWeaponType reloadedSuperWeapon = SuperWeaponType::None;
    FxVehicleClips clips;
    engine::Transform* lookPoint = nullptr;
    engine::Transform* forCam = nullptr;
    engine::Transform* cameraEndPoint = nullptr;
    engine::Transform* turret = nullptr;
    engine::Transform* shotPoint = nullptr;
    engine::Transform* cannonEnd = nullptr;
    engine::Vector3 targetPosition;
    bool visible = true;
    bool marked = false;
    std::int32_t vehicleId = 0;
    std::int32_t camouflageId = 0;
    std::vector<engine::Ref<render::Renderer>> renderers;
    std::vector<engine::Transform*> specialObjects;
};

struct FakeEngineSound : engine::Behaviour, EngineSoundControl {
    float Pitch() const override { return pitch; }
    void SetPitch(float value) override { pitch = value; }
    void Play() override { playing = true; }
    void Stop() override { playing = false; }

    float pitch = 1.0f;
    // This starts as true, so a test that expects Play to be called has to clear it first, or the
    // check would pass without the call.
    bool playing = true;
};

}  // namespace kr_test
