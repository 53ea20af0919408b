// `tutorials::BattleTutorialArrowController`: the fighter lessons' on-screen pointer, moved next to
// the control a lesson teaches (the move stick, the throttle, the fire button, the flare button of
// the touch or the keyboard layout) and hidden on `BattleTutorialSkipping` (priority 3). Part of
// the fighter title's "BattleTutorial" template; at most one (`Instance`); main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;

namespace tutorials {

class BattleTutorialArrowController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> arrowPointer;
    engine::Ref<engine::GameObject> moveLessonPoitnerWrapper;
    engine::Ref<engine::GameObject> throttleLessonWrapper;
    engine::Ref<engine::GameObject> fireLessonWrapper;
    engine::Ref<engine::GameObject> warmTrapLessonWrapperTouchIface;
    engine::Ref<engine::GameObject> warmTrapLessonWrapperPCIface;

    static BattleTutorialArrowController* Instance();

    engine::GameObject* MoveLessonPoitnerWrapper() const { return moveLessonPoitnerWrapper.Get(); }
    engine::GameObject* ThrottleLessonWrapper() const { return throttleLessonWrapper.Get(); }
    engine::GameObject* FireLessonWrapper() const { return fireLessonWrapper.Get(); }
    // The flare button's anchor of the layout on screen.
    engine::GameObject* WarmTrapLessonWrapper() const;

    void Awake() override;
    void OnDestroy() override;

    // Shown: the pointer takes the anchor's place under it; then shown or hidden.
    void SetActiveArrow(engine::GameObject* anchor, bool active);

private:
    void OnSkipping(EventId id, EventInfo* info);
};

}  // namespace tutorials
