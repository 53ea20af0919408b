// `RoomPlatoonPlayersCounter`: keeps the room property "plc" of a platoon's room (room property
// "pl") at the number of the platoon's members present, so the platoon matchmaker can hold their
// places. A member who joins asks the master for one more (`ChangeRoomPlatoonCount`); the master
// subtracts one when a member leaves and counts afresh when it becomes master. Only the master
// writes "plc", and only for what it can check: an increase from a member of the platoon not yet
// counted, a decrease from its own leave handling, the count between 0 and the room's players;
// "plc" is the number of members it counted, which stale reads of the property cannot skew.
// Made with a platoon battle on its own object; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/net/net_callbacks.h"
#include "src/core/event_id.h"
#include "src/core/i_logger.h"

class EventInfo;
class PlatoonsController;

class RoomPlatoonPlayersCounter : public engine::Behaviour, public net::NetCallbacks, public di::Injectable {
public:
    static constexpr const char* kLogChannel = "platoons";

    // The room's "pl", 0 in an ordinary room or outside one.
    static std::int32_t RoomPlatoonId();
    // The room's "plc", 0 when absent.
    static std::int32_t RoomPlatoonCount();

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

    void OnJoinedRoom() override;
    void OnPlayerLeft(net::Player& player) override;

private:
    void OnImMaster(EventId id, EventInfo* info);
    void OnChangeRoomPlatoonCount(EventId id, EventInfo* info);
    bool IsMember(const net::Player& player, std::int32_t platoonId) const;
    static void SetCount(std::int32_t count);
    template <class... Args>
    void Verbose(std::string_view format, const Args&... args) const {
        if (logger) logger->Verbose(format, args...);
    }

    bool joinedRoomEventFired = false;
    // Set while the master's own leave handling sends its decrease.
    bool m_leaving = false;
    // The actors the master has counted.
    std::set<std::int32_t> m_counted;
    PlatoonsController* platoonsController = nullptr;
    std::shared_ptr<KR::ILogger> logger;
};
