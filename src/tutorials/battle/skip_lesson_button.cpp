/*
 * Fades a skip button in and out in answer to two dispatcher events. The start of the move lesson
 * plays `Showing`, and a skip plays `Hiding`; both wait first and then change the alpha of sprite
 * and label a little each frame. The button object is active only between the two, so the fades
 * set the look and `ShowButton` sets whether it is there at all.
 */
#include "src/tutorials/battle/skip_lesson_button.h"

#include "platform/engine/color.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/up_down_button.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_helper.h"
#include "src/tutorials/battle/battle_tutorial.h"

namespace tutorials {

namespace {

// Changes only the alpha and keeps the tint; a template because sprite and label are different
// types.
void SetAlphaOf(auto& target, float alpha) {
    engine::Color color = target.color();
    color.a = alpha;
    target.SetColor(color);
}

}  // namespace

void SkipLessonButton::Awake() {
    Dispatcher::Subscribe(EventId::BattleLessonStarted, {this, &SkipLessonButton::OnBattleLessonStarted},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BattleTutorialSkipping, {this, &SkipLessonButton::OnBattleTutorialSkipping},
                          Dispatcher::NORMAL_PRIORITY);
}

void SkipLessonButton::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::BattleLessonStarted, {this, &SkipLessonButton::OnBattleLessonStarted});
    Dispatcher::Unsubscribe(EventId::BattleTutorialSkipping, {this, &SkipLessonButton::OnBattleTutorialSkipping});
    // The routines run on `RoutineHelper` and use this object's members, so they must be stopped
    // before it goes.
    if (showingRoutine) RoutineHelper::Stop(showingRoutine);
    if (hidingRoutine) RoutineHelper::Stop(hidingRoutine);
}

void SkipLessonButton::OnBattleLessonStarted(EventId, EventInfo* info) {
    const auto* started = dynamic_cast<const EventInfo_I*>(info);
    // A payload of another type, or none, gives null and is ignored, as are the other lessons.
    if (started == nullptr || started->int1 != static_cast<std::int32_t>(BattleTutorial::BattleLessons::move)) return;
    showingRoutine = RoutineHelper::Play(Showing());
}

void SkipLessonButton::OnBattleTutorialSkipping(EventId, EventInfo*) { hidingRoutine = RoutineHelper::Play(Hiding()); }

void SkipLessonButton::SetAlpha(float alpha) {
    if (sprButtonUp) SetAlphaOf(*sprButtonUp, alpha);
    if (lblSkipLesson) SetAlphaOf(*lblSkipLesson, alpha);
}

void SkipLessonButton::ShowButton(bool shown) {
    if (btnSkipLesson && btnSkipLesson->gameObject()->activeSelf() != shown) btnSkipLesson->gameObject()->SetActive(shown);
}

// The fade takes about 1 / 1.33 = 0.75 seconds. At 60 frames a second alpha grows by 0.022 a frame
// and the last value set is 0.9975.
engine::Routine SkipLessonButton::Showing() {
    co_yield engine::WaitSeconds{SHOW_DELAY};
    if (!btnSkipLesson) co_return;
    ShowButton(true);
    // Stops at the last value below 1.
    for (float alpha = 0.0f; alpha < 1.0f; alpha += engine::Time::deltaTime() * APPEARANCE_SPEED) {
        SetAlpha(alpha);
        co_yield engine::NextFrame{};
    }
}

// Starts from the sprite's present alpha, so a half-faded button does not jump to full first. From
// 1 it takes about half a second; without a sprite it starts at 0 and skips the fade.
engine::Routine SkipLessonButton::Hiding() {
    co_yield engine::WaitSeconds{HIDE_DELAY};
    for (float alpha = sprButtonUp ? sprButtonUp->color().a : 0.0f; alpha > 0.0f;
         alpha -= engine::Time::deltaTime() * DISAPPEARING_SPEED) {
        SetAlpha(alpha);
        co_yield engine::NextFrame{};
    }
    // The loop never sets alpha 0, so switching the object off removes the last faint trace.
    ShowButton(false);
}

}  // namespace tutorials

using SkipLessonButton = tutorials::SkipLessonButton;
KR_COMPONENT(SkipLessonButton, KR_FIELD(btnSkipLesson), KR_FIELD(sprButtonUp), KR_FIELD(lblSkipLesson));
