/*
 * Scrolls the list with a per-frame routine until the selected card is near the screen's middle,
 * then switches the card's toggle on and sets `isCentered`. The first showing and later taps both
 * go through `StartCentring`, which stops the running routine first, so two never move the list at
 * once. `waitingForMapsUpdate` is the gate for list notices: `OnMapsListReady` acts only while it
 * is set, by `Start` or by a routine that lost its card.
 */
#include "src/battle/map_selection_scrollbar.h"

#include <cmath>

#include "platform/di/injector.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/battle/i_map_selection.h"
#include "src/battle/map_selector_item.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/gui/pages/gui_controller.h"

KR_COMPONENT(MapSelectionScrollbar, KR_FIELD(mapInCenterOffset), KR_FIELD(scrollingSpeed),
             KR_FIELD(clickSelectMapSound));

void MapSelectionScrollbar::Inject(di::Injector& injector) { mapSelection = injector.TryResolve<IMapSelection>(); }

void MapSelectionScrollbar::Awake() {
    if (!m_scrollableArea) m_scrollableArea = gameObject()->GetComponent<ui::ScrollableArea>();
}

void MapSelectionScrollbar::Start() {
    if (mapSelection) {
        mapSelection->mapsListReady.Add({this, &MapSelectionScrollbar::OnMapsListReady});
        m_listening = true;
    }
    waitingForMapsUpdate = true;
    // Called directly as well, for a list that was built before the listener was added.
    OnMapsListReady();
}

void MapSelectionScrollbar::OnDisable() { isCentered = false; }

void MapSelectionScrollbar::OnDestroy() {
    // `m_listening` is set only with a resolved `mapSelection`, hence no null test here.
    if (m_listening) mapSelection->mapsListReady.Remove({this, &MapSelectionScrollbar::OnMapsListReady});
}

float MapSelectionScrollbar::Offset() const {
    // Positive when the card is left of the middle: half width 640 and card at 500 give 140.
    return GUIController::halfScreenWidth - m_selectedMap->transform()->position().x;
}

void MapSelectionScrollbar::SelectedItemToCenter(ui::UIItem* element) {
    m_selectedMap = element != nullptr ? element->gameObject()->GetComponent<MapSelectorItem>() : nullptr;
    if (!m_selectedMap) return;
    // `isCentered` stays true after the first centring until `OnDisable`, so the distance decides
    // whether this card is the middle one: with the limit at 20, an offset of 12 runs its action
    // and 140 scrolls.
    if (isCentered && std::fabs(Offset()) < mapInCenterOffset) {
        StopCentring();
        m_selectedMap->OnClick();
        return;
    }
    ui::ScrollableArea* area = m_scrollableArea.Get();
    if (area == nullptr || !area->gameObject()->activeInHierarchy()) return;
    StartCentring();
    if (!AudioDispatcher::PlayClip(UIHangarSoundEnum::SelectMap, false, false) && clickSelectMapSound) {
        AudioDispatcher::PlayClip(clickSelectMapSound);
    }
}

void MapSelectionScrollbar::OnMapsListReady() {
    if (!waitingForMapsUpdate) return;
    waitingForMapsUpdate = false;
    if (!mapSelection || mapSelection->MapSelectors().empty()) return;
    m_selectedMap = mapSelection->MapSelectors().front();
    if (ui::ScrollableArea* area = m_scrollableArea.Get()) {
        area->SetContentLength(area->ContentLength() + GUIController::halfScreenWidth);
    }
    StartCentring();
}

void MapSelectionScrollbar::StartCentring() {
    StopCentring();
    movingSelectedMapToCenter = StartRoutine(MoveSelectedMapToCenter());
}

void MapSelectionScrollbar::StopCentring() {
    if (movingSelectedMapToCenter) StopRoutine(movingSelectedMapToCenter);
    // The emptied handle makes a second call do nothing.
    movingSelectedMapToCenter = {};
}

bool MapSelectionScrollbar::SelectedMapLost() const { return !m_selectedMap || m_selectedMap->UiItem() == nullptr; }

engine::Routine MapSelectionScrollbar::MoveSelectedMapToCenter() {
    if (SelectedMapLost()) {
        // A notice with cards restarts the centring and so stops this routine from outside; with
        // an empty list the flag just falls and the routine ends by itself.
        waitingForMapsUpdate = true;
        while (waitingForMapsUpdate) co_yield engine::NextFrame{};
        co_return;
    }
    float offset = Offset();
    while (std::fabs(offset) > mapInCenterOffset) {
        if (SelectedMapLost()) {
            waitingForMapsUpdate = true;
            co_return;
        }
        offset = Offset();
        const float distance = std::fabs(offset);
        const float direction = offset > 0.0f ? -1.0f : 1.0f;
        if (ui::ScrollableArea* area = m_scrollableArea.Get(); area != nullptr && GUIController::halfScreenWidth > 0.0f) {
            // The step shrinks with the distance, so the list slows towards the middle. Offset
            // 140, half width 640, speed 2 and a frame of 0.016 s change the value by -0.007.
            area->SetValue(area->Value() + direction * scrollingSpeed * engine::Time::smoothDeltaTime() * distance /
                                               GUIController::halfScreenWidth);
        }
        co_yield engine::NextFrame{};
        // The card can vanish during the yield. `offset` still holds the value that kept the loop
        // going, so the next turn reaches the check at its top and leaves there.
        if (SelectedMapLost()) continue;
        offset = Offset();
    }
    if (ui::ToggleButton* toggle = m_selectedMap->UiToggleButton()) toggle->SetIsOn(true);
    isCentered = true;
}
