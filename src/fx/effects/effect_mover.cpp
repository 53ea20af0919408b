/*
 * Stores the offset once in the target's local space and turns it back into a world position on
 * each step, so the offset turns with the target even when the effect's own rotation is left
 * alone.
 */
#include "src/fx/effects/effect_mover.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"

KR_COMPONENT(EffectMover, KR_FIELD(target), KR_FIELD(localPositionToTarget), KR_FIELD(needKeepRotationOfTarget));

void EffectMover::SetTarget(engine::Transform* newTarget, bool keepRotationOfTarget) {
    target = newTarget;
    needKeepRotationOfTarget = keepRotationOfTarget;
    if (newTarget != nullptr) localPositionToTarget = newTarget->InverseTransformPoint(transform()->position());
}

void EffectMover::Move() {
    engine::Transform* followed = target.Get();
    if (followed == nullptr) return;
    transform()->SetPosition(followed->TransformPoint(localPositionToTarget));
    if (needKeepRotationOfTarget) transform()->SetRotation(followed->rotation());
}
