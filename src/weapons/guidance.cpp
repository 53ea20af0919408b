/*
 * Computes one frame of steering from the values passed in and keeps nothing between calls, so the
 * caller has to carry the flight distance itself.
 */
#include "src/weapons/guidance.h"

#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"

namespace Guidance {

float Progress(float flightDistance, float distanceToAim) {
    return distanceToAim > 0.0f ? engine::Mathf::Clamp01(flightDistance / distanceToAim) : 1.0f;
}

float Move(engine::Transform& self, const Step& step, float flightDistance, float deltaTime) {
    const engine::Vector3 position = self.position();
    const engine::Vector3 toAim = step.aim - position;
    const float distance = toAim.magnitude();
    engine::Vector3 direction = toAim.normalized();
    const engine::Quaternion current = self.rotation();
    const bool longLaunch = step.launchDistance > MIN_DISTANCE_TO_TARGET;
    // Aiming along its own forward keeps the heading, so the turn below has no course to change
    // until accelerationDistance is flown.
    if (longLaunch && flightDistance < step.accelerationDistance) direction = self.forward();
    engine::Vector3 localStep{0.0f, 0.0f, step.speed * deltaTime};
    const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
    engine::Quaternion turned =
        engine::Quaternion::RotateTowards(current, look, (step.targetAvailable ? step.turnRate : 0.0f) * deltaTime);
    if (!longLaunch && step.targetAvailable) turned = look;
    if (step.correctOvershoot && step.targetAvailable) {
        const engine::Vector3 next = position + current * localStep;
        // Flying straight at a point 1 away with a step of 3 would end 2 beyond it; 1 is less than
        // 2, so the step becomes 1. From 2 away it would end 1 beyond, and the step stays.
        if (distance < engine::Vector3::Distance(next, step.aim)) {
            localStep = engine::Quaternion::Inverse(current) * (direction * distance);
        }
    }
    if (step.level) {
        const engine::Vector3 euler = turned.eulerAngles();
        turned = engine::Quaternion::Euler(0.0f, euler.y, euler.z);
    }
    self.SetRotation(turned);
    self.Translate(localStep);
    return localStep.magnitude();
}

}  // namespace Guidance
