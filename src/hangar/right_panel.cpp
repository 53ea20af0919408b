#include "src/hangar/right_panel.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(RightPanel, KR_FIELD(rightPanel), KR_FIELD(scrollableArea));

namespace {

RightPanel* g_instance = nullptr;

}  // namespace

RightPanel* RightPanel::Instance() { return g_instance; }

void RightPanel::Awake() { g_instance = this; }

void RightPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
