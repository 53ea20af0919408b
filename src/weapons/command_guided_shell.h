// `CommandGuidedShell`: what the two command-guided missiles (`SACLOSMissile`, `SACLOSMissileVY`)
// share: a pooled shell armed for one flight at a registered victim, steered each frame toward an
// aim point fixed in the target's frame at the owner's speed plus the server's guided-missile
// speed (non-consumable record 2), with the overshoot cut, and the missile alarm `SACLOSLaunched`
// (66) raised for the target on every client but the shooter's. Damage goes straight to the
// victim's owner from the resolving client. The object belongs to the battle scene and its pool;
// main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/ref.h"
#include "src/weapons/shell.h"
#include "src/weapons/sphere_contacts.h"

class FlareVY;

class CommandGuidedShell : public Shell {
public:
    static constexpr std::int32_t SERVER_RECORD = 2;
    // Within this of the aim point a `SACLOSMissile` always strikes its target.
    static constexpr float TOO_CLOSE_DISTANCE = 15.0f;

    // Arms the missile for one flight at `victimId`; the mask argument gives way to the owner's
    // mask without its own layer. Without a registered victim the missile explodes at once and
    // stays in its pool.
    void Activate(VehicleController& owner, std::int32_t damage, std::int32_t mask, std::int32_t victimId,
                  ShellType shellType) override;
    // The launcher's aim point of the last flight is dropped: each flight starts as a new missile's.
    void Disactivate() override;

    // The aim point in the world; the last one once the target is gone.
    engine::Vector3 TargetPosition();
    void SetTargetPosition();
    // One guidance step; true when the aim point was closer than 15 before it.
    bool Move();
    // From the resolving client, while the target exists.
    void SendDamage();

    VehicleController* Target() const { return target.Get(); }
    bool TargetIsAvailable() const { return targetIsAvailable; }
    bool AlarmRaised() const { return isSendEventSaclosLaunched; }

    float rotationMinSpeed = 0.0f;
    float rotationMaxSpeed = 200.0f;
    float accelerationDistance = 2.5f;

protected:
    // The frame the aim point is fixed in.
    virtual engine::Transform* AimFrame(VehicleController& aimed) const;
    // The flight ends here: the explosion at the missile and the end of the alarm.
    void EndFlight(bool hitsVehicle);
    void EndAlarm();
    // The interception rule over flare entries with the server's factor; logs its diagnostics
    // when `logged`.
    bool RollInterception(std::span<FlareVY* const> entries, bool logged) const;

    engine::Ref<VehicleController> target;
    SphereContacts contacts;

private:
    bool targetIsAvailable = false;
    bool isLockedTargetAvailability = false;
    float flightProgress = 0.0f;
    engine::Vector3 initialPosition;
    engine::Vector3 initialTargetPosition;
    engine::Vector3 lastTargetPosition;
    bool isSendEventSaclosLaunched = false;
    // Record 2's values, read at activation.
    float serverFlightSpeed = 0.0f;
    float serverInterception = 0.0f;
};
