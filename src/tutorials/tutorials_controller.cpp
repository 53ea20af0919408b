#include "src/tutorials/tutorials_controller.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(TutorialsController);

namespace {

TutorialsController* g_instance = nullptr;

}  // namespace

TutorialsController* TutorialsController::Instance() { return g_instance; }

void TutorialsController::Awake() { g_instance = this; }

void TutorialsController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
