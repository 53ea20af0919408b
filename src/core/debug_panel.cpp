/*
 * Registers one panel from Awake to OnDestroy, and static logging appends to that panel's list.
 */
#include "src/core/debug_panel.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dt.h"

KR_COMPONENT(DebugPanel, KR_FIELD(wrapper));

void DebugPanel::Log(std::string_view message) {
    if (s_instance == nullptr) {
        engine::Debug::LogError("Instance = NULL. Cant Log to DebugPanel!");
        return;
    }
    s_instance->listLog.emplace_back(message);
}

void DebugPanel::Toggle() {
    if (engine::GameObject* shown = wrapper.Get()) shown->SetActive(!shown->activeSelf());
}

void DebugPanel::Awake() {
    // A later panel leaves before its wrapper is touched, so it never replaces the registered one.
    if (s_instance != nullptr) return;
    s_instance = this;
    if (engine::GameObject* shown = wrapper.Get()) shown->SetActive(DT::useDebugPanelForLogging);
}

void DebugPanel::OnDestroy() {
    // Destroying an unregistered panel must not cut logging off from the registered one.
    if (s_instance == this) s_instance = nullptr;
}
