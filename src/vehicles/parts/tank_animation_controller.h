// `TankAnimationController`: plays the vehicle model's clips on engine-state changes of the own
// vehicle (`EngineStateChanged`; none in Ugrastan) and on shots (`StartBurstFire`), cross-fading
// over `FADE_LENGTH`; while a clip plays the body sway pauses (`IsPlaying`). Visual only. A
// component on the vehicle beside its `TankController` and the model's `Animation`; main thread
// only.
#pragma once

#include "platform/engine/animation_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/fx/audio/vehicle_state_dispatcher.h"

namespace engine {
class Animation;
}
class EventInfo;
class TankController;

class TankAnimationController : public engine::Behaviour {
public:
    static constexpr float FADE_LENGTH = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    // The game time is before the end of the last started clip.
    bool IsPlaying() const;
    // The clip for an engine state; none in the configured title.
    engine::AnimationClipPtr ChooseAnimationClip(EngineState state) const;
    void PlayClip(const engine::AnimationClipPtr& clip);

    engine::AnimationClipPtr shotClip;
    engine::AnimationClipPtr startClip;
    engine::AnimationClipPtr stopClip;
    engine::Ref<TankController> tankController;
    engine::Ref<engine::Animation> animation;
    float lastClipEnds = 0.0f;

private:
    void OnEngineStateChanged(EventId id, EventInfo* info);
    void OnStartBurstFire(EventId id, EventInfo* info);
    // The event's player id is this vehicle's.
    bool NamesThisVehicle(const EventInfo* info) const;
};
