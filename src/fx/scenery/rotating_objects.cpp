/*
 * Turns scenery at a steady rate by scaling each step with the elapsed time. The fan and the
 * simple rotator prepare in Start what their updates use; the spinning object needs no
 * preparation.
 */
#include "src/fx/scenery/rotating_objects.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_COMPONENT(FanControl, KR_FIELD(speed), KR_FIELD(axis), KR_FIELD(particleSystemPrefab));
KR_COMPONENT(SpinningObject, KR_FIELD(speed));
KR_COMPONENT(SimpleRotate, KR_FIELD(selectedAxis), KR_FIELD(speed));

void FanControl::Start() {
    // Taken before the particles are attached, so they cannot be mistaken for the child to spin. A
    // fan without children stays still.
    child = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (particleSystemPrefab == nullptr) return;
    engine::GameObject* particles = engine::Instantiate(*particleSystemPrefab);
    if (particles == nullptr) return;
    particles->transform()->SetParent(transform(), true);
    particles->transform()->SetLocalPosition(engine::Vector3::zero());
    // The particles copy the child's starting rotation but hang under the fan itself, so they do
    // not spin with the child.
    if (child) particles->transform()->SetLocalRotation(child->localRotation());
}

void FanControl::Update() {
    if (child) child->Rotate(engine::Vector3::right(), speed * engine::Time::deltaTime(), engine::Space::Self);
}

// The vector holds a separate rate for each axis.
void SpinningObject::Update() { transform()->Rotate(speed * engine::Time::deltaTime(), engine::Space::Self); }

void SimpleRotate::Start() {
    switch (selectedAxis) {
        case RotationAxis::Zaxis:
            axis = engine::Vector3::forward();
            break;
        case RotationAxis::Yaxis:
            axis = engine::Vector3::up();
            break;
        // Covers `Xaxis` and any stored value outside the enum.
        default:
            axis = engine::Vector3::right();
            break;
    }
}

void SimpleRotate::FixedUpdate() {
    transform()->Rotate(axis * engine::Time::deltaTime() * speed, engine::Space::Self);
}
