// `CrashableVehicleBase`: the base of the components that show what is left of a killed vehicle.
// It listens for kills (`TankKilled`) and, in its own form, tells the battle at once that the local
// player's vehicle finished dying (`DeathAnimationDone`, local); the variants that play a crash
// say so when it ends. It keeps the wreck (`CrashTransformVehicle`, an inactive child of the
// vehicle) with its place in the vehicle, shows it detached and puts it back, and hands the
// vehicle's respawn (`TankRespawned`) and the local player's vehicle appearing (`MainTankAppeared`)
// to the variant. A component on the vehicle's object, beside its `VehicleController`; main thread
// only.
#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

class EventInfo;
class VehicleController;
class CrashTransformVehicle;

class CrashableVehicleBase : public engine::Behaviour {
public:
    // Subscribes to the kills, finds the vehicle and the wreck and records the wreck's place.
    void Awake() override;
    // Gives the wreck the vehicle's player, which arrives with the instantiation after waking.
    void Start() override;
    void OnDestroy() override;

    engine::Ref<VehicleController> vehicleController;
    engine::Ref<CrashTransformVehicle> crashObject;
    engine::Vector3 initialLocalPosition;
    engine::Quaternion initialLocalRotation;
    engine::Ref<engine::Transform> initialParent;
    // The sinking wreck of the ground and sea vehicles.
    bool isDescending = false;
    engine::Vector3 destination;

protected:
    // Units per second, and how near its end the sinking stops.
    static constexpr float DESCENDING_SPEED = 0.33f;
    static constexpr float DISTANCE_COMPARISON_ACCURACY = 0.01f;

    // `TankKilled` (priority 3).
    virtual void OnTankKilled(EventId id, EventInfo* info);
    // `TankRespawned` naming this vehicle, and `MainTankAppeared`: the variant's restore.
    virtual void OnTankRespawned(EventId id, EventInfo* info);
    virtual void OnMainTankAppeared(EventId id, EventInfo* info);
    // Ends the crash and puts the wreck back; nothing in the base.
    virtual void Restore() {}

    // Whether the event's first int names this vehicle's player and its sender may speak for it.
    bool NamesThisVehicle(const EventInfo* info, std::string_view what) const;
    // The vehicle is the local player's own.
    bool IsOwnVehicle() const;
    // The vehicle is driven here (the local player's own, a bot on the master).
    bool IsControlledHere() const;
    void SendDeathAnimationDone();
    // Detached from the vehicle, every part on the default layer with its mesh shown, active.
    void ShowWreck();
    // Back under its recorded parent at its recorded local pose, hidden.
    void PutWreckBack();
    // The wreck's turret turned as the live one (`liveTurret` may be null).
    void CopyTurretRotation(const engine::Transform* liveTurret);
    // The wreck's turret straight again; a wreck without one is warned about.
    void ResetWreckTurret();
    // The vehicle's special bodykit objects shown or hidden.
    void SetActiveOtherObjects(bool active);
    // The wreck shown with the live turret's aim and the special objects hidden, to sink `depth`.
    void StartSinking(float depth);
    // A frame of the sinking, rolling about the wreck's forward axis at `rollSpeed` degrees a second.
    void SinkingStep(float rollSpeed);
    // The sinking ended and the wreck back in place, the special objects shown again.
    void EndSinking();
};
