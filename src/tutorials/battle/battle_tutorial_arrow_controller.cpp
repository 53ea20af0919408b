/*
 * Keeps one pointer object for the lessons and moves it under whichever anchor the caller hands
 * in. Awake publishes the component through a file-level variable and subscribes to the skip
 * event, and OnDestroy undoes both. Instance is therefore null before the first Awake and after
 * the current holder is destroyed, and callers have to allow for that.
 */
#include "src/tutorials/battle/battle_tutorial_arrow_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/hud/shell/battle_gui.h"

namespace tutorials {

namespace {

BattleTutorialArrowController* g_battleTutorialArrowController = nullptr;

}  // namespace

BattleTutorialArrowController* BattleTutorialArrowController::Instance() { return g_battleTutorialArrowController; }

engine::GameObject* BattleTutorialArrowController::WarmTrapLessonWrapper() const {
    return BattleGUI::IsTargetPlatformForShowingJoysticks() ? warmTrapLessonWrapperTouchIface.Get()
                                                            : warmTrapLessonWrapperPCIface.Get();
}

void BattleTutorialArrowController::Awake() {
    g_battleTutorialArrowController = this;
    Dispatcher::Subscribe(EventId::BattleTutorialSkipping, {this, &BattleTutorialArrowController::OnSkipping}, 3);
}

void BattleTutorialArrowController::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::BattleTutorialSkipping, {this, &BattleTutorialArrowController::OnSkipping});
    // A later instance may have taken the slot in its own Awake, so only the current holder clears
    // it.
    if (g_battleTutorialArrowController == this) g_battleTutorialArrowController = nullptr;
}

void BattleTutorialArrowController::SetActiveArrow(engine::GameObject* anchor, bool active) {
    if (!arrowPointer) return;
    // Showing with a null anchor keeps the previous parent, and the pointer still appears there.
    if (active && anchor != nullptr) arrowPointer->transform()->SetParent(anchor->transform(), false);
    arrowPointer->SetActive(active);
}

void BattleTutorialArrowController::OnSkipping(EventId, EventInfo*) { SetActiveArrow(nullptr, false); }

}  // namespace tutorials

using BattleTutorialArrowController = tutorials::BattleTutorialArrowController;
KR_COMPONENT(BattleTutorialArrowController, KR_FIELD(arrowPointer), KR_FIELD(moveLessonPoitnerWrapper),
             KR_FIELD(throttleLessonWrapper), KR_FIELD(fireLessonWrapper), KR_FIELD(warmTrapLessonWrapperTouchIface),
             KR_FIELD(warmTrapLessonWrapperPCIface));
