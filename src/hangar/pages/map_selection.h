// `MapSelection`: the hangar's map selection page. It builds the strip of map cards from the pool
// once the hangar has started and again when the player's level changes: every catalogue map by
// whether it is enabled, then by whether it is open at the player's level, then in catalogue
// order, with the random-map card unless exactly one map is available; it places them along the
// strip and raises `mapsListReady`. Above the strip, the game-mode buttons show the modes the
// server allows (button i is mode i + 1) and set the game mode; a mode change rebuilds the strip.
// The cards and their scroll bar read the scroll area and the cards. In team battles the strip also
// offers the create-platoon entry (platoons on, the player in none) and the open platoons' entries
// after the last playable map; in platoon-creation mode it shows a creation card per map instead.
// The platoons come through `PagesServices`. A component of the page's template, injected by the
// hangar context; main thread only.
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
class LabelLocalizationAgent;
class MapSelectorItemPool;

namespace ui {
class ToggleButtonGroup;
}  // namespace ui

class MapSelection : public engine::Behaviour, public IMapSelection, public di::Injectable {
public:
    static constexpr float kDefaultMapFramesOffset = 560.0f;

    // Set in the page's template.
    std::shared_ptr<engine::ObjectTemplate> mapSelectorTemplate;
    std::shared_ptr<engine::ObjectTemplate> randomMapSelectorTemplate;
    std::shared_ptr<engine::ObjectTemplate> createPlatoonMapSelectorTemplate;
    std::shared_ptr<engine::ObjectTemplate> platoonCreationMapSelectorTemplate;
    std::shared_ptr<engine::ObjectTemplate> platoonMapSelectorTemplate;
    engine::Ref<engine::GameObject> mapsContainer;
    engine::Ref<engine::Transform> firstFramePos;
    float mapFramesOffset = kDefaultMapFramesOffset;
    engine::Ref<ui::ScrollableArea> scrollableArea;
    engine::Ref<ui::ToggleButtonGroup> modeButtonGroup;
    std::vector<engine::Ref<LabelLocalizationAgent>> teamBattleModeLabelLocalizationAgents;

    ui::ScrollableArea* ScrollableArea() const override { return scrollableArea.Get(); }
    const std::vector<engine::Ref<MapSelectorItem>>& MapSelectors() const override { return mapSelectors; }

    bool PlatoonCreationMode() const override { return m_platoonCreationMode; }
    // A change rebuilds the strip.
    void SetPlatoonCreationMode(bool on) override;

    // Despawns the cards and builds the strip anew.
    void SetMapsList();
    // Adds or removes the create-platoon entry.
    void UpdateCreatePlatoonItemState();
    // Adds or refreshes the open platoons' entries.
    void UpdatePlatoonMapSelectionItems(bool subscribeToOnDespawnEvent);
    // Places the shown cards one offset apart from the first frame and lengthens the strip.
    void Reposition();
    // Shows the button of every allowed mode, and the group only when more than one is shown.
    void UpdateGameModeButtons();
    static std::int32_t BtnIndexToGameMode(std::int32_t index) { return index + 1; }

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHangarInit(EventId id, EventInfo* info);
    void OnPlayerLevelChanged(EventId id, EventInfo* info);
    void OnGameModeChanged(EventId id, EventInfo* info);
    void OnGameModeSelect(ui::ToggleButtonGroup* group);
    void OnItemDespawned(MapSelectorItem* item);
    void PlatoonsDataChanged();
    bool IsPlatoonEntry(const MapSelectorItem* item) const;

    std::vector<engine::Ref<MapSelectorItem>> mapSelectors;
    std::shared_ptr<MapSelectorItemPool> mapSelectorItemPool;
    engine::Ref<MapSelectorItem> platoonBattleMapSelector;
    // The open platoons' entries of the strip.
    std::vector<engine::Ref<MapSelectorItem>> m_platoonEntries;
    bool m_platoonCreationMode = false;
    bool m_built = false;
};
