// `VehicleStateDispatcher`: turns a ground vehicle's drive and turning values into an engine state
// and a rotation state, and sends each change locally as `EngineStateChanged` and
// `VehicleRotationStateChanged` (player id, state), so sounds, effects and animations pick by
// state. A plain object owned by its vehicle, which outlives it; main thread only.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

class FxVehicle;

enum class EngineState : std::int32_t {
    None = 0,
    Idle = 1,
    ForwardAcceleration = 2,
    BackwardAcceleration = 3,
    Movement = 4,
    ReverseMovement = 5,
    ForwardBrake = 6,
    BackwardBrake = 7,
};
KR_ENUM_NAMES(EngineState, None, Idle, ForwardAcceleration, BackwardAcceleration, Movement, ReverseMovement,
              ForwardBrake, BackwardBrake)

enum class VehicleRotationState : std::int32_t { None = 0, Idle = 1, Left = 2, Right = 3 };
KR_ENUM_NAMES(VehicleRotationState, None, Idle, Left, Right)

class VehicleStateDispatcher {
public:
    static constexpr float DEFAULT_THRESHOLD = 0.01f;

    // Binds the vehicle and forgets both states.
    void Init(const FxVehicle& vehicle);

    void RegisterMovement(float speed);
    // `step`: how far the value may move in one call and still count as steady.
    void RegisterMovement(float oldSpeed, float newSpeed, float step);
    void SetEngineState(EngineState state);

    void RegisterRotation(float speed);
    void RegisterRotation(float oldSpeed, float newSpeed);
    void SetRotationState(VehicleRotationState state);

    EngineState LastEngineState() const { return lastEngineState; }
    VehicleRotationState LastRotationState() const { return lastRotationState; }

private:
    float lastSpeed = 0.0f;
    float lastRotationSpeed = 0.0f;
    const FxVehicle* vehicleController = nullptr;
    EngineState lastEngineState = EngineState::None;
    VehicleRotationState lastRotationState = VehicleRotationState::None;
};
