// `FxVehicle`: what the vehicle effects and sound controllers read of the vehicle they sit on. The
// battle vehicle implements it (the effects library sits below the vehicles), and the components
// find it on their own object with `GetComponent<FxVehicle>()`. Defaults stand for a vehicle that
// tells nothing: no player, not main, full health, still. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/data/records/consumable_info.h"

namespace engine {
class Transform;
}
namespace render {
class Renderer;
}
struct FxVehicleClips;
class EventInfo;

class FxVehicle {
public:
    virtual ~FxVehicle() = default;

    // The player id of the vehicle's record (`TankData.playerId`).
    virtual std::int32_t PlayerId() const { return 0; }
    // The player whose client drives it: its own player, the current master for a bot.
    virtual std::int32_t OwnerId() const { return PlayerId(); }
    // The local player's own vehicle.
    virtual bool IsMain() const { return false; }
    // This client drives it (the master for a bot).
    virtual bool IsMine() const { return false; }
    virtual bool IsExploded() const { return false; }
    virtual bool IsAvailable() const { return true; }
    virtual std::int32_t Armor() const { return 1; }
    virtual std::int32_t MaxArmor() const { return 1; }
    // The throttle, -1 to 1, negative backwards.
    virtual float YAxisControl() const { return 0.0f; }
    // The smoothed turning value of the tanks that smooth their axes.
    virtual float XAxisAcceleration() const { return 0.0f; }
    // World units per second, signed along the vehicle's forward axis.
    virtual float CurrentSpeed() const { return 0.0f; }
    virtual float MaxSpeed() const { return 0.0f; }
    virtual float SpeedKmH() const { return 0.0f; }
    virtual std::int32_t OthersLayerMask() const { return 0; }
    virtual engine::Transform* Body() const { return nullptr; }
    // Flight: current over maximum speed, and (current - minimum) over (maximum - minimum).
    virtual float AccelerationProgress() const { return 0.0f; }
    virtual float PureAccelerationProgress() const { return 0.0f; }
    // The engine's quality level for a vehicle this client owns, 1 for the others.
    virtual std::int32_t QualityLevel() const { return 1; }
    // The kind of the super weapon whose consumable became ready since the last ask; `None`
    // otherwise, and without a super weapon.
    virtual SuperWeaponType TakeReloadedSuperWeapon() { return SuperWeaponType::None; }
    // The sounds set on the vehicle's template.
    virtual const FxVehicleClips& Clips() const;

    // The model's points the cameras use; null where the model has none.
    virtual engine::Transform* LookPoint() const { return nullptr; }
    virtual engine::Transform* ForCam() const { return nullptr; }
    virtual engine::Transform* CameraEndPoint() const { return nullptr; }
    virtual engine::Transform* Turret() const { return nullptr; }
    virtual engine::Transform* ShotPoint() const { return nullptr; }
    virtual engine::Transform* CannonEnd() const { return nullptr; }
    // Where the vehicle's aiming puts its target.
    virtual engine::Vector3 TargetPosition() const { return engine::Vector3::zero(); }
    virtual bool IsVisible() const { return true; }
    virtual void SetIsVisible(bool value) { (void)value; }
    // Switches the vehicle's outline.
    virtual void SetIsMarked(bool value) { (void)value; }
    // The catalogue id of the vehicle and the id of its camouflage pattern (0: none).
    virtual std::int32_t VehicleId() const { return 0; }
    virtual std::int32_t CamouflageId() const { return 0; }
    // The model's renderers, as the vehicle lists them.
    virtual std::span<const engine::Ref<render::Renderer>> Renderers() const { return {}; }
    // The bodykit's special objects.
    virtual std::span<engine::Transform* const> SpecialObjectTransforms() const { return {}; }

    // Armour over maximum armour, 1 when undamaged (and without a maximum).
    float HealthRatio() const;
    // The event's payload leads with this vehicle's player id, and it was sent here, by the
    // vehicle's owner or by the master.
    bool IsNamedIn(const EventInfo* info) const;
};

// The player id a vehicle event's payload leads with (`int1` of the one-, two- and three-int
// payloads); nothing for a missing payload or one of another kind.
std::optional<std::int32_t> NamedPlayer(const EventInfo* info);
