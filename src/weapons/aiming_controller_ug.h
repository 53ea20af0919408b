// `AimingControllerUG`: this title's auto-aim. It adds a lock: when a human player on a handheld
// device keeps one enemy aimed for 0.5 s, the enemy is locked (`TargetLockChanged`, 1201) and the
// auto-aim turns the turret towards the locked point, at most at the turret's own speed, until
// the lock is lost. Human players also get a finer box and candidates up to 3 degrees beside the
// turret's facing; bots aim every 0.15 s and never lock. Owned by its vehicle; main thread only.
#pragma once

#include <cstdint>

#include "src/core/event_id.h"
#include "src/core/enum_names.h"
#include "src/weapons/aiming_controller.h"

class EventInfo;

class AimingControllerUG : public AimingController {
public:
    enum class LockingStates : std::int32_t { Idle = 0, Locking = 1, Locked = 2 };
    KR_ENUM_NAMES_IN_CLASS(LockingStates, Idle, Locking, Locked)

    // For the own vehicle it hears `TankKilled` for as long as it lives.
    explicit AimingControllerUG(VehicleController& owner);
    ~AimingControllerUG() override;

    void Aiming() override;
    void CollectAimedVehicles() override;
    void ResetAutoaim() override;

    LockingStates LockingState() const { return lockingState; }
    // Announces entering and leaving `Locked`.
    void SetLockingState(LockingStates value);
    VehicleController* LockedTarget() const { return lockedTarget.Get(); }

    // `TankKilled`: the own vehicle's death forgets the lock and hides the gun sight.
    void OnMyTankRespawned(EventId id, EventInfo* info);

    const float aimEverySeconds = 0.15f;
    const float horizAngle = 3.0f;
    const float lockingTime = 0.5f;

private:
    void UpdateLock();
    // The signed bearing of the vehicle from the turret's facing about the turret's up axis.
    float BearingFromTurret(engine::Vector3 point) const;

    bool isBot = false;
    bool subscribed = false;
    float elapsed = 0.0f;
    engine::Ref<VehicleController> lockedTarget;
    engine::Vector3 lockedTargetPosition;
    LockingStates lockingState = LockingStates::Idle;
    float lockingElapsed = 0.0f;
};
