#include "src/battle/score_counter.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ScoreCounter);

namespace {

ScoreCounter* g_instance = nullptr;

}  // namespace

ScoreCounter* ScoreCounter::Instance() { return g_instance; }

void ScoreCounter::Awake() { g_instance = this; }

void ScoreCounter::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
