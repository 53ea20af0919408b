// `TurnBackData`: the turn-back manoeuvre of a flying vehicle: its settings (which the vehicle's
// template may change), its state, the target rotations and the timing of its reload, which counts
// from the start of the manoeuvre (or from the moment the vehicle entered the battle or died in a
// turn). The flying vehicle owns one and drives it every frame; its camera moves by `CamPos` and
// the HUD's turn-back button reads `PercentageReload`. A plain record; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"

namespace engine {
class Transform;
}

enum class TurnBackStateEnum : std::int32_t { Waiting = 0, Start = 1, Turn90 = 2, Turn180 = 3, Ending = 4, Reloading = 5 };
KR_ENUM_NAMES(TurnBackStateEnum, Waiting, Start, Turn90, Turn180, Ending, Reloading)

class TurnBackData {
public:
    // How long the camera stays out after the last target is reached.
    static constexpr float kEndingCameraTime = 1.5f;

    std::int32_t delayFrameStart = 1;
    // Euler angles relative to the rotation at the start.
    std::vector<engine::Vector3> rotationSteps{{-135.0f, 0.0f, 0.0f}, {50.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}};
    float speed = 50.0f;
    float camSpeed = 80.0f;
    engine::Vector3 camPosOffset{0.0f, -20.0f, -50.0f};

    // The server's reload time in seconds (0 without the options).
    static float ReloadTime();

    // Begins the manoeuvre at `time`; tells the battle interface and plays the turn-back sound.
    void Start(const engine::Transform& vehicle, float time);
    // Back to `Waiting` once the reload time has passed since `startTime`, from any state.
    void Update(float time);
    void Wait();
    void End(float time);
    // With a time the reload counts from it, else from the start of the manoeuvre.
    void Reload(std::optional<float> time = std::nullopt);

    bool IsWaiting() const { return State == TurnBackStateEnum::Waiting; }
    bool IsEnding() const { return State == TurnBackStateEnum::Ending; }
    bool IsReloading() const { return State == TurnBackStateEnum::Reloading; }

    void CreatQuaternionsSteps();
    // `CurrentRotation` turned towards the target at `Index`, by a step that grows with the
    // vehicle's speed parameter.
    engine::Quaternion NextRotation(float vehicleSpeed) const;
    // The camera's local position at `time`, from its normal one; may move the state to `Reloading`.
    engine::Vector3 CamPos(engine::Vector3 normalPosition, float time);
    // 0 at the start of the reload, 1 from its end on; a reload time of 0 reads reloaded.
    float PercentageReload(float time) const;

    engine::Vector3 StartPosition;
    engine::Quaternion StartRotation;
    engine::Quaternion CurrentRotation;
    TurnBackStateEnum State = TurnBackStateEnum::Waiting;
    std::int32_t Index = 0;
    std::vector<engine::Quaternion> QuaternionsSteps;
    float lastTime = 0.0f;
    float startTime = 0.0f;
};
