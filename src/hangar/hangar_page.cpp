#include "src/hangar/hangar_page.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

#include "src/core/dispatcher.h"
#include "src/hangar/hangar_controller.h"

// Placed alone on a page that needs nothing beyond showing its wrapper (the map selection page).
KR_COMPONENT(HangarPage);

void HangarPage::Awake() {
    engine::Transform* found = transform()->Find("Wrapper");
    if (found == nullptr) found = transform()->Find("wrapper");
    wrapper = found != nullptr ? found->gameObject() : nullptr;
    if (wrapper) wrapper->SetActive(false);
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &HangarPage::OnHangarInit}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &HangarPage::OnProfileLoaded},
                          Dispatcher::NORMAL_PRIORITY);
    m_windowDataHandlers.insert(m_windowDataHandlers.begin(), WindowDataHandler{this, &HangarPage::OnWindowDataChanged});
    Create();
    const HangarController* hangar = HangarController::Instance();
    if (hangar != nullptr && hangar->IsInitialized()) Initialize();
}

void HangarPage::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &HangarPage::OnHangarInit});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &HangarPage::OnProfileLoaded});
    Destroy();
}

bool HangarPage::IsActive() const { return wrapper && wrapper->activeSelf(); }

void HangarPage::SetActive(bool active) {
    if (!wrapper || wrapper->activeSelf() == active) return;
    wrapper->SetActive(active);
    if (!m_initialized) return;
    if (active) {
        if (m_profileChangedPending) {
            m_profileChangedPending = false;
            ProfileChanged();
        }
        Show();
    } else {
        Hide();
    }
}

void HangarPage::Initialize() {
    if (m_initialized) return;
    m_initialized = true;
    Init();
    ProfileChanged();
    if (IsActive()) Show();
}

void HangarPage::OnHangarInit(EventId, EventInfo*) { Initialize(); }

void HangarPage::OnProfileLoaded(EventId, EventInfo*) {
    if (!m_initialized) return;
    if (IsActive()) {
        ProfileChanged();
    } else {
        m_profileChangedPending = true;
    }
}

engine::Task<> HangarPage::OnWindowDataChanged(const ParamDict*) { co_return; }

std::optional<engine::Task<>> HangarPage::WindowDataChanged(const ParamDict* windowData) {
    if (m_windowDataHandlers.empty()) return std::nullopt;
    // A listener may remove itself; the list is walked on a copy.
    const std::vector<WindowDataHandler> handlers = m_windowDataHandlers;
    std::optional<engine::Task<>> last;
    for (const WindowDataHandler& handler : handlers) last = handler(windowData);
    return last;
}

void HangarPage::RemoveWindowDataChanged(const WindowDataHandler& handler) {
    const auto found = std::find(m_windowDataHandlers.begin(), m_windowDataHandlers.end(), handler);
    if (found != m_windowDataHandlers.end()) m_windowDataHandlers.erase(found);
}
