/*
 * Records the active page and its window data, then announces the page through a static event.
 */
#include "src/gui/gui_pager.h"

#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

KR_COMPONENT(GUIPager);

namespace {

GUIPager* g_instance = nullptr;

}  // namespace

GUIPager* GUIPager::Instance() { return g_instance; }

void GUIPager::Awake() { g_instance = this; }

void GUIPager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void GUIPager::SetActivePage(const std::string& page, bool addToHistory, std::int32_t, std::any windowData) {
    // The first page has no predecessor, so no empty name enters the history: opening A, then B
    // leaves only A.
    if (addToHistory && !m_active.empty()) m_history.push_back(m_active);
    m_active = page;
    m_windowData = std::move(windowData);
    engine::Debug::Log("[GUIPager] page " + page);
    pageOpened.Invoke(m_active);
}
