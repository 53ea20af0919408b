/*
 * Forwards static calls to the one live component, which Awake registers and OnDestroy clears;
 * routines run on that component.
 */
#include "src/core/routine_helper.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

KR_COMPONENT(RoutineHelper);

RoutineHelper* RoutineHelper::s_instance = nullptr;

engine::RoutineHandle RoutineHelper::Play(engine::Routine routine) {
    return s_instance != nullptr ? s_instance->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

void RoutineHelper::Stop(engine::RoutineHandle routine) {
    if (s_instance != nullptr) s_instance->StopRoutine(routine);
}

void RoutineHelper::Awake() {
    // The first to wake stays. A later one leaves the pointer alone and never becomes the runner.
    if (s_instance != nullptr) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void RoutineHelper::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the live runner's pointer.
    if (s_instance == this) s_instance = nullptr;
}
