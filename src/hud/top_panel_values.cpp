#include "src/hud/top_panel_values.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(TopPanelValues);

namespace {

TopPanelValues* g_instance = nullptr;

}  // namespace

TopPanelValues* TopPanelValues::Instance() { return g_instance; }

void TopPanelValues::ShowCriticalTime(bool shown, std::int32_t price) {
    if (g_instance == nullptr) return;
    g_instance->criticalTime = shown;
    g_instance->offerPrice = price;
}

bool TopPanelValues::CriticalTime() { return g_instance != nullptr && g_instance->criticalTime; }

void TopPanelValues::Awake() { g_instance = this; }

void TopPanelValues::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
