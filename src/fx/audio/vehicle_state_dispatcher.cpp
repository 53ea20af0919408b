/*
 * Classifies pairs of old and new speeds into engine and rotation states and sends an event when a
 * state changes. The one-value Register methods supply the previous value and then store the new
 * one; the longer overloads classify, and the Set methods compare with the last state before
 * sending. A pair that fits no case leaves the state as it was.
 */
#include "src/fx/audio/vehicle_state_dispatcher.h"

#include <cmath>

#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/fx/fx_vehicle.h"

namespace {

constexpr float kNearZero = 0.000001f;

bool NearZero(float value) { return HelpTools::Approximately(value, 0.0f, kNearZero); }
// The sign tests keep the four cases apart: 0 to 0.5 is forward acceleration, 0.5 to 0 a forward
// brake. A jump across zero, such as 0.5 to -0.5, matches none of them.
bool ForwardAcceleration(float o, float n) { return o >= 0.0f && n > o && n > 0.0f; }
bool BackwardAcceleration(float o, float n) { return o <= 0.0f && n < o && n < 0.0f; }
bool ForwardBrake(float o, float n) { return o > 0.0f && n < o && n >= 0.0f; }
bool BackwardBrake(float o, float n) { return o < 0.0f && n > o && n <= 0.0f; }

void Send(EventId id, const FxVehicle* vehicle, std::int32_t state) {
    // A missing vehicle is reported as player id 0. The payload is a local, so it exists only
    // until the send returns.
    EventInfo_II info(vehicle != nullptr ? vehicle->PlayerId() : 0, state);
    Dispatcher::SendLocalEvent(id, &info);
}

}  // namespace

void VehicleStateDispatcher::Init(const FxVehicle& vehicle) {
    vehicleController = &vehicle;
    // The classifiers never produce None, so the first state found after this is sent as a change.
    lastEngineState = EngineState::None;
    lastRotationState = VehicleRotationState::None;
}

void VehicleStateDispatcher::RegisterMovement(float speed) {
    RegisterMovement(lastSpeed, speed, DEFAULT_THRESHOLD);
    lastSpeed = speed;
}

void VehicleStateDispatcher::RegisterMovement(float oldSpeed, float newSpeed, float step) {
    // With the default step of 0.01, 0.5 to 0.505 is steady and still rising, which gives
    // Movement; 0.5 to 0.52 gives ForwardAcceleration. A steady value that is equal or slowly
    // falling, such as 0.5 to 0.495, keeps the earlier state.
    const bool steady = std::abs(newSpeed - oldSpeed) < step;
    if (NearZero(oldSpeed) && NearZero(newSpeed)) {
        SetEngineState(EngineState::Idle);
        if (steady) return;
    } else if (steady) {
        if (ForwardAcceleration(oldSpeed, newSpeed)) SetEngineState(EngineState::Movement);
        if (BackwardAcceleration(oldSpeed, newSpeed)) SetEngineState(EngineState::ReverseMovement);
        return;
    }
    if (ForwardAcceleration(oldSpeed, newSpeed)) SetEngineState(EngineState::ForwardAcceleration);
    if (BackwardAcceleration(oldSpeed, newSpeed)) SetEngineState(EngineState::BackwardAcceleration);
    if (ForwardBrake(oldSpeed, newSpeed)) SetEngineState(EngineState::ForwardBrake);
    if (BackwardBrake(oldSpeed, newSpeed)) SetEngineState(EngineState::BackwardBrake);
}

void VehicleStateDispatcher::SetEngineState(EngineState state) {
    if (state != lastEngineState) {
        Send(EventId::EngineStateChanged, vehicleController, static_cast<std::int32_t>(state));
    }
    // Stored after the send, so while the send runs LastEngineState still returns the state being
    // left.
    lastEngineState = state;
}

void VehicleStateDispatcher::RegisterRotation(float speed) {
    RegisterRotation(lastRotationSpeed, speed);
    lastRotationSpeed = speed;
}

void VehicleStateDispatcher::RegisterRotation(float oldSpeed, float newSpeed) {
    // Turning has no step: 0 to 0.3 gives Right, 0.3 to 0.1 and 0.1 to 0 keep it, and only a
    // second near-zero value gives Idle.
    if (NearZero(oldSpeed) && NearZero(newSpeed)) SetRotationState(VehicleRotationState::Idle);
    if (ForwardAcceleration(oldSpeed, newSpeed)) SetRotationState(VehicleRotationState::Right);
    if (BackwardAcceleration(oldSpeed, newSpeed)) SetRotationState(VehicleRotationState::Left);
}

void VehicleStateDispatcher::SetRotationState(VehicleRotationState state) {
    if (state != lastRotationState) {
        Send(EventId::VehicleRotationStateChanged, vehicleController, static_cast<std::int32_t>(state));
    }
    lastRotationState = state;
}
