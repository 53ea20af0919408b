/*
 * Turns a click on a map tile into a new platoon and then into a battle in its room. OnClick
 * checks that the player may create one and sends the request through the platoons controller;
 * OnCreated runs on success, hands the new platoon to the matchmaker and enters the map.
 */
#include "src/friends/platoon_creation_map_selector_item.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/battle/i_map_selection.h"
#include "src/battle/platoon_match_maker.h"
#include "src/data/map_info.h"
#include "src/friends/platoon_settings.h"
#include "src/friends/platoons_controller.h"
#include "src/gui/widgets/price_renderer.h"

KR_DERIVED_COMPONENT(PlatoonCreationMapSelectorItem, MapSelectorBase, KR_FIELD(platoonCreationPriceRenderer));

void PlatoonCreationMapSelectorItem::Start() {
    PriceRendererEx* renderer = platoonCreationPriceRenderer.Get();
    if (renderer == nullptr) return;
    // No price and a price of 0 both mean free, here and in OnClick, so the label is hidden in
    // either case.
    const bool priced = PlatoonSettings::price && PlatoonSettings::price->value != 0;
    renderer->gameObject()->SetActive(priced);
    if (priced) renderer->SetPrice(PlatoonSettings::price);
}

void PlatoonCreationMapSelectorItem::OnClick() {
    PlatoonsController* controller = PlatoonsController::Instance();
    // A list that is not known yet does not stop the click; only a known list with a platoon in it
    // does.
    if (controller != nullptr && controller->MyPlatoons() && !controller->MyPlatoons()->empty()) {
        engine::Debug::Log("Platoon was already created, returning");
        return;
    }
    if (!MapInfo()) return;
    if (PlatoonSettings::price && PlatoonSettings::price->value != 0 && !PlatoonSettings::price->PlayerHasThisMoney()) return;
    if (IMapSelection* selection = Selection()) selection->SetPlatoonCreationMode(false);
    if (controller == nullptr) return;
    // The callback may run after the tile is gone, so it holds a reference it can test instead of
    // a bare this. The empty last argument means that a failure is not handled here.
    controller->CreatePlatoon(MapInfo()->id, [self = engine::Ref<PlatoonCreationMapSelectorItem>(this)] {
        if (self) self->OnCreated();
    }, {});
}

void PlatoonCreationMapSelectorItem::OnCreated() {
    const PlatoonsController* controller = PlatoonsController::Instance();
    // The click required that no platoon was known, so success should leave exactly one, and
    // front() below is then the one just made.
    if (controller == nullptr || !controller->MyPlatoons() || controller->MyPlatoons()->size() != 1) {
        engine::Debug::LogError("Entering battle on platoon creation failed");
        return;
    }
    const auto platoonMatchMaker = std::dynamic_pointer_cast<PlatoonMatchMaker>(matchMaker);
    if (!platoonMatchMaker) {
        engine::Debug::LogError("platoonMatchMaker is null");
        return;
    }
    const Platoon& platoon = controller->MyPlatoons()->front();
    // Set before EnterMap, which is given the same matchmaker and so finds the platoon already in
    // place.
    platoonMatchMaker->SetPlatoonThatCreatedThisRoom(PlatoonMatchMaker::Platoon{platoon.ID(), platoon.RoomLevel()});
    EnterMap(MapInfo()->id, matchMaker);
}
