// `ATGWMissileVY`: the aircraft title's anti-tank guided missile. It flies as `ATGWMissile` toward
// the target's shot point at the consumable's speed plus its owner's, with the overshoot cut,
// detonates in a 0.75 sphere `offsetSphereDetonation` ahead of its nose, can be stopped by flares
// (its own consumable's factor) and raises the missile alarm for its target from its spawn to its
// explosion, or its removal. Main thread only.
#pragma once

#include "src/weapons/atgw_missile.h"

class ATGWMissileVY : public ATGWMissile {
public:
    enum class HitObject : std::int32_t { None = 0, Target = 1, Flight = 2, Flare = 3, Other = 4 };

    static constexpr float HITTING_DISTANCE = 0.75f;
    // The guidance step ends the missile past this many times the consumable's flight distance.
    static constexpr float kGuidedRangeFactor = 3.0f;

    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;
    HitObject CheckHittingVY();
    engine::Vector3 SphereDetonationPosition() const;
    HitObject LastHitObject() const { return hitObject; }
    bool AlarmRaised() const { return isSendEventSaclosLaunched; }

    float offsetSphereDetonation = 0.0f;

protected:
    engine::Transform* AimFrame(VehicleController& aimed) const override;
    Guidance::Step StepAt(float progress) const override;
    float GuidedRange() const override;
    void HitStep() override;
    void PlayExplosionEffects() override;

private:
    void EndAlarm();

    bool isSendEventSaclosLaunched = false;
    std::int32_t alarmVictimId = 0;
    HitObject hitObject = HitObject::None;
};
