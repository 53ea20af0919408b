// The flying vehicles' speeds, steering input and turn-back manoeuvre.
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/air_sea/flight_services.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/sound_enums.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"

namespace {

constexpr float kSpeedEpsilon = 1e-6f;
constexpr std::int32_t kGyroscopeControlOption = 1;

}  // namespace

float FlightController::ThrottleLevelInputAxis() const { return Kroval::Input::GetAxis("Accelerator"); }

bool FlightController::PrimaryOrDecoyPressed() const {
    const auto pressed = [this](std::string_view button) {
        // Continuous fire counts a held button on every call; otherwise only the frame of the
        // press counts.
        return continuousFire ? Kroval::Input::GetButton(button) : Kroval::Input::GetButtonDown(button);
    };
    return pressed("Fire Primary") || pressed("Launch IRCM");
}

// Measured from standstill, unlike PureAccelerationProgress, which measures from the minimum
// speed. With a minimum of 20, a maximum of 100 and a current speed of 40, this gives 0.4 and the
// other 0.25.
float FlightController::AccelerationProgress() const {
    const float max = MaxSpeed();
    return max != 0.0f ? currentSpeed / max : 0.0f;
}

float FlightController::PureAccelerationProgress() const {
    const float range = MaxSpeed() - minSpeed;
    // Negative below the minimum speed, which the flight camera relies on when it stores progress;
    // an empty range gives 0 and avoids a division by zero.
    return range != 0.0f ? (currentSpeed - minSpeed) / range : 0.0f;
}

void FlightController::SetOwnSpeed(float throttle) {
    // The throttle picks a point between the two limits: 0.5 between 20 and 100 asks for 60.
    requiredSpeed = engine::Mathf::Lerp(minSpeed, MaxSpeed(), throttle);
    const float difference = requiredSpeed - currentSpeed;
    // Taken from the gap before this frame's step, so the frame that reaches the wanted speed
    // still reports a direction and the next one reports 0.
    accelerationDirection = std::fabs(difference) <= kSpeedEpsilon ? 0.0f : (difference > 0.0f ? 1.0f : -1.0f);
    currentSpeed = engine::Mathf::MoveTowards(currentSpeed, requiredSpeed, acceleration * engine::Time::deltaTime());
}

void FlightController::SetCopySpeed() {
    // A copy has no throttle to read; its target is the length of correctVelocity, approached at
    // the same acceleration as an own vehicle.
    const float wanted = correctVelocity.magnitude();
    if (engine::Mathf::Approximately(currentSpeed, wanted)) {
        accelerationDirection = 0.0f;
        return;
    }
    currentSpeed = engine::Mathf::MoveTowards(currentSpeed, wanted, acceleration * engine::Time::deltaTime());
    accelerationDirection = 1.0f;
}

void FlightController::StepSpeeds() {
    if (IsMine()) {
        MoveStaticGunsight();
        SetOwnSpeed(UpwardLink<FlightServices>::Get().ThrottleValue());
    } else {
        SetCopySpeed();
        if (burst) PrimaryFire();
    }
    // The absolute value makes slowing down count as activity as well.
    if (std::fabs(accelerationDirection) > kSpeedEpsilon) MarkActivity("acceleration");
}

float FlightController::XAxisControl() {
    // Tested before the control option, so an open window stops both tilt and axis steering.
    if (UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen()) return 0.0f;
    if (ProfileInfo::ControlOption() == kGyroscopeControlOption) return GetAccelerometerValForScreenDimmension(true);
    return Kroval::Input::GetAxis("Turn Left/Right");
}

float FlightController::YAxisControl() {
    if (UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen()) return 0.0f;
    if (ProfileInfo::ControlOption() == kGyroscopeControlOption) return GetAccelerometerValForScreenDimmension(false);
    const float axis = Kroval::Input::GetAxis("Turn Up/Down");
    // Inversion is applied here for the axis only. The tilt path above inverts inside its own
    // method, so doing it for both would cancel out.
    return ProfileInfo::isInvert ? -axis : axis;
}

std::int32_t FlightController::GetAccelerometerAngleForScreenDimension(bool isHorizontal) {
    const engine::Vector3 current = engine::Input::acceleration();
    const engine::Vector3 reference = ProfileInfo::initialAcceleration;
    // A change of 0.25 along x gives 22.5, cut to 22 whole degrees; the clamp keeps the result
    // within 90 either way.
    if (isHorizontal) return static_cast<std::int32_t>(std::clamp(current.x - reference.x, -1.0f, 1.0f) * 90.0f);
    const float e = engine::Quaternion::FromToRotation(reference, current).eulerAngles().x;
    if (e > 0.0f && e < 90.0f) return static_cast<std::int32_t>(e);
    // Euler angles run from 0 to 360, so a backward tilt arrives as a large angle: 350 becomes
    // -10. Angles from 90 to 270 fall through to 0.
    if (e > 270.0f && e < 360.0f) return static_cast<std::int32_t>(-(360.0f - e));
    return 0;
}

float FlightController::NormalizeAccelerometerAngle(bool isHorizontal) const {
    // Converted to float before dividing, as integer division would turn 45 into 0 instead of 0.5.
    return static_cast<float>(GetAccelerometerAngleForScreenDimension(isHorizontal)) / 90.0f;
}

float FlightController::GetAccelerometerValForScreenDimmension(bool isHorizontal) const {
    const float value = NormalizeAccelerometerAngle(isHorizontal);
    // The dead zone is tested on the raw tilt, so the qualifier does not change its width. Past
    // the edge the value is used whole, without subtracting the dead zone.
    if (std::fabs(value) < accelerometerDeadZone) return 0.0f;
    const float tilt = value * UpwardLink<FlightServices>::Get().GyroQualifier(isHorizontal);
    return !isHorizontal && ProfileInfo::isInvert ? -tilt : tilt;
}

// Runs the manoeuvre as a state machine, one step per call and for the main vehicle only. The
// button is heeded only while waiting, so a press during a turn or a reload does nothing.
void FlightController::UpdateTurnBack() {
    if (!IsMain()) return;
    const float now = engine::Time::time();
    if (turnBackData.IsWaiting() && Kroval::Input::GetButtonDown("Turn Around")) {
        if (physics::Rigidbody* body = rb.Get()) {
            // Stops the motion left from flight, since the turn writes the transform's rotation
            // directly and a spinning body would add to it.
            body->SetVelocity(engine::Vector3::zero());
            body->SetAngularVelocity(engine::Vector3::zero());
        }
        MarkActivity("turn back");
        turnBackData.Start(*transform(), now);
    }
    turnBackData.Update(now);
    switch (turnBackData.State) {
        case TurnBackStateEnum::Start:
            turnBackData.CreatQuaternionsSteps();
            AudioSourcesPlay(SoundsCollectionEnum::TurnBack, false);
            // Index serves as a countdown in this state: starting from 2, two calls lower it to 0
            // and the third goes on to Turn90.
            if (turnBackData.Index > 0) {
                --turnBackData.Index;
            } else {
                turnBackData.CreatQuaternionsSteps();
                turnBackData.State = TurnBackStateEnum::Turn90;
            }
            break;
        case TurnBackStateEnum::Turn90:
            TurnBackRotationStep();
            if (engine::Quaternion::Angle(transform()->rotation(), turnBackData.StartRotation) >= 90.0f) {
                turnBackData.State = TurnBackStateEnum::Turn180;
            }
            break;
        case TurnBackStateEnum::Turn180:
            // False means that no steps are left, and that is what ends the manoeuvre.
            if (!TurnBackRotationStep()) turnBackData.End(now);
            break;
        default:
            break;
    }
}

// Turns toward the step at Index, and moves Index on once the next rotation equals that step; that
// call itself turns nothing. Without vehicle data the speed passed on is 0.
bool FlightController::TurnBackRotationStep() {
    TurnBackData& turn = turnBackData;
    if (turn.Index < 0 || static_cast<std::size_t>(turn.Index) >= turn.QuaternionsSteps.size()) return false;
    const engine::Quaternion next = turn.NextRotation(data != nullptr ? data->speed : 0.0f);
    if (next.eulerAngles() != turn.QuaternionsSteps[static_cast<std::size_t>(turn.Index)].eulerAngles()) {
        transform()->SetRotation(next);
        // Kept equal to the rotation just applied, so both change together.
        turn.CurrentRotation = next;
    } else {
        ++turn.Index;
    }
    return true;
}

void FlightController::OnMainTankAppeared(EventId id, EventInfo* info) {
    VehicleController::OnMainTankAppeared(id, info);
    // Each appearance starts with a reload, so the manoeuvre is not available at once.
    if (IsMain()) turnBackData.Reload(engine::Time::time());
}

void FlightController::OnTankKilledForMain(EventId id, EventInfo* info) {
    VehicleController::OnTankKilledForMain(id, info);
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    if (killed == nullptr || data == nullptr || killed->int1 != data->playerId) return;
    // Only a manoeuvre under way is cut short. A reload already running keeps its start time, and
    // a ready one stays ready until the next appearance.
    if (!turnBackData.IsWaiting() && !turnBackData.IsReloading()) turnBackData.Reload(engine::Time::time());
}
