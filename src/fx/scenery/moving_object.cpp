/*
 * Moves scenery in two ways: a wanderer that drifts and turns by itself, and a model part that
 * eases between two poses. For the wanderer, two repeating calls renew the goals and Update moves
 * towards them; the part picks its goal afresh in each Update from its vehicle's speed ratio.
 */
#include "src/fx/scenery/moving_object.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/fx/fx_vehicle.h"

KR_COMPONENT(MovingObject, KR_FIELD(speed), KR_FIELD(direction), KR_FIELD(randomDirectionEnabled),
             KR_FIELD(verticalDirectionEnabled), KR_FIELD(rotationSpeed), KR_FIELD(changeDirectionSeconds),
             KR_FIELD(changeRotationSeconds));
KR_COMPONENT(MovingPart, KR_FIELD(mesh), KR_FIELD(from), KR_FIELD(to), KR_FIELD(speed),
             KR_FIELD(parentAccelerationThreshold));

void MovingObject::Start() {
    // Starting from the present rotation keeps the object from turning while random directions are
    // off.
    targetRotation = transform()->localRotation();
    InvokeRepeating(&MovingObject::ChangeDirection, 0.0f, changeDirectionSeconds);
    InvokeRepeating(&MovingObject::ChangeRotation, 0.0f, changeRotationSeconds);
}

void MovingObject::Update() {
    const float dt = engine::Time::deltaTime();
    // The direction is in the object's own axes, so turning also bends its path.
    transform()->Translate(direction * speed * dt, engine::Space::Self);
    transform()->SetLocalRotation(
        engine::Quaternion::RotateTowards(transform()->localRotation(), targetRotation, rotationSpeed * dt));
}

void MovingObject::ChangeDirection() {
    if (!randomDirectionEnabled) return;
    direction = engine::Random::onUnitSphere();
    // Normalizing again keeps the speed unchanged: (0.48, 0.8, 0.36) flattens to length 0.6 and
    // becomes (0.8, 0, 0.6).
    if (!verticalDirectionEnabled) direction = engine::Vector3{direction.x, 0.0f, direction.z}.normalized();
}

void MovingObject::ChangeRotation() {
    if (!randomDirectionEnabled) return;
    targetRotation = engine::Quaternion::LookRotation(engine::Random::onUnitSphere());
}

void MovingPart::Awake() { flightController = gameObject()->GetComponentInParent<FxVehicle>(); }

void MovingPart::Update() {
    if (!mesh || !from || !to || flightController == nullptr) return;
    const float maxSpeed = flightController->MaxSpeed();
    // A top speed of zero counts as standing still, which avoids a division by zero.
    const float ratio = maxSpeed != 0.0f ? flightController->CurrentSpeed() / maxSpeed : 0.0f;
    const engine::Transform& goal = ratio > parentAccelerationThreshold ? *to : *from;
    // `speed` is the share of the remaining gap closed per physics step, scaled to the frame: 0.1
    // with a 0.02 s step and a 0.01 s frame gives 0.05. The clamp stops a long frame from
    // overshooting.
    const float t = engine::Mathf::Clamp01(speed / engine::Time::fixedDeltaTime() * engine::Time::deltaTime());
    mesh->SetLocalPosition(engine::Vector3::Lerp(mesh->localPosition(), goal.localPosition(), t));
    mesh->SetLocalRotation(engine::Quaternion::Lerp(mesh->localRotation(), goal.localRotation(), t));
}
