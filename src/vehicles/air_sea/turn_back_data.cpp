/*
 * Holds the course of a turn-back as state and two clocks, moved on by its owner's calls:
 * startTime measures the reload, lastTime the camera's travel. Start records the pose from which
 * CreatQuaternionsSteps builds the targets, so the steps have to be built after it. End sends the
 * camera home, CamPos then passes to Reloading, and Update returns to Waiting.
 */
#include "src/vehicles/air_sea/turn_back_data.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"

namespace {

void SendTurnBack(bool started) {
    // The payload lives on the stack, so a listener must not keep the pointer.
    EventInfo_B info(started);
    Dispatcher::SendLocalEvent(EventId::TurnBack, &info);
}

}  // namespace

float TurnBackData::ReloadTime() {
    const auto& info = GameData::nonConsumableInfo;
    return info ? static_cast<float>(info->turnBackReloadTime) : 0.0f;
}

void TurnBackData::Start(const engine::Transform& vehicle, float time) {
    State = TurnBackStateEnum::Start;
    Index = delayFrameStart;
    StartPosition = vehicle.position();
    StartRotation = vehicle.rotation();
    CurrentRotation = StartRotation;
    lastTime = time;
    startTime = time;
    // Sent after the fields are set, so listeners already see the new state.
    SendTurnBack(true);
    AudioDispatcher::PlayClip(UIBattleSoundEnum::TurnBack);
}

void TurnBackData::Update(float time) {
    // Started at 10 with a reload of 30, it is ready again at 40. The Waiting test keeps the end
    // event from being sent every frame.
    if (State != TurnBackStateEnum::Waiting && time >= startTime + ReloadTime()) Wait();
}

void TurnBackData::Wait() {
    State = TurnBackStateEnum::Waiting;
    SendTurnBack(false);
}

void TurnBackData::End(float time) {
    lastTime = time;
    State = TurnBackStateEnum::Ending;
}

void TurnBackData::Reload(std::optional<float> time) {
    if (time) startTime = *time;
    State = TurnBackStateEnum::Reloading;
}

void TurnBackData::CreatQuaternionsSteps() {
    QuaternionsSteps.resize(rotationSteps.size());
    for (std::size_t i = 0; i < rotationSteps.size(); ++i) {
        // Multiplying on the right applies the step in the vehicle's own axes at the start, not in
        // world axes.
        QuaternionsSteps[i] = StartRotation * engine::Quaternion::Euler(rotationSteps[i]);
    }
}

engine::Quaternion TurnBackData::NextRotation(float vehicleSpeed) const {
    // With no current target, as before the steps are built, the rotation is held.
    if (Index < 0 || static_cast<std::size_t>(Index) >= QuaternionsSteps.size()) return CurrentRotation;
    // At the default speed of 50, a vehicleSpeed of 500 gives (0.6 + 2) * 50 = 130 degrees per
    // second; RotateTowards does not overshoot the target.
    const float step = (vehicleSpeed * 3.0f / 2500.0f + 2.0f) * (engine::Time::deltaTime() * speed);
    return engine::Quaternion::RotateTowards(CurrentRotation, QuaternionsSteps[static_cast<std::size_t>(Index)], step);
}

engine::Vector3 TurnBackData::CamPos(engine::Vector3 normalPosition, float time) {
    const float distance = engine::Vector3::Distance(normalPosition, camPosOffset);
    // No way to go: the camera is there at once.
    const float t = distance > 0.0f ? (time - lastTime) * camSpeed / distance : 1.0f;
    if (State == TurnBackStateEnum::Ending) {
        // The state changes here, but this call still returns the homeward position, so the camera
        // does not jump.
        if (time - lastTime > kEndingCameraTime) Reload();
        return engine::Vector3::Lerp(camPosOffset, normalPosition, t);
    }
    return engine::Vector3::Lerp(normalPosition, camPosOffset, t);
}

float TurnBackData::PercentageReload(float time) const {
    const float reloadTime = ReloadTime();
    // Also keeps the division below from meeting a zero.
    if (reloadTime <= 0.0f) return 1.0f;
    return std::min((time - startTime) / reloadTime, 1.0f);
}
