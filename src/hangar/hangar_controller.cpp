#include "src/hangar/hangar_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"

KR_COMPONENT(HangarController);

namespace {

HangarController* g_instance = nullptr;
bool g_firstEnter = true;

}  // namespace

HangarController* HangarController::Instance() { return g_instance; }

bool HangarController::FirstEnter() { return g_firstEnter; }

void HangarController::SetFirstEnter(bool value) { g_firstEnter = value; }

void HangarController::Awake() { g_instance = this; }

void HangarController::Start() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::Debug::Log("[HangarController] hangar open: " + scene);
    m_initialized = true;
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    opened.Invoke(scene);
}

void HangarController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    if (!GameData::TimeGettingError()) g_firstEnter = false;
}
