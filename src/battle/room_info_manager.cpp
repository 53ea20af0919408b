/*
 * Keeps the map cards' room counts current by listening to network callbacks, game events and page
 * changes. Opening the map selection page connects and starts a timeout; leaving it disconnects
 * and cancels the timeout. Room lists and events lead to `FillInfo`, which asks the cards to look
 * up their rooms again. The static `isReceivedRoomListUpdate` decides whether they show a count or
 * a waiting indicator.
 */
#include "src/battle/room_info_manager.h"

#include "platform/di/injector.h"
#include "platform/engine/component_registry.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/i_map_selection.h"
#include "src/battle/i_match_makable.h"
#include "src/battle/map_selector_item.h"
#include "src/core/dispatcher.h"
#include "src/gui/pages/gui_pager.h"

KR_COMPONENT(RoomInfoManager);

void RoomInfoManager::Inject(di::Injector& injector) { mapSelection = injector.TryResolve<IMapSelection>(); }

void RoomInfoManager::Awake() {
    BattleConnectManager::AddNetMessageTarget(this);
    Dispatcher::Subscribe(EventId::GameModeChanged, {this, &RoomInfoManager::OnGameModeChanged}, 4);
    Dispatcher::Subscribe(EventId::VehicleInstalled, {this, &RoomInfoManager::OnVehicleInstalled}, 3);
    GUIPager::OnPageChange += {this, &RoomInfoManager::OnPageChange};
}

void RoomInfoManager::OnDestroy() {
    // Undoes each registration made in `Awake`; one left behind would call into a destroyed
    // object.
    BattleConnectManager::RemoveNetMessageTarget(this);
    Dispatcher::Unsubscribe(EventId::GameModeChanged, {this, &RoomInfoManager::OnGameModeChanged});
    Dispatcher::Unsubscribe(EventId::VehicleInstalled, {this, &RoomInfoManager::OnVehicleInstalled});
    GUIPager::OnPageChange -= {this, &RoomInfoManager::OnPageChange};
}

void RoomInfoManager::RefreshInfo() {
    const std::string* page = GUIPager::ActivePageName();
    // The name is null-checked because there may be no active page.
    if (page != nullptr && *page == MAP_SELECTION_PAGE) FillInfo();
}

void RoomInfoManager::FillInfo() {
    if (!mapSelection) return;
    for (const engine::Ref<MapSelectorItem>& card : mapSelection->MapSelectors()) {
        // Cards that do not implement `IMatchMakable`, such as one without a room count, fail the
        // cast and are skipped.
        if (auto* roomStatus = dynamic_cast<IMatchMakable*>(card.Get())) roomStatus->UpdateRoomStatus(!isReceivedRoomListUpdate);
    }
}

void RoomInfoManager::MapSelectTimeout() {
    net::Network::Disconnect();
    GUIPager::SetActivePage("MainMenu", true);
}

void RoomInfoManager::OnRoomListReceived(const std::vector<net::RoomInfo>& /*rooms*/) {
    // Set before the refresh, so that the cards already show counts from this first list instead
    // of the indicator.
    isReceivedRoomListUpdate = true;
    RefreshInfo();
}

// Clears the flag without refreshing; the cards return to waiting at their next fill.
void RoomInfoManager::OnDisconnected(net::DisconnectCause /*cause*/) { isReceivedRoomListUpdate = false; }

void RoomInfoManager::OnGameModeChanged(EventId /*id*/, EventInfo* /*info*/) { RefreshInfo(); }

// Fills the cards without the page check, as the installed vehicle's group goes into the room
// lookup.
void RoomInfoManager::OnVehicleInstalled(EventId /*id*/, EventInfo* /*info*/) { FillInfo(); }

void RoomInfoManager::OnPageChange(const std::string* previous, const std::string& page) {
    if (page == MAP_SELECTION_PAGE) {
        RefreshInfo();
        GameManager::ConnectToNet();
        Invoke(&RoomInfoManager::MapSelectTimeout, MAP_SELECT_TIMEOUT);
    } else if (previous != nullptr && *previous == MAP_SELECTION_PAGE) {
        // Reached only when the selection page is the one being left; changes between other pages
        // touch neither connection nor timeout.
        net::Network::Disconnect();
        CancelInvoke(&RoomInfoManager::MapSelectTimeout);
    }
}
