// `MapSelectionScrollbar`: the centring of the chosen card on the map list's scroll area, found
// in the hangar scene. A tap on a card away from the middle scrolls it there (and plays the choice
// sound); a tap on the centred card runs its action. Until a card has been centred since the list
// was last shown, every tap only centres. Owned by its object; main thread only.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/ui/scrollable_area.h"
#include "src/battle/map_selector_item.h"

class IMapSelection;

class MapSelectionScrollbar : public engine::Behaviour, public di::Injectable {
public:
    // Within this horizontal distance of the screen centre a card counts as centred.
    float mapInCenterOffset = 20.0f;
    float scrollingSpeed = 2.0f;
    // Played when the dispatcher does not play the choice sound.
    audio::AudioClipPtr clickSelectMapSound;
    bool isCentered = false;
    bool waitingForMapsUpdate = false;

    ui::ScrollableArea* ScrollableArea() const { return m_scrollableArea.Get(); }
    void SetScrollableArea(ui::ScrollableArea* area) { m_scrollableArea = area; }
    MapSelectorItem* SelectedMap() const { return m_selectedMap.Get(); }
    void SetSelectedMap(MapSelectorItem* item) { m_selectedMap = item; }

    // The tap on a card's click surface.
    void SelectedItemToCenter(ui::UIItem* element);
    // The page's list has been built: the first card is centred.
    void OnMapsListReady();

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine MoveSelectedMapToCenter();
    void StartCentring();
    void StopCentring();
    bool SelectedMapLost() const;
    float Offset() const;

    std::shared_ptr<IMapSelection> mapSelection;
    engine::Ref<ui::ScrollableArea> m_scrollableArea;
    engine::Ref<MapSelectorItem> m_selectedMap;
    engine::RoutineHandle movingSelectedMapToCenter;
    bool m_listening = false;
};
