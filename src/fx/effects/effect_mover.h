// `EffectMover`: keeps an effect instance at a fixed offset from a moving point (a muzzle, a hit
// vehicle), optionally turned with it; once the point is gone the effect stays where it was and
// plays out. A component on the effect template, set by the effect pool. Main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class EffectMover : public engine::Behaviour {
public:
    // Keeps the object's current world position as its offset in the target's local space.
    void SetTarget(engine::Transform* target, bool keepRotationOfTarget);
    // One following step.
    void Move();
    // After every update of the frame.
    void LateUpdate() override { Move(); }

    engine::Ref<engine::Transform> target;
    engine::Vector3 localPositionToTarget;
    bool needKeepRotationOfTarget = false;
};
