// The static state behind `Network`, shared by its sources (network.cpp: connection, rooms and
// properties; network_views.cpp: views, calls and the stream). Not for use outside them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/net_stream.h"
#include "platform/net/network.h"
#include "platform/net/offline_backend.h"

namespace net {

struct Network::Data {
    std::string appId;
    std::string userId;
    std::string nickName;
    bool offline = false;
    Backend* external = nullptr;
    std::unique_ptr<OfflineBackend> offlineBackend;

    ClientState state = ClientState::Disconnected;
    std::vector<Region> regions;
    // What offline mode reports as the service's regions, pings included.
    std::vector<Region> offlineRegions;
    std::vector<RoomInfo> roomList;
    std::unique_ptr<Room> room;
    bool deleteNullProperties = true;
    Player local;

    std::vector<NetCallbacks*> targets;
    int notifying = 0;  // depth of callback walks; removals during one leave a hole

    std::vector<NetworkView*> views;
    InstantiateHandler* instantiateHandler = nullptr;
    int lastViewId = 0;
    int lastSceneViewId = 0;
    int serializationRate = 10;
    double nextStreamSend = 0.0;
    NetStream stream;

    // Room for a burst of messages from the start (a kill brings several in one frame), so the frame
    // that first brings more than any before does not grow the lists mid-battle.
    static constexpr size_t kReservedDeliveries = 64;
    std::vector<Delivery> inbox;       // filled by the backend, walked by Service
    std::vector<Delivery> processing;  // swapped with inbox so handlers may send while it is walked
    std::vector<Delivery> localDeliveries;  // made by the client itself (a connect with no backend)

    struct Ping {
        std::string code;
        double doneAt = 0.0;
    };
    std::optional<Ping> ping;

    // Runs `call` on every target in order; targets added during the walk wait for the next one.
    template <class F>
    void Notify(F&& call) {
        ++notifying;
        const size_t count = targets.size();
        for (size_t i = 0; i < count && i < targets.size(); ++i)
            if (targets[i] != nullptr) call(*targets[i]);
        if (--notifying == 0) std::erase(targets, nullptr);
    }
};

}  // namespace net
