// `RoomInfoManager`: the hangar's source of room counts for the map cards. It connects to the
// networking service while the map selection page is open, feeds each room list to the cards and
// leaves the page after 40 s, so that no connection is held while the player lingers. One per hangar
// scene, ending with it; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/net/net_callbacks.h"
#include "src/core/event_id.h"

class EventInfo;
class IMapSelection;

class RoomInfoManager : public engine::Behaviour, public di::Injectable, public net::NetCallbacks {
public:
    static constexpr float MAP_SELECT_TIMEOUT = 40.0f;
    static constexpr const char* MAP_SELECTION_PAGE = "MapSelection";

    // A room list arrived since the last disconnect; it outlives the hangar scene.
    static bool IsReceivedRoomListUpdate() { return isReceivedRoomListUpdate; }
    static void SetIsReceivedRoomListUpdate(bool value) { isReceivedRoomListUpdate = value; }

    // The cards' counts, while the map selection page is the active one.
    void RefreshInfo();
    // Every room-status card shows its count, or its waiting indicator while no list has arrived.
    void FillInfo();
    // Disconnects and goes to "MainMenu".
    void MapSelectTimeout();

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

    void OnRoomListReceived(const std::vector<net::RoomInfo>& rooms) override;
    void OnDisconnected(net::DisconnectCause cause) override;

    // The map selection page of the hangar.
    std::shared_ptr<IMapSelection> mapSelection;

private:
    void OnGameModeChanged(EventId id, EventInfo* info);
    void OnVehicleInstalled(EventId id, EventInfo* info);
    void OnPageChange(const std::string* previous, const std::string& page);

    inline static bool isReceivedRoomListUpdate = false;
};
