#include "src/progression/scores_controller.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ScoresController, KR_FIELD(btnToggleArrow), KR_FIELD(mainLayout), KR_FIELD(mainBackground));

void ScoresController::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

bool ScoresSource::IsScoresReceived() const {
    const ScoresController* scores = ScoresController::Instance();
    return scores != nullptr && scores->IsScoresReceived();
}

engine::Transform* ScoresSource::ToggleArrow() const {
    const ScoresController* scores = ScoresController::Instance();
    return scores != nullptr ? scores->btnToggleArrow.Get() : nullptr;
}
