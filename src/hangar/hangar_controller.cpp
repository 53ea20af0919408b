#include "src/hangar/hangar_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/map_id.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/startup/loading.h"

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

std::optional<std::int32_t> HangarController::RandomAvailableMapId() {
    std::vector<std::int32_t> ids;
    for (const auto& [id, info] : GameData::availableMapsDic) {
        if (id != static_cast<std::int32_t>(MapId::random_map)) ids.push_back(id);
    }
    if (ids.empty()) return std::nullopt;
    return ids[static_cast<std::size_t>(MiscTools::random.Next(static_cast<std::int32_t>(ids.size())))];
}

void HangarController::EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings) {
    if (mapId == static_cast<std::int32_t>(MapId::random_map)) {
        const std::optional<std::int32_t> chosen = RandomAvailableMapId();
        if (!chosen) {
            engine::Debug::LogError("HangarController.EnterBattle: no available map for the random card");
            return;
        }
        mapId = *chosen;
    }
    BattleStatisticsManager::ResetBattleStats();
    Loading::LoadScene(EnumNames::Name(static_cast<MapId>(mapId)), std::move(extraBindings));
}
