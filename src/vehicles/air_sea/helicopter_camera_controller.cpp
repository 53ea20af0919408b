/*
 * Moves and turns the battle camera around a helicopter. CamRegularMotion puts the rig on the
 * helicopter, sweeps a sphere toward the anchor and hands over to MoveAroundBarriers or
 * NormalMove, which both end in Rotate. Init must run first, since it finds the helicopter and
 * stores the anchor's rest position. A damage shake moves the anchor, not the camera, and reaches
 * the view because the camera chases the anchor. Without an anchor, regular motion and the end of
 * a shake fall back to the flight camera.
 */
#include "src/vehicles/air_sea/helicopter_camera_controller.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "src/core/vector3_extensions.h"
#include "src/fx/fx_vehicle.h"
#include "src/vehicles/air_sea/helicopter_controller.h"

KR_DERIVED_COMPONENT(HelicopterCameraController, FlightCameraController, KR_FIELD(lookRatio), KR_FIELD(sphereCastRadius),
                     KR_FIELD(correctCamDistance), KR_FIELD(camTowardsSpeed), KR_FIELD(camSpeed),
                     KR_FIELD(crashingCamSpeed), KR_FIELD(hitMask));

namespace {

// The cast crosses from the effects interface to the component of the same object; a null vehicle,
// or one that is no component, gives null.
HelicopterController* HelicopterOf(FxVehicle* vehicle) {
    auto* component = dynamic_cast<engine::Component*>(vehicle);
    return component != nullptr ? component->gameObject()->GetComponent<HelicopterController>() : nullptr;
}

}  // namespace

engine::Transform* HelicopterCameraController::Anchor() const {
    HelicopterController* helicopter = myHelicopter.Get();
    return helicopter != nullptr ? helicopter->ForCam() : nullptr;
}

bool HelicopterCameraController::Crashing() const {
    const HelicopterController* helicopter = myHelicopter.Get();
    return helicopter != nullptr && helicopter->IsCrashing();
}

void HelicopterCameraController::Init(EventId id, EventInfo* info) {
    FlightCameraController::Init(id, info);
    // Another vehicle kind keeps the flight camera's own motion.
    myHelicopter = HelicopterOf(myVehicle.Get());
    // Has to be read before a shake displaces the anchor, because later resets return to this
    // value.
    if (const engine::Transform* anchor = Anchor()) defaultForCamPos = anchor->localPosition();
    hitMaskInt = hitMask;
}

void HelicopterCameraController::CamRegularMotion() {
    engine::Transform* anchor = Anchor();
    engine::Transform* followed = vehicleInView.Root();
    // The killer's view, and a view of another kind, are the flight camera's.
    if (anchor == nullptr || followed == nullptr || followed != myHelicopter->transform()) {
        FlightCameraController::CamRegularMotion();
        return;
    }
    const engine::Vector3 p = myHelicopter->transform()->position();
    transform()->SetPosition(p);
    const engine::Vector3 toAnchor = anchor->position() - p;
    // On a hit the cast fills hitInfo, which MoveAroundBarriers reads; that method is meaningful
    // only straight after a hit.
    if (physics::Physics::SphereCast(p, sphereCastRadius, toAnchor.normalized(), hitInfo, toAnchor.magnitude(), hitMaskInt)) {
        MoveAroundBarriers();
    } else {
        NormalMove();
    }
}

void HelicopterCameraController::MoveAroundBarriers() {
    // Without a look point the target is the hit point itself and the correction below moves
    // nothing.
    const engine::Vector3 look = lookPointTransform ? lookPointTransform->position() : hitInfo.point;
    correctedHitPoint = engine::Vector3::MoveTowards(hitInfo.point, look, correctCamDistance);
    // crashingCamSpeed is in units per second here but a share of the way per second in
    // NormalMove, so tuning it changes both.
    const float speed = Crashing() ? crashingCamSpeed : camTowardsSpeed;
    camTransform->SetPosition(
        engine::Vector3::MoveTowards(camTransform->position(), correctedHitPoint, engine::Time::deltaTime() * speed));
    Rotate();
}

void HelicopterCameraController::NormalMove() {
    const float speed = Crashing() ? crashingCamSpeed : camSpeed;
    camTransform->SetPosition(
        engine::Vector3::Lerp(camTransform->position(), Anchor()->position(), engine::Time::deltaTime() * speed));
    Rotate();
    if (!IsDamageShaking()) SetAccelerationFOV();
}

void HelicopterCameraController::Rotate() {
    const engine::Vector3 from = camTransform->position();
    engine::Vector3 direction;
    if (Crashing()) {
        direction = (myHelicopter->transform()->position() - from).normalized();
    } else {
        const engine::Vector3 f = Vector3Extensions::GetHorizontalIdentity(vehicleInView.Root()->forward());
        // Without a look point the sum below is f plus a multiple of f, which is the plain level
        // heading.
        const engine::Vector3 look = lookPointTransform ? lookPointTransform->position() : from + f;
        direction = f + (look - from).normalized() * lookRatio;
    }
    // A zero direction defines no rotation, for example when the camera sits exactly on a crashing
    // helicopter; the old rotation stays.
    if (direction == engine::Vector3::zero()) return;
    camTransform->SetRotation(engine::Quaternion::Lerp(camTransform->rotation(),
                                                       engine::Quaternion::LookRotation(direction, engine::Vector3::up()),
                                                       rotationSmooth));
}

void HelicopterCameraController::SwitchToMyVehicle() {
    FlightCameraController::SwitchToMyVehicle();
    HelicopterController* helicopter = myHelicopter.Get();
    engine::Transform* anchor = Anchor();
    if (helicopter == nullptr || anchor == nullptr) return;
    transform()->SetPosition(helicopter->transform()->position());
    // Jumps to the anchor instead of gliding there as NormalMove does.
    camTransform->SetPosition(anchor->position());
    if (lookPointTransform) camTransform->LookAt(lookPointTransform->position());
    anchor->SetLocalPosition(defaultForCamPos);
    if (render::Camera* main = cam.Get()) main->SetFieldOfView(respawnedCamFOV);
}

engine::Routine HelicopterCameraController::DamageShaking(engine::Vector3 direction) {
    SetIsDamageShaking(true);
    float v = shakingStartSpeed;
    float a = 0.0f;
    // Speed and pull must both be small: at the end of a swing v is near 0 but the pull is large,
    // so the shake goes on. 0.3 and -0.3 continue, 0.2 and -0.2 stop.
    while (std::fabs(v) + std::fabs(a) > 0.5f) {
        engine::Transform* anchor = Anchor();
        if (anchor == nullptr) break;
        anchor->Translate(direction * (v * engine::Time::deltaTime()), engine::Space::Self);
        const engine::Vector3 o = defaultForCamPos - anchor->localPosition();
        // The offset back to rest is signed along the hit direction: past rest on the hit side the
        // dot product is negative, so a positive accelerationRatio slows v and then reverses it.
        a = o.magnitude() * engine::Mathf::Sign(engine::Vector3::Dot(o, direction)) * accelerationRatio;
        v = vibrationFadeRatio * (v + engine::Time::fixedDeltaTime() * a);
        co_yield engine::NextFrame{};
    }
    SwitchOffShaking();
}

void HelicopterCameraController::SwitchOffShaking() {
    // The spring stops near its rest position, not on it, so the anchor is put back exactly.
    if (engine::Transform* anchor = Anchor()) {
        anchor->SetLocalPosition(defaultForCamPos);
        SetIsDamageShaking(false);
        return;
    }
    FlightCameraController::SwitchOffShaking();
}
