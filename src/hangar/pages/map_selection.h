// `MapSelection`: the hangar's map selection page. It builds the strip of map cards from the pool
// once the hangar has started and again when the player's level changes: every catalogue map by
// whether it is enabled, then by whether it is open at the player's level, then in catalogue
// order, with the random-map card unless exactly one map is available; it places them along the
// strip and raises `mapsListReady`. The cards and their scroll bar read the scroll area and the
// cards. Platoon entries and the game-mode buttons come with the platoons. A component of the
// page's template, injected by the hangar context; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "src/battle/i_map_selection.h"
#include "src/core/event_id.h"

class EventInfo;
class MapSelectorItemPool;

class MapSelection : public engine::Behaviour, public IMapSelection, public di::Injectable {
public:
    static constexpr float kDefaultMapFramesOffset = 560.0f;

    // Set in the page's template.
    std::shared_ptr<engine::ObjectTemplate> mapSelectorTemplate;
    std::shared_ptr<engine::ObjectTemplate> randomMapSelectorTemplate;
    engine::Ref<engine::GameObject> mapsContainer;
    engine::Ref<engine::Transform> firstFramePos;
    float mapFramesOffset = kDefaultMapFramesOffset;
    engine::Ref<ui::ScrollableArea> scrollableArea;

    ui::ScrollableArea* ScrollableArea() const override { return scrollableArea.Get(); }
    const std::vector<engine::Ref<MapSelectorItem>>& MapSelectors() const override { return mapSelectors; }

    // Despawns the cards and builds the strip anew.
    void SetMapsList();
    // Places the shown cards one offset apart from the first frame and lengthens the strip.
    void Reposition();

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHangarInit(EventId id, EventInfo* info);
    void OnPlayerLevelChanged(EventId id, EventInfo* info);
    void OnItemDespawned(MapSelectorItem* item);

    std::vector<engine::Ref<MapSelectorItem>> mapSelectors;
    std::shared_ptr<MapSelectorItemPool> mapSelectorItemPool;
    bool m_built = false;
};
