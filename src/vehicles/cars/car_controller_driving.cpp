// The car's arcade driving model: the owner's physics step, the copies' animation and the ground
// contacts.
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/audio/audio_source.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "src/core/collection_extensions.h"
#include "src/core/help_tools.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/vehicles/parts/engine_controller.h"
#include "src/vehicles/parts/transmission_controller.h"

namespace {

// Shares the engine's own tolerance, so an axis counts as released here by the same measure the
// engine controller uses.
bool NearZero(float v) { return EngineController::IsNearZero(v); }

// The sign with 0 counted as positive.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

// Nothing moves before the view has an id and the car is available and initialized. The owner
// drives the rigid body; a copy is only animated.
void CarController::FixedUpdate() {
    if (NetView().ViewId == 0 || !isAvailable || !m_isInitialized) return;
    if (IsMine()) {
        MovePlayer();
        return;
    }
    AnimateClone();
    // Stored after animating, so whatever the animation reads from `cloneRotation` still dates
    // from an earlier step.
    StoreCloneRotation();
}

float CarController::AccelerationProgress() const {
    // On a climb that cancels the whole speed nothing is reachable: no progress, rather than a
    // division by zero that would reach the rigid body.
    if (affectedByTerrainSpeed <= 0.0f) return 0.0f;
    // Can exceed 1 for a while: on entering a slope the reachable speed drops at once, while
    // `currentSpeed` only follows by interpolation.
    return std::fabs(currentSpeed) / affectedByTerrainSpeed;
}

void CarController::ReadControls() {
    const float x = engine::Mathf::Clamp(XAxisControl(), -1.0f, 1.0f);
    float y = YAxisControl();
    // A stick more than half sideways means full throttle, and a resting y counts as forward: x
    // 0.7 with y 0 gives y 1. The two turning modes below therefore need an x of at most 0.5.
    if (std::fabs(x) > INPUT_THRESHOLD) y = SignOf(y);
    isBrakeButtonPressed = Kroval::Input::GetButton("Brake") || UpwardLink<VehicleHudServices>::Get().HandBrakePressed();
    // `isHandBraking` still holds the previous step's value. Once the hand brake has gripped, this
    // mode ends and the same input becomes a tank turn, with the brake held until the button is
    // released.
    isArcadePoliceTurning = !NearZero(x) && NearZero(y) && isBrakeButtonPressed && !isHandBraking;
    isTankTurning = !NearZero(x) && NearZero(y) && !isArcadePoliceTurning;
    // Without throttle the sideways push becomes the throttle, since the yaw rate below is scaled
    // by a speed.
    if (isArcadePoliceTurning || isTankTurning) y = std::fabs(x);
    joystickXAxis = x;
    joystickYAxis = y;
}

// Runs as one ordered step: controls, engine, slope, speed, collision reactions, then the rigid
// body, and `Travel` last. Values measured by `Travel` are therefore those of the previous step
// wherever they are read here.
void CarController::MovePlayer() {
    physics::Rigidbody* body = rb.Get();
    EngineController* engine = engineController.Get();
    if (body == nullptr || engine == nullptr) return;
    ReadControls();
    const float x = joystickXAxis;
    const float y = joystickYAxis;
    if (std::fabs(x) > ACTIVITY_THRESHOLD || std::fabs(y) > ACTIVITY_THRESHOLD) MarkActivity("move");
    const float maxSpeed = MaxSpeed();
    engine->SetAcceleration(maxSpeed * y);
    // In the arcade turn the brake grips only above the threshold share of the reachable speed.
    // The progress is last step's, as both of its terms are updated further down.
    isHandBraking = isArcadePoliceTurning ? AccelerationProgress() > arcadePoliceTurningAccelerationThreshold
                                          : isBrakeButtonPressed;
    isBraking = engine->IsChangingDirection() && !isHandBraking;
    const bool braking = isBraking || isHandBraking;

    engine::Transform* t = transform();
    const engine::Vector3 forward = t->forward();
    const engine::Vector3 horizontal = engine::Vector3{forward.x, 0.0f, forward.z}.normalized();
    const float torqueSign = SignOf(engine->Torque());
    // Multiplying by the torque's sign makes the angle relative to the direction of drive, so
    // reversing up a slope is slowed like driving up it.
    climbingAngle = HelpTools::SignedAngle(horizontal, forward, t->right()) * torqueSign;
    const float r = climbingAngle * climbingResistanceQualifier * maxSpeed;
    // Squares the value but keeps its sign. With a top speed of 10 and an angle of -20, r is -1.8
    // and the resistance -3.24, leaving 6.76 reachable. A positive result adds nothing, because
    // the clamp stops at the top speed.
    climbingResistance = r * std::fabs(r);
    affectedByTerrainSpeed = engine::Mathf::Clamp(maxSpeed + climbingResistance, 0.0f, maxSpeed);
    // The second sign turns the resistance back into the torque's direction: torque -8 with
    // resistance -3.24 gives -4.76, a weaker reverse.
    float available = isTankTurning ? engine->RequiredTorque() : engine->Torque() + climbingResistance * torqueSign;
    available = available > 0.0f ? engine::Mathf::Clamp(available, 0.0f, affectedByTerrainSpeed)
                                 : engine::Mathf::Clamp(available, -affectedByTerrainSpeed, 0.0f);
    if (isMovingBackwards) available *= backwardsRatio;
    affectedByTerrainAvailableSpeed = available;
    // Braking and turning on the spot aim for standstill, but the available speed is kept apart
    // because the yaw rate still needs it.
    affectedByControlsAvailableSpeed = isTankTurning || braking ? 0.0f : affectedByTerrainAvailableSpeed;
    // A share of the gap is closed per physics step, so the feel depends on the step length. By
    // default a braking car goes from 10 to 9.55 in one step, while releasing the throttle takes
    // it to 5.
    currentSpeed = engine::Mathf::Lerp(currentSpeed, affectedByControlsAvailableSpeed, braking ? brakingRatio : accelerationRatio);

    audio::AudioSource* skid = skidAudio.Get();
    const bool skidPlaying = skid != nullptr && skid->isPlaying();
    if (horizontalTransformVelocity < 0.01f && !engine->IsAccelerating()) {
        if (!skidPlaying && stuckSound != nullptr) {
            AudioDispatcher::PlayClipAtPosition(stuckSound, t->position(), nullptr);
        }
        engine->Stop();
        currentSpeed = 0.0f;
    }
    // The difference is absolute, so a sudden gain in travel stops the car as well as a sudden
    // loss. At a 0.02 s step, 0.38 is a change of 19 units per second.
    if (deltaHorizontalTansformVelocity > PRIMARY_HORIZONTAL_COLLISION_DETECTION_THRESHOLD) {
        engine->Stop();
        currentSpeed = 0.0f;
    }
    if (TransmissionController* transmission = transmissionController.Get()) transmission->Receive();
    // A hard landing is left out, as `Travel` has already played a jump clip for it.
    if (deltaHorizontalTansformVelocity > SECONDARY_HORIZONTAL_COLLISION_DETECTION_THRESHOLD && !skidPlaying && !isFallen) {
        PlayRandomClip(crashSounds);
    }
    SetEngineNoise(engine->AccelerationProgress());
    if (skid != nullptr) {
        if (!braking && skid->isPlaying()) skid->Stop();
        if (braking && !skid->isPlaying() && isOnGround) skid->Play();
    }

    if (isOnGround) {
        // Under the hand brake the yaw follows the real speed and fades with it; otherwise it
        // follows the available speed, which lets a car turn on the spot. A negative speed also
        // reverses the yaw.
        const float s = isHandBraking ? currentSpeed : affectedByTerrainAvailableSpeed;
        affectedByControlsRotationSpeed = x * s * (braking ? brakeRotationRatio : rotationRatio) *
                                          (isTankTurning ? tankTurningRotationRatio : 1.0f) *
                                          (isMovingBackwards ? backwardsRotationRatio : 1.0f);
        const float k = braking ? brakeRotationAccelerationRatio
                                : (isTankTurning ? tankTurningRotationAccelerationRatio : rotationAccelerationRatio);
        // With x 0.5 and speed 8 the default target is 0.6. The first step reaches 0.06, below
        // `MIN_ROTATION_SPEED`, so no yaw is written; the second reaches 0.114 and is.
        currentRotationSpeed = engine::Mathf::Lerp(currentRotationSpeed, affectedByControlsRotationSpeed, k);
        requiredLocalVelocity = LocalVelocity();
        requiredLocalVelocity.z = std::fabs(currentSpeed) > MIN_SPEED ? currentSpeed : 0.0f;
        if (currentRotationSpeed != 0.0f) {
            // The engine's progress scales only the ratio without braking: at half progress 0.4775
            // of the sideways slide is left per step, against about 0.98 while braking.
            requiredLocalVelocity.x *= braking ? brakeDriftRatio : driftRatio * engine->AccelerationProgress();
        } else {
            requiredLocalVelocity.x = braking ? requiredLocalVelocity.x * brakeDriftRatio : 0.0f;
        }
        body->SetVelocity(t->TransformDirection(requiredLocalVelocity));
        // Changed only on the ground, so a car in the air keeps its last direction. The speed and
        // yaw factors above use it from the next step on.
        isMovingBackwards = y < 0.0f;
        if (std::fabs(currentRotationSpeed) > MIN_ROTATION_SPEED) {
            requiredLocalAngularVelocity = LocalAngularVelocity();
            requiredLocalAngularVelocity.y =
                isMovingBackwards && ProfileInfo::isInvert ? -currentRotationSpeed : currentRotationSpeed;
            body->SetAngularVelocity(t->TransformDirection(requiredLocalAngularVelocity));
        }
    } else {
        // The slower the car, the harder the pull: progress 0 gives 60, 0.5 gives 30, and from 0.8
        // on it stays at 12.
        const float pull = engine::Mathf::MoveTowards(MAX_FORCED_LANDING_QUALIFIER, MIN_FORCED_LANDING_QUALIFIER,
                                                      AccelerationProgress() * MAX_FORCED_LANDING_QUALIFIER);
        body->AddForce(engine::Vector3::down() * pull, physics::ForceMode::Acceleration);
    }
    Travel();
    body->SetCenterOfMass(newCenterOfMass);
}

// Measures distance per physics step, not per second, from the position actually reached, so a
// blocked car shows no travel whatever its wanted speed. The stored values must be replaced last,
// after the differences are taken.
void CarController::Travel() {
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 moved = position - storedVehiclePosition;
    horizontalTransformVelocity = engine::Vector2{moved.x, moved.z}.magnitude();
    verticalTransformVelocity = std::fabs(moved.y);
    odometer += horizontalTransformVelocity;
    deltaHorizontalTansformVelocity = std::fabs(storedHorizontalTransformVelocity - horizontalTransformVelocity);
    deltaVericalTansformVelocity = std::fabs(storedVerticalTransformVelocity - verticalTransformVelocity);
    // Vertical travel going from 0.02 to 0.10 differs by 0.08 and counts as a fall; a steady climb
    // or descent does not.
    isFallen = deltaVericalTansformVelocity > VERTICAL_COLLISION_DETECTION_THRESHOLD;
    if (isFallen) PlayRandomClip(jumpSounds);
    storedVehiclePosition = position;
    storedHorizontalTransformVelocity = horizontalTransformVelocity;
    storedVerticalTransformVelocity = verticalTransformVelocity;
}

void CarController::PlayRandomClip(const std::vector<audio::AudioClipPtr>& clips) const {
    if (clips.empty()) return;
    const audio::AudioClipPtr& clip = CollectionExtensions::GetRandomItem(std::span<const audio::AudioClipPtr>(clips));
    if (clip != nullptr) AudioDispatcher::PlayClipAtPosition(clip, transform()->position(), nullptr);
}

void CarController::SetEngineNoise(float t) {
    audio::AudioSource* source = EngineAudio();
    if (source == nullptr) return;
    // Halfway, the defaults give a pitch of 1.35 and 1.4 times the sound setting.
    source->SetPitch(engine::Mathf::Lerp(1.0f, maxEnginePitch, t));
    source->SetVolume(Settings::SoundVolume() * engine::Mathf::Lerp(1.0f, maxEngineVolume, t));
}

// A copy has no throttle to go by, so wheels and engine sound follow its measured motion. The top
// speed is tested because it is a divisor.
void CarController::AnimateClone() {
    const float forward = LocalVelocity().z;
    if (TransmissionController* transmission = transmissionController.Get()) {
        transmission->Spin(forward);
        transmission->Turn(LocalAngularVelocity().y);
    }
    const float maxSpeed = MaxSpeed();
    SetEngineNoise(maxSpeed > 0.0f ? forward / maxSpeed : 0.0f);
}

engine::Vector3 CarController::AngularVelocity() {
    if (IsMine()) return rb ? rb->angularVelocity() : engine::Vector3{};
    return cloneRotation.AngularVelocity(engine::Time::deltaTime());
}

bool CarController::IsTerrain(const physics::Collision& collision) const {
    const engine::GameObject* other = collision.gameObject();
    return other != nullptr && other->layer() == terrainLayer;
}

void CarController::OnCollisionEnter(const physics::Collision& collision) {
    if (!IsTerrain(collision)) return;
    ++groundContacts;
    // Touching down takes a third terrain contact, so one or two touching colliders do not yet
    // give the car its grip.
    isOnGround = groundContacts > MIN_GROUND_CONTACTS;
}

void CarController::OnCollisionExit(const physics::Collision& collision) {
    if (!IsTerrain(collision)) return;
    // An end reported without its start (a contact begun before the car was set up) must not
    // leave a negative count, which would read as grounded.
    groundContacts = std::max(groundContacts - 1, 0);
    // Grounding is lost only with the last contact: a car that had three stays grounded while one
    // is left.
    isOnGround = groundContacts != 0;
}
