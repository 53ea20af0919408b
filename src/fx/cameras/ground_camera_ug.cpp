/*
 * Replaces the base camera's direct moves with damped ones and turns the camera in a separate last
 * step. The base motion still picks the position and calls the overrides here; they only move the
 * camera, so LookAt has to follow them. currentLookPointY carries the smoothed aim height from
 * frame to frame.
 */
#include "src/fx/cameras/ground_camera_ug.h"

#include <limits>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_DERIVED_COMPONENT(GroundCameraUG, GroundCamera, KR_FIELD(verticalSpeed), KR_FIELD(lookAtVerticalSpeedMin),
                     KR_FIELD(lookAtVerticalSpeedMax), KR_FIELD(lookPointYMaxDelta));

namespace {

constexpr float kSmoothingDistance = 7.0f;

}  // namespace

void GroundCameraUG::CamRegularMotion() {
    GroundCamera::CamRegularMotion();
    LookAt();
}

void GroundCameraUG::LookAt() {
    if (!lookPointTransform) return;
    const engine::Vector3 point = lookPointTransform->position();
    deltaLookPointY = engine::Mathf::Abs(currentLookPointY - point.y);
    // With the default values, a gap of 1.5 is half of 3 and gives 2.65 units a second; from a gap
    // of 3 on it stays at 5.
    const float speed = engine::Mathf::Lerp(lookAtVerticalSpeedMin, lookAtVerticalSpeedMax, deltaLookPointY / lookPointYMaxDelta);
    currentLookPointY = engine::Mathf::MoveTowards(currentLookPointY, point.y, speed * engine::Time::deltaTime());
    camTransform->LookAt({point.x, currentLookPointY, point.z});
}

void GroundCameraUG::MoveAroundObstacles() { ApplySmoothMotion(BlockedTarget()); }

void GroundCameraUG::NormalMove() {
    const engine::Vector3 current = camTransform->position();
    // A faster vehicle gets a shorter smoothing time: a top speed of 14 gives 0.5 s.
    const float smoothTime = kSmoothingDistance / vehicleInView->MaxSpeed();
    const float dt = engine::Time::deltaTime();
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    const engine::Vector3 next(
        engine::Mathf::SmoothDamp(current.x, camPos.x, camSmoothVelocity.x, smoothTime, kUnbounded, dt),
        engine::Mathf::SmoothDamp(current.y, camPos.y, camSmoothVelocity.y, smoothTime, kUnbounded, dt),
        engine::Mathf::SmoothDamp(current.z, camPos.z, camSmoothVelocity.z, smoothTime, kUnbounded, dt));
    ApplySmoothMotion(next);
}

void GroundCameraUG::ApplySmoothMotion(engine::Vector3 position) {
    const engine::Vector3 current = camTransform->position();
    // With 0.7, a camera at height 10 and a goal at 12 goes to 11.4 this frame.
    const float height = engine::Mathf::MoveTowards(current.y, position.y, engine::Mathf::Abs(position.y - current.y) * verticalSpeed);
    camTransform->SetPosition({position.x, height, position.z});
}

void GroundCameraUG::SetLookPoint(engine::Transform* point) {
    GroundCamera::SetLookPoint(point);
    // Starts at the new point's height, so the view does not sweep up or down from the old one.
    if (point != nullptr) currentLookPointY = point->position().y;
}
