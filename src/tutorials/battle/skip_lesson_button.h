// `tutorials::SkipLessonButton`: the battle lesson's skip button. It fades in some time after the
// move lesson starts and fades out after a skip; its fades run on the global routine runner, so
// they outlive the battle's end, and stop only when the button goes. Handles
// `BattleLessonStarted` and `BattleTutorialSkipping` (priority 3). Part of the "BattleTutorial"
// template; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"

namespace ui {
class SlicedSprite;
class TextMesh;
class UpDownButton;
}  // namespace ui
class EventInfo;

namespace tutorials {

class SkipLessonButton : public engine::Behaviour {
public:
    static constexpr float APPEARANCE_SPEED = 1.33f;
    static constexpr float DISAPPEARING_SPEED = 2.0f;
    static constexpr float SHOW_DELAY = 15.0f;
    static constexpr float HIDE_DELAY = 0.33f;

    engine::Ref<ui::UpDownButton> btnSkipLesson;
    engine::Ref<ui::SlicedSprite> sprButtonUp;
    engine::Ref<ui::TextMesh> lblSkipLesson;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleLessonStarted(EventId id, EventInfo* info);
    void OnBattleTutorialSkipping(EventId id, EventInfo* info);
    engine::Routine Showing();
    engine::Routine Hiding();
    void SetAlpha(float alpha);
    void ShowButton(bool shown);

    // Only the move lesson's fade-in runs; both are stopped when the button goes, as they hold it.
    engine::RoutineHandle showingRoutine;
    engine::RoutineHandle hidingRoutine;
};

}  // namespace tutorials
