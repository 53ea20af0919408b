/*
 * Lowers moveablePart while counted bodies are in the trigger volume and raises it when none
 * remain. The enter and exit callbacks only keep a count; Update reads it and moves the part one
 * step through Hide or Show. isHidingStarted and isHidden carry the phase from frame to frame, and
 * travel is measured from the position and bounds taken in Awake.
 */
#include "src/fx/scenery/descending_object.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "src/fx/effects/effect_pool_dispatcher.h"

KR_COMPONENT(DescendingObject, KR_FIELD(hidingRatio), KR_FIELD(hidingSpeed), KR_FIELD(moveablePart),
             KR_FIELD(particleEffectPrefab), KR_FIELD(particleEffectPoint));

void DescendingObject::Awake() {
    if (!moveablePart) return;
    startPosition = moveablePart->position();
    if (const auto* renderer = moveablePart->GetComponent<render::Renderer>()) bounds = renderer->bounds();
}

bool DescendingObject::Counts(const physics::Collider& other) const {
    if (other.attachedRigidbody() == nullptr) return false;
    const engine::Transform* structure = transform()->parent();
    // With no parent there is no structure to exclude, so every collider with a body counts.
    return structure == nullptr || !other.transform()->IsChildOf(*structure);
}

void DescendingObject::OnTriggerEnter(physics::Collider& other) {
    if (Counts(other)) ++collisionsCount;
}

void DescendingObject::OnTriggerExit(physics::Collider& other) {
    if (Counts(other)) --collisionsCount;
}

void DescendingObject::Update() {
    if (!moveablePart) return;
    // isHidingStarted keeps a descent going after the count drops to zero. When it reaches the
    // bottom, the next line can begin the rise in the same frame.
    if (collisionsCount > 0 || (isHidingStarted && !isHidden)) Hide();
    if (collisionsCount <= 0 && isHidden) Show();
}

void DescendingObject::Hide() {
    isHidingStarted = true;
    // The depth is a share of the height: bounds 2 units high at a ratio of 0.7 sink the part 1.4
    // units.
    destination = startPosition - moveablePart->up() * bounds.size().y * hidingRatio;
    moveablePart->SetPosition(
        engine::Vector3::MoveTowards(moveablePart->position(), destination, hidingSpeed * engine::Time::deltaTime()));
    // MoveTowards stops on its target without overshooting, so arrival can be tested by comparing
    // positions.
    if (moveablePart->position() != destination) {
        isHidden = false;
        isEffectPlayed = false;
        return;
    }
    isHidden = true;
    isHidingStarted = false;
    // While a body stays on the part, Hide runs every frame at the bottom; this flag stops the
    // effect repeating until the part has left it.
    if (isEffectPlayed) return;
    if (particleEffectPrefab != nullptr) {
        const engine::Vector3 at = particleEffectPoint ? particleEffectPoint->position() : moveablePart->position();
        EffectPoolDispatcher::GetFromPool(particleEffectPrefab, at, engine::Quaternion::identity(), false, nullptr, false);
    }
    isEffectPlayed = true;
}

void DescendingObject::Show() {
    moveablePart->SetPosition(
        engine::Vector3::MoveTowards(moveablePart->position(), startPosition, hidingSpeed * engine::Time::deltaTime()));
    // isHidden stays true throughout the rise, which is what keeps Update calling Show.
    if (moveablePart->position() == startPosition) isHidden = false;
}
