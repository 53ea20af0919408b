// `tutorials::SwipeLessonAnimation`: the looping hint of the turret lesson: two arrows fade in, a
// hand and its touch circle appear, swipe sideways and fade out, again and again until `Stop` or
// a skip (`BattleTutorialSkipping`, priority 3). Part of the "BattleTutorial" template; main
// thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"

namespace engine {
class Transform;
}
namespace ui {
class BaseSprite;
}
class EventInfo;

namespace tutorials {

class SwipeLessonAnimation : public engine::Behaviour {
public:
    static constexpr float THRESHOLD = 0.99f;
    static constexpr float HAND_MOVE_LENGTH = 400.0f;

    engine::Ref<ui::BaseSprite> sprArrowLeft;
    engine::Ref<ui::BaseSprite> sprArrowRight;
    engine::Ref<ui::BaseSprite> sprHand;
    engine::Ref<ui::BaseSprite> sprCircle;
    engine::Ref<engine::Transform> handWrapper;
    engine::Ref<engine::GameObject> wrapper;
    float fadingSpeed = 0.1f;
    float handFadingRatio = 0.5f;
    float circleFadingRatio = 2.0f;
    float moveSpeed = 1.25f;

    void Play();
    void Stop();
    bool Playing() const { return static_cast<bool>(animationRoutine); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleTutorialSkipping(EventId id, EventInfo* info);
    engine::Routine Animation();

    engine::RoutineHandle animationRoutine;
};

}  // namespace tutorials
