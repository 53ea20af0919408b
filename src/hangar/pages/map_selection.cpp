#include "src/hangar/pages/map_selection.h"

#include <algorithm>
#include <any>
#include <exception>

#include "platform/di/injector.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/battle/map_id.h"
#include "src/battle/map_selector_base.h"
#include "src/battle/map_selector_item_pool.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/gui/pages/gui_controller.h"

KR_COMPONENT(MapSelection, KR_FIELD(mapSelectorTemplate), KR_FIELD(randomMapSelectorTemplate), KR_FIELD(mapsContainer),
             KR_FIELD(firstFramePos), KR_FIELD(mapFramesOffset), KR_FIELD(scrollableArea));

namespace {

constexpr int kEventPriority = 3;
constexpr auto kRandomMap = static_cast<std::int32_t>(MapId::random_map);

}  // namespace

void MapSelection::Inject(di::Injector& injector) { mapSelectorItemPool = injector.TryResolve<MapSelectorItemPool>(); }

void MapSelection::Awake() {
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &MapSelection::OnHangarInit}, kEventPriority);
    Dispatcher::Subscribe(EventId::PlayerLevelChanged, {this, &MapSelection::OnPlayerLevelChanged}, kEventPriority);
}

void MapSelection::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &MapSelection::OnHangarInit});
    Dispatcher::Unsubscribe(EventId::PlayerLevelChanged, {this, &MapSelection::OnPlayerLevelChanged});
    for (const engine::Ref<MapSelectorItem>& item : mapSelectors) {
        if (item) item->OnDespawn.Remove({this, &MapSelection::OnItemDespawned});
    }
}

void MapSelection::OnHangarInit(EventId, EventInfo*) {
    m_built = true;
    SetMapsList();
}

void MapSelection::OnPlayerLevelChanged(EventId, EventInfo*) {
    if (m_built) SetMapsList();
}

void MapSelection::SetMapsList() {
    const std::vector<engine::Ref<MapSelectorItem>> old = mapSelectors;
    mapSelectors.clear();
    for (const engine::Ref<MapSelectorItem>& item : old) {
        if (!item) continue;
        try {
            item->OnDespawn.Remove({this, &MapSelection::OnItemDespawned});
            item->Despawn();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("MapSelection: a card failed to despawn: ") + error.what());
        }
    }
    if (!mapSelectorItemPool) {
        engine::Debug::LogError("MapSelection: no map card pool in the hangar context");
        return;
    }
    // The catalogue's order is its ids'; enabled maps first, then those open at the player's level.
    std::vector<std::shared_ptr<MapInfo>> maps;
    for (const auto& [id, map] : GameData::allMapsDic) {
        if (map) maps.push_back(map);
    }
    std::ranges::stable_sort(maps, std::greater{}, [](const auto& map) { return map->IsAvailableByLevel(); });
    std::ranges::stable_sort(maps, std::greater{}, [](const auto& map) { return map->isEnabled; });
    const bool oneAvailable = GameData::availableMapsDic.size() == 1;
    engine::Transform* parent = mapsContainer ? mapsContainer->transform() : transform();
    for (const std::shared_ptr<MapInfo>& map : maps) {
        const bool random = map->id == kRandomMap;
        if (random && oneAvailable) continue;
        const std::shared_ptr<engine::ObjectTemplate>& card = random ? randomMapSelectorTemplate : mapSelectorTemplate;
        if (!card) continue;
        auto* selector = dynamic_cast<MapSelectorBase*>(&mapSelectorItemPool->Spawn(card, parent));
        if (selector == nullptr) continue;
        const std::any parameters[] = {map};
        selector->Initialize(parameters);
        mapSelectors.emplace_back(selector);
    }
    if (mapSelectors.empty()) return;
    for (const engine::Ref<MapSelectorItem>& item : mapSelectors) item->OnDespawn.Add({this, &MapSelection::OnItemDespawned});
    Reposition();
    mapsListReady.Invoke();
}

void MapSelection::Reposition() {
    const engine::Vector3 first = firstFramePos ? firstFramePos->localPosition() : engine::Vector3::zero();
    float n = 0.0f;
    std::vector<ui::ToggleButton*> toggles;
    for (const engine::Ref<MapSelectorItem>& item : mapSelectors) {
        if (!item) continue;
        if (!item->gameObject()->activeSelf()) {
            item->transform()->SetLocalPosition(first);
            continue;
        }
        item->transform()->SetLocalPosition({first.x + mapFramesOffset * n, first.y, transform()->localPosition().z});
        n += 1.0f;
        if (ui::ToggleButton* toggle = item->UiToggleButton()) toggles.push_back(toggle);
    }
    if (ui::ScrollableArea* area = scrollableArea.Get()) {
        // The strip's cards, and half a screen so that the last can reach the centre.
        area->SetContentLength(mapFramesOffset * n + GUIController::halfScreenWidth);
    }
    if (auto* group = gameObject()->GetComponent<ui::ToggleButtonGroup>()) group->SetToggleBtns(toggles);
}

void MapSelection::OnItemDespawned(MapSelectorItem* item) {
    item->OnDespawn.Remove({this, &MapSelection::OnItemDespawned});
    std::erase_if(mapSelectors, [item](const engine::Ref<MapSelectorItem>& entry) { return entry.Get() == item; });
    Reposition();
}
